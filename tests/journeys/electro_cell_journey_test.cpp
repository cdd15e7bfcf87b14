#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/electro_cell/view/electro_cell_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const ec::ElectroCellSimulator* cellOf(const JourneyApp& app)
{
    return qobject_cast<const ec::ElectroCellSimulator*>(app.find(QStringLiteral("electro-cell")));
}

bool openCell(JourneyApp& app)
{
    return app.openSimulator(QStringLiteral("sim-electro-cell"), QStringLiteral("electro-cell"),
                             QStringLiteral("reaction"))
           && app.waitFor(QStringLiteral("ec-circuit"), 3000);
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown(QStringLiteral("home")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.runUntil([&] { return app.shown(QStringLiteral("home")); }, 600);
    }
    return app.waitFor(QStringLiteral("home"), 3000);
}

// A learner opens the cell from the simulator list, watches the electrons, opens and closes the
// circuit, and leaves by the back button and by Escape; in three window sizes, every text readable.
void cellJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480), QSize(1380, 645)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        ASSERT_TRUE(openCell(app));
        const auto* cell = cellOf(app);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->closed());
        const double start = const_cast<ec::ElectroCellSimulator*>(cell)->electrons().value();
        ASSERT_TRUE(app.runUntil(
            [&] { return const_cast<ec::ElectroCellSimulator*>(cell)->electrons().value() != start; }, 3000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the closed cell"), true));

        ASSERT_TRUE(app.click(QStringLiteral("ec-circuit")));
        ASSERT_TRUE(app.runUntil([&] { return !cell->closed(); }, 3000));
        EXPECT_EQ(drawnText(app.find(QStringLiteral("ec-circuit-label"))),
                  tr(QStringLiteral("🔌 Хэлхээ таслав — дарж залгах")));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the open cell"), true));
        ASSERT_TRUE(app.click(QStringLiteral("ec-circuit")));
        ASSERT_TRUE(app.runUntil([&] { return cell->closed(); }, 3000));

        ASSERT_TRUE(app.click(QStringLiteral("sim-back")));
        ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("electro-cell")); }, 3000));
        ASSERT_TRUE(toHome(app));
        ASSERT_TRUE(openCell(app));
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("electro-cell")); }, 3000));
        ASSERT_TRUE(toHome(app));
    }
}

TEST(JourneyElectroCell, MongolianLearnerOpensAndClosesTheCircuit)
{
    cellJourney(QStringLiteral("mn"));
}

TEST(JourneyElectroCell, EnglishLearnerOpensAndClosesTheCircuit)
{
    cellJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
