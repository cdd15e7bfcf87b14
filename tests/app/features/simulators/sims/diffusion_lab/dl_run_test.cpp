#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_run.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <iostream>

using namespace zirvel;
using namespace zirvel::dl;

namespace {

// A run with every sound it asks for written down.
struct Recorded {
    explicit Recorded(bool rate)
        : run(rate, [this](LabSound s) { sounds.push_back(s); })
    {
        run.onRebuild = [this] { ++rebuilds; };
    }
    // Ticks at `hz` until the run is done (or `limit` seconds pass); the run's clock starts at
    // frame 1 so the first step is a whole frame.
    void runToDone(int hz, double limit = 120)
    {
        const double frame = 1e6 / hz;
        for (int i = 1; run.phase() != DlPhase::done && i < limit * hz; ++i)
            run.tick(platform::time::Micros(std::llround(frame * (ticks + i))));
        ticks += int(limit * hz);
    }
    DlRun run;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    int ticks = 0;
};

}  // namespace

TEST(DlRun, StartsInTheKindsModeWithInkInWater)
{
    const DlRun rate(true, [](LabSound) {});
    EXPECT_TRUE(rate.rate());
    EXPECT_EQ(rate.tempC(), 20);
    EXPECT_EQ(rate.volL(), 1);
    EXPECT_EQ(rate.pAtm(), 1);
    EXPECT_EQ(rate.subId(), QStringLiteral("ink"));
    EXPECT_EQ(rate.medium(), DlMedium::water);

    DlRun basic(false, [](LabSound) {});
    EXPECT_FALSE(basic.rate());
    EXPECT_EQ(basic.tempC(), 80);
    basic.setHot(false);
    EXPECT_EQ(basic.tempC(), 5);
    basic.setVolume(2);
    basic.setPressure(3);
    EXPECT_EQ(basic.volL(), 1) << "volume and pressure are the rate mode's";
    basic.pickMedium(DlMedium::air);
    EXPECT_EQ(basic.subId(), QStringLiteral("perfume"));
    EXPECT_EQ(basic.tempC(), -10);
    EXPECT_EQ(basic.pAtm(), 1);
    basic.pickMedium(DlMedium::water);
    EXPECT_EQ(basic.subId(), QStringLiteral("ink"));
    basic.pickSubstance(QStringLiteral("no-such"));
    EXPECT_EQ(basic.subId(), QStringLiteral("ink")) << "an unknown id picks ink";
}

TEST(DlRun, SettingsRoundAndSolventFollowsMediumAndPressure)
{
    DlRun run(true, [](LabSound) {});
    EXPECT_EQ(run.solvent().size(), 54u);
    run.setTemp(37.4);
    run.setVolume(1.26);
    EXPECT_EQ(run.tempSetting(), 37);
    EXPECT_DOUBLE_EQ(run.volSetting(), 1.3);
    run.pickMedium(DlMedium::air);
    EXPECT_EQ(run.solvent().size(), 34u);
    struct Case {
        double p;
        size_t count;
    } cases[] = {{0.5, 17}, {1.0, 34}, {3.0, 100}, {9.0, 100}};
    for (const Case& c : cases) {
        run.setPressure(c.p);
        EXPECT_EQ(run.solvent().size(), c.count) << c.p;
    }
    for (int i = 0; i < 2000; ++i)
        run.frame(1.0 / 60);
    for (const QPointF& p : run.solvent())
        ASSERT_TRUE(QRectF(0, 0, 1, 1).contains(p)) << p.x() << ", " << p.y();
}

