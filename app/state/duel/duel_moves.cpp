// The moves of the play areas while a duel runs. Each guards against moves the server would
// refuse, marks a pending move so that the play area shows it at once, and records the server's
// verdict unless the game has moved on meanwhile.
#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/rps_round.h"
#include "platform/time/async.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;
using namespace std::chrono_literals;

namespace {

bool acknowledged(const DuelAck& ack)
{
    return ack && flag(*ack, "ok");
}

const json::object* ackData(const DuelAck& ack)
{
    return ack ? object(*ack, "data") : nullptr;
}

json::value idValue(const std::optional<QString>& id)
{
    return id ? json::value(jsonf::jstr(*id)) : json::value();
}

// A repeated answer to a round that is still open after the server asked to slow down.
constexpr auto kRateLimitPause = 450ms;
constexpr auto kPuzzleRetryPause = 1000ms;
constexpr int kPuzzleRetries = 5;

}  // namespace

QCoro::Task<void> DuelController::answer(int choice)
{
    co_await sendAnswer(choice, false);
}

QCoro::Task<void> DuelController::answerPeriodic(int choice)
{
    co_await sendAnswer(choice, true);
}

QCoro::Task<void> DuelController::sendAnswer(int choice, bool periodic)
{
    const platform::state::AliveToken alive = this->alive();
    const DuelState& s = state();
    if (periodic && !s.periodic)
        co_return;
    const qsizetype count = periodic ? qsizetype(s.periodic->rounds.size()) : s.rounds.size();
    if (s.phase != DuelPhase::playing || s.awaitingAck || s.index >= count || s.remaining <= 0ms)
        co_return;
    const int round = s.index;
    const json::object payload{{"duelId", idValue(s.duelId)}, {"round", round}, {"choice", choice}};
    setState(s.copyWith([](DuelState& n) { n.awaitingAck = true; }));
    const QString event = QStringLiteral("duel:answer");
    auto task = socket().emitAck(event, payload);
    DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    if (!periodic && ack && string(*ack, "code") == QStringLiteral("RATE_LIMITED")
        && state().phase == DuelPhase::playing) {
        co_await platform::time::sleepFor(kRateLimitPause);
        if (!alive)
            co_return;
        if (state().phase == DuelPhase::playing && state().index == round) {
            auto again = socket().emitAck(event, payload);
            ack = co_await std::move(again);
            if (!alive)
                co_return;
        }
    }
    if (!acknowledged(ack)) {
        setState(state().copyWith([](DuelState& n) { n.awaitingAck = false; }));
        co_return;
    }
    const json::object empty;
    const json::object* data = ackData(ack);
    const json::object& d = data ? *data : empty;
    const LastAnswer last{round, choice, intOf(d, "correct").value_or(-1),
                          flag(d, "isCorrect")};
    const auto score = intOf(d, "score");
    setState(state().copyWith([&](DuelState& n) {
        n.awaitingAck = false;
        n.lastAnswer = last;
        if (!periodic) {
            n.answerLog.removeIf([round](const LastAnswer& a) { return a.round == round; });
            n.answerLog.append(last);
        }
        n.myScore = score.value_or(n.myScore);
        n.index = round + 1;
    }));
}

