#include "app/features/simulators/sims/indicator_color/view/indicator_color_screen.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ic;

// Phenolphthalein is alike in acid and neutral; red is the acid colour of litmus and universal.
TEST(IndicatorColor, TableGivesEachIndicatorItsColourInEachMedium)
{
    const quint32 expected[3][3] = {{0xFFE03131, 0xFF9C36B5, 0xFF1971C2},
                                    {0xFFE03131, 0xFF2F9E44, 0xFF6741D9},
                                    {0xFFF1F3F5, 0xFFF1F3F5, 0xFFE64980}};
    for (int indicator = 0; indicator < 3; ++indicator)
        for (int medium = 0; medium < 3; ++medium)
            EXPECT_EQ(indicatorColour(indicator, medium).rgba(), expected[indicator][medium])
                << indicator << " " << medium;
}

TEST(IndicatorColor, VesselWidensWithTheHeightWithinItsLimits)
{
    const struct {
        double available;
        QSizeF size;
    } rows[] = {{1000, {234, 340}}, {340, {234, 340}}, {255, {195, 255}}, {170, {130, 170}},
                {100, {130, 100}}};
    for (const auto& row : rows)
        EXPECT_EQ(vesselSize(row.available), row.size) << row.available;
}

// The colour and size move over 350 ms (the animation starts on the next frame); a medium that keeps the colour changes the heading only.
TEST(IndicatorColor, ScreenOpensOnLitmusInAcidAndMovesTheVesselOver350Ms)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    // Frames of 10 ms, as a display would give them.
    auto run = [&time](int ms) {
        for (int t = 0; t < ms; t += 10)
            time.advanceMs(10);
    };
    QGraphicsScene scene;
    auto* screen = new IndicatorColorSimulator;
    scene.addItem(screen);
    screen->resize(1280, 900);
    run(20);
    EXPECT_EQ(screen->heading(), QStringLiteral("Лакмус + Хүчил"));
    EXPECT_TRUE(screen->caption().startsWith(QStringLiteral("Лакмус:")));
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFFE03131);
    EXPECT_EQ(screen->vessel()->vessel(), QSizeF(234, 340));

    screen->setIndicator(2);
    run(390);
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFFF1F3F5);
    screen->setMedium(1);
    EXPECT_EQ(screen->heading(), QStringLiteral("Фенолфталеин + Саармаг"));
    EXPECT_FALSE(screen->caption().isEmpty());
    run(100);
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFFF1F3F5) << "the colour stays";
    screen->setMedium(2);
    run(170);
    EXPECT_NE(screen->vessel()->colour().rgba(), 0xFFE64980) << "still on its way";
    run(220);
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFFE64980);

    screen->resize(1280, 400);
    run(390);
    const QSizeF small = screen->vessel()->vessel();
    EXPECT_LT(small.height(), 340);
    EXPECT_EQ(small, vesselSize(small.height()));
}
