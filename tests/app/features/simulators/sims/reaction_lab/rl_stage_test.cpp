#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_stage.h"
#include "support/test_env.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::rl;

namespace {

RlSub sub(const char* id)
{
    return *rlSubById(QString::fromUtf8(id));
}

RlOutcome withReactants(std::vector<const char*> formulas, int vigor)
{
    auto terms = std::make_shared<std::vector<RlTerm>>();
    for (const char* f : formulas)
        terms->push_back({1, QString::fromUtf8(f), {}, {}});
    RlOutcome o;
    o.reacts = true;
    o.vigor = vigor;
    o.reactantList = terms;
    o.productList = std::make_shared<std::vector<RlTerm>>();
    return o;
}

RlOutcome withProducts(std::vector<std::pair<const char*, const char*>> products)
{
    RlOutcome o = withReactants({"Mg", "O2"}, 1);
    auto terms = std::make_shared<std::vector<RlTerm>>();
    for (const auto& [f, tag] : products)
        terms->push_back({1, QString::fromUtf8(f), {}, QString::fromUtf8(tag)});
    o.productList = terms;
    return o;
}

QImage render(const RlStageInputs& in, QSize size = {300, 260})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    RlStagePainter(in).paint(p, QSizeF(size));
    return image;
}

int pixelsNear(const QImage& image, QColor colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance
                 && std::abs(c.green() - colour.green()) <= tolerance
                 && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

}  // namespace

TEST(RlStage, ThermometerFollowsTheHeat)
{
    struct Case {
        int heat;
        double reading;
    };
    for (const Case c : {Case{0, 0.4}, Case{2, 0.9}, Case{1, 0.65}, Case{-1, 0.15}, Case{-2, 0.08},
                         Case{5, 0.92}}) {
        RlOutcome o;
        o.heat = c.heat;
        EXPECT_NEAR(rlStageThermometer(o), c.reading, 1e-12) << c.heat;
    }
}

