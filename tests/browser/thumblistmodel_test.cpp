/*
 * Tests ThumbListModel's selection, the signals that report it, quarter turns and locking on four
 * hand-made cells laid out 800 wide, then ThumbLoader's handling of jobs. A job other than a load
 * locks the model, refuses a second job, and holds back a load until it ends; its result is handed
 * to a callback, while a job that throws is reported through jobFailed. A load of a folder that is
 * gone still ends in a loaded signal that carries an error.
 */
#include "browser/thumblistmodel.h"
#include "browser/thumbloader.h"

#include "browserfixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace gridtest;

namespace {

// Four cells in a row, 170 pixels apart, each 160 by 120.
ItemList fourItems()
{
    ItemList items;
    for (int i = 0; i < 4; ++i) {
        ItemRecord r;
        r.fname = QStringLiteral("p%1.jpg").arg(i);
        r.path = QStringLiteral("/pics/") + r.fname;
        r.pict = QImage(160, 120, QImage::Format_RGB32);
        r.w = 160;
        r.h = 120;
        items.push_back(r);
    }
    return items;
}

// A content-coordinate point 5 pixels inside item i's top-left corner, so pressAt lands on that
// cell.
QPoint inside(const ThumbListModel& m, int i)
{
    return QPoint(m.items()[static_cast<size_t>(i)].x + 5, m.items()[static_cast<size_t>(i)].y + 5);
}

class ThumbListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setItems(fourItems());
        // The layout gives the cells their positions; before it pressAt has nothing to hit.
        model.layout(800);
    }
    ThumbListModel model;
};

TEST_F(ThumbListModelTest, CommandsActOnTheCurrentItemOrEverySelectedOne)
{
    // Each case lists presses as item and shift, whether selectAll follows, and the expected
    // state, target indices and current path.
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> presses;   // item, shift
        bool selectAll;
        int state;
        std::vector<int> targets;
        QString current;
    } const cases[] = {
        {"nothing", {}, false, 0, {}, {}},
        {"one", {{2, false}}, false, 1, {2}, "/pics/p2.jpg"},
        {"another", {{2, false}, {0, false}}, false, 1, {0}, "/pics/p0.jpg"},
        {"shift adds", {{1, false}, {3, true}}, false, 2, {1, 3}, {}},
        {"select all", {{1, false}}, true, 2, {0, 1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        // The model is shared by the cases, so each starts from an empty selection.
        model.unselect();
        for (const auto& [item, shift] : c.presses)
            model.pressAt(inside(model, item), shift);
        if (c.selectAll)
            model.selectAll();
        EXPECT_EQ(model.selectionState(), c.state) << c.what;
        EXPECT_EQ(model.targets(), c.targets) << c.what;
        // Only a single selection has a current path; with none or several it is empty.
        EXPECT_EQ(model.currentPath(), c.current) << c.what;
    }
}

TEST_F(ThumbListModelTest, SignalsTellWhatChanged)
{
    QSignalSpy state(&model, &ThumbListModel::selectionChanged);
    QSignalSpy current(&model, &ThumbListModel::currentPathChanged);
    QSignalSpy selected(&model, &ThumbListModel::selectedPathsChanged);

    // One press tells the current path, the selected paths and the state.
    model.pressAt(inside(model, 1), false);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.last()[0].toString(), "/pics/p1.jpg");
    EXPECT_EQ(selected.last()[0].toStringList(), QStringList{"/pics/p1.jpg"});
    EXPECT_EQ(state.last()[0].toInt(), 1);

    model.pressAt(inside(model, 2), true);
    // With two selected the current path is reported empty.
    EXPECT_EQ(current.last()[0].toString(), QString());   // several: no current path
    EXPECT_EQ(selected.last()[0].toStringList(), (QStringList{"/pics/p1.jpg", "/pics/p2.jpg"}));

    // The same press again changes no path but still reports the state.
    const int paths = selected.count();
    model.pressAt(inside(model, 2), true);
    EXPECT_EQ(selected.count(), paths);
    EXPECT_EQ(state.last()[0].toInt(), 2);

    // A new list: nothing selected, and the view hears of it.
    QSignalSpy reset(&model, &ThumbListModel::itemsReset);
    // setItems replaces the list and clears the selection, and reports both.
    model.setItems(fourItems());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.selectionState(), 0);
    EXPECT_TRUE(selected.last()[0].toStringList().isEmpty());
}

TEST_F(ThumbListModelTest, TurnsActOnTheTargetsAndNothingChangesWhileLocked)
{
    QSignalSpy changed(&model, &ThumbListModel::itemsChanged);
    // rotate works on the targets, so with none nothing changes and no signal is sent.
    model.rotate(false);   // nothing selected: nothing turns
    EXPECT_EQ(changed.count(), 0);
    model.pressAt(inside(model, 1), false);
    model.rotate(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.picture(1).size(), QSize(120, 160));
    EXPECT_EQ(model.items()[1].rot, 1);
    EXPECT_EQ(model.picture(0).size(), QSize(160, 120));
    // An index beyond the four items gives a null picture.
    EXPECT_TRUE(model.picture(9).isNull());

    // While locked, turns, selectAll and presses are all ignored: item 1 keeps its single turn and
    // stays the only target.
    model.setLocked(true);
    model.rotate(false);
    model.selectAll();
    model.pressAt(inside(model, 3), false);
    EXPECT_EQ(model.items()[1].rot, 1);
    EXPECT_EQ(model.targets(), std::vector<int>{1});
    model.setLocked(false);
}

