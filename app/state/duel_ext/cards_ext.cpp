#include "app/state/duel_ext/cards_ext.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"

#include <climits>

namespace zirvel {

namespace json = boost::json;
using namespace std::chrono_literals;
using jsonf::lenient::maps;
using jsonf::lenient::object;

namespace {

constexpr auto kRateLimitPause = 550ms;

const json::object& objectOrEmpty(const json::object* o)
{
    static const json::object empty;
    return o ? *o : empty;
}

}  // namespace

std::optional<double> DuelCard::stat(const QString& key) const
{
    for (size_t i = 0; i < kStats.size(); ++i) {
        if (key == QLatin1String(kStats[i]))
            return stats[i];
    }
    return std::nullopt;
}

DuelCard DuelCard::fromJson(const json::object& o)
{
    DuelCard card;
    card.number = asInt(o, "number").value_or(0);
    card.symbol = asText(o, "symbol").value_or(QStringLiteral("?"));
    if (const json::object* stats = object(o, "stats")) {
        for (size_t i = 0; i < kStats.size(); ++i)
            card.stats[i] = asDouble(*stats, kStats[i]);
    }
    return card;
}

CardsReveal CardsReveal::fromJson(const json::object& o)
{
    CardsReveal r;
    r.round = asInt(o, "round").value_or(0);
    r.stat = asText(o, "stat").value_or(QStringLiteral("mass"));
    r.you = DuelCard::fromJson(objectOrEmpty(object(o, "you")));
    r.opp = DuelCard::fromJson(objectOrEmpty(object(o, "opp")));
    r.winner = asText(o, "winner").value_or(QStringLiteral("tie"));
    if (const json::object* autos = object(o, "auto"))
        r.autoYou = isTrue(*autos, "you");
    if (const json::object* away = object(o, "away")) {
        r.youAway = isTrue(*away, "you");
        r.oppAway = isTrue(*away, "opp");
    }
    return r;
}

bool CardsExt::holds(int number) const
{
    for (const DuelCard& c : hand) {
        if (c.number == number)
            return true;
    }
    return false;
}

std::shared_ptr<const CardsExt> CardsExt::fromStart(const json::object& payload, bool resuming)
{
    const json::object* c = object(payload, "cards");
    if (!c)
        return nullptr;
    auto ext = std::make_shared<CardsExt>();
    for (const json::object* card : maps(jsonf::present(*c, "hand")))
        ext->hand.append(DuelCard::fromJson(*card));
    ext->rounds = asInt(*c, "rounds").value_or(5);
    const std::optional<int> pickMs = asInt(*c, "pickMs");
    ext->pickMs = pickMs && *pickMs > 0 ? *pickMs : kDefaultPickMs;
    for (const json::object* reveal : maps(jsonf::present(*c, "history")))
        ext->history.append(CardsReveal::fromJson(*reveal));
    if (!ext->history.isEmpty())
        ext->reveal = ext->history.back();
    if (!resuming)
        return ext;
    if (const json::object* current = object(*c, "current")) {
        ext->round = asInt(*current, "round").value_or(0);
        ext->stat = asText(*current, "stat");
        ext->dir = asText(*current, "dir");
        ext->roundEndsLocal = localDeadline(*current, "remainingMs");
        ext->myPick = asInt(*current, "myPick");
        ext->oppPicked = isTrue(*current, "oppPicked");
    } else if (ext->reveal) {
        ext->round = ext->reveal->round;
    }
    return ext;
}

std::optional<DuelState> CardsExt::onEvent(const DuelState& state, const SocketEvent& event)
{
    const auto* ext = extAs<CardsExt>(state);
    const json::object& d = event.data;
    if (event.name == QLatin1String("duel:cards_round")) {
        const int round = asInt(d, "round").value_or(ext->round < INT_MAX ? ext->round + 1 : ext->round);
        const std::optional<QString> stat = asText(d, "stat");
        const std::optional<QString> dir = asText(d, "dir");
        const qint64 ends = jsonf::present(d, "pickMs") ? localDeadline(d, "pickMs")
                                                        : localDeadline(nullptr) + ext->pickMs;
        return withExt(state, extWith(*ext, [&](CardsExt& n) {
                           n.round = round;
                           n.stat = stat;
                           n.dir = dir;
                           n.roundEndsLocal = ends;
                           n.selected.reset();
                           n.myPick.reset();
                           n.oppPicked = false;
                           n.awaiting = false;
                       }));
    }
    if (event.name == QLatin1String("duel:cards_opp_picked")) {
        if (asInt(d, "round") != ext->round)
            return std::nullopt;
        return withExt(state, extWith(*ext, [](CardsExt& n) { n.oppPicked = true; }));
    }
    if (event.name == QLatin1String("duel:cards_reveal")) {
        const CardsReveal reveal = CardsReveal::fromJson(d);
        const std::pair<int, int> scores = scoresOf(state, jsonf::present(d, "scores"));
        const int mine = scores.first;
        const int theirs = scores.second;
        auto next = extWith(*ext, [&](CardsExt& n) {
            n.history.append(reveal);
            n.reveal = reveal;
            // Every copy of the played card leaves the hand.
            n.hand.removeIf([&](const DuelCard& c) { return c.number == reveal.you.number; });
            n.myPick = reveal.you.number;
            n.oppPicked = true;
            n.awaiting = false;
            n.selected.reset();
        });
        return withExt(state, std::move(next), [&](DuelState& s) {
            s.myScore = mine;
            s.oppScore = theirs;
        });
    }
    return std::nullopt;
}

QCoro::Task<void> cardsTapImpl(DuelController& controller, int number)
{
    const platform::state::AliveToken alive = controller.alive();
    const DuelState& s = controller.state();
    const auto* ext = extAs<CardsExt>(s);
    if (!ext || s.phase != DuelPhase::playing || !ext->open() || ext->myPick || ext->awaiting
        || !ext->holds(number))
        co_return;
    if (ext->selected != number) {
        controller.patch([&](const DuelState& st) {
            return withExt(st, extWith(*ext, [number](CardsExt& n) { n.selected = number; }));
        });
        co_return;
    }
    const int round = ext->round;
    const json::object payload{
        {"duelId", duelIdValue(s)}, {"round", round}, {"card", number}};
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [number](CardsExt& n) {
                           n.awaiting = true;
                           n.myPick = number;
                       }));
    });
    const auto stillOpen = [&]() -> const CardsExt* {
        const auto* now = extAs<CardsExt>(controller.state());
        return now && now->round == round && !now->revealed() ? now : nullptr;
    };
    auto task = duelEmitAckOnceMoreIfLimited(QStringLiteral("duel:pick"), payload, kRateLimitPause,
                                             alive, [&] { return stillOpen() != nullptr; });
    const std::optional<json::object> ack = co_await std::move(task);
    if (!alive)
        co_return;
    const CardsExt* now = stillOpen();
    if (!now)
        co_return;
    const bool ok = ackOk(ack);
    const int played = ok ? jsonf::lenient::intOf(ackData(ack), "card").value_or(number) : number;
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*now, [&](CardsExt& n) {
                           n.awaiting = false;
                           if (ok)
                               n.myPick = played;
                           else
                               n.myPick.reset();
                       }));
    });
}

}  // namespace zirvel
