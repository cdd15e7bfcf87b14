#include "app/features/duel/areas/duel_area_rules.h"

#include "app/core/l10n/l10n_string.h"

#include <algorithm>

namespace zirvel {

namespace {

QColor over(QRgb colour, double amount)
{
    const QColor c = QColor::fromRgba(colour);
    auto mix = [&](int channel) { return int(std::lround(255 + (channel - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

qint64 ceilSeconds(qint64 ms)
{
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

}  // namespace

int duelSecondsLeft(std::optional<qint64> deadline, qint64 now)
{
    if (!deadline)
        return 0;
    return int(std::clamp<qint64>(ceilSeconds(*deadline - now), 0, 99));
}

bool cardsTimerUrgent(int seconds)
{
    return seconds <= 3;
}

bool hotColdTimerUrgent(int seconds)
{
    return seconds <= 5;
}

int hotColdLockSeconds(qint64 lockedUntil, qint64 now)
{
    return int(std::max<qint64>(1, ceilSeconds(lockedUntil - now)));
}

QString hotColdLockText(qint64 lockedUntil, qint64 now)
{
    return trArgs(QStringLiteral("{0}с"), {QString::number(hotColdLockSeconds(lockedUntil, now))});
}

HeatLook hotColdHeat(int heat)
{
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    switch (heat) {
    case 0:
        return {QColor::fromRgba(0xFF1A936F), Qt::white, tr(QStringLiteral("Олсон!"))};
    case 2:
        return {over(0xFF4DAEE5, 0.45), ink, tr(QStringLiteral("Сэрүүн!"))};
    case 3:
        return {over(0xFFF0662B, 0.80), ink, tr(QStringLiteral("Бүлээн!"))};
    case 4:
        return {QColor::fromRgba(0xFFD94B3D), Qt::white, tr(QStringLiteral("Халуун!"))};
    default:
        return {QColor::fromRgba(0xFF3D84C6), Qt::white, tr(QStringLiteral("Хүйтэн!"))};
    }
}

double hotColdStripHeight(double areaHeight)
{
    return areaHeight > 400 ? 50 : 40;
}

}  // namespace zirvel
