#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList productFormulas(const rl::RlOutcome& out)
{
    QStringList f;
    for (const auto& t : out.products()) f << t.formula;
    return f;
}

TEST(GlData, KindsAndSymbolsOutsideTheTablesFallToTheFirstEntry)
{
    struct Case {
        const char* kind;
        GlGroup group;
    } cases[] = {{"group_1a_lab", GlGroup::g1a}, {"group_2a_lab", GlGroup::g2a},
                 {"group_7a_lab", GlGroup::g7a}, {"group_8a_lab", GlGroup::g8a},
                 {"", GlGroup::g1a},             {"group_7A_lab", GlGroup::g1a},
                 {"displacement_lab", GlGroup::g1a}};
    for (const Case& c : cases) EXPECT_EQ(glGroupOfKind(u(c.kind)), c.group) << c.kind;

    EXPECT_EQ(glElement(GlGroup::g7a, "Na").symbol, "F");
    EXPECT_EQ(glElement(GlGroup::g8a, "Cl").symbol, "He");
    EXPECT_EQ(glElement(GlGroup::g2a, "").symbol, "Be");
    EXPECT_EQ(glElement(GlGroup::g1a, "Cs").z, 55);
}

TEST(GlData, TablesHoldWhatTheLabShowsAndNothingMore)
{
    QStringList radioactive;
    for (GlGroup g : {GlGroup::g1a, GlGroup::g2a, GlGroup::g7a, GlGroup::g8a}) {
        for (const GlElement& e : glElements(g)) {
            if (e.radioactive()) radioactive << e.symbol;
            int electrons = 0;
            for (int n : e.shells) electrons += n;
            EXPECT_EQ(electrons, e.z) << e.symbol.toStdString();
            const bool metal = g == GlGroup::g1a || g == GlGroup::g2a;
            EXPECT_EQ(e.density().has_value(), metal) << e.symbol.toStdString();
            EXPECT_EQ(e.gasDensity.has_value(), g == GlGroup::g8a) << e.symbol.toStdString();
            if (metal) EXPECT_FALSE(e.bp) << e.symbol.toStdString();
        }
    }
    EXPECT_EQ(radioactive, (QStringList{"Fr", "Ra", "At", "Rn"}));
    EXPECT_FALSE(glElement(GlGroup::g1a, "Fr").mp);
    EXPECT_FALSE(glElement(GlGroup::g7a, "At").mp);
    EXPECT_FALSE(glElement(GlGroup::g7a, "At").bp);
    EXPECT_FALSE(glElement(GlGroup::g8a, "He").mp);
    EXPECT_EQ(glElement(GlGroup::g8a, "He").bp, -269);
    EXPECT_EQ(glElement(GlGroup::g1a, "Fr").density(), 2.9);
    EXPECT_EQ(glExperiments(GlGroup::g7a).front(), GlExp::look);
    EXPECT_EQ(glMetrics(GlGroup::g7a).front(), GlMetric::mp);
    EXPECT_EQ(glMetrics(GlGroup::g8a), (std::vector<GlMetric>{GlMetric::density, GlMetric::bp}));
}

