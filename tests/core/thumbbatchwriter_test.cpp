/*
 * Checks ThumbBatchWriter, which is built from a target folder and a list of source names, gives
 * each index an output name, writes a picture with write and counts written, skipped and failed
 * writes in result. The first test covers an output name that is already taken: only a regular
 * file may be replaced, and only when the ReplaceAsk callback answers true. The second test checks
 * that names within one batch never clash, and that a null picture or an index outside the list
 * counts as failed.
 */
#include "core/thumbbatchwriter.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Any small non-null image will do, since a null QImage is what the second test uses to force a
// failure.
QImage picture()
{
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return img;
}

// What happens to a name that is already taken, by what is there and by the answer.
TEST(ThumbBatchWriter, ExistingNamesAreKeptUnlessAReplaceIsAgreed)
{
    enum class There { File, Link, Folder };
    struct Case {
        const char* what;
        There there;
        bool hasQuestion;
        bool answer;
        int written, skipped;
        bool asked;
    };
    const Case cases[] = {
        {"file, nobody to ask", There::File, false, false, 0, 1, false},
        {"file, answer keep", There::File, true, false, 0, 1, true},
        {"file, answer replace", There::File, true, true, 1, 0, true},
        {"link, answer replace", There::Link, true, true, 0, 1, false},
        {"folder, answer replace", There::Folder, true, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("a.jpg");
        const QString other = dir.filePath("other");
        // The link case points at this file, so its unchanged content shows that nothing was
        // written through the link.
        fixture::writeBytes(other, "other");
        if (c.there == There::File)
            fixture::writeBytes(target, "old");
        else if (c.there == There::Link)
            ASSERT_TRUE(QFile::link(other, target));
        else
            ASSERT_TRUE(QDir().mkpath(target));

        bool asked = false;
        ThumbBatchWriter writer(dir.path(), {"a.JPG"});
        // This is left empty when there is no question, and the first case expects the existing
        // file then to be skipped without asking.
        ThumbBatchWriter::ReplaceAsk ask;
        if (c.hasQuestion)
            ask = [&](const QString& path, const QString& name) {
                asked = true;
                EXPECT_EQ(path, target);
                EXPECT_EQ(name, "a.jpg");
                return c.answer;
            };
        writer.write(0, picture(), ask);
        EXPECT_EQ(writer.result().written, c.written);
        EXPECT_EQ(writer.result().skipped, c.skipped);
        EXPECT_EQ(writer.result().failed, 0);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(fixture::readBytes(other), "other") << "never written through a link";
        if (c.there == There::File) {
            EXPECT_EQ(fixture::readBytes(target).startsWith("\xFF\xD8"), c.written == 1);
        }
    }
}

TEST(ThumbBatchWriter, NamesOfTheBatchNeverCollideAndBadPicturesFail)
{
    QTemporaryDir dir;
    ThumbBatchWriter writer(dir.path(), {"a.jpg", "a.jpeg", "b.tif"});
    ASSERT_EQ(writer.size(), 3);
    // "a.jpeg" would also become "a.jpg", which index 0 already holds, so it gets a numbered
    // suffix. "b.tif" likewise becomes "b.jpg", which is why that file must be absent after its
    // failed write.
    EXPECT_EQ(writer.name(1), "a (2).jpg");
    writer.write(0, picture());
    writer.write(1, picture());
    writer.write(2, QImage());
    // Index 7 is past the three names, and together with the null picture at index 2 it makes the
    // two failures.
    writer.write(7, picture());
    EXPECT_EQ(writer.result().written, 2);
    EXPECT_EQ(writer.result().failed, 2);
    EXPECT_TRUE(QFile::exists(dir.filePath("a.jpg")));
    EXPECT_TRUE(QFile::exists(dir.filePath("a (2).jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.jpg")));
}

} // namespace
