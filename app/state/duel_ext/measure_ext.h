#pragma once
// The measuring duel: each round the player fills a cylinder towards a target volume by pouring
// at a fixed rate and adding drops of one division, then submits; the server measures and
// scores. The clock stops a pour that overflows and submits just before the round ends.
#include "app/state/duel_ext/duel_ext.h"

#include <QList>

namespace zirvel {

struct MeasureSide {
    bool submitted = false;
    std::optional<double> volume;
    int points = 0;
    int bonus = 0;
    bool spilled = false;
    static MeasureSide fromJson(const boost::json::value* value);
};

struct MeasureResult {
    int round = 0;
    double target = 0;
    MeasureSide you;
    MeasureSide opp;
};

struct MeasureExt final : DuelExt {
    static constexpr int kDefaultRoundMs = 13000;
    static constexpr int kMaxDrops = 200;
    static constexpr double kPourLimitFactor = 1.15;
    static constexpr qint64 kAutoSubmitLeadMs = 400;

    int roundMs = kDefaultRoundMs;
    int roundCount = 6;
    int round = -1;  // -1 until the first round
    double capacity = 50;
    double division = 1;  // also one drop's volume
    double target = 0;
    double rate = 50.0 / 6.0;  // ml per second
    std::optional<qint64> roundEndsLocal;
    QList<int> pours;  // whole ms of the finished pours of this round
    int drops = 0;
    std::optional<qint64> pouringSince;
    bool submitted = false;
    bool awaiting = false;
    bool oppSubmitted = false;
    std::optional<MeasureResult> result;  // may be of an earlier round

    // The volume in the cylinder at a local time, in ml.
    double volumeAt(qint64 timeMs) const;
    double pourLimit() const { return kPourLimitFactor * capacity; }
    // Above the pour limit; a volume equal to it (within rounding: 1.15 × 50 is 57.4999… in
    // binary) is not.
    bool overLimit(double volume) const { return volume > pourLimit() + 1e-9 * capacity; }
    bool pouring() const { return pouringSince.has_value(); }
    // A round is open, not submitted, nothing awaited and no result for it.
    bool canAct() const;

    static std::shared_ptr<const MeasureExt> fromStart(const boost::json::object& payload,
                                                       const DuelExtPtr& previous, bool resuming);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event);
};

// The clock's step: stops an overflowing pour and submits before the round's end.
void measureAutoSubmit(DuelController& controller);

}  // namespace zirvel
