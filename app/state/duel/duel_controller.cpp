#include "app/state/duel/duel_controller.h"

#include "app/core/content/subject_pack_service.h"
#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_subjects.h"
#include "app/state/duel/rps_round.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kEarliestStartMs = -86'400'000;
constexpr qint64 kLongestCountdownMs = 10'000;
// A resumed guess-who turn gets a fresh turn rather than the snapshot's rest.
constexpr qint64 kResumedGuessTurnMs = 12'000;

std::chrono::milliseconds remainingUntil(qint64 endsAt, qint64 now, std::chrono::milliseconds cap)
{
    return std::clamp(std::chrono::milliseconds(endsAt - now), 0ms, cap);
}

}  // namespace

DuelController::DuelController(platform::state::Ref& ref)
    : Controller<DuelState>(DuelState{})
{
    ref.listen(duelUserIdProvider, [this](const std::optional<std::optional<QString>>& previous,
                                          const std::optional<QString>& next) {
        onUserChange(previous.value_or(std::nullopt), next);
    });
}

DuelController::~DuelController() = default;

SocketService& DuelController::socket() const
{
    return service(socketServiceProvider);
}

void DuelController::start()
{
    m_events = socket().listen([this](const SocketEvent& event) { onEvent(event); });
    m_matchActive =
        socket().addMatchActive([this, alive = alive()] { return alive && state().inDuelFlow(); });
    m_connection = socket().connected.listen([this](const bool& c) { onConnectionChange(c); });
    // The connection may have come before this controller: the duel it missed is asked for.
    if (socket().connected.value())
        rejoin();
}

void DuelController::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_clock.cancel();
    m_events.close();
    m_connection.close();
    m_matchActive.close();
}

std::optional<QString> DuelController::myId() const
{
    try {
        return ref().read(duelUserIdProvider);
    } catch (const platform::state::StaleRefError&) {
        return std::nullopt;
    }
}

bool DuelController::isMyTurn() const
{
    const auto& turn = state().turnUserId;
    return turn && turn == myId();
}

DuelState DuelController::patch(const std::function<DuelState(const DuelState&)>& update)
{
    setState(update(state()));
    return state();
}

void DuelController::onUserChange(const std::optional<QString>& previous,
                                  const std::optional<QString>& next)
{
    if (!previous || previous->isEmpty() || next == previous)
        return;
    m_clock.cancel();
    m_leftDuelId.reset();
    openChallengeId.reset();
    m_closedChallengeId.reset();
    setState(DuelState{});
}

void DuelController::onConnectionChange(bool connected)
{
    if (connected)
        ++m_connectionCount;
    if (!connected)
        return;
    const DuelPhase phase = state().phase;
    // Outside a duel of its own (just started, or on a result) the app asks whether the server
    // still holds one of the user's.
    if (phase == DuelPhase::idle || phase == DuelPhase::ended)
        rejoin();
    if (m_connecting)
        return;
    if ((phase == DuelPhase::countdown || phase == DuelPhase::playing) && state().duelId
        && m_connectionCount > m_duelConnection) {
        const QString duelId = *state().duelId;
        platform::ui::launch([this, duelId] { return checkAfterReconnect(duelId); });
        // One that ended while the connection was gone comes back with its end.
        rejoin();
        return;
    }
    if (phase != DuelPhase::searching && phase != DuelPhase::inviteSent)
        return;
    m_clock.cancel();
    DuelState next;
    next.incomingInvite = state().incomingInvite;
    next.notice = tr(QStringLiteral("Холболт тасарсан тул хайлт зогслоо. Дахин оролдоорой."));
    setState(std::move(next));
}

