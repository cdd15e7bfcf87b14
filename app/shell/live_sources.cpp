#include "app/shell/live_sources.h"

#include "app/core/content/content_store.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/duel/duel_invite_card.h"
#include "app/features/gates/exam_prompt_gate.h"
#include "app/features/gates/mod_notice_gate.h"
#include "app/features/gates/poll_gate.h"
#include "app/features/social/moderation.h"
#include "app/shell/routes.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/social/exam_prompt_controller.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/poll_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/router/router.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/screen_host.h"

#include <QPointer>

namespace zirvel {

namespace {

using platform::state::ProviderContainer;

const QString kDuelPlay = QStringLiteral("/duel/play");
const QString kRacePlay = QStringLiteral("/race/play");

QCoro::Task<void> answerDuel(std::shared_ptr<DuelController> duel, bool accept)
{
    co_await duel->respondInvite(accept);
}

QCoro::Task<void> answerRace(std::shared_ptr<RaceController> race, bool accept)
{
    co_await race->respondInvite(accept);
}

ZirvelApp::InviteDialog duelInviteDialog(QPointer<ZirvelApp> app, DuelInvite invite,
                                         std::optional<QString> subjectLabel,
                                         std::shared_ptr<DuelController> duel)
{
    return [=](std::function<void()> close) -> QGraphicsWidget* {
        auto decline = [close, duel] {
            close();
            platform::ui::launch([duel] { return answerDuel(duel, false); });
        };
        auto accept = [close, duel, invite, app] {
            close();
            const bool ready = !invite.mode
                               || duelAssetsReady(*invite.mode, invite.subject,
                                                  service(contentStoreServiceProvider));
            platform::ui::launch([duel] { return answerDuel(duel, true); });
            if (!app)
                return;
            if (ready)
                app->router().push(QStringLiteral("/duel/play"));
            else
                app->showNotice(DuelController::picturesMissingText());
        };
        // Reporting declines the invitation first, then offers the actions for the inviter.
        auto report = [close, duel, invite, app] {
            close();
            platform::ui::launch([duel] { return answerDuel(duel, false); });
            if (!app)
                return;
            ZirvelApp* host = app.data();
            const bool isFriend = host->container()
                                      .notifier(friendsControllerProvider)
                                      ->friendName(invite.id)
                                      .has_value();
            // The sheet opens over the pages, from the app's screen host.
            QGraphicsItem* context = host->screens();
            platform::ui::launch([host, context, guard = host->aliveGuard(), invite, isFriend] {
                return showModerationSheet(context, guard, host->container(), invite.name, invite.id,
                                           ModerationSheetOptions{isFriend, {}, {}});
            });
        };
        return new DuelInviteCard(invite, subjectLabel, decline, accept, report);
    };
}

LiveSubscriptions wireDuelInvites(ZirvelApp& app)
{
    ProviderContainer& container = app.container();
    auto duel = container.notifier(duelControllerProvider);
    const auto inviteId = duelControllerProvider.select([](const DuelState& s) {
        return s.incomingInvite ? std::optional<QString>(s.incomingInvite->inviteId) : std::nullopt;
    });
    LiveSubscriptions subs;
    subs.push_back(container.listen(inviteId, [&app, duel](const std::optional<QString>&) {
        const std::optional<DuelInvite> invite = duel->state().incomingInvite;
        ZirvelApp::InviteDialog dialog;
        if (invite) {
            dialog = duelInviteDialog(&app, *invite,
                                      duelSubjectLabel(invite->subject, app.container().read(subjectRegistryProvider)), duel);
        }
        // Answering from inside this change would change the state again while its listeners
        // still run.
        auto decline = [duel] {
            platform::time::defer(
                [duel] { platform::ui::launch([duel] { return answerDuel(duel, false); }); });
        };
        // Without a play screen an accepted duel could not be played: such invitations are
        // answered no at once, like those of an unknown mode.
        const bool playable = invite && invite->mode.has_value() && hasScreen(kDuelPlay);
        app.duelInviteChanged(invite.has_value(), playable, dialog, decline);
    }));
    return subs;
}

LiveSubscriptions wireRaceInvites(ZirvelApp& app)
{
    ProviderContainer& container = app.container();
    auto race = container.notifier(raceControllerProvider);
    const auto inviteId = raceControllerProvider.select([](const RaceState& s) {
        return s.incomingInvite ? std::optional<QString>(s.incomingInvite->inviteId) : std::nullopt;
    });
    LiveSubscriptions subs;
    subs.push_back(container.listen(inviteId, [&app, race](const std::optional<QString>&) {
        const std::optional<RaceInvite> invite = race->state().incomingInvite;
        if (invite && !hasScreen(kRacePlay)) {
            // Nothing to race in yet: the invitation is answered no instead of shown.
            platform::time::defer(
                [race] { platform::ui::launch([race] { return answerRace(race, false); }); });
            app.raceInviteChanged(false, {});
            return;
        }
        ZirvelApp::InviteDialog dialog;
        if (invite) {
            dialog = app.raceInviteDialog(
                {.inviterName = invite->name,
                 .themeEmoji = invite->theme.emoji(),
                 .themeTitle = invite->theme.title(),
                 .goal = invite->goal},
                [race] { platform::ui::launch([race] { return answerRace(race, true); }); },
                [race] { platform::ui::launch([race] { return answerRace(race, false); }); });
        }
        app.raceInviteChanged(invite.has_value(), dialog);
    }));
    return subs;
}

LiveSubscriptions wireChallengeStarts(ZirvelApp& app)
{
    auto duel = app.container().notifier(duelControllerProvider);
    LiveSubscriptions subs;
    subs.push_back(duel->challengeStarts.listen([&app](int) { app.onChallengeStart(); }));
    // A duel the server hands back (after the app was started again) opens where it is played.
    subs.push_back(duel->returns.listen([&app](int) { app.onChallengeStart(); }));
    return subs;
}

// The friend list, the unread counts and the room list follow the socket and the sign-in state
// from the start, so that the banners find names and labels and no message goes uncounted.
LiveSubscriptions startSocialControllers(ZirvelApp& app)
{
    ProviderContainer& container = app.container();
    (void)container.notifier(unreadProvider);
    (void)container.notifier(friendsControllerProvider);
    (void)container.notifier(roomsProvider);
    return {};
}

QGraphicsWidget* wrapGates(QGraphicsWidget* page, ZirvelApp& app)
{
    ProviderContainer& container = app.container();
    // The container outlives the root view, and these providers live as long as the container.
    ExamPromptSource& prompts = *container.notifier(examPromptProvider);
    PollSource& polls = *container.notifier(pollProvider);
    ModNoticeSource& notices = *container.notifier(modNoticesProvider);
    page = new PollGate(page, app.location(), polls, prompts);
    page = new ExamPromptGate(
        page, app.location(),
        [app = QPointer<ZirvelApp>(&app)](const QString& location) {
            if (app)
                app->router().push(location);
        },
        prompts);
    return new ModNoticeGate(page, notices);
}

}  // namespace

LiveHooks appLiveHooks()
{
    LiveHooks hooks;
    hooks.wireDuelInvites = wireDuelInvites;
    hooks.wireRaceInvites = wireRaceInvites;
    hooks.wireChallengeStarts = wireChallengeStarts;
    hooks.wireOther = startSocialControllers;
    hooks.wrapGates = wrapGates;
    hooks.activeChatPeer = [](ZirvelApp& app) {
        return app.container().notifier(unreadProvider)->active();
    };
    hooks.friendName = [](ZirvelApp& app, const QString& userId) {
        return app.container().notifier(friendsControllerProvider)->friendName(userId);
    };
    hooks.activeRoom = [](ZirvelApp& app) {
        return app.container().notifier(roomsProvider)->activeRoom();
    };
    hooks.roomLabel = [](ZirvelApp& app, const QString& roomId) -> std::optional<QString> {
        const auto rooms = app.container().read(roomsProvider);
        if (const RoomsSnapshot* snapshot = rooms.valueOrNull()) {
            for (const RoomInfo& room : snapshot->rooms) {
                if (room.room == roomId)
                    return room.label();
            }
        }
        return std::nullopt;
    };
    return hooks;
}

}  // namespace zirvel
