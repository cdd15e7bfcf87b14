#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"
#include "../shipped_language.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pc;

namespace {

const PcSub& byId(const char* id)
{
    return pcSubs()[size_t(pcIndexOf(QString::fromUtf8(id)))];
}

}  // namespace

TEST(PurityCurveTable, PartnersShareAFamilyAndMixturesMeltOverARange)
{
    ASSERT_EQ(pcSubs().size(), 8u);
    for (const PcSub& s : pcSubs()) {
        SCOPED_TRACE(s.id.toStdString());
        const int partner = pcIndexOf(s.partnerId);
        ASSERT_GE(partner, 0);
        EXPECT_EQ(pcSubs()[size_t(partner)].family, s.family);
        EXPECT_EQ(s.pure, s.meltLow == s.meltHigh);
        EXPECT_LT(s.startTemp, s.meltLow);
        EXPECT_LT(s.meltHigh, s.endTemp);
        const PcAxis axis = pcAxis(s.family);
        EXPECT_GE(s.startTemp, axis.min);
        EXPECT_LE(s.endTemp, axis.max);
    }
    EXPECT_EQ(byId("copper").color, 0xFFB87333u);
    EXPECT_EQ(pcIndexOf(QStringLiteral("nothing")), -1);
}

TEST(PurityCurveTable, AxesHaveTheirGridLines)
{
    EXPECT_EQ(pcAxis(PcFamily::water).gridLines(), (std::vector<double>{-20, 0, 20, 40}));
    EXPECT_EQ(pcAxis(PcFamily::wax).gridLines(), (std::vector<double>{20, 40, 60, 80, 100, 120}));
    EXPECT_EQ(pcAxis(PcFamily::metal).gridLines(),
              (std::vector<double>{700, 800, 900, 1000, 1100, 1200, 1300}));
}

