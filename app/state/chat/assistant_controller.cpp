#include "app/state/chat/assistant_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/analytics.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/push_messaging.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/assistant_repository.h"
#include "app/state/chat/chat_events.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/http/http_error.h"

#include <QSet>
#include <algorithm>
#include <boost/json/array.hpp>

namespace zirvel {

namespace bj = boost::json;
using platform::state::AliveToken;
using platform::state::Ref;

std::vector<AssistantMessage> mergeAssistantMessages(const std::vector<AssistantMessage>& held,
                                                     const std::vector<AssistantMessage>& incoming)
{
    QSet<QString> known;
    for (const AssistantMessage& m : held)
        known.insert(m.id);
    std::vector<AssistantMessage> out = held;
    bool fresh = false;
    for (const AssistantMessage& m : incoming)
        if (!m.id.isEmpty() && !known.contains(m.id)) {
            known.insert(m.id);
            out.push_back(m);
            fresh = true;
        }
    if (!fresh)
        return held;
    std::stable_sort(out.begin(), out.end(),
                     [](const AssistantMessage& a, const AssistantMessage& b) {
                         if (a.at != b.at)
                             return a.at < b.at;
                         return a.id < b.id;
                     });
    return out;
}

namespace {

// A first load that fails leaves the screen with nothing but its error, so every cause is told
// to the reporter: a refused or unreadable answer of the server under a name of its own (the
// reporter takes the HTTP client's errors for network noise), anything else as it is. A lost
// connection stays noise.
void reportLoadFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::http::HttpError& error) {
        if (error.hasResponse())
            ErrorReporter::report(QStringLiteral("AssistantLoadFailure"),
                                  QStringLiteral("%1 %2").arg(QString::fromLatin1(
                                                                  platform::http::kindName(error.kind())))
                                      .arg(error.status().value_or(0)),
                                  QString(), QStringLiteral("assistant"));
        else
            ErrorReporter::report(error, QString(), QStringLiteral("assistant"));
    } catch (const std::exception& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("assistant"));
    } catch (...) {
        ErrorReporter::report(QStringLiteral("unknown"), QString(), QString(),
                              QStringLiteral("assistant"));
    }
}

}  // namespace

AssistantController::AssistantController(std::shared_ptr<AssistantRepository> repo, ChatHooks hooks)
    : Controller(AssistantChatState{})
    , m_repo(std::move(repo))
    , m_hooks(std::move(hooks))
{
}

AssistantController::~AssistantController() = default;

void AssistantController::start()
{
    platform::time::defer([this, alive = alive()] {
        if (alive)
            m_hooks.assistantScreenOpen(true);
    });
    m_updates = service(socketServiceProvider)
                    .on(QStringLiteral("assistant:update"),
                        chatevents::guarded([this](const SocketEvent& e) { onUpdate(e); }));
    load();
}

void AssistantController::dispose()
{
    m_updates.close();
    m_pollTimer.cancel();
    m_hooks.assistantScreenOpen(false);
}

QCoro::Task<void> AssistantController::load()
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    auto got = co_await chatevents::attempt(repo->load());
    if (!alive)
        co_return;
    AssistantChatState next = state();
    next.loading = false;
    if (got.failure) {
        reportLoadFailure(got.failure);
        next.error = QStringLiteral("load");
        setState(std::move(next));
        co_return;
    }
    const AssistantConversation* loaded = &*got.value;
    // Updates that came in while the conversation loaded are kept.
    next.messages = mergeAssistantMessages(loaded->messages, next.messages);
    next.status = loaded->status;
    next.enabled = loaded->enabled;
    next.hasMore = loaded->hasMore;
    next.error.reset();
    setState(std::move(next));
    syncPoll();
    markRead();
}

void AssistantController::merge(const std::vector<AssistantMessage>& incoming,
                                const std::optional<AssistantStatus>& status)
{
    AssistantChatState next = state();
    next.messages = mergeAssistantMessages(next.messages, incoming);
    if (status) {
        next.status = *status;
        // The answer is already here.
        if (status->pending && !next.messages.empty() && !next.messages.back().mine())
            next.status.pending = false;
    }
    setState(std::move(next));
    syncPoll();
}

void AssistantController::syncPoll()
{
    if (!state().status.pending) {
        m_pollTimer.cancel();
        return;
    }
    if (m_pollTimer.isActive())
        return;
    // While the realtime channel is up the answer comes as an event.
    m_pollTimer = platform::time::every(kReloadEvery, [this, alive = alive()] {
        if (alive && !service(socketServiceProvider).connected.value())
            refresh();
    });
}

