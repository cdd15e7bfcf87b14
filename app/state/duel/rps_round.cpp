#include "app/state/duel/rps_round.h"

#include "app/core/json/json_fields.h"

#include <algorithm>

namespace zirvel {

namespace {

constexpr int kDefaultRoundMs = 6000;
constexpr int kDefaultPickMs = 4000;

}  // namespace

int rpsRoundMs(const RpsConfig& config)
{
    return config.roundMs > 0 ? config.roundMs : kDefaultRoundMs;
}

int rpsPickMs(const RpsConfig& config)
{
    return config.pickMs > 0 ? config.pickMs : kDefaultPickMs;
}

RpsClock rpsClockAt(const RpsConfig& config, qint64 elapsedMs)
{
    const qint64 roundMs = rpsRoundMs(config);
    const qint64 last = std::max(0, config.roundCount - 1);
    RpsClock out;
    out.started = elapsedMs >= 0;
    // Floor division, so that a time before the start counts as round 0 and not as a negative one.
    const qint64 r = elapsedMs >= 0 ? elapsedMs / roundMs : -((-elapsedMs + roundMs - 1) / roundMs);
    out.round = int(std::clamp<qint64>(r, 0, last));
    out.pickOpen = out.started && elapsedMs - out.round * roundMs < rpsPickMs(config);
    return out;
}

std::optional<RpsRoundResult> rpsRoundResultFrom(const boost::json::object& data)
{
    using namespace jsonf::lenient;
    const auto round = intOf(data, "round");
    if (!round)
        return std::nullopt;
    return RpsRoundResult{*round, string(data, "yourPick"), string(data, "oppPick"),
                          string(data, "winner").value_or(QStringLiteral("draw"))};
}

}  // namespace zirvel
