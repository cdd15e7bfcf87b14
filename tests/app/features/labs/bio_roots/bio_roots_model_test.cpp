#include "app/features/labs/bio_roots/model/bio_roots_model.h"

#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_roots;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

// A lab run through the planting step's clock at `hz` frames a second.
BioRootsLab plantedToTheEnd(double hz, int* emergences = nullptr)
{
    BioRootsLab lab;
    lab.plant();
    lab.startClock();
    int out = 0;
    for (int frame = 0; frame < 100000 && lab.shouldRun(BioRootsStep::plant); ++frame)
        out += lab.runFor(BioRootsStep::plant, 1 / hz) ? 1 : 0;
    if (emergences)
        *emergences = out;
    return lab;
}

// Runs the clock of `step` at 60 Hz until `done` holds or it stops; returns the frames taken.
int runUntil(BioRootsLab& lab, BioRootsStep step, const std::function<bool()>& done)
{
    int frames = 0;
    while (!done() && lab.shouldRun(step) && frames < 100000) {
        lab.runFor(step, 1 / 60.0);
        ++frames;
    }
    return frames;
}
}  // namespace

// The planting step's clock stops exactly at day 3.5 whatever the frame rate, with the root out
// for 1.5 days (24 long) and the shoot for 0.9 (11.7), both straight, the root's pop once.
TEST(BioRootsModel, PlantStepEndsAtDayThreeAndAHalfAtEveryFrameRate)
{
    for (double hz : {30.0, 60.0, 144.0, 7.0}) {
        SCOPED_TRACE(hz);
        int emergences = 0;
        BioRootsLab lab = plantedToTheEnd(hz, &emergences);
        EXPECT_DOUBLE_EQ(lab.state.days, 3.5);
        EXPECT_NEAR(lab.state.root.length, 24, 1e-9);
        EXPECT_NEAR(lab.state.shoot.length, 11.7, 1e-9);
        EXPECT_NEAR(lab.state.root.tip.y(), 24, 1e-9);
        EXPECT_NEAR(lab.state.shoot.tip.y(), -11.7, 1e-9);
        EXPECT_EQ(emergences, 1);
        EXPECT_FALSE(lab.shouldRun(BioRootsStep::plant));
        // A point is kept once the tip has moved 2 past the last one.
        for (const RootsShoot* organ : {&lab.state.root, &lab.state.shoot}) {
            const auto line = organ->polyline();
            for (size_t i = 1; i + 1 < line.size(); ++i)
                EXPECT_GE(QLineF(line[i - 1], line[i]).length(), 2 - 1e-9);
            EXPECT_LT(QLineF(line[line.size() - 2], line.back()).length(), 2.3);
        }
        EXPECT_GE(lab.state.root.points.size(), 11u);
        // A frame more changes nothing in the planting step.
        lab.runFor(BioRootsStep::plant, 1 / hz);
        EXPECT_DOUBLE_EQ(lab.state.days, 3.5);
    }
}

TEST(BioRootsModel, NothingGrowsUnplantedOrOverAnEmptySpan)
{
    BioRootsLab lab;
    EXPECT_FALSE(lab.startClock());
    lab.advance(3);
    EXPECT_EQ(lab.state.days, 0);
    EXPECT_FALSE(lab.shouldRun(BioRootsStep::plant));
    lab.plant();
    EXPECT_FALSE(lab.shouldRun(BioRootsStep::plant));  // planted, clock not started
    lab.advance(0);
    lab.advance(-1);
    lab.advance(std::nan(""));
    EXPECT_EQ(lab.state.days, 0);
    lab.advance(0.5);
    EXPECT_DOUBLE_EQ(lab.swell(), 0.5);
    lab.advance(30);
    EXPECT_DOUBLE_EQ(lab.state.days, 10);  // never past day 10
    EXPECT_DOUBLE_EQ(lab.swell(), 1);
    EXPECT_DOUBLE_EQ(lab.state.root.length, 84);
    EXPECT_DOUBLE_EQ(lab.state.shoot.length, 66);
}

