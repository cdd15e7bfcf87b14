#include "journeys/journey_app.h"
#include "journeys/journey_moves.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const char* kRiver[][2] = {{"sewage", "plant"}, {"dump", "bins"}, {"fertilizer", "compost"},
                           {"litter", "trees"}};
const char* kAcid[][2] = {{"factory", "scrubber"}, {"coal", "lowsulfur"}, {"car", "catalyst"},
                          {"diesel", "wind"}};

// A learner solves each ecology puzzle by taps and drags to its banner, checks that every text
// reads whole at the start, half way and at the end, and leaves by the back button and by
// Escape; in both window sizes.
void ecoJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);

        // The river.
        ASSERT_TRUE(app.openSimulator("sim-eco-cycle", "eco-cycle", "reaction"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the polluted river")));
        for (int i = 0; i < 4; ++i) {
            const QString spot = QString::fromLatin1(kRiver[i][0]);
            ASSERT_TRUE(app.click(QStringLiteral("eco-polluter-") + spot));
            ASSERT_TRUE(app.waitFor(QStringLiteral("eco-slot-") + spot));
            app.run(500);
            ASSERT_TRUE(drag(app, QStringLiteral("eco-sol-") + QLatin1String(kRiver[i][1]),
                             QStringLiteral("eco-slot-") + spot));
            EXPECT_TRUE(app.runUntil(
                [&] { return drawnText(app.find("eco-steps-text")).startsWith(QString::number(2 * i + 2)); }, 2000))
                << spot.toStdString() << ": " << drawnText(app.find("eco-steps-text")).toStdString();
            if (i == 1)
                EXPECT_TRUE(expectReadable(app, QStringLiteral("the river half way")));
        }
        ASSERT_TRUE(app.runUntil([&] { return drawnText(app.find("eco-steps-text")).contains(QStringLiteral("8/8")); }, 3000));
        app.run(600);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the restored river")));
        leaveBothWays(app, "sim-eco-cycle", "eco-cycle");

        // The city.
        ASSERT_TRUE(app.openSimulator("sim-air-cycle", "air-cycle", "reaction"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the smoky city")));
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i);
            ASSERT_TRUE(app.click(QStringLiteral("air-src-") + n));
            app.run(300);
            ASSERT_TRUE(drag(app, QStringLiteral("air-sol-") + n, QStringLiteral("air-slot-") + n));
            if (i == 1)
                EXPECT_TRUE(expectReadable(app, QStringLiteral("the city half way")));
        }
        ASSERT_TRUE(app.runUntil([&] { return drawnText(app.find("air-steps-text")).contains(QStringLiteral("8/8")); }, 3000));
        app.run(600);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the clean city")));
        leaveBothWays(app, "sim-air-cycle", "air-cycle");

        // The acid rain loop.
        ASSERT_TRUE(app.openSimulator("sim-acid-rain-cycle", "acid-rain-cycle", "reaction"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the acid rain"), true));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(app.waitFor(QStringLiteral("arc-src-") + QLatin1String(kAcid[i][0])));
            ASSERT_TRUE(drag(app, QStringLiteral("arc-src-") + QLatin1String(kAcid[i][0]),
                             QStringLiteral("arc-slot-") + QLatin1String(kAcid[i][1])));
            app.run(700);
            if (i == 1)
                EXPECT_TRUE(expectReadable(app, QStringLiteral("the rain half way"), true));
        }
        ASSERT_TRUE(app.runUntil([&] { return drawnText(app.find("arc-progress")).contains(QStringLiteral("4")); }, 3000));
        app.run(1200);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the clean rain"), true));
        leaveBothWays(app, "sim-acid-rain-cycle", "acid-rain-cycle");
    }
}

TEST(JourneyEcoPuzzles, MongolianLearnerSolvesTheRiverTheCityAndTheRain)
{
    ecoJourney(QStringLiteral("mn"));
}

TEST(JourneyEcoPuzzles, EnglishLearnerSolvesTheRiverTheCityAndTheRain)
{
    ecoJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
