#include "app/features/activities/content/chem_build/formula_compose_game.h"

#include "../round_game_fixture.h"

namespace zirvel {
namespace {

const FbIon* ion(const char* key)
{
    return fbIonByKey(QString::fromUtf8(key));
}

TEST(ComposeRound, RefusesRoundsThatCannotBeComposed)
{
    struct Case {
        const char* name;
        const char* json;
        bool kept;
    };
    const Case cases[] = {
        {"plain", R"({"name":"кальцийн оксид","catKey":"Ca:2","anKey":"O:-2","nCat":1,"nAn":1})",
         true},
        {"other key names",
         R"({"name":"x","cation":"Ca:2","catKey":null,"anion":"O:-2","nCat":1,"nAn":1,
             "cations":["Na:1"]})",
         true},
        {"six", R"({"name":"x","catKey":"S:6","anKey":"F:-1","nCat":1,"nAn":6})", true},
        {"seven", R"({"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":7,"nAn":1})", false},
        {"zero", R"({"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":0,"nAn":1})", false},
        {"text count", R"({"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":"2","nAn":1})", false},
        {"fraction", R"({"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":2.0,"nAn":1})", false},
        {"empty name", R"({"name":"","catKey":"Ca:2","anKey":"O:-2","nCat":1,"nAn":1})", false},
        {"key not a text", R"({"name":"x","catKey":2,"anKey":"O:-2","nCat":1,"nAn":1})", false},
        {"unknown ion", R"({"name":"x","catKey":"Ca:3","anKey":"O:-2","nCat":1,"nAn":1})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeRound::fromMap(boost::json::parse(c.json).as_object()).has_value(), c.kept)
            << c.name;
    const auto r = ComposeRound::fromMap(boost::json::parse(cases[1].json).as_object());
    EXPECT_EQ(r->cationBank, (std::vector<const FbIon*>{ion("Ca:2"), ion("Na:1")}));
}

class FormulaComposeTest : public RoundGameTest {
protected:
    FormulaComposeGame* open(std::vector<const char*> rounds, bool exam = false)
    {
        std::vector<ComposeRound> list;
        for (const char* json : rounds)
            list.push_back(*ComposeRound::fromMap(boost::json::parse(json).as_object()));
        return game = mount(new FormulaComposeGame("Зохио", "Гайхалтай!", std::move(list),
                                                   inputs(), nullptr),
                            exam);
    }
    FormulaComposeGame* game = nullptr;
};

const char* kLime = R"({"name":"кальцийн оксид","catKey":"Ca:2","anKey":"O:-2","nCat":1,"nAn":1,
    "anions":["SO4:-2"],"cations":["Al:3"]})";

TEST_F(FormulaComposeTest, ABalancedFormulaWithOtherCountsIsWrong)
{
    open({kLime, kLime});
    EXPECT_EQ(game->chargeBadge(), QStringLiteral("Цэнэг: ?"));
    game->bump(1, 0);  // no cation yet: inert
    EXPECT_EQ(game->answer().nCat, 1);
    game->pickCation(ion("Ca:2"));
    game->pickAnion(ion("O:-2"));
    game->bump(1, 1);
    EXPECT_EQ(game->liveFormula(), QStringLiteral("Ca₂O₂"));
    EXPECT_EQ(game->chargeBadge(), QStringLiteral("Цэнэг тэнцлээ ✓"));
    // The one confirm is DONE: it judges the round, and the red stays with its reason until the
    // learner changes something.
    click(centreOf("round-done"));
    EXPECT_TRUE(game->wrong());
    EXPECT_FALSE(game->currentSolved());
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    settle(3000);
    EXPECT_TRUE(game->wrong());
    EXPECT_EQ(game->liveFormula(), QStringLiteral("Ca₂O₂"));  // left as the learner set it

    game->pickCation(ion("Al:3"));  // another ion keeps the counts
    game->pickAnion(ion("SO4:-2"));
    EXPECT_EQ(game->answer().nCat, 2);
    game->bump(0, 1);
    EXPECT_EQ(game->liveFormula(), QStringLiteral("Al₂(SO₄)₃"));
    EXPECT_EQ(game->chargeBadge(), QStringLiteral("Цэнэг тэнцлээ ✓"));
    game->bump(-1, -1);
    game->bump(0, -1);
    EXPECT_EQ(game->chargeBadge(), QStringLiteral("Цэнэг: +1"));
    game->bump(0, -1);  // at 1: inert
    EXPECT_EQ(game->answer().nAn, 1);
    for (int i = 0; i < 8; ++i)
        click(centreOf("compose-step/1"));
    EXPECT_EQ(game->answer().nCat, 6);
    EXPECT_EQ(game->chargeBadge(), QStringLiteral("Цэнэг: +16"));

    game->pickCation(ion("Ca:2"));
    game->pickAnion(ion("O:-2"));
    for (int i = 0; i < 5; ++i)
        game->bump(-1, 0);
    game->pressDone();
    EXPECT_TRUE(game->currentSolved());
    EXPECT_EQ(game->feedback(), FeedbackState::none);  // no finish before the last round
    settle(1140);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->answer().nCat, 1);
    EXPECT_FALSE(game->answer().cation);

    // The last round right: the same press finishes the activity.
    game->pickCation(ion("Ca:2"));
    game->pickAnion(ion("O:-2"));
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(FormulaComposeTest, AWrongCheckSaysWhatIsWrong)
{
    struct Case {
        const char* name;
        const char* cation;
        const char* anion;
        int catUp, anUp;
        const char* reason;
    };
    const Case cases[] = {
        {"other ions", "Al:3", "O:-2", 0, 0, "Эдгээр ион энэ нэгдлийг үүсгэдэггүй."},
        {"charges left over", "Ca:2", "O:-2", 1, 0, "Цэнэг тэнцээгүй байна: индексээ өөрчил."},
        {"balanced, not reduced", "Ca:2", "O:-2", 1, 1,
         "Цэнэг тэнцсэн ч хамгийн бага бүхэл тоогоор бич."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open({kLime});
        game->pickCation(ion(c.cation));
        game->pickAnion(ion(c.anion));
        game->bump(c.catUp, c.anUp);
        EXPECT_EQ(game->wrongReason(), QString());
        game->pressDone();
        EXPECT_TRUE(game->wrong());
        EXPECT_EQ(game->wrongReason(), QString::fromUtf8(c.reason));
        game->bump(0, c.anUp ? -1 : 1);  // any change takes the red and its reason away
        EXPECT_FALSE(game->wrong());
        EXPECT_EQ(game->feedback(), FeedbackState::none);
        EXPECT_EQ(doneCalls, 0);
    }
}

TEST_F(FormulaComposeTest, AnExamJudgesNothingAndScoresIonsAndCounts)
{
    open({kLime, kLime}, true);
    game->pickCation(ion("Ca:2"));
    game->bump(1, 0);  // the stepper works once its ion is picked
    EXPECT_EQ(game->answer().nCat, 2);
    game->pickAnion(ion("O:-2"));
    game->bump(-1, 0);
    game->pressDone();  // touched: to round 1
    EXPECT_EQ(game->roundIndex(), 1);
    game->bump(0, 1);  // counts alone never touch a round
    game->pressDone();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 2));
    EXPECT_FALSE(game->wrong());
}

}  // namespace
}  // namespace zirvel
