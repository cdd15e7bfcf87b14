// The user's requests that bring a duel about or close it: the queue, invitations, room
// challenges, rematches and tournament waits. Each changes the state at once, sends one event and
// corrects the state from the acknowledgement while the phase is still its own.
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {

const QString kChem = QStringLiteral("chem");

bool acknowledged(const DuelAck& ack)
{
    return ack && flag(*ack, "ok");
}

std::optional<QString> ackCode(const DuelAck& ack)
{
    return ack ? string(*ack, "code") : std::nullopt;
}

DuelAck refusedWith(const char* code)
{
    return json::object{{"ok", false}, {"code", code}};
}

}  // namespace

QCoro::Task<bool> DuelController::connectFirst(DuelPhase phase, bool notice)
{
    const platform::state::AliveToken alive = this->alive();
    m_connecting = true;
    auto task = socket().ensureConnected();
    const bool connected = co_await std::move(task);
    if (!alive)
        co_return false;
    m_connecting = false;
    if (!connected && state().phase == phase) {
        const QString text = ackError(std::nullopt);
        setState(state().copyWith([&](DuelState& n) {
            n.phase = DuelPhase::idle;
            if (notice)
                n.notice = text;
        }));
    }
    co_return connected;
}

QCoro::Task<void> DuelController::joinQueue(DuelMode mode, QString subject, bool vsBot,
                                            std::optional<QString> activityId)
{
    const platform::state::AliveToken alive = this->alive();
    if (state().inDuelFlow())
        co_return;
    if (!assetsReady(mode, subject)) {
        fetchDuelAssets(subject);
        setState(state().copyWith([](DuelState& n) { n.notice = picturesMissingText(); }));
        co_return;
    }
    setState(state().copyWith([&](DuelState& n) {
        n.phase = DuelPhase::searching;
        n.mode = mode;
        n.subject = subject;
        n.activityId = activityId;
        n.waitStartedLocal = platform::time::nowMs();
        n.vsBot = vsBot;
    }));
    const bool connected = co_await connectFirst(DuelPhase::searching);
    if (!alive || !connected || state().phase != DuelPhase::searching)
        co_return;

    json::object payload{{"mode", jsonf::jstr(mode.wire())}};
    payload[vsBot ? "vsBot" : "canWait"] = true;
    if (subject != kChem)
        payload["subject"] = jsonf::jstr(subject);
    if (activityId)
        payload["activityId"] = jsonf::jstr(*activityId);
    auto task = socket().emitAck(QStringLiteral("duel:queue_join"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    if (!acknowledged(ack)) {
        if (state().phase == DuelPhase::searching) {
            const QString text = ackError(ack);
            setState(state().copyWith([&](DuelState& n) {
                n.phase = DuelPhase::idle;
                n.notice = text;
            }));
        }
        co_return;
    }
    json::object props{{"mode", jsonf::jstr(mode.wire())}};
    if (vsBot)
        props["vs"] = "bot";
    if (activityId)
        props["activity_id"] = jsonf::jstr(*activityId);
    service(analyticsProvider).log(QStringLiteral("duel_queue"), props);

    const json::object* data = object(*ack, "data");
    if (vsBot || !data || state().phase != DuelPhase::searching)
        co_return;
    const auto queuedAt = epochMs(*data, "queuedAt");
    const auto botOfferAt = epochMs(*data, "botOfferAt");
    if (!queuedAt || !botOfferAt || *botOfferAt <= *queuedAt)
        co_return;
    const auto timeoutAt = epochMs(*data, "timeoutAt");
    setState(state().copyWith([&](DuelState& n) {
        n.queueOfferAfter = std::chrono::milliseconds(*botOfferAt - *queuedAt);
        if (timeoutAt && *timeoutAt > *botOfferAt)
            n.queueMaxAfter = std::chrono::milliseconds(*timeoutAt - *queuedAt);
        else
            n.queueMaxAfter.reset();
    }));
}

void DuelController::cancelSearch()
{
    if (state().phase == DuelPhase::inviteSent)
        socket().emit(QStringLiteral("duel:invite_cancel"), {});
    socket().emit(QStringLiteral("duel:queue_leave"), {});
    reset();
}

void DuelController::waitMoreInQueue()
{
    const DuelState& s = state();
    if (s.phase != DuelPhase::searching || s.vsBot || s.queueWaitMore || !s.mode)
        return;
    const DuelMode mode = *s.mode;
    setState(s.copyWith([](DuelState& n) { n.queueWaitMore = true; }));
    service(analyticsProvider)
        .log(QStringLiteral("duel_queue_more"), json::object{{"mode", jsonf::jstr(mode.wire())}});
}

QCoro::Task<void> DuelController::playBotFromQueue()
{
    const platform::state::AliveToken alive = this->alive();
    const DuelState& s = state();
    if (s.phase != DuelPhase::searching || s.vsBot || !s.mode)
        co_return;
    const DuelMode mode = *s.mode;
    const QString subject = s.subject;
    setState(s.copyWith([](DuelState& n) { n.vsBot = true; }));
    json::object payload{{"mode", jsonf::jstr(mode.wire())}, {"vsBot", true}};
    if (subject != kChem)
        payload["subject"] = jsonf::jstr(subject);
    auto task = socket().emitAck(QStringLiteral("duel:queue_join"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    if (acknowledged(ack)) {
        service(analyticsProvider)
            .log(QStringLiteral("duel_queue_bot"), json::object{{"mode", jsonf::jstr(mode.wire())}});
    } else if (state().phase == DuelPhase::searching) {
        const QString text = ackError(ack);
        setState(state().copyWith([&](DuelState& n) {
            n.vsBot = false;
            n.notice = text;
        }));
    }
}

QCoro::Task<std::optional<DuelRequestError>>
DuelController::inviteFriend(QString userId, DuelMode mode, std::optional<QString> name,
                             QString subject)
{
    const platform::state::AliveToken alive = this->alive();
    if (state().inDuelFlow()) {
        const DuelRequestError busy{QStringLiteral("ALREADY_IN_DUEL"),
                                    ackError(refusedWith("ALREADY_IN_DUEL"))};
        co_return busy;
    }
    if (!assetsReady(mode, subject)) {
        fetchDuelAssets(subject);
        const DuelRequestError missing{QStringLiteral("ASSETS_MISSING"), picturesMissingText()};
        co_return missing;
    }
    setState(state().copyWith([&](DuelState& n) {
        n.phase = DuelPhase::inviteSent;
        n.mode = mode;
        n.subject = subject;
        n.waitStartedLocal = platform::time::nowMs();
        n.inviteeName = name;
    }));
    const bool connected = co_await connectFirst(DuelPhase::inviteSent);
    if (!alive)
        co_return std::nullopt;
    if (!connected) {
        const DuelRequestError offline{QStringLiteral("OFFLINE"), ackError(std::nullopt)};
        co_return offline;
    }
    if (state().phase != DuelPhase::inviteSent)
        co_return std::nullopt;
    json::object payload{{"toUserId", jsonf::jstr(userId)}, {"mode", jsonf::jstr(mode.wire())}};
    if (subject != kChem)
        payload["subject"] = jsonf::jstr(subject);
    auto task = socket().emitAck(QStringLiteral("duel:invite"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive || acknowledged(ack))
        co_return std::nullopt;
    const DuelRequestError refused{ackCode(ack), ackError(ack)};
    if (state().phase == DuelPhase::inviteSent) {
        setState(state().copyWith([&](DuelState& n) {
            n.phase = DuelPhase::idle;
            n.notice = refused.message;
        }));
    }
    co_return refused;
}

QCoro::Task<ChallengeAnswer> DuelController::acceptChallenge(QString messageId, DuelMode mode,
                                                             QString subject)
{
    const platform::state::AliveToken alive = this->alive();
    if (state().inDuelFlow()) {
        const ChallengeAnswer busy{QStringLiteral("ALREADY_IN_DUEL"),
                                   ackError(refusedWith("ALREADY_IN_DUEL")), false};
        co_return busy;
    }
    if (!assetsReady(mode, subject)) {
        fetchDuelAssets(subject);
        const ChallengeAnswer missing{QStringLiteral("ASSETS_MISSING"), picturesMissingText(),
                                      false};
        co_return missing;
    }
    setState(state().copyWith([&](DuelState& n) {
        n.phase = DuelPhase::waitingStart;
        n.mode = mode;
        n.waitStartedLocal = platform::time::nowMs();
    }));
    const bool connected = co_await connectFirst(DuelPhase::waitingStart, false);
    if (!connected || !alive) {
        const ChallengeAnswer offline{QStringLiteral("OFFLINE"), ackError(std::nullopt), false};
        co_return offline;
    }
    if (state().phase != DuelPhase::waitingStart) {
        // Left while connecting: the challenge is not taken.
        const ChallengeAnswer left{std::nullopt, QString(), false};
        co_return left;
    }
    json::object payload{{"messageId", jsonf::jstr(messageId)}};
    auto task = socket().emitAck(QStringLiteral("room:challenge_accept"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (acknowledged(ack)) {
        const ChallengeAnswer taken{std::nullopt, QString(), true};
        co_return taken;
    }
    const ChallengeAnswer refused{ackCode(ack), ackError(ack), false,
                                  ChatMute::fromJson(ack ? ack->if_contains("data") : nullptr)};
    if (alive && state().phase == DuelPhase::waitingStart)
        setState(state().copyWith([](DuelState& n) { n.phase = DuelPhase::idle; }));
    co_return refused;
}

void DuelController::challengeClosed(const QString& messageId)
{
    if (openChallengeId == messageId) {
        m_closedChallengeId = messageId;
        openChallengeId.reset();
    }
}

void DuelController::cancelTournamentWait(const TournamentTag& tournament)
{
    if (state().phase == DuelPhase::waitingStart && tournament.same(state().tournament))
        reset();
}

QCoro::Task<void> DuelController::rematch()
{
    const platform::state::AliveToken alive = this->alive();
    const std::optional<QString> duelId = state().duelId;
    setState(state().copyWith([](DuelState& n) { n.rematchMine = true; }));
    json::object payload;
    payload["duelId"] = duelId ? json::value(jsonf::jstr(*duelId)) : json::value();
    auto task = socket().emitAck(QStringLiteral("duel:rematch"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (alive && !acknowledged(ack) && state().phase == DuelPhase::ended)
        setState(state().copyWith([](DuelState& n) { n.rematchDead = true; }));
}

QCoro::Task<void> DuelController::replayActivity()
{
    const DuelState s = state();
    if (s.phase != DuelPhase::ended || !s.activityId || !s.mode)
        co_return;
    if (!s.rematchDead) {
        json::object payload;
        payload["duelId"] = s.duelId ? json::value(jsonf::jstr(*s.duelId)) : json::value();
        socket().emit(QStringLiteral("duel:rematch_decline"), std::move(payload));
    }
    reset();
    co_await joinQueue(*s.mode, s.subject, true, s.activityId);
}

}  // namespace zirvel
