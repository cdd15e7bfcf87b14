#include "app/features/simulators/sims/carbon_cycle/model/cc_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;

void expectPoint(QPointF got, QPointF want, double tol, const char* what)
{
    EXPECT_NEAR(got.x(), want.x(), tol) << what;
    EXPECT_NEAR(got.y(), want.y(), tol) << what;
}

TEST(CcGeometry, ArrowScaleAndWidthFollowTheViewAndTheRate)
{
    struct Size {
        QSizeF size;
        double k;
    };
    for (const Size& c : {Size{{200, 100}, 0.6}, Size{{1000, 600}, 2.0}, Size{{450, 250}, 1.0}})
        EXPECT_DOUBLE_EQ(ccArrowScale(c.size), c.k) << c.size.width();

    struct Rate {
        double rate;
        double k;
        double width;
    };
    const Rate rates[] = {
        {0, 2, 1.6}, {-3, 0.6, 1.6}, {1e-12, 1, 1.8}, {120, 1, 9.3}, {160, 2, 2 * 10.4603},
        {200, 2, 2 * 10.4603},
    };
    for (const Rate& r : rates)
        EXPECT_NEAR(ccArrowWidth(r.rate, r.k), r.width, 1e-3) << r.rate << " at " << r.k;
}

TEST(CcGeometry, AFlowThatDoesNotRunIsDashedAndStopsAHeadBeforeTheTip)
{
    const double k = 1.5;
    const double head = ccArrowHead(ccArrowWidth(0, k), k);
    EXPECT_DOUBLE_EQ(head, 6 * k);
    const auto dashes = ccShaftPieces(0, 100, head, k);
    ASSERT_FALSE(dashes.empty());
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_DOUBLE_EQ(dashes[i].first, 8 * k * double(i));
        EXPECT_LE(dashes[i].second - dashes[i].first, 4 * k + 1e-12);
        EXPECT_LE(dashes[i].second, 100 - head);
    }
    EXPECT_GT(dashes.back().first + 8 * k, 100 - head);

    const double width = ccArrowWidth(60, k);
    const auto solid = ccShaftPieces(60, 100, ccArrowHead(width, k), k);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_DOUBLE_EQ(solid[0].second, 100 - 0.8 * ccArrowHead(width, k));
    EXPECT_DOUBLE_EQ(ccShaftPieces(60, 2, 10, k)[0].second, 0);
}

TEST(CcGeometry, VegetationAndLitterFollowTheStores)
{
    struct Plants {
        double ratio;
        int trees;
        int tufts;
    };
    for (const Plants& p : {Plants{0, 0, 0}, Plants{1, 5, 6}, Plants{1.3, 6, 8}, Plants{3, 6, 8},
                            Plants{0.1, 1, 1}})
    {
        EXPECT_EQ(ccTreeCount(p.ratio), p.trees) << p.ratio;
        EXPECT_EQ(ccGrassCount(p.ratio), p.tufts) << p.ratio;
    }
    struct Soil {
        double ratio;
        int rows;
    };
    for (const Soil& s : {Soil{0.5, 1}, Soil{4.0 / 3 - 1e-9, 1}, Soil{1.5, 2}, Soil{2, 3},
                          Soil{8.0 / 3, 4}, Soil{10, 4}})
        EXPECT_EQ(ccLitterRows(s.ratio), s.rows) << s.ratio;
}

TEST(CcGeometry, TheAtomHopsFromRestPointToRestPoint)
{
    const auto path = ccAtomPath(CcFlow::photosynthesis);
    ASSERT_EQ(path.size(), 4u);
    expectPoint(ccAlong(path, 0), {0.36, 0.085}, 1e-12, "start");
    expectPoint(ccAlong(path, 1), {0.2, 0.47}, 1e-12, "end");
    expectPoint(ccAlong(path, -1), {0.36, 0.085}, 1e-12, "below 0");
    expectPoint(ccAlong(path, 2), {0.2, 0.47}, 1e-12, "above 1");
    // Halfway along the length of a two-segment line lies on the longer segment.
    expectPoint(ccAlong({{0, 0}, {1, 0}, {1, 3}}, 0.5), {1, 1}, 1e-12, "halfway");
    expectPoint(ccAlong({{0.3, 0.3}}, 0.7), {0.3, 0.3}, 0, "single point");
    expectPoint(ccAlong({{0.3, 0.3}, {0.3, 0.3}}, 0.7), {0.3, 0.3}, 0, "zero length");
    // Every hop starts and ends on its stores.
    for (CcFlow f : ccFlows()) {
        const auto p = ccAtomPath(f);
        EXPECT_EQ(p.front(), ccStorePoint(ccFlowSource(f))) << ccFlowKey(f);
        EXPECT_EQ(p.back(), ccStorePoint(ccFlowTarget(f))) << ccFlowKey(f);
    }
}

