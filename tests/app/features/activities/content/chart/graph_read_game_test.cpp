#include "app/features/activities/content/chart/graph_read_game.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/kit/choice_button.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"
#include "../chart_game_fixture.h"

#include "platform/ui/input/gesture_area.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

using platform::ui::GestureArea;

constexpr const char* kLine = R"({"type":"line","x":{"label":"t","unit":"мин","min":0,"max":10,"step":2,"snap":0.5},
    "y":{"label":"Хий","unit":"мл","min":0,"max":40,"step":10},"series":[{"points":[[0,5],[10,35]]}]})";
constexpr const char* kBar = R"({"type":"bar","x":{"label":"Төрөл","categories":["A","B","C"]},
    "y":{"min":0,"max":30,"step":10},"series":[{"values":[10,20,30]}]})";

class GraphReadScreen : public ChartGameScreen {
protected:
    GraphReadGame* open(const char* chart, const char* questions, bool inExam = false)
    {
        GraphReadGame::Content c;
        c.title = QStringLiteral("График");
        c.successLabel = QStringLiteral("Баяр хүргэе! ✨");
        c.chart = *GraphChart::tryParse(*jsonf::parse(QString::fromUtf8(chart)));
        c.questions = GraphQuestion::parseAll(*jsonf::parse(QString::fromUtf8(questions)), c.chart);
        return game = show(new GraphReadGame(std::move(c), inputs()), inExam);
    }
    QRectF plotInScene()
    {
        GestureArea* area = game->chartArea();
        const GraphChart chart = *GraphChart::tryParse(*jsonf::parse(QString::fromUtf8(kBar)));
        return area->mapRectToScene(chartPlotRect(chart, area->size(), {}));
    }
    GraphReadGame* game = nullptr;
};

TEST_F(GraphReadScreen, LinePickDragsToTheSnappedEdgeAndOnlyTheValueQuestionHasTheKeypad)
{
    open(kLine, R"([{"q":"Хэзээ?","type":"pickX","answer":10,"tol":0},
                    {"q":"Хэд?","type":"value","answer":20,"tol":0},
                    {"q":"Аль?","type":"mcq","options":["Өсөв","Буурав"],"correct":0}])");
    EXPECT_FALSE(find("graph-keypad"));
    // The stage keeps one height from question to question.
    const double stageHeight = game->frame()->geometry().stage.height();
    const QRectF area = game->chartArea()->mapRectToScene(game->chartArea()->rect());
    const QPointF start = area.center();
    press(start);
    moveTo(start, QPointF(area.right() + 80, start.y()), 6);
    release(QPointF(area.right() + 80, start.y()));
    settle();
    EXPECT_EQ(game->pickX(), 10);
    EXPECT_EQ(game->pickText(), u"10 мин");
    game->pressDone();
    EXPECT_EQ(game->index(), 1);
    time.advanceMs(BioDoneFlow::kStepMs);
    settle();
    EXPECT_TRUE(find("graph-keypad"));
    EXPECT_EQ(game->frame()->geometry().stage.height(), stageHeight);

    game->key(QStringLiteral("±"));  // only a minus sign: no answer yet
    game->pressDone();
    EXPECT_EQ(game->flow().feedback(), FeedbackState::wrong);
    game->key(QStringLiteral("⌫"));  // any key ends the wrong state
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
    for (const char* k : {"2", "0"})
        game->key(QString::fromUtf8(k));
    game->pressDone();
    EXPECT_EQ(game->index(), 2);
    time.advanceMs(BioDoneFlow::kStepMs);
    settle();
    EXPECT_FALSE(find("graph-keypad"));
    tap("graph-opt-0");
    EXPECT_EQ(game->choice(), 0);
    game->pressDone();
    EXPECT_TRUE(game->flow().solved());
    time.advanceMs(BioDoneFlow::kFinishMs);
    settle();
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(GraphReadScreen, BarPressOutsideThePlotKeepsThePick)
{
    open(kBar, R"([{"q":"Аль нь?","type":"pickX","answer":"b","explain":"B өндөр."}])");
    const QRectF plot = plotInScene();
    const double band = plot.width() / 3;
    click(QPointF(plot.left() + band * 1.5, plot.top() + 5));  // above the bar, inside the plot
    settle();
    EXPECT_EQ(game->pickCategory(), 1);
    click(QPointF(plot.left() - 10, plot.center().y()));
    click(QPointF(plot.right() + 10, plot.center().y()));
    settle();
    EXPECT_EQ(game->pickCategory(), 1);
    EXPECT_EQ(game->pickText(), u"B");
    game->pressDone();
    // An explanation makes the end a review, which waits for the learner.
    EXPECT_TRUE(game->flow().reviewing());
    ASSERT_EQ(game->reviewItems().size(), 1u);
    EXPECT_EQ(game->reviewItems()[0].answer, u"B");
}

TEST_F(GraphReadScreen, ExamDoneWithoutAnAnswerReportsTheQuestionsSoFar)
{
    open(kBar, R"([{"q":"1","type":"pickX","answer":0},{"q":"2","type":"pickX","answer":1},
                   {"q":"3","type":"pickX","answer":2},{"q":"4","type":"pickX","answer":0},
                   {"q":"5","type":"pickX","answer":1}])",
         true);
    const QRectF plot = plotInScene();
    click(QPointF(plot.left() + plot.width() / 6, plot.center().y()));
    settle();
    game->pressDone();
    EXPECT_EQ(game->index(), 1);
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 5}}));
}

TEST(ChoiceGridTest, FiveOptionsInALowPanelMakeAGridWithAnEmptyLastCell)
{
    test_support::TestEnv env;
    auto build = [](int, bool) -> QGraphicsWidget* {
        return new ChoiceButton(QStringLiteral("a"), false, {}, {});
    };
    ChoiceGrid grid(5, {}, build);
    grid.setGeometry(QRectF(0, 0, 300, 150));  // (150 − 4 × 6) / 5 < 30
    EXPECT_TRUE(grid.isGrid());
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.button(4)->geometry().left(), 0);
    EXPECT_FALSE(grid.button(5));
    EXPECT_GT(grid.button(4)->geometry().top(), grid.button(2)->geometry().top());

    ChoiceGrid tall(5, {}, build);
    tall.setGeometry(QRectF(0, 0, 300, 200));  // 35 each
    EXPECT_FALSE(tall.isGrid());
    EXPECT_LE(tall.button(0)->geometry().height(), 64);
    ChoiceGrid two(2, {}, build);
    two.setGeometry(QRectF(0, 0, 300, 20));
    EXPECT_FALSE(two.isGrid());
}

}  // namespace
}  // namespace zirvel::biokit
