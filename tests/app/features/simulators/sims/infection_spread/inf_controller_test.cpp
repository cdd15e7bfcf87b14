#include "app/features/simulators/sims/infection_spread/model/inf_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/media/sound_player.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zirvel::infection {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr double kFrame = 1.0 / 60;

// A screen's controller driven by hand, frame by frame, with its sounds and redraws counted.
struct Screen {
    platform::time::FakeTime clock;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    std::unique_ptr<InfController> c;

    explicit Screen(const char* slug = "")
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        c = std::make_unique<InfController>(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); },
                                            false);
        c->onRebuild = [this] { ++rebuilds; };
    }
    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    int frames(int n)
    {
        for (int i = 0; i < n; ++i)
            c->frame(kFrame);
        return n;
    }
    // Frames until the outbreak has ended; the frames it took.
    int untilFinished()
    {
        int n = 0;
        while (c->running() && n < 100000) {
            c->frame(kFrame);
            ++n;
        }
        return n;
    }
    InfConfig config() const { return c->lab().config(); }
};

TEST(InfController, ADayEveryTwentyFiveSixtiethsWithTheLinesFading)
{
    Screen s;
    EXPECT_EQ(s.c->actionLabel(), u("Эхлүүлэх"));
    EXPECT_EQ(s.c->dayText(), u("0-р өдөр"));
    s.c->action();
    EXPECT_EQ(s.c->actionLabel(), u("Түр зогсоох"));
    s.frames(12);
    EXPECT_NEAR(s.c->pulse(), 1 - 12 * kFrame / 0.4 * 0.6, 1e-12);
    // The twenty-fourth sixtieth sums to just under 0.4 s: the day comes with the 25th.
    s.frames(12);
    EXPECT_EQ(s.c->lab().outbreak().day(), 0);
    EXPECT_NEAR(s.c->pulse(), 0.4, 1e-9);
    s.frames(1);
    EXPECT_EQ(s.c->lab().outbreak().day(), 1);
    EXPECT_EQ(s.c->pulse(), 1);
    EXPECT_EQ(s.c->dayClock(), 0);
    EXPECT_EQ(s.c->dayText(), u("1-р өдөр"));

    // Paused, the frames change nothing and redraw nothing; a bad step counts one sixtieth.
    s.c->action();
    EXPECT_EQ(s.c->actionLabel(), u("Үргэлжлүүлэх"));
    const int before = s.rebuilds;
    const double pulse = s.c->pulse();
    s.frames(100);
    EXPECT_EQ(s.rebuilds, before);
    EXPECT_EQ(s.c->pulse(), pulse);
    s.c->action();
    EXPECT_EQ(s.c->dayClock(), 0) << "running on starts the day afresh";
    s.c->frame(5.0);
    EXPECT_NEAR(s.c->dayClock(), kFrame, 1e-12);
    EXPECT_EQ(s.rebuilds, before + 2) << "the action and the frame";
}

TEST(InfController, TheEndRingsOnceAndAFinishedOutbreakStays)
{
    Screen s;
    s.c->action();
    s.untilFinished();
    const InfOutbreak& o = s.c->lab().outbreak();
    EXPECT_TRUE(o.finished());
    EXPECT_EQ(s.dings(), 1);
    EXPECT_EQ(s.c->lab().runCount(), 1);
    EXPECT_EQ(s.c->actionLabel(), u("Дахин"));
    EXPECT_EQ(s.c->dayText(), u("Дууссан · %1 өдөр").arg(o.day()));
    s.frames(200);
    EXPECT_EQ(s.dings(), 1);
    EXPECT_EQ(s.c->lab().runCount(), 1);
    // "Again" starts a new outbreak at once.
    const int seeds = s.c->lab().seedCount();
    s.c->action();
    EXPECT_TRUE(s.c->running());
    EXPECT_EQ(s.c->lab().seedCount(), seeds + 1);
    EXPECT_EQ(s.c->lab().outbreak().day(), 0);
}

// Days follow the clock: at 30, 60 and 144 Hz the same lab gives the same curve, about ten days
// in four seconds, and the one ding heard through the lab's sound output.
TEST(InfController, TheSameCurveAtEveryFrameRate)
{
    std::vector<int> first;
    for (int hz : {30, 60, 144}) {
        platform::time::FakeTime clock;
        clock->setFrameRate(hz);
        L10n::current().setTable(QStringLiteral("mn"), {});
        platform::media::SoundPlayer::instance().clearLog();
        InfController c(u("bio-halduur-darhlaa"));
        ASSERT_EQ(c.lab().mode(), InfMode::herd);
        InfConfig herd = c.lab().config();
        herd.vaccinePct = 0;
        herd.r0 = 4;
        c.setConfig(herd);
        c.action();
        clock->advanceMs(4000);
        ASSERT_FALSE(c.lab().outbreak().finished()) << hz << " Hz";
        EXPECT_NEAR(c.lab().outbreak().day(), 10, 1) << hz << " Hz";
        for (int i = 0; i < 200 && c.running(); ++i)
            clock->advanceMs(1000);
        ASSERT_TRUE(c.lab().outbreak().finished());
        if (first.empty())
            first = c.lab().outbreak().illByDay();
        EXPECT_EQ(c.lab().outbreak().illByDay(), first) << hz << " Hz";
        EXPECT_EQ(platform::media::SoundPlayer::instance().count(labSoundKind(LabSound::ding)), 1) << hz << " Hz";
    }
}