// Any job that is not a load: it runs until it is stopped and says how far it got.
class SlowExport : public ResultJob<int> {
public:
    int mode() const override { return 2; }
    QString statusText() const override { return QStringLiteral("書き出し中..."); }
    int progressMaximum() const override { return 10; }
    void run(Control& ctl) override
    {
        // Progress only grows once go is set, so the test decides when the job moves; a stop
        // request ends the loop early.
        while (!ctl.stop.load() && ctl.progress.load() < 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (go.load())
                ++ctl.progress;
        }
        // The progress reached, 10 when left to finish, becomes the job's result.
        result_ = ctl.progress.load();
    }
    // Atomic because the test thread sets it while run() reads it on the worker.
    std::atomic<bool> go{false};
};

TEST(ThumbLoaderTest, ALoadDuringAnExportWaitsAndTheExportIsReported)
{
    PrefGuard prefs;
    QTemporaryDir dir;
    ASSERT_TRUE(writeThumbJpeg(dir.filePath("a.jpg")));
    ASSERT_TRUE(writeThumbJpeg(dir.filePath("b.jpg")));
    ThumbListModel model;
    ThumbLoader loader(model);
    std::vector<int> reported;
    QSignalSpy loaded(&loader, &ThumbLoader::loaded);

    // The export runs twice: once to the end, once stopped early.
    for (const bool stopIt : {false, true}) {
        reported.clear();
        model.clear();
        auto job = std::make_unique<SlowExport>();
        SlowExport* raw = job.get();
        // start<int> hands the job's int result to the callback when the job ends.
        ASSERT_TRUE(loader.start<int>(std::move(job), [&](int done) { reported.push_back(done); }));
        EXPECT_TRUE(model.locked());
        // A second job is refused while one runs; the running one goes on.
        EXPECT_FALSE(loader.start<int>(std::make_unique<SlowExport>(), [](int) {}));

        // The load is not started but kept, by its absolute path, until the export ends.
        EXPECT_FALSE(loader.load(dir.path()));   // waits for the export
        EXPECT_EQ(loader.waitingLoad(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(loader.mode(), 2);
        if (stopIt)
            loader.requestStop();   // "中止": ends early, and is still reported
        raw->go = true;
        loader.waitForFinished();

        ASSERT_EQ(reported.size(), 1u) << stopIt;
        if (!stopIt) {
            EXPECT_EQ(reported[0], 10);
        }
        // The waiting load ran after the export ended, giving the folder's two items.
        EXPECT_EQ(model.count(), 2) << "the waiting load ran after the export";
        EXPECT_FALSE(model.locked());
    }
    // One loaded signal per pass, each from the load that waited.
    EXPECT_EQ(loaded.count(), 2);
}

class Broken : public ResultJob<int> {
public:
    int mode() const override { return 2; }
    QString statusText() const override { return {}; }
    int progressMaximum() const override { return 0; }
    // Throws from run(), so no result is ever set.
    void run(Control&) override { throw std::runtime_error("broken"); }
};

TEST(ThumbLoaderTest, AJobThatFailsIsReportedNotHandedOn)
{
    ThumbListModel model;
    ThumbLoader loader(model);
    QSignalSpy failed(&loader, &ThumbLoader::jobFailed);
    bool done = false;
    ASSERT_TRUE(loader.start<int>(std::make_unique<Broken>(), [&done](int) { done = true; }));
    loader.waitForFinished();
    // A failed job's callback is not called; jobFailed carries the job's mode, 2, and the model is
    // unlocked.
    EXPECT_FALSE(done);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toInt(), 2);
    EXPECT_FALSE(model.locked());
    // The next job is not taken for failed.
    ASSERT_TRUE(loader.start<int>(std::make_unique<SlowExport>(), [&done](int) { done = true; }));
    loader.requestStop();
    loader.waitForFinished();
    EXPECT_TRUE(done);
    EXPECT_EQ(failed.count(), 1);
}

TEST(ThumbLoaderTest, AFolderThatWentAwayIsReportedInTheResult)
{
    PrefGuard prefs;
    QTemporaryDir dir;
    ThumbListModel model;
    ThumbLoader loader(model);
    QSignalSpy loaded(&loader, &ThumbLoader::loaded);
    // Stands for a card pulled between the click and the worker's listing:
    // the job was made for a folder that is no longer there.
    loader.runner().start(
        std::make_unique<FolderLoadJob>(dir.filePath("card"), ScanSettings::fromPreferences()));
    loader.waitForFinished();
    ASSERT_EQ(loaded.count(), 1);
    const auto result = loaded[0][0].value<FolderLoadResult>();
    // The load still ends with a loaded signal, now holding an error and no items.
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(model.count(), 0);
}

} // namespace
