#include "app/features/simulators/sims/group_lab/model/group_lab_scenes.h"

#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

GlView water(GlGroup group, const char* sym, double p, bool running = true, bool hot = false)
{
    GlView v;
    v.group = group;
    v.exp = GlExp::water;
    v.sym = QString::fromUtf8(sym);
    v.running = running;
    v.progress = p;
    v.hotWater = hot;
    v.indicator = *vlIndicator(QStringLiteral("fenol"));
    return v;
}

quint32 lerp(quint32 a, quint32 b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), t).rgba();
}

const quint32 kWater = 0xFFE4F2FB;
const quint32 kNeutralWater = lerp(kWater, 0xFFF5F1E8, 0.8);  // phenolphthalein's neutral colour

TEST(GlWaterScene, BeforeAStartThePieceHangsInTheTongsOverStillWater)
{
    const GlWaterScene s = glWaterScene(water(GlGroup::g1a, "K", 0.7, false));
    EXPECT_TRUE(s.tongs);
    EXPECT_EQ(s.pieceY, 40);
    EXPECT_EQ(s.pieceX, 150);
    EXPECT_EQ(s.size, 24);
    EXPECT_FALSE(s.outcome || s.bubbles || s.hydrogenLabel || s.flame || s.medium);
    EXPECT_EQ(s.water, kNeutralWater);
}

TEST(GlWaterScene, APieceFallsWithEaseInToTheSurfaceOrTheBottom)
{
    using platform::time::curves::easeIn;
    struct Case {
        GlGroup group;
        const char* sym;
        double p;
        double y;
    } cases[] = {{GlGroup::g1a, "Na", 0.0, 40},
                 {GlGroup::g1a, "Na", 0.06, 40 + 58 * easeIn(0.5)},
                 {GlGroup::g1a, "K", 0.12, 98},
                 {GlGroup::g1a, "Li", 0.9, 98},
                 {GlGroup::g2a, "Be", 0.11, 40 + 120 * easeIn(0.5)},
                 {GlGroup::g2a, "Be", 0.22, 160},
                 {GlGroup::g2a, "Ca", 0.8, 160}};
    for (const Case& c : cases) {
        const GlWaterScene s = glWaterScene(water(c.group, c.sym, c.p));
        EXPECT_NEAR(s.pieceY, c.y, 1e-9) << c.sym << " " << c.p;
        EXPECT_FALSE(s.tongs);
    }
}

TEST(GlWaterScene, SodiumAndPotassiumDartLithiumDriftsAndSinkersStay)
{
    const double p = 0.5, u = (0.5 - 0.15) / 0.85;
    struct Case {
        GlGroup group;
        const char* sym;
        double x;
        bool darts;
    } cases[] = {{GlGroup::g1a, "Na", 150 + 80 * std::sin(2.2 * std::numbers::pi * u), true},
                 {GlGroup::g1a, "K", 150 + 80 * std::sin(2.2 * std::numbers::pi * u), true},
                 {GlGroup::g1a, "Li", 150 + 30 * u, false},
                 {GlGroup::g1a, "Rb", 150, false},
                 {GlGroup::g2a, "Ca", 150, false}};
    for (const Case& c : cases) {
        const GlWaterScene s = glWaterScene(water(c.group, c.sym, p));
        EXPECT_NEAR(s.pieceX, c.x, 1e-9) << c.sym;
        EXPECT_EQ(s.darts, c.darts) << c.sym;
        EXPECT_EQ(s.molten, c.darts) << c.sym;
    }
    // The sine reaches its amplitude within the swim, either side of the middle.
    EXPECT_NEAR(glSwimX(true, true, 0.25 / 1.1), 230, 1e-9);
    EXPECT_NEAR(glSwimX(true, true, 0.75 / 1.1), 70, 1e-9);
}

TEST(GlWaterScene, BerylliumAndColdMagnesiumSinkWholeAndChangeNothing)
{
    for (const auto& [sym, hot] : {std::pair{"Be", true}, std::pair{"Be", false}, std::pair{"Mg", false}}) {
        const GlWaterScene s = glWaterScene(water(GlGroup::g2a, sym, 1.0, true, hot));
        EXPECT_FALSE(s.reacts) << sym;
        EXPECT_EQ(s.pieceY, 160) << sym;
        EXPECT_EQ(s.size, 24) << sym;
        EXPECT_TRUE(s.pieceShown);
        EXPECT_FALSE(s.bubbles || s.hydrogenLabel || s.medium || s.flame) << sym;
        EXPECT_EQ(s.water, kNeutralWater) << sym;
    }
}

