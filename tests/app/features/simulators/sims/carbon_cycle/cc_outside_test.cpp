// Checks of the carbon-cycle model against what is known outside it: the steady state worked out
// independently with numpy, the conservation of carbon under every lever, and the magnitudes the
// learner reads against published figures.
#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"

#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;

// Each pool at rest as a function of the air, from the balance of its own flows: plants where
// photosynthesis 120·g·forestLeft equals their outflows (120/550 of them a year), animals where
// feeding equals breathing and death, soil where litter and dung equal decay, the surface ocean
// where dissolving equals release, the deep ocean where down- and upwelling agree. The air that
// makes these sum to the carbon outside the fossil store is found by bisection.
const char* const kSteadyState = R"PY(
import sys
import numpy as np

def pools(air, forest_left=1.0):
    g = max(0.0, 1 + 0.3 * np.log(air / 596.4))
    plants = 550 * g * forest_left
    animals = plants / 275
    soil = (plants * 54 / 550 + animals) * 1500 / 56
    ocean = 900 * (air / 596.4) ** 0.1
    deep = ocean * 37100 / 900
    return np.array([air, plants, animals, soil, ocean, deep])

def solve(total):
    lo, hi = 1.0, total
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if pools(mid).sum() > total:
            hi = mid
        else:
            lo = mid
    return pools(0.5 * (lo + hi))

for line in sys.stdin:
    total = float(line)
    print(" ".join("%.9f" % v for v in solve(total)))

sigma = 5.670374419e-8
t_eff = (1361 * (1 - 0.3) / (4 * sigma)) ** 0.25
print("%.6f" % t_eff)
)PY";

TEST(CcOutside, TheSteadyStateWorkedOutIndependentlyIsWhereTheBoxSettles)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("python3")), "python3");

    // The start state, and the state burning 10 GtC a year for eight years leaves behind.
    const CcBox start;
    CcBox burnt(kCcDefaultLevers.copyWith(10));
    for (int i = 0; i < 8; ++i)
        burnt.step();
    burnt.setLevers(kCcDefaultLevers);
    const double startFree = start.total() - start.fossil();
    const double burntFree = burnt.total() - burnt.fossil();

    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kSteadyState)},
        QByteArray::number(startFree, 'f', 9) + '\n' + QByteArray::number(burntFree, 'f', 9) + '\n',
        {}, &ok);
    ASSERT_TRUE(ok) << "numpy (python3-numpy) is needed";
    ASSERT_EQ(lines.size(), 3);

    const auto values = [](const QString& line) {
        std::vector<double> out;
        for (const QString& v : line.split(u' '))
            out.push_back(v.toDouble());
        return out;
    };
    const std::vector<double> rest = values(lines[0]);
    const double startPools[] = {start.air(),  start.plants(), start.animals(),
                                 start.soil(), start.ocean(),  start.deepOcean()};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(rest[std::size_t(i)], startPools[i], 1e-6) << "pool " << i;

    const std::vector<double> after = values(lines[1]);
    EXPECT_NEAR(after[0] / kCcGtcPerPpm, 284.50, 0.01);
    for (int i = 0; i < 2000; ++i)
        burnt.step();
    EXPECT_NEAR(burnt.ppm(), after[0] / kCcGtcPerPpm, 0.01);
    EXPECT_NEAR(burnt.soil(), after[3], 0.05);
    EXPECT_NEAR(burnt.ocean() + burnt.deepOcean(), after[4] + after[5], 0.05);

    // With no greenhouse gas the surface sits near the planet's effective radiating temperature,
    // (S·(1 − albedo) / 4σ)^¼ with S = 1361 W/m² (Kopp & Lean 2011) and albedo 0.3: 254.6 K.
    const double tEff = lines[2].toDouble();
    EXPECT_NEAR(tEff, 254.6, 0.1);
    EXPECT_NEAR(ccSurfaceTemp(CcGhg::none) + 273.15, tEff, 1.0);
    // The natural greenhouse effect adds about 33 K.
    EXPECT_NEAR(ccSurfaceTemp(CcGhg::natural) - ccSurfaceTemp(CcGhg::none), 33, 0.5);
}

TEST(CcOutside, CarbonIsConservedUnderEveryLeverAndSwitch)
{
    for (int burn : {0, 5, 10})
        for (int clear : {0, 1, 2})
            for (int plant : {0, 5, 10})
                for (bool dec : {true, false})
                    for (bool photo : {true, false}) {
                        CcLevers levers{burn, clear, plant, dec, photo};
                        CcBox box(levers);
                        const double total = box.total();
                        for (int year = 0; year < 100; ++year) {
                            box.step();
                            // Halfway, the levers change as a learner changes them mid-run.
                            if (year == 50)
                                box.setLevers(levers.copyWith(10 - burn, 2 - clear, 10));
                        }
                        EXPECT_NEAR(box.total(), total, total * 1e-9)
                            << burn << ' ' << clear << ' ' << plant << ' ' << dec << photo;
                    }
}

TEST(CcOutside, MagnitudesAgreeWithPublishedFigures)
{
    // Warming follows the logarithmic CO₂ forcing ΔF = 5.35·ln(C/280) W/m² (Myhre et al. 1998):
    // the ratio of warming to forcing is one constant, 3 / (5.35·ln 2) K per W/m².
    const double lambda = 3.0 / (5.35 * std::log(2.0));
    for (double ppm : {300.0, 350.0, 427.0, 560.0, 800.0, 1120.0})
        EXPECT_NEAR(ccWarming(ppm), lambda * 5.35 * std::log(ppm / 280), 1e-9) << ppm;
    // A doubling settles at the equilibrium climate sensitivity of IPCC AR6 WG1: best estimate
    // 3 °C, likely 2.5–4 °C; the screen's readout, to one decimal, reads +3.0 °C.
    EXPECT_NEAR(ccWarming(560), 3.0, 0.05);
    EXPECT_GE(ccWarming(560), 2.5);
    EXPECT_LE(ccWarming(560), 4.0);

    // 1 ppm of CO₂ is 2.124 GtC (Ballantyne et al. 2012, from the mass of the atmosphere).
    EXPECT_NEAR(kCcGtcPerPpm / 2.124, 1, 0.005);

    // The start pools against the pre-industrial stocks of IPCC AR5 WG1 figure 6.1: atmosphere
    // 589 GtC, surface ocean 900, vegetation 450–650, soils 1500–2400, intermediate and deep
    // ocean 37 100.
    const CcBox box;
    EXPECT_NEAR(box.air() / 589, 1, 0.02);
    EXPECT_DOUBLE_EQ(box.ocean(), 900);
    EXPECT_GE(box.plants(), 450);
    EXPECT_LE(box.plants(), 650);
    EXPECT_GE(box.soil(), 1500);
    EXPECT_LE(box.soil(), 2400);
    EXPECT_NEAR(box.deepOcean() / 37100, 1, 0.005);
}

}  // namespace
