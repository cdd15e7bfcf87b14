#include "app/features/simulators/sims/microscope/model/ms_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace zirvel::microscope {
namespace {

double dist(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(MsSample, IsMadeOnceAndIsTheSameEveryRun)
{
    EXPECT_EQ(&msSample(MsSlide::onion), &msSample(MsSlide::onion));
    const MsSample fresh = msMakeSample(MsSlide::onion);
    const MsSample& kept = msSample(MsSlide::onion);
    ASSERT_EQ(fresh.cells.size(), kept.cells.size());
    EXPECT_EQ(fresh.cells.back().center, kept.cells.back().center);
    EXPECT_EQ(fresh.outline, kept.outline);
}

TEST(MsSample, CheekCellsLieLooselyWithOneBesideTheCentre)
{
    const MsSample& cheek = msSample(MsSlide::cheek);
    ASSERT_FALSE(cheek.cells.empty());
    EXPECT_EQ(cheek.cells.front().center, QPointF(25, -15));
    EXPECT_LE(cheek.cells.size(), 480u);
    EXPECT_GT(cheek.cells.size(), 200u);
    for (std::size_t i = 0; i < cheek.cells.size(); ++i) {
        EXPECT_EQ(cheek.cells[i].outline.size(), 9u);
        if (i > 0)
            EXPECT_TRUE(cheek.inTissue(cheek.cells[i].center));
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_GE(dist(cheek.cells[i].center, cheek.cells[j].center), 62) << i << " and " << j;
    }
    // Each cell's nucleus lies inside it, so a nucleus under the field centre is a cell's.
    for (const MsCell& c : cheek.cells)
        EXPECT_TRUE(c.contains(c.nucleus));
}

TEST(MsSample, OnionCellsLieInRowsInsideThePeel)
{
    const MsSample& onion = msSample(MsSlide::onion);
    EXPECT_GT(onion.cells.size(), 400u);
    EXPECT_EQ(onion.bubbles.size(), 3u);
    for (const MsCell& c : onion.cells) {
        EXPECT_TRUE(onion.inTissue(c.center));
        EXPECT_TRUE(c.outline.empty());
        EXPECT_TRUE(c.contains(c.nucleus)) << c.center.x() << ", " << c.center.y();
        EXPECT_LE(std::abs(c.tilt), 0.03);
    }
}

TEST(MsSample, LeafWallsAreStoredOnceEach)
{
    const MsSample& leaf = msSample(MsSlide::leaf);
    EXPECT_GT(leaf.cells.size(), 4000u);
    EXPECT_GT(leaf.stomata.size(), 1000u);
    // A side is keyed by its ends, whichever way round it was walked.
    std::set<std::array<long, 4>> keys;
    for (const MsEdge& e : leaf.edges) {
        std::pair<long, long> a(std::lround(2 * e.a.x()), std::lround(2 * e.a.y()));
        std::pair<long, long> b(std::lround(2 * e.b.x()), std::lround(2 * e.b.y()));
        if (b < a)
            std::swap(a, b);
        EXPECT_TRUE(keys.insert({a.first, a.second, b.first, b.second}).second)
            << e.a.x() << ", " << e.a.y() << " – " << e.b.x() << ", " << e.b.y();
        EXPECT_NEAR(dist(e.a, e.b), 30, 1e-9);
        EXPECT_TRUE(e.bulge == 1 || e.bulge == -1);
    }
    // In a mosaic most sides are shared: about three per cell, never six.
    EXPECT_LT(leaf.edges.size(), 3.3 * leaf.cells.size());
    EXPECT_GT(leaf.edges.size(), 3.0 * leaf.cells.size());
    // Both bows occur.
    int up = 0;
    for (const MsEdge& e : leaf.edges)
        up += e.bulge > 0;
    EXPECT_GT(up, 0);
    EXPECT_LT(up, int(leaf.edges.size()));
}

TEST(MsSample, TheLetterIsPaperWithoutCells)
{
    const MsSample& letter = msSample(MsSlide::letter);
    EXPECT_TRUE(letter.cells.empty());
    EXPECT_EQ(letter.fibres.size(), 220u);
    EXPECT_EQ(letter.cellAt({0, 0}), nullptr);
    EXPECT_TRUE(std::isinf(letter.nearestNucleus({0, 0})));
    for (QPointF p : {QPointF(0, 0), QPointF(4499, 3499), QPointF(-4499, -3499)})
        EXPECT_TRUE(letter.inTissue(p));
    EXPECT_FALSE(letter.inTissue({4600, 0}));
    EXPECT_FALSE(letter.inTissue({0, -3600}));
}

TEST(MsSample, CellHitTests)
{
    MsSample s;
    s.cells.push_back({{100, 0}, 200, 60, M_PI / 2, {100, 0}, 10, {}});  // standing upright
    const MsCell& upright = s.cells[0];
    // Edges count as inside, along and across the turned axis.
    EXPECT_TRUE(upright.contains({100, 100}));
    EXPECT_TRUE(upright.contains({130, 0}));
    EXPECT_FALSE(upright.contains({100, 100.5}));
    EXPECT_FALSE(upright.contains({131, 0}));
    EXPECT_EQ(s.cellAt({100, -99}), &upright);
    EXPECT_EQ(s.cellAt({160, 0}), nullptr);
    EXPECT_DOUBLE_EQ(s.nearestNucleus({103, 4}), 5);

    const MsPolygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(msPointInPolygon({5, 5}, square));
    EXPECT_FALSE(msPointInPolygon({15, 5}, square));
    EXPECT_FALSE(msPointInPolygon({5, 5}, {}));
    // A ring drawn as one outline around and back: odd-even, so the hole is outside.
    const MsPolygon bow{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    EXPECT_TRUE(msPointInPolygon({2, 5}, bow));
    EXPECT_FALSE(msPointInPolygon({5, 1}, bow));
}

TEST(MsPond, StrayOrganismsTurnBackAndNoParameciumMeansInfinity)
{
    MsPond pond;
    ASSERT_EQ(pond.organisms.size(), 11u);
    EXPECT_EQ(pond.organisms[0].pos, QPointF(320, 160));
    std::map<MsOrgKind, int> kinds;
    for (const MsOrganism& o : pond.organisms)
        ++kinds[o.kind];
    EXPECT_EQ(kinds[MsOrgKind::paramecium], 4);
    EXPECT_EQ(kinds[MsOrgKind::amoeba], 2);
    EXPECT_EQ(kinds[MsOrgKind::euglena], 5);
    EXPECT_DOUBLE_EQ(pond.nearestParamecium({320, 160}), 0);

    // Heading straight out at 2400 µm: half a second turns it fully home, less turns it partly.
    for (double dt : {0.5, 0.8}) {
        MsPond stray;
        stray.organisms = {{MsOrgKind::euglena, {2400, 0}, 0, 0, 50, 0}};
        stray.step(dt);
        EXPECT_NEAR(std::abs(stray.organisms[0].heading), M_PI, 0.9 * dt + 1e-9) << dt;
    }
    MsPond partly;
    partly.organisms = {{MsOrgKind::euglena, {2400, 0}, 0.3, 0, 50, 0}};
    partly.step(0.1);
    const double h = partly.organisms[0].heading;
    EXPECT_GT(h, 0.3 + (M_PI - 0.3) * 0.2 - 0.1);
    EXPECT_LT(h, M_PI);

    pond.organisms.erase(pond.organisms.begin(), pond.organisms.begin() + 4);
    EXPECT_TRUE(std::isinf(pond.nearestParamecium({0, 0})));
    pond.organisms.clear();
    EXPECT_TRUE(std::isinf(pond.nearestParamecium({0, 0})));
}

}  // namespace
}  // namespace zirvel::microscope
