#include "app/features/labs/bio_yeast/model/bio_yeast_model.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>

using namespace zirvel::labs::bio_yeast;

namespace {

BioYeastLab readyLab(BioYeastTemp temp, int sugar)
{
    BioYeastLab lab;
    lab.reset(temp);
    for (int i = 0; i < sugar; ++i)
        lab.addSugar();
    lab.toggleYeast();
    for (int i = 0; i < 3; ++i)
        lab.shake();
    EXPECT_TRUE(lab.putBalloon());
    return lab;
}

// Plays the 15 s lapse at `hz` ticks a second; returns the second the yeast died at (−1: never)
// and the one the balloon reached half full at.
struct LapseRun {
    double diedAt = -1;
    double whooshAt = -1;
    int whooshes = 0;
};
LapseRun playLapse(BioYeastLab& lab, double hz)
{
    BioYeastLapse lapse;
    LapseRun run;
    const int frames = int(std::ceil(BioYeastLapse::kSeconds * hz));
    for (int f = 1; f <= frames; ++f) {
        const double s = std::min(f / hz, BioYeastLapse::kSeconds);
        const auto tick = lapse.onLapse(lab, s / BioYeastLapse::kSeconds);
        if (tick.died && run.diedAt < 0)
            run.diedAt = s;
        if (tick.whoosh) {
            ++run.whooshes;
            run.whooshAt = s;
        }
    }
    lab.advance(12);
    return run;
}

}  // namespace

TEST(BioYeastModel, TwelveMinutesGiveTheGasOfTheWaterAndSugar)
{
    struct Case {
        BioYeastTemp temp;
        int sugar;
        double gas;
        BioYeastBalloonSize size;
        int stars;
        bool dead;
    };
    const Case cases[] = {
        {BioYeastTemp::warm, 1, 24, BioYeastBalloonSize::big, 3, false},
        {BioYeastTemp::cool, 2, 6, BioYeastBalloonSize::small, 1, false},
        {BioYeastTemp::hot, 3, 3.0, BioYeastBalloonSize::flat, 1, true},
        {BioYeastTemp::warm, 0, 2.4, BioYeastBalloonSize::flat, 1, false},
        {BioYeastTemp::cool, 0, 0.6, BioYeastBalloonSize::flat, 0, false},
        {BioYeastTemp::hot, 0, 0.3, BioYeastBalloonSize::flat, 0, true},
    };
    for (const Case& c : cases) {
        // The same gas in one step, and ticked by the lapse at 30, 60 and 144 Hz.
        for (double hz : {0.0, 30.0, 60.0, 144.0}) {
            BioYeastLab lab = readyLab(c.temp, c.sugar);
            if (hz == 0)
                lab.advance(12);
            else
                playLapse(lab, hz);
            SCOPED_TRACE(testing::Message() << int(c.temp) << " sugar " << c.sugar << " at " << hz << " Hz");
            EXPECT_NEAR(lab.gas, c.gas, 1e-6);
            EXPECT_DOUBLE_EQ(lab.minutes, 12);
            EXPECT_EQ(lab.balloonSize(), c.size);
            EXPECT_EQ(lab.starCount(), c.stars);
            EXPECT_EQ(lab.dead, c.dead);
        }
    }
}

TEST(BioYeastModel, TheLapseWhooshesOnceAtHalfFullAndHotYeastDiesAtItsThirdMinute)
{
    BioYeastLab warm = readyLab(BioYeastTemp::warm, 1);
    const LapseRun w = playLapse(warm, 60);
    EXPECT_EQ(w.whooshes, 1);
    EXPECT_NEAR(w.whooshAt, 7.5, 1.0 / 60 + 1e-9);
    EXPECT_LT(w.diedAt, 0);

    BioYeastLab hot = readyLab(BioYeastTemp::hot, 1);
    const LapseRun h = playLapse(hot, 60);
    EXPECT_NEAR(h.diedAt, 3.75, 1.0 / 60 + 1e-9);
    EXPECT_EQ(h.whooshes, 0);

    BioYeastLab cool = readyLab(BioYeastTemp::cool, 1);
    EXPECT_EQ(playLapse(cool, 60).whooshes, 0) << "cool water never reaches half full";
}

