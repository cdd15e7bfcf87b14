#include "app/features/simulators/sims/group_lab/model/group_lab_scenes.h"

#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <cmath>
#include <array>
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

namespace {

GlView halogenView(GlExp exp, const char* sym, double p, bool running = true)
{
    GlView v;
    v.group = GlGroup::g7a;
    v.exp = exp;
    v.sym = QString::fromUtf8(sym);
    v.running = running;
    v.progress = p;
    return v;
}

TEST(GlIodineScene, NothingUntilHeatedThenVapourAndCrystalsUnderTheDish)
{
    EXPECT_FALSE(glIodineScene(halogenView(GlExp::look, "I", 0.9, false)).shown);
    struct Case {
        double p;
        bool label;
        int formed;
        double crystal;
    } cases[] = {{0.0, false, 0, 8}, {0.3, false, 0, 8 * (1 - 0.7 * 0.125)}, {0.31, true, 0, 8 * (1 - 0.7 * 0.1375)},
                 {0.6, true, 0, 8 * (1 - 0.7 * 0.5)}, {0.8, true, 5, 8 * (1 - 0.7 * 0.75)}, {1.0, true, 10, 8 * 0.3}};
    for (const Case& c : cases) {
        const GlIodineScene s = glIodineScene(halogenView(GlExp::look, "I", c.p));
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.label, c.label) << c.p;
        EXPECT_EQ(s.formed, c.formed) << c.p;
        EXPECT_NEAR(s.crystal, c.crystal, 1e-9) << c.p;
    }
}

TEST(GlSaltTubes, ChlorineWaterFreesBromineAndIodineAndIodineWaterFreesNothing)
{
    // No water added: three clear tubes with their salts.
    for (int i = 0; i < 3; ++i) {
        const GlSaltTube t = glSaltTube(halogenView(GlExp::salts, "Cl", 1.0), i);
        EXPECT_EQ(t.salt, (QStringList{"KCl", "KBr", "KI"}[i]));
        EXPECT_EQ(t.colour, 0xFFBFE3F5u);
        EXPECT_FALSE(t.target || t.captioned || t.dropper);
    }

    struct Case {
        const char* water;
        int tube;
        std::optional<QString> freed;
        quint32 end;
    } cases[] = {{"Cl2", 0, std::nullopt, lerp(0xFFBFE3F5, 0xFFE8F0A8, 0.55)},
                 {"Cl2", 1, QString("Br2"), 0xFFF2B33D},
                 {"Cl2", 2, QString("I2"), 0xFFB5652A},
                 {"Br2", 2, QString("I2"), 0xFFB5652A},
                 {"Br2", 0, std::nullopt, lerp(0xFFBFE3F5, 0xFFF2B33D, 0.55)},
                 {"I2", 0, std::nullopt, lerp(0xFFBFE3F5, 0xFFB5652A, 0.55)},
                 {"I2", 1, std::nullopt, lerp(0xFFBFE3F5, 0xFFB5652A, 0.55)},
                 {"I2", 2, std::nullopt, lerp(0xFFBFE3F5, 0xFFB5652A, 0.55)}};
    for (const Case& c : cases) {
        GlView v = halogenView(GlExp::salts, "Cl", 1.0);
        v.halogenWater = QString::fromUtf8(c.water);
        const GlSaltTube t = glSaltTube(v, c.tube);
        EXPECT_EQ(t.freed, c.freed) << c.water << " " << c.tube;
        EXPECT_EQ(t.colour, c.end) << c.water << " " << c.tube;
        EXPECT_TRUE(t.captioned);
        EXPECT_FALSE(t.dropper);
    }
}

