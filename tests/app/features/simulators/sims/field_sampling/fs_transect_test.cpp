#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"
#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel::fieldsampling;

TEST(FsTransectTest, StationsByRepeatedAddition)
{
    struct Row {
        const char* name;
        double interval;
        size_t count;
    };
    const Row rows[] = {{"every 5 m", 5, 7}, {"every 2 m", 2, 16}, {"every 10 m", 10, 4},
                        // 0.1 added 300 times carries rounding error; the 30 m station stays.
                        {"every 0.1 m", 0.1, 301},
                        {"a spacing that is not positive", 0, 0}};
    for (const Row& r : rows) {
        const std::vector<double> st = fsStations(r.interval);
        ASSERT_EQ(st.size(), r.count) << r.name;
        if (!st.empty())
            EXPECT_NEAR(st.back(), 30, 1e-9) << r.name;
    }
    EXPECT_EQ(fsStations(5), (std::vector<double>{0, 5, 10, 15, 20, 25, 30}));
}

TEST(FsTransectTest, ProfilesAreStraightBetweenTheirKnots)
{
    const FsProfile& grass = fsCoverProfile(FsSpecies::grass);
    struct Row {
        const char* name;
        double x;
        double want;
    };
    const Row rows[] = {{"between knots", 12.5, 27.5}, {"below the shore clamps", -3, 0},
                        {"at the top", 30, 30},        {"beyond the top clamps", 31, 30},
                        {"on a knot", 20, 45}};
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(fsLessonAt(grass, r.x), r.want) << r.name;
}

TEST(FsTransectTest, ReadingsFollowTheProfiles)
{
    FsTransectSim sim;
    const FsReading shore = sim.measure(0);
    EXPECT_EQ(shore.coverOf(FsSpecies::grass), 0) << "no grass where its profile is 0";
    EXPECT_EQ(shore.coverOf(FsSpecies::wormwood), 0);
    EXPECT_EQ(sim.measure(5).coverOf(FsSpecies::wormwood), 0);
    EXPECT_EQ(sim.measure(25).coverOf(FsSpecies::sedge), 0);
    EXPECT_EQ(sim.measure(30).coverOf(FsSpecies::sedge), 0);
    EXPECT_NEAR(shore.coverOf(FsSpecies::sedge), 80, 10);
    EXPECT_NEAR(shore.moisture, 65, 8);

    // A reading depends on the seed and the distance only.
    const auto at10 = [](double interval) {
        FsTransectSim t;
        t.setInterval(interval);
        t.measureAll();
        for (const FsReading& r : t.readings())
            if (r.dist == 10)
                return r;
        return FsReading{};
    };
    const FsReading a = at10(2), b = at10(5), c = at10(10);
    EXPECT_EQ(a.dist, 10);
    EXPECT_EQ(a.cover, b.cover);
    EXPECT_EQ(b.cover, c.cover);
    EXPECT_EQ(a.moisture, c.moisture);
    FsTransectSim other;
    other.reset(4);
    EXPECT_NE(other.measure(15).cover, sim.measure(15).cover);
}

TEST(FsTransectTest, StepsSpacingAndReset)
{
    FsTransectSim sim;
    EXPECT_EQ(sim.maxCover(), 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(sim.complete());
        sim.step();
        EXPECT_EQ(sim.selected(), i) << "the newest reading is selected";
    }
    EXPECT_TRUE(sim.complete());
    EXPECT_FALSE(sim.nextDist().has_value());
    sim.step();
    EXPECT_EQ(sim.readings().size(), 7U) << "an eighth step does nothing";
    sim.setInterval(5);
    EXPECT_EQ(sim.readings().size(), 7U) << "the same spacing keeps the readings";
    sim.setInterval(2);
    EXPECT_TRUE(sim.readings().empty());
    EXPECT_FALSE(sim.selected().has_value());
    EXPECT_EQ(sim.nextDist(), 0.0);
    sim.step();
    sim.reset(9);
    EXPECT_EQ(sim.interval(), 2) << "reset keeps the spacing";
    EXPECT_TRUE(sim.readings().empty());
}

TEST(FsTransectTest, PeakIsWithinThreeOfTheLargestGrassCover)
{
    const auto reading = [](int grass) {
        FsReading r;
        r.cover[size_t(FsSpecies::grass)] = grass;
        return r;
    };
    const std::vector<FsReading> some = {reading(0), reading(41), reading(44), reading(40)};
    struct Row {
        const char* name;
        int index;
        bool want;
    };
    const Row rows[] = {{"the maximum", 2, true},        {"3 below the maximum", 1, true},
                        {"4 below the maximum", 3, false}, {"no grass", 0, false},
                        {"before the first", -1, false}, {"past the last", 4, false}};
    for (const Row& r : rows)
        EXPECT_EQ(fsIsPeak(some, r.index), r.want) << r.name;
    const std::vector<FsReading> bare = {reading(0), reading(0)};
    EXPECT_FALSE(fsIsPeak(bare, 0)) << "0 grass is no peak even when every reading has 0";
    EXPECT_EQ(fsMaxGrass({}), 0);

    FsTransectSim sim;
    sim.measureAll();
    EXPECT_FALSE(sim.isPeak(0)) << "the shore has no grass";
    EXPECT_GE(sim.maxCover(), 40) << "the profile peaks at 45 % at 20 m";
}

TEST(FsTransectTest, LayoutOfTheStage)
{
    const FsTransectLayout normal(QSizeF(600, 400), false);
    const FsTransectLayout compact(QSizeF(600, 400), true);
    EXPECT_EQ(normal.land, QRectF(0, 0, 600, 108));
    EXPECT_EQ(normal.x0, 72);
    EXPECT_EQ(compact.x0, 76);
    EXPECT_EQ(normal.x1, 586);
    EXPECT_EQ(normal.axisY, 378);
    EXPECT_EQ(compact.axisY, 374);
    EXPECT_DOUBLE_EQ(normal.rowH, (378 - 4 - 114) / 4.3);
    EXPECT_DOUBLE_EQ(normal.rowCenter[2], 114 + normal.rowH * 2.5);
    EXPECT_DOUBLE_EQ(normal.moist.top(), 114 + 3 * normal.rowH + 4);
    EXPECT_DOUBLE_EQ(normal.moist.bottom(), 376);
    EXPECT_DOUBLE_EQ(normal.xFor(0), 72);
    EXPECT_DOUBLE_EQ(normal.xFor(30), 586);
    EXPECT_DOUBLE_EQ(normal.groundY(-5), normal.groundY(0));
    EXPECT_NEAR(normal.groundY(30) - normal.groundY(36), 0.068 * 108, 1e-9);
    // A short land strip still lifts the shore by 10 px and keeps its band and tape.
    const FsTransectLayout low(QSizeF(300, 100), false);
    EXPECT_DOUBLE_EQ(low.shoreLift(), 10);
    EXPECT_DOUBLE_EQ(low.band(), 6);
    EXPECT_DOUBLE_EQ(low.tapeY(0), low.groundY(0) + 0.45 * 6);
}

}  // namespace