TEST(DlRun, TimesShowTenthsBelowAMinuteThenMinutes)
{
    test_support::TestEnv env;
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{0, "0,0 с"},   {12.34, "12,3 с"}, {59.96, "60,0 с"},
                 {60, "1:00"},   {65, "1:05"},      {600.4, "10:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(dlFormatTime(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(DlRun, ARunPreparesRunsAndRecordsItsResult)
{
    Recorded r(false);
    r.run.start();
    EXPECT_EQ(r.run.phase(), DlPhase::prep);
    ASSERT_NE(r.run.field(), nullptr);
    const DlField* field = r.run.field();
    r.run.start();
    EXPECT_EQ(r.run.field(), field) << "a start while preparing is ignored";

    // The start animation lasts 0.45 s: 26 frames of 1/60 s are still short of it.
    for (int i = 0; i < 26; ++i)
        r.run.frame(1.0 / 60);
    EXPECT_EQ(r.run.phase(), DlPhase::prep);
    EXPECT_EQ(r.run.shownElapsed(), 0);
    r.run.frame(1.0 / 60);
    r.run.frame(1.0 / 60);
    EXPECT_EQ(r.run.phase(), DlPhase::running);
    EXPECT_EQ(r.sounds, std::vector<LabSound>{LabSound::drip});
    r.run.start();
    EXPECT_EQ(r.run.field(), field) << "a start while running is ignored";

    // A change ends the run at once and records nothing.
    r.run.setHot(false);
    EXPECT_EQ(r.run.phase(), DlPhase::idle);
    EXPECT_EQ(r.run.field(), nullptr);
    EXPECT_EQ(r.run.uniformity(), 0);
    EXPECT_TRUE(r.run.results().empty());

    r.run.setHot(true);
    r.run.start();
    r.runToDone(60);
    ASSERT_EQ(r.run.phase(), DlPhase::done);
    ASSERT_EQ(r.run.results().size(), 1u);
    const DlResult& result = r.run.results()[0];
    EXPECT_EQ(result.subId, QStringLiteral("ink"));
    EXPECT_EQ(result.tempC, 80);
    EXPECT_FALSE(result.rate);
    EXPECT_EQ(r.sounds, (std::vector<LabSound>{LabSound::drip, LabSound::drip, LabSound::ding}));

    // Done: the field stays, the walkers keep moving, and start begins a new run.
    const double x = r.run.walkers().xs().front();
    const double uniformity = r.run.uniformity();
    for (int i = 0; i < 30; ++i)
        r.run.frame(1.0 / 60);
    EXPECT_EQ(r.run.uniformity(), uniformity);
    EXPECT_NE(r.run.walkers().xs().front(), x);
    r.run.start();
    EXPECT_EQ(r.run.phase(), DlPhase::prep);
    EXPECT_TRUE(r.run.walkers().xs().empty());
}

TEST(DlRun, TheFifthResultPushesTheOldestOutAndModesShareTheList)
{
    Recorded r(true);
    r.run.pickMedium(DlMedium::air);
    r.run.pickSubstance(QStringLiteral("nh3"));
    r.run.setPressure(0.5);
    r.run.setVolume(0.5);
    for (int k = 0; k < 5; ++k) {
        r.run.start();
        r.runToDone(60);
        ASSERT_EQ(r.run.phase(), DlPhase::done) << k;
        if (k == 0)
            r.run.setMode(false);  // the rest in basic mode
    }
    ASSERT_EQ(r.run.results().size(), 4u);
    for (const DlResult& result : r.run.results())
        EXPECT_FALSE(result.rate) << "the rate run came first and was pushed out";
    EXPECT_EQ(r.run.results()[0].pAtm, 1);
}

TEST(DlRun, OnlyPerfumeIsSmelledAndOnce)
{
    Recorded perfume(false);
    perfume.run.pickMedium(DlMedium::air);
    perfume.run.start();
    EXPECT_EQ(perfume.sounds, std::vector<LabSound>{LabSound::hiss});
    perfume.runToDone(60);
    ASSERT_EQ(perfume.run.phase(), DlPhase::done);
    ASSERT_TRUE(perfume.run.smellAt());
    EXPECT_GT(*perfume.run.smellAt(), 0);
    EXPECT_LT(*perfume.run.smellAt(), perfume.run.elapsed());
    EXPECT_EQ(perfume.sounds,
              (std::vector<LabSound>{LabSound::hiss, LabSound::ding, LabSound::ding}))
        << "the smell once, then the even spread";

    Recorded ammonia(false);
    ammonia.run.pickMedium(DlMedium::air);
    ammonia.run.pickSubstance(QStringLiteral("nh3"));
    ammonia.run.start();
    ammonia.runToDone(60);
    ASSERT_EQ(ammonia.run.phase(), DlPhase::done);
    EXPECT_FALSE(ammonia.run.smellAt());
    EXPECT_EQ(ammonia.sounds, (std::vector<LabSound>{LabSound::hiss, LabSound::ding}));
}

// The run's clock is real time, so a run takes the predicted time whatever the frame rate.
TEST(DlRun, RecordedTimesMatchThePredictionAtAnyFrameRate)
{
    struct Case {
        const char* id;
        DlMedium medium;
        bool hot;
    } cases[] = {{"ink", DlMedium::water, true},
                 {"ink", DlMedium::water, false},
                 {"br2", DlMedium::air, true}};
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int hz : {30, 60, 144}) {
            Recorded r(true);
            r.run.pickMedium(c.medium);
            r.run.pickSubstance(QString::fromLatin1(c.id));
            r.run.setTemp(c.id == std::string("br2") ? 20 : c.hot ? 80 : 5);
            r.run.start();
            r.runToDone(hz);
            ASSERT_EQ(r.run.phase(), DlPhase::done) << c.id << " " << hz;
            times.push_back(r.run.results().front().seconds);
        }
        Recorded probe(true);
        probe.run.pickMedium(c.medium);
        probe.run.pickSubstance(QString::fromLatin1(c.id));
        const double predicted = dlPredictedEvenSeconds(
            probe.run.substance(), c.id == std::string("br2") ? 20 : c.hot ? 80 : 5, 1, 1);
        for (double t : times)
            EXPECT_NEAR(t, predicted, 0.1) << c.id << " " << c.hot;
        EXPECT_NEAR(*std::max_element(times.begin(), times.end()) -
                        *std::min_element(times.begin(), times.end()),
                    0, 0.1)
            << c.id;
        std::cout << c.id << (c.hot ? " hot" : " cold") << ": " << times[0] << " / " << times[1]
                  << " / " << times[2] << " s at 30 / 60 / 144 Hz, predicted " << predicted
                  << "\n";
    }
}
