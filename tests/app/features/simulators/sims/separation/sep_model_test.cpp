#include "app/features/simulators/sims/separation/model/sep_model.h"

#include <gtest/gtest.h>

using namespace zirvel::sep;

namespace {

TEST(SepModel, TheDishBoilsDryOverFourFifthsOfTheLoopAndRefills)
{
    struct Case {
        double t;
        double dryness;  // within 1e-9 unless negative (then only the crystals are checked)
        bool water;
        int crystals;
    };
    const Case cases[] = {
        {0.0, 0.0, true, 0},
        {0.4, 0.5, true, 4},           // half-way down: the curve is symmetric
        {0.8, 1.0, false, 9},          // dry
        {0.9, 0.5, true, 4},           // running back
        {0.999999, -1, true, 0},       // full again just before the loop restarts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const double e = sepDryness(c.t);
        if (c.dryness >= 0)
            EXPECT_NEAR(e, c.dryness, 1e-9);
        EXPECT_EQ(sepWaterShown(e), c.water);
        EXPECT_EQ(sepCrystals(e), c.crystals);
    }
    EXPECT_DOUBLE_EQ(sepWaterLevel(sepDryness(0)), 53.2);
    EXPECT_NEAR(sepWaterLevel(sepDryness(0.8)), 58.8, 1e-9);
    EXPECT_DOUBLE_EQ(sepWispStrength(0), 1.0);
    EXPECT_NEAR(sepWispStrength(1), 0.1, 1e-12);
    // The water is gone a little before the dish is fully dry, so the last crystals stand bare.
    EXPECT_FALSE(sepWaterShown(0.97));
    EXPECT_TRUE(sepWaterShown(0.9699));
    // It dries steadily: never wetter later in the boiling part.
    double last = 0;
    for (int i = 0; i <= 80; ++i) {
        const double e = sepDryness(i / 100.0);
        EXPECT_GE(e, last - 1e-12);
        last = e;
    }
}

TEST(SepModel, TechniquesHaveTheirNamesCaptionsAndKeys)
{
    EXPECT_EQ(sepName(SepTech::filter), QStringLiteral("Шүүх"));
    EXPECT_EQ(sepName(SepTech::evaporate), QStringLiteral("Ууршуулах"));
    EXPECT_EQ(sepName(SepTech::distill), QStringLiteral("Нэрэх"));
    for (SepTech t : kSepTechs)
        EXPECT_TRUE(sepCaption(t).startsWith(sepName(t) + QStringLiteral(":")));
    EXPECT_EQ(sepKey(SepTech::evaporate), QStringLiteral("evaporate"));
}

}  // namespace
