#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QCoreApplication>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

QString shownText(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* item = app.find(key);
    return item ? drawnText(item) : QString();
}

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

struct Visit {
    const char* language;
    QSize size;
};

void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << visit.language << " " << visit.size.width() << "×" << visit.size.height();
}

class JourneyMoleculesLight : public ::testing::TestWithParam<Visit> {};

// A learner opens the molecules and light from the list, watches CO under infrared, picks
// water under microwaves and ozone under ultraviolet, and leaves both ways; every text readable
// after each step.
TEST_P(JourneyMoleculesLight, ChangesMoleculeAndBand)
{
    const Visit visit = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(visit.language)));
    app.resizeView(visit.size);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-molecules-light", "molecules-light", "atom"));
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
    ::testing::Values(Visit{"mn", QSize(1280, 720)}, Visit{"mn", QSize(854, 480)},
                      Visit{"mn", QSize(640, 400)}, Visit{"en", QSize(1280, 720)},
                      Visit{"en", QSize(854, 480)}, Visit{"en", QSize(640, 400)}),
    [](const auto& info) {
        return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
    });

}  // namespace
}  // namespace zirvel::journey
