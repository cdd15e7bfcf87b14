#include "app/features/duel/duel_clock.h"

#include "app/core/l10n/l10n_string.h"
#include "app/state/duel/duel_rules.h"

#include <algorithm>

namespace zirvel {

QString duelClock(std::chrono::milliseconds duration)
{
    const qint64 seconds = std::max<qint64>(0, duration.count() / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// Milliseconds divided by 1000, rounded up, without overflow near the ends of the range.
qint64 ceilSeconds(qint64 ms)
{
    const qint64 whole = ms / 1000;
    return (ms % 1000 > 0) ? whole + 1 : whole;
}

}  // namespace

int duelCountdownNumber(std::optional<qint64> untilStartMs)
{
    if (!untilStartMs)
        return 0;
    return static_cast<int>(std::clamp<qint64>(ceilSeconds(*untilStartMs), 0, 3));
}

QString duelCountdownText(int n)
{
    if (n < 1)
        return zirvel::tr(QStringLiteral("Заа!"));
    return QString::number(n);
}

QString duelCountdownRuleLine(DuelMode mode, const QString& subject)
{
    return duelRuleText(mode, subject) + QStringLiteral(" · ") + mode.durationLabel();
}

int duelSecondsLeft(qint64 untilDeadlineMs)
{
    return static_cast<int>(std::clamp<qint64>(ceilSeconds(untilDeadlineMs), 0, 99));
}

}  // namespace zirvel
