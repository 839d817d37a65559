// User comment: character code, then text decoded by it.
#include "exifreadertest.h"

namespace {

// An expected empty QString marks input that the reader must not decode, such as a space-padded
// code, an unknown code, or a count that covers only the eight code bytes.
struct CommentCase {
    const char* what;
    QByteArray value;    // code and text as stored
    qint64 count;        // -1: the value's size
    QString want;
};

} // namespace

TEST_F(ExifReaderTest, UserCommentByCharacterCode)
{
    const QByteArray jisHello("\x1b$B$3$s$K$A$O\x1b(B", 16);
    const CommentCase cases[] = {
        {"ASCII", QByteArray("ASCII\0\0\0Hello", 13), -1, QStringLiteral("Hello")},
        {"undefined code", QByteArray("\0\0\0\0\0\0\0\0abc", 11), -1, QStringLiteral("abc")},
        {"UNDEF spelt", QByteArray("UNDEF\0\0\0abc", 11), -1, QStringLiteral("abc")},
        {"lower-case code", QByteArray("ascii\0\0\0ok", 10), -1, QStringLiteral("ok")},
        {"space-padded code", QByteArray("ASCII   text", 12), -1, QString()},
        {"NULs inside the code", QByteArray("AS\0CII\0\0x", 9), -1, QStringLiteral("x")},
        {"count 8", QByteArray("ASCII\0\0\0Hello", 13), 8, QString()},
        {"NULs in the text", QByteArray("ASCII\0\0\0a\0b\0\0", 13), -1, QStringLiteral("ab")},
        {"CR LF", QByteArray("ASCII\0\0\0a\r\nb", 12), -1, QStringLiteral("a\nb")},
        {"CR CR LF", QByteArray("ASCII\0\0\0\r\r\n", 11), -1, QStringLiteral("\n\n")},
        {"lone LF", QByteArray("ASCII\0\0\0a\nb", 11), -1, QStringLiteral("a\nb")},
        {"UTF-8 in an ASCII comment", QByteArray("ASCII\0\0\0caf\xC3\xA9", 13), -1, QStringLiteral("café")},
        {"JIS", QByteArray("JIS\0\0\0\0\0", 8) + jisHello, -1, QStringLiteral("こんにちは")},
        {"unknown code", QByteArray("EBCDIC\0\0abc", 11), -1, QString()},
        {"count past the end", QByteArray("ASCII\0\0\0end", 11), 0x7FFFFFFF, QStringLiteral("end")},
    };
    for (const CommentCase& c : cases) {
        // The four leading zero bytes put the value at offset 4, which is what the entry's last
        // field points at.
        QByteArray bytes(4, '\0');
        bytes.append(c.value);
        // A negative count stands for the value's own length, e.g. 13 for the "ASCII" Hello case.
        const qint64 count = c.count < 0 ? c.value.size() : c.count;
        exifGPS r;
        ExifStream s(bytes, bytes.size());
        // The 0x7FFFFFFF case runs far past the 15 bytes held (4 + 11), and the reader is expected
        // to return "end", the text up to the stream's end.
        setDir(r, Dir::Exif, {IfdEntry{37510, 7, quint32(count), 4}}, 0, 0);
        EXPECT_EQ(comment(r, s, 0, kOrderII), c.want) << c.what;
    }
}

TEST_F(ExifReaderTest, UnicodeCommentFollowsTheFilesByteOrder)
{
    const QString text = QStringLiteral("写真 ok");
    for (const int order : {kOrderII, kOrderMM}) {
        // The UTF-16 code units are written low byte first for II and high byte first for MM, with
        // no byte-order mark, so only the order passed in tells the reader how to decode.
        QByteArray utf16;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (order == kOrderII) {
                utf16.append(char(u & 0xFF));
                utf16.append(char(u >> 8));
            } else {
                utf16.append(char(u >> 8));
                utf16.append(char(u & 0xFF));
            }
        }
        // The count includes the two trailing zero bytes, and they are expected not to appear in
        // the result.
        const QByteArray bytes = QByteArray("UNICODE\0", 8) + utf16 + QByteArray(2, '\0');
        exifGPS r;
        ExifStream s(bytes, bytes.size());
        setDir(r, Dir::Exif, {IfdEntry{37510, 7, quint32(bytes.size()), 0}}, 0, 0);
        EXPECT_EQ(comment(r, s, 0, order), text);
    }
    // A byte-order mark outranks the file's order.
    const QByteArray bom = QByteArray("UNICODE\0", 8) + QByteArray("\xFF\xFEh\0i\0", 6);
    exifGPS r;
    ExifStream s(bom, bom.size());
    setDir(r, Dir::Exif, {IfdEntry{37510, 7, quint32(bom.size()), 0}}, 0, 0);
    // The mark here is the little-endian one, so "h\0i\0" reads as "hi" although the order passed
    // is big-endian.
    EXPECT_EQ(comment(r, s, 0, kOrderMM), QStringLiteral("hi"));
}

TEST_F(ExifReaderTest, EncTextSources)
{
    // Encoding names are accepted in lower case as well as upper. For plain ASCII bytes the
    // encoding makes no difference, and empty input gives an empty string.
    EXPECT_EQ(EncText(QByteArray("caf\xC3\xA9"), QStringLiteral("utf-8")), QStringLiteral("café"));
    EXPECT_EQ(EncText(QByteArray("\x1b$B$3$s\x1b(B"), QStringLiteral("jis")), QStringLiteral("こん"));
    EXPECT_EQ(EncText(QByteArray("abc"), QStringLiteral("Shift-JIS")), QStringLiteral("abc"));
    EXPECT_EQ(EncText(QByteArray(), QStringLiteral("UTF-8")), QString());
}
