#include "app/features/activities/content/chem_build/formula_build_game.h"

#include "../round_game_fixture.h"

namespace zirvel {
namespace {

const FbIon* ion(const char* key)
{
    return fbIonByKey(QString::fromUtf8(key));
}

std::vector<const FbIon*> ions(std::initializer_list<const char*> keys)
{
    std::vector<const FbIon*> out;
    for (const char* k : keys)
        out.push_back(ion(k));
    return out;
}

TEST(FormulaRound, ReadsBanksAroundTheTarget)
{
    struct Case {
        const char* name;
        const char* json;
        bool kept;
        std::vector<const FbIon*> cations;
        std::vector<const FbIon*> anions;
    };
    const Case cases[] = {
        {"the target goes in front", R"({"cation":"Na:1","anion":"Cl:-1","cations":["K:1","Ca:2"]})",
         true, ions({"Na:1", "K:1", "Ca:2"}), ions({"Cl:-1"})},
        {"a bank holding its target keeps its order, unknown keys drop, repeats stay",
         R"({"cation":"Na:1","anion":"SO4:-2","cations":["K:1","Na:1","Xx:1","K:1"],
             "anions":"SO4:-2"})",
         true, ions({"K:1", "Na:1", "K:1"}), ions({"SO4:-2"})},
        {"unknown target", R"({"cation":"Na:2","anion":"Cl:-1"})", false, {}, {}},
        {"an anion as the cation", R"({"cation":"Cl:-1","anion":"Cl:-1"})", false, {}, {}},
        {"no anion", R"({"cation":"Na:1"})", false, {}, {}},
    };
    for (const Case& c : cases) {
        const auto r = FormulaRound::fromMap(boost::json::parse(c.json).as_object());
        ASSERT_EQ(r.has_value(), c.kept) << c.name;
        if (!r)
            continue;
        EXPECT_EQ(r->cations, c.cations) << c.name;
        EXPECT_EQ(r->anions, c.anions) << c.name;
    }
}

class FormulaBuildTest : public RoundGameTest {
protected:
    FormulaBuildGame* open(std::vector<const char*> rounds, bool exam = false)
    {
        std::vector<FormulaRound> list;
        for (const char* json : rounds)
            list.push_back(*FormulaRound::fromMap(boost::json::parse(json).as_object()));
        return game = mount(
                   new FormulaBuildGame("Томьёо", "Гайхалтай!", std::move(list), inputs(), nullptr),
                   exam);
    }
    FormulaBuildGame* game = nullptr;
};

TEST_F(FormulaBuildTest, AWrongPairNamesItsCompoundAndClearsAfterItsTime)
{
    open({R"({"name":"төмрийн(II) хлорид","cation":"Fe:2","anion":"Cl:-1",
              "cations":["Fe:3"],"anions":["O:-2"]})",
          R"({"name":"нүүрсний хүчил","cation":"H:1","anion":"CO3:-2","anions":["HCO3:-1"]})"});
    game->pickCation(ion("Fe:3"));
    EXPECT_FALSE(game->wrong());  // one side: nothing judged
    game->pickAnion(ion("Cl:-1"));
    EXPECT_TRUE(game->wrong());
    EXPECT_EQ(game->verdictLine(), QStringLiteral("Энэ төмрийн(III) хлорид шүү дээ 🤔"));
    settle(500);
    game->pickAnion(ion("O:-2"));  // judged again, its time anew
    EXPECT_TRUE(game->wrong());
    settle(FormulaBuildGame::kWrongMs - 100);
    EXPECT_TRUE(game->picks().cation);
    settle(200);
    EXPECT_FALSE(game->picks().cation);
    EXPECT_FALSE(game->picks().anion);
    EXPECT_FALSE(game->wrong());

    click(centreOf("bank/cation/0"));  // Fe²⁺, put in front of the Fe³⁺ tile
    click(centreOf("bank/anion/0"));
    EXPECT_TRUE(game->currentSolved());
    EXPECT_EQ(game->verdictLine(), QStringLiteral("Зөв байна! 🎉"));
    settle(1200);
    ASSERT_EQ(game->roundIndex(), 1);
    // H⁺ with HCO₃⁻ gives carbonic acid as well: the asked compound is right.
    game->pickCation(ion("H:1"));
    game->pickAnion(ion("HCO3:-1"));
    EXPECT_TRUE(game->currentSolved());
    game->pressDone();
    settle(3040);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(FormulaBuildTest, AnExamStoresPairsAndJudgesNothing)
{
    open({R"({"cation":"Na:1","anion":"Cl:-1"})", R"({"cation":"H:1","anion":"O:-2",
              "anions":["OH:-1"]})"},
         true);
    game->pickCation(ion("Na:1"));
    game->pickAnion(ion("Cl:-1"));
    EXPECT_FALSE(game->currentSolved());
    EXPECT_EQ(game->verdictLine(), QString());
    game->examGoTo(1);
    game->pickCation(ion("H:1"));  // one side: touched, scores nothing
    game->pressDone();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 2));
    game->pickAnion(ion("OH:-1"));  // water either way
    game->pressDone();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], std::make_pair(2, 2));
    game->examGoTo(0);
    EXPECT_EQ(game->picks().cation, ion("Na:1"));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

}  // namespace
}  // namespace zirvel
