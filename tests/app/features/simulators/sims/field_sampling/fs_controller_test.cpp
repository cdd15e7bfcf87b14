#include "app/features/simulators/sims/field_sampling/model/fs_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::fieldsampling;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FsControllerTest : public ::testing::Test {
protected:
    explicit FsControllerTest(const char* slug = "")
        : fs(s(slug), [this](LabSound sound) { sounds.push_back(sound); })
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
    }

    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            time->advance(std::chrono::microseconds(16667));
    }
    // Runs the recapture round up to the second catch.
    void round(int traps, double hours)
    {
        fs.setMode(FsMode::recapture);
        fs.setTraps(traps);
        fs.setHours(hours);
        fs.main();  // first catch
        fs.main();  // mark and release
        fs.main();  // start mixing
        frames(120);
        fs.main();  // second catch
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    FsController fs;
};

TEST(FsSlugTest, TheSlugPicksTheMode)
{
    const struct {
        const char* slug;
        FsMode mode;
    } cases[] = {
        {"", FsMode::quadrat},
        {"kvadrat-arga", FsMode::quadrat},
        {"TRANSEKT-temdeglel", FsMode::transect},  // transect wins over the mark
        {"temdeglej-barih", FsMode::recapture},
        {"dahin-barih", FsMode::recapture},
        {"Linkoln-index", FsMode::recapture},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fsModeForSlug(s(c.slug)), c.mode) << c.slug;
}

TEST_F(FsControllerTest, SeedsRunInSevensFrom710)
{
    EXPECT_EQ(fs.nextSeed(), 710);
    EXPECT_EQ(fs.nextSeed(), 717);
    EXPECT_EQ(fs.nextSeed(), 724);
}

TEST_F(FsControllerTest, TheTickerRunsOnlyInTheRecaptureModeAndNeverLeapsAStall)
{
    EXPECT_FALSE(fs.tickerRunning());
    fs.setMode(FsMode::recapture);
    EXPECT_TRUE(fs.tickerRunning());
    frames(60);
    EXPECT_NEAR(fs.clock(), 1.0, 2.0 / 60);
    fs.setMode(FsMode::transect);
    EXPECT_FALSE(fs.tickerRunning());
    time->advance(std::chrono::seconds(3));
    const double before = fs.clock();
    fs.setMode(FsMode::recapture);
    frames(1);
    EXPECT_NEAR(fs.clock() - before, 1.0 / 60, 1e-9);  // the first tick back counts one frame
    // Frames half a second apart (a stalled window): each counts one 1/60 s frame.
    time->setFrameRate(2);
    const double at = fs.clock();
    time->advance(std::chrono::milliseconds(1000));
    EXPECT_NEAR(fs.clock() - at, 2.0 / 60, 1e-9);
}

TEST_F(FsControllerTest, MixingTakesOnePointEightSecondsLocksTheButtonAndChecksTheTaskOnce)
{
    fs.toggleTasks();
    fs.nextTask();
    fs.nextTask();
    fs.nextTask();  // the estimate task: 10 traps, 24 h
    ASSERT_EQ(fs.currentTask(), FsTask::estimate);
    fs.setTraps(14);
    fs.main();
    fs.main();
    fs.main();
    EXPECT_TRUE(fs.mixing());
    EXPECT_FALSE(fs.mainEnabled());
    EXPECT_EQ(fs.mrDoneCount(), 3);
    const FsMrStep step = fs.mr().step();
    fs.mrMain();  // ignored while mixing
    EXPECT_EQ(fs.mr().step(), step);
    frames(60);
    EXPECT_NEAR(fs.mixAnim(), 1.0 / 1.8, 1.5 / 60 / 1.8);
    EXPECT_EQ(fs.mrHint(), s("Хүлээж байна…"));
    frames(60);
    EXPECT_FALSE(fs.mixing());
    EXPECT_TRUE(fs.mainEnabled());
    EXPECT_EQ(fs.mrDoneCount(), 4);
    fs.main();
    EXPECT_EQ(fs.mrDoneCount(), 5);
}