// The lab has no rules of its own: these are the engine's answers it builds on. An engine change
// that breaks one of them changes what the lab tells the learner.
TEST(GlEngineContract, WaterOxygenHalogenAndHalogenWaterResults)
{
    struct Water {
        const char* sym;
        bool reacts;
        int vigor;
        bool light;
    } waters[] = {{"Li", true, 1, false}, {"Na", true, 2, false}, {"K", true, 3, true},
                  {"Rb", true, 4, true},  {"Cs", true, 4, true},  {"Fr", true, 4, true},
                  {"Be", false, 0, false}, {"Mg", true, 1, false}, {"Ca", true, 1, false},
                  {"Sr", true, 2, false}, {"Ba", true, 3, false}, {"Ra", true, 3, false}};
    for (const Water& w : waters) {
        const auto out = glWater(u(w.sym), true);
        ASSERT_TRUE(out) << w.sym;
        EXPECT_EQ(out->reacts, w.reacts) << w.sym;
        EXPECT_EQ(out->vigor, w.vigor) << w.sym;
        EXPECT_EQ(glWaterVigor(u(w.sym)), w.vigor) << w.sym;
        EXPECT_EQ(out->light, w.light) << w.sym;
        if (w.reacts) {
            const QStringList p = productFormulas(*out);
            ASSERT_EQ(p.size(), 2) << w.sym;
            EXPECT_TRUE(p[0].startsWith(u(w.sym)) && p[0].contains("OH")) << w.sym;
            EXPECT_EQ(p[1], "H2") << w.sym;
            EXPECT_EQ(out->products()[1].tag, rl::kGasTag) << w.sym;
        }
    }
    const auto mg = glWater("Mg", true);
    EXPECT_TRUE(mg->hotWater && mg->needsHeat);
    EXPECT_EQ(mg->products()[0].tag, rl::kPrecipitateTag);
    EXPECT_EQ(mg->note, u("Магни хүйтэн устай маш удаан, харин ХАЛУУН устай сайн урвалд орно."));
    EXPECT_TRUE(glWater("Be", true)->note.startsWith(u("Берилли устай ч, усны ууртай ч урвалд ордоггүй")));
    EXPECT_TRUE(glWater("K", false)->note.endsWith(
        u("Металл + ус = шүлт + устөрөгч. Үүссэн уусмалд фенолфталейн дусаахад ягаан болно.")));

    for (const GlGroup g : {GlGroup::g1a, GlGroup::g2a}) {
        for (const GlElement& e : glElements(g)) {
            const rl::RlOutcome out = glBurn(e.symbol);
            EXPECT_TRUE(out.reacts) << e.symbol.toStdString();
            EXPECT_TRUE(productFormulas(out).value(0).startsWith(e.symbol)) << e.symbol.toStdString();
            EXPECT_TRUE(productFormulas(out).value(0).contains('O')) << e.symbol.toStdString();
            const bool selfLighting = e.symbol == "Rb" || e.symbol == "Cs" || e.symbol == "Fr";
            EXPECT_EQ(out.needsHeat, !selfLighting) << e.symbol.toStdString();
            EXPECT_EQ(out.light, e.symbol != "Be") << e.symbol.toStdString();
        }
    }

    const char* halides[][3] = {{"Na", "F2", "NaF"},   {"Na", "Cl2", "NaCl"}, {"Na", "Br2", "NaBr"},
                                {"Na", "I2", "NaI"},   {"Fe", "F2", "FeF3"},  {"Fe", "Cl2", "FeCl3"},
                                {"Fe", "Br2", "FeBr3"}, {"Fe", "I2", "FeI2"}};
    for (const auto& h : halides) {
        const rl::RlOutcome out = glMetalHalogen(u(h[0]), u(h[1]));
        EXPECT_TRUE(out.reacts) << h[0] << h[1];
        EXPECT_EQ(productFormulas(out).value(0), u(h[2])) << h[0] << h[1];
    }
}

TEST(GlEngineContract, OnlyAMoreActiveHalogenFreesAnotherFromItsSalt)
{
    struct Case {
        const char* water;
        const char* salt;
        const char* freed;  // "" none
        const char* salt2;
    } cases[] = {{"Cl2", "KCl", "", ""},   {"Cl2", "KBr", "Br2", "KCl"}, {"Cl2", "KI", "I2", "KCl"},
                 {"Br2", "KCl", "", ""},   {"Br2", "KBr", "", ""},       {"Br2", "KI", "I2", "KBr"},
                 {"I2", "KCl", "", ""},    {"I2", "KBr", "", ""},        {"I2", "KI", "", ""}};
    for (const Case& c : cases) {
        const rl::RlOutcome out = glDisplace(u(c.water), u(c.salt));
        EXPECT_EQ(glFreedHalogen(out).value_or(QString()), u(c.freed)) << c.water << c.salt;
        EXPECT_EQ(out.reacts, *c.freed != 0) << c.water << c.salt;
        if (out.reacts) EXPECT_EQ(productFormulas(out), (QStringList{u(c.salt2), u(c.freed)}));
    }
    // A non-reacting outcome lists the halogen among its reactants, and still frees nothing.
    const rl::RlOutcome none = glDisplace("I2", "KBr");
    ASSERT_FALSE(none.reactants().empty());
    EXPECT_FALSE(glFreedHalogen(none));
}

TEST(GlRules, WaterMediumFaintnessAndMissingSubstances)
{
    EXPECT_FALSE(glWater("Mg", false));
    EXPECT_TRUE(glWater("Mg", true)->reacts);
    EXPECT_TRUE(glWater("Be", false).has_value());
    for (const char* s : {"At", "He", "Rn", "F"}) {
        if (std::string(s) != "F") EXPECT_FALSE(glWater(u(s), true)) << s;
        EXPECT_EQ(glWaterVigor(u(s)) > 0, false) << s;
    }
    EXPECT_EQ(glWaterMedium("Mg", glWater("Mg", true)), 1);
    EXPECT_EQ(glWaterMedium("Mg", std::nullopt), 0);
    EXPECT_EQ(glWaterMedium("Be", glWater("Be", true)), 0);
    EXPECT_EQ(glWaterMedium("Na", glWater("Na", false)), 1);
    EXPECT_TRUE(glWaterFaint("Mg"));
    EXPECT_FALSE(glWaterFaint("Ca"));
}