TEST(BioYeastModel, TheShownActivityEasesWithHalfASecondTimeConstant)
{
    BioYeastLab lab = readyLab(BioYeastTemp::warm, 1);
    BioYeastLapse lapse;
    lapse.onLapse(lab, 0.5 / BioYeastLapse::kSeconds);
    EXPECT_NEAR(lapse.shownActivity, 1 - std::exp(-1.0), 1e-9);
    const auto still = lapse.onLapse(lab, 0.5 / BioYeastLapse::kSeconds);
    EXPECT_FALSE(still.moved) << "a tick that does not move the clock changes nothing";
}

TEST(BioYeastModel, HotRateFollowsTheSlopesOfItsTable)
{
    const std::pair<double, double> rows[] = {{0, 1.5}, {0.99, 1.5}, {1, 1.0}, {1.5, 1.0}, {2, 0.5}, {2.999, 0.5}, {3, 0}, {7, 0}};
    for (auto [t, rate] : rows)
        EXPECT_DOUBLE_EQ(bioYeastHotRateAt(t), rate) << t;
}

TEST(BioYeastModel, DeadYeastStaysDeadUntilFreshYeastGoesIn)
{
    BioYeastLab lab = readyLab(BioYeastTemp::hot, 1);
    lab.advance(4);
    ASSERT_TRUE(lab.dead);
    lab.resetMix();
    lab.temp = BioYeastTemp::warm;
    EXPECT_EQ(lab.rateNow(), 0) << "a change of water does not bring dead yeast back";
    lab.toggleYeast();
    lab.toggleYeast();
    EXPECT_FALSE(lab.dead);
    EXPECT_EQ(lab.hotMinutes, 0);
    EXPECT_DOUBLE_EQ(lab.rateNow(), 2);
}

TEST(BioYeastModel, WaitingAgainInHotWaterGoesOnFromTheHotMinutesSpent)
{
    BioYeastLab lab = readyLab(BioYeastTemp::hot, 1);
    lab.advance(1.5);
    lab.resetWait();
    EXPECT_DOUBLE_EQ(lab.hotMinutes, 1.5);
    lab.advance(12);
    // 0.5 min at 1.0 and one at 0.5, then dead.
    EXPECT_NEAR(lab.gas, 1.0, 1e-9);
    EXPECT_TRUE(lab.dead);
}

TEST(BioYeastModel, CountsCycleAndStop)
{
    BioYeastLab lab;
    const int sugar[] = {1, 2, 3, 0, 1};
    for (int expected : sugar)
        EXPECT_EQ(lab.addSugar(), expected);
    EXPECT_FALSE(lab.putBalloon());
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(lab.shake(), std::min(i, 9));
    EXPECT_TRUE(lab.putBalloon());
    lab.reset(BioYeastTemp::cool);
    EXPECT_EQ(lab.temp, BioYeastTemp::cool);
    EXPECT_EQ(lab.shakes, 0);
    EXPECT_EQ(lab.sugar, 0);
    EXPECT_FALSE(lab.balloon);
}

TEST(BioYeastModel, TheStageLayoutKeepsTheBottleAndTheMagnifierInTheStage)
{
    struct Case {
        double w, h;
        BioYeastStep step;
    };
    const Case cases[] = {{600, 400, BioYeastStep::water}, {600, 400, BioYeastStep::wait}, {300, 240, BioYeastStep::wait},
                          {800, 500, BioYeastStep::mix},   {220, 300, BioYeastStep::result}};
    for (const Case& c : cases) {
        const BioYeastGeo g(c.w, c.h, c.step);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " step " << int(c.step));
        // A full balloon reaches 308 units above the floor.
        EXPECT_LE(308 * g.u, g.floorTop + 1e-9);
        EXPECT_GE(g.cx - 60 * g.u, 0);
        EXPECT_LE(g.cx + 60 * g.u, c.w);
        if (c.step == BioYeastStep::wait) {
            EXPECT_LE(g.cx + 60 * g.u, g.zoomCx() - g.zoomR) << "the bottle stays left of the magnifier";
            EXPECT_LE(g.zoomCx() + g.zoomR, c.w - 12 + 1e-9);
        }
    }
    EXPECT_EQ(BioYeastGeo(600, 400, BioYeastStep::result).floorH, 4);
    EXPECT_EQ(BioYeastGeo(600, 400, BioYeastStep::feed).floorH, 46);
}
