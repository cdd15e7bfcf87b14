#include "app/features/simulators/sims/heart_circulation/model/hc_loop.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel::heartcirc;

// Seconds for one whole circuit of the drop, walked in 1/60 s frames.
double circuitSeconds(double bpm)
{
    HcLoop loop;
    int frames = 0;
    while (loop.laps() == 0 && frames < 60 * 120) {
        loop.advance(1.0 / 60, bpm);
        ++frames;
    }
    // The frame that crossed into the right atrium overshot by the drop's share of it.
    const double over = loop.pos() * hcSegLength(HcSeg::ra) / hcSegSpeed(HcSegKind::chamber)
                        / HcLoop::flowFactor(bpm);
    return frames / 60.0 - over;
}

TEST(HcLoopTest, TheTenSegmentsCloseIntoOnePath)
{
    const double lengths[] = {26, 26, 191, 140, 163, 29, 27, 137, 140, 163};
    for (int i = 0; i < kHcSegCount; ++i) {
        const auto seg = HcSeg(i);
        const auto next = HcSeg((i + 1) % kHcSegCount);
        EXPECT_NEAR(hcSegLength(seg), lengths[i], 1e-9) << i;
        EXPECT_EQ(hcSegPoints(seg).back(), hcSegPoints(next).front()) << i;
    }
    struct Row {
        HcSeg seg;
        double f;
        QPointF point;
    };
    const Row rows[] = {
        {HcSeg::pulmArtery, 0.5, {26, 98.5}}, {HcSeg::pulmArtery, -1, {92, 128}},
        {HcSeg::pulmArtery, 2, {50, 27}},     {HcSeg::lungCap, 0.25, {85, 27}},
        {HcSeg::venaCava, 1, {92, 104}},
    };
    for (const Row& row : rows) {
        const QPointF p = hcSegPoint(row.seg, row.f);
        EXPECT_NEAR(p.x(), row.point.x(), 1e-9) << int(row.seg) << " " << row.f;
        EXPECT_NEAR(p.y(), row.point.y(), 1e-9) << int(row.seg) << " " << row.f;
    }
}

TEST(HcLoopTest, FlowFactorFollowsTheRootOfTheOutput)
{
    struct Row {
        double bpm, factor;
    };
    for (const Row& row :
         {Row{40, 0.7303}, Row{75, 1}, Row{120, 1.4736}, Row{160, 1.9124}, Row{180, 2.0284}})
        EXPECT_NEAR(HcLoop::flowFactor(row.bpm), row.factor, 1e-4) << row.bpm;
}

TEST(HcLoopTest, TheDropCrossesSegmentsAtTheirOwnSpeeds)
{
    HcLoop loop;
    loop.advance(1.0, 75);
    EXPECT_NEAR(loop.pos(), 1.731, 1e-3);
    EXPECT_EQ(loop.visitedCount(), 2);
    EXPECT_TRUE(loop.visited(HcSeg::rv));

    EXPECT_NEAR(circuitSeconds(75), 22.876, 2e-3);
    EXPECT_NEAR(circuitSeconds(160), 11.962, 2e-3);

    // The capillaries are the slowest stretch of the path.
    const double lung = hcSegLength(HcSeg::lungCap) / hcSegSpeed(HcSegKind::capillary);
    for (int i = 0; i < kHcSegCount; ++i) {
        const auto seg = HcSeg(i);
        EXPECT_LE(hcSegLength(seg) / hcSegSpeed(hcSegKind(seg)), lung + 1e-9) << i;
    }
}

TEST(HcLoopTest, OneCircuitVisitsEverySegmentAndCountsOneLap)
{
    HcLoop loop;
    EXPECT_EQ(loop.visitedCount(), 1);
    while (loop.laps() == 0)
        loop.advance(1.0 / 60, 75);
    EXPECT_EQ(loop.laps(), 1);
    EXPECT_EQ(loop.visitedCount(), 10);
    EXPECT_LT(loop.pos(), 1);

    // A pause holds drop and cells; restarting the drop keeps the cells.
    loop.setPaused(true);
    const auto cells = loop.cells();
    const double pos = loop.pos();
    loop.advance(0.1, 75);
    EXPECT_EQ(loop.pos(), pos);
    EXPECT_EQ(loop.cells(), cells);
    loop.restartDrop();
    EXPECT_FALSE(loop.paused());
    EXPECT_EQ(loop.pos(), 0);
    EXPECT_EQ(loop.laps(), 0);
    EXPECT_EQ(loop.visitedCount(), 1);
    EXPECT_EQ(loop.cells(), cells);
}

TEST(HcLoopTest, CellsStreamAndStayOnTheLoop)
{
    HcLoop loop;
    EXPECT_NEAR(loop.cells()[0], 0.17, 1e-12);
    EXPECT_NEAR(loop.cells()[25], 25 * 10.0 / 26 + 0.17, 1e-12);
    for (int i = 0; i < 60 * 30; ++i)
        loop.advance(1.0 / 60, 180);
    for (double cell : loop.cells()) {
        EXPECT_GE(cell, 0);
        EXPECT_LT(cell, 10);
    }
}

TEST(HcLoopTest, OxygenRisesInTheLungsAndFallsInTheBody)
{
    struct Row {
        HcSeg seg;
        double f, bpm, o2;
    };
    const Row rows[] = {
        {HcSeg::lungCap, 0.3, 75, 86.5},
        {HcSeg::lungCap, 0, 75, 75},
        {HcSeg::lungCap, 0.6, 75, 98},
        {HcSeg::bodyCap, 0.85, 75, 75},
        {HcSeg::bodyCap, 0, 75, 98},
        {HcSeg::aorta, 0.5, 75, 98},
        {HcSeg::pulmArtery, 0.5, 120, 52.5},
        {HcSeg::venaCava, 0.5, 200, 30},
        {HcSeg::ra, 0, 80, 75},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(hcO2At(row.seg, row.f, row.bpm), row.o2, 1e-9)
            << int(row.seg) << " " << row.f << " " << row.bpm;
    EXPECT_EQ(hcO2Poor(200), 30);
    HcLoop loop;
    EXPECT_EQ(loop.o2(75), 75);
}

}  // namespace
