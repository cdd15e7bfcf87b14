// Every duel mode of the lobby, its play area in the middle of a match and its result screen, in
// the whole app at the small window (854 × 480) in each shipped language: the texts are checked as
// the route sweep checks a page (layout_check.h). The app is offline; the match is the duel
// controller's state as the server's messages leave it, with the connection shown as up, so no
// veil covers the area.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/services/socket_service.h"
#include "app/shell/zirvel_app.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "platform/router/router.h"
#include "platform/state/providers.h"
#include "platform/time/clock.h"
#include "support/duel_samples.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace zirvel::journey {
namespace {

using namespace std::chrono_literals;
using namespace duel_samples;

// The signed-in learner of `signedInOptions`, as the duel knows the player.
const QString kMe = QStringLiteral("u1");

const LayoutRules kEveryRule{.scrollCue = true, .minTextPx = 9.0, .brokenWords = true, .partlyCovered = true};

// Until what the app draws stays the same over three looks (the texts and where they are).
void settle(JourneyApp& app)
{
    QStringList last;
    int still = 0;
    app.runUntil(
        [&] {
            QStringList now = app.visibleTexts();
            now.sort();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        2000);
}

// One app a language, so that the languages run side by side.
class DuelSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(DuelSweep, EveryModesPlayAreaAndResultReadWholeAtTheSmallWindow)
{
    const QString language = QString::fromLatin1(GetParam());
    JourneyOptions options = signedInOptions();
    options.window = QSize(854, 480);
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome(language));
    // Made on the app's clock, whose deadlines they hold.
    const std::vector<DuelSample> samples = duelSamples(kMe);
    ASSERT_EQ(samples.size(), 18u);
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto duel = root->container().notifier(duelControllerProvider);
    int pages = 0, texts = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const DuelSample& sample = samples[i];
        SCOPED_TRACE(sample.name);
        duel->patch([&](const DuelState&) {
            DuelState s;
            s.duelId = QStringLiteral("sweep-") + QString::fromLatin1(sample.name);
            s.mode = sample.mode;
            s.phase = DuelPhase::playing;
            s.opponent = DuelOpponent{QStringLiteral("Сараа"), std::nullopt, false};
            s.duration = 60s;
            s.remaining = 41s;
            s.startAtLocal = platform::time::nowMs() - 1000;
            sample.playing(s);
            return s;
        });
        (void)root->router().push(QStringLiteral("/duel/play"));
        ASSERT_TRUE(app.waitFor(QStringLiteral("duel-play")));
        settle(app);
        EXPECT_FALSE(app.shown(QStringLiteral("duel-area-not-built-") + DuelMode(sample.mode).wire()));
        for (const char* step : {"play", "result"}) {
            // The offline app's socket keeps failing to connect: the veil that says so is lifted
            // before each read, which runs no events.
            ASSERT_TRUE(app.runUntil([&] {
                auto& socket = platform::state::service(socketServiceProvider);
                if (!socket.connected.value())
                    socket.connected.setValue(true);
                return socket.connected.value() && !app.shown(QStringLiteral("duel-veil"));
            })) << sample.name << " " << step << ": the veil stays";
            app.saveShot(QStringLiteral("duel_%1_%2_%3").arg(language, QString::fromLatin1(sample.name), QLatin1String(step)));
            int checked = 0;
            const QStringList faults = textLayoutFaults(app, &checked, kEveryRule);
            for (const QString& fault : faults)
                ADD_FAILURE() << sample.name << " " << step << " — " << fault.toStdString();
            EXPECT_GT(checked, 0) << sample.name << " " << step << ": shows nothing to read";
            texts += checked;
            ++pages;
            if (QLatin1String(step) == QLatin1String("result"))
                break;
            duel->patch([&](const DuelState& s) {
                return s.copyWith([&](DuelState& n) {
                    n.phase = DuelPhase::ended;
                    sample.ended(n);
                });
            });
            ASSERT_TRUE(app.waitFor(sample.mode == DuelMode::eesh ? QStringLiteral("eesh-duel-result")
                                                                  : QStringLiteral("duel-result")))
                << sample.name;
            settle(app);
        }
        duel->patch([](const DuelState&) { return DuelState{}; });
        root->router().go(QStringLiteral("/"));
        ASSERT_TRUE(app.waitFor(QStringLiteral("home"))) << sample.name;
    }
    std::cout << "[ sweep    ] " << language.toStdString() << " duels: " << pages
              << " pages, " << texts << " texts read" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(, DuelSweep,
                         ::testing::Values("mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zirvel::journey