TEST(GlSaltTubes, EachTubeTakesItsTurnDrippingThenChangingColour)
{
    struct Case {
        double p;
        std::array<bool, 3> dropper;
        std::array<bool, 3> captioned;
    } cases[] = {{0.01, {false, false, false}, {false, false, false}},
                 {0.1, {true, false, false}, {false, false, false}},
                 {0.28, {true, true, false}, {false, false, false}},
                 {0.3, {false, true, false}, {true, false, false}},
                 {0.6, {false, false, true}, {true, true, false}},
                 {0.78, {false, false, false}, {true, true, true}}};
    for (const Case& c : cases) {
        GlView v = halogenView(GlExp::salts, "Cl", c.p);
        v.halogenWater = QStringLiteral("Cl2");
        for (int i = 0; i < 3; ++i) {
            const GlSaltTube t = glSaltTube(v, i);
            EXPECT_EQ(t.dropper, c.dropper[size_t(i)]) << c.p << " " << i;
            EXPECT_EQ(t.captioned, c.captioned[size_t(i)]) << c.p << " " << i;
            EXPECT_EQ(t.dropColour, 0xFFE8F0A8u);
        }
    }
    // Mid-change the tube lies between clear and its end colour.
    GlView v = halogenView(GlExp::salts, "Br", 0.45);
    v.halogenWater = QStringLiteral("Cl2");
    const GlSaltTube kbr = glSaltTube(v, 1);
    EXPECT_GT(kbr.mixing, 0);
    EXPECT_LT(kbr.mixing, 1);
    EXPECT_NE(kbr.colour, 0xFFBFE3F5u);
    EXPECT_NE(kbr.colour, 0xFFF2B33Du);
}

TEST(GlMetalJarScene, TheBurningFollowsTheShowLevelAndAstatineDoesNothing)
{
    struct Case {
        const char* metal;
        const char* sym;
        int level;
        double flame;
        std::optional<QString> product;
    } cases[] = {{"Fe", "Cl", 3, 50, QString("FeCl3")},
                 {"Na", "Cl", 3, 50, QString("NaCl")},
                 {"Na", "Br", 2, 26, QString("NaBr")},
                 {"Na", "I", 1, 0, QString("NaI")},
                 {"Na", "At", 0, 0, std::nullopt}};
    for (const Case& c : cases) {
        GlView v = halogenView(GlExp::metals, c.sym, 0.75);
        v.metal = QString::fromUtf8(c.metal);
        const GlMetalJarScene s = glMetalJarScene(v);
        EXPECT_EQ(s.level, c.level) << c.metal << c.sym;
        EXPECT_EQ(s.burning, c.level > 0) << c.metal << c.sym;
        EXPECT_EQ(s.flameHeight, c.flame) << c.metal << c.sym;
        EXPECT_EQ(s.product, c.product) << c.metal << c.sym;
        EXPECT_EQ(s.productLabel, c.product.has_value()) << c.metal << c.sym;
        EXPECT_EQ(s.gasShown, std::string_view(c.sym) != "At");
        EXPECT_EQ(s.spoonY, 100);
    }
    GlView fe = halogenView(GlExp::metals, "Cl", 0.69);
    fe.metal = QStringLiteral("Fe");
    EXPECT_FALSE(glMetalJarScene(fe).productLabel);
    fe.progress = 0.08;
    const GlMetalJarScene lowering = glMetalJarScene(fe);
    EXPECT_NEAR(lowering.spoonY, 65, 1e-9);
    EXPECT_FALSE(lowering.burning);
    fe.running = false;
    const GlMetalJarScene still = glMetalJarScene(fe);
    EXPECT_EQ(still.level, 0);
    EXPECT_EQ(still.spoonY, 30);
    EXPECT_EQ(glHalogenVapour("Br"), 0xFFD9622Bu);
    EXPECT_EQ(glHalogenVapour("At"), 0xFFBFE3F5u);
}

GlView gasView(GlExp exp, const char* sym, double p, bool running = true)
{
    GlView v;
    v.group = GlGroup::g8a;
    v.exp = exp;
    v.sym = QString::fromUtf8(sym);
    v.running = running;
    v.progress = p;
    return v;
}

