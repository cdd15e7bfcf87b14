#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"

#include <gtest/gtest.h>

using namespace zirvel::phb;

TEST(PhBasicsModel, IonBarsAndExponentsOfTheLiquids)
{
    const struct {
        double ph;
        double h3o, oh;  // fifteenths of the bar
        const char* h3oExp;
        const char* ohExp;
        int cls;
    } cases[] = {
        {7.0, 8, 8, "-7.0", "-7.0", 0},
        {1.0, 14, 2, "-1.0", "-13.0", -1},
        {12.5, 2.5, 13.5, "-12.5", "-1.5", 1},
        {3.5, 11.5, 4.5, "-3.5", "-10.5", -1},
        {0.0, 15, 1, "0.0", "-14.0", -1},
        {14.0, 1, 15, "-14.0", "0.0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ph);
        EXPECT_NEAR(ionBarFraction(h3oConcentration(c.ph)), c.h3o / 15, 1e-12);
        EXPECT_NEAR(ionBarFraction(ohConcentration(c.ph)), c.oh / 15, 1e-12);
        EXPECT_EQ(QString::number(phShownExponent(-c.ph), 'f', 1), QString::fromLatin1(c.h3oExp));
        EXPECT_EQ(QString::number(phShownExponent(-(14 - c.ph)), 'f', 1), QString::fromLatin1(c.ohExp));
        EXPECT_EQ(phClass(c.ph), c.cls);
    }
    EXPECT_EQ(QString::number(phShownExponent(-0.04), 'f', 1), QStringLiteral("0.0"));
    EXPECT_EQ(ionBarFraction(0), 0);
    EXPECT_EQ(ionBarFraction(-1), 0);
    EXPECT_EQ(ionBarFraction(1e-20), 0);
    EXPECT_EQ(ionBarFraction(10), 1);
}

TEST(PhBasicsModel, NeutralWithinATenthOfSevenInDoublePrecision)
{
    const struct {
        double ph;
        int cls;
    } cases[] = {
        {7.1, 0}, {6.9, 0}, {7.05, 0}, {7.0, 0}, {7.4, 1}, {7.11, 1}, {6.89, -1}, {2.3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phClass(c.ph), c.cls) << c.ph;
    EXPECT_EQ(phClassWord(-1), QStringLiteral("ХҮЧИЛ"));
    EXPECT_EQ(phClassWord(0), QStringLiteral("СААРМАГ"));
    EXPECT_EQ(phClassWord(1), QStringLiteral("СУУРЬ"));
    EXPECT_EQ(phbLiquids()[kWaterIndex].ph, 7.0);
    EXPECT_EQ(phClass(phbLiquids()[6].ph), 1) << "blood is a base";
}

TEST(PhBasicsModel, ColourRunsRedGreenPurple)
{
    const struct {
        double ph;
        quint32 rgba;
    } cases[] = {
        {0, 0xFFE23B2E}, {-3, 0xFFE23B2E}, {7, 0xFF43B36B}, {14, 0xFF7E4FD0}, {20, 0xFF7E4FD0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phColor(c.ph).rgba(), c.rgba) << c.ph;
    const QColor mid = phColor(3.5);
    EXPECT_GT(mid.red(), 0x43);
    EXPECT_LT(mid.red(), 0xE2);
}
