#include "app/state/chat/chat_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/json_text.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/chat/chat_events.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/http/http_error.h"
#include "platform/time/clock.h"

#include <boost/json/serialize.hpp>

namespace zirvel {

namespace bj = boost::json;
using platform::state::AliveToken;
using platform::state::Ref;

QString sendFailedText()
{
    return tr(QStringLiteral("Илгээж чадсангүй"));
}

QString loadFailedText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::http::HttpError& error) {
        if (error.body().is_object())
            if (const bj::value* text = error.body().as_object().if_contains("error");
                text && !text->is_null())
                return text->is_string() ? json::toQString(text->get_string())
                                         : QString::fromStdString(bj::serialize(*text));
    } catch (...) {
    }
    return tr(QStringLiteral("Ачаалж чадсангүй"));
}

ChatController::ChatController(QString peerId, std::shared_ptr<ChatRepository> repo,
                               std::shared_ptr<UnreadController> unread)
    : Controller(ChatState{})
    , m_peerId(std::move(peerId))
    , m_repo(std::move(repo))
    , m_unread(std::move(unread))
{
}

ChatController::~ChatController() = default;

void ChatController::start()
{
    platform::time::defer([this, alive = alive()] {
        if (alive)
            m_unread->setActive(m_peerId);
    });
    auto& socket = service(socketServiceProvider);
    m_messages = socket.on(QStringLiteral("chat:message"),
                           chatevents::guarded([this](const SocketEvent& e) { onMessage(e); }));
    m_reactions = socket.on(QStringLiteral("chat:reaction"),
                            chatevents::guarded([this](const SocketEvent& e) { onReaction(e); }));
    load();
}

void ChatController::dispose()
{
    m_messages.close();
    m_reactions.close();
    // Another chat may have been opened meanwhile.
    if (m_unread->active() == m_peerId)
        m_unread->setActive(std::nullopt);
}

QCoro::Task<void> ChatController::load()
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    const QString peer = m_peerId;
    auto page = co_await chatevents::attempt(repo->history(peer));
    if (!alive)
        co_return;
    ChatState next = state().next();
    next.loading = false;
    if (page.failure) {
        chatevents::reportUnlessHttp(page.failure);
        next.error = loadFailedText(page.failure);
        setState(std::move(next));
        co_return;
    }
    chatlist::takeFirstPage(next, std::move(*page.value));
    setState(std::move(next));
    markRead();
}

void ChatController::markRead()
{
    bj::object payload;
    payload["peerId"] = json::fromQString(m_peerId);
    service(socketServiceProvider).emit(QStringLiteral("chat:read"), std::move(payload));
    chatevents::ignoreFailure(m_repo->markRead(m_peerId));
    m_unread->clear(m_peerId);
}

void ChatController::onMessage(const SocketEvent& event)
{
    if (json::stringOf(event.data.if_contains("fromUserId")) != m_peerId)
        return;
    ChatState next = state().next();
    next.messages = chatlist::prepend(next.messages, ChatMessage::fromJson(event.data));
    setState(std::move(next));
    markRead();
}

void ChatController::onReaction(const SocketEvent& event)
{
    if (!mounted() || json::stringOf(event.data.if_contains("peerId")) != m_peerId)
        return;
    const auto messageId = json::stringOf(event.data.if_contains("messageId"));
    if (!messageId)
        return;
    const ReactionCounts counts = parseReactionCounts(event.data.if_contains("reactions"));
    ChatState next = state().next();
    next.messages = chatlist::patch(next.messages, *messageId,
                                    [&](const ChatMessage& m) { return m.copyWith(counts); });
    setState(std::move(next));
}

QCoro::Task<bool> ChatController::send(QString text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || state().sending)
        co_return false;
    bj::object fields;
    fields["text"] = json::fromQString(trimmed);
    const AckResult result = co_await emitSend(std::move(fields));
    if (result.ok)
        service(analyticsProvider).log(QStringLiteral("chat_send"));
    co_return result.ok;
}

