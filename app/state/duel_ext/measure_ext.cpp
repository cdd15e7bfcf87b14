#include "app/state/duel_ext/measure_ext.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
using jsonf::lenient::object;

namespace {

double positiveOr(std::optional<double> value, double fallback)
{
    return value && *value > 0 ? *value : fallback;
}

// A fresh round from a round map, keeping the duel's set-up and the last result.
MeasureExt roundFrom(const MeasureExt& base, const json::object& m,
                     std::optional<MeasureResult> keep)
{
    MeasureExt r;
    r.roundMs = base.roundMs;
    r.roundCount = base.roundCount;
    r.round = asInt(m, "round").value_or(0);
    r.capacity = positiveOr(asDouble(m, "capacity"), 50);
    r.division = positiveOr(asDouble(m, "division"), 1);
    r.target = asDouble(m, "target").value_or(0);
    r.rate = asDouble(m, "rate").value_or(r.capacity / 6.0);
    if (jsonf::present(m, "remainingMs"))
        r.roundEndsLocal = localDeadline(m, "remainingMs");
    else if (jsonf::present(m, "roundMs"))
        r.roundEndsLocal = localDeadline(m, "roundMs");
    else
        r.roundEndsLocal = platform::time::nowMs() + base.roundMs;
    r.result = std::move(keep);
    return r;
}

qint64 elapsedSince(qint64 since)
{
    return std::max<qint64>(0, platform::time::nowMs() - since);
}

}  // namespace

MeasureSide MeasureSide::fromJson(const json::value* value)
{
    MeasureSide side;
    if (!value || !value->is_object())
        return side;
    const json::object& o = value->get_object();
    side.submitted = isTrue(o, "submitted");
    side.volume = asDouble(o, "volume");
    side.points = asInt(o, "points").value_or(0);
    side.bonus = asInt(o, "bonus").value_or(0);
    side.spilled = isTrue(o, "spilled");
    return side;
}

double MeasureExt::volumeAt(qint64 timeMs) const
{
    qint64 ms = 0;
    for (int p : pours)
        ms += p;
    if (pouringSince)
        ms += std::max<qint64>(0, timeMs - *pouringSince);
    return double(ms) / 1000.0 * rate + drops * division;
}

bool MeasureExt::canAct() const
{
    return round >= 0 && !submitted && !awaiting && !(result && result->round == round);
}

std::shared_ptr<const MeasureExt> MeasureExt::fromStart(const json::object& payload,
                                                        const DuelExtPtr& previous, bool resuming)
{
    const json::object* m = object(payload, "measure");
    if (!m)
        return nullptr;
    MeasureExt base;
    const std::optional<int> roundMs = asInt(*m, "roundMs");
    base.roundMs = roundMs && *roundMs > 0 ? *roundMs : kDefaultRoundMs;
    base.roundCount = asInt(*m, "roundCount").value_or(6);
    const json::object* current = resuming ? object(*m, "current") : nullptr;
    if (!current)
        return std::make_shared<const MeasureExt>(base);
    MeasureExt r = roundFrom(base, *current, std::nullopt);
    const auto* before = dynamic_cast<const MeasureExt*>(previous.get());
    if (isTrue(*current, "submitted")) {
        r.submitted = true;
    } else if (before && before->round == r.round && !before->submitted) {
        r.pours = before->pours;
        if (before->pouringSince) {
            const qint64 running = elapsedSince(*before->pouringSince);
            if (running > 0)
                r.pours.append(int(running));
        }
        r.drops = before->drops;
    }
    r.oppSubmitted = isTrue(*current, "oppSubmitted");
    return std::make_shared<const MeasureExt>(std::move(r));
}

