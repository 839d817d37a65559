/*
 * Tests FolderScan turning a folder's entries into ItemList records, and JobRunner running
 * WorkerJob subclasses on a worker thread. The fixture writes two thumbnail JPEGs and a text file
 * into a temporary folder under default preferences, and load() scans it and checks the progress
 * against the entry count. The runner tests cover handing the result over on the main thread,
 * stopping a job, replacing a running job, a job that throws, destroying the runner while a job
 * runs, and how cancel treats a writing job differently from other jobs.
 */
#include "browser/folderloadjob.h"
#include "browser/itempicture.h"
#include "browser/jobrunner.h"
#include "browserfixtures.h"
#include "support/untilstoppedjob.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <thread>

using namespace gridtest;

namespace {

// Reduces records to their file names, so a listing's order and membership can be compared in one
// expectation.
QStringList names(const ItemList& items)
{
    QStringList n;
    for (const ItemRecord& r : items)
        n << r.fname;
    return n;
}

// The total starts at -1, and std::max with 0 lets a total that stays negative, as for a missing
// folder, match a progress of 0.
ItemList load(const QString& folder)
{
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    std::atomic<int> total{-1};
    ItemList items = FolderScan::scan(folder, ScanSettings::fromPreferences(), stop, progress, &total);
    // Every entry counts, listed or not: the progress reaches the total.
    EXPECT_EQ(progress.load(), std::max(total.load(), 0));
    // The total counts every entry, pictures or not: the fixture's three entries give a total of 3
    // but only two items.
    EXPECT_GE(total.load(), static_cast<int>(items.size()));
    return items;
}

// A job that works in units of 40 ms and stops only between them, as a
// writer does between files; what it did is seen through shared flags,
// since a job left behind is destroyed on its own thread.
class UnitsJob : public WorkerJob {
public:
    struct Seen {
        std::atomic<bool> inUnit{false};
        std::atomic<bool> ended{false};
    };
    // writesFiles is what the last test varies: cancel is expected to wait for a writer's unit and
    // not for other jobs.
    UnitsJob(bool writes, std::shared_ptr<Seen> seen) : writes_(writes), seen_(std::move(seen)) {}
    int mode() const override { return 2; }
    QString statusText() const override { return QString(); }
    int progressMaximum() const override { return 1000; }
    bool writesFiles() const override { return writes_; }
    void run(Control& ctl) override
    {
        // The stop flag is read only between 40 ms sleeps, and inUnit is true only during a sleep,
        // so a test that waits for inUnit cancels in the middle of a unit.
        while (!ctl.stop.load()) {
            seen_->inUnit = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            seen_->inUnit = false;
        }
        // ended is set only after the loop sees the stop, so it is already true when cancel
        // returns only if the runner waited for the job.
        seen_->ended = true;
    }

private:
    const bool writes_;
    const std::shared_ptr<Seen> seen_;
};

class FolderScanTest : public ::testing::Test {
protected:
    // Three entries, two of them pictures, with b written before a: later tests rely on these
    // counts and on the listing not following creation order.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeThumbJpeg(path("b.JPG"), Qt::blue));
        ASSERT_TRUE(writeThumbJpeg(path("a.jpg"), Qt::red));
        ASSERT_TRUE(writeText(path("c.txt")));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    PrefGuard prefs;
    QTemporaryDir dir;
};

TEST_F(FolderScanTest, ListsPicturesInNameOrderWithTheirThumbnails)
{
    ASSERT_TRUE(writeThumbJpeg(path("jpg"), Qt::green));   // no dot: its own extension
    const ItemList items = load(dir.path());
    ASSERT_EQ(names(items), (QStringList{"a.jpg", "b.JPG", "jpg"}));
    const ItemRecord& a = items[0];
    EXPECT_EQ(a.path, QDir(dir.path()).absoluteFilePath("a.jpg"));
    EXPECT_EQ(QSize(a.w, a.h), QSize(160, 120));
    // Kept compressed: the thumbnail's bytes, decoded when asked for.
    EXPECT_TRUE(a.pict.isNull());
    EXPECT_TRUE(a.jpeg.startsWith("\xFF\xD8"));
    const QImage picture = ItemPicture::render(a);
    EXPECT_EQ(picture.size(), QSize(160, 120));
    EXPECT_TRUE(a.ifd1);
    EXPECT_FALSE(a.selected);
    EXPECT_FALSE(a.compact);
    EXPECT_EQ(a.rot, 0);
    EXPECT_EQ(a.rotate, 0);
    EXPECT_EQ(a.aspect, 0);
    // The centre of the 160 by 120 render must be red, which shows the picture came from a.jpg's
    // thumbnail and not from b.JPG's.
    const QColor centre = picture.pixelColor(80, 60);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
}

TEST_F(FolderScanTest, OrientationTurnsTheThumbnailByPreference)
{
    // d.jpg becomes items[2], after a.jpg and b.JPG, since c.txt is not listed. With the
    // orientation tag its width and height are expected swapped and rotate set to 1. With
    // prefExifRotate off they are expected unswapped and rotate 0.
    ASSERT_TRUE(writeThumbJpeg(path("d.jpg"), Qt::red, 6));
    ItemList items = load(dir.path());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(QSize(items[2].w, items[2].h), QSize(120, 160));
    EXPECT_EQ(ItemPicture::render(items[2]).size(), QSize(120, 160));
    EXPECT_EQ(items[2].rotate, 1);

    prefs.set(prefExifRotate, 0);
    items = load(dir.path());
    EXPECT_EQ(QSize(items[2].w, items[2].h), QSize(160, 120));
    EXPECT_EQ(items[2].rotate, 0);
}

TEST_F(FolderScanTest, PlaceholdersAndDecodedPicturesByPreference)
{
    ASSERT_TRUE(writeExifNoThumb(path("e.jpg")));
    ASSERT_TRUE(writePlainJpeg(path("f.jpg"), QSize(64, 48)));
    struct Case {
        int noThumb, decode;
        QStringList listed;
    } const cases[] = {
        {0, 0, {"a.jpg", "b.JPG"}},
        {1, 0, {"a.jpg", "b.JPG", "e.jpg"}},
        {0, 1, {"a.jpg", "b.JPG", "e.jpg", "f.jpg"}},
        {1, 1, {"a.jpg", "b.JPG", "e.jpg", "f.jpg"}},
    };
    // The table reads: with neither preference only thumbnails are listed; noThumb adds e.jpg as
    // the reader's placeholder; decoding adds both e.jpg and f.jpg.
    for (const Case& c : cases) {
        prefs.set(prefNoThumb, c.noThumb);
        prefs.set(prefPlainImages, c.decode);
        const ItemList items = load(dir.path());
        ASSERT_EQ(names(items), c.listed) << c.noThumb << c.decode;
        // Whenever more than two items are listed, items[2] is e.jpg and items[3] is f.jpg, which
        // was written at 64 by 48.
        if (items.size() > 2) {
            // The reader's placeholder wins over decoding for a file with Exif data.
            EXPECT_EQ(items[2].ifd1, c.noThumb == 1);
            EXPECT_EQ(QSize(items[2].w, items[2].h), QSize(160, 120));
        }
        if (items.size() > 3) {
            const ItemRecord& f = items[3];
            EXPECT_FALSE(f.ifd1);
            EXPECT_EQ(ItemPicture::render(f).size(), QSize(160, 120));   // stretched, aspect not kept
            EXPECT_EQ(f.rotate, 0);
            EXPECT_EQ(f.aspect, 0);
        }
    }
}

// A directory, a FIFO and a broken link all carry the .jpg extension and are expected to be
// skipped. Only the link to a regular file is listed, under its target's name and canonical path.
TEST_F(FolderScanTest, OnlyRegularFilesAreRead)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("dir.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.jpg")).constData(), 0600), 0);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writeThumbJpeg(elsewhere.filePath("target.jpg")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("target.jpg"), path("link.jpg")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("gone.jpg"), path("broken.jpg")));
    const ItemList items = load(dir.path());   // must not block on the FIFO
    ASSERT_EQ(names(items), (QStringList{"a.jpg", "b.JPG", "target.jpg"}));
    EXPECT_EQ(items[2].path, QFileInfo(elsewhere.filePath("target.jpg")).canonicalFilePath());
}

