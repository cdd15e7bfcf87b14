#include "app/features/labs/cabbage/model/cabbage_model.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <set>
#include <gtest/gtest.h>

using namespace zirvel::labs::cabbage;

// Each 5 ml drip of lemon juice into the soda-blue juice, with everything the mix shows there.
TEST(CabbageModel, EachDripMovesTheMixAlongItsCurve)
{
    const struct Row {
        double ml, ph;
        const char* name;
        CabbageTone tone;
        CabbageMixStatus status;
        double sodaLeft;
        bool fizzing, dripping, pink;
    } rows[] = {
        {0, 8.3, "цэнхэр", CabbageTone::base, CabbageMixStatus::empty, 1, false, false, false},
        {5, 7.675, "цэнхэр", CabbageTone::base, CabbageMixStatus::fizzing, 0.6875, true, true, false},
        {10, 7.05, "нил", CabbageTone::neutral, CabbageMixStatus::fizzing, 0.375, true, true, false},
        {15, 6.425, "нил ягаан", CabbageTone::acid, CabbageMixStatus::fizzing, 0.0625, true, true, false},
        {20, 5.9, "нил ягаан", CabbageTone::acid, CabbageMixStatus::acidExcess, 0, false, false, false},
        {25, 5.4, "нил ягаан", CabbageTone::acid, CabbageMixStatus::acidExcess, 0, false, false, false},
        {30, 4.9, "нил ягаан", CabbageTone::acid, CabbageMixStatus::acidExcess, 0, false, false, false},
        {35, 4.4, "ягаан", CabbageTone::acid, CabbageMixStatus::acidExcess, 0, false, false, true},
        {40, 4.0, "ягаан", CabbageTone::acid, CabbageMixStatus::acidExcess, 0, false, false, true},
    };
    CabbageLab lab;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ml);
        if (r.ml > 0) {
            EXPECT_TRUE(lab.drip());
        }
        EXPECT_DOUBLE_EQ(lab.lemonMl, r.ml);
        EXPECT_NEAR(lab.mixPh(), r.ph, 1e-12);
        EXPECT_EQ(lab.mixColorNameMn(), QString::fromUtf8(r.name));
        EXPECT_EQ(lab.mixTone(), r.tone);
        EXPECT_EQ(lab.mixStatus(), r.status);
        EXPECT_DOUBLE_EQ(lab.sodaLeft(), r.sodaLeft);
        EXPECT_EQ(lab.fizzing(), r.fizzing);
        EXPECT_EQ(lab.dripping(), r.dripping);
        EXPECT_EQ(lab.madePink, r.pink);
    }
    // The ninth drip is refused and changes nothing.
    EXPECT_FALSE(lab.drip());
    EXPECT_DOUBLE_EQ(lab.lemonMl, 40);
    EXPECT_DOUBLE_EQ(lab.mixPh(), 4.0);

    // A new mix starts blue again; the pink star stays until the whole lab starts over.
    lab.resetMix();
    EXPECT_DOUBLE_EQ(lab.mixPh(), 8.3);
    EXPECT_EQ(lab.mixStatus(), CabbageMixStatus::empty);
    EXPECT_TRUE(lab.stars()[2]);
    lab.reset();
    EXPECT_FALSE(lab.madePink);
    EXPECT_EQ(lab.starCount(), 0);
}

TEST(CabbageModel, StirringStopsAtTenMinutes)
{
    CabbageLab lab;
    for (int minutes : {2, 4, 6, 8, 10}) {
        EXPECT_TRUE(lab.stir());
        EXPECT_EQ(lab.stirMinutes, minutes);
    }
    EXPECT_FALSE(lab.stir());
    EXPECT_EQ(lab.stirMinutes, 10);
    // Nine minutes (not reached by stirring) still takes a last stir, capped at ten.
    lab.stirMinutes = 9;
    EXPECT_TRUE(lab.stir());
    EXPECT_EQ(lab.stirMinutes, 10);
}

// The cups tested so far decide the test's status, the colours seen and the first two stars.
TEST(CabbageModel, TestedCupsDecideStatusColoursAndStars)
{
    using C = CabbageCup;
    const struct Case {
        std::vector<CabbageCup> cups;
        CabbageTestStatus status;
        int colours;
        std::array<bool, 3> stars;
    } cases[] = {
        {{}, CabbageTestStatus::none, 0, {false, false, false}},
        {{C::water}, CabbageTestStatus::neutral, 1, {false, false, false}},
        {{C::lemon, C::vinegar}, CabbageTestStatus::acid, 2, {true, false, false}},
        {{C::lemon, C::vinegar, C::soap}, CabbageTestStatus::both, 3, {true, true, false}},
        {{C::powder, C::water}, CabbageTestStatus::base, 2, {false, true, false}},
        {{C::lemon, C::vinegar, C::water, C::soda, C::soap, C::powder}, CabbageTestStatus::both, 6,
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups.size());
        CabbageLab lab;
        for (CabbageCup cup : c.cups)
            EXPECT_TRUE(lab.test(cup));
        EXPECT_EQ(lab.testStatus(), c.status);
        EXPECT_EQ(lab.colorCount(), c.colours);
        EXPECT_EQ(lab.stars(), c.stars);
        EXPECT_EQ(lab.tested, c.cups);
    }
    // A cup tested again is refused; clearing the cups keeps the mix and its star.
    CabbageLab lab;
    lab.test(C::soap);
    EXPECT_FALSE(lab.test(C::soap));
    EXPECT_EQ(lab.tested.size(), 1u);
    for (int i = 0; i < 7; ++i)
        lab.drip();
    lab.clearCups();
    EXPECT_EQ(lab.testStatus(), CabbageTestStatus::none);
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{false, false, true}));
    EXPECT_DOUBLE_EQ(lab.lemonMl, 35);
}

// Each liquid's pH lies in a band of its own, so each shows the juice a colour of its own.
TEST(CabbageModel, EachLiquidHasItsOwnBand)
{
    const struct {
        CabbageCup cup;
        const char* name;
    } cups[] = {{CabbageCup::lemon, "улаан"},  {CabbageCup::vinegar, "ягаан"},
                {CabbageCup::water, "нил"},    {CabbageCup::soda, "цэнхэр"},
                {CabbageCup::soap, "хөх ногоон"}, {CabbageCup::powder, "ногоон"}};
    std::set<int> bands;
    for (const auto& c : cups) {
        const double ph = cabbageCupInfo(c.cup).ph;
        EXPECT_EQ(zirvel::redCabbageColorNameMn(ph), QString::fromUtf8(c.name)) << c.name;
        bands.insert(cabbageColorBand(ph));
    }
    EXPECT_EQ(bands.size(), 6u);
    EXPECT_EQ(cabbageColorBand(-1), 0);
    EXPECT_EQ(cabbageColorBand(99), 7);
}