// What an outbreak shows on one day.
struct DayShown {
    int day = 0;
    std::vector<int> ill;
    std::vector<std::array<int, 3>> links;
    std::vector<InfState> states;

    explicit DayShown(const InfOutbreak& o)
        : day(o.day())
        , ill(o.illByDay())
    {
        for (const InfLink& l : o.links())
            links.push_back({l.from, l.to, int(l.infected)});
        for (const InfPerson& p : o.people())
            states.push_back(p.state);
    }
    bool operator==(const DayShown&) const = default;
};

// The outbreak a day ahead is the one on the stage a day later, through every day and after
// each way the stage gets another outbreak; there is none once it has finished.
TEST(InfController, TheNextDayIsTheStagesOutbreakADayOn)
{
    Screen s;
    const auto follow = [&](const char* what) {
        SCOPED_TRACE(what);
        s.c->action();
        ASSERT_TRUE(s.c->running());
        for (int days = 0; s.c->running() && days < 200; ++days) {
            ASSERT_NE(s.c->nextDay(), nullptr) << "day " << s.c->lab().outbreak().day();
            EXPECT_EQ(s.c->nextDay()->seed(), s.c->lab().outbreak().seed());
            const DayShown ahead(*s.c->nextDay());
            const int day = s.c->lab().outbreak().day();
            ASSERT_EQ(ahead.day, day + 1);
            while (s.c->lab().outbreak().day() == day)
                s.c->frame(kFrame);
            EXPECT_TRUE(DayShown(s.c->lab().outbreak()) == ahead) << "day " << ahead.day;
        }
        EXPECT_TRUE(s.c->lab().outbreak().finished());
        EXPECT_EQ(s.c->nextDay(), nullptr);
    };
    follow("the first outbreak");
    follow("the next one");
    s.c->repeat();
    EXPECT_EQ(s.c->nextDay(), nullptr) << "a repeat leaves a finished outbreak";
    follow("after a repeat");
    // Midway through an outbreak, a new condition and then another mode.
    s.c->action();
    s.frames(60);
    s.c->setVaccine(30);
    follow("a new condition");
    s.c->setMode(InfMode::herd);
    follow("the neighbourhood");
}

TEST(InfController, RepeatStopsTheRunAndHidesTheLines)
{
    Screen s;
    s.c->action();
    s.frames(60);
    s.c->repeat();
    EXPECT_FALSE(s.c->running());
    EXPECT_EQ(s.c->pulse(), 0);
    EXPECT_EQ(s.c->lab().runCount(), 5);
    EXPECT_TRUE(s.c->lab().outbreak().finished());
    EXPECT_EQ(s.c->actionLabel(), u("Дахин"));
    EXPECT_EQ(s.dings(), 0) << "a repeat is no ending day";
}

TEST(InfController, SettingsMakeANewOutbreakOnlyWhenTheyChange)
{
    Screen s;
    const auto seeds = [&] { return s.c->lab().seedCount(); };
    const int start = seeds();
    s.c->setVaccine(2.4);
    EXPECT_EQ(seeds(), start) << "within the step of 0 %";
    s.c->setVaccine(2.6);
    EXPECT_EQ(s.config().vaccinePct, 5);
    EXPECT_EQ(seeds(), start + 1);
    s.c->setVaccine(6.9);
    EXPECT_EQ(seeds(), start + 1);
    s.c->action();
    s.c->toggleMask();
    EXPECT_FALSE(s.c->running()) << "a change of condition stops the run";
    EXPECT_TRUE(s.config().mask);
    EXPECT_EQ(s.c->lab().outbreak().day(), 0);

    s.c->setMode(InfMode::herd);
    EXPECT_EQ(s.config().vaccinePct, 50);
    const int herdSeeds = seeds();
    s.c->setR0(4);
    EXPECT_EQ(seeds(), herdSeeds + 1) << "the chosen R₀ again starts a new outbreak";
    s.c->setVaccine(100);
    EXPECT_EQ(s.config().vaccinePct, 95) << "the herd slider ends at 95 %";
    s.c->setMode(InfMode::herd);
    EXPECT_EQ(seeds(), herdSeeds + 2);
    s.c->setMode(InfMode::classroom);
    EXPECT_TRUE(s.config().mask) << "each mode keeps its condition";
}