// zz.jpg leads to 0first.jpg and is expected first under that name. pic.txt leads to real.jpg and
// is listed. aa.jpg leads to notes.txt and is dropped.
TEST_F(FolderScanTest, LinksAreOrderedAndQualifiedByTheirTargetsNames)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writeThumbJpeg(elsewhere.filePath("0first.jpg")));
    ASSERT_TRUE(writeThumbJpeg(elsewhere.filePath("real.jpg")));
    ASSERT_TRUE(writeThumbJpeg(elsewhere.filePath("notes.txt")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("0first.jpg"), path("zz.jpg")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("real.jpg"), path("pic.txt")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("notes.txt"), path("aa.jpg")));
    const ItemList items = load(dir.path());
    EXPECT_EQ(names(items), (QStringList{"0first.jpg", "a.jpg", "b.JPG", "real.jpg"}));
}

TEST_F(FolderScanTest, StopBeforeTheFirstEntryGivesAnEmptyList)
{
    std::atomic<bool> stop{true};
    std::atomic<int> progress{0};
    EXPECT_TRUE(FolderScan::scan(dir.path(), ScanSettings::fromPreferences(), stop, progress).empty());
    EXPECT_EQ(progress.load(), 0);
    // A missing folder gives an empty list, and load's own checks confirm the progress stays at 0.
    EXPECT_TRUE(load(dir.filePath("missing")).empty());
    EXPECT_EQ(FolderScan::entryCount(dir.path()), 3);
    // The listing itself hears the stop request.
    EXPECT_TRUE(FolderScan::sortedEntries(dir.path(), &stop).empty());
    stop = false;
    EXPECT_EQ(FolderScan::sortedEntries(dir.path(), &stop).size(), 3);
}

