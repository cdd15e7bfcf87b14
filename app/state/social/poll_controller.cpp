#include "app/state/social/poll_controller.h"

#include "app/core/services/auth_session.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/moderation_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/run_memory.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/app/lifecycle.h"
#include "platform/http/http_error.h"
#include "platform/time/clock.h"

namespace zirvel {

using platform::state::Ref;

namespace {

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

CurrentUser sessionUser()
{
    return [] { return AuthSession::userId(); };
}

// The server's answers to these are of no use: the item has already left the state.
QCoro::Task<void> postLater(std::shared_ptr<PollRepository> repo, QString pollId)
{
    try {
        co_await repo->later(std::move(pollId));
    } catch (...) {
    }
}

QCoro::Task<void> postSeen(std::shared_ptr<ModNoticeRepository> repo, QString noticeId)
{
    try {
        co_await repo->markSeen(std::move(noticeId));
    } catch (...) {
    }
}

// Follows the signed-in user's id: none clears, another user loads.
template <typename C> void followUser(Ref& ref, const std::shared_ptr<C>& controller)
{
    auto last = std::make_shared<std::optional<QString>>(
        userIdOf(ref.container().read(authControllerProvider)));
    auto sub = std::make_shared<platform::state::Subscription>(ref.container().listen(
        authControllerProvider, [c = controller.get(), last](const AuthState& next) {
            auto id = userIdOf(next);
            if (id == *last)
                return;
            *last = id;
            if (!id)
                c->clear();
            else
                c->load();
        }));
    ref.onDispose([sub] { sub->close(); });
}

PendingPoll pendingOf(const Poll& poll)
{
    return PendingPoll{poll.id, poll.question, poll.options};
}

PendingModNotice pendingOf(const ModNotice& notice)
{
    return PendingModNotice{notice.id, notice.isBan(), notice.text, notice.days};
}

}  // namespace

// What was handled stays handled for the whole run, through the state built again on a
// language change.
QSet<QString>& PollController::handled()
{
    return service(runMemoryProvider).handledPolls;
}

QSet<QString>& ModNoticesController::acknowledged()
{
    return service(runMemoryProvider).acknowledgedNotices;
}

// ---- poll ----

PollController::PollController(std::shared_ptr<PollRepository> repo, CurrentUser currentUser)
    : Controller(std::nullopt)
    , m_repo(std::move(repo))
    , m_currentUser(std::move(currentUser))
    , m_lifecycle(std::make_unique<QObject>())
{
    QObject::connect(&platform::app::Lifecycle::instance(), &platform::app::Lifecycle::resumed,
                     m_lifecycle.get(), [this] { onResume(); });
}

PollController::~PollController() = default;

QString PollController::key(const Poll& poll) const
{
    return m_currentUser().value_or(QString()) + u':' + poll.id;
}

void PollController::show(std::optional<Poll> poll)
{
    std::optional<PendingPoll> pending;
    if (poll)
        pending.emplace(pendingOf(*poll));
    m_pending.setValue(std::move(pending));
    setState(std::move(poll));
}

QCoro::Task<void> PollController::load()
{
    if (m_disposed)
        co_return;
    if (!isSignedIn()) {
        clear();
        co_return;
    }
    const auto alive = this->alive();
    m_lastLoadAt = platform::time::now();
    const quint64 generation = AuthSession::generation();
    auto repo = m_repo;
    std::optional<Poll> poll;
    try {
        poll = co_await repo->pending();
    } catch (...) {
        co_return;
    }
    if (!alive || m_disposed || !isSignedIn() || generation != AuthSession::generation())
        co_return;
    if (poll && handled().contains(key(*poll)))
        poll.reset();
    show(std::move(poll));
}

void PollController::onResume()
{
    if (m_disposed || state())
        return;
    if (m_lastLoadAt && m_lastLoadAt->msecsTo(platform::time::now()) < kReloadAfterMs)
        return;
    load();
}

QCoro::Task<bool> PollController::answer(int choice)
{
    if (!state())
        co_return true;
    const Poll poll = *state();
    const QString answered = key(poll);
    const auto alive = this->alive();
    auto repo = m_repo;
    bool accepted = false;
    try {
        co_await repo->answer(poll.id, choice);
        accepted = true;
    } catch (const platform::http::HttpError& error) {
        // A conflict means the server already holds an answer; any other refusal is not one.
        accepted = error.status() == 409;
    } catch (...) {
    }
    if (accepted && alive)
        handled().insert(answered);
    co_return accepted;
}

void PollController::later()
{
    if (!state())
        return;
    const Poll poll = *state();
    handled().insert(key(poll));
    show(std::nullopt);
    postLater(m_repo, poll.id);
}

void PollController::dismiss()
{
    if (state())
        handled().insert(key(*state()));
    clear();
}

void PollController::clear()
{
    if (!m_disposed && state())
        show(std::nullopt);
}

void PollController::dispose()
{
    m_disposed = true;
    m_lifecycle.reset();
}

// ---- moderation notices ----

ModNoticesController::ModNoticesController(std::shared_ptr<ModNoticeRepository> repo,
                                           CurrentUser currentUser)
    : Controller({})
    , m_repo(std::move(repo))
    , m_currentUser(std::move(currentUser))
{
}

ModNoticesController::~ModNoticesController() = default;

void ModNoticesController::start()
{
    m_events =
        service(socketServiceProvider)
            .on(QStringLiteral("moderation:notice"), [this](const SocketEvent& e) { onNotice(e); });
    m_connected = service(socketServiceProvider).connected.listen([this](const bool& connected) {
        if (connected)
            load();
    });
    load();
}

void ModNoticesController::show(std::vector<ModNotice> notices)
{
    std::erase_if(notices, [this](const ModNotice& n) { return acknowledged().contains(n.id); });
    std::vector<PendingModNotice> pending;
    for (const ModNotice& n : notices)
        pending.push_back(pendingOf(n));
    m_notices.setValue(std::move(pending));
    setState(std::move(notices));
}

QCoro::Task<void> ModNoticesController::load()
{
    if (m_disposed)
        co_return;
    if (!isSignedIn()) {
        clear();
        co_return;
    }
    const auto alive = this->alive();
    const quint64 generation = AuthSession::generation();
    auto repo = m_repo;
    std::vector<ModNotice> notices;
    try {
        notices = co_await repo->pending();
    } catch (...) {
        co_return;
    }
    if (!alive || m_disposed || !isSignedIn() || generation != AuthSession::generation())
        co_return;
    show(std::move(notices));
}

void ModNoticesController::onNotice(const SocketEvent& event)
{
    if (m_disposed)
        return;
    try {
        show(ModNotice::listFrom(event.data.if_contains("notices")));
    } catch (const std::exception& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("socket"));
    }
}

void ModNoticesController::acknowledge(const QString& id)
{
    // A copy: the id may be one of the shown list's, which show() replaces.
    const QString seen = id;
    acknowledged().insert(seen);
    show(state());
    postSeen(m_repo, seen);
}

void ModNoticesController::clear()
{
    if (!m_disposed && !state().empty())
        show({});
}

void ModNoticesController::dispose()
{
    m_disposed = true;
    m_events.close();
    m_connected.close();
}

const platform::state::NotifierProvider<PollController> pollProvider("poll", [](Ref& ref) {
    auto controller = std::make_shared<PollController>(ref.read(pollRepoProvider), sessionUser());
    ref.onDispose([c = controller.get()] { c->dispose(); });
    followUser(ref, controller);
    controller->load();
    return controller;
});

const platform::state::NotifierProvider<ModNoticesController>
    modNoticesProvider("modNotices", [](Ref& ref) {
        auto controller =
            std::make_shared<ModNoticesController>(ref.read(modNoticeRepoProvider), sessionUser());
        ref.onDispose([c = controller.get()] { c->dispose(); });
        followUser(ref, controller);
        controller->start();
        return controller;
    });

}  // namespace zirvel
