#include "app/features/simulators/sims/period_group/model/period_group_table.h"

#include "app/core/format/group_label.h"
#include "app/features/simulators/sims/common/model/shell_model.h"

#include <algorithm>

namespace zirvel {

int pgNeutrons(int z)
{
    return z >= 1 && z <= 20 ? kPgMassNumbers[size_t(z - 1)] - z : 0;
}

int pgColumnOf(int group)
{
    const auto it = std::find(kPgColumns.begin(), kPgColumns.end(), group);
    return it == kPgColumns.end() ? 0 : int(it - kPgColumns.begin()) + 1;
}

quint32 pgFamilyColor(int z, int group)
{
    if (z == 1)
        return 0xFFE9B44C;
    switch (group) {
    case 1: return 0xFFE95A8F;
    case 2: return 0xFFE97A2B;
    case 17: return 0xFF3D84C6;
    case 18: return 0xFF0D9D88;
    default: return 0xFFB9AEDC;
    }
}

QString groupWithRoman(int group, QStringView languageCode)
{
    if (languageCode == u"mn")
        return mnGroupLabel(group);
    int index = 0;
    if (group == 1 || group == 2)
        index = group;
    else if (group >= 13 && group <= 18)
        index = group - 10;
    if (index == 0)
        return QString::number(group);
    static const char* const roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    return QString::number(group) + u" (" + QLatin1String(roman[index - 1]) + u"A)";
}

QString pgColumnHeader(int group, QStringView languageCode)
{
    return languageCode == u"mn" ? mnGroupLabel(group) : QString::number(group);
}

QPointF PgTableLayout::place(int column, int row) const
{
    return box.topLeft() + QPointF(kPgBoxInset + column * cellWidth, kPgBoxInset + row * cellHeight);
}

QRectF PgTableLayout::cell(int z) const
{
    const std::optional<BoaElement> e = boaElement(z);
    if (!e)
        return {};
    const QPointF at = place(pgColumnOf(e->group), e->period) + QPointF(1.5, 1.5);
    return {at, QSizeF(cellWidth - 3, cellHeight - 3)};
}

PgTableLayout pgTableLayout(QSizeF space)
{
    PgTableLayout l;
    l.cellWidth = std::max(0.0, (space.width() - 2 * kPgBoxInset) / 9);
    l.cellHeight = std::clamp((space.height() - 2 * kPgBoxInset) / 5, 0.0, 1.25 * l.cellWidth);
    const double boxHeight = 5 * l.cellHeight + 2 * kPgBoxInset;
    l.band = std::max(0.0, (space.height() - boxHeight) / 2);
    l.box = QRectF(0, l.band, space.width(), std::min(boxHeight, space.height()));
    return l;
}

double PgClock::tick(platform::time::Micros elapsed)
{
    const double dt = m_last == 0 ? 0.0 : double(elapsed - m_last) / 1e6;
    m_last = elapsed;
    m_t += dt;
    return dt;
}

}  // namespace zirvel
