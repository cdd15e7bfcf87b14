#include "app/state/duel_ext/numbers_ext.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
using namespace std::chrono_literals;
using jsonf::lenient::array;
using jsonf::lenient::object;

namespace {

constexpr auto kRateLimitPause = 700ms;

QStringList textsOf(const json::array* list)
{
    QStringList out;
    if (!list)
        return out;
    for (const json::value& v : *list)
        out << textForm(v);
    return out;
}

std::optional<QString> lenientText(const json::object& o, std::string_view key)
{
    return jsonf::lenient::string(o, key);
}

}  // namespace

std::optional<QString> NumQuestion::askedFormula() const
{
    const QStringList& list = side == QLatin1String("r") ? reactants : products;
    if (i < 0 || i >= list.size())
        return std::nullopt;
    return list[i];
}

NumQuestion NumQuestion::fromJson(const json::object& o)
{
    NumQuestion q;
    q.round = asInt(o, "round").value_or(0);
    q.kind = asText(o, "kind").value_or(QString());
    q.sym = asText(o, "sym");
    q.a = asInt(o, "a");
    q.f = asText(o, "f");
    q.reactants = textsOf(array(o, "reactants"));
    q.products = textsOf(array(o, "products"));
    if (const json::object* ask = object(o, "ask")) {
        q.side = asText(*ask, "side").value_or(QStringLiteral("p"));
        q.i = asInt(*ask, "i").value_or(0);
    }
    return q;
}

bool NumbersExt::locked() const
{
    return lockedUntil && platform::time::nowMs() < *lockedUntil;
}

bool NumbersExt::canType() const
{
    return q && !resolved() && !correct && maxTries - tries > 0 && !awaiting;
}

std::shared_ptr<const NumbersExt> NumbersExt::fromStart(const json::object& payload,
                                                        bool resuming)
{
    const json::object* m = object(payload, "numbers");
    if (!m)
        return nullptr;
    auto ext = std::make_shared<NumbersExt>();
    const std::optional<int> roundMs = asInt(*m, "roundMs");
    ext->roundMs = roundMs && *roundMs > 0 ? *roundMs : kDefaultRoundMs;
    ext->maxTries = asInt(*m, "maxTries").value_or(2);
    ext->lockMs = asInt(*m, "lockMs").value_or(1500);
    const json::object* current = resuming ? object(*m, "current") : nullptr;
    if (!current)
        return ext;
    ext->q = NumQuestion::fromJson(*current);
    ext->roundEndsLocal = localDeadline(*current, "remainingMs");
    ext->tries = asInt(*current, "tries").value_or(0);
    ext->correct = isTrue(*current, "correct");
    const std::optional<int> lastValue = asInt(*current, "lastValue");
    if (!ext->correct)
        ext->lastWrong = lastValue;
    const int lockedMs = asInt(*current, "lockedMs").value_or(0);
    if (lockedMs >= 1)
        ext->lockedUntil = platform::time::nowMs() + lockedMs;
    ext->oppWrong = isTrue(*current, "oppWrong");
    return ext;
}

std::optional<DuelState> NumbersExt::onEvent(const DuelState& state, const SocketEvent& event)
{
    const auto* ext = extAs<NumbersExt>(state);
    const json::object& d = event.data;
    if (event.name == QLatin1String("duel:num_round")) {
        auto next = std::make_shared<NumbersExt>();
        next->roundMs = ext->roundMs;
        next->lockMs = ext->lockMs;
        next->maxTries = asInt(d, "maxTries").value_or(ext->maxTries);
        next->q = NumQuestion::fromJson(d);
        next->roundEndsLocal = jsonf::present(d, "roundMs")
                                   ? localDeadline(d, "roundMs")
                                   : platform::time::nowMs() + ext->roundMs;
        next->result = ext->result;
        return withExt(state, std::move(next));
    }
    if (event.name == QLatin1String("duel:num_opp")) {
        if (asInt(d, "round") != ext->questionRound())
            return std::nullopt;
        const bool wrong = isTrue(d, "wrong");
        return withExt(state, extWith(*ext, [wrong](NumbersExt& n) { n.oppWrong = wrong; }));
    }
    if (event.name == QLatin1String("duel:num_result")) {
        const std::pair<int, int> scores = scoresOf(state, jsonf::present(d, "scores"));
        const int mine = scores.first;
        const int theirs = scores.second;
        NumResult result;
        result.round = asInt(d, "round").value_or(ext->questionRound());
        result.winner = lenientText(d, "winner").value_or(QStringLiteral("none"));
        result.answer = asInt(d, "answer").value_or(0);
        (void)asInt(d, "yourValue");
        (void)asInt(d, "oppValue");
        auto next = extWith(*ext, [&](NumbersExt& n) {
            n.result = result;
            n.lockedUntil.reset();
        });
        return withExt(state, std::move(next), [&](DuelState& s) {
            s.myScore = mine;
            s.oppScore = theirs;
        });
    }
    return std::nullopt;
}

