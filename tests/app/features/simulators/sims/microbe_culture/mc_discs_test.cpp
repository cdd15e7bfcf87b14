#include "app/features/simulators/sims/microbe_culture/model/mc_discs.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microbe {
namespace {

TEST(McDiscs, PlacingTogglesAndFillsFreeSlots)
{
    McDiscLab lab;
    lab.start();
    EXPECT_EQ(lab.stage, McDiscStage::placing);
    lab.toggle(McDisc::erythromycin);
    lab.toggle(McDisc::erythromycin);
    EXPECT_EQ(lab.placedCount(), 0);
    for (int d = 0; d < kMcDiscCount; ++d)
        lab.toggle(McDisc(d));
    EXPECT_EQ(lab.placedCount(), 5);
    lab.toggle(McDisc::tetracycline);  // frees slot 1, which the next disc takes
    lab.toggle(McDisc::tetracycline);
    EXPECT_EQ(lab.slots[1], McDisc::tetracycline);
    lab.start();
    EXPECT_EQ(lab.stage, McDiscStage::incubating);
    lab.toggle(McDisc::water);
    EXPECT_TRUE(lab.has(McDisc::water));
}

TEST(McDiscs, IncubationGrowsTheLawnAndThenAllowsMeasuring)
{
    McDiscLab lab;
    lab.advance(5);
    EXPECT_EQ(lab.hours, 0);
    lab.toggle(McDisc::penicillin);
    lab.toggle(McDisc::vancomycin);
    lab.start();
    EXPECT_FALSE(lab.measure(0));
    const std::pair<double, double> lawn[] = {{0, 0}, {9, 0.5}, {18, 1}, {24, 1}};
    for (const auto& [h, density] : lawn) {
        lab.advance(h - lab.hours);
        EXPECT_NEAR(lab.lawn(), density, 1e-12) << h;
    }
    EXPECT_EQ(lab.stage, McDiscStage::done);
    EXPECT_FALSE(lab.running);
    EXPECT_FALSE(lab.measure(3));  // empty slot
    EXPECT_FALSE(lab.allMeasured());
    EXPECT_TRUE(lab.measure(1));
    EXPECT_TRUE(lab.measure(0));
    EXPECT_TRUE(lab.measure(1));  // again: selects it once more
    EXPECT_EQ(lab.lastMeasured, 1);
    EXPECT_TRUE(lab.allMeasured());
    lab.reset();
    EXPECT_EQ(lab.placedCount(), 0);
    EXPECT_TRUE(lab.measured.empty());
    EXPECT_FALSE(lab.lastMeasured);
    EXPECT_TRUE(lab.allMeasured());
}

TEST(McDiscs, AllMeasuredLooksOnlyAtFilledSlots)
{
    McDiscLab lab;
    lab.slots = {McDisc::penicillin, std::nullopt, McDisc::erythromycin, std::nullopt,
                 McDisc::water};
    lab.measured = {0, 2};
    EXPECT_FALSE(lab.allMeasured());
    lab.measured.insert(4);
    EXPECT_TRUE(lab.allMeasured());
}

TEST(McDiscs, VerdictsAndAreas)
{
    struct Row {
        McDisc disc;
        McVerdict verdict;
        double area;
    };
    const Row rows[] = {{McDisc::penicillin, McVerdict::resistant, 28.26},
                        {McDisc::tetracycline, McVerdict::weak, 153.86},
                        {McDisc::erythromycin, McVerdict::sensitive, 254.34},
                        {McDisc::vancomycin, McVerdict::sensitive, 530.66},
                        {McDisc::water, McVerdict::control, 28.26}};
    for (const Row& r : rows) {
        EXPECT_EQ(mcVerdict(r.disc), r.verdict) << int(r.disc);
        EXPECT_NEAR(mcZoneArea(r.disc), r.area, 1e-9);
        // The rounded area a learner reads is the same with π.
        const double d = mcZoneMm(r.disc);
        EXPECT_EQ(std::lround(mcZoneArea(r.disc)), std::lround(M_PI * d * d / 4));
    }
    // A wider zone never gives a weaker verdict.
    int last = int(McVerdict::resistant);
    for (double mm = 0; mm <= 40; mm += 0.25) {
        const int strength[] = {2, 1, 0};  // sensitive, weak, resistant
        const int v = int(mcVerdictForZone(mm));
        EXPECT_GE(strength[v], strength[last]) << mm;
        last = v;
    }
    EXPECT_EQ(mcVerdictForZone(6), McVerdict::resistant);
    EXPECT_EQ(mcVerdictForZone(6.01), McVerdict::weak);
    EXPECT_EQ(mcVerdictForZone(16), McVerdict::sensitive);
}

TEST(McDiscs, SlotsAndMillimetresOnTheDrawnDish)
{
    const QSizeF box(200, 200);
    const QPointF top = slotCenter(box, 0);
    EXPECT_NEAR(top.x(), 100, 1e-9);
    EXPECT_NEAR(top.y(), 45.92, 0.005);
    EXPECT_NEAR(mmToPx(box, 6), 11.63, 0.005);
    EXPECT_NEAR(mmToPx(box, 45), mcAgarRadiusPx(box), 1e-9);
    EXPECT_NEAR(mmToPx(box, 26), 26 * mmToPx(box, 1), 1e-9);
    // A wide box uses its height; the pentagon stays symmetric about the vertical.
    const QSizeF wide(400, 200);
    for (auto [a, b] : {std::pair{1, 4}, std::pair{2, 3}}) {
        EXPECT_NEAR(slotCenter(wide, a).x() - 200, 200 - slotCenter(wide, b).x(), 1e-9);
        EXPECT_NEAR(slotCenter(wide, a).y(), slotCenter(wide, b).y(), 1e-9);
    }
    // Every zone fits on the agar.
    for (int i = 0; i < kMcDiscCount; ++i) {
        const QPointF c = slotCenter(box, i) - QPointF(100, 100);
        EXPECT_LT(std::hypot(c.x(), c.y()) + mmToPx(box, 26) / 2, mcAgarRadiusPx(box) * 1.2) << i;
    }
}

TEST(McDiscs, LinearAxisTopFitsTheRichestRun)
{
    McCurveLab lab;
    EXPECT_EQ(linMax(lab), 500);
    lab.run = McCurveRun{{McGen::min20, 37, McFood::low}, {}, 0};
    EXPECT_EQ(linMax(lab), 250);
    lab.prev = McCurveRun{{McGen::min20, 37, McFood::high}, {}, 24};
    EXPECT_EQ(linMax(lab), 1000);
    lab.prev->params.food = McFood::mid;
    EXPECT_EQ(linMax(lab), 500);
}

}  // namespace
}  // namespace zirvel::microbe
