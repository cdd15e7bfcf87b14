#include "app/features/simulators/sims/ph_scale/model/ph_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::ph;

namespace {

PhBeakerState laidOut(QSizeF stage = QSizeF(1000, 600))
{
    PhBeakerState s;
    s.layout(stage);
    return s;
}

// Ticks a running ticker at `hz` for `seconds` from `start` µs; returns the next start.
platform::time::Micros tickFor(PhBeakerState& s, double hz, double seconds,
                               platform::time::Micros start)
{
    const int frames = int(std::lround(seconds * hz));
    for (int i = 1; i <= frames; ++i)
        s.onTick(start + platform::time::Micros(std::llround(i * 1e6 / hz)));
    return start + platform::time::Micros(std::llround(frames * 1e6 / hz));
}

}  // namespace

TEST(PhMix, MixesHydrogenAndHydroxideIons)
{
    const struct {
        double phA, volA, phB, volB, expected, tolerance;
    } cases[] = {
        // Equal water: log₁₀ 2 toward 7 far from neutral, less close to it.
        {1.0, 0.5, 7, 0.5, 1.30, 0.005},
        {13.0, 0.5, 7, 0.5, 12.70, 0.005},
        {2.3, 0.5, 7, 0.5, 2.60, 0.005},
        {7.4, 0.5, 7, 0.5, 7.22, 0.005},
        {7, 0.5, 13, 0.05, 11.96, 0.005},
        {7, 0.5, 1, 0.05, 2.04, 0.005},
        {7, 0.5, 7, 0.5, 7.0, 1e-12},
        {7, 0.3, 7, 0.0001, 7.0, 1e-12},
        // Acid meets base.
        {1, 0.5, 13, 0.5, 7.00, 1e-9},
        {1, 0.5, 13, 0.25, 1.48, 0.005},
        {13, 0.5, 1, 0.25, 12.52, 0.005},
        // Clamped at the ends of the scale.
        {0, 1, 0, 1, 0, 1e-12},
        {14, 1, 14, 1, 14, 1e-12},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(mixPH(c.phA, c.volA, c.phB, c.volB), c.expected, c.tolerance)
            << c.phA << " " << c.volA << " + " << c.phB << " " << c.volB;
}

TEST(PhMix, ManyAdditionsEndAsOneOfTheirTotal)
{
    for (double ph : {1.0, 3.5, 6.5, 7.4, 10.0, 13.0}) {
        double stepped = 0.3, vol = 0.3;
        for (int i = 0; i < 40; ++i) {
            stepped = mixPH(stepped == 0.3 && i == 0 ? ph : stepped, vol, 7, 0.01);
            vol += 0.01;
        }
        EXPECT_NEAR(stepped, mixPH(ph, 0.3, 7, 0.4), 1e-9) << ph;
    }
    // Drops of a base into an acid, one by one or all at once.
    double drops = 2.0, vol = 0.5;
    for (int i = 0; i < 6; ++i) {
        drops = mixPH(drops, vol, 12, 0.05);
        vol += 0.05;
    }
    EXPECT_NEAR(drops, mixPH(2.0, 0.5, 12, 0.3), 1e-9);
}

// The pH shown satisfies the charge balance of the mixture, h − Kw / h = net, also near 14 where
// the textbook root loses the digits the readout shows.
TEST(PhMix, SatisfiesTheChargeBalanceOnBothSides)
{
    for (double ph : {0.5, 1.0, 3.0, 11.0, 12.0, 13.0, 13.5, 13.9}) {
        for (double water : {0.001, 0.01, 0.5, 2.0}) {
            const double h0 = std::pow(10.0, -ph);
            const double net = (h0 - 1e-14 / h0) * 0.5 / (0.5 + water);
            const double h = std::pow(10.0, -mixPH(ph, 0.5, 7, water));
            EXPECT_NEAR((h - 1e-14 / h) / net, 1.0, 1e-9) << ph << " " << water;
        }
    }
}

TEST(PhBeaker, TapsRunAtTheirRatesAndStopAtTheMarks)
{
    PhBeakerState s = laidOut();
    s.waterOn = true;
    s.step(1.0);  // a stalled frame pours at most 0.05 s of water
    EXPECT_NEAR(s.volume, 0.5 + 0.015, 1e-12);
    for (int i = 0; i < 200; ++i)
        s.step(0.05);
    EXPECT_EQ(s.volume, 1.0);
    EXPECT_EQ(s.ph, 7.0) << "water into water";

    s.waterOn = false;
    s.drainOn = true;
    s.step(1.0);
    EXPECT_NEAR(s.volume, 1.0 - 0.0175, 1e-12);
    for (int i = 0; i < 200; ++i)
        s.step(0.05);
    EXPECT_EQ(s.volume, PhBeakerState::kMinVolume);

    // Both taps at once.
    s.selectLiquid(0);
    s.waterOn = true;
    s.step(0.05);
    EXPECT_NEAR(s.volume, 0.5 + 0.015 - 0.0175, 1e-12);
}

TEST(PhBeaker, FirstTwoFramesChangeNothingAndRatesDoNotDependOnTheFrameRate)
{
    const double rates[] = {30, 60, 144};
    double volumes[3], phs[3];
    for (int r = 0; r < 3; ++r) {
        PhBeakerState s = laidOut();
        s.selectLiquid(1);
        s.onTick(0);
        s.onTick(platform::time::Micros(1e6 / rates[r]));
        EXPECT_EQ(s.volume, 0.5);
        platform::time::Micros at = tickFor(s, rates[r], 0.5, platform::time::Micros(1e6 / rates[r]));
        s.waterOn = true;
        at = tickFor(s, rates[r], 1.0, at);
        s.waterOn = false;
        tickFor(s, rates[r], 0.2, at);
        volumes[r] = s.volume;
        phs[r] = s.ph;
    }
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(volumes[r], 0.8, 1e-9) << rates[r];
        EXPECT_NEAR(phs[r], phs[0], 1e-9) << rates[r];
    }
    EXPECT_NEAR(phs[0], mixPH(2.3, 0.5, 7, 0.3), 1e-9);
}

