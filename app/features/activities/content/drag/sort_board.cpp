#include "app/features/activities/content/drag/sort_board.h"

#include "platform/app/random.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

SortBoard::SortBoard(std::vector<SortBin> bins, std::vector<SortItem> items,
                     std::vector<QString> trayOrder)
    : m_bins(std::move(bins))
    , m_items(std::move(items))
    , m_trayOrder(std::move(trayOrder))
{
    for (const SortItem& item : m_items)
        m_placement.insert(item.id, std::nullopt);
}

bool SortBoard::trayEmpty() const
{
    return std::none_of(m_items.begin(), m_items.end(),
                        [&](const SortItem& item) { return inTray(item.id); });
}

void SortBoard::place(const QString& itemId, const QString& binKey)
{
    if (!m_placement.contains(itemId) || m_placement[itemId] == binKey)
        return;
    m_placement[itemId] = binKey;
    m_marks.unmark(itemId);
}

void SortBoard::returnToTray(const QString& itemId)
{
    if (!m_placement.contains(itemId) || !m_placement[itemId])
        return;
    m_placement[itemId] = std::nullopt;
    m_marks.unmark(itemId);
}

std::vector<QString> shuffledTrayOrder(const std::vector<SortItem>& items)
{
    std::vector<QString> ids;
    for (const SortItem& item : items)
        ids.push_back(item.id);
    platform::app::unseededRandom().shuffle(ids);
    return ids;
}

SortLayout sortLayout(double w, double h, bool hasInstruction)
{
    SortLayout out;
    out.roomy = h >= 560;
    out.instructionLines = h >= 445 ? 2 : 1;
    if (!out.roomy) {
        const double top = !hasInstruction ? 50 : (h >= 445 ? 76 : 62);
        out.row = QRectF(84, top, std::max(0.0, w - 18 - 84), std::max(0.0, h - 122 - top));
        out.tray = QRectF(84, h - 14 - 100, std::max(0.0, w - 18 - 84), 100);
        return out;
    }
    const double c = std::min(w - 40, 1100.0);
    const double m = (w - c) / 2;
    const double d = hasInstruction ? 82 : 70;
    const double e = std::max(0.0, (h - d - 14 - 478) / 2);
    out.row = QRectF(m, d + e, c, 340);
    const double f = d + e + 340 + 18;
    const double g = f + 120 > h - 86 ? std::max(m, 92.0) : m;
    out.tray = QRectF(g, f, m + c - g, 120);
    return out;
}

bool sortHeaderCompact(double width, double height, bool bioSubject)
{
    if (bioSubject && width < 140)
        return true;
    return width < 200 && std::isfinite(height) && height >= 220;
}

SortCardForm sortCardForm(int n, bool hasEmoji)
{
    if (!hasEmoji)
        return {SortCardForm::labelOnly, 216};
    if (n >= 13)
        return {SortCardForm::row, n <= 40 ? 196.0 : 256.0};
    return {SortCardForm::column, 170};
}

}  // namespace zirvel
