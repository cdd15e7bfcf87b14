#include "app/features/activities/content/chem_build/carbonate_board.h"

#include "platform/app/random.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

struct SlotPlace {
    const char* symbol;
    double x;
    double y;
};

constexpr SlotPlace kSlotPlaces[CarbonateBoard::kSlots] = {
    {"Ca", 0.15, 0.5}, {"O", 0.4, 0.22}, {"O", 0.4, 0.78}, {"C", 0.63, 0.5}, {"O", 0.87, 0.5},
};

}  // namespace

CarbonateBoard::CarbonateBoard()
{
    std::vector<QString> tray{"H", "N", "Au", "Ca", "O", "C"};
    platform::app::unseededRandom().shuffle(tray);
    m_tray = QStringList(tray.begin(), tray.end());
}

QString CarbonateBoard::expected(int slot)
{
    return QString::fromLatin1(kSlotPlaces[slot].symbol);
}

QColor CarbonateBoard::chipColor(const QString& symbol)
{
    static const QHash<QString, quint32> colours{
        {"H", 0xFFF4F7FB},  {"N", 0xFF81C7F5}, {"Au", 0xFFFFD66B},
        {"Ca", 0xFFFFF59D}, {"O", 0xFFFF8A80}, {"C", 0xFF90A4AE},
    };
    return QColor::fromRgba(colours.value(symbol, 0xFF2A1F1D));
}

QSizeF CarbonateBoard::structureSize(QSizeF zone)
{
    const double w = std::max(0.0, std::min(zone.width(), std::min(kAspect * zone.height(), kMaxWidth)));
    return {w, w / kAspect};
}

QPointF CarbonateBoard::slotCenter(int slot, QSizeF zone)
{
    const QSizeF box = structureSize(zone);
    return {(zone.width() - box.width()) / 2 + kSlotPlaces[slot].x * box.width(),
            (zone.height() - box.height()) / 2 + kSlotPlaces[slot].y * box.height()};
}

std::optional<int> CarbonateBoard::hitSlot(QPointF p, QSizeF zone)
{
    std::optional<int> best;
    double bestDistance = kHitDistance;
    for (int i = 0; i < kSlots; ++i) {
        const QPointF c = slotCenter(i, zone);
        const double d = std::hypot(c.x() - p.x(), c.y() - p.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::vector<Bond> CarbonateBoard::structureBonds()
{
    return {{0, 1, false}, {0, 2, false}, {1, 3, false}, {2, 3, false}, {3, 4, true}};
}

bool CarbonateBoard::drop(const QString& symbol, QPointF p, QSizeF zone)
{
    const std::optional<int> slot = hitSlot(p, zone);
    if (!slot)
        return false;
    m_slots[size_t(*slot)] = symbol;
    return true;
}

bool CarbonateBoard::clear(int slot)
{
    if (slot < 0 || slot >= kSlots || m_slots[size_t(slot)].isEmpty())
        return false;
    m_slots[size_t(slot)].clear();
    return true;
}

int CarbonateBoard::correctCount() const
{
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        n += m_slots[size_t(i)] == expected(i);
    return n;
}

std::vector<AtomPlacement> CarbonateBoard::placements(QSizeF zone) const
{
    std::vector<AtomPlacement> out;
    for (int i = 0; i < kSlots; ++i)
        out.push_back({slotCenter(i, zone), m_slots[size_t(i)], chipColor(m_slots[size_t(i)]),
                       kSlotRadius});
    return out;
}

}  // namespace zirvel
