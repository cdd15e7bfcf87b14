#include "app/state/duel/duel_mode_hooks.h"

#include "app/core/json/json_fields.h"
#include "app/data/models/duel_mode.h"
#include "app/state/duel/duel_state.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;

DuelExtPtr duelExtFromStart(DuelMode, const json::object&, const DuelExtPtr&, bool)
{
    return nullptr;
}

std::optional<DuelState> duelExtOnEvent(const DuelState&, const SocketEvent&,
                                        const std::optional<QString>&)
{
    return std::nullopt;
}

void duelExtTick(DuelController&)
{
}

std::pair<std::optional<QString>, std::optional<qint64>> xoResumeTurn(const json::object& message)
{
    const auto it = message.find("xo");
    if (it == message.end() || !it->value().is_object())
        return {std::nullopt, std::nullopt};
    const json::object& xo = it->value().as_object();
    const std::optional<QString> turn = jsonf::lenient::string(xo, "turnUserId");
    qint64 remaining = 0;
    if (const auto r = xo.find("turnRemainingMs"); r != xo.end())
        remaining = jsonf::epochMs(r->value()).value_or(0);
    return {turn, platform::time::nowMs() + remaining};
}

void bubblePopImpl(DuelController&, int)
{
}
void hotcoldTapImpl(DuelController&, int)
{
}
void measureDropImpl(DuelController&)
{
}
void measurePourStartImpl(DuelController&)
{
}
void measurePourStopImpl(DuelController&)
{
}

}  // namespace zirvel
