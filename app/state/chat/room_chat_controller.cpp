#include "app/state/chat/room_chat_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/json_text.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/chat/chat_controller.h"
#include "app/state/chat/chat_events.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace bj = boost::json;
using platform::state::AliveToken;
using platform::state::Ref;

namespace {
const QString kChem = QStringLiteral("chem");

bool isMe(const QString& userId)
{
    return AuthSession::userId() && *AuthSession::userId() == userId;
}
}  // namespace

QString roomKind(const QString& roomId)
{
    if (roomId.startsWith(QLatin1String("class:")))
        return QStringLiteral("class");
    if (roomId.startsWith(QLatin1String("local:")))
        return QStringLiteral("local");
    if (roomId.startsWith(QLatin1String("tour:")))
        return QStringLiteral("tour");
    if (roomId == QLatin1String("teachers"))
        return QStringLiteral("teachers");
    return QStringLiteral("global");
}

RoomChatController::RoomChatController(QString room, std::shared_ptr<RoomRepository> repo,
                                       ChatHooks hooks)
    : Controller(RoomChatState{})
    , m_room(std::move(room))
    , m_repo(std::move(repo))
    , m_hooks(std::move(hooks))
{
}

RoomChatController::~RoomChatController() = default;

void RoomChatController::start()
{
    platform::time::defer([this, alive = alive()] {
        if (alive)
            m_hooks.setActiveRoom(m_room);
    });
    auto& socket = service(socketServiceProvider);
    const auto subscribe = [&](const char* name,
                               void (RoomChatController::*handler)(const SocketEvent&)) {
        m_events.push_back(socket.on(QString::fromLatin1(name),
                                     chatevents::guarded([this, handler](const SocketEvent& e) {
                                         if (concerns(e))
                                             (this->*handler)(e);
                                     })));
    };
    subscribe("room:message", &RoomChatController::onMessage);
    subscribe("room:reaction", &RoomChatController::onReaction);
    subscribe("room:challenge_update", &RoomChatController::onChallengeUpdate);
    subscribe("room:riddle_answer", &RoomChatController::onRiddleAnswer);
    load();
}

void RoomChatController::dispose()
{
    for (auto& subscription : m_events)
        subscription.close();
    // Another room may have been opened meanwhile.
    if (m_hooks.activeRoom() == m_room)
        m_hooks.setActiveRoom(std::nullopt);
}

bool RoomChatController::concerns(const SocketEvent& event) const
{
    return mounted() && json::stringOf(event.data.if_contains("room")) == m_room;
}

void RoomChatController::log(const QString& event, bj::object props) const
{
    props["room_kind"] = json::fromQString(kind());
    service(analyticsProvider).log(event, props);
}

QCoro::Task<void> RoomChatController::load()
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    const QString room = m_room;
    auto page = co_await chatevents::attempt(repo->history(room));
    if (!alive)
        co_return;
    RoomChatState next = state().next();
    next.loading = false;
    if (page.failure) {
        chatevents::reportUnlessHttp(page.failure);
        next.error = loadFailedText(page.failure);
        setState(std::move(next));
        co_return;
    }
    // The duel controller must recognise the duel that starts when somebody takes the user's
    // own open card.
    for (const RoomMessage& m : page.value->items)
        if (isMe(m.fromUserId) && m.challenge && m.challenge->isOpen()) {
            m_hooks.setOpenChallenge(m.id);
            break;
        }
    chatlist::takeFirstPage(next, std::move(*page.value));
    setState(std::move(next));
    markRead();
}

void RoomChatController::markRead()
{
    bj::object payload;
    payload["room"] = json::fromQString(m_room);
    service(socketServiceProvider).emit(QStringLiteral("room:read"), std::move(payload));
    chatevents::ignoreFailure(m_repo->markRead(m_room));
    m_hooks.clearRoomUnread(m_room);
}

void RoomChatController::patch(const QString& messageId, const RoomMessage::Changes& changes)
{
    RoomChatState next = state().next();
    next.messages = chatlist::patch(next.messages, messageId,
                                    [&](const RoomMessage& m) { return m.copyWith(changes); });
    setState(std::move(next));
}

void RoomChatController::onMessage(const SocketEvent& event)
{
    RoomChatState next = state().next();
    next.messages = chatlist::prepend(next.messages, RoomMessage::fromJson(event.data));
    setState(std::move(next));
    markRead();
}

