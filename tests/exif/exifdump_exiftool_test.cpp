// Our fixture writer and our reader against exiftool: the writer's files are
// read by exiftool without a warning, and exifdump agrees with exiftool on
// every IFD0 and IFD1 value and on the thumbnail. Skipped without exiftool.
#include "support/jpegwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fixture;

namespace {

QString exifdumpPath()
{
    return QStringLiteral(KOVARA_BINARY_DIR "/tools/exifdump/exifdump");
}

QString comparePath()
{
    return QStringLiteral(KOVARA_SOURCE_DIR "/tools/exifdump/compare_exiftool.py");
}

// code stays -1 when the process crashed or did not finish normally, so a failed run never looks
// like exit code 0.
struct ToolRun {
    int code = -1;
    QByteArray out;
};

// This waits at most two minutes, and the output is whatever the program wrote by then.
ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

// 2 byte orders × 2 APP0 choices × 5 orientations × 3 thumbnail kinds = 60 files, the count the
// first test asserts. A file that writeJpeg refuses is dropped from the list, and that assertion
// would catch it.
QStringList writeVariety(const QTemporaryDir& dir)
{
    QStringList files;
    int n = 0;
    for (const Order o : {Order::II, Order::MM}) {
        for (const bool app0 : {false, true}) {
            for (const int orientation : {0, 1, 3, 6, 8}) {
                for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb, JpegSpec::Thumb::None}) {
                    JpegSpec s = JpegSpec::typical(o);
                    s.app0 = app0;
                    s.thumb = kind;
                    s.thumbSize = {48, 32};
                    s.thumbOrientation = orientation;
                    s.ifd0.append({Tag::ascii(315, "Ann"), Tag::shorts(256, {4000}), Tag::longs(257, {3000}),
                                   Tag::shorts(258, {8, 8, 8}), Tag::shorts(277, {3})});
                    // Any orientation tag from the typical spec is removed, so the one appended
                    // next is IFD0's only tag 274, with 0 written as 1.
                    s.ifd0.removeIf([](const Tag& t) { return t.tag == 274; });
                    s.ifd0.append(Tag::shorts(274, {orientation ? orientation : 1}));
                    const QString path = dir.filePath(QStringLiteral("f%1.jpg").arg(n++));
                    if (writeJpeg(path, s))
                        files.append(path);
                }
            }
        }
    }
    return files;
}

class ExifdumpAgainstExiftool : public ::testing::Test {
protected:
    // Both programs are needed: exiftool for the reference values and python3 to run the
    // comparison script.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("exiftool").isEmpty() ||
            QStandardPaths::findExecutable("python3").isEmpty())
            GTEST_SKIP() << "exiftool or python3 not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ExifdumpAgainstExiftool, WriterOutputReadsWithoutWarnings)
{
    const QStringList files = writeVariety(dir);
    ASSERT_EQ(files.size(), 60);
    // -j gives one JSON object per file, -G1 prefixes each key with its group such as IFD0 or
    // ExifTool, and -a keeps duplicate tags.
    const ToolRun r = run("exiftool", QStringList{"-j", "-G1", "-a", "-Warning", "-Error", "-IFD0:Make",
                                              "-IFD1:Compression", "-GPS:GPSLatitude"} + files);
    const QJsonArray all = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(all.size(), files.size());
    for (const QJsonValue& v : all) {
        const QJsonObject o = v.toObject();
        EXPECT_FALSE(o.contains("ExifTool:Warning")) << o.value("SourceFile").toString().toStdString() << " "
                                                     << o.value("ExifTool:Warning").toString().toStdString();
        EXPECT_FALSE(o.contains("ExifTool:Error"));
        EXPECT_EQ(o.value("IFD0:Make").toString(), "Zizuvarore Optics");
        EXPECT_TRUE(o.contains("GPS:GPSLatitude"));
    }
}

TEST_F(ExifdumpAgainstExiftool, ExifdumpAgreesWithExiftool)
{
    const QStringList files = writeVariety(dir);
    const ToolRun r = run("python3", QStringList{comparePath(), "--exifdump", exifdumpPath()} + files);
    // The script is expected to exit 0 and print nothing when all values agree, so any printed
    // line is a disagreement.
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
}

TEST_F(ExifdumpAgainstExiftool, ComparisonCatchesADisagreement)
{
    // Compression written as LONG in a big-endian file: the reader takes the
    // first SHORT of the field (0), exiftool the LONG (6).
    JpegSpec s;
    s.order = Order::MM;
    s.ifd0 = {Tag::longs(259, {6})};
    const QString path = dir.filePath("long-compression.jpg");
    ASSERT_TRUE(writeJpeg(path, s));
    const ToolRun r = run("python3", {comparePath(), "--exifdump", exifdumpPath(), path});
    // The mismatch must show up both as exit code 1 and as the differing key in the output.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains("IFD0 Compression")) << r.out.toStdString();
}
