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

// The river: each polluter tapped, then its solution dragged to its slot, two steps a polluter.
void solveTheRiver(JourneyApp& app)
{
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
}

// The city: each source tapped, then its solution dragged to its slot.
void solveTheCity(JourneyApp& app)
{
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
}

// The acid rain loop: each source dragged to the slot of its remedy.
void solveTheRain(JourneyApp& app)
{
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

struct EcoPuzzle {
    const char* name;
    void (*solve)(JourneyApp&);
};

const EcoPuzzle kPuzzles[] = {{"River", solveTheRiver}, {"City", solveTheCity}, {"Rain", solveTheRain}};

class JourneyEcoPuzzles : public ::testing::TestWithParam<std::tuple<EcoPuzzle, const char*>> {};

// A learner solves an ecology puzzle by taps and drags to its banner, checks that every text reads
// whole at the start, half way and at the end, and leaves by the back button and by Escape; in
// both window sizes. One test a puzzle and language, so that none runs for minutes.
TEST_P(JourneyEcoPuzzles, ALearnerSolvesThePuzzleInBothSizes)
{
    const auto& [puzzle, code] = GetParam();
    const QString language = QString::fromLatin1(code);
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3×%4")
                         .arg(QLatin1String(puzzle.name), language)
                         .arg(size.width())
                         .arg(size.height())
                         .toStdString());
        app.resizeView(size);
        app.run(200);
        puzzle.solve(app);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(, JourneyEcoPuzzles,
                         ::testing::Combine(::testing::ValuesIn(kPuzzles), ::testing::Values("mn", "en")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace zirvel::journey