void RoomChatController::onReaction(const SocketEvent& event)
{
    const auto messageId = json::stringOf(event.data.if_contains("messageId"));
    if (!messageId)
        return;
    RoomMessage::Changes changes;
    changes.reactions = parseReactionCounts(event.data.if_contains("reactions"));
    // The user's own reaction, set on another device.
    if (const auto userId = json::stringOf(event.data.if_contains("userId"));
        userId && isMe(*userId)) {
        changes.myReaction = parseMyReaction(event.data.if_contains("kind"));
        changes.clearMyReaction = !changes.myReaction;
    }
    patch(*messageId, changes);
}

void RoomChatController::onChallengeUpdate(const SocketEvent& event)
{
    const auto messageId = json::stringOf(event.data.if_contains("messageId"));
    auto challenge = RoomChallenge::fromJson(event.data.if_contains("challenge"));
    if (!messageId || !challenge)
        return;
    const bool open = challenge->isOpen();
    RoomMessage::Changes changes;
    changes.challenge = std::move(challenge);
    patch(*messageId, changes);
    if (!open)
        m_hooks.challengeClosed(*messageId);
}

void RoomChatController::onRiddleAnswer(const SocketEvent& event)
{
    const auto messageId = json::stringOf(event.data.if_contains("messageId"));
    if (!messageId)
        return;
    RoomMessage::Changes changes;
    changes.riddle = RoomRiddle{
        QStringLiteral("answer"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0};
    patch(*messageId, changes);
}

void RoomChatController::storeMute(const std::optional<bj::object>& ack)
{
    if (const auto mute = ChatMute::fromJson(ack ? ack->if_contains("data") : nullptr))
        m_hooks.setRoomMute(*mute);
}

QCoro::Task<AckResult> RoomChatController::send(QString text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || state().sending)
        co_return AckResult{};
    bj::object fields;
    fields["text"] = json::fromQString(trimmed);
    const AckResult result = co_await emitSend(std::move(fields));
    if (result.ok)
        log(QStringLiteral("room_send"), {});
    co_return result;
}

QCoro::Task<AckResult> RoomChatController::sendReward(ChatReward reward, QString fallbackText)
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
        log(QStringLiteral("reward_share"), std::move(props));
    }
    co_return result;
}

QCoro::Task<AckResult> RoomChatController::emitSend(bj::object fields)
{
    const AliveToken alive = this->alive();
    RoomChatState sending = state().next();
    sending.sending = true;
    setState(std::move(sending));

    bj::object payload;
    payload["room"] = json::fromQString(m_room);
    payload = chatevents::sendPayload(std::move(payload), std::move(fields));
    const std::optional<bj::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("room:send"), std::move(payload));
    if (!alive)
        co_return AckResult{};

    const AckResult result = AckResult::from(ack);
    RoomChatState next = state().next();
    next.sending = false;
    if (result.ok) {
        if (const bj::object* message = chatevents::messageOf(ack))
            next.messages = chatlist::prepend(next.messages, RoomMessage::fromJson(*message));
        setState(std::move(next));
        co_return result;
    }
    // The room chat shows no error of its own: the caller picks the text.
    setState(std::move(next));
    if (result.code == QLatin1String("PROFANITY") || result.code == QLatin1String("MUTED")) {
        storeMute(ack);
        bj::object props;
        props["reason"] = json::fromQString(result.code->toLower());
        log(QStringLiteral("room_blocked"), std::move(props));
    }
    co_return result;
}

QCoro::Task<AckResult> RoomChatController::react(QString messageId, std::optional<QString> kind)
{
    const RoomMessage* found = chatlist::find(state().messages, messageId);
    if (!found)
        co_return AckResult{};
    const RoomMessage before = *found;
    const AliveToken alive = this->alive();
    {
        RoomMessage::Changes optimistic;
        optimistic.reactions = applyMyReaction(before.reactions, before.myReaction, kind);
        optimistic.myReaction = kind;
        optimistic.clearMyReaction = !kind;
        patch(messageId, optimistic);
    }

    bj::object payload;
    payload["room"] = json::fromQString(m_room);
    payload = chatevents::reactPayload(std::move(payload), messageId, kind);
    const std::optional<bj::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("room:react"), std::move(payload));
    if (!alive)
        co_return AckResult{};

    const AckResult result = AckResult::from(ack);
    if (result.ok) {
        chatevents::ReactionReply reply = chatevents::reactionReplyOf(ack);
        RoomMessage::Changes confirmed;
        confirmed.reactions = std::move(reply.counts);
        confirmed.myReaction = std::move(reply.mine);
        confirmed.clearMyReaction = !confirmed.myReaction;
        patch(messageId, confirmed);
        if (kind) {
            bj::object props;
            props["kind"] = json::fromQString(*kind);
            log(QStringLiteral("chat_react"), std::move(props));
        }
        co_return result;
    }
    RoomMessage::Changes rollback;
    rollback.reactions = before.reactions;
    rollback.myReaction = before.myReaction;
    rollback.clearMyReaction = !before.myReaction;
    patch(messageId, rollback);
    if (result.code == QLatin1String("MUTED"))
        storeMute(ack);
    co_return result;
}