QCoro::Task<void> DuelController::checkAfterReconnect(QString duelId)
{
    const platform::state::AliveToken alive = this->alive();
    json::object payload{{"duelId", jsonf::jstr(duelId)}};
    auto task = socket().emitAck(QStringLiteral("duel:check"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive || !ack || string(*ack, "code") != QStringLiteral("DUEL_GONE"))
        co_return;
    const DuelState& s = state();
    if (s.duelId != duelId || (s.phase != DuelPhase::countdown && s.phase != DuelPhase::playing))
        co_return;
    m_clock.cancel();
    DuelState next;
    next.incomingInvite = s.incomingInvite;
    next.notice = tr(QStringLiteral("Сервер дахин эхэлсэн тул тоглолт цуцлагдлаа."));
    setState(std::move(next));
}

void DuelController::rejoin()
{
    // Answered by a `duel:resume` (and its `duel:end` when it is over) only when there is one;
    // nothing waits for an answer, which a server without such duels never gives.
    socket().emit(QStringLiteral("duel:rejoin"), {});
}

void DuelController::opened()
{
    if (m_screenCount == 0)
        returns.setValue(returns.value() + 1);
}

bool DuelController::leaveRunning()
{
    const DuelState& s = state();
    if ((s.phase != DuelPhase::countdown && s.phase != DuelPhase::playing) || !s.duelId
        || !socket().connected.value())
        return false;
    // The end of the left duel is still taken; a later start or resume of it is not.
    m_leftDuelId = s.duelId;
    m_leftConnection = m_duelConnection;
    json::object id{{"duelId", jsonf::jstr(*s.duelId)}};
    socket().emit(QStringLiteral("duel:leave"), id);
    return true;
}

void DuelController::reset()
{
    m_clock.cancel();
    DuelState next;
    next.incomingInvite = state().incomingInvite;
    setState(std::move(next));
}

void DuelController::exit()
{
    const DuelState& s = state();
    json::object id;
    if (s.duelId)
        id["duelId"] = jsonf::jstr(*s.duelId);
    if (s.phase == DuelPhase::ended && !s.rematchDead && !s.tournament)
        socket().emit(QStringLiteral("duel:rematch_decline"), id);
    if (s.phase == DuelPhase::countdown || s.phase == DuelPhase::playing) {
        m_leftDuelId = s.duelId;
        m_leftConnection = m_duelConnection;
        if (s.duelId)
            socket().emit(QStringLiteral("duel:leave"), id);
    }
    reset();
}

// --- Start and clock ---

void DuelController::onStart(const json::object& message, bool resume)
{
    m_clock.cancel();
    const auto wire = string(message, "mode");
    const auto mode = wire ? DuelMode::fromWire(*wire) : std::nullopt;
    if (!mode)
        return;
    const auto startAt = epochMs(message, "startAt");
    const auto endsAt = epochMs(message, "endsAt");
    if (!startAt || !endsAt)
        throw DataTypeError("duel start without startAt or endsAt");

    const DuelState& old = state();
    const qint64 now = platform::time::nowMs();
    const qint64 serverNow = epochMs(message, "serverNow").value_or(now);
    const qint64 offset = std::clamp(*startAt - serverNow, kEarliestStartMs, kLongestCountdownMs);
    const std::optional<QString> duelId = string(message, "duelId");

    DuelState s;
    s.phase = offset > 0 ? DuelPhase::countdown : DuelPhase::playing;
    s.mode = mode;
    s.subject = duelSubjectOf(string(message, "subject"));
    s.duelId = duelId;
    s.startAtLocal = now + offset;
    s.duration = std::chrono::milliseconds(*endsAt - *startAt);
    s.endsAtLocal = *s.startAtLocal + s.duration.count();
    s.remaining = remainingUntil(*s.endsAtLocal, now, s.duration);

    if (auto activity = string(message, "activityId"); activity && !activity->isEmpty()) {
        s.activityId = activity;
    } else if (old.mode == mode
               && (duelId == old.duelId || old.phase == DuelPhase::searching
                   || (old.phase == DuelPhase::ended && old.rematchMine))) {
        // A duel found from an activity's search, or its rematch, stays tied to the activity.
        s.activityId = old.activityId;
    }

    const json::object empty;
    const json::object* opponent = object(message, "opponent");
    s.opponent = DuelOpponent::fromJson(opponent ? *opponent : empty);
    if (const json::array* rounds = array(message, "rounds")) {
        s.rounds.reserve(rounds->size());
        for (const json::value& r : *rounds) {
            if (!r.is_object())
                throw DataTypeError("duel round is not an object");
            s.rounds.append(DuelRound::fromJson(r.get_object()));
        }
    }
    const json::object* rps = object(message, "rps");
    if (rps)
        s.rps = RpsConfig::fromJson(*rps);
    const json::object* guessWho = object(message, "guessWho");
    if (guessWho)
        s.guessWho = std::make_shared<const GuessWhoData>(GuessWhoData::fromJson(*guessWho));
    if (const json::object* periodic = object(message, "periodic"))
        s.periodic =
            std::make_shared<const PeriodicDuelData>(PeriodicDuelData::fromJson(*periodic));
    const json::object* tug = object(message, "tug");
    if (tug)
        s.tug = TugConfig::fromJson(*tug);
    const json::object* memory = object(message, "memory");
    if (memory) {
        s.memory = MemoryConfig::fromJson(*memory);
        s.memBoardCount = intOf(*memory, "boardCount").value_or(0);
    }
    const json::object* puzzle = object(message, "puzzle");
    if (puzzle) {
        s.imageId = string(*puzzle, "imageId");
        if (const json::array* permutation = array(*puzzle, "permutation")) {
            for (const json::value& v : *permutation) {
                if (const auto i = intOf(&v))
                    s.arrangement.append(*i);
            }
        }
        // Both sides start from this shuffle: the tiles it already has in place count for each
        // from the start, as the server counts them.
        s.myScore = s.oppScore = s.myPlaced();
    }
    const DuelExtPtr previousExt = duelId == old.duelId ? old.ext : nullptr;
    s.ext = duelExtFromStart(*mode, message, previousExt, resume);
    if (const json::value* tag = jsonf::present(message, "tournament"))
        s.tournament = TournamentTag::fromJson(*tag);

    if (resume) {
        const json::object* you = object(message, "you");
        const json::object* opp = object(message, "opp");
        s.myScore = you ? intOf(*you, "score").value_or(0) : 0;
        s.oppScore = opp ? intOf(*opp, "score").value_or(0) : 0;
        if (guessWho) {
            if (const json::array* qa = array(*guessWho, "qaLog")) {
                // The questions this side asked stay dimmed, as they were before it went away.
                const std::optional<QString> me = myId();
                for (const json::value& entry : *qa) {
                    if (!entry.is_object())
                        continue;
                    const QaEntry asked = QaEntry::fromJson(entry.get_object());
                    if (me && asked.byUserId == *me)
                        s.askedByMe.insert(asked.qid);
                    s.qaLog.append(asked);
                }
            }
            s.wrongMine = intOf(*guessWho, "yourWrongCount").value_or(0);
            s.wrongTheirs = intOf(*guessWho, "oppWrongCount").value_or(0);
            if (const json::object* turn = object(*guessWho, "currentTurn"))
                s.turnUserId = string(*turn, "turnUserId");
            s.turnEndsLocal = now + kResumedGuessTurnMs;
        }
        if (puzzle) {
            if (const json::array* mine = array(*puzzle, "yourArrangement")) {
                s.arrangement.clear();
                for (const json::value& v : *mine) {
                    if (const auto i = intOf(&v))
                        s.arrangement.append(*i);
                }
            }
        }
        if (!guessWho && !s.rounds.isEmpty()) {
            s.index = you ? intOf(*you, "cursor").value_or(0) : 0;
            if (const json::array* answers = you ? array(*you, "answers") : nullptr) {
                for (const json::value& entry : *answers) {
                    if (!entry.is_object())
                        continue;
                    const json::object& a = entry.get_object();
                    const auto round = intOf(a, "round");
                    const auto choice = intOf(a, "choice");
                    if (round && choice)
                        s.answerLog.append(LastAnswer{*round, *choice,
                                                      intOf(a, "correct").value_or(-1),
                                                      flag(a, "isCorrect")});
                }
            }
        }
        if (s.periodic)
            s.index = you ? intOf(*you, "cursor").value_or(0) : 0;
        if (rps) {
            // The pick this side made in the round still to be revealed stays made (the server
            // takes one a round), and the last round revealed shows as it did.
            if (const json::object* current = object(*rps, "current"))
                s.rpsMyPick = string(*current, "myPick");
            if (const json::object* last = object(*rps, "last"))
                s.rpsLast = rpsRoundResultFrom(*last);
        }
        if (const json::object* current = tug ? object(*tug, "current") : nullptr) {
            s.tugRound = TugRound::fromJson(*current);
            s.tugRoundEndsLocal = now + epochMs(*current, "remainingMs").value_or(0);
            if (const json::object* answer = object(*current, "yourAnswer")) {
                s.tugMyChoice = intOf(*answer, "choice");
                if (const json::value* correct = jsonf::present(*answer, "isCorrect");
                    correct && correct->is_bool())
                    s.tugMyCorrect = correct->get_bool();
            }
            s.tugOppWrong = flag(*current, "oppWrong");
        }
        if (*mode == DuelMode::xo) {
            auto [turnUser, turnEnds] = xoResumeTurn(message);
            s.turnUserId = turnUser;
            s.turnEndsLocal = turnEnds;
        }
        if (const json::array* cards = memory ? array(*memory, "cards") : nullptr) {
            s.memFaces.reserve(cards->size());
            s.memOwners.reserve(cards->size());
            for (const json::value& card : *cards) {
                if (card.is_object()) {
                    s.memFaces.append(MemoryFace::fromJson(card.get_object()));
                    s.memOwners.append(string(card.get_object(), "matchedBy"));
                } else {
                    s.memFaces.append(std::nullopt);
                    s.memOwners.append(std::nullopt);
                }
            }
            s.memBoard = intOf(*memory, "board").value_or(-1);
            s.memTurn = intOf(*memory, "turn").value_or(0);
            s.memTitle = string(*memory, "title").value_or(QString());
            s.turnUserId = string(*memory, "turnUserId");
            s.turnEndsLocal = now + epochMs(*memory, "turnRemainingMs").value_or(0);
        }
    } else {
        json::object props{{"mode", jsonf::jstr(mode->wire())},
                           {"vs", s.opponent->isBot ? "bot" : "player"}};
        if (s.activityId)
            props["activity_id"] = jsonf::jstr(*s.activityId);
        service(analyticsProvider).log(QStringLiteral("duel_start"), props);
    }

    m_duelConnection = m_connectionCount;
    if (duelId && duelId == m_leftDuelId)
        m_leftDuelId.reset();  // a new duel under the old id: its own resume must be taken
    setState(std::move(s));
    startClock();
}

void DuelController::startClock()
{
    m_clock = platform::time::every(200ms, [this] { tick(); });
}

void DuelController::tick()
{
    const DuelState& s = state();
    if (!s.startAtLocal || !s.endsAtLocal)
        return;
    const qint64 now = platform::time::nowMs();
    if (s.phase == DuelPhase::countdown && now >= *s.startAtLocal)
        setState(state().copyWith([](DuelState& n) { n.phase = DuelPhase::playing; }));
    const auto remaining = remainingUntil(*state().endsAtLocal, now, state().duration);
    setState(state().copyWith([remaining](DuelState& n) { n.remaining = remaining; }));
    if (state().phase == DuelPhase::playing)
        duelExtTick(*this);
}

bool DuelController::expectTournamentMatch(DuelMode mode, const TournamentTag& tournament)
{
    const DuelState& s = state();
    if (s.phase == DuelPhase::countdown || s.phase == DuelPhase::playing)
        return false;
    if (s.phase == DuelPhase::waitingStart && tournament.same(s.tournament))
        return true;
    if (s.phase == DuelPhase::inviteSent)
        socket().emit(QStringLiteral("duel:invite_cancel"), {});
    if (s.phase == DuelPhase::inviteSent || s.phase == DuelPhase::searching)
        socket().emit(QStringLiteral("duel:queue_leave"), {});
    m_clock.cancel();
    DuelState next;
    next.phase = DuelPhase::waitingStart;
    next.mode = mode;
    next.waitStartedLocal = platform::time::nowMs();
    next.tournament = tournament;
    next.incomingInvite = s.incomingInvite;
    setState(std::move(next));
    return true;
}

void DuelController::fetchDuelAssets(const QString& subject)
{
    try {
        SubjectPackService* service = ref().read(subjectPackServiceProvider);
        service->ensure(subjectById(subject), true);
    } catch (...) {
        // The next puzzle duel of the subject finds the pictures missing and asks again.
    }
}

bool DuelController::assetsReady(DuelMode mode, const QString& subject) const
{
    return duelAssetsReady(mode, subject, *ref().read(contentStoreProvider));
}

QCoro::Task<void> DuelController::storeActivityWin(QString userId, QString activityId, int myScore,
                                                   int oppScore)
{
    const platform::state::AliveToken alive = this->alive();
    co_await DuelActivityWins::mark(userId, activityId, myScore, oppScore);
    if (!alive || m_disposed)
        co_return;
    ref().invalidate(duelActivityWonProvider(activityId));
}

}  // namespace zirvel
