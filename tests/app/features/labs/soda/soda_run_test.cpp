#include "app/features/labs/soda/model/soda_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zirvel::labs::soda;

namespace {

// A run whose sounds and haptic impulses land in lists, as the screen would play them.
struct Recorded {
    std::vector<zirvel::LabSound> sounds;
    std::vector<platform::media::Haptic> haptics;
    SodaRun run{SodaEffects{[this](zirvel::LabSound s) { sounds.push_back(s); },
                            [this](platform::media::Haptic h) { haptics.push_back(h); }}};
    void clear()
    {
        sounds.clear();
        haptics.clear();
    }
    void pumpTo(double atm)
    {
        while (run.lab.pressure < atm)
            run.pump();
    }
};

using S = zirvel::LabSound;
using H = platform::media::Haptic;
constexpr H light = H::LightImpact, medium = H::MediumImpact, heavy = H::HeavyImpact;

}  // namespace

TEST(SodaRun, EveryActionSoundsAndFeelsAsTheLabPromises)
{
    struct Case {
        const char* what;
        std::function<void(Recorded&)> act;
        std::vector<zirvel::LabSound> sounds;
        std::vector<platform::media::Haptic> haptics;
    } cases[] = {
        {"pick water", [](Recorded& r) { r.run.pickTemp(SodaTemp::warm); }, {S::drip}, {}},
        {"pump", [](Recorded& r) { r.run.pump(); }, {S::hiss}, {light}},
        {"pump at 6 atm", [](Recorded& r) { r.pumpTo(6); r.clear(); r.run.pump(); }, {}, {heavy}},
        {"release", [](Recorded& r) { r.run.release(); }, {S::whoosh}, {}},
        {"flavour", [](Recorded& r) { r.run.addIngredient(SodaIngredient::honey); }, {S::drip}, {}},
        {"shake", [](Recorded& r) { r.run.shake(1); }, {S::bubble}, {medium}},
        {"open", [](Recorded& r) { r.run.open(1); }, {S::pop}, {heavy}},
        {"shake opened", [](Recorded& r) { r.run.open(1); r.clear(); r.run.shake(2); }, {}, {}},
        {"open twice", [](Recorded& r) { r.run.open(1); r.clear(); r.run.open(2); }, {}, {}},
        {"result", [](Recorded& r) { r.run.go(SodaStep::result); }, {S::ding}, {}},
        {"water step", [](Recorded& r) { r.run.go(SodaStep::water); }, {}, {}},
    };
    for (const Case& c : cases) {
        Recorded r;
        c.act(r);
        EXPECT_EQ(r.sounds, c.sounds) << c.what;
        EXPECT_EQ(r.haptics, c.haptics) << c.what;
    }
}

TEST(SodaRun, ThirteenthPumpOnlyThuds)
{
    Recorded r;
    for (int i = 0; i < 13; ++i)
        r.run.pump();
    EXPECT_EQ(r.run.lab.pressure, 6);
    EXPECT_EQ(r.sounds, std::vector<zirvel::LabSound>(12, S::hiss));
    ASSERT_EQ(r.haptics.size(), 13u);
    EXPECT_EQ(r.haptics.back(), heavy);
    EXPECT_EQ(r.haptics[11], light);
}

TEST(SodaRun, RefusedStepsWarnAndStay)
{
    Recorded r;
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::gas);
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::warned);
    EXPECT_EQ(r.run.step, SodaStep::gas);
    EXPECT_EQ(r.run.warn, QString::fromUtf8("Эхлээд CO₂ шах!"));
    // Gas let out again counts as none pumped.
    r.run.pump();
    r.run.release();
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::warned);
    r.run.pump();
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::flavor);
    EXPECT_FALSE(r.run.warn) << "a new step clears the warning";
    r.run.next();
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::warned);
    EXPECT_EQ(r.run.warn, QString::fromUtf8("Эхлээд тагийг онгойлго!"));
    EXPECT_EQ(r.run.step, SodaStep::open);
    r.run.open(0);
    r.clear();
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::result);
    EXPECT_EQ(r.sounds, std::vector<zirvel::LabSound>{S::ding});
    EXPECT_EQ(r.run.next(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::result);
}