TEST(GlRules, LooksGasesAndShows)
{
    EXPECT_EQ(glSub("Cl")->formula, "Cl2");
    EXPECT_EQ(glSub("F")->formula, "F2");
    EXPECT_EQ(glSub("F")->anion, "F");
    EXPECT_FALSE(glSub("At"));
    EXPECT_FALSE(glSub("Ne"));
    EXPECT_EQ(glSub("Na")->formula, "Na");

    EXPECT_EQ(glGlow("Ne")->argb, 0xFFFF4A1Cu);
    EXPECT_FALSE(glGlow("Rn"));
    EXPECT_EQ(glHalogenLook("I")->argb, 0xFF3B3350u);
    EXPECT_EQ(glHalogenLook("Br")->nameMn, u("улаан бор"));
    EXPECT_EQ(glHalogenLook("F")->argb, 0xFFF5F2A0u);
    EXPECT_FALSE(glHalogenLook("At"));
    EXPECT_EQ(glHalogenWater("Br2")->look.argb, 0xFFF2B33Du);
    EXPECT_FALSE(glHalogenWater("F2"));

    for (const char* s : {"He", "Ne"}) EXPECT_TRUE(glBalloonRises(u(s))) << s;
    for (const char* s : {"Ar", "Kr", "Xe", "Rn"}) EXPECT_FALSE(glBalloonRises(u(s))) << s;
    EXPECT_TRUE(glBalloonRises("Na"));  // outside 8A the symbol answers for helium
    EXPECT_FALSE(1.29 < kAirDensity);    // a gas at exactly the air's density falls

    EXPECT_EQ(glMetalHalogenShow("Na", "F2")->level, 3);
    EXPECT_EQ(glMetalHalogenShow("Fe", "I2")->level, 1);
    EXPECT_FALSE(glMetalHalogenShow("K", "Cl2"));
    EXPECT_FALSE(glMetalHalogenShow("Na", "Cl"));
}

TEST(GlRules, ValuesOfTheComparedProperties)
{
    const auto& at = glElement(GlGroup::g7a, "At");
    EXPECT_FALSE(glValue(GlGroup::g7a, at, GlMetric::activity));
    EXPECT_FALSE(glValue(GlGroup::g7a, at, GlMetric::color));
    EXPECT_FALSE(glValue(GlGroup::g8a, glElement(GlGroup::g8a, "He"), GlMetric::mp));
    EXPECT_EQ(glValue(GlGroup::g7a, glElement(GlGroup::g7a, "F"), GlMetric::color), 1);
    EXPECT_EQ(glValue(GlGroup::g7a, glElement(GlGroup::g7a, "I"), GlMetric::activity), 1);
    EXPECT_FALSE(glValue(GlGroup::g7a, glElement(GlGroup::g7a, "Cl"), GlMetric::density));
    EXPECT_EQ(glValue(GlGroup::g8a, glElement(GlGroup::g8a, "Xe"), GlMetric::density), 5.89);
    EXPECT_EQ(glValue(GlGroup::g2a, glElement(GlGroup::g2a, "Be"), GlMetric::activity), 0);
    EXPECT_EQ(glValue(GlGroup::g1a, glElement(GlGroup::g1a, "Rb"), GlMetric::activity), 4);
    EXPECT_EQ(glMetricLabel(GlGroup::g2a, GlMetric::activity), u("Устай урвал"));
    EXPECT_EQ(glMetricLabel(GlGroup::g7a, GlMetric::activity), u("Идэвх"));
    EXPECT_EQ(glTrend(GlGroup::g7a, GlMetric::bp), glTrend(GlGroup::g7a, GlMetric::mp));
    EXPECT_EQ(glTrend(GlGroup::g8a, GlMetric::mp), glTrend(GlGroup::g8a, GlMetric::bp));
}

TEST(GlRules, NumbersAsTheLearnerReadsThem)
{
    struct Case {
        double x;
        const char* en;
        const char* mn;
    } cases[] = {{-269, "−269", "−269"}, {0.9, "0.9", "0,9"},   {10, "10", "10"},
                 {0.534, "0.53", "0,53"}, {5, "5", "5"},         {0, "0", "0"},
                 {1.29, "1.29", "1,29"},  {181, "181", "181"},   {-34, "−34", "−34"},
                 {9.73, "9.73", "9,73"},  {-7, "−7", "−7"},      {2.9, "2.9", "2,9"}};
    for (const Case& c : cases) EXPECT_EQ(glNum(c.x), u(c.mn)) << c.x;
    L10n::current().setTable(QStringLiteral("en"), {});
    for (const Case& c : cases) EXPECT_EQ(glNum(c.x), u(c.en)) << c.x;
    EXPECT_EQ(glNum2(0.9), "0.90");
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(glNum2(0.9), "0,90");
}

}  // namespace
