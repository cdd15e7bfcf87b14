#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_stage.h"
#include "platform/app/random.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::ft;

namespace {

enum class Act { dripEthanol, dripSalt, ignite, wash, tabSalts, quizOnOff };

struct Step {
    Act act;
    const char* salt = "";
};

FlameTestLab& run(FlameTestLab& lab, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        switch (s.act) {
        case Act::dripEthanol: lab.select(kFtEthanol); lab.drip(); break;
        case Act::dripSalt: lab.select(QString::fromUtf8(s.salt)); lab.drip(); break;
        case Act::ignite: lab.ignite(); break;
        case Act::wash: lab.wash(); break;
        case Act::tabSalts: lab.setTab(1); break;
        case Act::quizOnOff: lab.toggleQuiz(); break;
        }
    }
    return lab;
}

QStringList formulas(const FlameTestLab& lab)
{
    QStringList out;
    for (const FtAmountRow& row : lab.amountRows())
        out << row.formula;
    return out;
}

}  // namespace

TEST(FlameTestLab, SaltColoursComeFromTheKitsFlameTable)
{
    const std::vector<std::pair<const char*, quint32>> pinned = {
        {"licl", 0xFFE8302A}, {"nacl", 0xFFFFC61A}, {"kcl", 0xFFB06CE8},  {"cacl2", 0xFFFF7A26},
        {"srcl2", 0xFFE02E68}, {"bacl2", 0xFFA8CF2E}, {"cuso4", 0xFF14B8A6}, {"fecl3", 0xFFF0B03C}};
    ASSERT_EQ(ftSalts().size(), pinned.size());
    for (size_t i = 0; i < pinned.size(); ++i) {
        const FtSalt& salt = ftSalts()[i];
        EXPECT_EQ(salt.id, QString::fromUtf8(pinned[i].first));
        EXPECT_EQ(salt.color, pinned[i].second) << salt.id.toStdString();
        bool inKit = false;
        for (const FlameEntry& e : flameTable())
            inKit |= e.cationLabel == salt.ion && e.color == salt.color;
        EXPECT_TRUE(inKit) << salt.id.toStdString();
    }
}

