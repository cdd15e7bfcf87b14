// kill_learner: the desktop app started as zirvel_app starts it (its window, start-up, profile
// and server), with a learner who signs in and finishes activities through the step the ✓ of
// the activity page runs, one after another; an id written "play:<id>" (a card lesson) is
// opened on its page instead and read to its last card, whose ✓ starts the success pause that
// ends in the finish. It says on stdout what it does:
//   SIGNED-IN <user id>
//   PRESS <activity id>        the ✓ was pressed: the finish is under way
//   DONE <activity id> saved|unsaved|refused
//   DRAINED                    (--drain) nothing of this learner waits in the queue any more
// It is the learner of tools/kill_learner_run.py, which kills it with SIGKILL at any of these
// moments and checks on the server that every finish arrived exactly once.
//
// Usage: kill_learner --email E --password P [--drain] [--pause-ms N] [play:]ACTIVITY_ID...
// The profile and the server come from the environment (HOME, ZIRVEL_APP_SUPPORT_DIR,
// ZIRVEL_BACKEND_URL), as for zirvel_app.
#include "app/core/services/auth_session.h"
#include "app/data/offline_store.h"
#include "app/features/activities/activity_completion.h"
#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"
#include "app/shell/zirvel_app.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "host/app_host.h"
#include "host/host_platform.h"
#include "platform/time/async.h"
#include "platform/router/router.h"
#include "platform/time/pending_work.h"
#include "platform/ui/scene/screen_host.h"

#include <QApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <cstdio>

namespace {

using namespace std::chrono_literals;
using zirvel::ZirvelApp;

struct Plan {
    QString email;
    QString password;
    bool drain = false;
    int pauseMs = 150;
    QStringList activities;
};

void say(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The cards of the activity page on screen, if one shows a card game.
zirvel::PagedCardsGame* cardsOnScreen()
{
    ZirvelApp* app = ZirvelApp::current();
    if (!app || !app->screens() || !app->screens()->scene())
        return nullptr;
    for (QGraphicsItem* item : app->screens()->scene()->items()) {
        auto* page = qobject_cast<zirvel::ActivityDetailScreen*>(item->toGraphicsObject());
        if (page && page->game())
            if (auto* cards = qobject_cast<zirvel::PagedCardsGame*>(page->game()))
                return cards;
    }
    return nullptr;
}

// Opens the card lesson's page and reads it to the end: "PRESS" at the ✓ of its last card, then
// "DONE" once the page has finished and closed. False when no card game showed.
QCoro::Task<bool> playCards(QString id)
{
    const QString path = QStringLiteral("/activity/") + id;
    ZirvelApp::current()->router().go(path);
    QPointer<zirvel::PagedCardsGame> cards;
    for (int i = 0; i < 300 && !cards; ++i) {
        co_await platform::time::sleepFor(50ms);
        cards = cardsOnScreen();
    }
    if (!cards)
        co_return false;
    // Each early ✓ turns one card on.
    while (cards && cards->highestSeen() < cards->count() - 1) {
        cards->pressDone();
        co_await platform::time::sleepFor(700ms);
    }
    if (!cards)
        co_return false;
    say(QStringLiteral("PRESS ") + id);
    cards->pressDone();
    while (ZirvelApp::current()->currentLocation() == path)
        co_await platform::time::sleepFor(50ms);
    say(QStringLiteral("DONE ") + id + QStringLiteral(" saved"));
    co_return true;
}

QCoro::Task<void> learn(Plan plan)
{
    while (!ZirvelApp::current())
        co_await platform::time::sleepFor(50ms);
    platform::state::ProviderContainer* container = &ZirvelApp::current()->container();
    while (container->read(zirvel::authControllerProvider).loading)
        co_await platform::time::sleepFor(50ms);
    // Signed in again at every start (a session does not outlive the process without a keyring);
    // a server that is away is asked again until it answers.
    while (!container->read(zirvel::authControllerProvider).user) {
        co_await container->notifier(zirvel::authControllerProvider)
            ->login(plan.email, plan.password);
        if (!container->read(zirvel::authControllerProvider).user)
            co_await platform::time::sleepFor(300ms);
    }
    say(QStringLiteral("SIGNED-IN ") + *zirvel::AuthSession::userId());
    for (const QString& entry : plan.activities) {
        if (entry.startsWith(u"play:")) {
            const QString id = entry.mid(5);
            if (!co_await playCards(id))
                say(QStringLiteral("MISSING ") + id);
            continue;
        }
        const QString& id = entry;
        const std::optional<zirvel::Activity> activity =
            co_await container->future(zirvel::activityByIdProvider(id));
        if (!activity) {
            say(QStringLiteral("MISSING ") + id);
            continue;
        }
        say(QStringLiteral("PRESS ") + id);
        QString outcome = QStringLiteral("saved");
        try {
            const zirvel::CompletionResult result =
                co_await zirvel::completeActivityStep(container->handle(), *activity);
            if (result.unsaved)
                outcome = QStringLiteral("unsaved");
        } catch (const std::exception&) {
            outcome = QStringLiteral("refused");
        }
        say(QStringLiteral("DONE ") + id + u' ' + outcome);
        const int pause = int(QRandomGenerator::global()->bounded(plan.pauseMs + 1));
        co_await platform::time::sleepFor(std::chrono::milliseconds(pause));
    }
    if (plan.drain) {
        const auto user = zirvel::AuthSession::userId();
        for (;;) {
            const auto pending =
                co_await service(zirvel::offlineStoreProvider).pendingCompletions();
            if (std::none_of(pending.begin(), pending.end(), [&](const auto& e) {
                    return zirvel::OfflineStore::visibleTo(e, user);
                }))
                break;
            co_await platform::time::sleepFor(200ms);
        }
        say(QStringLiteral("DRAINED"));
        QCoreApplication::exit(0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Zirvel"));
    application.setOrganizationName(QStringLiteral("Zirvel"));
    Plan plan;
    const QStringList args = application.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--email" && i + 1 < args.size())
            plan.email = args[++i];
        else if (a == u"--password" && i + 1 < args.size())
            plan.password = args[++i];
        else if (a == u"--pause-ms" && i + 1 < args.size())
            plan.pauseMs = args[++i].toInt();
        else if (a == u"--drain")
            plan.drain = true;
        else
            plan.activities << a;
    }
    if (plan.email.isEmpty()) {
        std::fputs("usage: kill_learner --email E --password P [--drain] [--pause-ms N] ID...\n",
                   stderr);
        return 2;
    }
    int exitCode = 1;
    {
        zirvel::host::QtHostPlatform hostPlatform;
        zirvel::host::AppHost host(hostPlatform);
        if (!host.start({}))
            return 1;
        learn(plan);
        exitCode = application.exec();
        platform::time::cancelPendingWork();
    }
    return exitCode;
}
