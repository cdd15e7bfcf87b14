#include "app/state/chat/chat_controller.h"

#include "app/core/services/analytics.h"
#include "app/core/services/error_reporter.h"
#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/chat/chat_events.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace bj = boost::json;
using platform::state::Ref;

ChatController::ChatController(QString peerId, std::shared_ptr<ChatRepository> repo,
                               std::shared_ptr<UnreadController> unread)
    : ChatCore(QStringLiteral("chat"))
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
    loadFirstPage(m_repo, m_peerId);
}

void ChatController::dispose()
{
    m_messages.close();
    m_reactions.close();
    // Another chat may have been opened meanwhile.
    if (m_unread->active() == m_peerId)
        m_unread->setActive(std::nullopt);
}

void ChatController::markRead()
{
    bj::object payload;
    payload["peerId"] = jsonf::jstr(m_peerId);
    service(socketServiceProvider).emit(QStringLiteral("chat:read"), std::move(payload));
    chatevents::ignoreFailure(m_repo->markRead(m_peerId));
    m_unread->clear(m_peerId);
}

void ChatController::onMessage(const SocketEvent& event)
{
    if (jsonf::lenient::string(event.data.if_contains("fromUserId")) != m_peerId)
        return;
    takeIncoming(ChatMessage::fromJson(event.data));
}

void ChatController::onReaction(const SocketEvent& event)
{
    if (!mounted() || jsonf::lenient::string(event.data.if_contains("peerId")) != m_peerId)
        return;
    const auto messageId = jsonf::lenient::string(event.data.if_contains("messageId"));
    if (!messageId)
        return;
    const ReactionCounts counts = parseReactionCounts(event.data.if_contains("reactions"));
    ChatState next = state().next();
    next.messages = chatlist::patch(next.messages, *messageId,
                                    [&](const ChatMessage& m) { return m.copyWith(counts); });
    setState(std::move(next));
}

QCoro::Task<AckResult> ChatController::send(QString text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || state().sending)
        co_return AckResult{};
    bj::object fields;
    fields["text"] = jsonf::jstr(trimmed);
    m_refusedMute.reset();
    AckResult result = co_await emitSend(std::move(fields));
    if (result.ok)
        service(analyticsProvider).log(QStringLiteral("chat_send"));
    else if (result.code == QLatin1String("MUTED"))
        result.mute = m_refusedMute;
    co_return result;
}

void ChatController::sendRefused(const AckResult& result, const std::optional<bj::object>& ack)
{
    if (result.code == QLatin1String("MUTED"))
        m_refusedMute = ChatMute::fromJson(ack ? ack->if_contains("data") : nullptr);
}

bj::object ChatController::address() const
{
    bj::object fields;
    fields["to"] = jsonf::jstr(m_peerId);
    return fields;
}

bj::object ChatController::reactAddress() const
{
    return {};
}

ChatMessage ChatController::withReaction(const ChatMessage& message, const ReactionCounts& counts,
                                         const std::optional<QString>& mine) const
{
    return message.copyWith(counts, mine, !mine);
}

void ChatController::logEvent(const QString& event, bj::object props) const
{
    props["room_kind"] = "dm";
    service(analyticsProvider).log(event, props);
}

std::optional<QString> ChatController::sendErrorText(const AckResult& result) const
{
    return sendRefusalText(result);
}

QCoro::Task<void> ChatController::loadMore()
{
    return chatevents::loadOlder(*this, m_loadingOlder, m_repo, m_peerId);
}

const platform::state::Family<platform::state::NotifierProvider<ChatController>, QString>
    chatControllerProvider = chatevents::chatControllerFamily<ChatController>(
        "chatController", [](Ref& ref, const QString& peerId) {
            return std::make_shared<ChatController>(peerId, ref.read(chatRepoProvider),
                                                    ref.notifier(unreadProvider));
        });

}  // namespace zirvel