QCoro::Task<AckResult> RoomChatController::postChallenge(DuelMode mode, QString subject)
{
    if (state().sending)
        co_return AckResult{};
    if (!m_hooks.duelAssetsReady(mode, subject)) {
        m_hooks.fetchDuelAssets(subject);
        co_return AckResult{false, QStringLiteral("ASSETS_MISSING"),
                            tr(QStringLiteral("Эвлүүлгийн зураг татагдаж дуусаагүй байна. Түр "
                                              "хүлээгээд дахин оролдоорой."))};
    }
    const AliveToken alive = this->alive();
    RoomChatState sending = state().next();
    sending.sending = true;
    setState(std::move(sending));

    bj::object payload;
    payload["room"] = json::fromQString(m_room);
    payload["mode"] = json::fromQString(mode.wire());
    if (subject != kChem)
        payload["subject"] = json::fromQString(subject);
    const std::optional<bj::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("room:challenge"), std::move(payload));
    if (!alive)
        co_return AckResult{};

    const AckResult result = AckResult::from(ack);
    RoomChatState next = state().next();
    next.sending = false;
    if (result.ok) {
        std::optional<QString> cardId;
        if (const bj::object* message = chatevents::messageOf(ack)) {
            RoomMessage card = RoomMessage::fromJson(*message);
            cardId = card.id;
            next.messages = chatlist::prepend(next.messages, std::move(card));
        }
        setState(std::move(next));
        if (cardId)
            m_hooks.setOpenChallenge(*cardId);
        bj::object props;
        props["mode"] = json::fromQString(mode.wire());
        log(QStringLiteral("duel_challenge"), std::move(props));
        co_return result;
    }
    setState(std::move(next));
    if (result.code == QLatin1String("MUTED"))
        storeMute(ack);
    co_return result;
}

QCoro::Task<void> RoomChatController::cancelChallenge()
{
    bj::object empty;
    co_await service(socketServiceProvider)
        .emitAck(QStringLiteral("room:challenge_cancel"), std::move(empty));
}

QCoro::Task<AckResult> RoomChatController::acceptChallenge(RoomMessage message, DuelMode mode)
{
    const QString subject = message.challenge ? message.challenge->subject : kChem;
    const AliveToken alive = this->alive();
    auto accept = m_hooks.acceptChallenge;
    const AckResult result = co_await accept(message.id, mode, subject);
    if (result.ok) {
        if (alive) {
            bj::object props;
            props["mode"] = json::fromQString(mode.wire());
            log(QStringLiteral("duel_challenge_accept"), std::move(props));
        }
        co_return result;
    }
    if (result.code == QLatin1String("CHALLENGE_CLOSED") && alive) {
        const RoomMessage* card = chatlist::find(state().messages, message.id);
        if (card && card->challenge && card->challenge->isOpen()) {
            // The card keeps its own subject: a closed biology challenge stays biology.
            RoomChallenge expired;
            expired.mode = card->challenge->mode;
            expired.subject = card->challenge->subject;
            expired.status = QStringLiteral("expired");
            expired.expiresAt = card->challenge->expiresAt;
            RoomMessage::Changes changes;
            changes.challenge = std::move(expired);
            patch(message.id, changes);
        }
    }
    co_return result;
}

QCoro::Task<void> RoomChatController::loadMore()
{
    auto repo = m_repo;
    return chatevents::loadOlder(
        *this, m_loadingOlder,
        [repo, room = m_room](const QString& before) { return repo->history(room, before); });
}

const platform::state::Family<platform::state::NotifierProvider<RoomChatController>, QString>
    roomChatProvider = platform::state::NotifierProvider<RoomChatController>::family<QString>(
        "roomChat",
        [](Ref& ref, const QString& room) {
            auto controller = std::make_shared<RoomChatController>(room, ref.read(roomRepoProvider),
                                                                   ref.read(chatHooksProvider));
            ref.onDispose([c = controller.get()] { c->dispose(); });
            controller->start();
            return controller;
        },
        platform::state::autoDispose);

}  // namespace zirvel
