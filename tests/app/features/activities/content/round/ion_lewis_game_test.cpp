#include "app/features/activities/content/round/ion_lewis_game.h"
#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

#include "platform/ui/paint/recording_device.h"
#include "../round_game_fixture.h"

#include <QPainter>

namespace zirvel {
namespace {

TEST(IonRound, RefusesGoalsTheElectronsCannotReach)
{
    struct Case {
        const char* name;
        const char* json;
        bool kept;
    };
    const Case cases[] = {
        {"sodium", R"({"symbol":"Na","name":"Натри","valence":1,"targetCharge":1})", true},
        {"text numbers", R"({"symbol":"O","name":"O","valence":"6","targetCharge":"-2"})", true},
        {"lowest reachable", R"({"symbol":"X","name":"X","valence":1,"targetCharge":-7})", true},
        {"below reach", R"({"symbol":"X","name":"X","valence":1,"targetCharge":-8})", false},
        {"above the valence", R"({"symbol":"X","name":"X","valence":2,"targetCharge":3})", false},
        {"goal zero", R"({"symbol":"X","name":"X","valence":2,"targetCharge":0})", false},
        {"fraction", R"({"symbol":"X","name":"X","valence":2.0,"targetCharge":2})", false},
        {"valence nine", R"({"symbol":"X","name":"X","valence":9,"targetCharge":1})", false},
        {"no name", R"({"symbol":"X","valence":2,"targetCharge":2})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IonRound::fromMap(boost::json::parse(c.json).as_object()).has_value(), c.kept)
            << c.name;
}

TEST(IonRound, ChargeTexts)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {1, "+"}, {2, "2+"}, {-1, "\u2212"}, {-2, "2\u2212"}};
    for (const auto& [charge, text] : cases)
        EXPECT_EQ(fbChargeText(charge), QString::fromUtf8(text)) << charge;
}

class IonLewisTest : public RoundGameTest {
protected:
    IonLewisGame* open(std::vector<std::pair<int, int>> rounds, bool exam = false)
    {
        std::vector<IonRound> list;
        for (auto [valence, target] : rounds)
            list.push_back({"X", "Элемент", valence, target, "2, 8, 1", "2, 8"});
        return game = mount(
                   new IonLewisGame("Ион", "Гайхалтай!", std::move(list), inputs(), nullptr), exam);
    }
    IonLewisGame* game = nullptr;
};

TEST_F(IonLewisTest, TheRoundIsSolvedWhenTheChargeLandsOnTheGoal)
{
    open({{1, 1}, {6, -2}});
    EXPECT_EQ(game->electrons(), 1);
    game->adjust(+1);  // away from the goal first
    EXPECT_EQ(game->charge(), -1);
    game->adjust(-1);
    game->adjust(-1);
    EXPECT_EQ(game->charge(), 1);
    EXPECT_TRUE(game->currentSolved());
    game->adjust(+1);  // solved: nothing
    EXPECT_EQ(game->electrons(), 0);
    settle(1100);
    EXPECT_EQ(game->roundIndex(), 0);
    settle(200);
    EXPECT_EQ(game->roundIndex(), 1);
    EXPECT_EQ(game->electrons(), 6);

    click(centreOf("ion-more"));
    click(centreOf("ion-more"));
    EXPECT_EQ(game->electrons(), 8);
    EXPECT_TRUE(game->currentSolved());
}

TEST_F(IonLewisTest, APressAtABoundChangesNothingAndLeavesThePill)
{
    open({{2, -2}, {1, 1}});
    game->adjust(-1);
    game->adjust(-1);
    EXPECT_EQ(game->electrons(), 0);
    game->pressDone();  // an open round: a word to finish it, not a verdict
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    game->adjust(-1);  // at 0: nothing, and the pill stays
    EXPECT_EQ(game->electrons(), 0);
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    game->adjust(+1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    for (int i = 0; i < 10; ++i)
        game->adjust(+1);
    EXPECT_EQ(game->electrons(), 4);
    EXPECT_TRUE(game->currentSolved());
}

TEST_F(IonLewisTest, AnExamCountsARoundAtItsValenceAsUntouched)
{
    open({{1, 1}, {7, -1}}, true);
    game->adjust(-1);
    EXPECT_FALSE(game->currentSolved());
    game->pressDone();  // touched: to round 1, untouched at its valence
    EXPECT_EQ(game->roundIndex(), 1);
    game->pressDone();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 2));
    game->examGoTo(0);
    EXPECT_EQ(game->electrons(), 0);
}

TEST_F(IonLewisTest, AnExamShowsNeitherTheChargeBadgeNorTheHint)
{
    const auto shownTexts = [this] {
        platform::ui::RecordingDevice device(QSize(1280, 720));
        QPainter painter(&device);
        scene.render(&painter, QRectF(0, 0, 1280, 720), scene.sceneRect());
        painter.end();
        return device.texts();
    };
    const QString hint = QStringLiteral("2 электрон алдана");
    for (const bool exam : {false, true}) {
        SCOPED_TRACE(exam ? "exam" : "practice");
        open({{2, 2}}, exam);  // the goal reads "2+"
        game->adjust(-1);     // a charge of +1: the badge would read "+"
        const QStringList texts = shownTexts();
        EXPECT_EQ(texts.contains(hint), !exam);
        EXPECT_EQ(texts.contains(QStringLiteral("+")), !exam);
    }
}

}  // namespace
}  // namespace zirvel