TEST(FlameTestLab, ActionSequences)
{
    test_support::TestEnv env;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool lit;
        quint32 flame;
        bool spark;
        QStringList rows;
    };
    const Case cases[] = {
        {"no ethanol, no flame", {{Act::ignite}}, false, kFtEthanolFlame, false, {}},
        {"a salt alone does not burn", {{Act::dripSalt, "nacl"}, {Act::ignite}}, false, 0xFFFFC61A,
         false, {"NaCl"}},
        {"ethanol lights blue", {{Act::dripEthanol}, {Act::ignite}, {Act::ignite}}, true,
         kFtEthanolFlame, false, {"C₂H₅OH"}},
        {"the last salt colours the flame, rows in table order",
         {{Act::dripEthanol}, {Act::ignite}, {Act::dripSalt, "kcl"}, {Act::dripSalt, "nacl"},
          {Act::dripSalt, "kcl"}},
         true, 0xFFB06CE8, false, {"C₂H₅OH", "NaCl", "KCl"}},
        {"iron sparks while it is last",
         {{Act::dripEthanol}, {Act::ignite}, {Act::dripSalt, "fecl3"}}, true, 0xFFF0B03C, true,
         {"C₂H₅OH", "FeCl₃"}},
        {"another salt after iron ends the sparks",
         {{Act::dripEthanol}, {Act::ignite}, {Act::dripSalt, "fecl3"}, {Act::dripSalt, "cuso4"}},
         true, 0xFF14B8A6, false, {"C₂H₅OH", "CuSO₄", "FeCl₃"}},
        {"iron on an unlit dish makes no sparks", {{Act::dripEthanol}, {Act::dripSalt, "fecl3"}},
         false, 0xFFF0B03C, false, {"C₂H₅OH", "FeCl₃"}},
        {"wash puts the flame out and empties the dish",
         {{Act::dripEthanol}, {Act::ignite}, {Act::dripSalt, "licl"}, {Act::wash}}, false,
         kFtEthanolFlame, false, {}},
        {"the quiz leaves the lab as it was",
         {{Act::dripEthanol}, {Act::dripSalt, "bacl2"}, {Act::quizOnOff}, {Act::ignite},
          {Act::wash}, {Act::quizOnOff}},
         false, 0xFFA8CF2E, false, {"C₂H₅OH", "BaCl₂"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::app::SeededRandom rng(1);
        FlameTestLab lab(rng);
        run(lab, c.steps);
        EXPECT_EQ(lab.lit(), c.lit);
        EXPECT_EQ(lab.flameColor(), c.flame);
        EXPECT_EQ(lab.spark(), c.spark);
        EXPECT_EQ(formulas(lab), c.rows);
    }
}

TEST(FlameTestLab, WashKeepsTheSelectionAndTrayAndTheTextsFollowTheDish)
{
    test_support::TestEnv env;
    platform::app::SeededRandom rng(2);
    FlameTestLab lab(rng);
    EXPECT_EQ(lab.explain().left(7), QStringLiteral("Эхлээд "));
    for (int i = 0; i < 5; ++i)
        lab.drip();
    // Five drops are 4.28 mmol, written as the language writes decimals.
    EXPECT_TRUE(lab.explain().startsWith(QStringLiteral("Этанол бэлэн (") + numText(4.28, 2) +
                                         QStringLiteral(" ммоль)")))
        << lab.explain().toStdString();
    EXPECT_EQ(lab.amountRows().front().amount, numText(4.28, 2) + QStringLiteral(" ммоль"));
    lab.setTab(1);
    lab.select(QStringLiteral("srcl2"));
    lab.drip();
    EXPECT_TRUE(lab.explain().startsWith(QStringLiteral("Этанол ба давс бэлэн.")));
    lab.ignite();
    EXPECT_TRUE(lab.explain().startsWith(QStringLiteral("Стронци Sr²⁺")));
    lab.wash();
    EXPECT_EQ(lab.selected(), QStringLiteral("srcl2"));
    EXPECT_EQ(lab.tab(), 1);
    EXPECT_FALSE(lab.lit());
    EXPECT_TRUE(lab.amountRows().empty());
    EXPECT_EQ(lab.explain().left(7), QStringLiteral("Эхлээд "));
    // An id that is not a reagent changes nothing.
    lab.select(QStringLiteral("gold"));
    EXPECT_EQ(lab.selected(), QStringLiteral("srcl2"));
}

TEST(FlameTestLab, QuizOverManySeeds)
{
    test_support::TestEnv env;
    bool sawRepeat = false;
    std::set<QString> targets;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::app::SeededRandom rng(seed);
        FlameTestLab lab(rng);
        lab.toggleQuiz();
        const int aim = int(seed % 11);  // right answers to give
        QString previous;
        int asked = 0;
        while (!lab.done()) {
            ASSERT_LT(asked, kFtQuestions);
            ++asked;
            const FtSalt* target = lab.target();
            ASSERT_TRUE(target);
            targets.insert(target->id);
            sawRepeat |= target->id == previous;
            previous = target->id;
            const auto& choices = lab.choices();
            ASSERT_EQ(choices.size(), 4u);
            std::set<QString> ids;
            for (const FtSalt* c : choices)
                ids.insert(c->id);
            ASSERT_EQ(ids.size(), 4u);
            ASSERT_TRUE(ids.count(target->id));
            EXPECT_EQ(lab.stageInputs().color, target->color);
            EXPECT_EQ(lab.stageInputs().spark, target->id == QStringLiteral("fecl3"));
            const FtSalt* wrong = choices[0] == target ? choices[1] : choices[0];
            const bool right = lab.questionIndex() < aim;
            lab.answer(right ? target->id : wrong->id);
            // A second tap changes neither the score nor the pick.
            const int score = lab.score();
            lab.answer(target->id);
            EXPECT_EQ(lab.score(), score);
            EXPECT_EQ(lab.answeredRight(), right);
            lab.next();
        }
        EXPECT_EQ(asked, kFtQuestions);
        EXPECT_EQ(lab.score(), aim);
    }
    EXPECT_TRUE(sawRepeat);
    EXPECT_EQ(targets.size(), ftSalts().size());
}