using fixture::UntilStopped;

// A job whose run throws, to check that the runner still ends the job and stays usable.
class Throws : public WorkerJob {
public:
    int mode() const override { return 1; }
    QString statusText() const override { return {}; }
    int progressMaximum() const override { return 0; }
    void run(Control&) override { throw std::runtime_error("broken"); }
};

// Since the entries are counted on the worker, started reports a maximum of 0. The real range of 3
// arrives later through rangeChanged. mode() reads 1 right after start and 0 by the time finished
// is emitted.
TEST_F(FolderScanTest, RunnerHandsTheListOverOnTheMainThread)
{
    JobRunner runner;
    QSignalSpy started(&runner, &JobRunner::started);
    QSignalSpy range(&runner, &JobRunner::rangeChanged);
    QSignalSpy ended(&runner, &JobRunner::ended);
    ItemList items;
    QObject::connect(&runner, &JobRunner::finished, [&](WorkerJob* job) {
        EXPECT_EQ(runner.mode(), 0);
        items = static_cast<FolderLoadJob*>(job)->takeItems();
    });
    runner.start(std::make_unique<FolderLoadJob>(dir.path(), ScanSettings::fromPreferences()));
    EXPECT_EQ(runner.mode(), 1);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][1].toString(), QStringLiteral("読み込み中..."));
    EXPECT_EQ(started[0][2].toInt(), 0);   // not listed on the main thread
    runner.waitForFinished();
    EXPECT_EQ(names(items), (QStringList{"a.jpg", "b.JPG"}));
    EXPECT_EQ(ended.count(), 1);
    ASSERT_GE(range.count(), 1);
    EXPECT_EQ(range.last()[0].toInt(), 3);   // the entries, found on the worker
    EXPECT_EQ(runner.progress(), 3);         // all of them done
}

