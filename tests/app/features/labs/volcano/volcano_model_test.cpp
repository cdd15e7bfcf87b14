#include "app/features/labs/volcano/model/volcano_model.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::volcano;

// Two spoons of soda (10 g) under more and more vinegar: the reaction, what is left over, the
// status and the stars.
TEST(VolcanoModel, TwoSpoonsUnderMoreAndMoreVinegar)
{
    const struct Row {
        double ml;
        double liters, sodaLeft, excess;
        VolcanoStatus status;
    } rows[] = {
        {0, 0, 10, 0, VolcanoStatus::empty},
        {20, 0.72, 7.48, 0, VolcanoStatus::sodaLeft},
        {60, 2.16, 2.44, 0, VolcanoStatus::sodaLeft},
        {75, 2.7, 0.548, 0, VolcanoStatus::sodaLeft},
        {76, 2.736, 0.424, 0, VolcanoStatus::balanced},
        {80, 2.857, 0, 0.635, VolcanoStatus::balanced},
        {84, 2.857, 0, 4.635, VolcanoStatus::balanced},
        {85, 2.857, 0, 5.635, VolcanoStatus::vinegarExcess},
        {100, 2.857, 0, 20.635, VolcanoStatus::vinegarExcess},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ml);
        VolcanoLab lab;
        lab.pour(r.ml);
        EXPECT_NEAR(lab.co2Liters(), r.liters, 0.001);
        EXPECT_NEAR(lab.sodaLeftGrams(), r.sodaLeft, 0.005);
        EXPECT_NEAR(lab.vinegarExcessMl(), r.excess, 0.005);
        EXPECT_EQ(lab.status(), r.status);
        EXPECT_EQ(lab.erupted(), r.ml > 0);
        EXPECT_EQ(lab.stars(), (std::array<bool, 3>{r.ml > 0, true,
                                                     r.status == VolcanoStatus::balanced}));
        // At most one of the two is left over.
        EXPECT_TRUE(lab.sodaLeftGrams() < 1e-9 || lab.vinegarExcessMl() < 1e-9);
    }
}

TEST(VolcanoModel, FoamFollowsTheGasAndTheSoap)
{
    VolcanoLab lab;
    EXPECT_EQ(lab.foamLevel(), 0);
    EXPECT_EQ(lab.starCount(), 1);  // the soap is in from the start
    lab.pour(80);
    EXPECT_NEAR(lab.foamLevel(), 0.65, 1e-9);
    lab.soap = false;
    EXPECT_NEAR(lab.foamLevel(), 0.39, 1e-9);
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{true, false, true}));

    VolcanoLab most;
    most.reset(4);
    EXPECT_DOUBLE_EQ(most.pour(250), 200);
    EXPECT_NEAR(most.co2Liters(), 5.714, 0.0005);
    EXPECT_DOUBLE_EQ(most.foamLevel(), 1.0);
    EXPECT_NEAR(most.vinegarExcessMl(), 41.27, 0.005);
    EXPECT_EQ(most.status(), VolcanoStatus::vinegarExcess);

    VolcanoLab one;
    one.reset(1);
    one.pour(40);
    EXPECT_NEAR(one.co2Liters(), 1.429, 0.0005);
    EXPECT_NEAR(one.foamLevel(), 0.475, 1e-9);
}

// The balanced window for each spoon count: 5 g of soda to 40 ml of vinegar.
TEST(VolcanoModel, EachSpoonCountHasItsBalancedWindow)
{
    const struct {
        int spoons;
        double below, from, to, above;
    } cases[] = {{1, 35.7, 35.72, 44.67, 44.69},
                 {2, 75.39, 75.41, 84.36, 84.38},
                 {3, 115.07, 115.09, 124.04, 124.06},
                 {4, 154.75, 154.77, 163.72, 163.74}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoons);
        const auto at = [&](double ml) {
            VolcanoLab lab;
            lab.reset(c.spoons);
            lab.pour(ml);
            return lab.status();
        };
        EXPECT_EQ(at(c.below), VolcanoStatus::sodaLeft);
        EXPECT_EQ(at(c.from), VolcanoStatus::balanced);
        EXPECT_EQ(at(c.to), VolcanoStatus::balanced);
        EXPECT_EQ(at(c.above), VolcanoStatus::vinegarExcess);
        EXPECT_EQ(at(40.0 * c.spoons), VolcanoStatus::balanced);
    }
}

TEST(VolcanoModel, SpoonsPoursAndResets)
{
    VolcanoLab lab;
    EXPECT_EQ(lab.addSpoon(), 3);
    EXPECT_EQ(lab.addSpoon(), 4);
    EXPECT_EQ(lab.addSpoon(), 4);
    for (int want : {3, 2, 1, 1})
        EXPECT_EQ(lab.removeSpoon(), want);

    const struct {
        double at, ml, poured;
    } pours[] = {{190, 20, 10}, {200, 20, 0}, {50, -5, 0}, {0, 0, 0}, {0, 20, 20}};
    for (const auto& p : pours) {
        lab.vinegarMl = p.at;
        EXPECT_DOUBLE_EQ(lab.pour(p.ml), p.poured) << p.at << " " << p.ml;
        EXPECT_DOUBLE_EQ(lab.vinegarMl, p.at + p.poured);
    }

    lab.soap = false;
    lab.dye = VolcanoDye::blue;
    lab.spoons = 3;
    lab.resetPour();
    EXPECT_EQ(lab.vinegarMl, 0);
    EXPECT_EQ(lab.spoons, 3);
    EXPECT_FALSE(lab.soap);
    EXPECT_EQ(lab.dye, VolcanoDye::blue);

    const struct {
        std::optional<int> given;
        int spoons;
    } resets[] = {{std::nullopt, 2}, {5, 4}, {0, 1}, {3, 3}};
    for (const auto& r : resets) {
        lab.soap = false;
        lab.dye = VolcanoDye::green;
        lab.vinegarMl = 120;
        lab.reset(r.given);
        EXPECT_EQ(lab.spoons, r.spoons);
        EXPECT_TRUE(lab.soap);
        EXPECT_EQ(lab.dye, VolcanoDye::red);
        EXPECT_EQ(lab.vinegarMl, 0);
    }
}
