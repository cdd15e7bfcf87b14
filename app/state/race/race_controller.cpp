#include "app/state/race/race_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"
#include "app/core/services/socket_service.h"
#include "app/data/data_analytics.h"
#include "app/state/auth_controller.h"
#include "platform/ui/motion/guarded_task.h"

namespace zirvel {

namespace json = boost::json;
using platform::state::ProviderContainer;
using platform::state::Ref;

namespace {

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

QCoro::Task<void> nothing()
{
    co_return;
}

bool acknowledged(const std::optional<json::object>& ack)
{
    if (!ack)
        return false;
    const json::value* ok = ack->if_contains("ok");
    return ok && ok->is_bool() && ok->as_bool();
}

}  // namespace

QString raceAckError(const std::optional<json::object>& ack)
{
    if (ack) {
        static constexpr KnownRefusal kCodes[] = {
            {"ALREADY_IN_RACE", u"Та уралдаанд орчихсон байна."},
            {"ALREADY_IN_DUEL", u"Та дуэлд байна."},
            {"ROOM_FULL", u"Өрөө дүүрсэн байна (дээд тал нь 5)."},
            {"ROOM_GONE", u"Өрөө байхгүй боллоо."},
            {"NOT_FRIENDS", u"Эхлээд найз болох хэрэгтэй."},
            {"TARGET_BUSY", u"Найз чинь одоо завгүй байна."},
            {"ALREADY_INVITED", u"Урилга явчихсан байна."},
            {"NOT_ENOUGH_PLAYERS", u"Дор хаяж 2 тоглогч хэрэгтэй."},
            {"NOT_HOST", u"Зөвхөн хост эхлүүлнэ."},
            {"INVITE_EXPIRED", u"Урилгын хугацаа дууссан."},
            {"OFFLINE", u"Найз тань одоо холбогдоогүй байна."},
            {"RACE_NOT_FOUND", u"Уралдаан дууссан байна."},
            {"RACE_GONE", u"Уралдаан дууссан байна."},
            {"NOT_YOUR_TURN", u"Одоо таны ээлж биш байна."},
            {"NOT_NOW", u"Түр хүлээгээд дахин оролдоорой."},
            {"BUSY", u"Түр хүлээгээд дахин оролдоорой."},
            {"NOT_FOUND", u"Энэ тоглогч өрөөнд алга."},
        };
        const auto textOf = [&](const char* key) -> std::optional<QString> {
            const json::value* v = ack->if_contains(key);
            return v && v->is_string() ? std::optional<QString>(jsonf::text(v->as_string()))
                                       : std::nullopt;
        };
        if (auto text = refusalText(textOf("code"), textOf("message"), kCodes))
            return *text;
    }
    return tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
}

RaceController::RaceController(ProviderContainer& container)
    : Controller(RaceState{})
    , m_container(&container)
{
}

RaceController::~RaceController() = default;

void RaceController::start()
{
    auto& socket = service(socketServiceProvider);
    m_events = socket.listen([this](const SocketEvent& e) { onEvent(e); });
    m_matchActive = socket.addMatchActive([alive = alive(), this] {
        return alive && (isActive(state().phase) || m_awaited.has_value());
    });
    m_connected = socket.connected.listen([this](const bool& now) { onConnectionChange(now); });
    m_userId = userIdOf(m_container->read(authControllerProvider));
    m_user = m_container->listen(authControllerProvider,
                                 [this](const AuthState& next) { onUserChanged(userIdOf(next)); });
}

void RaceController::dispose()
{
    m_ticker.cancel();
    m_reconnectCheck.cancel();
    m_events.close();
    m_connected.close();
    m_user.close();
    m_matchActive.close();
}

void RaceController::onUserChanged(std::optional<QString> next)
{
    const std::optional<QString> previous = std::exchange(m_userId, next);
    if (!previous || previous->isEmpty() || previous == next)
        return;
    m_ticker.cancel();
    m_reconnectCheck.cancel();
    m_awaited.reset();
    m_lastLeftRoom.reset();
    setState(RaceState{});
}

bool RaceController::isMyTurn() const
{
    return state().turnUserId && m_userId && *state().turnUserId == *m_userId;
}

void RaceController::reset(std::optional<QString> notice)
{
    m_ticker.cancel();
    RaceState next;
    next.incomingInvite = state().incomingInvite;
    next.notice = std::move(notice);
    setState(std::move(next));
}

void RaceController::onConnectionChange(bool connected)
{
    if (!connected || !isActive(state().phase))
        return;
    const qint64 connectedAt = platform::time::nowMs();
    m_reconnectCheck = platform::time::after(reconnectGrace, [this, connectedAt] {
        if (isActive(state().phase) && m_lastRaceEventMs < connectedAt)
            reset(tr(QStringLiteral("Уралдаан дууссан байна.")));
    });
    // The server may have restarted meanwhile and lost the race (races live in its memory).
    if (state().roomId)
        platform::ui::launch([this, roomId = *state().roomId] { return checkAfterReconnect(roomId); });
}

QCoro::Task<void> RaceController::checkAfterReconnect(QString roomId)
{
    const auto alive = this->alive();
    json::object data{{"raceId", jsonf::jstr(roomId)}};
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider).emitAck(QStringLiteral("race:check"), std::move(data));
    if (!alive || !ack)
        co_return;
    const json::value* code = ack->if_contains("code");
    if (!code || !code->is_string() || code->as_string() != "RACE_GONE")
        co_return;
    if (!isActive(state().phase) || state().roomId != roomId)
        co_return;
    m_reconnectCheck.cancel();
    reset(tr(QStringLiteral("Сервер дахин эхэлсэн тул уралдаан цуцлагдлаа.")));
}

