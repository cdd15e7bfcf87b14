#include "app/features/people/people_flows.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/people/blocked_rules.h"
#include "platform/http/http_error.h"

namespace zirvel {

QString friendFailureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::http::HttpError& e) {
        return friendFailureText(e.rawBody());
    } catch (...) {
    }
    return friendFailureText(QByteArray());
}

QCoro::Task<bool> addFriendByCode(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                  AddByCodeState* state, QString ownCode)
{
    const AddByCodeStep step = addByCodeStep(state->text, ownCode, state->busy);
    if (step.kind == AddByCodeStep::Nothing)
        co_return false;
    if (step.kind == AddByCodeStep::RefuseSelf) {
        ports.snack(tr(QStringLiteral("Өөрийгөө нэмэх боломжгүй 😄")), true);
        co_return false;
    }
    state->busy = true;
    std::exception_ptr failure;
    try {
        co_await ports.requestByCode(step.code);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    state->busy = false;
    if (failure) {
        ports.snack(friendFailureText(failure), true);
        co_return false;
    }
    state->text.clear();
    ports.snack(tr(QStringLiteral("Хүсэлт илгээгдлээ! 🤝")), false);
    ports.log(QStringLiteral("friend_request"), {});
    ports.reloadFriends();
    co_return true;
}

QCoro::Task<void> answerRequest(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                RowBusySet* busy, QString requestId, bool accept)
{
    if (!busy->tryStart(requestId))
        co_return;
    std::exception_ptr failure;
    try {
        co_await ports.respond(requestId, accept);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive) {
        busy->finish(requestId);
        if (failure)
            ports.snack(friendFailureText(failure), true);
        else if (accept)
            ports.log(QStringLiteral("friend_accept"), {});
    }
    ports.reloadFriends();
}

QCoro::Task<void> cancelOutgoing(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                 RowBusySet* busy, QString requestId)
{
    if (!busy->tryStart(requestId))
        co_return;
    try {
        co_await ports.cancelRequest(requestId);
    } catch (...) {
    }
    // The busy flags belong to the page; the app-wide list reloads also after it went.
    if (alive)
        busy->finish(requestId);
    ports.reloadFriends();
}

QCoro::Task<void> unblockListed(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                RowBusySet* busy, BlockedUser user, std::function<void()> reload)
{
    if (!busy->tryStart(user.id))
        co_return;
    bool ok = true;
    try {
        co_await ports.unblock(user.id);
    } catch (...) {
        ok = false;
    }
    if (!alive)
        co_return;
    busy->finish(user.id);
    if (!ok) {
        ports.snack(unblockFailedText(), true);
        co_return;
    }
    ports.snack(unblockedText(user.name), false);
    if (reload)
        reload();
}

QCoro::Task<UserProfile> loadProfile(PeoplePorts ports, QString userId)
{
    UserProfile profile = co_await ports.profile(userId);
    boost::json::object props;
    props["friendship"] = profile.friendship.toStdString();
    ports.log(QStringLiteral("profile_open"), std::move(props));
    co_return profile;
}

QCoro::Task<void> runProfileAction(PeoplePorts ports, platform::ui::AliveToken::Guard alive,
                                   bool* busy, ProfileAction action, ProfileTarget target,
                                   std::function<void()> reload)
{
    if (*busy)
        co_return;
    *busy = true;
    std::optional<QString> okMessage;
    bool ok = true;
    try {
        switch (action) {
        case ProfileAction::CancelRequest:
            if (!target.requestId)
                throw std::runtime_error("no request id");
            co_await ports.cancelRequest(*target.requestId);
            okMessage = tr(QStringLiteral("Хүсэлт буцаагдлаа."));
            break;
        case ProfileAction::Accept:
        case ProfileAction::Decline:
            if (!target.requestId)
                throw std::runtime_error("no request id");
            co_await ports.respond(*target.requestId, action == ProfileAction::Accept);
            if (action == ProfileAction::Accept)
                okMessage = tr(QStringLiteral("Найз боллоо! 🤝"));
            break;
        case ProfileAction::Unblock:
            co_await ports.unblock(target.userId);
            okMessage = tr(QStringLiteral("Блокоос гарлаа."));
            break;
        case ProfileAction::AddFriend: {
            const QString result = co_await ports.requestByUserId(target.userId);
            okMessage = addByUserIdMessage(result);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        ok = false;
    }
    if (!alive)
        co_return;
    *busy = false;
    if (!ok) {
        ports.snack(profileActionFailureText(), true);
        co_return;
    }
    if (okMessage)
        ports.snack(*okMessage, false);
    ports.reloadFriends();
    if (reload)
        reload();
}

}  // namespace zirvel

#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/data/repositories/friends_repository.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/state/container.h"
#include "platform/state/services.h"
#include "platform/ui/scene/messenger.h"

#include <QPointer>

namespace zirvel {

namespace {
void showOn(platform::ui::Messenger* messenger, const QString& text, bool bad,
            PeopleSnackOrder order)
{
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(bad ? 0xFFD94B3DU : AppColors::ink);
    options.durationMs = platform::ui::Messenger::kDefaultDurationMs;
    options.policy = order == PeopleSnackOrder::Queue ? platform::ui::SnackPolicy::Queue
                                                      : platform::ui::SnackPolicy::ClearAll;
    messenger->showSnackBar(std::move(options));
}
}  // namespace

void showPeopleSnack(const QGraphicsItem* context, const QString& text, bool bad,
                     PeopleSnackOrder order)
{
    showOn(platform::ui::Messenger::of(context), text, bad, order);
}

PeoplePorts peoplePorts(QGraphicsItem* context, platform::state::ProviderContainer& container,
                        PeopleSnackOrder order)
{
    PeoplePorts ports;
    std::shared_ptr<FriendsRepository> repo = container.read(friendsRepoProvider);
    ports.requestByCode = [repo](QString code) { return repo->request(std::move(code)); };
    ports.requestByUserId = [repo](QString id) { return repo->requestByUserId(std::move(id)); };
    ports.respond = [repo](QString id, bool accept) { return repo->respond(std::move(id), accept); };
    ports.cancelRequest = [repo](QString id) { return repo->cancelRequest(std::move(id)); };
    ports.unblock = [repo](QString id) { return repo->unblock(std::move(id)); };
    ports.profile = [repo](QString id) { return repo->profile(std::move(id)); };
    ports.log = [](QString event, boost::json::object props) {
        platform::state::service(analyticsProvider).log(event, props);
    };
    std::shared_ptr<FriendsController> friends = container.notifier(friendsControllerProvider);
    ports.reloadFriends = [friends] {
        platform::ui::launch([friends]() { return friends->load(); });
    };
    QPointer<platform::ui::Messenger> messenger(platform::ui::Messenger::of(context));
    ports.snack = [messenger, order](QString text, bool bad) {
        showOn(messenger.data(), text, bad, order);
    };
    return ports;
}

}  // namespace zirvel
