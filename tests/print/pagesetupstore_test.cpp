/*
 * Checks the two layers of stored page setups. PageSetupText encodes a printer name, a page size
 * key, the size and margins in points and the orientation as text, and decode refuses any text
 * that is damaged or foreign. PageSetupFile frames that text behind a header and a 32-bit
 * big-endian length. It reads the file back as Text, NoText or Missing.
 */
#include "print/pagesetupfile.h"
#include "print/pagesetuptext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The printer name mixes a slash, non-ASCII characters and an equals sign, which must survive the
// round trip.
PageSetupText sample()
{
    PageSetupText t;
    t.printerName = QStringLiteral("Office laser 2F/東=x");
    t.pageSizeKey = QStringLiteral("A4");
    t.pageSizePoints = {595, 842};
    t.marginsPoints = {12.5, 18, 12.5, 36};
    return t;
}

// Builds the byte 10, the ten characters "printSetup", and then n as four big-endian bytes, for a
// 15-byte header ahead of `following`.
QByteArray fileWithLength(qint32 n, const QByteArray& following)
{
    QByteArray b = QByteArray(1, 10) + "printSetup";
    char len[4];
    qToBigEndian(n, len);
    return b + QByteArray(len, 4) + following;
}

} // namespace

TEST(PageSetupText, RoundTripsEveryField)
{
    PageSetupText t = sample();
    EXPECT_EQ(PageSetupText::decode(t.encode()), t);
    t.printerName.clear();
    t.landscape = true;
    t.pageSizeKey = QStringLiteral("Custom");
    t.pageSizePoints = {283.5, 419.75};
    EXPECT_EQ(PageSetupText::decode(t.encode()), t);
    // No file path is part of the text.
    EXPECT_FALSE(sample().encode().contains(".pdf"));
}

// Each case is refused: an empty text, a different version line, an unknown orientation, a size
// with one number, a negative size, nan, a huge size, margins wider than the page, a missing size
// key, a renamed margins field, or binary bytes.
TEST(PageSetupText, DamagedOrForeignTextsAreNoPageSetup)
{
    const QByteArray good = sample().encode();
    QByteArray noMargins = good;
    noMargins.replace("margins=", "margin=");
    const QByteArray cases[] = {
        "",
        "KovaraPageSetup 2\n" + good.mid(good.indexOf('\n') + 1),
        QByteArray(good).replace("portrait", "sideways"),
        QByteArray(good).replace("595 842", "595"),
        QByteArray(good).replace("595 842", "-595 842"),
        QByteArray(good).replace("595 842", "nan 842"),
        QByteArray(good).replace("595 842", "1e30 842"),
        QByteArray(good).replace("12.5 18 12.5 36", "300 18 300 36"),
        QByteArray(good).replace("A4 ", " "),
        noMargins,
        QByteArray("\x00\x01\x02 binary", 11),
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(PageSetupText::decode(text).has_value()) << text.constData();
}

// The length is valid only when it is above 0 and fits in the bytes that follow. Extra bytes are
// ignored, so a length of 3 over "abcdef" gives "abc". 2 MiB is refused even when all its bytes
// are present. A short header, a wrong first byte or an empty file gives NoText.
TEST(PageSetupFile, LengthIsValidatedAgainstTheFile)
{
    using PageSetupFile::Status;
    const struct {
        QByteArray bytes;
        Status status;
        QByteArray text;
    } cases[] = {
        {fileWithLength(3, "abc"), Status::Text, "abc"},
        {fileWithLength(3, "abcdef"), Status::Text, "abc"},
        {fileWithLength(0, ""), Status::NoText, ""},
        {fileWithLength(-1, "abc"), Status::NoText, ""},
        {fileWithLength(4, "abc"), Status::NoText, ""},
        {fileWithLength(0x7fffffff, "abc"), Status::NoText, ""},
        {fileWithLength(2 * 1024 * 1024, QByteArray(2 * 1024 * 1024, 'x')), Status::NoText, ""},
        {fileWithLength(3, "abc").left(13), Status::NoText, ""},
        {QByteArray(1, char(200)) + "short", Status::NoText, ""},
        {QByteArray(), Status::NoText, ""},
    };
    for (const auto& c : cases) {
        const PageSetupFile::Contents got = PageSetupFile::decode(c.bytes);
        EXPECT_EQ(got.status, c.status) << c.bytes.left(20).toHex().constData();
        EXPECT_EQ(got.text, c.text);
    }
}

TEST(PageSetupFile, WritesTheHeaderLengthAndText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printSetup"));
    // A file that does not exist reads as Missing, not as NoText.
    EXPECT_EQ(PageSetupFile::read(path).status, PageSetupFile::Status::Missing);

    ASSERT_TRUE(PageSetupFile::write(path, {}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fileWithLength(0, ""));   // exactly 15 bytes
    f.close();

    const QByteArray text = sample().encode();
    ASSERT_TRUE(PageSetupFile::write(path, text));
    EXPECT_EQ(QFileInfo(path).size(), 15 + text.size());
    const PageSetupFile::Contents back = PageSetupFile::read(path);
    EXPECT_EQ(back.status, PageSetupFile::Status::Text);
    EXPECT_EQ(back.text, text);
}