TEST(FsControllerRateTest, TheMixingAnimationIsTheSameAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        FakeTime time;
        time->setFrameRate(hz);
        FsController at(QStringLiteral("linkoln"), [](LabSound) {});
        time->advance(std::chrono::seconds(1));  // the beetles' picture has been running
        at.main();
        at.main();
        at.main();
        time->advance(std::chrono::seconds(1));
        EXPECT_NEAR(at.mixAnim(), 1 / 1.8, 1.0 / hz / 1.8 + 1e-9);
    }
}

TEST_F(FsControllerTest, AChosenTapPlacesWithinTwoPixelsOfTheFieldOnly)
{
    fs.setRandom(false);
    const QSizeF box(400, 300);
    const QRectF rect = fsFieldRect(box, false);
    const double y = rect.center().y();
    fs.fieldTap({rect.left() - 3, y}, box);
    EXPECT_FALSE(fs.pending());
    fs.fieldTap({rect.left() - 1, y}, box);
    ASSERT_TRUE(fs.pending());
    EXPECT_EQ(fs.pending()->x, 0);  // clamped to the field's edge
    // The mapping back is the inverse of the painter's.
    const QPointF back = fsPxToField(rect, fsFieldToPx(rect, 7.25, 13.5));
    EXPECT_NEAR(back.x(), 7.25, 1e-9);
    EXPECT_NEAR(back.y(), 13.5, 1e-9);
}

TEST_F(FsControllerTest, CountingAQuadratInTheCloseUp)
{
    fs.setSize(FsQuadSize::large);
    fs.placeRandom();
    while (fs.pending() && fs.pending()->bushIdx.size() < 2) {  // a quadrat with a few bushes
        fs.countAll();
        fs.record();
        fs.placeRandom();
    }
    ASSERT_TRUE(fs.pending());
    const FsQuadrat q = *fs.pending();
    const double side = 300;
    const FsBush& b = fs.quad().field()->bushes()[size_t(q.bushIdx[0])];
    const QPointF at((b.x - q.x) / 1.0 * side, (1 - (b.y - q.y) / 1.0) * side);
    EXPECT_FALSE(fs.countComplete());
    fs.zoomTap(at, side);
    EXPECT_EQ(fs.counted().count(q.bushIdx[0]), 1u);
    EXPECT_EQ(fs.remainingBushes(), int(q.bushIdx.size()) - 1);
    fs.zoomTap(at, side);  // a second tap takes the tick back
    EXPECT_TRUE(fs.counted().empty());

    // Cover marks: a wrong mark is counted as wrong until "mark all" sets exactly the grass.
    fs.setCoverView(true);
    int wrongCell = -1;
    for (int cell = 0; cell < 100 && wrongCell < 0; ++cell)
        if (!q.cells[size_t(cell)])
            wrongCell = cell;
    ASSERT_GE(wrongCell, 0);
    const double cellSide = side / 10;
    fs.zoomTap({(wrongCell % 10 + 0.5) * cellSide, side - (wrongCell / 10 + 0.5) * cellSide}, side);
    EXPECT_EQ(fs.wrongMarks(), 1);
    fs.countAll();
    EXPECT_EQ(fs.wrongMarks(), 0);
    EXPECT_EQ(fs.rightMarks(), q.coverCells());

    // Recording waits for every bush.
    const size_t placed = fs.quad().quadrats().size();
    fs.record();
    EXPECT_EQ(fs.quad().quadrats().size(), placed);
    fs.setCoverView(false);
    fs.countAll();
    EXPECT_TRUE(fs.countComplete());
    fs.record();
    EXPECT_EQ(fs.quad().quadrats().size(), placed + 1);
    EXPECT_FALSE(fs.pending());
}

TEST_F(FsControllerTest, CountingByItselfWritesTheRowAtOnce)
{
    fs.toggleAutoCount();
    fs.main();
    EXPECT_FALSE(fs.pending());
    EXPECT_EQ(fs.quad().quadrats().size(), 1u);
}