TEST(PhBeaker, DropperMixesItsWholeSqueezeAndStopsWhenFull)
{
    PhBeakerState s = laidOut();
    s.selectLiquid(11);
    s.volume = 0.98;
    s.ph = 9.0;
    s.addLiquid();
    EXPECT_EQ(s.volume, 1.0);
    EXPECT_DOUBLE_EQ(s.ph, mixPH(9.0, 0.98, 13.0, 0.05));
    ASSERT_EQ(s.drops.size(), 1u);
    EXPECT_EQ(s.drops[0].y, s.dropper.bottom());
    const double full = s.ph;
    s.addLiquid();
    EXPECT_EQ(s.ph, full);
    EXPECT_EQ(s.drops.size(), 1u);

    // The drop falls under gravity and is gone at the surface.
    for (int i = 0; i < 200 && !s.drops.empty(); ++i)
        s.step(1.0 / 60);
    EXPECT_TRUE(s.drops.empty());
}

TEST(PhBeaker, ProbeReadsInsideTheLiquidOnly)
{
    PhBeakerState s = laidOut();
    const QRectF b = s.beaker;
    const struct {
        QPointF at;
        bool in;
    } cases[] = {
        {{b.left(), s.fillTop()}, true},
        {{b.center().x(), b.bottom() - 1}, true},
        {{b.right(), b.bottom() - 5}, false},
        {{b.center().x(), b.bottom()}, false},
        {{b.center().x(), s.fillTop() - 0.5}, false},
        {{b.left() - 0.5, b.bottom() - 5}, false},
    };
    for (const auto& c : cases) {
        s.probe = c.at;
        EXPECT_EQ(s.probeIn(), c.in) << c.at.x() << "," << c.at.y();
    }
    // Draining below the probe ends the reading.
    s.probe = QPointF(b.center().x(), b.bottom() - 0.3 * b.height());
    EXPECT_TRUE(s.probeIn());
    s.drainOn = true;
    for (int i = 0; i < 100; ++i)
        s.step(0.05);
    EXPECT_FALSE(s.probeIn());
    // The probe stays on the stage.
    s.moveProbe(QPointF(-5000, 5000));
    EXPECT_EQ(s.probe, QPointF(0, 600));
}

TEST(PhBeaker, SolutionColourFadesWithDilutionButWaterKeepsItsOwn)
{
    PhBeakerState s = laidOut();
    EXPECT_EQ(s.fillColor().rgba(), phLiquids()[kWaterIndex].color);
    s.waterOn = true;
    for (int i = 0; i < 50; ++i)
        s.step(0.05);
    EXPECT_EQ(s.fillColor().rgba(), phLiquids()[kWaterIndex].color);

    s.selectLiquid(8);  // saliva
    EXPECT_EQ(s.fillColor().rgba(), phLiquids()[8].color);
    s.ph = mixPH(7.4, 0.5, 7, 0.5);
    const QColor faded = s.fillColor();
    const QColor pale = QColor::fromRgba(kPaleWater), own = QColor::fromRgba(phLiquids()[8].color);
    EXPECT_LT(std::abs(faded.red() - pale.red()), std::abs(own.red() - pale.red()) + 1);
    EXPECT_NE(faded.rgba(), own.rgba());
}

TEST(PhBeaker, AnotherLiquidKeepsTapsAndResetGoesHomeAfterAResize)
{
    PhBeakerState s = laidOut();
    s.waterOn = true;
    s.drainOn = true;
    s.addLiquid();
    s.selectLiquid(3);
    EXPECT_EQ(s.ph, 3.5);
    EXPECT_EQ(s.volume, 0.5);
    EXPECT_TRUE(s.waterOn && s.drainOn);
    EXPECT_EQ(s.drops.size(), 1u);

    s.moveProbe(QPointF(300, -100));
    s.layout(QSizeF(854, 380));
    EXPECT_NE(s.probe, s.probeHome()) << "a layout leaves a placed probe where it is";
    s.reset();
    EXPECT_EQ(s.probe, s.probeHome());
    EXPECT_EQ(s.probeHome(), QPointF(0.12 * 854 + 0.04 * 854, 0.73 * 380 + 0.05 * 380));
    EXPECT_EQ(s.sel, kWaterIndex);
    EXPECT_EQ(s.ph, 7.0);
    EXPECT_EQ(s.volume, 0.5);
    EXPECT_FALSE(s.waterOn || s.drainOn);
    EXPECT_TRUE(s.drops.empty());
}