// After the jar is turned 90° to the right both errors fall under 8° after about 1.66 days; the
// clock then stops and the goal is reached, the root pointing to the new down.
TEST(BioRootsModel, ARightTurnBendsRootAndShootBackInAboutOneAndAHalfDays)
{
    BioRootsLab lab = plantedToTheEnd(60);
    lab.markStep();
    EXPECT_FALSE(lab.shouldRun(BioRootsStep::turn));  // stands still until the jar is turned
    EXPECT_FALSE(bioRootsGoalReached(BioRootsStep::turn, lab, false));
    ASSERT_TRUE(lab.setGravity(0));
    EXPECT_NEAR(lab.rootErrorDeg(), 90, 1e-9);
    EXPECT_NEAR(lab.shootErrorDeg(), 90, 1e-9);
    runUntil(lab, BioRootsStep::turn, [&] { return lab.settled(); });
    EXPECT_NEAR(lab.state.days - 3.5, 1.66, 0.02);
    EXPECT_LE(lab.rootErrorDeg(), 8);
    EXPECT_LE(lab.shootErrorDeg(), 8);
    EXPECT_FALSE(lab.shouldRun(BioRootsStep::turn));
    EXPECT_TRUE(bioRootsGoalReached(BioRootsStep::turn, lab, false));
    EXPECT_FALSE(bioRootsGoalReached(BioRootsStep::turn, lab, true));  // once only
    EXPECT_STREQ(bioRootsStatus(BioRootsStep::turn, lab, false)->text, "Үндэс доош махийлаа!");
    EXPECT_STREQ(bioRootsStatus(BioRootsStep::again, lab, false)->text, "Үндэс дахин доош махийлаа!");
    // The new part of the root runs toward +x, the jar's new bottom.
    EXPECT_GT(lab.state.root.tip.x(), 10);
}

// A turn there and back leaves nothing to bend, yet the clock runs on until half a day after
// the last counted turn, and only then is the goal reached.
TEST(BioRootsModel, TheGoalWaitsHalfADayAfterTheLastCountedTurn)
{
    BioRootsLab lab = plantedToTheEnd(60);
    lab.markStep();
    EXPECT_TRUE(lab.setGravity(180));
    EXPECT_TRUE(lab.setGravity(90));
    EXPECT_TRUE(lab.settled());
    EXPECT_TRUE(lab.shouldRun(BioRootsStep::turn));
    EXPECT_STREQ(bioRootsStatus(BioRootsStep::turn, lab, false)->text, "Үндэс махийж байна");
    EXPECT_STREQ(bioRootsNextWarning(BioRootsStep::turn, lab, false), "Үндэс махийтал хүлээгээрэй!");
    runUntil(lab, BioRootsStep::turn, [&] { return bioRootsGoalReached(BioRootsStep::turn, lab, false); });
    EXPECT_NEAR(lab.state.days, 4.0, 1 / 120.0 + 1e-9);
    EXPECT_EQ(bioRootsNextWarning(BioRootsStep::turn, lab, true), nullptr);
}

// Within 90° of its target an organ turns at 1.6 × sin(d) radians a day; beyond, at the full
// 1.6, and at exactly π the positive way.
TEST(BioRootsModel, TurnRateFollowsTheSineUpTo90DegreesAndIsFullBeyond)
{
    const struct Row {
        double rootAngleDeg;  // gravity stays at 90°
        double factor;        // of 1.6 rad/day
    } rows[] = {
        {90, 0}, {60, 0.5}, {120, -0.5}, {0, 1}, {-10, 1}, {200, -1}, {-90, 1}, {270, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rootAngleDeg);
        BioRootsLab lab;
        lab.plant();
        lab.state.days = 5;
        lab.state.root.angle = row.rootAngleDeg * kRad;
        lab.advance(0.02);
        const double turned = lab.state.root.angle - row.rootAngleDeg * kRad;
        EXPECT_NEAR(turned, row.factor * 1.6 * 0.02, 1e-12);
    }
}

TEST(BioRootsModel, AFullGrownOrganNeitherGrowsNorBends)
{
    BioRootsLab lab;
    lab.plant();
    lab.state.days = 6;
    lab.state.root.length = 84;
    lab.state.root.angle = 0;
    lab.advance(0.5);
    EXPECT_EQ(lab.state.root.angle, 0);
    EXPECT_EQ(lab.state.root.length, 84);
    EXPECT_GT(lab.state.shoot.length, 0);
}

// When the root reaches 84 or day 10 comes before it has settled, the clock stops, the goal is
// still reached and the stage says the jar is full.
TEST(BioRootsModel, AFullJarEndsTheTurnStepUnsettled)
{
    const struct Row {
        double days, rootLength;
        double endDays, endRoot;
    } rows[] = {{6.0, 80.0, 6.25, 84.0}, {9.9, 40.0, 10.0, 41.6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.days);
        BioRootsLab lab;
        lab.plant();
        lab.startClock();
        lab.state.days = row.days;
        lab.state.root.length = row.rootLength;
        lab.markStep();
        lab.setGravity(-90);  // root and shoot upside down: far from settling
        runUntil(lab, BioRootsStep::turn, [] { return false; });
        EXPECT_NEAR(lab.state.days, row.endDays, 1 / 120.0 + 1e-9);
        EXPECT_NEAR(lab.state.root.length, row.endRoot, 1e-9);
        EXPECT_TRUE(lab.jarFull());
        EXPECT_FALSE(lab.settled());
        EXPECT_TRUE(bioRootsGoalReached(BioRootsStep::turn, lab, false));
        EXPECT_STREQ(bioRootsStatus(BioRootsStep::turn, lab, false)->text, "Сав дүүрлээ");
        EXPECT_FALSE(lab.starDown());
    }
}