void RaceController::startTicker()
{
    m_ticker = platform::time::every(tickPeriod, [this] { tick(); });
}

void RaceController::tick()
{
    const RaceState& s = state();
    if (!isActive(s.phase))
        return;
    const QDateTime now = platform::time::now();
    if (s.phase == RacePhase::countdown && s.playStartsLocal) {
        if (now < *s.playStartsLocal) {
            update({.turnRemaining = std::chrono::milliseconds(now.msecsTo(*s.playStartsLocal))});
            return;
        }
        // The countdown's last value is no turn's time: play starts with the first turn's time
        // left when it is known, else with none shown.
        const qint64 left = s.turnDeadlineLocal ? std::max<qint64>(now.msecsTo(*s.turnDeadlineLocal), 0) : 0;
        update({.phase = RacePhase::playing, .turnRemaining = std::chrono::milliseconds(left)});
        return;
    }
    if (s.turnDeadlineLocal) {
        const qint64 left = std::max<qint64>(now.msecsTo(*s.turnDeadlineLocal), 0);
        update({.turnRemaining = std::chrono::milliseconds(left)});
    }
}

void RaceController::leaveRoom()
{
    const RaceState& s = state();
    if (s.roomId && isActive(s.phase)) {
        service(socketServiceProvider)
            .emit(QStringLiteral("race:leave"), json::object{{"roomId", jsonf::jstr(*s.roomId)}});
        m_lastLeftRoom = s.roomId;
        m_leftAtMs = platform::time::nowMs();
    }
    reset();
}

bool RaceController::expectTournamentMatch(const TournamentTag& tag)
{
    const RacePhase phase = state().phase;
    if (phase == RacePhase::countdown || phase == RacePhase::playing)
        return false;
    if (phase == RacePhase::lobby)
        leaveRoom();
    else if (phase == RacePhase::ended)
        reset();
    m_awaited = tag;
    return true;
}

void RaceController::cancelTournamentWait(const TournamentTag& tag)
{
    if (tag.same(m_awaited))
        m_awaited.reset();
}

QCoro::Task<void> RaceController::respondInvite(bool accept)
{
    if (!state().incomingInvite)
        co_return;
    const RaceInvite invite = *state().incomingInvite;
    if (accept)
        update({.phase = RacePhase::lobby,
                .roomId = invite.roomId,
                .goal = invite.goal,
                .theme = invite.theme,
                .clearIncomingInvite = true});
    else
        update({.clearIncomingInvite = true});
    const auto alive = this->alive();
    json::object data{{"inviteId", jsonf::jstr(invite.inviteId)}, {"accept", accept}};
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("race:invite_respond"), std::move(data));
    if (!alive || !accept || acknowledged(ack))
        co_return;
    if (state().phase == RacePhase::lobby && state().roomId == invite.roomId)
        update({.phase = RacePhase::idle, .notice = raceAckError(ack)});
}