TEST(FlameTestLab, FeedbackNamesTheColourWhenRightAndTheElementWhenWrong)
{
    test_support::TestEnv env;
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        platform::app::SeededRandom rng(seed);
        FlameTestLab lab(rng);
        lab.toggleQuiz();
        if (lab.target()->id != QStringLiteral("nacl"))
            continue;
        EXPECT_EQ(lab.feedback(), QStringLiteral("Дөлний өнгийг ажиглаад ионоо сонго"));
        lab.answer(QStringLiteral("nacl"));
        EXPECT_EQ(lab.feedback(), QStringLiteral("Зөв! Na⁺ ШАР"));
        // The same question answered wrong, after a restart draws it again.
        lab.toggleQuiz();
        lab.toggleQuiz();
        while (lab.target()->id != QStringLiteral("nacl"))
            lab.restartQuiz();
        EXPECT_EQ(lab.questionIndex(), 0);
        EXPECT_EQ(lab.score(), 0);
        const QString wrong = lab.choices()[0]->id == QStringLiteral("nacl") ? lab.choices()[1]->id
                                                                             : lab.choices()[0]->id;
        lab.answer(wrong);
        EXPECT_EQ(lab.feedback(), QStringLiteral("Буруу. Зөв нь: Na⁺ Натри"));
        return;
    }
    FAIL() << "no seed drew sodium first";
}

TEST(FlameTestStage, GeometryFollowsTheStageAndTheDish)
{
    const QSizeF size(600, 400);
    auto geometry = [&](FtStageInputs in, double d = 0) { return ftStageGeometry(in, size, 0.3, d); };
    FtStageInputs lit{.lit = true, .ethanol = 1};
    const FtStageGeometry one = geometry(lit);
    EXPECT_DOUBLE_EQ(one.dishWidth, std::min(0.52 * 600, 300.0));
    EXPECT_NEAR(one.flameHeight, 0.265 * 400, 1e-9);
    lit.ethanol = 8;
    EXPECT_NEAR(geometry(lit).flameHeight, 0.44 * 400, 1e-9);
    lit.ethanol = 30;
    EXPECT_NEAR(geometry(lit).flameHeight, 0.44 * 400, 1e-9);
    EXPECT_FALSE(geometry(lit).pool);

    FtStageInputs pool{.ethanol = 1, .showPool = true};
    ASSERT_TRUE(geometry(pool).pool);
    EXPECT_NEAR(geometry(pool).pool->width() / geometry(pool).well.width(), 0.395, 1e-9);
    pool.ethanol = 12;
    EXPECT_NEAR(geometry(pool).pool->width() / geometry(pool).well.width(), 0.8, 1e-9);

    struct Specks {
        int drops;
        size_t dots;
    };
    for (const Specks s : {Specks{0, 0}, {1, 5}, {11, 15}, {12, 16}, {40, 16}})
        EXPECT_EQ(geometry({.saltDrops = s.drops}).specks.size(), s.dots) << s.drops;

    // The dish stops at 300 wide; the tube stays 12 to 20 and the stopcock 9 to 15.
    struct Size {
        QSizeF size;
        double dish, tube, stopcock;
    };
    for (const Size s : {Size{{200, 150}, 104, 12, 9}, {{320, 260}, 166.4, 16, 11.7},
                         {{1600, 900}, 300, 20, 15}}) {
        const FtStageGeometry g = ftStageGeometry({}, s.size, 0, 0);
        EXPECT_NEAR(g.dishWidth, s.dish, 1e-9);
        EXPECT_NEAR(g.tubeWidth, s.tube, 1e-9);
        EXPECT_NEAR(g.stopcock, s.stopcock, 1e-9);
    }

    // The drop falls only while its run is under way, from under the tip to the dish.
    EXPECT_FALSE(geometry({}, 0).drop);
    EXPECT_FALSE(geometry({}, 1).drop);
    ASSERT_TRUE(geometry({}, 0.01).drop);
    ASSERT_TRUE(geometry({}, 0.99).drop);
    EXPECT_NEAR(geometry({}, 0.001).drop->y(), 0.285 * 400 + 4, 0.5);
    EXPECT_NEAR(geometry({}, 0.999).drop->y(), 0.8 * 400 - 0.3 * one.dishHeight, 0.5);
    EXPECT_LT(geometry({}, 0.3).drop->y(), geometry({}, 0.6).drop->y());

    // Unlit, nothing of the flame, even with sparks asked for.
    const FtStageGeometry out = geometry({.lit = false, .spark = true, .ethanol = 5});
    EXPECT_FALSE(out.flame);
    EXPECT_TRUE(out.sparks.empty());
    const FtStageGeometry sparks = geometry({.lit = true, .spark = true, .ethanol = 5});
    EXPECT_EQ(sparks.sparks.size(), 16u);
    for (const FtSpark& s : sparks.sparks) {
        EXPECT_GE(s.opacity, 0);
        EXPECT_LE(s.opacity, 1);
        EXPECT_LT(s.centre.y(), sparks.base.y());
    }
}
