#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "../shipped_language.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
rl::RlSub stateSub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

bool signText(const std::vector<LabSign>& signs, const char* text)
{
    return std::any_of(signs.begin(), signs.end(),
                       [&](const LabSign& s) { return s.text == QString::fromUtf8(text); });
}

const VlIndicator& phenolphthalein()
{
    for (const VlIndicator& i : vlIndicators())
        if (i.base == 0xFFE0559B)
            return i;
    throw std::runtime_error("fenol");
}
}  // namespace

TEST(VirtualLabState, FreshScreenAndWaterAlone)
{
    VirtualLabState s;
    EXPECT_EQ(s.group, QString::fromUtf8("Ус"));
    EXPECT_EQ(s.amount, 0.1);
    EXPECT_EQ(s.beaker.tempC, 25);
    EXPECT_TRUE(s.beaker.isEmpty());
    EXPECT_EQ(s.frame(0).volumeMl, 0);

    s.add(stateSub("H2O"), 2);
    EXPECT_NEAR(s.beaker.volumeMl(), 100, 1e-9);  // water comes by the 100 mL glass
    EXPECT_TRUE(s.latest.empty());
    EXPECT_TRUE(s.usedUp.empty());
    EXPECT_FALSE(s.event);
    EXPECT_EQ(s.phLabel(), QString::fromUtf8("саармаг (pH = 7)"));
    const VlFrame first = s.frame(2);
    EXPECT_EQ(first.liquid.alpha(), 0);
    EXPECT_TRUE(first.blobs.empty());
    EXPECT_EQ(s.frame(2.6).liquid, QColor::fromRgba(0xFFBFE3F5));
}

TEST(VirtualLabState, AmountAndTemperatureStayInRange)
{
    VirtualLabState s;
    // Water by the millilitre while its group is open, 10 mL to half a litre; the moles stay.
    s.stepAmount(-1);
    EXPECT_EQ(s.waterMl, 50);
    for (int i = 0; i < 20; ++i)
        s.stepAmount(1);
    EXPECT_EQ(s.waterMl, 500);
    EXPECT_EQ(s.amount, 0.1);
    // 1–2–5 steps from a hundredth of a mole to five moles.
    s.group = QString::fromUtf8("Хүчил");
    s.stepAmount(1);
    EXPECT_EQ(s.amount, 0.2);
    for (int i = 0; i < 20; ++i)
        s.stepAmount(1);
    EXPECT_EQ(s.amount, 5.0);
    s.stepAmount(-1);
    EXPECT_EQ(s.amount, 2.0);
    for (int i = 0; i < 20; ++i)
        s.stepAmount(-1);
    EXPECT_EQ(s.amount, 0.01);

    s.add(stateSub("H2O"), 0);
    s.setTemp(125, 1);
    EXPECT_EQ(s.beaker.tempC, 120);
    s.setTemp(-15, 1);
    EXPECT_EQ(s.beaker.tempC, -10);

    struct Row {
        double temp;
        bool steams;
    };
    for (const Row row : {Row{65, true}, Row{60, false}}) {
        s.setTemp(row.temp, 2);
        EXPECT_EQ(s.frame(2).steams, row.steams) << row.temp;
    }
}

TEST(VirtualLabState, WaterThenSodium)
{
    VirtualLabState s;
    s.add(stateSub("H2O"), 0);
    s.frame(0);
    s.add(stateSub("Na"), 10);
    ASSERT_TRUE(s.event);
    ASSERT_TRUE(s.event->metal);
    EXPECT_EQ(s.event->metal->formula, "Na");
    EXPECT_TRUE(s.event->floats);
    EXPECT_TRUE(s.event->molten);
    const auto signs = s.signs();
    EXPECT_TRUE(signText(signs, "H₂ хий ялгарлаа"));
    EXPECT_TRUE(signText(signs, "Шүлт үүссэн"));
    EXPECT_TRUE(s.isFormed("NaOH"));
    EXPECT_TRUE(s.usedUp.contains("Na"));
    ASSERT_TRUE(s.tableHint());
    EXPECT_TRUE(s.tableHint()->contains(QString::fromUtf8("«шинэ»")));

    // The event lasts five seconds.
    EXPECT_TRUE(s.frame(14.9).event);
    EXPECT_FALSE(s.frame(15).event);

    s.pickIndicator(phenolphthalein(), 20);
    EXPECT_EQ(s.liquidColor(), QColor::fromRgba(0xFFE0559B));
    EXPECT_EQ(s.frame(21.6).liquid, QColor::fromRgba(0xFFE0559B));
}

