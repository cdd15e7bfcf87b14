#include "journeys/journey_app.h"

#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "platform/ui/input/gesture_area.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openActivity(JourneyApp& app, const QString& location)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* root = qobject_cast<ZirvelApp*>(item->toGraphicsObject())) {
            (void)root->router().push(location);
            return;
        }
    FAIL() << "no app";
}

// A hand's drag in the view between two points of an item's local space.
void dragIn(JourneyApp& app, QGraphicsItem* item, QPointF from, QPointF to)
{
    QWidget* viewport = app.view()->viewport();
    const QPoint a = app.view()->mapFromScene(item->mapToScene(from));
    const QPoint b = app.view()->mapFromScene(item->mapToScene(to));
    QTest::mousePress(viewport, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(viewport, a + (b - a) * i / 6);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, b);
    app.run(80);
}

bool starShown(JourneyApp& app)
{
    return app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); });
}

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
    auto* area = game->chartArea();
    const QRectF plot = game->plotRect(area->size());
    const auto& y = game->def().chart.y;
    const auto cells = game->def().cells();
    for (const auto& cell : cells) {
        const double x = plot.left() + (cell.index + 0.5) * plot.width() / 4;
        const double v = game->def().target(cell).y();
        const double top = plot.bottom() - (v - y.min) / (y.max - y.min) * plot.height();
        dragIn(app, area, {x, plot.bottom() - 3}, {x, top + 4});
    }
    EXPECT_TRUE(game->board().allCorrect());
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->step(), biokit::DataPlotStep::question);
    area = game->chartArea();
    const QRectF shown = game->plotRect(area->size());  // the question's card is narrower
    const QPointF third(shown.left() + 2.5 * shown.width() / 4, shown.center().y());
    dragIn(app, area, third, third);
    EXPECT_EQ(game->pickCategory(), 2);
    app.click("bio-done");
    ASSERT_TRUE(starShown(app)) << app.visibleTexts().join(" | ").toStdString();
}

// A guest reads a point off the line, types a value with a miss on the way and chooses the
// trend, then reads the review.
TEST(JourneyChartGames, AGuestReadsTheGasGraphToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-types-graph-read"));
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
    ASSERT_TRUE(starShown(app)) << app.visibleTexts().join(" | ").toStdString();
}

// A guest gives the variables their roles, marks what stays the same and draws the conclusion
// beside the results with an outlier.
TEST(JourneyChartGames, AGuestPlansTheExperimentToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-types-plan"));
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
    ASSERT_TRUE(starShown(app)) << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
