#pragma once
// What the result page works out from a finished attempt before it draws anything: the percent
// it shows, the change against the previous attempt of the same kind, whether there is time to
// chart, which layout the width takes, and when a withheld contest result opens.
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_catalog.h"

#include <QRgb>
#include <QString>
#include <optional>
#include <span>

namespace zirvel::eesh_result {

// The server's percent, else score / max rounded (halves away from zero), else 0.
int displayedPercent(const EeshAttempt& attempt);

// This percent minus the one of the latest earlier attempt of the same class (full and random
// papers together; every other mode together); none without one. Entries without a percent,
// the attempt itself and attempts finished at the same time or later are passed over.
std::optional<int> change(const EeshAttempt& attempt, int percent,
                          std::span<const EeshAttemptSummary> history);

struct ChangeLine {
    QString text;
    QRgb color = 0;
};
// "Өмнөхөөс +12 оноо" in green, "Өмнөхөөс −5 оноо" (a true minus sign) in red, or
// "Өмнөхтэй ижил" in green.
ChangeLine changeLine(int change);

// Time was recorded for at least one task and the answers are not withheld.
bool hasTiming(const EeshAttempt& attempt);

// The side-by-side layout from 720 px of width on.
inline bool wideLayout(double width)
{
    return width >= 720;
}

// When a withheld contest result opens: "Хариу, бодолт Ням 22:00-д нээгдэнэ." in exam time, or
// the general text without an end time.
QString releaseText(const std::optional<QDateTime>& contestEndsAt);
// Where the withheld card's board pill leads.
QString boardLocation(const EeshAttempt& attempt);

}  // namespace zirvel::eesh_result