TEST(InfController, TheTableChipsRedrawWithoutATaskCheck)
{
    Screen s;
    s.c->tasks().toggleTasks();
    const int rebuilds = s.rebuilds;
    s.c->setShowTable(true);
    EXPECT_TRUE(s.c->showTable());
    EXPECT_EQ(s.rebuilds, rebuilds + 1);
    s.c->setShowTable(false);
    EXPECT_FALSE(s.c->showTable());
}

TEST(InfController, TheTaskStripTakesTheLearnerToTheTasksMode)
{
    Screen s("darhlaa");
    ASSERT_EQ(s.c->lab().mode(), InfMode::herd);
    s.c->repeat();
    const int seeds = s.c->lab().seedCount();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), InfTask::firstOutbreak);
    EXPECT_EQ(s.c->lab().mode(), InfMode::classroom);
    EXPECT_EQ(s.c->lab().seedCount(), seeds + 1) << "the class comes back with a new outbreak";
    EXPECT_EQ(s.c->taskRunStart(), 5);
    EXPECT_EQ(s.c->tasks().check()->hint, u("«Эхлүүлэх» дар."));

    // Solve the first four on the lab's own runs; each rings once.
    s.c->repeat();
    s.c->repeat();
    ASSERT_TRUE(s.c->tasks().taskDone()) << s.c->tasks().check()->hint.toStdString();
    EXPECT_EQ(s.dings(), 1);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->taskRunStart(), s.c->lab().runCount());
    s.c->repeat();
    ASSERT_TRUE(s.c->tasks().taskDone());
    s.c->tasks().nextTask();
    s.c->toggleHand();
    s.c->repeat();
    s.c->repeat();
    s.c->toggleAir();
    s.c->toggleMask();
    s.c->toggleHome();
    s.c->repeat();
    s.c->repeat();
    ASSERT_TRUE(s.c->tasks().taskDone()) << s.c->tasks().check()->hint.toStdString();
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->lab().mode(), InfMode::herd);
    s.c->repeat();
    InfConfig eighty = s.c->lab().config();
    eighty.vaccinePct = 80;
    s.c->setConfig(eighty);
    s.c->repeat();
    s.c->repeat();
    ASSERT_TRUE(s.c->tasks().taskDone()) << s.c->tasks().check()->hint.toStdString();
    EXPECT_EQ(s.dings(), 4);

    // Closed and opened again, the strip goes to the fifth task and the herd.
    s.c->tasks().toggleTasks();
    s.c->setMode(InfMode::classroom);
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), InfTask::herd10);
    EXPECT_EQ(s.c->lab().mode(), InfMode::herd);
    // Restart clears the marks and brings the class back.
    s.c->tasks().nextTask();
    ASSERT_TRUE(s.c->tasks().allDone());
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->currentTask(), InfTask::firstOutbreak);
    EXPECT_EQ(s.c->lab().mode(), InfMode::classroom);
    EXPECT_FALSE(s.c->tasks().isDone(0));
}

TEST(InfController, ChartAndTableInputs)
{
    Screen s;
    EXPECT_EQ(infChartMaxY(s.c->lab(), infPastCurves(s.c->lab())), 10);
    s.c->repeat();
    s.c->repeat();
    const InfRecord& record = *s.c->lab().currentRecord();
    auto past = infPastCurves(s.c->lab());
    ASSERT_EQ(past.size(), 8u);
    EXPECT_EQ(past.front(), record.runs[8].curve) << "the finished run on the stage is the red curve";
    EXPECT_EQ(past.back(), record.runs[1].curve);
    s.c->action();
    past = infPastCurves(s.c->lab());
    ASSERT_EQ(past.size(), 8u);
    EXPECT_EQ(past.front(), record.runs[9].curve) << "during the next run it is the latest grey one";
    int top = 10;
    for (const InfRun& r : record.runs)
        top = std::max(top, r.peak);
    EXPECT_EQ(infChartMaxY(s.c->lab(), past), niceMaxY(top));

    Screen herd("vaktsin");
    EXPECT_EQ(infChartMaxY(herd.c->lab(), {}), 20);

    struct Row {
        double height;
        int rows;
        double each;
    };
    for (const Row& r : {Row{300, 4, 42}, Row{100, 4, 20}, Row{84, 1, 42}, Row{60, 0, 42}})
        EXPECT_DOUBLE_EQ(infTableRowHeight(r.height, r.rows), r.each);
    EXPECT_DOUBLE_EQ(infBarShare(1, 96), 0.02);
    EXPECT_DOUBLE_EQ(infBarShare(48, 96), 0.5);
    EXPECT_DOUBLE_EQ(infBarShare(96, 96), 1);

    EXPECT_TRUE(infCompact(791));
    EXPECT_FALSE(infCompact(792));
    EXPECT_FALSE(infCompact(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace zirvel::infection