TEST(CcGeometry, TheDoubledEarthLetsOnlyTheRightmostHeatArrowEscape)
{
    struct Case {
        CcGhg ghg;
        double opacity;
        int molecules;
        int stopped;
    };
    const Case cases[] = {{CcGhg::none, 0, 0, 0}, {CcGhg::natural, 0.8, 5, 3},
                          {CcGhg::now, 1, 7, 4},  {CcGhg::doubled, 1, 10, 5}};
    for (const Case& c : cases) {
        const CcEarthCounts n = ccEarthCounts(c.ghg);
        EXPECT_NEAR(n.bandOpacity, c.opacity, 1e-12) << int(c.ghg);
        EXPECT_EQ(n.molecules, c.molecules) << int(c.ghg);
        EXPECT_EQ(n.stopped, c.stopped) << int(c.ghg);
    }
    std::vector<int> methane;
    for (int i = 0; i < ccEarthCounts(CcGhg::doubled).molecules; ++i)
        if (ccEarthMolecule(i).second)
            methane.push_back(i);
    EXPECT_EQ(methane, (std::vector<int>{2, 5, 8}));
    std::vector<double> escaping;
    for (int i = ccEarthCounts(CcGhg::doubled).stopped; i < 6; ++i)
        escaping.push_back(ccHeatArrowX(i));
    ASSERT_EQ(escaping.size(), 1u);
    EXPECT_NEAR(escaping[0], 0.92, 1e-12);
}

TEST(CcGeometry, ThePhotonIsAbsorbedOnlyByGreenhouseGasesAndLeavesAgainFromTheCentre)
{
    const QSizeF size(500, 300);
    const CcMoleculeLayout lay = CcMoleculeLayout::of(size);
    EXPECT_DOUBLE_EQ(lay.unit, 36);
    expectPoint(*ccShotAt(CcMolecule::co2, 0, 0, size).photon, lay.heater, 1e-9, "start");
    expectPoint(*ccShotAt(CcMolecule::n2, 0.45, 0, size).photon, lay.centre, 1e-9, "hit");
    expectPoint(*ccShotAt(CcMolecule::n2, 1, 0, size).photon, {550, 150}, 1e-9, "passed");

    const CcShot absorbed = ccShotAt(CcMolecule::co2, 0.5, 0, size);
    EXPECT_FALSE(absorbed.photon);
    EXPECT_NEAR(absorbed.wiggle, 0, 1e-12);
    EXPECT_NEAR(ccShotAt(CcMolecule::ch4, 0.4625, 0, size).wiggle, 0.18, 1e-12);
    const CcShot at06 = ccShotAt(CcMolecule::co2, 0.6, -60, size);
    ASSERT_TRUE(at06.photon);
    expectPoint(*at06.photon, lay.centre, 1e-9, "re-emitted at the centre");
    const CcShot gone = ccShotAt(CcMolecule::ch4, 1, 90, size);
    expectPoint(*gone.photon, lay.centre + QPointF(0, 0.7 * 500), 1e-9, "at the end");

    EXPECT_EQ(ccEmissionAngle(0), -60);
    EXPECT_EQ(ccEmissionAngle(1), -60);
    EXPECT_EQ(ccEmissionAngle(2), 120);
    EXPECT_EQ(ccEmissionAngle(7), ccEmissionAngle(1));
}

TEST(CcGeometry, TheThermometerColumnStaysInsideTheTube)
{
    struct Case {
        double temp;
        double top;
    };
    for (const Case& c : {Case{20, -36}, Case{27, -127}, Case{18, -14}, Case{21, -50}})
        EXPECT_DOUBLE_EQ(ccThermoTop(c.temp), c.top) << c.temp;
}

}  // namespace
