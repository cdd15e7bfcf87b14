// duel_learner: the desktop app started as zirvel_app starts it (its window, start-up, profile
// and server), with a learner who signs in and, with --queue, looks for a duel of that mode. It
// says on stdout what the learner sees of the duel, a line each time that changes:
//   SIGNED-IN <user id>
//   DUEL <phase> <duel id> <my score>:<opponent's score> offline=<0|1> at=<location>
//        result=<result> reason=<end reason> xp=<experience>     (the last three once it ended)
//   PICKED <pick>   a rock-paper-scissors pick of --pick the server took
//   SHOWS <name>=<text> ...   the marks a board game's play area shows: the noughts-and-crosses
//        legend and turn mark, the pairs' owner badges, the rock-paper-scissors prompt, each under
//        its item's name, the noughts-and-crosses board's marks cell by cell (xo-cells, · for a
//        free cell) and the rock-paper-scissors pick this side has made in the open round
//        (rps-pick)
// A test kills it with SIGKILL in the middle of a match and starts it again on the same profile,
// to see the learner taken back into the match, or shown how it ended.
//
// With --shots DIR it also saves the window as DIR/<phase>.png once the play screen shows a
// running or ended duel, for looking at what the learner sees.
//
// With --pick P (rock, paper or scissors) it makes that pick in the first rock-paper-scissors
// round it can.
//
// Usage: duel_learner --email E --password P [--queue MODE] [--subject chem|bio] [--pick P]
//                     [--shots DIR]
// The profile and the server come from the environment (HOME, ZIRVEL_APP_SUPPORT_DIR,
// ZIRVEL_BACKEND_URL), as for zirvel_app.
#include "app/core/l10n/app_locale.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/xo_area.h"
#include "app/core/services/auth_session.h"
#include "app/shell/zirvel_app.h"
#include "app/state/auth_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel_ext/xo_ext.h"
#include "host/app_host.h"
#include "host/host_platform.h"
#include "platform/time/async.h"
#include "platform/time/pending_work.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSet>
#include <QWidget>
#include <cstdio>

namespace {

using namespace std::chrono_literals;
using zirvel::DuelPhase;
using zirvel::ZirvelApp;

struct Plan {
    QString email;
    QString password;
    QString mode;
    QString subject = QStringLiteral("chem");
    QString shots;
    QString pick;
};

void say(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString phaseName(DuelPhase phase)
{
    switch (phase) {
    case DuelPhase::idle: return QStringLiteral("idle");
    case DuelPhase::searching: return QStringLiteral("searching");
    case DuelPhase::inviteSent: return QStringLiteral("inviteSent");
    case DuelPhase::waitingStart: return QStringLiteral("waitingStart");
    case DuelPhase::countdown: return QStringLiteral("countdown");
    case DuelPhase::playing: return QStringLiteral("playing");
    case DuelPhase::ended: return QStringLiteral("ended");
    }
    return {};
}

QString lineOf(const zirvel::DuelState& s, const QString& location)
{
    QString line = QStringLiteral("DUEL %1 %2 %3:%4 offline=%5 at=%6")
                       .arg(phaseName(s.phase), s.duelId.value_or(QStringLiteral("-")))
                       .arg(s.myScore)
                       .arg(s.oppScore)
                       .arg(s.opponentOffline ? 1 : 0)
                       .arg(location);
    if (s.phase == DuelPhase::ended)
        line += QStringLiteral(" result=%1 reason=%2 xp=%3")
                    .arg(s.result.value_or(QStringLiteral("-")),
                         s.endReason.value_or(QStringLiteral("-")))
                    .arg(s.xpGained.value_or(-1));
    return line;
}

// The marks the play area shows (see the top of this file), sorted by name; empty off the board
// games.
QString shownMarks(const zirvel::DuelState& s)
{
    static const QStringList names{QStringLiteral("xo-legend-"), QStringLiteral("xo-turn-mark"),
                                   QStringLiteral("duel-pairs-badge-"), QStringLiteral("duel-rps-prompt")};
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QGraphicsView* view : window->findChildren<QGraphicsView*>()) {
            if (!view->scene())
                continue;
            for (QGraphicsItem* item : view->scene()->items()) {
                auto* text = dynamic_cast<zirvel::FitText*>(item->toGraphicsObject());
                if (!text || !text->isVisible())
                    continue;
                // Named by the nearest item with a name.
                QString name;
                for (QGraphicsItem* up = item; up && name.isEmpty(); up = up->parentItem())
                    if (QGraphicsObject* o = up->toGraphicsObject())
                        name = o->objectName();
                for (const QString& wanted : names)
                    if (name.startsWith(wanted))
                        shown << name + u'=' + text->text();
            }
        }
    }
    if (const auto* xo = zirvel::extAs<zirvel::XoExt>(s); xo && !xo->cells.isEmpty()) {
        QString cells;
        for (const zirvel::XoCell& cell : xo->cells)
            cells += cell.owner ? zirvel::xoMark(*xo, *cell.owner == u"you") : QStringLiteral("·");
        shown << QStringLiteral("xo-cells=") + cells;
    }
    if (s.rpsMyPick)
        shown << QStringLiteral("rps-pick=") + *s.rpsMyPick;
    shown.sort();
    return shown.join(u' ');
}