QCoro::Task<AckResult> ChatController::sendReward(ChatReward reward, QString fallbackText)
{
    if (state().sending)
        co_return AckResult{};
    bj::object fields;
    fields["reward"] = reward.toJson();
    fields["text"] = json::fromQString(fallbackText);
    const AckResult result = co_await emitSend(std::move(fields));
    if (result.ok) {
        bj::object props;
        props["kind"] = json::fromQString(reward.kind);
        props["reward"] = json::fromQString(reward.slug);
        props["room_kind"] = "dm";
        service(analyticsProvider).log(QStringLiteral("reward_share"), props);
    }
    co_return result;
}

QCoro::Task<AckResult> ChatController::emitSend(bj::object fields)
{
    const AliveToken alive = this->alive();
    ChatState sending = state().next();
    sending.sending = true;
    setState(std::move(sending));

    bj::object payload;
    payload["to"] = json::fromQString(m_peerId);
    payload = chatevents::sendPayload(std::move(payload), std::move(fields));
    const std::optional<bj::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("chat:send"), std::move(payload));
    if (!alive)
        co_return AckResult{};

    const AckResult result = AckResult::from(ack);
    ChatState next = state().next();
    next.sending = false;
    if (!result.ok) {
        next.error = sendFailedText();
        setState(std::move(next));
        co_return result;
    }
    // The user's own messages enter the list only here, never from their event.
    if (const bj::object* message = chatevents::messageOf(ack))
        next.messages = chatlist::prepend(next.messages, ChatMessage::fromJson(*message));
    setState(std::move(next));
    co_return result;
}

QCoro::Task<AckResult> ChatController::react(QString messageId, std::optional<QString> kind)
{
    const ChatMessage* found = chatlist::find(state().messages, messageId);
    if (!found)
        co_return AckResult{};
    const ChatMessage before = *found;
    const AliveToken alive = this->alive();
    {
        const ReactionCounts counts = applyMyReaction(before.reactions, before.myReaction, kind);
        ChatState next = state().next();
        next.messages = chatlist::patch(next.messages, messageId, [&](const ChatMessage& m) {
            return m.copyWith(counts, kind, !kind);
        });
        setState(std::move(next));
    }

    bj::object payload = chatevents::reactPayload({}, messageId, kind);
    const std::optional<bj::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("chat:react"), std::move(payload));
    if (!alive)
        co_return AckResult{};

    const AckResult result = AckResult::from(ack);
    ChatState next = state().next();
    if (result.ok) {
        const chatevents::ReactionReply reply = chatevents::reactionReplyOf(ack);
        next.messages = chatlist::patch(next.messages, messageId, [&](const ChatMessage& m) {
            return m.copyWith(reply.counts, reply.mine, !reply.mine);
        });
        setState(std::move(next));
        if (kind) {
            bj::object props;
            props["kind"] = json::fromQString(*kind);
            props["room_kind"] = "dm";
            service(analyticsProvider).log(QStringLiteral("chat_react"), props);
        }
        co_return result;
    }
    next.messages = chatlist::patch(next.messages, messageId, [&](const ChatMessage& m) {
        return m.copyWith(before.reactions, before.myReaction, !before.myReaction);
    });
    setState(std::move(next));
    co_return result;
}

QCoro::Task<void> ChatController::loadMore()
{
    auto repo = m_repo;
    return chatevents::loadOlder(
        *this, m_loadingOlder,
        [repo, peer = m_peerId](const QString& before) { return repo->history(peer, before); });
}

const platform::state::Family<platform::state::NotifierProvider<ChatController>, QString>
    chatControllerProvider = platform::state::NotifierProvider<ChatController>::family<QString>(
        "chatController",
        [](Ref& ref, const QString& peerId) {
            auto controller = std::make_shared<ChatController>(peerId, ref.read(chatRepoProvider),
                                                               ref.notifier(unreadProvider));
            ref.onDispose([c = controller.get()] { c->dispose(); });
            controller->start();
            return controller;
        },
        platform::state::autoDispose);

}  // namespace zirvel