TEST(GlGlowScene, AGasLightsOnlyWithTheCurrentAndRadonNever)
{
    GlView neon = gasView(GlExp::glow, "Ne", 0.5);
    EXPECT_FALSE(glGlowScene(neon).on);
    EXPECT_EQ(glGlowScene(neon).caption, GlGlowScene::Caption::unlit);
    neon.glowOn = true;
    const GlGlowScene lit = glGlowScene(neon);
    EXPECT_TRUE(lit.on);
    EXPECT_EQ(lit.caption, GlGlowScene::Caption::colour);
    EXPECT_EQ(lit.colour, glGlow("Ne")->argb);
    EXPECT_EQ(lit.colourName, glGlow("Ne")->nameMn);

    GlView radon = gasView(GlExp::glow, "Rn", 0.5);
    for (const bool on : {false, true}) {
        radon.glowOn = on;
        EXPECT_FALSE(glGlowScene(radon).on);
        EXPECT_EQ(glGlowScene(radon).caption, GlGlowScene::Caption::radon);
    }
    for (const auto& [phase, flicker] : {std::pair{0.0, 0.88}, std::pair{1.0 / 28, 1.0}, std::pair{1.0 / 14, 0.88}})
        EXPECT_NEAR(glGlowFlicker(phase), flicker, 1e-9) << phase;
}

TEST(GlBalloonScene, LightGasesRiseHeavyOnesSinkAndTheArrowComesAtHalfway)
{
    struct Case {
        const char* sym;
        bool rises;
        const char* density;
    } cases[] = {{"He", true, "0.18"}, {"Ne", true, "0.90"}, {"Ar", false, "1.78"},
                 {"Kr", false, nullptr}, {"Xe", false, nullptr}, {"Rn", false, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(glBalloonScene(gasView(GlExp::balloon, c.sym, 0.7, false)).y, 92) << c.sym;
        const GlBalloonScene end = glBalloonScene(gasView(GlExp::balloon, c.sym, 0.9));
        EXPECT_EQ(end.rises, c.rises) << c.sym;
        EXPECT_NEAR(end.y, c.rises ? 40 : 148, 1e-9) << c.sym;
        EXPECT_TRUE(end.arrow);
        if (c.density) EXPECT_EQ(QString(end.density).replace(u',', u'.'), QString::fromUtf8(c.density)) << c.sym;
        EXPECT_FALSE(glBalloonScene(gasView(GlExp::balloon, c.sym, 0.5)).arrow) << c.sym;
    }
}

TEST(GlReactScene, EachReagentShowsItsEndAndNothingChanges)
{
    GlView v = gasView(GlExp::react, "Ar", 0.2);
    EXPECT_FALSE(glReactScene(v).reagent);
    EXPECT_FALSE(glReactScene(v).noChange);

    v.tried = {QStringLiteral("flame")};
    struct Case {
        double a;
        double tip;
        double flame;
        bool smoke;
        bool noChange;
    } cases[] = {{0.0, 30, 20, false, false}, {0.15, 65, 20, false, false}, {0.475, 100, 10, false, false},
                 {0.6, 100, 0, false, false}, {0.7, 100, 0, true, true}};
    for (const Case& c : cases) {
        v.progress = c.a;
        const GlReactScene s = glReactScene(v);
        EXPECT_NEAR(s.splintTip, c.tip, 1e-9) << c.a;
        EXPECT_NEAR(s.splintFlame, c.flame, 1e-9) << c.a;
        EXPECT_EQ(s.splintSmoke, c.smoke) << c.a;
        EXPECT_EQ(s.noChange, c.noChange) << c.a;
    }

    // A stopped view shows the tried reagent's end.
    v.running = false;
    v.tried = {QStringLiteral("flame"), QStringLiteral("H2O")};
    const GlReactScene water = glReactScene(v);
    EXPECT_EQ(water.a, 1);
    EXPECT_EQ(water.reagent, "H2O");
    EXPECT_EQ(water.waterDepth, 30);
    EXPECT_TRUE(water.noChange);
    v.tried = {QStringLiteral("O2")};
    EXPECT_FALSE(glReactScene(v).bubbles);
    v.running = true;
    v.progress = 0.5;
    EXPECT_TRUE(glReactScene(v).bubbles);
    v.tried = {QStringLiteral("Cl2")};
    EXPECT_EQ(glReactScene(v).chlorine, 1);
}

}  // namespace