TEST(BioRootsModel, TheDownStarAllowsTwentyDegreesAtTheRootAndTwentyFiveAtTheShoot)
{
    const struct Row {
        double rootDeg, shootDeg;
        bool star;
    } rows[] = {
        {0, 0, true},
        {20 - 1e-6, 25 - 1e-6, true},
        {-(20 - 1e-6), -(25 - 1e-6), true},
        {20.01, 0, false},
        {0, 25.01, false},
        {-20.01, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rootDeg << " " << row.shootDeg);
        BioRootsLab lab;
        lab.plant();
        lab.state.days = 4;
        lab.state.rounds = 2;
        lab.state.root.angle = kPi / 2 + row.rootDeg * kRad;
        lab.state.shoot.angle = -kPi / 2 + row.shootDeg * kRad;
        EXPECT_EQ(lab.starDown(), row.star);
        EXPECT_EQ(lab.stars(), (std::array<bool, 3>{true, true, row.star}));
        EXPECT_EQ(lab.starCount(), row.star ? 3 : 2);
    }
    BioRootsLab early;  // the shoot is not out yet
    early.plant();
    early.state.days = 2.5;
    EXPECT_FALSE(early.starDown());
    EXPECT_EQ(early.stars(), (std::array<bool, 3>{true, false, false}));
}

// A turn counts from 30° off the last counted direction, the way round the circle included.
TEST(BioRootsModel, TurnsCountFromThirtyDegreesOffTheLastCountedDirection)
{
    const struct Row {
        double deg;
        bool counts;
        double refAfter;
    } rows[] = {{61, false, 90}, {119, false, 90}, {59, true, 59}, {450 + 40, true, 490},
                {90 + 360, false, 90}, {-245, false, 90}, {-200, true, -200}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deg);
        BioRootsLab lab;
        lab.state.days = 3.2;
        EXPECT_EQ(lab.setGravity(row.deg), row.counts);
        EXPECT_EQ(lab.gravityDeg, row.deg);  // growth follows it at once either way
        EXPECT_EQ(lab.state.refGravityDeg, row.refAfter);
        EXPECT_EQ(lab.state.turns, row.counts ? 1 : 0);
        EXPECT_EQ(lab.state.lastTurnDay, row.counts ? 3.2 : -100);
    }
}

TEST(BioRootsModel, SnapshotsRestoreTheGrowthButNotGravity)
{
    BioRootsLab lab = plantedToTheEnd(60);
    const BioRootsSnapshot atEnd = lab.snapshot();
    lab.setGravity(0);
    lab.markStep();
    lab.advance(1);
    lab.completeRound();
    lab.restore(atEnd);
    EXPECT_EQ(lab.state.days, 3.5);
    EXPECT_EQ(lab.state.root.points.size(), atEnd.state.root.points.size());
    EXPECT_EQ(lab.state.rounds, 0);
    EXPECT_EQ(lab.gravityDeg, 0);
    lab.advance(1);  // the snapshot keeps its own copy
    lab.restore(atEnd);
    EXPECT_EQ(lab.state.days, 3.5);
    EXPECT_EQ(lab.state.root.tip, atEnd.state.root.tip);

    EXPECT_EQ(lab.completeRound(), 0);
    EXPECT_EQ(lab.completeRound(), 1);
    lab.reset(true);
    EXPECT_TRUE(lab.dark);
    EXPECT_EQ(lab.gravityDeg, 90);
    EXPECT_FALSE(lab.state.planted);
    EXPECT_EQ(lab.state.rounds, 0);
    lab.reset();
    EXPECT_TRUE(lab.dark);  // no argument keeps the mode
    lab.reset(false);
    EXPECT_FALSE(lab.dark);
}

TEST(BioRootsModel, StageGeometryCentresTheJarBelowThePills)
{
    const struct Row {
        QSizeF stage;
        double u;
        QPointF centre;
    } rows[] = {
        {{242, 266}, 1, {121, 158.5}},
        {{468, 482}, 2, {234, 3 + 44 + 226}},
        {{1000, 482}, 2, {500, 3 + 44 + 226}},
        {{60, 40}, 0.4, {30, (-10 - 85.2) / 2 + 44 + 45.2}},  // the jar overflows a tiny stage
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage.width());
        const RootsGeo geo(row.stage);
        EXPECT_NEAR(geo.u, row.u, 1e-9);
        EXPECT_NEAR(geo.center.x(), row.centre.x(), 1e-9);
        EXPECT_NEAR(geo.center.y(), row.centre.y(), 1e-9);
    }
}