TEST(FsTableFitTest, RowsAndHistoryThatFitTheTable)
{
    const struct {
        double height;
        bool compact;
        int history;
        int shown;
        int rows;
    } cases[] = {
        {200, false, 0, 0, 14},  // (200 − 13) / 13
        {200, false, 4, 3, 10},  // (200 − 13 − 52) / 13
        {200, true, 4, 2, 6},    // (200 − 17 − 66) / 17
        {200, true, 2, 2, 6},
        {40, false, 3, 3, 0},  // only the header and the history
    };
    for (const auto& c : cases) {
        const FsTableFit fit = fsTableFit(c.height, c.compact, c.history);
        EXPECT_EQ(fit.historyShown, c.shown) << c.height << c.compact << c.history;
        EXPECT_EQ(fit.rows, c.rows) << c.height << c.compact << c.history;
    }
}

TEST_F(FsControllerTest, KiteTapsPickTheNearestReadingBelowTheLand)
{
    const QSizeF size(680, 400);  // 100 px for every 5 m, so half-way is an exact tie
    fs.setMode(FsMode::transect);
    fs.kiteTap({300, 300}, size);  // no reading yet
    EXPECT_FALSE(fs.kitePick());
    fs.main();
    fs.main();
    fs.main();
    const FsTransectLayout layout(size, false);
    const double mid = (layout.xFor(5) + layout.xFor(10)) / 2;
    fs.kiteTap({mid, layout.land.top() + 2}, size);  // in the land picture
    EXPECT_FALSE(fs.kitePick());
    fs.kiteTap({mid, size.height() - 4}, size);
    EXPECT_EQ(fs.kitePick(), 1);  // half-way: the one nearer the shore
    fs.measureAll();
    EXPECT_EQ(fs.kitePick(), 1);
    EXPECT_EQ(fs.shownReading()->dist, 30);
    fs.setInterval(5);
    EXPECT_FALSE(fs.kitePick());
}

TEST_F(FsControllerTest, RecaptureStepsStatusAndHistory)
{
    fs.setMode(FsMode::recapture);
    EXPECT_EQ(fs.mrStatus(), s("10 нүхэн хавх"));
    fs.main();
    EXPECT_EQ(fs.mrDoneCount(), 1);
    fs.setTraps(4);  // locked after the first catch
    EXPECT_EQ(fs.mr().trapCount(), 10);
    fs.setHours(30);  // hours still open until release
    EXPECT_EQ(fs.mr().hours(), 30);
    fs.main();
    EXPECT_EQ(fs.mrDoneCount(), 3);
    EXPECT_EQ(fs.mrStatus(), s("Сулласан: 0 цаг"));
    EXPECT_EQ(fs.mainLabel(), s("Хүлээх: 30 цаг"));
    fs.setMode(FsMode::quadrat);
    fs.setMode(FsMode::recapture);
    EXPECT_EQ(fs.mrDoneCount(), 3);  // the round survives a mode switch
    fs.main();
    frames(120);
    fs.main();
    for (int i = 0; i < 6; ++i) {
        fs.main();  // repeat
        round(14, 24);
    }
    ASSERT_EQ(fs.mr().results().size(), 7u);
    const QString list = fs.mrHistoryText();
    EXPECT_TRUE(list.startsWith(QStringLiteral("2) "))) << qPrintable(list);
    EXPECT_TRUE(list.contains(QStringLiteral("7) "))) << qPrintable(list);
    EXPECT_FALSE(list.contains(QStringLiteral("1) "))) << qPrintable(list);
    EXPECT_EQ(fs.mrMeanText(), fsTextArgs("Дундаж ≈ {0} цох", {fsInt(*fs.mr().meanEstimate())}));
    fs.mrReset();
    EXPECT_TRUE(fs.mrMeanText().isEmpty());
}

TEST_F(FsControllerTest, OneResultShowsNoMeanAndTheCompactStepsDropTheHours)
{
    round(14, 24);
    EXPECT_EQ(fs.mr().results().size(), 1u);
    EXPECT_TRUE(fs.mrMeanText().isEmpty());
    EXPECT_EQ(fs.mrStepTexts(true)[3], s("Холилдох хугацаа"));
    EXPECT_EQ(fs.mrStepTexts(false)[3], s("Холилдох хугацаа: 24 цаг"));
}