QCoro::Task<void> RaceController::createRoom(int goal, RaceTheme theme)
{
    if (isActive(state().phase))
        co_return;
    update({.phase = RacePhase::lobby, .goal = goal, .theme = theme});
    const auto alive = this->alive();
    json::object data{{"goal", goal}, {"theme", jsonf::jstr(theme.wire())}};
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("race:create"), std::move(data));
    if (!alive)
        co_return;
    if (acknowledged(ack)) {
        const json::value* payload = ack->if_contains("data");
        const json::value* roomId =
            payload && payload->is_object() ? payload->as_object().if_contains("roomId") : nullptr;
        if (roomId && roomId->is_string() && state().phase == RacePhase::lobby)
            update({.roomId = jsonf::text(roomId->as_string())});
        logDataEvent(QStringLiteral("race_create"),
                     json::object{{"goal", goal}, {"theme", jsonf::jstr(theme.wire())}});
    } else if (state().phase == RacePhase::lobby) {
        update({.phase = RacePhase::idle, .notice = raceAckError(ack)});
    }
}

QCoro::Task<void> RaceController::lobbyAction(QString event, json::object data,
                                              std::optional<QString> successNotice)
{
    const auto alive = this->alive();
    const std::optional<json::object> ack =
        co_await service(socketServiceProvider).emitAck(event, std::move(data));
    if (!alive)
        co_return;
    if (!acknowledged(ack))
        update({.notice = raceAckError(ack)});
    else if (successNotice)
        update({.notice = successNotice});
}

QCoro::Task<void> RaceController::inviteFriend(QString userId)
{
    if (state().phase != RacePhase::lobby || !state().roomId)
        return nothing();
    return lobbyAction(
        QStringLiteral("race:invite"),
        json::object{{"roomId", jsonf::jstr(*state().roomId)}, {"toUserId", jsonf::jstr(userId)}},
        tr(QStringLiteral("Урилга илгээлээ ✉️")));
}

QCoro::Task<void> RaceController::addBot()
{
    if (state().phase != RacePhase::lobby || !state().roomId)
        return nothing();
    return lobbyAction(QStringLiteral("race:add_bot"),
                       json::object{{"roomId", jsonf::jstr(*state().roomId)}}, std::nullopt);
}

QCoro::Task<void> RaceController::removeBot(QString botId)
{
    if (state().phase != RacePhase::lobby || !state().roomId)
        return nothing();
    return lobbyAction(
        QStringLiteral("race:remove_bot"),
        json::object{{"roomId", jsonf::jstr(*state().roomId)}, {"botId", jsonf::jstr(botId)}},
        std::nullopt);
}

QCoro::Task<void> RaceController::requestStart()
{
    if (state().phase != RacePhase::lobby || !state().roomId)
        return nothing();
    return lobbyAction(QStringLiteral("race:start_request"),
                       json::object{{"roomId", jsonf::jstr(*state().roomId)}}, std::nullopt);
}

QCoro::Task<void> RaceController::roll()
{
    const RaceState& s = state();
    if (s.phase != RacePhase::playing || !isMyTurn() || s.awaitingRoll || s.pendingChoice
        || s.pendingQuestion)
        co_return;
    json::object data{{"raceId", jsonf::jstr(s.roomId.value_or(QString()))}};
    update({.awaitingRoll = true});
    const auto alive = this->alive();
    (void)co_await service(socketServiceProvider)
        .emitAck(QStringLiteral("race:roll"), std::move(data));
    if (alive)
        update({.awaitingRoll = false});
}

QCoro::Task<void> RaceController::answer(int choice)
{
    const RaceState& s = state();
    if (!s.pendingQuestion || !m_userId || s.pendingQuestion->userId != *m_userId
        || s.awaitingAnswer)
        co_return;
    json::object data{{"raceId", jsonf::jstr(s.roomId.value_or(QString()))}, {"choice", choice}};
    update({.awaitingAnswer = true});
    const auto alive = this->alive();
    (void)co_await service(socketServiceProvider)
        .emitAck(QStringLiteral("race:answer"), std::move(data));
    if (alive)
        update({.awaitingAnswer = false});
}

QCoro::Task<void> RaceController::choose(QString targetUserId)
{
    const RaceState& s = state();
    if (!s.pendingChoice || !m_userId || s.pendingChoice->byUserId != *m_userId)
        co_return;
    json::object data{{"raceId", jsonf::jstr(s.roomId.value_or(QString()))},
                      {"targetUserId", jsonf::jstr(targetUserId)}};
    (void)co_await service(socketServiceProvider)
        .emitAck(QStringLiteral("race:choice"), std::move(data));
}

const platform::state::NotifierProvider<RaceController>
    raceControllerProvider("raceController", [](Ref& ref) {
        auto controller = std::make_shared<RaceController>(ref.container());
        ref.onDispose([c = controller.get()] { c->dispose(); });
        controller->start();
        return controller;
    });

}  // namespace zirvel