std::optional<DuelState> MeasureExt::onEvent(const DuelState& state, const SocketEvent& event)
{
    const auto* ext = extAs<MeasureExt>(state);
    const json::object& d = event.data;
    if (event.name == QLatin1String("duel:measure_round")) {
        return withExt(state, std::make_shared<const MeasureExt>(roundFrom(*ext, d, ext->result)));
    }
    if (event.name == QLatin1String("duel:measure_opp")) {
        if (asInt(d, "round") != ext->round)
            return std::nullopt;
        return withExt(state, extWith(*ext, [](MeasureExt& n) { n.oppSubmitted = true; }));
    }
    if (event.name == QLatin1String("duel:measure_result")) {
        const std::pair<int, int> scores = scoresOf(state, jsonf::present(d, "scores"));
        const int mine = scores.first;
        const int theirs = scores.second;
        MeasureResult result{asInt(d, "round").value_or(ext->round),
                             asDouble(d, "target").value_or(ext->target),
                             MeasureSide::fromJson(jsonf::present(d, "you")),
                             MeasureSide::fromJson(jsonf::present(d, "opp"))};
        auto next = extWith(*ext, [&](MeasureExt& n) {
            if (n.pouringSince) {
                const qint64 running = elapsedSince(*n.pouringSince);
                if (running >= 1)
                    n.pours.append(int(running));
                n.pouringSince.reset();
            }
            n.result = std::move(result);
            n.submitted = true;
            n.awaiting = false;
        });
        return withExt(state, std::move(next), [&](DuelState& s) {
            s.myScore = mine;
            s.oppScore = theirs;
        });
    }
    return std::nullopt;
}

void measurePourStartImpl(DuelController& controller)
{
    const DuelState& s = controller.state();
    const auto* ext = extAs<MeasureExt>(s);
    const qint64 now = platform::time::nowMs();
    if (!ext || s.phase != DuelPhase::playing || !ext->canAct() || ext->pouring()
        || ext->overLimit(ext->volumeAt(now)))
        return;
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [now](MeasureExt& n) { n.pouringSince = now; }));
    });
}

void measurePourStopImpl(DuelController& controller)
{
    const auto* ext = extAs<MeasureExt>(controller.state());
    if (!ext || !ext->pouring())
        return;
    const int poured = int(elapsedSince(*ext->pouringSince));
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [poured](MeasureExt& n) {
                           n.pours.append(poured);
                           n.pouringSince.reset();
                       }));
    });
}

void measureDropImpl(DuelController& controller)
{
    const DuelState& s = controller.state();
    const auto* ext = extAs<MeasureExt>(s);
    if (!ext || s.phase != DuelPhase::playing || !ext->canAct() || ext->pouring()
        || ext->drops >= MeasureExt::kMaxDrops)
        return;
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [](MeasureExt& n) { ++n.drops; }));
    });
}

QCoro::Task<void> measureSubmitImpl(DuelController& controller)
{
    const platform::state::AliveToken alive = controller.alive();
    const auto* ext = extAs<MeasureExt>(controller.state());
    if (!ext || !ext->canAct())
        co_return;
    if (ext->pouring()) {
        measurePourStopImpl(controller);
        ext = extAs<MeasureExt>(controller.state());
        if (!ext || !ext->canAct())
            co_return;
    }
    const int round = ext->round;
    json::array pours;
    for (int p : ext->pours)
        pours.push_back(p);
    json::object payload{{"duelId", duelIdValue(controller.state())},
                         {"round", round},
                         {"pours", std::move(pours)},
                         {"drops", ext->drops}};
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*ext, [](MeasureExt& n) { n.awaiting = true; }));
    });
    auto task = duelEmitAck(QStringLiteral("duel:answer"), std::move(payload));
    const std::optional<json::object> ack = co_await std::move(task);
    if (!alive)
        co_return;
    const auto* now = extAs<MeasureExt>(controller.state());
    if (!now || now->round != round || (now->result && now->result->round == round))
        co_return;
    // Only an accepted answer counts as submitted; a refusal or silence leaves the round open,
    // so the clock sends it again until the round's end or its result.
    const bool accepted = ackOk(ack);
    controller.patch([&](const DuelState& st) {
        return withExt(st, extWith(*now, [accepted](MeasureExt& n) {
                           n.awaiting = false;
                           n.submitted = accepted;
                       }));
    });
}

void measureAutoSubmit(DuelController& controller)
{
    const auto* ext = extAs<MeasureExt>(controller.state());
    if (!ext || !ext->canAct())
        return;
    const qint64 now = platform::time::nowMs();
    if (ext->pouring() && ext->overLimit(ext->volumeAt(now))) {
        measurePourStopImpl(controller);
        ext = extAs<MeasureExt>(controller.state());
        if (!ext)
            return;
    }
    if (ext->roundEndsLocal && now > *ext->roundEndsLocal - MeasureExt::kAutoSubmitLeadMs) {
        auto sending = measureSubmitImpl(controller);
        (void)sending;
    }
}

}  // namespace zirvel
