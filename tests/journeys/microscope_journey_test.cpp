#include "app/features/simulators/sims/microscope/view/ms_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::journey {
namespace {

using namespace zirvel::microscope;

const QString kId = QStringLiteral("bio-sim-mikroskop");
const QString kScreen = QStringLiteral("bio-microscope");

class MicroscopeJourney : public BiologyLabJourney<BioMicroscopeSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    MsController& c() { return screen->controller(); }
    const MsScope& scope() { return c().scope(); }
    void shot(const char* name) { saveVisitShot(app, GetParam(), name); }
    // A drag through the middle of a wheel, `dy` pixels (negative: upwards).
    void turn(const char* wheel, double dy)
    {
        const QGraphicsItem* item = app.find(QString::fromLatin1(wheel));
        ASSERT_TRUE(item) << wheel;
        const QPointF mid = item->boundingRect().center();
        app.dragInItem(item, mid - QPointF(0, dy / 2), mid + QPointF(0, dy / 2));
    }
};

// A learner opens the microscope from the biology list on the onion peel at ×4, finds it with
// the coarse wheel, opens the diaphragm, turns to ×40 and sharpens it with the fine wheel,
// measures a cell along its length with the ruler, raises the stage into the slide and watches
// the warning clear, and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(MicroscopeJourney, FocusesTheOnionAtBothObjectivesMeasuresACellAndSeesAWarningClear)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(scope().slide, MsSlide::onion);
    EXPECT_EQ(scope().objective, MsObjective::x4);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("onion at ×4")));

    const double start = scope().stageUm;
    for (int i = 0; i < 40 && std::abs(scope().defocusUm()) > 30; ++i)
        turn("ms-coarse-wheel", scope().defocusUm() > 0 ? std::min(40.0, scope().defocusUm() / 30)
                                                        : std::max(-40.0, scope().defocusUm() / 30));
    EXPECT_GT(scope().stageUm, start);
    EXPECT_EQ(scope().focus(), MsFocus::sharp);
    shot("x4-sharp");

    const QGraphicsItem* light = app.find(QStringLiteral("ms-light"));
    ASSERT_TRUE(light);
    const double before = scope().diaphragm;
    const QRectF box = light->boundingRect();
    app.dragInItem(light, QPointF(box.left() + box.width() * 0.55, box.bottom() - 8),
                   QPointF(box.right() - 4, box.bottom() - 8));
    EXPECT_GT(scope().diaphragm, before) << "the diaphragm opens";

    ASSERT_TRUE(tap("ms-objective-x10"));
    ASSERT_TRUE(tap("ms-objective-x40"));
    ASSERT_TRUE(app.runUntil([&] { return scope().objective == MsObjective::x40; }, 2000));
    for (int i = 0; i < 40 && scope().focus() != MsFocus::sharp; ++i)
        turn("ms-fine-wheel", scope().defocusUm() > 0 ? 4 : -4);
    EXPECT_EQ(scope().focus(), MsFocus::sharp);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("onion at ×40")));
    shot("x40-sharp");

    ASSERT_TRUE(tap("ms-measure"));
    ASSERT_TRUE(app.runUntil([&] { return c().measuring(); }, 2000));
    const QGraphicsItem* field = app.find(QStringLiteral("ms-field"));
    ASSERT_TRUE(field);
    const MsView view = c().view();
    const MsCell* cell = c().sample().cellAt(view.toSample(field->boundingRect().center()));
    ASSERT_TRUE(cell);
    const QPointF axis(std::cos(cell->tilt), std::sin(cell->tilt));
    app.dragInItem(field, view.toScreen(cell->center - axis * cell->length * 0.45),
                   view.toScreen(cell->center + axis * cell->length * 0.45));
    ASSERT_TRUE(app.runUntil([&] { return c().measuredCell(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ms-ruler"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cell measured")));
    shot("measured");

    while (scope().warning != MsWarning::crash && scope().stageUm < 12000)
        ASSERT_TRUE(tap("ms-coarse-up"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ms-warning"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("crash warning")));
    shot("crash");
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("ms-warning")); }, 4000));
    EXPECT_EQ(scope().warning, MsWarning::none);

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, MicroscopeJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
