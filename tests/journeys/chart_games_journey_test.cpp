#include "journeys/chart_steps.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/chart/curve_read_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "platform/ui/input/gesture_area.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// From its topic a guest puts the variables on their axes, drags every bar to its height and
// picks the tallest one, to the star.
TEST(JourneyChartGames, ABarPlotFromItsTopicByDragsAlone)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-tile/groups");
    ASSERT_TRUE(app.waitFor("group-row:urval"));
    app.click("group-row:urval");
    ASSERT_TRUE(app.waitFor("topic-row:urvalyn-turluud"));
    app.click("topic-row:urvalyn-turluud");
    ASSERT_TRUE(app.waitFor("activity-tile:act-types-plot-bars"));
    app.click("activity-tile:act-types-plot-bars");
    ASSERT_TRUE(app.waitFor("data-plot-game"));
    auto* game = qobject_cast<biokit::DataPlotGame*>(app.find("data-plot-game"));
    ASSERT_TRUE(game);

    app.click("dp-var-x");
    app.click("dp-var-y");
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->step(), biokit::DataPlotStep::plot);
    ASSERT_TRUE(app.waitFor("dp-plot-area"));
    for (const auto& cell : game->def().cells())
        dragBarTo(app, *game, cell.index, game->def().target(cell).y());
    EXPECT_TRUE(game->board().allCorrect());
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->step(), biokit::DataPlotStep::question);
    tapBar(app, *game, 2);  // the question's card is narrower: the plot is read anew
    EXPECT_EQ(game->pickCategory(), 2);
    app.click("bio-done");
    ASSERT_TRUE(app.starShown()) << app.visibleTexts().join(" | ").toStdString();
}

// A guest reads a point off the line, types a value with a miss on the way and chooses the
// trend, then reads the review.
TEST(JourneyChartGames, AGuestReadsTheGasGraphToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-types-graph-read")));
    ASSERT_TRUE(app.waitFor("graph-read-game"));
    auto* game = qobject_cast<biokit::GraphReadGame*>(app.find("graph-read-game"));
    ASSERT_TRUE(game);
    // One drag along the chart, stopped where the read-out says 30 °C.
    auto* area = game->chartArea();
    const QRectF box = area->rect();
    QWidget* viewport = app.view()->viewport();
    auto inView = [&](double f) {
        return app.view()->mapFromScene(
            area->mapToScene(QPointF(box.left() + box.width() * f, box.center().y())));
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, inView(0.2));
    QPoint last = inView(0.2);
    for (int i = 0; i <= 60 && game->pickX() != 30.0; ++i) {
        last = inView(0.2 + i * 0.01);
        QTest::mouseMove(viewport, last);
        app.run(20);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, last);
    app.run(50);
    ASSERT_EQ(game->pickX(), 30.0);
    EXPECT_TRUE(app.visibleTexts().contains("Таны сонголт: 30 °C"));
    app.click("bio-done");
    app.run(1300);
    ASSERT_TRUE(app.waitFor("bio-key-4"));
    app.click("bio-key-4");
    app.click("bio-key-0");
    app.click("bio-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));
    app.click("bio-key-⌫");
    app.click("bio-key-5");
    app.click("bio-done");
    app.run(1300);
    ASSERT_TRUE(app.waitFor("graph-opt-0"));
    app.click("graph-opt-0");
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue"));
    app.click("bio-review-continue");
    ASSERT_TRUE(app.starShown()) << app.visibleTexts().join(" | ").toStdString();
}

// A guest gives the variables their roles, marks what stays the same and draws the conclusion
// beside the results with an outlier.
TEST(JourneyChartGames, AGuestPlansTheExperimentToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-types-plan")));
    ASSERT_TRUE(app.waitFor("experiment-plan-game"));
    auto* game = qobject_cast<biokit::ExperimentPlanGame*>(app.find("experiment-plan-game"));
    ASSERT_TRUE(game);
    for (const char* cell : {"ep-var-0-iv", "ep-var-1-dv", "ep-var-2-cv", "ep-var-3-cv"})
        EXPECT_TRUE(app.click(QString::fromLatin1(cell))) << cell;
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->partIndex(), 1);
    ASSERT_TRUE(app.runUntil([&] { return app.reachable("ep-line-0"); }));
    for (const char* line : {"ep-line-0", "ep-line-1", "ep-line-4"})
        EXPECT_TRUE(app.click(QString::fromLatin1(line))) << line;
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->partIndex(), 2);
    ASSERT_TRUE(app.waitFor("ep-results"));
    EXPECT_TRUE(app.shown("ep-res-1-2"));
    app.click("ep-opt-0");
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue"));
    app.click("bio-review-continue");
    ASSERT_TRUE(app.starShown()) << app.visibleTexts().join(" | ").toStdString();
}

// In English, a wrong reading of the solubility curves is refused with no star and its option
// marked; the right readings then play all six problems to the star.
TEST(JourneyChartGames, InEnglishAWrongReadingIsRefusedAndTheRightOnesEarnTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-equations-curve")));
    ASSERT_TRUE(app.waitFor("curve-read-game"));
    expectReadable(app, QStringLiteral("the curve reading"));
    auto* game = qobject_cast<CurveReadGame*>(app.find("curve-read-game"));
    ASSERT_TRUE(game);
    const int wrong = (game->reading().current().correct + 1) % 4;
    ASSERT_TRUE(app.click(QStringLiteral("curve-option-%1").arg(wrong)));
    ASSERT_TRUE(app.click("curve-done"));
    ASSERT_TRUE(app.runUntil([&] { return game->feedback() == FeedbackState::wrong; }));
    EXPECT_TRUE(app.runUntil([&] { return app.visibleTexts().contains("Not quite. Try again."); }))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    EXPECT_EQ(game->markedWrong(), wrong);
    EXPECT_EQ(game->reading().problem(), 0);
    expectReadable(app, QStringLiteral("the refused reading"));
    for (int p = 0; p < solubility::kProblems; ++p) {
        ASSERT_TRUE(app.runUntil([&] { return game->reading().problem() == p && !game->locked(); }))
            << p;
        ASSERT_TRUE(
            app.click(QStringLiteral("curve-option-%1").arg(game->reading().current().correct)));
        ASSERT_TRUE(app.click("curve-done"));
        ASSERT_TRUE(app.runUntil([&] { return game->locked(); })) << p;
    }
    ASSERT_TRUE(app.starShown()) << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
