#include "app/features/simulators/sims/reaction_lab/model/reaction_lab_state.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::rl;

namespace {

RlSub sub(const char* id)
{
    return *rlSubById(QString::fromUtf8(id));
}

QStringList slots(const ReactionLabState& s)
{
    return {s.subA ? s.subA->formula : QStringLiteral("-"), s.subB ? s.subB->formula : QStringLiteral("-")};
}

const VlIndicator& fenol()
{
    return *vlIndicator(QStringLiteral("fenol"));
}

// Runs the lab's clock in frames of 1/60 s.
void run(ReactionLabState& s, double seconds)
{
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i)
        s.advance(1.0 / 60);
}

}  // namespace

TEST(ReactionLabState, OpensWithMagnesiumAndAcidAndFillsSlotsInTurn)
{
    test_support::TestEnv env;
    ReactionLabState s;
    EXPECT_EQ(slots(s), (QStringList{"Mg", "HCl"}));
    EXPECT_EQ(s.next, 0);
    EXPECT_EQ(s.category, QString::fromUtf8("Металл"));
    EXPECT_TRUE(s.outcome().reacts);
    EXPECT_EQ(s.tint(), s.targetTint());  // no colour change on opening

    s.pick(sub("Zn"));
    EXPECT_EQ(slots(s), (QStringList{"Zn", "HCl"}));
    s.pick(sub("CuSO4"));
    EXPECT_EQ(slots(s), (QStringList{"Zn", "CuSO4"}));
    s.pick(sub("Fe"));
    EXPECT_EQ(slots(s), (QStringList{"Fe", "CuSO4"}));
}

TEST(ReactionLabState, HeatingTakesOneSubstanceAndGivesTheSecondSlotBack)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.toggleHeat();
    EXPECT_EQ(slots(s), (QStringList{"CaCO3", "-"}));
    EXPECT_EQ(s.outcome().balancedEquation(), rlDecompose(sub("CaCO3")).balancedEquation());
    EXPECT_TRUE(s.outcome().reacts);
    EXPECT_FALSE(s.indicatorEnabled());
    s.pick(sub("Cu(OH)2"));
    EXPECT_EQ(slots(s), (QStringList{"Cu(OH)2", "-"}));
    s.toggleHeat();
    s.pick(sub("HCl"));
    EXPECT_EQ(slots(s), (QStringList{"Cu(OH)2", "HCl"}));
}

TEST(ReactionLabState, OneSubstanceAloneAsksForASecond)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.pick(sub("HCl"));
    EXPECT_FALSE(s.outcome().reacts);
    EXPECT_EQ(s.outcome().kind, QString::fromUtf8("Бодисоо сонгоно уу"));
    EXPECT_EQ(s.outcome().note, QString::fromUtf8("Зүүн талаас хоёр бодис сонгож холиорой."));
    EXPECT_TRUE(s.badges().empty());
    ASSERT_EQ(s.outcome().reactants().size(), 1u);
    EXPECT_EQ(s.outcome().reactants()[0].formula, QStringLiteral("HCl"));
    // An acid alone is a liquid: an indicator can go in and reads acidic.
    EXPECT_EQ(s.medium(), -1);
    s.pickIndicator(fenol());
    EXPECT_FALSE(s.verdict().isEmpty());

    s.reset();
    EXPECT_TRUE(s.outcome().reactants().empty());
    EXPECT_EQ(s.targetTint(), QColor::fromRgba(0xFFBFE3F5));
    EXPECT_TRUE(s.stageSubs().empty());
    EXPECT_FALSE(s.stageWet());
}

TEST(ReactionLabState, ADryPairLeavesTheIndicatorBarWithoutASolution)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.pick(sub("Fe"));
    s.pick(sub("S"));
    EXPECT_FALSE(s.indicatorEnabled());
    const RlIndMeasures m{{60, 70, 70, 60}, 90, 24};
    const RlIndLayout l = rlIndicatorLayout(400, m, s.indicatorEnabled(), s.heating, s.verdict());
    EXPECT_EQ(l.line, QString::fromUtf8("Индикаторыг уусмалд л дусаана — энд уусмал алга."));
    EXPECT_EQ(l.lineColor, 0xFF7A6B63u);

    s.toggleHeat();
    const RlIndLayout hot = rlIndicatorLayout(400, m, s.indicatorEnabled(), s.heating, s.verdict());
    EXPECT_NE(hot.line, l.line);
}

