#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/exercise/model/ex_stage_values.h"
#include "app/features/simulators/sims/exercise/view/ex_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::exercise;

const QString kId = QStringLiteral("bio-sim-dasgal-energi");
const QString kScreen = QStringLiteral("bio-exercise");

// The text of the fitted text keyed `key`, or of the first one inside it.
QString shownText(JourneyApp& app, const QString& key)
{
    std::function<QString(const QGraphicsItem*)> first = [&](const QGraphicsItem* item) -> QString {
        if (const auto* t = dynamic_cast<const FitText*>(item))
            return t->text();
        for (const QGraphicsItem* child : item->childItems())
            if (QString found = first(child); !found.isEmpty())
                return found;
        return {};
    };
    const QGraphicsObject* item = app.find(key);
    return item ? first(item) : QString();
}

bool litCard(JourneyApp& app, const QString& key)
{
    const auto* box = dynamic_cast<const DecoratedBox*>(app.find(key));
    return box && box->boxStyle().fill == QColor::fromRgba(0xFFFFF1DD);
}

class ExerciseJourney : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the sprint lesson from the biology list, runs the sprint to its end, counts a
// pulse by hand, makes the muscle cell work short of oxygen, and leaves by the back button and by
// Escape. Every text is whole and in reach.
TEST_P(ExerciseJourney, RunsASprintCountsAPulseAndStarvesTheMuscleCell)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioExerciseSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const ExController& c = screen->controller();
    EXPECT_EQ(c.activity(), ExActivity::sprint);

    ASSERT_TRUE(app.click(QStringLiteral("ex-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.run().phase == ExPhase::exercise && c.run().time >= 10; }, 5000));
    // Mid-sprint the tiles read the run and the energy bar shows the stores in use.
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, QStringLiteral("ex-hr")) == exTiles(c.run())[0].value; }, 500));
    EXPECT_GT(shownText(app, QStringLiteral("ex-hr")).toInt(), 80) << "the resting 70 climbs";
    EXPECT_TRUE(app.shown(QStringLiteral("ex-energy-now")));
    ASSERT_TRUE(app.runUntil([&] { return c.run().phase == ExPhase::done; }, 40000));
    EXPECT_EQ(c.trials().size(), 1u);
    app.run(50);
    EXPECT_EQ(shownText(app, QStringLiteral("ex-co")), exTiles(c.run())[4].value);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("sprint done")));

    ASSERT_TRUE(app.click(QStringLiteral("ex-mode-2")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == ExMode::pulse; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ex-plus"), 3000));
    ASSERT_TRUE(app.click(QStringLiteral("ex-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().counting; }, 2000));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("ex-plus")));
    EXPECT_EQ(c.lab().taps, 3);
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, QStringLiteral("ex-plus-text")) == QStringLiteral("+1 · 3"); }, 500));
    ASSERT_TRUE(app.runUntil([&] { return !c.lab().counting; }, 20000));
    ASSERT_TRUE(c.lab().lastCount);
    // Three taps against B's 18 beats are not filed: the rest cell stays empty; the friend's
    // count fills it.
    EXPECT_EQ(shownText(app, QStringLiteral("ex-b-rest")), QString());
    ASSERT_TRUE(app.click(QStringLiteral("ex-auto")));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, QStringLiteral("ex-b-rest")) == QStringLiteral("72"); }, 500));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hand count")));

    ASSERT_TRUE(app.click(QStringLiteral("ex-mode-1")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == ExMode::muscle; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ex-o2"), 3000));
    dragSliderTo(app, QStringLiteral("ex-o2"), -0.2);
    ASSERT_TRUE(app.runUntil([&] { return c.cell().o2 < 0.05; }, 3000));
    ASSERT_TRUE(app.click(QStringLiteral("ex-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.cell().lactic > 0; }, 10000));
    EXPECT_GT(c.cell().anaerobicCount, 0);
    ASSERT_TRUE(app.runUntil([&] { return litCard(app, QStringLiteral("ex-eq-ana")); }, 500));
    EXPECT_FALSE(litCard(app, QStringLiteral("ex-eq-aer")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("muscle short of oxygen")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, ExerciseJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