QCoro::Task<void> learn(Plan plan)
{
    while (!ZirvelApp::current())
        co_await platform::time::sleepFor(50ms);
    // A learner who has used the app before has chosen its language, so that a start after this
    // one goes home; the app is built anew in it.
    if (!service(zirvel::appLocaleProvider).hasChosen()) {
        co_await service(zirvel::appLocaleProvider).set(QStringLiteral("mn"));
        co_await platform::time::sleepFor(500ms);
        while (!ZirvelApp::current())
            co_await platform::time::sleepFor(50ms);
    }
    platform::state::ProviderContainer* container = &ZirvelApp::current()->container();
    while (container->read(zirvel::authControllerProvider).loading)
        co_await platform::time::sleepFor(50ms);
    // Signed in again at every start, as a learner whose app was killed signs in again.
    while (!container->read(zirvel::authControllerProvider).user) {
        co_await container->notifier(zirvel::authControllerProvider)
            ->login(plan.email, plan.password);
        if (!container->read(zirvel::authControllerProvider).user)
            co_await platform::time::sleepFor(300ms);
    }
    say(QStringLiteral("SIGNED-IN ") + *zirvel::AuthSession::userId());
    auto duel = container->notifier(zirvel::duelControllerProvider);
    if (const auto mode = zirvel::DuelMode::fromWire(plan.mode)) {
        // A biology puzzle waits for its pictures, which the refused search starts to fetch: the
        // learner tries again, as the notice asks.
        for (;;) {
            co_await duel->joinQueue(*mode, plan.subject, false);
            if (duel->state().phase != DuelPhase::idle)
                break;
            co_await platform::time::sleepFor(500ms);
        }
    }
    bool picked = false;
    QString last, lastMarks;
    QSet<QString> shot;
    for (;;) {
        const ZirvelApp* app = ZirvelApp::current();
        const QString location = app ? app->currentLocation() : QString();
        const zirvel::DuelState& s = duel->state();
        const QString line = lineOf(s, location);
        if (line != last)
            say(line);
        last = line;
        if (!plan.pick.isEmpty() && !picked && s.phase == DuelPhase::playing && s.rps && !s.rpsMyPick) {
            picked = true;
            co_await duel->rpsPick(plan.pick);
            if (duel->state().rpsMyPick == plan.pick)
                say(QStringLiteral("PICKED ") + plan.pick);
            continue;
        }
        if (location == u"/duel/play" && s.phase == DuelPhase::playing) {
            const QString marks = shownMarks(s);
            if (!marks.isEmpty() && marks != lastMarks)
                say(QStringLiteral("SHOWS ") + marks);
            lastMarks = marks;
        }
        const QString phase = phaseName(s.phase);
        if (!plan.shots.isEmpty() && location == u"/duel/play"
            && (s.phase == DuelPhase::playing || s.phase == DuelPhase::ended) && !shot.contains(phase)) {
            // Once the page has settled.
            co_await platform::time::sleepFor(1500ms);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->grab().save(plan.shots + u'/' + phase + QStringLiteral(".png"));
            shot.insert(phase);
            say(QStringLiteral("SHOT ") + phase);
        }
        co_await platform::time::sleepFor(50ms);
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
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        if (a == u"--email")
            plan.email = args[i + 1];
        else if (a == u"--password")
            plan.password = args[i + 1];
        else if (a == u"--queue")
            plan.mode = args[i + 1];
        else if (a == u"--subject")
            plan.subject = args[i + 1];
        else if (a == u"--shots")
            plan.shots = args[i + 1];
        else if (a == u"--pick")
            plan.pick = args[i + 1];
    }
    if (plan.email.isEmpty()) {
        std::fputs("usage: duel_learner --email E --password P [--queue MODE] [--subject S] "
                   "[--pick P] [--shots DIR]\n",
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
