#include "app/state/duel_ext/bubbles_ext.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
using namespace std::chrono_literals;
using jsonf::lenient::maps;
using jsonf::lenient::object;

double Balloon::progressAt(qint64 timeMs) const
{
    return double(timeMs - at) * 1000.0 / (double(riseMs) * 1000.0);
}

std::shared_ptr<const BubblesExt> BubblesExt::phaseFrom(const json::object& p, int phaseCount,
                                                        int phaseMs)
{
    const qint64 local = platform::time::nowMs();
    const qint64 server = asTime(p, "serverNow").value_or(local);
    const qint64 shift = local - server;
    auto ext = std::make_shared<BubblesExt>();
    for (const json::object* b : maps(jsonf::present(p, "balloons"))) {
        Balloon balloon;
        balloon.id = asInt(*b, "id").value_or(0);
        balloon.label = asText(*b, "label").value_or(QString());
        balloon.x = asDouble(*b, "x").value_or(0.5);
        balloon.at = asTime(*b, "at").value_or(server) + shift;
        const std::optional<int> rise = asInt(*b, "riseMs");
        balloon.riseMs = rise && *rise > 0 ? *rise : Balloon::kDefaultRiseMs;
        balloon.colorIndex = asInt(*b, "c").value_or(0);
        ext->balloons.append(balloon);
    }
    for (const json::object* pop : maps(jsonf::present(p, "popped"))) {
        ext->popped.insert(asInt(*pop, "id").value_or(0),
                           BalloonPop{asText(*pop, "by").value_or(QStringLiteral("opp")),
                                      isTrue(*pop, "good"), 0});
    }
    ext->phaseCount = asInt(p, "phaseCount").value_or(phaseCount);
    ext->phaseMs = phaseMs;
    ext->phase = asInt(p, "phase").value_or(0);
    ext->rule = DuelRule::fromJson(jsonf::present(p, "rule"));
    ext->endsLocal = asTime(p, "endsAt").value_or(server) + shift;
    return ext;
}

std::shared_ptr<const BubblesExt> BubblesExt::fromStart(const json::object& payload,
                                                        bool resuming)
{
    const json::object* b = object(payload, "bubbles");
    if (!b)
        return nullptr;
    const int phaseCount = asInt(*b, "phaseCount").value_or(4);
    const std::optional<int> phaseMs = asInt(*b, "phaseMs");
    const int length = phaseMs && *phaseMs > 0 ? *phaseMs : kDefaultPhaseMs;
    if (resuming) {
        if (const json::object* current = object(*b, "current"))
            return phaseFrom(*current, phaseCount, length);
    }
    auto ext = std::make_shared<BubblesExt>();
    ext->phaseCount = phaseCount;
    ext->phaseMs = length;
    return ext;
}

std::optional<DuelState> BubblesExt::onEvent(const DuelState& state, const SocketEvent& event)
{
    const auto* ext = extAs<BubblesExt>(state);
    const json::object& d = event.data;
    if (event.name == QLatin1String("duel:bubble_phase"))
        return withExt(state, phaseFrom(d, ext->phaseCount, ext->phaseMs));
    if (event.name != QLatin1String("duel:bubble_popped"))
        return std::nullopt;
    const std::optional<int> id = asInt(d, "id");
    if (!id)
        return std::nullopt;
    const BalloonPop pop{asText(d, "by").value_or(QStringLiteral("opp")), isTrue(d, "good"),
                         platform::time::nowMs()};
    const std::pair<int, int> scores = scoresOf(state, jsonf::present(d, "scores"));
    const int mine = scores.first;
    const int theirs = scores.second;
    auto next = extWith(*ext, [&](BubblesExt& n) {
        n.popped.insert(*id, pop);
        n.pending.remove(*id);
    });
    return withExt(state, std::move(next), [&](DuelState& s) {
        s.myScore = mine;
        s.oppScore = theirs;
    });
}

QCoro::Task<void> bubblePopImpl(DuelController& controller, int id)
{
    const platform::state::AliveToken alive = controller.alive();
    const DuelState& s = controller.state();
    const auto* ext = extAs<BubblesExt>(s);
    if (!ext || s.phase != DuelPhase::playing || ext->hidden(id) || s.remaining <= 0ms)
        co_return;
    json::object payload{{"duelId", duelIdValue(s)}, {"id", id}};
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [id](BubblesExt& n) { n.pending.insert(id); }));
    });
    auto task = duelEmitAck(QStringLiteral("duel:pop"), std::move(payload));
    const std::optional<json::object> ack = co_await std::move(task);
    if (!alive)
        co_return;
    // The extension as it stands now: a phase message may have replaced it meanwhile, and then
    // the pop lands in the new phase's map.
    const auto* now = extAs<BubblesExt>(controller.state());
    if (!now)
        co_return;
    const qint64 at = platform::time::nowMs();
    if (ackOk(ack)) {
        if (now->popped.contains(id))
            co_return;
        const json::object& data = ackData(ack);
        const std::optional<int> score = jsonf::lenient::intOf(data, "score");
        const bool good = jsonf::lenient::flag(data, "good");
        controller.patch([&](const DuelState& st) {
            return withExt(st,
                           extWith(*now, [&](BubblesExt& n) {
                               n.popped.insert(id, BalloonPop{QStringLiteral("you"), good, at});
                               n.pending.remove(id);
                           }),
                           [&](DuelState& n) { n.myScore = score.value_or(n.myScore); });
        });
        co_return;
    }
    if (ackCode(ack) == QLatin1String("RATE_LIMITED")) {
        controller.patch([&](const DuelState& st) {
            return withExt(st, extWith(*now, [id](BubblesExt& n) { n.pending.remove(id); }));
        });
        co_return;
    }
    if (now->popped.contains(id))
        co_return;
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*now, [&](BubblesExt& n) {
                           n.popped.insert(id, BalloonPop{QStringLiteral("none"), false, at});
                           n.pending.remove(id);
                       }));
    });
}

}  // namespace zirvel
