#pragma once
// The balloon duel: each phase names an element rule and releases labelled balloons that rise
// through a shared sky; a pop that matches the rule scores +1, one that does not −1.
#include "app/state/duel_ext/duel_ext.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace zirvel {

struct Balloon {
    static constexpr int kDefaultRiseMs = 5000;

    int id = 0;
    QString label;
    double x = 0.5;  // fraction of the sky's width
    qint64 at = 0;   // local ms since the epoch when it starts to rise
    int riseMs = kDefaultRiseMs;
    int colorIndex = 0;

    // 0 at release, 1 when it has left the top; in the sky only strictly between.
    double progressAt(qint64 timeMs) const;
};

struct BalloonPop {
    QString by;  // "you", "opp" or "none"
    bool good = false;
    qint64 at = 0;  // local ms; 0 (the epoch) for pops read from a phase, which never animate
};

struct BubblesExt final : DuelExt {
    static constexpr int kDefaultPhaseMs = 15000;

    int phaseCount = 4;
    int phaseMs = kDefaultPhaseMs;
    int phase = -1;
    std::optional<DuelRule> rule;
    std::optional<qint64> endsLocal;
    QList<Balloon> balloons;
    QHash<int, BalloonPop> popped;
    QSet<int> pending;

    // Out of play: popped or waiting for its pop's outcome.
    bool hidden(int id) const { return popped.contains(id) || pending.contains(id); }

    static std::shared_ptr<const BubblesExt> phaseFrom(const boost::json::object& phase,
                                                       int phaseCount, int phaseMs);
    static std::shared_ptr<const BubblesExt> fromStart(const boost::json::object& payload,
                                                       bool resuming);
    static std::optional<DuelState> onEvent(const DuelState& state, const SocketEvent& event);
};

}  // namespace zirvel
