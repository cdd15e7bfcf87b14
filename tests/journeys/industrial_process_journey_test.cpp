#include "app/features/simulators/sims/industrial_process/view/ip_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the industrial processes from the simulator list and finds all eight, steps to
// the converter and opens its table, tunes the contact process (temperature by drag, catalyst,
// optimum) and ammonia synthesis (pressure by drag), takes the quiz to its result, and leaves by
// the back button; opened again, Escape leaves too. Every text reads whole, at both window sizes
// and in both languages.
void walkTheProcesses(const QString& language, QSize window)
{
    SCOPED_TRACE(language.toStdString() + " " + std::to_string(window.width()));
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    app.resizeView(window);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-industrial-process", "industrial-process", "reaction"));
    auto* screen = qobject_cast<ip::IndustrialProcessSimulator*>(app.find("industrial-process"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->state().pool().size(), 8u);
    ASSERT_TRUE(app.waitFor("ip-proc-contact"));
    EXPECT_TRUE(app.shown("ip-process-caption"));
    expectReadable(app, QStringLiteral("the processes at start"), true);

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.click("ip-next"));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().stageIndex() == 3; }, 2000));
    ASSERT_TRUE(app.click("ip-table"));
    ASSERT_TRUE(app.waitFor("ip-table-rows"));
    expectReadable(app, QStringLiteral("the converter's table"), true);

    ASSERT_TRUE(app.click("ip-mode-tune"));
    ASSERT_TRUE(app.waitFor("ip-t-slider"));
    const auto* slider = qobject_cast<QGraphicsWidget*>(app.find("ip-t-slider"));
    ASSERT_TRUE(slider);
    const QRectF track = slider->rect();
    app.dragInItem(slider, QPointF(track.left() + track.width() * (450.0 - 340) / 270, track.center().y()),
                   QPointF(track.left() + 4, track.center().y()));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().temperature() < 400; }, 2000));
    ASSERT_TRUE(app.click("ip-cat"));
    ASSERT_TRUE(app.runUntil([&] { return !screen->state().catalyst(); }, 2000));
    expectReadable(app, QStringLiteral("the contact process tuned"), true);
    ASSERT_TRUE(app.click("ip-optimum"));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().temperature() == 450 && screen->state().catalyst(); },
                             2000));

    ASSERT_TRUE(app.click("ip-proc-haber"));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().process().id == u"haber"; }, 2000));
    ASSERT_TRUE(app.waitFor("ip-p-slider"));
    const auto* pressure = qobject_cast<QGraphicsWidget*>(app.find("ip-p-slider"));
    ASSERT_TRUE(pressure);
    const QRectF pTrack = pressure->rect();
    app.dragInItem(pressure, QPointF(pTrack.left() + pTrack.width() * 290 / 390, pTrack.center().y()),
                   QPointF(pTrack.right() - 2, pTrack.center().y()));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().pressure() > 350; }, 2000));
    expectReadable(app, QStringLiteral("ammonia synthesis tuned"), true);

    ASSERT_TRUE(app.click("ip-mode-quiz"));
    ASSERT_TRUE(app.runUntil([&] { return screen->state().question() != nullptr; }, 2000));
    bool sawChoice = false;
    for (int n = 0; n < 6; ++n) {
        const ip::IpQuestion* q = screen->state().question();
        ASSERT_TRUE(q);
        if (q->kind == ip::IpQKind::order) {
            for (size_t s = 0; s < q->process->stages.size(); ++s)
                ASSERT_TRUE(app.click(QStringLiteral("ip-order-stage-%1").arg(s)));
        } else {
            if (!sawChoice)
                expectReadable(app, QStringLiteral("a choice question"), true);
            sawChoice = true;
            ASSERT_TRUE(app.click(QStringLiteral("ip-opt-%1").arg(q->answer)));
        }
        ASSERT_TRUE(app.runUntil([&] { return screen->state().answered(); }, 2000));
        if (n == 0)
            expectReadable(app, QStringLiteral("an order question answered"), true);
        ASSERT_TRUE(app.runUntil([&] { return screen->state().questionIndex() == n + 1; }, 4000));
    }
    ASSERT_TRUE(app.waitFor("sim-quiz-result"));
    EXPECT_EQ(screen->state().score(), 6);
    expectReadable(app, QStringLiteral("the quiz's result"), true);

    EXPECT_TRUE(app.leavesSimulatorBothWays("sim-industrial-process", "industrial-process", "reaction"));
}

TEST(JourneyIndustrialProcess, StudyTuneAndQuizInMongolianAndEnglishAtBothSizes)
{
    for (const QString& language : {QStringLiteral("mn"), QStringLiteral("en")})
        for (const QSize window : {QSize(1280, 720), QSize(854, 480)})
            walkTheProcesses(language, window);
}

}  // namespace
}  // namespace zirvel::journey