void AssistantController::markRead()
{
    if (state().status.unread == 0)
        return;
    AssistantChatState next = state();
    next.status.unread = 0;
    setState(std::move(next));
    Push::clearBadge();
    chatevents::ignoreFailure(m_repo->markRead());
}

void AssistantController::onUpdate(const SocketEvent& event)
{
    if (!mounted())
        return;
    std::vector<AssistantMessage> incoming;
    if (const auto* list = event.data.if_contains("messages"); list && list->is_array())
        for (const bj::value& item : list->as_array())
            incoming.push_back(
                AssistantMessage::fromJson(item.is_object() ? item.as_object() : bj::object()));
    const auto* status = event.data.if_contains("state");
    merge(incoming, AssistantStatus::fromJson(status && status->is_object() ? &status->as_object()
                                                                            : nullptr));
    markRead();
}

QCoro::Task<std::optional<QString>> AssistantController::send(QString text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || state().sending)
        co_return QStringLiteral("INVALID");
    const AliveToken alive = this->alive();
    {
        AssistantChatState next = state();
        next.sending = true;
        setState(std::move(next));
    }
    auto repo = m_repo;
    AssistantSendResult result;
    try {
        auto got = co_await repo->send(trimmed);
        result = std::move(got);
    } catch (const std::exception& error) {
        // An accepted reply that cannot be read counts as a failure without a code.
        ErrorReporter::report(error, QString(), QStringLiteral("assistant"));
    }
    if (!alive)
        co_return std::nullopt;

    AssistantChatState next = state();
    next.sending = false;
    if (!result.ok || !result.message) {
        if (result.status)
            next.status = *result.status;
        setState(std::move(next));
        syncPoll();
        const QString code = result.code.value_or(QStringLiteral("network"));
        co_return code;
    }
    setState(std::move(next));
    merge({*result.message}, result.status);
    bj::object props;
    props["mode"] = jsonf::jstr(state().status.mode);
    service(analyticsProvider).log(QStringLiteral("assistant_send"), props);
    co_return std::nullopt;
}

QCoro::Task<void> AssistantController::refresh()
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    auto got = co_await chatevents::attempt(repo->load());
    if (!got.value || !alive)
        co_return;
    const AssistantConversation* loaded = &*got.value;
    merge(loaded->messages, loaded->status);
    AssistantChatState next = state();
    next.enabled = loaded->enabled;
    next.loading = false;
    next.error.reset();
    setState(std::move(next));
    markRead();
}

QCoro::Task<void> AssistantController::loadMore()
{
    if (m_loadingOlder || !state().hasMore || state().messages.empty())
        co_return;
    m_loadingOlder = true;
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    const QString before = state().messages.front().id;
    auto got = co_await chatevents::attempt(repo->older(before));
    if (!alive)
        co_return;
    m_loadingOlder = false;
    std::optional<AssistantPage>& page = got.value;
    if (!page)
        co_return;
    QSet<QString> held;
    for (const AssistantMessage& m : state().messages)
        held.insert(m.id);
    AssistantChatState next = state();
    std::vector<AssistantMessage> list;
    for (AssistantMessage& m : page->messages)
        if (!held.contains(m.id))
            list.push_back(std::move(m));
    list.insert(list.end(), next.messages.begin(), next.messages.end());
    next.messages = std::move(list);
    next.hasMore = page->hasMore;
    setState(std::move(next));
}

QCoro::Task<bool> AssistantController::setMode(QString mode)
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    auto got = co_await chatevents::attempt(repo->setMode(mode));
    if (!got.value || !alive)
        co_return false;
    const std::optional<AssistantModeResult>& result = got.value;
    std::vector<AssistantMessage> incoming;
    if (result->message)
        incoming.push_back(*result->message);
    merge(incoming, result->status);
    service(analyticsProvider)
        .log(mode == QLatin1String("human") ? QStringLiteral("assistant_human")
                                            : QStringLiteral("assistant_ai"));
    co_return true;
}

const platform::state::NotifierProvider<AssistantController> assistantControllerProvider(
    "assistantController",
    [](Ref& ref) {
        auto controller = std::make_shared<AssistantController>(ref.read(assistantRepoProvider),
                                                                ref.read(chatHooksProvider));
        ref.onDispose([c = controller.get()] { c->dispose(); });
        controller->start();
        return controller;
    },
    platform::state::autoDispose);

}  // namespace zirvel