TEST(ReactionLabState, PhenolphthaleinColoursABaseOnlyAfterItsDrop)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.pick(sub("NaOH"));
    s.pick(sub("H2O"));
    ASSERT_EQ(s.medium(), 1);
    const QColor before = s.targetTint();
    s.pickIndicator(fenol());
    EXPECT_TRUE(s.dropping);
    run(s, 0.5);
    EXPECT_TRUE(s.dropping);
    EXPECT_EQ(s.targetTint(), before);
    // A second indicator mid-drop starts the drop again.
    s.pickIndicator(*vlIndicator(QStringLiteral("lakmus")));
    s.pickIndicator(fenol());
    run(s, 0.45);
    EXPECT_TRUE(s.dropping);
    run(s, 0.1);
    EXPECT_FALSE(s.dropping);
    const QColor pink = QColor::fromRgba(0xFFE0559B);
    const QColor target = s.targetTint();
    EXPECT_NEAR(target.redF(), before.redF() + 0.85 * (pink.redF() - before.redF()), 0.01);
    EXPECT_NEAR(target.greenF(), before.greenF() + 0.85 * (pink.greenF() - before.greenF()), 0.01);
    EXPECT_NE(s.tint(), target);  // gliding
    run(s, 0.6);
    EXPECT_EQ(s.tint(), target);

    // In an acid phenolphthalein stays colourless.
    s.reset();
    s.pick(sub("HCl"));
    s.pick(sub("H2O"));
    const QColor acid = s.targetTint();
    s.pickIndicator(fenol());
    run(s, 1);
    EXPECT_EQ(s.targetTint(), acid);
}

TEST(ReactionLabState, MagnesiumBurnsWithWhiteLightAndNoSeparateLightBadge)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.pick(sub("Mg"));
    s.pick(sub("O2"));
    ASSERT_TRUE(s.outcome().reacts);
    ASSERT_TRUE(s.outcome().flame);
    EXPECT_EQ(s.flameLabel(), QString::fromUtf8("Цагаан гэрэл"));
    const std::vector<RlBadge> badges = s.badges();
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.front().icon, RlBadgeIcon::flare);
    for (const RlBadge& b : badges)
        EXPECT_NE(b.text, QString::fromUtf8("✨ Гэрэл ялгарна"));
}

TEST(ReactionLabState, BadgesFollowTheirTableOrder)
{
    test_support::TestEnv env;
    ReactionLabState s;
    s.reset();
    s.pick(sub("Na"));
    s.pick(sub("H2O"));
    const RlOutcome& o = s.outcome();
    ASSERT_TRUE(o.reacts);
    std::vector<QString> texts;
    for (const RlBadge& b : s.badges())
        texts.push_back(b.text);
    // Flame, gas, heat, then the alkali: each after the ones before it in the table.
    auto at = [&](const QString& t) {
        return std::find(texts.begin(), texts.end(), t) - texts.begin();
    };
    ASSERT_TRUE(o.gas);
    const auto gas = at(QString::fromUtf8("🫧 H₂ хий ялгарна"));
    const auto alkali = at(QString::fromUtf8("Шүлт үүссэн"));
    ASSERT_LT(gas, std::ptrdiff_t(texts.size()));
    ASSERT_LT(alkali, std::ptrdiff_t(texts.size()));
    EXPECT_LT(gas, alkali);
    if (s.flameLabel())
        EXPECT_EQ(at(*s.flameLabel()), 0);
    EXPECT_TRUE(s.alkaliFormed());

    // Magnesium hydroxide is a base, but not counted as an alkali.
    s.reset();
    s.pick(sub("Mg"));
    s.pick(sub("H2O"));
    EXPECT_FALSE(s.alkaliFormed());
}

TEST(ReactionLabLayout, EquationsStageAndIndicatorRowAtSomeSizes)
{
    struct Eq {
        double column, indicator, height;
    };
    for (const Eq c : {Eq{600, 60, 240}, Eq{900, 60, 280}, Eq{200, 60, 64}, Eq{100, 60, 0}})
        EXPECT_DOUBLE_EQ(rlEquationsHeight(c.column, c.indicator), c.height) << c.column;

    struct Stage {
        double w, h;
        QSizeF box;
    };
    for (const Stage c : {Stage{600, 200, {176, 200}}, Stage{600, 400, {288, 360}},
                          Stage{1000, 400, {300, 375}}, Stage{100, 60, {60, 60}},
                          Stage{100, 150, {96, 120}}})
        EXPECT_EQ(rlStageBox(c.w, c.h), c.box) << c.w << "×" << c.h;

    const RlIndMeasures m{{60, 70, 70, 60}, 90, 24};  // buttons 272 wide with their gaps
    struct Ind {
        double width;
        bool inlineTitle, fit;
        int rows;
        double height;
    };
    for (const Ind c : {Ind{400, true, false, 1, 24}, Ind{300, false, true, 1, 24},
                        Ind{240, false, true, 1, 24 * 240 / 272.0}, Ind{200, false, false, 2, 52},
                        Ind{100, false, false, 4, 108}}) {
        const RlIndLayout l = rlIndicatorLayout(c.width, m, true, false, {});
        EXPECT_EQ(l.inlineTitle, c.inlineTitle) << c.width;
        EXPECT_EQ(l.fit, c.fit) << c.width;
        EXPECT_EQ(l.rows, c.rows) << c.width;
        EXPECT_NEAR(l.buttonsHeight, c.height, 1e-9) << c.width;
        EXPECT_EQ(l.lineIsTitle, !c.inlineTitle) << c.width;
    }
}