TEST(VirtualLabState, ColourChangeWaitsThenBlends)
{
    VirtualLabState s;
    s.add(stateSub("H2O"), 0);
    s.pickIndicator(phenolphthalein(), 0);
    const QColor before = s.frame(5).liquid;
    s.add(stateSub("Na"), 10);
    const QColor pink = QColor::fromRgba(0xFFE0559B);
    ASSERT_NE(before, pink);
    EXPECT_EQ(s.frame(11.2).liquid, before);
    EXPECT_NE(s.frame(11.5).liquid, pink);
    EXPECT_EQ(s.frame(11.8).liquid, pink);
    ASSERT_FALSE(s.blobs.empty());
    EXPECT_EQ(s.blobs.back().start, 10.25);
}

TEST(VirtualLabState, SilverNitrateAndSalt)
{
    VirtualLabState s;
    s.add(stateSub("H2O"), 0);
    s.add(stateSub("AgNO3"), 1);
    s.add(stateSub("NaCl"), 2);
    EXPECT_TRUE(signText(s.signs(), "Цагаан тунадас буув"));
    EXPECT_TRUE(s.isFormed("AgCl"));
    ASSERT_TRUE(s.event);
    EXPECT_FALSE(s.event->precipBefore);
    EXPECT_TRUE(s.frame(2).precipColor);
}

TEST(VirtualLabState, AddedSubstanceIsNeverNew)
{
    VirtualLabState s;
    s.add(stateSub("H2O"), 0);
    s.add(stateSub("Na"), 1);
    ASSERT_TRUE(s.isFormed("NaOH"));
    s.add(stateSub("HCl"), 2);  // takes all the hydroxide
    ASSERT_EQ(s.beaker.portionOf("NaOH"), nullptr);
    EXPECT_FALSE(s.isFormed("NaOH"));
    s.add(stateSub("NaOH"), 3);
    EXPECT_FALSE(s.isFormed("NaOH"));
}

TEST(VirtualLabState, EmptyingKeepsTheLearnersChoices)
{
    VirtualLabState s;
    s.group = QString::fromUtf8("Металл");
    s.stepAmount(1);
    s.infoTab = 1;
    s.add(stateSub("H2O"), 0);
    s.pickIndicator(phenolphthalein(), 0);
    s.add(stateSub("Na"), 1);
    s.empty();
    EXPECT_TRUE(s.beaker.isEmpty());
    EXPECT_EQ(s.beaker.tempC, 25);
    EXPECT_FALSE(s.indicator);
    EXPECT_FALSE(s.event);
    EXPECT_TRUE(s.formed.isEmpty());
    EXPECT_TRUE(s.blobs.empty());
    EXPECT_EQ(s.group, QString::fromUtf8("Металл"));
    EXPECT_EQ(s.amount, 0.2);
    EXPECT_EQ(s.infoTab, 1);
    EXPECT_FALSE(s.burnerBench);
}

// The hint under the table names what a reaction used up, with the verb in agreement: one
// reactant gone (sodium in water) and two neutralising each other exactly.
TEST(VirtualLabState, TheTableHintAgreesWithHowManyReactantsWereUsedUp)
{
    ShippedLanguage english("en");
    VirtualLabState one;
    one.add(stateSub("H2O"), 0);
    one.add(stateSub("Na"), 1);
    ASSERT_TRUE(one.tableHint());
    EXPECT_TRUE(one.tableHint()->startsWith(QStringLiteral("Na was used up completely, so it is not")))
        << one.tableHint()->toStdString();

    VirtualLabState two;
    two.add(stateSub("HCl"), 0);
    two.add(stateSub("NaOH"), 1);
    ASSERT_EQ(two.usedUp.size(), 2);
    ASSERT_TRUE(two.tableHint());
    EXPECT_TRUE(two.tableHint()->startsWith(
        QStringLiteral("HCl, NaOH were used up completely, so they are not in the table.")))
        << two.tableHint()->toStdString();
}

// A reagent left over after its reaction is what the learner put in, never «new»: calcium
// chloride beside the hydroxide it precipitated, whichever reagent is in excess.
TEST(VirtualLabState, AReagentLeftOverIsNeverNew)
{
    struct Case {
        const char* first;
        const char* second;
        const char* leftOver;
    };
    for (const Case c : {Case{"CaCl2", "NaOH", "CaCl2"}, Case{"NaOH", "CaCl2", "CaCl2"}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        VirtualLabState s;
        s.add(stateSub("H2O"), 0);
        s.add(stateSub(c.first), 1);
        s.add(stateSub(c.second), 2);
        ASSERT_NE(s.beaker.portionOf(c.leftOver), nullptr);
        EXPECT_TRUE(s.isFormed("NaCl"));
        EXPECT_FALSE(s.isFormed(c.leftOver));
    }
    // The engine's part: a hydroxide and a salt of the same metal exchange nothing.
    const rl::RlOutcome same = rl::rlReact(rl::rlSubOfFormula(QStringLiteral("Ca(OH)2")), stateSub("CaCl2"));
    EXPECT_FALSE(same.reacts);
}
