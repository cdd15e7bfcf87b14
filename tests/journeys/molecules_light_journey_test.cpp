#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <QCoreApplication>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Turns the wheel over the molecule list until the item is in reach (a small window shows only
// part of the list), then clicks it.
bool pickMolecule(JourneyApp& app, const QString& key)
{
    QWidget* viewport = app.view()->viewport();
    for (int turn = 0; turn < 30 && !app.reachable(key); ++turn) {
        const QPointF at = app.rectInView(QStringLiteral("ml-molecules")).center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -60}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(100);
    }
    return app.click(key);
}

class JourneyMoleculesLight : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the molecules and light from the list, watches CO under infrared, picks
// water under microwaves and ozone under ultraviolet, and leaves both ways; every text readable
// after each step.
TEST_P(JourneyMoleculesLight, ChangesMoleculeAndBand)
{
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, GetParam(), QStringLiteral("sim-molecules-light"),
                                QStringLiteral("molecules-light"), QStringLiteral("atom"), 0));
    const QString passing = shownText(app, "ml-status-text");
    ASSERT_TRUE(passing.startsWith(QStringLiteral("CO: "))) << passing.toStdString();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("opened")));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ml-status-text") != passing; }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("CO vibrating")));

    ASSERT_TRUE(pickMolecule(app, "ml-mol-5"));
    ASSERT_TRUE(app.click("ml-band-0"));
    ASSERT_TRUE(app.runUntil(
        [&] {
            const QString s = shownText(app, "ml-status-text");
            return s.startsWith(QStringLiteral("H₂O: ")) && !s.endsWith(passing.mid(4));
        },
        3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("water turning")));

    ASSERT_TRUE(pickMolecule(app, "ml-mol-7"));
    ASSERT_TRUE(app.click("ml-band-3"));
    ASSERT_TRUE(app.runUntil(
        [&] {
            const QString s = shownText(app, "ml-status-text");
            return s.startsWith(QStringLiteral("O₃: ")) && !s.endsWith(passing.mid(4));
        },
        3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("ozone broken")));

    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-molecules-light", "molecules-light", "atom"));
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyMoleculesLight,
    ::testing::Values(SimVisit{"mn", QSize(1280, 720)}, SimVisit{"mn", QSize(854, 480)},
                      SimVisit{"mn", QSize(640, 400)}, SimVisit{"en", QSize(1280, 720)},
                      SimVisit{"en", QSize(854, 480)}, SimVisit{"en", QSize(640, 400)}),
    simVisitName);

}  // namespace
}  // namespace zirvel::journey