TEST(GlWaterScene, HotMagnesiumReactsFaintlyAndKeepsTwoThirdsOfItself)
{
    const GlWaterScene s = glWaterScene(water(GlGroup::g2a, "Mg", 1.0, true, true));
    ASSERT_TRUE(s.reacts);
    EXPECT_EQ(s.vigor, 1);
    EXPECT_TRUE(s.faint);
    EXPECT_NEAR(s.size, 24 * 0.65, 1e-9);
    EXPECT_FALSE(s.flame);
    ASSERT_TRUE(s.medium);
    EXPECT_EQ(s.water, lerp(kNeutralWater, *s.medium, 0.22));

    // Potassium's water takes 60 % of the medium's colour, and a flame burns over it.
    const GlWaterScene k = glWaterScene(water(GlGroup::g1a, "K", 1.0));
    ASSERT_TRUE(k.medium);
    EXPECT_EQ(*k.medium, 0xFFE0559Bu);
    EXPECT_EQ(k.water, lerp(kNeutralWater, *k.medium, 0.6));
    EXPECT_TRUE(k.flame);
    EXPECT_TRUE(k.hydrogenLabel);
    EXPECT_FALSE(k.bubbles);  // gone once the run is nearly over

    // Calcium's lime water turns milky: lighter than the tinted water alone.
    const GlWaterScene ca = glWaterScene(water(GlGroup::g2a, "Ca", 1.0));
    ASSERT_TRUE(ca.reacts && ca.medium);
    EXPECT_GT(QColor::fromRgba(ca.water).lightness(),
              QColor::fromRgba(lerp(kNeutralWater, *ca.medium, 0.6)).lightness());
}

TEST(GlWaterScene, TheMostVigorousMetalsBurstAndAreGoneByFortyFivePercent)
{
    struct Case {
        double p;
        bool burst;
        bool shown;
    } cases[] = {{0.1, false, true}, {0.2, true, true}, {0.3, true, true}, {0.45, true, false}, {0.6, false, false}};
    for (const char* sym : {"Rb", "Cs", "Fr"})
        for (const Case& c : cases) {
            const GlWaterScene s = glWaterScene(water(GlGroup::g1a, sym, c.p));
            EXPECT_EQ(s.vigor, 4) << sym;
            EXPECT_EQ(s.burst, c.burst) << sym << " " << c.p;
            EXPECT_EQ(s.pieceShown, c.shown) << sym << " " << c.p;
        }
}

TEST(GlBurnScene, APieceShrinksByAQuarterAndMagnesiumGlaresWhite)
{
    GlView v;
    v.group = GlGroup::g2a;
    v.exp = GlExp::burn;
    v.sym = QStringLiteral("Mg");
    const GlBurnScene still = glBurnScene(v);
    EXPECT_FALSE(still.burning || still.glare || still.label);
    EXPECT_EQ(still.size, 30);
    EXPECT_EQ(still.piece, chemColor(QStringLiteral("Mg")));
    EXPECT_EQ(still.product, "MgO");

    v.running = true;
    v.progress = 1;
    const GlBurnScene done = glBurnScene(v);
    EXPECT_TRUE(done.burning && done.glare && done.label);
    EXPECT_NEAR(done.size, 22.5, 1e-9);
    EXPECT_EQ(done.piece, chemColor(QStringLiteral("MgO"), 0xFFF4F4F0));

    v.progress = 0.1;
    EXPECT_FALSE(glBurnScene(v).burning);

    // Beryllium burns with no flame colour of its own and throws no sparks.
    v.sym = QStringLiteral("Be");
    v.progress = 0.6;
    const GlBurnScene be = glBurnScene(v);
    EXPECT_TRUE(be.burning);
    EXPECT_FALSE(be.flame || be.sparks || be.glare);
}

}  // namespace