// Waiting for started ensures the stop request reaches a job that is already running, not one
// still queued.
TEST_F(FolderScanTest, StopEndsTheJobAndTheNextOneStartsClean)
{
    JobRunner runner;
    int finished = 0;
    QObject::connect(&runner, &JobRunner::finished, [&](WorkerJob*) { ++finished; });
    auto job = std::make_unique<UntilStopped>();
    UntilStopped* raw = job.get();
    runner.start(std::move(job));
    while (!raw->started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner.requestStop();
    runner.waitForFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner.progress(), 7);

    // The previous job's stop request and end mark do not end the next one.
    ItemList items;
    // The earlier handler stays connected, so the dynamic_cast keeps it from taking the items of a
    // job that is not a FolderLoadJob.
    QObject::connect(&runner, &JobRunner::finished, [&](WorkerJob* j) {
        if (auto* load = dynamic_cast<FolderLoadJob*>(j))
            items = load->takeItems();
    });
    runner.start(std::make_unique<FolderLoadJob>(dir.path(), ScanSettings::fromPreferences()));
    runner.waitForFinished();
    EXPECT_EQ(items.size(), 2u);
}

// Starting a job while another runs replaces it, and finished is expected once, for a single job
// with mode 1.
TEST_F(FolderScanTest, LatestRequestWinsAndOnlyItIsHandedOver)
{
    JobRunner runner;
    std::vector<int> modes;
    QObject::connect(&runner, &JobRunner::finished, [&](WorkerJob* j) { modes.push_back(j->mode()); });
    auto first = std::make_unique<UntilStopped>();
    UntilStopped* raw = first.get();
    runner.start(std::move(first));
    while (!raw->started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner.start(std::make_unique<FolderLoadJob>(dir.path(), ScanSettings::fromPreferences()));
    runner.waitForFinished();
    EXPECT_EQ(modes, (std::vector<int>{1}));
}

// A throw still emits ended and leaves the runner idle with jobFailed set, and the next successful
// job clears jobFailed. The second block shows the destructor returns without waiting for a
// running job.
TEST_F(FolderScanTest, AFailingJobStillEndsAndDestroyingTheRunnerReturns)
{
    {
        JobRunner runner;
        QSignalSpy ended(&runner, &JobRunner::ended);
        runner.start(std::make_unique<Throws>());
        runner.waitForFinished();
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(runner.busy());
        EXPECT_TRUE(runner.jobFailed());   // the receiver can tell
        runner.start(std::make_unique<FolderLoadJob>(dir.path(), ScanSettings::fromPreferences()));
        runner.waitForFinished();
        EXPECT_FALSE(runner.jobFailed());
    }
    {
        JobRunner runner;
        auto job = std::make_unique<UntilStopped>();
        UntilStopped* raw = job.get();
        runner.start(std::move(job));
        while (!raw->started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }   // returns at once, leaving the job to stop alone
    SUCCEED();
}

// Closing the window cancels the job: a writer finishes the file in hand,
// anything else is dropped at once.
TEST(JobRunnerCancel, AWriterFinishesItsUnitAndOtherJobsAreDroppedAtOnce)
{
    // Seen is shared, so the flags stay readable after a job left behind is destroyed. Cancelling
    // a writer mid-unit waits for that unit, so ended is true. Cancelling a reader returns at
    // once, so ended is still false.
    for (const bool writes : {true, false}) {
        SCOPED_TRACE(writes ? "writer" : "reader");
        auto seen = std::make_shared<UnitsJob::Seen>();
        JobRunner runner;
        runner.start(std::make_unique<UnitsJob>(writes, seen));
        while (!seen->inUnit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runner.cancel();
        EXPECT_FALSE(runner.busy());
        EXPECT_EQ(seen->ended.load(), writes);
    }
}

} // namespace
