#pragma once
// What the waiting view says and offers while no duel runs yet: the title, the hint, which of the
// three buttons show, and how the other side is drawn. Worked out anew on every tick.
#include "app/state/duel/duel_state.h"

#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace zirvel {

enum class DuelWaitingOther { searching, invitee, unknown };

struct DuelWaitingFace {
    QString title;
    std::optional<QString> hint;
    bool botButton = false;
    bool waitMoreButton = false;
    // The cancel button stands alone and a little wider until the offer is due.
    bool wideCancel = true;
    DuelWaitingOther other = DuelWaitingOther::unknown;
};

// `elapsed` is the time since the search or invitation began (or since the view first showed
// when the state has no start time).
DuelWaitingFace duelWaitingFace(const DuelState& state, std::chrono::milliseconds elapsed);

// A duration as the minutes text when it is a whole number of minutes (at least one), else as
// the seconds text with its whole seconds; both are translated with the number filled in.
QString duelSpanText(std::chrono::milliseconds span, const QString& minutesText,
                     const QString& secondsText);

// One dash of the placeholder circle: start angle and length in degrees, clockwise from the
// right-hand point.
struct DuelDash {
    double startDeg = 0;
    double spanDeg = 0;
};
// The 18 dashes of 9° every 20° around the placeholder avatar.
QList<DuelDash> duelPlaceholderDashes();

}  // namespace zirvel