void numbersKeyImpl(DuelController& controller, const QString& key)
{
    const DuelState& s = controller.state();
    const auto* ext = extAs<NumbersExt>(s);
    if (!ext || s.phase != DuelPhase::playing || !ext->canType())
        return;
    QString input = ext->input;
    if (key == QLatin1String("back")) {
        if (input.isEmpty())
            return;
        input.chop(1);
    } else if (key == QLatin1String("clear")) {
        input.clear();
    } else {
        if (key.size() != 1 || key[0] < QLatin1Char('0') || key[0] > QLatin1Char('9'))
            return;
        if (input.size() >= NumbersExt::kMaxDigits)
            return;
        // A lone zero never gets a digit behind it.
        if (input == QLatin1String("0"))
            input = key;
        else
            input += key;
    }
    if (input == ext->input)
        return;
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [&](NumbersExt& n) { n.input = input; }));
    });
}

QCoro::Task<void> numbersSubmitImpl(DuelController& controller)
{
    const platform::state::AliveToken alive = controller.alive();
    const DuelState& s = controller.state();
    const auto* ext = extAs<NumbersExt>(s);
    if (!ext || s.phase != DuelPhase::playing || !ext->canType() || ext->locked()
        || ext->input.isEmpty() || s.remaining <= 0ms)
        co_return;
    const int value = ext->input.toInt();
    const int round = ext->questionRound();
    const json::object payload{{"duelId", duelIdValue(s)}, {"round", round}, {"value", value}};
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [](NumbersExt& n) { n.awaiting = true; }));
    });
    const auto sameRound = [&]() -> const NumbersExt* {
        const auto* now = extAs<NumbersExt>(controller.state());
        return now && now->questionRound() == round ? now : nullptr;
    };
    auto task = duelEmitAckOnceMoreIfLimited(QStringLiteral("duel:answer"), payload,
                                             kRateLimitPause, alive,
                                             [&] { return sameRound() != nullptr; });
    const std::optional<json::object> ack = co_await std::move(task);
    if (!alive)
        co_return;
    const NumbersExt* now = sameRound();
    if (!now)
        co_return;
    if (ackOk(ack)) {
        const json::object& data = ackData(ack);
        const bool right = jsonf::lenient::flag(data, "correct");
        const std::optional<int> triesLeft = jsonf::lenient::intOf(data, "triesLeft");
        const int lockMs = jsonf::lenient::intOf(data, "lockMs").value_or(0);
        const qint64 nowMs = platform::time::nowMs();
        controller.patch([&](const DuelState& st) {
            return withExt(st, extWith(*now, [&](NumbersExt& n) {
                               n.correct = right;
                               n.tries = n.maxTries - triesLeft.value_or(n.maxTries - n.tries - 1);
                               n.awaiting = false;
                               if (!right) {
                                   n.lastWrong = value;
                                   n.input.clear();
                               }
                               if (lockMs >= 1)
                                   n.lockedUntil = nowMs + lockMs;
                           }));
        });
        co_return;
    }
    const bool noTries = ackCode(ack) == QLatin1String("NO_TRIES");
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*now, [noTries](NumbersExt& n) {
                           n.awaiting = false;
                           if (noTries)
                               n.tries = n.maxTries;
                       }));
    });
}

}  // namespace zirvel
