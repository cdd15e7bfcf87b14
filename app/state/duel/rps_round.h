#pragma once
// Where a rock-paper-scissors duel stands on the shared clock: the round and whether its pick
// window is open, from the time since play started alone.
#include "app/data/models/duel_records.h"
#include "app/state/duel/duel_state.h"

#include <QtGlobal>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

struct RpsClock {
    bool started = false;  // play has begun (elapsed 0 or more)
    int round = 0;         // from 0, held at the last round once every round has passed
    bool pickOpen = false;
};

// A length of zero or less from the server takes its default (6000 ms a round, 4000 ms to pick).
int rpsRoundMs(const RpsConfig& config);
int rpsPickMs(const RpsConfig& config);

RpsClock rpsClockAt(const RpsConfig& config, qint64 elapsedMs);

// A revealed round as the server words it (a `duel:round_result`, or the last round of a
// resumed duel); none without a round.
std::optional<RpsRoundResult> rpsRoundResultFrom(const boost::json::object& data);

}  // namespace zirvel
