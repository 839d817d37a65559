// Thumbnails come from memory: no work files, and readers on different
// threads never see each other's thumbnails.
#include "exifreadertest.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

using namespace fixture;

namespace {

// Builds an in-memory file from the typical spec with the given thumbnail kind and size, so each
// thread can recognise its own thumbnail by size alone.
QByteArray fileWithThumb(QSize size, JpegSpec::Thumb kind)
{
    JpegSpec s = JpegSpec::typical();
    s.thumb = kind;
    s.thumbSize = size;
    return makeJpeg(s);
}

} // namespace

TEST_F(ExifReaderTest, ExtractionWritesNoFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pictures = home.filePath("pictures");
    QDir().mkpath(pictures);
    ASSERT_TRUE(writeJpeg(pictures + "/a.jpg", JpegSpec::typical()));
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME points inside home while the reader runs, so anything written under the
    // config location would turn up in the scan below; the old value is put back after the loop.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    // The same path is rewritten for each kind, so both the JPEG and the RGB strip extraction run.
    for (const auto kind : {JpegSpec::Thumb::Jpeg, JpegSpec::Thumb::Rgb}) {
        JpegSpec s = JpegSpec::typical();
        s.thumb = kind;
        ASSERT_TRUE(writeJpeg(pictures + "/a.jpg", s));
        exifGPS r;
        r.fitem = pictures + "/a.jpg";
        r.GetThumbNail();
        EXPECT_TRUE(r.ret);
    }
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QStringList found;
    QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    // Only the picture the test wrote may exist anywhere under home afterwards.
    EXPECT_EQ(found, QStringList{pictures + "/a.jpg"});
}

TEST_F(ExifReaderTest, ReadersOnTwoThreadsKeepTheirOwnThumbnails)
{
    const QByteArray small = fileWithThumb({32, 24}, JpegSpec::Thumb::Jpeg);
    const QByteArray large = fileWithThumb({96, 64}, JpegSpec::Thumb::Rgb);
    std::atomic<int> wrong{0};
    auto work = [&wrong](QByteArray bytes, QSize want) {
        // Each thread owns its reader and a copy of the bytes; only the counter is shared, hence
        // atomic. A size mismatch in any of the 200 reads would mean one reader saw the other's
        // thumbnail.
        return QThread::create([&wrong, bytes, want] {
            exifGPS r;
            r.setSourceBytes(bytes);
            for (int i = 0; i < 200; ++i) {
                r.GetThumbNail();
                if (!r.ret || r.Thumbnail.size() != want)
                    ++wrong;
            }
        });
    };
    std::unique_ptr<QThread> a(work(small, {32, 24}));
    std::unique_ptr<QThread> b(work(large, {96, 64}));
    a->start();
    b->start();
    // Both threads are waited on before the unique_ptrs destroy them.
    a->wait();
    b->wait();
    EXPECT_EQ(wrong.load(), 0);
}