TEST_F(FsControllerTest, RestartingDuringTheAnimationEndsIt)
{
    fs.setMode(FsMode::recapture);
    fs.main();
    fs.main();
    fs.main();
    frames(10);
    ASSERT_TRUE(fs.mixing());
    fs.mrReset();
    EXPECT_FALSE(fs.mixing());
    fs.main();
    EXPECT_EQ(fs.mr().step(), FsMrStep::caught1);
}

TEST_F(FsControllerTest, TheTaskStripResumesRingsOncePerSolveAndEnds)
{
    EXPECT_EQ(fs.taskChipText(), s("Даалгаврууд"));
    fs.toggleTasks();
    EXPECT_EQ(fs.currentTask(), FsTask::fewMany);
    EXPECT_EQ(fs.mode(), FsMode::quadrat);
    // Few against many: 3 random quadrats, then 10, then the truth.
    fs.toggleAutoCount();
    for (int i = 0; i < 10; ++i)
        fs.main();
    EXPECT_FALSE(fs.taskSolved());
    fs.revealQuad();
    EXPECT_TRUE(fs.taskSolved());
    EXPECT_EQ(dings(), 1);
    const QString solved = fs.successText();
    EXPECT_FALSE(solved.isEmpty());
    fs.quadReset();  // a new series takes the history the text came from
    EXPECT_EQ(fs.successText(), solved);
    EXPECT_EQ(dings(), 1);
    // Another mode shows its own task; back in the quadrats, the one still to solve.
    fs.setMode(FsMode::transect);
    EXPECT_EQ(fs.currentTask(), FsTask::transectPeak);
    EXPECT_FALSE(fs.showSuccess());
    fs.setMode(FsMode::quadrat);
    EXPECT_EQ(fs.currentTask(), FsTask::chosen);

    // The transect peak task: the whole transect and the peak tapped.
    fs.nextTask();
    ASSERT_EQ(fs.currentTask(), FsTask::transectPeak);
    EXPECT_EQ(fs.mode(), FsMode::transect);
    fs.measureAll();
    const QSizeF size(600, 400);
    const FsTransectLayout layout(size, false);
    int peak = 0;
    for (int i = 0; i < int(fs.transect().readings().size()); ++i)
        if (fs.transect().isPeak(i))
            peak = i;
    fs.kiteTap({layout.xFor(fs.transect().readings()[size_t(peak)].dist), size.height() - 4}, size);
    EXPECT_TRUE(fs.taskSolved());
    EXPECT_EQ(dings(), 2);

    // Off and on again: back at the first task not solved (the second).
    fs.toggleTasks();
    EXPECT_EQ(fs.taskChipText(), s("Даалгаврууд"));
    fs.toggleTasks();
    EXPECT_EQ(fs.currentTask(), FsTask::chosen);
    EXPECT_EQ(fs.taskChipText(), s("Даалгавар 2/5"));

    // Skipping to the end.
    for (int i = 0; i < 4; ++i)
        fs.nextTask();
    EXPECT_TRUE(fs.allTasksDone());
    EXPECT_EQ(fs.taskChipText(), s("Даалгавар 5/5"));
    EXPECT_EQ(fs.taskPage().paragraph, s("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    fs.taskPageAction();
    EXPECT_EQ(fs.currentTask(), FsTask::fewMany);
    EXPECT_FALSE(fs.isTaskSolved(0));
}

// Each mode shows its own task: the strip opened in a mode starts at its task, and a mode
// chosen while it is open turns it to that mode's task.
TEST_F(FsControllerTest, EachModeShowsItsOwnTask)
{
    fs.setMode(FsMode::transect);
    fs.toggleTasks();
    EXPECT_EQ(fs.currentTask(), FsTask::transectPeak);
    EXPECT_EQ(fs.mode(), FsMode::transect);
    EXPECT_EQ(fs.taskPage().paragraph, fsTaskText(FsTask::transectPeak));
    const struct {
        FsMode mode;
        FsTask task;
    } cases[] = {
        {FsMode::recapture, FsTask::estimate},
        {FsMode::quadrat, FsTask::fewMany},
        {FsMode::transect, FsTask::transectPeak},
    };
    for (const auto& c : cases) {
        fs.setMode(c.mode);
        EXPECT_EQ(fs.currentTask(), c.task) << int(c.mode);
        EXPECT_EQ(fs.mode(), c.mode);
        EXPECT_EQ(fs.taskPage().paragraph, fsTaskText(c.task));
    }
}

TEST_F(FsControllerTest, WithTheFirstFourSolvedTheStripOpensTheFifth)
{
    fs.toggleTasks();
    fs.toggleAutoCount();
    for (int i = 0; i < 10; ++i)
        fs.main();
    fs.revealQuad();
    ASSERT_TRUE(fs.isTaskSolved(0));
    fs.toggleTasks();
    fs.toggleTasks();
    EXPECT_EQ(fs.currentTask(), FsTask::chosen);
}

TEST_F(FsControllerTest, TheEstimateTaskRevealsTheTruthWhenSolved)
{
    fs.toggleTasks();
    for (int i = 0; i < 3; ++i)
        fs.nextTask();
    ASSERT_EQ(fs.currentTask(), FsTask::estimate);
    EXPECT_EQ(fs.mr().trapCount(), 10);
    EXPECT_EQ(fs.mr().hours(), 24);
    round(10, 24);  // too few traps: not a valid estimate
    EXPECT_FALSE(fs.taskSolved());
    EXPECT_FALSE(fs.mr().revealed());
    fs.main();
    round(16, 24);
    EXPECT_TRUE(fs.taskSolved());
    EXPECT_TRUE(fs.mr().revealed());
    EXPECT_EQ(dings(), 1);
}

TEST_F(FsControllerTest, TheMixingQuestionIsAskedOnlyForAShortMixingRound)
{
    fs.toggleTasks();
    for (int i = 0; i < 4; ++i)
        fs.nextTask();
    ASSERT_EQ(fs.currentTask(), FsTask::mixing);
    round(20, 24);
    EXPECT_FALSE(fs.mixingAsked());
    fs.main();
    round(20, 2);
    ASSERT_TRUE(fs.mr().last()->lincoln());
    EXPECT_TRUE(fs.mixingAsked());
    const int right = *fs.mixingRight();
    fs.setAnswer((right + 1) % 3);
    EXPECT_FALSE(fs.taskSolved());
    fs.setAnswer(right);
    EXPECT_TRUE(fs.taskSolved());
    EXPECT_FALSE(fs.mixingAsked());
}

TEST(FsKeepTest, NumbersKeepTheirDigitsAndUnitsTogether)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QString nb(QChar(0x00A0));
    EXPECT_EQ(fsKeep(s("1 234 бут")), s("1") + nb + s("234") + nb + s("бут"));
    EXPECT_EQ(fsKeep(s("N = 20 × 30")), s("N =") + nb + s("20 ×") + nb + s("30"));
    EXPECT_EQ(fsKeep(s("5 мөр")), s("5 мөр"));  // a word that only starts like a unit
}

TEST(FsKeepTest, ABrokenTranslatedPatternFallsBackToTheSourceOnce)
{
    const QString pattern = s("(\\d) (?=(бут/м²|м²|бут|цох|цаг|нүд|м)(?![А-Яа-яЁёӨөҮү]))");
    L10n::current().setTable(QStringLiteral("ru"), {{pattern, QStringLiteral("(\\d ((")}});
    const int before = fsKeepCompileCount();
    const QString nb(QChar(0x00A0));
    EXPECT_EQ(fsKeep(s("12 бут")), s("12") + nb + s("бут"));
    EXPECT_TRUE(fsKeepUsedFallback());
    fsKeep(s("3 цох"));
    EXPECT_EQ(fsKeepCompileCount(), before + 1);  // once for this table
    L10n::current().setTable(QStringLiteral("mn"), {});
    fsKeep(s("3 цох"));
    EXPECT_FALSE(fsKeepUsedFallback());
}

}  // namespace