TEST(RlStage, ASolidWithAGasSitsOnASpatulaUnlessHeated)
{
    test_support::TestEnv env;
    struct Case {
        const char* name;
        std::vector<RlSub> subs;
        bool heating;
        bool spoon;
    };
    const Case cases[] = {
        {"metal in oxygen", {sub("Mg"), sub("O2")}, false, true},
        {"the same pair heated", {sub("Mg"), sub("O2")}, true, false},
        {"two liquids", {sub("HCl"), sub("NaOH")}, false, false},
        {"one solid alone", {sub("Mg")}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rlStageSpoon(c.subs, c.heating), c.spoon) << c.name;
}

TEST(RlStage, OnlyAColouredGasTintsTheJar)
{
    test_support::TestEnv env;
    EXPECT_EQ(rlStageGasTint(RlOutcome{}, {sub("Cl2")}), rlColor("Cl2"));
    EXPECT_FALSE(rlStageGasTint(RlOutcome{}, {sub("O2")}));
    EXPECT_FALSE(rlGasColoured("H2"));
    EXPECT_TRUE(rlGasColoured("Cl2"));

    // Drawn at 0.32 over white: a pale shade of the gas fills the jar.
    const QColor gas = QColor::fromRgba(rlColor("Cl2"));
    const QColor pale = QColor::fromRgbF(1 - 0.32f * (1 - gas.redF()), 1 - 0.32f * (1 - gas.greenF()),
                                         1 - 0.32f * (1 - gas.blueF()));
    RlStageInputs chlorine{.subs = {sub("Cl2")}};
    RlStageInputs oxygen{.subs = {sub("O2")}};
    EXPECT_GT(pixelsNear(render(chlorine), pale, 14), pixelsNear(render(oxygen), pale, 14) + 3000);
}

TEST(RlStage, SodiumAndPotassiumMeltOnlyOnWater)
{
    test_support::TestEnv env;
    EXPECT_TRUE(rlStageMolten(rlReact(sub("Na"), sub("H2O")), sub("Na")));
    EXPECT_TRUE(rlStageMolten(rlReact(sub("K"), sub("H2O")), sub("K")));
    EXPECT_FALSE(rlStageMolten(rlReact(sub("Li"), sub("H2O")), sub("Li")));
    EXPECT_FALSE(rlStageMolten(rlReact(sub("Na"), sub("HCl")), sub("Na")));
    EXPECT_FALSE(rlStageMolten(RlOutcome{}, sub("Na")));
}

TEST(RlStage, SplashesNeedWaterAndVigor)
{
    EXPECT_EQ(rlStageSplashCount(withReactants({"K", "H2O"}, 3)), 10);
    EXPECT_EQ(rlStageSplashCount(withReactants({"K", "H2O"}, 4)), 12);
    EXPECT_EQ(rlStageSplashCount(withReactants({"K", "H2O"}, 2)), 0);
    EXPECT_EQ(rlStageSplashCount(withReactants({"Zn", "HCl"}, 3)), 0);
}

TEST(RlStage, LiquidBaseMixesOnlyColouredSolutions)
{
    test_support::TestEnv env;
    const RlOutcome none;
    EXPECT_EQ(rlLiquidBase(none, sub("H2O"), sub("HCl")), 0xFFBFE3F5u);
    EXPECT_EQ(rlLiquidBase(none, std::nullopt, std::nullopt), 0xFFBFE3F5u);
    EXPECT_EQ(rlLiquidBase(none, sub("CuSO4"), sub("HCl")), rlColor("CuSO4"));
    const QColor a = QColor::fromRgba(rlColor("CuSO4"));
    const QColor b = QColor::fromRgba(rlColor("FeSO4"));
    ASSERT_NE(a, b);
    const QColor mix = QColor::fromRgba(rlLiquidBase(none, sub("CuSO4"), sub("FeSO4")));
    EXPECT_NEAR(mix.red(), (a.red() + b.red()) / 2.0, 1);
    EXPECT_NEAR(mix.green(), (a.green() + b.green()) / 2.0, 1);
    EXPECT_NEAR(mix.blue(), (a.blue() + b.blue()) / 2.0, 1);
    RlOutcome reacting = withReactants({"Zn", "HCl"}, 1);
    reacting.liquid = 0xFF123456;
    EXPECT_EQ(rlLiquidBase(reacting, sub("CuSO4"), sub("FeSO4")), 0xFF123456u);
}

TEST(RlStage, SolidProductSkipsGasesWaterAndUnknowns)
{
    test_support::TestEnv env;
    EXPECT_EQ(rlSolidProductColor(withProducts({{"H2", "↑"}, {"H2O", ""}, {"MgO", ""}})),
              chemColor("MgO", 0xFFF4F4F0));
    EXPECT_FALSE(rlSolidProductColor(withProducts({{"H2", "↑"}, {"H2O", ""}})));
    EXPECT_FALSE(rlSolidProductColor(withProducts({{"Xq9", ""}})));
}

TEST(RlStage, PaintsEveryStageLayout)
{
    test_support::TestEnv env;
    const FlamePaints flame = buildFlamePaints(QColor::fromRgba(0xFFFFD166));
    const FlamePaints burner = buildFlamePaints(QColor::fromRgba(0xFFFF9E2C), true, 30);
    const VlIndicator& fenol = *vlIndicator("fenol");
    const RlSub na = sub("Na"), water = sub("H2O"), mg = sub("Mg"), o2 = sub("O2");
    const RlSub caco3 = sub("CaCO3"), cuso4 = sub("CuSO4"), naoh = sub("NaOH");
    const RlStageInputs stages[] = {
        {},
        {.outcome = rlReact(na, water), .subs = {na, water}, .wet = true,
         .tint = QColor::fromRgba(0xFFBFE3F5), .indicator = fenol, .drop = 0.4, .t = 0.2,
         .flamePaints = &flame},
        {.outcome = rlReact(mg, o2), .subs = {mg, o2}, .flamePaints = &flame},
        {.outcome = rlDecompose(caco3), .subs = {caco3}, .heating = true, .tint = Qt::white,
         .burnerPaints = &burner},
        {.outcome = rlReact(cuso4, naoh), .subs = {cuso4, naoh}, .wet = true,
         .tint = QColor::fromRgba(0xFF4FC3F7), .indicator = fenol, .drop = 0.9},
    };
    for (const RlStageInputs& in : stages)
        for (QSize size : {QSize(300, 260), QSize(96, 120), QSize(2, 2)})
            render(in, size);
}
