#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

struct Visit {
    const char* id;
    const char* screen;
    const char* category;
};

bool open(JourneyApp& app, const Visit& v)
{
    return app.openSimulator(QString::fromUtf8(v.id), QString::fromUtf8(v.screen),
                             QString::fromUtf8(v.category));
}

// Out by the back button, or by Escape, and on to home.
bool leave(JourneyApp& app, const Visit& v, bool byBack)
{
    if (byBack) {
        if (!app.click(QStringLiteral("sim-back")))
            return false;
    } else {
        app.pressKey(Qt::Key_Escape);
    }
    return app.runUntil([&] { return !app.shown(QString::fromUtf8(v.screen)); }, 3000)
           && app.escapeToHome();
}

// A learner opens each bonding simulator from the list: runs sodium chloride to its end, picks
// graphite, rubber and water, watches the electron sea, and leaves by the back button and by
// Escape; in both window sizes every text is whole and in reach, the lists scrolled to their end.
void bondJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    const Visit bond{"sim-ionic-bond", "ionic-bond", "atom"};
    const Visit lattice{"sim-ionic-lattice", "ionic-lattice", "atom"};
    const Visit sea{"sim-metallic-sea", "metallic-sea", "atom"};
    const Visit circuit{"sim-metal-nonmetal", "metal-nonmetal", "matter"};
    const Visit models{"sim-molecule-models", "molecule-models", "atom"};
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3")
                         .arg(language)
                         .arg(size.width())
                         .arg(size.height())
                         .toStdString());
        app.resizeView(size);

        ASSERT_TRUE(open(app, bond));
        ASSERT_TRUE(app.click(QStringLiteral("ib-pair-0")));
        ASSERT_TRUE(app.click(QStringLiteral("ib-play")));
        const auto* screen =
            qobject_cast<const ib::IonicBondSimulator*>(app.find(QStringLiteral("ionic-bond")));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(
            app.runUntil([&] { return screen->done() && screen->summaryOpacity() == 1.0; }, 5000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("sodium chloride formed"), true));
        ASSERT_TRUE(leave(app, bond, true));

        ASSERT_TRUE(open(app, lattice));
        ASSERT_TRUE(app.click(QStringLiteral("lat-row-5")));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("graphite"), true));
        ASSERT_TRUE(leave(app, lattice, false));

        ASSERT_TRUE(open(app, circuit));
        ASSERT_TRUE(app.click(QStringLiteral("mnm-material-4")));
        ASSERT_TRUE(app.waitFor(QStringLiteral("mnm-headline"), 2000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("rubber in the circuit"), true));
        ASSERT_TRUE(leave(app, circuit, true));

        ASSERT_TRUE(open(app, sea));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the electron sea"), true));
        ASSERT_TRUE(leave(app, sea, false));

        ASSERT_TRUE(open(app, models));
        ASSERT_TRUE(app.click(QStringLiteral("mm-mol-5")));
        ASSERT_TRUE(app.waitFor(QStringLiteral("mm-angle"), 2000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("water's model"), true));
        ASSERT_TRUE(leave(app, models, true));
    }
}

TEST(JourneyBondModels, MongolianLearnerVisitsTheFiveBondingSimulators)
{
    bondJourney(QStringLiteral("mn"));
}

TEST(JourneyBondModels, EnglishLearnerVisitsTheFiveBondingSimulators)
{
    bondJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
