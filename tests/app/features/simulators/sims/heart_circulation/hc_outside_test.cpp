// The heart and circulation figures a learner reads, against an independent numpy/sympy working
// of the same laws (external/hc_peer.py, Debian's python3-numpy and python3-sympy) and against
// textbook values:
// - Guyton and Hall, Textbook of Medical Physiology, 14th ed. (2021): ch. 9 (cardiac cycle: at
//   about 75 a minute the beat lasts 0.8 s, of which ventricular systole about 0.3 s; the left
//   ventricle peaks near 120 mm Hg, the aortic valve opens near 80; right ventricle about 25,
//   pulmonary artery diastolic about 8-10; a faster heart shortens diastole far more than
//   systole), ch. 20 (resting cardiac output about 5 L/min, 4-8 in adults), ch. 14 (flow is
//   slowest in the capillaries, about 0.3 mm/s, against 33 cm/s in the aorta), ch. 41 (arterial
//   blood about 97-98 % saturated, mixed venous blood about 75 %).
// - School biology textbooks give 0.1 s atrial systole, 0.3 s ventricular systole and 0.4 s joint
//   diastole for the 0.8 s beat, and about 20-25 s for one full circuit of the blood at rest.
#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_loop.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_pulse.h"

#include "support/outside_peer.h"

#include "zirvel_source_dir.h"
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zirvel::heartcirc {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool havePeer()
{
    return QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import numpy, sympy")})
           == 0;
}

// The peer's lines as name → numbers.
QMap<QString, std::vector<double>> peerFigures()
{
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(
            ZIRVEL_SOURCE_DIR
            "/tests/app/features/simulators/sims/heart_circulation/external/hc_peer.py")},
        {}, {}, &ok);
    EXPECT_TRUE(ok);
    QMap<QString, std::vector<double>> figures;
    for (const QString& line : lines) {
        QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        const QString name = parts.takeFirst();
        for (const QString& part : parts)
            figures[name].push_back(part.toDouble());
    }
    return figures;
}

double peakOver(const HcTiming& timing, bool left)
{
    double peak = 0;
    for (int i = 0; i < 80000; ++i) {
        const HcSnap snap = hcSnapAt(timing, timing.period() * i / 80000);
        peak = std::max(peak, left ? snap.leftPressure : snap.rightPressure);
    }
    return peak;
}

double circuitSeconds(double bpm)
{
    double total = 0;
    for (int i = 0; i < kHcSegCount; ++i)
        total += hcSegLength(HcSeg(i)) / hcSegSpeed(hcSegKind(HcSeg(i)));
    return total / HcLoop::flowFactor(bpm);
}

class HcOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(havePeer(), "/usr/bin/python3 with python3-numpy and python3-sympy");
        figures = peerFigures();
        ASSERT_EQ(figures.size(), 7);
    }
    QMap<QString, std::vector<double>> figures;
};

TEST_F(HcOutside, TheBeatSplitsAsTheTextbooksSay)
{
    const HcTiming rest(75);
    const auto& split = figures[QStringLiteral("split75")];
    EXPECT_NEAR(rest.atrial(), split[0], 1e-6);
    EXPECT_NEAR(rest.ventricular(), split[1], 1e-6);
    EXPECT_NEAR(rest.diastole(), split[2], 1e-6);
    // Textbook: 0.1 + 0.3 + 0.4 s.
    EXPECT_NEAR(rest.atrial(), 0.1, 1e-9);
    EXPECT_NEAR(rest.ventricular(), 0.3, 1e-9);
    EXPECT_NEAR(rest.diastole(), 0.4, 1e-9);

    // At 180 a minute the period is 42 % of the resting one; systole keeps 65 % of its length,
    // diastole keeps less than a fifth.
    const HcTiming fast(180);
    const auto& fastSplit = figures[QStringLiteral("split180")];
    EXPECT_NEAR(fast.diastole(), fastSplit[2], 1e-6);
    EXPECT_LT(fast.diastole() / rest.diastole(), 0.2);
    EXPECT_GT(fast.ventricular() / rest.ventricular(), 0.6);
}

TEST_F(HcOutside, PressuresAre120Over80OnTheLeftAnd25Over10OnTheRight)
{
    const HcTiming timing(75);
    const auto& left = figures[QStringLiteral("left")];
    const auto& right = figures[QStringLiteral("right")];
    EXPECT_NEAR(peakOver(timing, true), left[0], 1e-3);
    EXPECT_NEAR(peakOver(timing, false), right[0], 1e-3);
    EXPECT_NEAR(hcSidePressures(timing, kHcLeftSide, timing.slOpen()).ventricular, left[1], 1e-4);
    EXPECT_NEAR(hcSidePressures(timing, kHcRightSide, timing.slOpen()).ventricular, right[1], 1e-4);
    EXPECT_NEAR(left[0], 120, 1e-3);
    EXPECT_NEAR(left[1], 80, 1e-3);
    EXPECT_NEAR(right[0], 25, 1e-3);
    EXPECT_NEAR(right[1], 10, 1e-3);
}

TEST_F(HcOutside, OutputIsRateTimesStrokeVolume)
{
    const auto& output = figures[QStringLiteral("output")];
    EXPECT_NEAR(hcCardiacOutput(75), output[0], 1e-9);
    EXPECT_NEAR(hcCardiacOutput(160), output[1], 1e-9);
    EXPECT_NEAR(hcCardiacOutput(75), 75 * 70 / 1000.0, 1e-12);
    // Resting textbook output: about 5 L/min, 4-8 in adults.
    EXPECT_GE(hcCardiacOutput(75), 4);
    EXPECT_LE(hcCardiacOutput(75), 8);
    EXPECT_NEAR(hcCardiacOutput(75), 5, 0.5);
}

TEST_F(HcOutside, BloodGoesRoundInAbout23SecondsAndSlowestInTheCapillaries)
{
    const auto& circuit = figures[QStringLiteral("circuit")];
    EXPECT_NEAR(circuitSeconds(75), circuit[0], 1e-5);
    EXPECT_NEAR(circuitSeconds(160), circuit[1], 1e-5);
    EXPECT_GE(circuit[0], 20);
    EXPECT_LE(circuit[0], 25);

    const double capillary = hcSegSpeed(HcSegKind::capillary);
    for (HcSegKind kind : {HcSegKind::chamber, HcSegKind::artery, HcSegKind::vein})
        EXPECT_LT(capillary, hcSegSpeed(kind));
    EXPECT_GT(hcSegSpeed(HcSegKind::artery), hcSegSpeed(HcSegKind::vein));

    // Saturation: mixed venous about 75 %, arterial about 98 %.
    EXPECT_EQ(hcO2At(HcSeg::venaCava, 0.5, 75), 75);
    EXPECT_EQ(hcO2At(HcSeg::aorta, 0.5, 75), 98);
}

TEST_F(HcOutside, TheCountAfterARunAveragesTheRecoveryCurve)
{
    std::uint64_t seed = 0;
    while (HcPulse(seed).restBpm() != 72)
        ++seed;
    HcPulse pulse(seed);
    pulse.run();
    for (int i = 0; i < 2 * 600 + 1; ++i)
        pulse.advance(1.0 / 600);
    pulse.startCount();
    while (pulse.counting())
        pulse.advance(1.0 / 600);
    const double mean = figures[QStringLiteral("afterrun")][0];
    EXPECT_NEAR(mean, 121.7, 0.05);
    // The beats the model made in the 15 s, against the exact mean rate.
    EXPECT_NEAR(pulse.last()->actual, mean / 4, 1.0);
}

}  // namespace
}  // namespace zirvel::heartcirc
