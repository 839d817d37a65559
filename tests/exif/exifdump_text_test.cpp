// Runs exifdump --text: the readable form must not let a stored text drive
// the terminal, and --raw must hand over the blocks' exact bytes.
#include "exif/exifgps.h"

#include "support/jpegwriter.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace {

const QString kDump = QStringLiteral(KOVARA_BINARY_DIR "/tools/exifdump/exifdump");

// Each run must finish within 30 seconds and exit 0, and only standard output is returned.
QByteArray runDump(const QStringList& args)
{
    QProcess p;
    p.start(kDump, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

class ExifDumpText : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(kDump))
            GTEST_SKIP() << "exifdump not built";
        // The description tag 270 carries an escape sequence, a tab, a carriage return and a DEL,
        // so both output forms can be checked against them.
        fixture::JpegSpec spec;
        spec.ifd0 = {
            fixture::Tag::ascii(270, "\x1b[31mred\tpart\rtwo\x7f"),
            fixture::Tag::ascii(271, "Maker"),
        };
        path = dir.filePath(QStringLiteral("odd.jpg"));
        ASSERT_TRUE(fixture::writeJpeg(path, spec));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(ExifDumpText, ReadableFormEscapesControlCharacters)
{
    const QByteArray out = runDump({QStringLiteral("--text"), path});
    EXPECT_FALSE(out.contains('\x1b'));
    EXPECT_FALSE(out.contains('\r'));
    EXPECT_FALSE(out.contains('\x7f'));
    // In the readable form, the escape byte shows as \e, the tab as \t, DEL as \x7f and the
    // carriage return as a line break, while "--" stands for identity values the file lacks.
    const QByteArray expectedStart = "# " + path.toUtf8() + "\n## 1 identity\n"
                                     "\\e[31mred\\tpart\ntwo\\x7f\nMaker\n--\n--\n## 2 date and resolution\n";
    EXPECT_TRUE(out.startsWith(expectedStart)) << out.left(200).toStdString();
    EXPECT_TRUE(out.endsWith("SubjectDistanceRange=--\n"));
}

TEST_F(ExifDumpText, RawFormKeepsTheExactBytes)
{
    exifGPS r;
    r.fitem = path;
    r.GetExif();
    std::array<QString, 6> b;
    // The raw output must equal these six GetInfo blocks exactly, each under its numbered heading.
    r.GetInfo(b[0], b[1], b[2], b[3], b[4], b[5]);

    const QByteArray out = runDump({QStringLiteral("--raw"), path});
    const char* names[] = {"identity", "date and resolution", "exposure", "image and light",
                           "main-image tags", "Exif tags"};
    QByteArray expected = "# " + path.toUtf8() + "\n";
    for (size_t i = 0; i < b.size(); ++i)
        expected += "## " + QByteArray::number(int(i + 1)) + ' ' + names[i] + '\n' + b[i].toUtf8();
    EXPECT_EQ(out, expected);
    // The carriage return after the DEL comes from GetInfo's own block text, and the raw form
    // keeps it as is.
    EXPECT_TRUE(out.contains("\x1b[31mred\tpart\rtwo\x7f\r"));
}

} // namespace
