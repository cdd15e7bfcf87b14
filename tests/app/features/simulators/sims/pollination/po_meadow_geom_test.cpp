#include "app/features/simulators/sims/pollination/model/po_meadow_geom.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

const QSizeF kSize(900, 300);

PoFlower withWind(std::initializer_list<PoTrait> traits)
{
    PoFlower f;
    for (PoTrait t : traits)
        f = f.toggled(t, true);
    return f;
}

std::vector<int> markedAt(int n, double progress)
{
    std::vector<int> spots;
    for (int i = 0; i < 10; ++i) {
        if (poSpotMarked(i, n, progress))
            spots.push_back(i);
    }
    return spots;
}

TEST(PoMeadowGeom, MarksShowInVisitingOrderAsTheBeeReachesEachFlower)
{
    const int order[] = {4, 1, 7, 2, 9, 5, 0, 8, 3, 6};
    const auto knots = poBeeKnots(kSize, 10);
    ASSERT_EQ(knots.size(), 12u) << "start, ten flowers, exit";
    std::vector<int> marked;  // by spot index
    for (int k = 1; k <= 10; ++k) {
        const double p = k / 11.0;
        EXPECT_EQ(markedAt(10, p - 1e-9), marked) << "just before " << k << "/11";
        marked.insert(std::upper_bound(marked.begin(), marked.end(), order[k - 1]), order[k - 1]);
        EXPECT_EQ(markedAt(10, p), marked) << k << "/11";
        // The bee hovers over that very flower at that moment.
        const QPointF spot = poAt(kSize, kPoSpots[size_t(order[k - 1])]);
        const QPointF bee = poAlongKnots(knots, p).at;
        EXPECT_NEAR(bee.x(), spot.x(), 1e-6);
        EXPECT_NEAR(bee.y(), spot.y() - 1.15 * kPoSpotSize * kSize.height(), 1e-6);
    }
    EXPECT_EQ(markedAt(3, 1).size(), 3u);
    EXPECT_TRUE(markedAt(0, 1).empty());
}

TEST(PoMeadowGeom, ABeeThatPollinatesNothingFliesPastTheForeignFlowers)
{
    const auto knots = poBeeKnots(kSize, 0);
    ASSERT_EQ(knots.size(), 4u);
    EXPECT_EQ(poAlongKnots(knots, 0).at, QPointF(270, 54));
    EXPECT_EQ(poAlongKnots(knots, 1).at, QPointF(945, 60));
    EXPECT_NEAR(poAlongKnots(knots, 1.0 / 3).at.x(), 0.49 * 900, 1e-9);
    EXPECT_GT(poAlongKnots(knots, 0.2).direction, 0) << "heading right: the figure is mirrored";
    EXPECT_EQ(poAlongKnots({QPointF(5, 6)}, 0.5).direction, 0);
    // Easing: a quarter of a leg's time covers less than a quarter of its way.
    const auto two = std::vector<QPointF>{{0, 0}, {100, 0}};
    EXPECT_LT(poAlongKnots(two, 0.25).at.x(), 25);
    EXPECT_NEAR(poAlongKnots(two, 0.5).at.x(), 50, 1e-9);

    EXPECT_TRUE(poBeeCarriesPollen(PoFlower()));
    EXPECT_FALSE(poBeeCarriesPollen(withWind({PoTrait::pollen})));
    EXPECT_FALSE(poBeeCarriesPollen(withWind({PoTrait::anthers})));
    EXPECT_TRUE(poBeeCarriesPollen(withWind({PoTrait::petals, PoTrait::scent, PoTrait::stigma})));
}

TEST(PoMeadowGeom, WindCloudsByPollenAndAnthers)
{
    using T = PoTrait;
    struct Row {
        PoFlower flower;
        int count;
        double radius;
        double startDy;  // from the flower's head, in heights
    };
    const Row rows[] = {
        {withWind({T::pollen, T::anthers}), 40, 1.8, 0.13},
        {withWind({T::pollen}), 14, 1.8, -0.06},
        {withWind({T::anthers}), 6, 2.4, 0.13},
        {PoFlower(), 2, 2.4, -0.06},
    };
    const QPointF head = poSourcePoint(kSize);
    EXPECT_EQ(head, QPointF(0.16 * 900, 0.41 * 300));
    for (const Row& row : rows) {
        const PoWindPollen cloud = poWindPollen(kSize, row.flower);
        EXPECT_EQ(cloud.count, row.count);
        EXPECT_EQ(cloud.radius, row.radius);
        EXPECT_NEAR(cloud.start.y() - head.y(), row.startDy * 300, 1e-9);
        EXPECT_TRUE(poWindCloud(kSize, row.flower, 0).empty());
        EXPECT_EQ(int(poWindCloud(kSize, row.flower, 1).size()), row.count) << "all released by the end";
    }
    // Heavy grains travel a quarter of the way and fall; from hanging anthers they end on the
    // ground's clamp.
    for (const QPointF& g : poWindCloud(kSize, PoFlower(), 1)) {
        EXPECT_NEAR(g.x(), head.x() + (1.02 * 900 - head.x()) * 0.25, 1e-9);
        EXPECT_GT(g.y(), head.y() + 0.3 * 300);
    }
    for (const QPointF& g : poWindCloud(kSize, withWind({T::anthers}), 1))
        EXPECT_DOUBLE_EQ(g.y(), 0.95 * 300);
}

TEST(PoMeadowGeom, FlyingGrainsLeaveForEachStigmaAndAreGoneAtTheEnd)
{
    const PoFlower wind = PoFlower::fromMask(0x1F);
    const PoRun run(wind, PoAgent::wind);
    ASSERT_EQ(run.pollinated(), 10);
    EXPECT_TRUE(poWindFlights(kSize, run, 1).empty());
    // Each grain leaves 0.35 of the run before it lands: early on the first four are under way.
    EXPECT_EQ(poWindFlights(kSize, run, 0.05).size(), 4u);
    // The k-th grain lands on its stigma as its flower's mark shows.
    const double e = 1 / 11.0;
    const auto last = poWindFlights(kSize, run, e - 1e-9);
    ASSERT_FALSE(last.empty());
    const QPointF target = poStigmaAt(poAt(kSize, kPoSpots[4]), wind, kPoSpotSize * 300);
    EXPECT_NEAR(last.front().x(), target.x(), 1e-3);
    EXPECT_NEAR(last.front().y(), target.y(), 1e-3);
    EXPECT_EQ(poStigmaAt({0, 100}, wind, 50), QPointF(0, 100 - 50 - 11));
    EXPECT_EQ(poStigmaAt({0, 100}, PoFlower(), 50), QPointF(0, 100 - 50 - 7));
}

}  // namespace
}  // namespace zirvel::pollination