QCoro::Task<void> DuelController::tugAnswer(int option)
{
    const platform::state::AliveToken alive = this->alive();
    const DuelState& s = state();
    if (!s.tugRound || s.phase != DuelPhase::playing || s.tugMyChoice
        || (s.tugResult && s.tugResult->round == s.tugRound->round) || option < 0
        || option >= s.tugRound->options.size())
        co_return;
    const int round = s.tugRound->round;
    json::object payload{{"duelId", idValue(s.duelId)}, {"round", round}, {"choice", option}};
    setState(s.copyWith([option](DuelState& n) { n.tugMyChoice = option; }));
    auto task = socket().emitAck(QStringLiteral("duel:answer"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive || !state().tugRound || state().tugRound->round != round)
        co_return;
    if (acknowledged(ack)) {
        const json::object empty;
        const json::object* data = ackData(ack);
        const json::object& d = data ? *data : empty;
        const int chosen = intOf(d, "choice").value_or(option);
        const bool correct = flag(d, "isCorrect");
        setState(state().copyWith([&](DuelState& n) {
            n.tugMyChoice = chosen;
            n.tugMyCorrect = correct;
        }));
    } else if (ack && string(*ack, "code") == QStringLiteral("ROUND_CLOSED")) {
        // The round is over; its result comes as a message and the pick stays shown.
    } else if (state().tugMyChoice == option && !state().tugMyCorrect) {
        setState(state().copyWith([](DuelState& n) {
            n.tugMyChoice.reset();
            n.tugMyCorrect.reset();
        }));
    }
}

QCoro::Task<void> DuelController::rpsPick(QString pick)
{
    const platform::state::AliveToken alive = this->alive();
    const DuelState& s = state();
    if (!s.rps || !s.startAtLocal || s.phase != DuelPhase::playing || s.rpsMyPick)
        co_return;
    const RpsClock clock = rpsClockAt(*s.rps, platform::time::nowMs() - *s.startAtLocal);
    if (!clock.pickOpen) {
        if (clock.started)
            setState(s.copyWith([&](DuelState& n) { n.rpsLateRound = clock.round; }));
        co_return;
    }
    const int round = clock.round;
    json::object payload{{"duelId", idValue(s.duelId)}, {"round", round}, {"pick", jsonf::jstr(pick)}};
    setState(s.copyWith([&](DuelState& n) { n.rpsMyPick = pick; }));
    auto task = socket().emitAck(QStringLiteral("duel:answer"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (alive && !acknowledged(ack)) {
        // The server's round had closed: the pick did not count, and the player is told so.
        const bool late = ack && jsonf::lenient::string(*ack, "code") == QStringLiteral("BAD_ROUND");
        setState(state().copyWith([&](DuelState& n) {
            n.rpsMyPick.reset();
            if (late)
                n.rpsLateRound = round;
        }));
    }
}

QCoro::Task<void> DuelController::memoryFlip(int position)
{
    const platform::state::AliveToken alive = this->alive();
    const DuelState& s = state();
    if (s.phase != DuelPhase::playing || !isMyTurn() || s.memAwaitingFlip || position < 0
        || position >= s.memFaces.size() || s.memFaces[position])
        co_return;
    int faceUp = 0;
    for (qsizetype i = 0; i < s.memFaces.size(); ++i) {
        const bool owned = i < s.memOwners.size() && s.memOwners[i];
        if (s.memFaces[i] && !owned)
            ++faceUp;
    }
    if (faceUp >= 2)
        co_return;
    const int board = s.memBoard;
    const int turn = s.memTurn;
    json::object payload{{"duelId", idValue(s.duelId)}, {"board", board}, {"index", position}};
    setState(s.copyWith([](DuelState& n) { n.memAwaitingFlip = true; }));
    auto task = socket().emitAck(QStringLiteral("duel:flip"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    const json::object* data = acknowledged(ack) ? ackData(ack) : nullptr;
    const json::object* card = data ? object(*data, "card") : nullptr;
    const DuelState& now = state();
    if (card && now.memBoard == board && now.memTurn == turn && position < now.memFaces.size()) {
        const MemoryFace face = MemoryFace::fromJson(*card);
        setState(now.copyWith([&](DuelState& n) {
            n.memFaces[position] = face;
            n.memAwaitingFlip = false;
        }));
    } else {
        setState(now.copyWith([](DuelState& n) { n.memAwaitingFlip = false; }));
    }
}

QCoro::Task<void> DuelController::guess(int elementNumber)
{
    if (!isMyTurn())
        co_return;
    json::object payload{{"duelId", idValue(state().duelId)}, {"elementNumber", elementNumber}};
    auto task = socket().emitAck(QStringLiteral("duel:guess"), std::move(payload));
    const DuelAck ignored = co_await std::move(task);
    Q_UNUSED(ignored);
}

QCoro::Task<void> DuelController::ask(QString qid)
{
    if (!isMyTurn())
        co_return;
    json::object payload{{"duelId", idValue(state().duelId)}, {"qid", jsonf::jstr(qid)}};
    auto task = socket().emitAck(QStringLiteral("duel:ask"), std::move(payload));
    const DuelAck ignored = co_await std::move(task);
    Q_UNUSED(ignored);
}

void DuelController::puzzleTap(int position)
{
    const DuelState& s = state();
    if (s.phase != DuelPhase::playing || s.arrangement.isEmpty() || position < 0
        || position >= s.arrangement.size())
        return;
    if (!s.selectedTile) {
        setState(s.copyWith([position](DuelState& n) { n.selectedTile = position; }));
        return;
    }
    if (*s.selectedTile == position) {
        setState(s.copyWith([](DuelState& n) { n.selectedTile.reset(); }));
        return;
    }
    QList<int> swapped = s.arrangement;
    swapped.swapItemsAt(*s.selectedTile, position);
    setState(s.copyWith([&](DuelState& n) {
        n.arrangement = swapped;
        n.selectedTile.reset();
    }));
    auto sending = sendArrangement(swapped, 0);
    Q_UNUSED(sending);
}

QCoro::Task<void> DuelController::sendArrangement(QList<int> arrangement, int attempt)
{
    const platform::state::AliveToken alive = this->alive();
    json::array tiles;
    for (int tile : arrangement)
        tiles.push_back(tile);
    json::object payload{{"duelId", idValue(state().duelId)}, {"arrangement", std::move(tiles)}};
    auto task = socket().emitAck(QStringLiteral("duel:puzzle_move"), std::move(payload));
    const DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    if (acknowledged(ack)) {
        const json::object* data = ackData(ack);
        if (const auto placed = data ? intOf(*data, "placed") : std::nullopt)
            setState(state().copyWith([&](DuelState& n) { n.myScore = *placed; }));
        co_return;
    }
    // Only the newest arrangement is worth sending again.
    const auto current = [&] {
        return state().phase == DuelPhase::playing && state().arrangement == arrangement;
    };
    if (attempt >= kPuzzleRetries || !current())
        co_return;
    co_await platform::time::sleepFor(kPuzzleRetryPause);
    if (!alive || !current())
        co_return;
    co_await sendArrangement(arrangement, attempt + 1);
}

QCoro::Task<void> DuelController::bubblePop(int id)
{
    co_await bubblePopImpl(*this, id);
}

QCoro::Task<void> DuelController::hotcoldTap(int number)
{
    co_await hotcoldTapImpl(*this, number);
}

void DuelController::measurePourStart()
{
    measurePourStartImpl(*this);
}

void DuelController::measurePourStop()
{
    measurePourStopImpl(*this);
}

void DuelController::measureDrop()
{
    measureDropImpl(*this);
}

QCoro::Task<void> DuelController::cardsTap(int number)
{
    co_await cardsTapImpl(*this, number);
}

void DuelController::xoSelectCell(std::optional<int> cell)
{
    xoSelectCellImpl(*this, cell);
}

QCoro::Task<void> DuelController::xoPlace(int number)
{
    co_await xoPlaceImpl(*this, number);
}

void DuelController::numbersKey(QString key)
{
    numbersKeyImpl(*this, key);
}

QCoro::Task<void> DuelController::numbersSubmit()
{
    co_await numbersSubmitImpl(*this);
}

}  // namespace zirvel