TEST(PurityCurveModel, TemperatureWarmsPlateausOrSlopesThenWarmsAgain)
{
    struct Case {
        const char* id;
        double p;
        double temperature;
    };
    const PcStretches ice = pcStretches(byId("ice")), candle = pcStretches(byId("candle"));
    const PcStretches copper = pcStretches(byId("copper")), bronze = pcStretches(byId("bronze"));
    const auto within = [](const PcStretches& s, double share) {
        return s.meltStart + share * (s.meltEnd - s.meltStart);
    };
    const Case cases[] = {
        {"ice", 0, -24},
        {"ice", ice.meltStart / 2, -12},
        {"ice", ice.meltStart, 0},
        {"ice", within(ice, 0.5), 0},
        {"ice", ice.meltEnd, 0},
        {"ice", 1, 14},
        {"candle", within(candle, 0.75), 45 + 17 * 0.75},
        {"candle", candle.meltEnd, 62},
        {"saltwater", 0, -26},
        {"copper", within(copper, 0.5), 1085},
        {"bronze", bronze.meltEnd + (1 - bronze.meltEnd) / 2, 1120},
        {"ice", -1, -24},
        {"ice", 2, 14},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(pcTemperature(byId(k.id), k.p), k.temperature, 1e-9) << k.id << " at " << k.p;
    EXPECT_EQ(pcFormat(pcTemperature(byId("candle"), within(candle, 0.75))), QStringLiteral("58"));
}

TEST(PurityCurveModel, FormatsWholeDegreesWithARealMinusSign)
{
    const std::pair<double, const char*> cases[] = {
        {-26, "\u221226"}, {-0.4, "0"}, {-0.5, "\u22121"}, {0.5, "1"}, {1085, "1085"}, {-0.0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(pcFormat(value), QString::fromUtf8(text)) << value;
    EXPECT_EQ(byId("saltwater").meltLabel(), QStringLiteral("\u22126…\u22122°C"));
    EXPECT_EQ(byId("ice").meltLabel(), QStringLiteral("0°C"));
}

TEST(PurityCurveModel, TheStripAndTheNoteChangeAtTheStartOfMelting)
{
    const PcSub& ice = byId("ice");
    const PcStretches at = pcStretches(ice);
    const double middle = (at.meltStart + at.meltEnd) / 2;
    EXPECT_DOUBLE_EQ(pcMeltFraction(ice, at.meltStart), 0);
    EXPECT_NEAR(pcMeltFraction(ice, middle), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(pcMeltFraction(ice, at.meltEnd), 1);
    EXPECT_DOUBLE_EQ(pcMeltFraction(ice, 0.99), 1);

    EXPECT_EQ(pcState(ice, false, middle), PcState::solid);
    EXPECT_EQ(pcState(ice, true, at.meltStart), PcState::solid);
    EXPECT_EQ(pcState(ice, true, at.meltStart + 0.01), PcState::melting);
    EXPECT_EQ(pcState(ice, true, at.meltEnd), PcState::liquid);
    EXPECT_EQ(pcStateLabel(pcState(ice, true, at.meltStart)), QStringLiteral("ХАТУУ"));

    EXPECT_EQ(pcNote(ice, true, at.meltStart).title, QStringLiteral("0°C — температур ЗОГСЛОО!"));
    EXPECT_EQ(pcNote(ice, true, at.meltStart - 0.01).title, QStringLiteral("Хатуу үе халж байна"));
    EXPECT_EQ(pcNote(ice, false, 0.5).title, QStringLiteral("Бодисоо сонгоод «Халаах» дар"));
    EXPECT_EQ(pcNote(ice, true, at.meltEnd).body, ice.note);
    const PcSub& salt = byId("saltwater");
    EXPECT_EQ(pcNote(salt, true, 0.4).title, QStringLiteral("\u22126…\u22122°C — аажим хайлж байна"));
    EXPECT_EQ(pcNote(salt, true, 1).title,
              QStringLiteral("Хайлах муж: \u22126…\u22122°C — тодорхой цэггүй"));
}

TEST(PurityCurveModel, HeatButtonHasThreeStates)
{
    const PcHeatButton idle = pcHeatButton(false, false);
    const PcHeatButton heating = pcHeatButton(true, true);
    const PcHeatButton finished = pcHeatButton(true, false);
    EXPECT_EQ(idle.text, QStringLiteral("Халаах"));
    EXPECT_TRUE(idle.enabled);
    EXPECT_EQ(heating.text, QStringLiteral("Халааж байна…"));
    EXPECT_FALSE(heating.enabled);
    EXPECT_TRUE(heating.grey);
    EXPECT_EQ(finished.text, QStringLiteral("Дахин халаах"));
    EXPECT_TRUE(finished.enabled);
    EXPECT_FALSE(finished.grey);
}

TEST(PurityCurveModel, CompareModeKeepsTwoOfOneFamily)
{
    PurityCurve c;
    EXPECT_EQ(c.shown().size(), 1u);
    c.toggleCompare();
    ASSERT_EQ(c.shown().size(), 2u);
    EXPECT_EQ(c.shown()[1]->id, QStringLiteral("saltwater"));

    // Another family: the tapped one leads and brings its own partner.
    c.start();
    c.select(pcIndexOf(QStringLiteral("naphthalene")));
    EXPECT_FALSE(c.started());
    EXPECT_EQ(c.primary().id, QStringLiteral("naphthalene"));
    EXPECT_EQ(c.shown()[1]->id, QStringLiteral("candle"));
    EXPECT_EQ(c.axis().min, 10);

    // The same family: the tapped one becomes the partner, two pure substances side by side.
    c.select(pcIndexOf(QStringLiteral("stearic")));
    EXPECT_EQ(c.primary().id, QStringLiteral("naphthalene"));
    EXPECT_EQ(c.shown()[1]->id, QStringLiteral("stearic"));
    EXPECT_TRUE(c.highlighted(pcIndexOf(QStringLiteral("stearic"))));
    EXPECT_FALSE(c.highlighted(pcIndexOf(QStringLiteral("candle"))));

    // Tapping the primary again changes nothing but still ends the run.
    c.start();
    c.select(c.selected());
    EXPECT_FALSE(c.started());
    EXPECT_EQ(c.shown()[1]->id, QStringLiteral("stearic"));

    c.toggleCompare();
    EXPECT_EQ(c.shown().size(), 1u);
    c.select(pcIndexOf(QStringLiteral("bronze")));
    EXPECT_EQ(c.primary().id, QStringLiteral("bronze"));
    c.toggleCompare();
    EXPECT_EQ(c.shown()[1]->id, QStringLiteral("copper"));
}

// The strip names the state in every language as a state: pure water melted reads «LIQUID» in
// English, not the «LIQUIDS» of a list of liquids.
TEST(PurityCurveModel, TheStateWordIsAStateInEveryLanguage)
{
    const PcSub& ice = byId("ice");
    const PcState melted = pcState(ice, true, pcStretches(ice).meltEnd);
    const std::pair<const char*, const char*> rows[] = {
        {"en", "LIQUID"}, {"ru", "ЖИДКОЕ"}, {"fr", "LIQUIDE"}, {"es", "LÍQUIDO"}, {"pl", "CIECZ"}, {"mn", "ШИНГЭН"},
    };
    for (const auto& [code, word] : rows) {
        ShippedLanguage language(code);
        EXPECT_EQ(pcStateLabel(melted), QString::fromUtf8(word)) << code;
    }
}
