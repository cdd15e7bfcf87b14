#include "journeys/biology_pack_seed.h"
#include "journeys/chart_steps.h"
#include "journeys/journey_app.h"
#include "journeys/steady_layout.h"

#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "platform/ui/input/gesture_area.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The small window a school laptop gives the app, in a language of the visit.
bool openSmallIn(JourneyApp& app, const QString& language, const QString& activityId)
{
    if (!firstRunIntoBiology(app) || !app.useLanguage(language))
        return false;
    app.host().window().setMinimumSize(QSize(854, 480));
    app.resizeView(QSize(854, 480));
    app.run(200);
    return app.openRoute(QStringLiteral("/activity/") + activityId);
}

class JourneyGrowthPlot : public ::testing::TestWithParam<const char*> {};

// The line plot of two seedlings: each of two taps puts the yellow cell's point where it was
// aimed, and neither the table nor the chart moves under the pointer meanwhile.
TEST_P(JourneyGrowthPlot, StaysPutUnderTwoTaps)
{
    const QString language = QString::fromLatin1(GetParam());
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(openSmallIn(app, language, QStringLiteral("bio-act-growth-plot")))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-plot-area")));
    auto* game = qobject_cast<biokit::DataPlotGame*>(app.find(QStringLiteral("data-plot-game")));
    ASSERT_TRUE(game);
    ASSERT_EQ(game->step(), biokit::DataPlotStep::plot);
    const auto before = namedPlaces(game);
    ASSERT_TRUE(before.contains(QStringLiteral("dp-table")));

    // The second point is aimed off its value, so the tap, not the table, decides where it goes.
    const std::vector<QPointF> aims{{2, 2.5}, {4, 4}};
    for (const QPointF aim : aims) {
        ASSERT_TRUE(game->active());
        const biokit::DataPlotCell cell = *game->active();
        const QPointF at = plotPixelOf(*game, aim);
        app.dragInItem(game->chartArea(), at, at);
        app.run(300);
        const auto placed = game->board().placedAt(cell);
        ASSERT_TRUE(placed) << "tap at " << aim.x() << ", " << aim.y();
        EXPECT_EQ(*placed, aim);
        EXPECT_EQ(movedParts(before, namedPlaces(game)), QStringList());
    }
    app.saveShot(QStringLiteral("growth_plot_two_taps_") + language);
}

INSTANTIATE_TEST_SUITE_P(, JourneyGrowthPlot, ::testing::Values("en", "ru"));

// The experiment plan: two taps on its variables' roles leave every part where it was.
TEST(JourneySteadyLayout, TheExperimentPlanStaysPutUnderTwoTaps)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    app.host().window().setMinimumSize(QSize(854, 480));
    app.resizeView(QSize(854, 480));
    app.run(200);
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-types-plan")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ep-var-0-iv")));
    auto* game = qobject_cast<biokit::ExperimentPlanGame*>(app.find("experiment-plan-game"));
    ASSERT_TRUE(game);
    const auto before = namedPlaces(game);
    for (const char* cell : {"ep-var-0-iv", "ep-var-1-dv"}) {
        ASSERT_TRUE(app.click(QString::fromLatin1(cell))) << cell;
        app.run(300);
        EXPECT_EQ(movedParts(before, namedPlaces(game)), QStringList()) << cell;
    }
}

}  // namespace
}  // namespace zirvel::journey
