#include "app/state/chat/room_chat_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/auth_session.h"
#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/chat/chat_events.h"
#include "app/state/duel/duel_controller.h"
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
    : ChatCore(QStringLiteral("room"))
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
    loadFirstPage(m_repo, m_room);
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
    return mounted() && jsonf::lenient::string(event.data.if_contains("room")) == m_room;
}

void RoomChatController::logEvent(const QString& event, bj::object props) const
{
    props["room_kind"] = jsonf::jstr(kind());
    service(analyticsProvider).log(event, props);
}

void RoomChatController::firstPageArrived(const std::vector<RoomMessage>& page)
{
    // The duel controller must recognise the duel that starts when somebody takes the user's
    // own open card.
    for (const RoomMessage& m : page)
        if (isMe(m.fromUserId) && m.challenge && m.challenge->isOpen()) {
            m_hooks.setOpenChallenge(m.id);
            break;
        }
}

void RoomChatController::markRead()
{
    bj::object payload;
    payload["room"] = jsonf::jstr(m_room);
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
    takeIncoming(RoomMessage::fromJson(event.data));
}

void RoomChatController::onReaction(const SocketEvent& event)
{
    const auto messageId = jsonf::lenient::string(event.data.if_contains("messageId"));
    if (!messageId)
        return;
    RoomMessage::Changes changes;
    changes.reactions = parseReactionCounts(event.data.if_contains("reactions"));
    // The user's own reaction, set on another device.
    if (const auto userId = jsonf::lenient::string(event.data.if_contains("userId"));
        userId && isMe(*userId)) {
        changes.myReaction = parseMyReaction(event.data.if_contains("kind"));
        changes.clearMyReaction = !changes.myReaction;
    }
    patch(*messageId, changes);
}

void RoomChatController::onChallengeUpdate(const SocketEvent& event)
{
    const auto messageId = jsonf::lenient::string(event.data.if_contains("messageId"));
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
    const auto messageId = jsonf::lenient::string(event.data.if_contains("messageId"));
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
    fields["text"] = jsonf::jstr(trimmed);
    const AckResult result = co_await emitSend(std::move(fields));
    if (result.ok)
        logEvent(QStringLiteral("room_send"), {});
    co_return result;
}

bj::object RoomChatController::address() const
{
    bj::object fields;
    fields["room"] = jsonf::jstr(m_room);
    return fields;
}

bj::object RoomChatController::reactAddress() const
{
    return address();
}

RoomMessage RoomChatController::withReaction(const RoomMessage& message,
                                             const ReactionCounts& counts,
                                             const std::optional<QString>& mine) const
{
    RoomMessage::Changes changes;
    changes.reactions = counts;
    changes.myReaction = mine;
    changes.clearMyReaction = !mine;
    return message.copyWith(changes);
}

// The room chat shows no error of its own for a refused send: the caller picks the text.
void RoomChatController::sendRefused(const AckResult& result, const std::optional<bj::object>& ack)
{
    if (result.code == QLatin1String("PROFANITY") || result.code == QLatin1String("MUTED")) {
        storeMute(ack);
        bj::object props;
        props["reason"] = jsonf::jstr(result.code->toLower());
        logEvent(QStringLiteral("room_blocked"), std::move(props));
    }
}

void RoomChatController::reactRefused(const AckResult& result, const std::optional<bj::object>& ack)
{
    if (result.code == QLatin1String("MUTED"))
        storeMute(ack);
}

QCoro::Task<AckResult> RoomChatController::postChallenge(DuelMode mode, QString subject)
{
    if (state().sending)
        co_return AckResult{};
    if (!m_hooks.duelAssetsReady(mode, subject)) {
        m_hooks.fetchDuelAssets(subject);
        co_return AckResult{false, QStringLiteral("ASSETS_MISSING"),
                            DuelController::picturesMissingText()};
    }
    const AliveToken alive = this->alive();
    RoomChatState sending = state().next();
    sending.sending = true;
    setState(std::move(sending));

    bj::object payload;
    payload["room"] = jsonf::jstr(m_room);
    payload["mode"] = jsonf::jstr(mode.wire());
    if (subject != kChem)
        payload["subject"] = jsonf::jstr(subject);
    const std::optional<bj::object> ack = co_await service(socketServiceProvider).emitAck(
        QStringLiteral("room:challenge"), std::move(payload));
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
        props["mode"] = jsonf::jstr(mode.wire());
        logEvent(QStringLiteral("duel_challenge"), std::move(props));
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
    if (result.code == QLatin1String("MUTED") && result.mute)
        m_hooks.setRoomMute(*result.mute);
    if (result.ok) {
        if (alive) {
            bj::object props;
            props["mode"] = jsonf::jstr(mode.wire());
            logEvent(QStringLiteral("duel_challenge_accept"), std::move(props));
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
    return chatevents::loadOlder(*this, m_loadingOlder, m_repo, m_room);
}

const platform::state::Family<platform::state::NotifierProvider<RoomChatController>, QString>
    roomChatProvider = chatevents::chatControllerFamily<RoomChatController>(
        "roomChat", [](Ref& ref, const QString& room) {
            return std::make_shared<RoomChatController>(room, ref.read(roomRepoProvider),
                                                        ref.read(chatHooksProvider));
        });

}  // namespace zirvel