TEST(SodaRun, BackStepsInsideTheLabAndLeavesAtItsEnds)
{
    Recorded r;
    EXPECT_TRUE(r.run.backLeavesPage());
    EXPECT_EQ(r.run.back(), SodaRun::Outcome::leave);
    r.run.lab.temp = SodaTemp::room;
    r.pumpTo(3.5);
    r.run.go(SodaStep::open);
    EXPECT_FALSE(r.run.backLeavesPage());
    r.run.shake(1);
    r.run.open(2);
    EXPECT_EQ(r.run.back(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::flavor);
    EXPECT_FALSE(r.run.lab.opened);
    EXPECT_EQ(r.run.lab.shakes, 0);
    EXPECT_EQ(r.run.shakeAt, SodaRun::kNoShake);
    EXPECT_EQ(r.run.back(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::gas);
    EXPECT_EQ(r.run.back(), SodaRun::Outcome::none);
    EXPECT_EQ(r.run.step, SodaStep::water);
    // Going back keeps the choices.
    EXPECT_EQ(r.run.lab.pressure, 3.5);
    EXPECT_EQ(r.run.lab.temp, SodaTemp::room);
    r.run.go(SodaStep::result);
    EXPECT_EQ(r.run.back(), SodaRun::Outcome::leave);
}

TEST(SodaRun, HissFollowsThePopOnlyWithExcessGas)
{
    struct Case {
        double atm;
        bool hiss;
    } cases[] = {{0, false}, {0.5, false}, {1, false}, {1.5, true}, {3.5, true}};
    for (const Case& c : cases) {
        Recorded r;
        r.pumpTo(c.atm);
        r.run.go(SodaStep::open);
        r.clear();
        r.run.open(5.0);
        EXPECT_EQ(r.run.hissPending, c.hiss) << c.atm;
        for (double t : {5.0, 5.1, 5.24})
            r.run.clockTick(t);
        EXPECT_EQ(r.sounds, std::vector<zirvel::LabSound>{S::pop}) << "no hiss up to 0.24 s";
        r.run.clockTick(5.2401);
        r.run.clockTick(5.5);
        std::vector<zirvel::LabSound> expected{S::pop};
        if (c.hiss)
            expected.push_back(S::hiss);
        EXPECT_EQ(r.sounds, expected) << c.atm;
    }
    // Reclosing before the hiss drops it.
    Recorded r;
    r.pumpTo(3);
    r.run.go(SodaStep::open);
    r.run.open(1);
    r.run.again();
    r.clear();
    r.run.clockTick(2);
    EXPECT_TRUE(r.sounds.empty());
}

TEST(SodaRun, AgainAndRestart)
{
    Recorded r;
    r.run.lab.temp = SodaTemp::warm;
    r.pumpTo(4);
    r.run.addIngredient(SodaIngredient::lemon);
    r.run.go(SodaStep::open);
    EXPECT_TRUE(r.run.acceptsShake());
    r.run.shake(3);
    r.run.shake(4);
    EXPECT_EQ(r.run.shakeAt, 4);
    r.run.open(5);
    EXPECT_FALSE(r.run.acceptsShake());
    EXPECT_EQ(r.run.openedAt, 5);
    const int foam = r.run.lab.foamPercent();
    r.run.again();
    EXPECT_EQ(r.run.step, SodaStep::open);
    EXPECT_TRUE(r.run.acceptsShake());
    EXPECT_EQ(r.run.lab.shakes, 0);
    EXPECT_EQ(r.run.shakeAt, SodaRun::kNoShake);
    r.run.open(9);
    EXPECT_EQ(r.run.lab.foamPercent(), foam);

    r.run.go(SodaStep::result);
    r.run.restart(SodaTemp::cold);
    EXPECT_EQ(r.run.step, SodaStep::water);
    EXPECT_EQ(r.run.lab.temp, SodaTemp::cold);
    EXPECT_EQ(r.run.lab.pressure, 0);
    EXPECT_EQ(r.run.lab.amount(SodaIngredient::lemon), 0);
    r.run.lab.temp = SodaTemp::room;
    r.run.restart(std::nullopt);
    EXPECT_EQ(r.run.lab.temp, SodaTemp::cold);
}

TEST(SodaRun, NumbersKeepAPointAndDropIt)
{
    struct Case {
        double x;
        const char* fmt;
        const char* fixed;
    } cases[] = {
        {3.0, "3", "3.0"},     {-2.0, "-2", "-2.0"}, {-0.0, "0", "0.0"},   {3.5, "3.5", "3.5"},
        {3.14, "3.1", "3.1"},  {2.96, "3.0", "3.0"}, {-0.04, "0.0", "0.0"}, {6, "6", "6.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sodaFmt(c.x), QString::fromLatin1(c.fmt)) << c.x;
        EXPECT_EQ(sodaFixed1(c.x), QString::fromLatin1(c.fixed)) << c.x;
    }
}

TEST(SodaRun, StageRecordFollowsStepAndDrink)
{
    const SodaStageGeo geo({500, 300}, SodaStep::open);
    SodaRun run;
    auto view = [&] { return sodaViewFor(run, geo); };
    SodaStageView v = view();
    EXPECT_EQ(v.liquid, 0xFFBFE3F7u);
    EXPECT_TRUE(v.ice);
    EXPECT_TRUE(v.capOn);
    EXPECT_EQ(v.bubbles, 0);
    EXPECT_TRUE(v.chipRect.isEmpty());
    EXPECT_DOUBLE_EQ(v.thermo, 0.16);

    run.lab.temp = SodaTemp::warm;
    run.go(SodaStep::gas);
    struct GasCase {
        int pumps, bubbles, dots;
        bool red;
    } gas[] = {{1, 1, 1}, {3, 3, 2}, {7, 7, 5}, {10, 10, 8}, {11, 11, 8, true}, {12, 12, 9, true}};
    for (const GasCase& c : gas) {
        run.lab.releaseGas();
        for (int i = 0; i < c.pumps; ++i)
            run.lab.pump();
        v = view();
        EXPECT_EQ(v.liquid, 0xFFDDEDF4u);
        EXPECT_FALSE(v.ice);
        EXPECT_EQ(v.bubbles, c.bubbles) << c.pumps;
        EXPECT_EQ(v.zoomDots, c.dots) << c.pumps;
        EXPECT_EQ(v.overPressure, c.red) << c.pumps;
    }

    // Later steps: fizz decides the bubbles (3 … 12), caramel darkens, honey alone turns golden.
    run.go(SodaStep::flavor);
    run.lab.releaseGas();
    EXPECT_EQ(view().bubbles, 0);
    run.lab.pump();
    EXPECT_EQ(view().bubbles, 3);
    run.lab.add(SodaIngredient::honey);
    EXPECT_EQ(view().liquid, 0xFFF3D27Au);
    run.lab.add(SodaIngredient::caramel);
    run.lab.add(SodaIngredient::caramel);
    EXPECT_EQ(view().liquid, 0xFF8B4A1Cu);
    EXPECT_EQ(view().liquidDeep, 0xFF6E3914u);
    EXPECT_FALSE(view().overPressure);

    run.lab.temp = SodaTemp::cold;
    for (int i = 0; i < 7; ++i)
        run.lab.pump(); // 4 atm
    run.go(SodaStep::open);
    for (int i = 0; i < 6; ++i)
        run.shake(i);
    v = view();
    EXPECT_TRUE(v.capOn);
    EXPECT_EQ(v.bubbles, 10);
    EXPECT_EQ(v.gasPuffs, 8);
    EXPECT_DOUBLE_EQ(v.foam, 0.75);
    EXPECT_DOUBLE_EQ(v.levelDrop, 18.75);
    EXPECT_DOUBLE_EQ(v.foamScale, 1.0);      // min(1.0, 1.05) × clamp(1.2, …, 1)
    EXPECT_DOUBLE_EQ(v.geyserScale, 1.08);
    EXPECT_EQ(v.shakes, 6);
    EXPECT_EQ(v.chipRect, QRectF(12, 10, 250 - 44 * 0.75 - 24, 60));
    run.open(7);
    v = view();
    EXPECT_TRUE(v.opened);
    EXPECT_FALSE(v.capOn);
    EXPECT_EQ(v.openedAt, 7);
    run.go(SodaStep::result);
    EXPECT_TRUE(view().capOn) << "the cap is back on the result's bottle";
    EXPECT_FALSE(view().opened);

    // The chip keeps a usable width on a narrow stage.
    EXPECT_DOUBLE_EQ(sodaChipRect(SodaStageGeo({200, 300}, SodaStep::open)).width(), 110);
}
