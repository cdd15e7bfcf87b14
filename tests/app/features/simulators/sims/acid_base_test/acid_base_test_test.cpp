#include "app/features/simulators/sims/acid_base_test/model/acid_base_quick.h"
#include "app/features/simulators/sims/acid_base_test/view/acid_base_test_screen.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::abt;

TEST(AcidBaseTest, OnlyWaterIsNeutralAndTheScaleBandsFollowThePh)
{
    int neutral = 0;
    for (const TestSubstance& s : testSubstances()) {
        EXPECT_EQ(phClassWord(s.ph) == QStringLiteral("Саармаг"), s.name == QStringLiteral("Ус"))
            << s.name.toStdString();
        neutral += phClassWord(s.ph) == QStringLiteral("Саармаг");
    }
    EXPECT_EQ(neutral, 1);
    EXPECT_EQ(phClassWord(6), QStringLiteral("Хүчил"));
    EXPECT_EQ(phClassWord(8), QStringLiteral("Суурь"));
    const struct {
        int ph;
        quint32 colour;
    } bands[] = {{2, 0xFFE03131}, {3, 0xFFFF922B}, {6, 0xFFFAB005}, {7, 0xFF2F9E44},
                 {10, 0xFF1971C2}, {11, 0xFF6741D9}, {13, 0xFF6741D9}};
    for (const auto& row : bands)
        EXPECT_EQ(phBandColour(row.ph).rgba(), row.colour) << row.ph;
}

// The 0 starts at the bar's left edge, the 14 ends at its right, the 7 is centred.
TEST(AcidBaseTest, PointerStandsAtItsShareOfTheBarAndLabelsStayInside)
{
    const double w = 700;
    EXPECT_DOUBLE_EQ(PhScalePainter::pointerX(2, w), 100);
    EXPECT_DOUBLE_EQ(PhScalePainter::pointerX(13, w), 650);
    EXPECT_DOUBLE_EQ(PhScalePainter::labelLeft(0, 10, w), 0);
    EXPECT_DOUBLE_EQ(PhScalePainter::labelLeft(7, 10, w), 345);
    EXPECT_DOUBLE_EQ(PhScalePainter::labelLeft(14, 20, w), 680);
    EXPECT_FALSE(PhScalePainter(5).shouldRepaint(PhScalePainter(5)));
    EXPECT_TRUE(PhScalePainter(5).shouldRepaint(PhScalePainter(7)));
}

TEST(AcidBaseTest, ScreenOpensOnTheLemonAndFollowsTheChosenSubstance)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new AcidBaseTestSimulator;
    scene.addItem(screen);
    screen->resize(1280, 720);
    EXPECT_EQ(screen->heading(), QStringLiteral("🍋 Нимбэг — Хүчил (pH 2)"));
    ASSERT_TRUE(screen->scale());
    EXPECT_EQ(screen->scale()->ph(), 2);
    screen->select(3);
    EXPECT_EQ(screen->heading(), QStringLiteral("💧 Ус — Саармаг (pH 7)"));
    screen->select(6);
    EXPECT_EQ(screen->scale()->ph(), 13);
    const PhScalePainter* before = screen->scale();
    screen->select(6);
    EXPECT_EQ(screen->scale(), before) << "the chosen substance again changes nothing";
}
