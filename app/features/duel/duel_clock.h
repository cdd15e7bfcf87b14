#pragma once
// The clock texts of the duel frame: the m:ss of the remaining or waited time, and the big start
// number of the countdown with the rule line under it.
#include "app/data/models/duel_mode.h"

#include <QString>
#include <chrono>
#include <optional>

namespace zirvel {

// Whole seconds (cut toward zero, a negative duration counts as 0) as minutes, a colon and two
// digits of seconds; minutes are neither padded nor limited: 75 s → 1:15, 3665 s → 61:05.
QString duelClock(std::chrono::milliseconds duration);

// The start number shown `untilStartMs` before the start: the seconds rounded up, held to 0..3.
// Without a start time it is 0.
int duelCountdownNumber(std::optional<qint64> untilStartMs);
// The translated text of a start number: the digits, or "Заа!" below 1.
QString duelCountdownText(int n);

// The countdown's rule line: the subject's rule of the mode (else its general rule), " · " and
// the mode's length.
QString duelCountdownRuleLine(DuelMode mode, const QString& subject);

// Seconds left to a local deadline: milliseconds / 1000 rounded up, held to 0..99.
int duelSecondsLeft(qint64 untilDeadlineMs);

}  // namespace zirvel
