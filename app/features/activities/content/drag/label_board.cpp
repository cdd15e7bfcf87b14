#include "app/features/activities/content/drag/label_board.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

LabelBoard::LabelBoard(std::vector<LabelTarget> targets, std::vector<QString> trayOrder)
    : m_targets(std::move(targets))
    , m_trayOrder(std::move(trayOrder))
{
    for (const LabelTarget& t : m_targets)
        m_placed.insert(t.id, std::nullopt);
}

bool LabelBoard::inTray(const QString& chipId) const
{
    for (const auto& chip : m_placed)
        if (chip == chipId)
            return false;
    return true;
}

bool LabelBoard::trayEmpty() const
{
    return std::none_of(m_trayOrder.begin(), m_trayOrder.end(),
                        [&](const QString& id) { return inTray(id); });
}

QString LabelBoard::labelFor(const QString& chipId) const
{
    for (const LabelTarget& t : m_targets)
        if (t.id == chipId)
            return t.label;
    return {};
}

void LabelBoard::place(const QString& chipId, const QString& targetId)
{
    if (!m_placed.contains(targetId))
        return;
    for (auto it = m_placed.begin(); it != m_placed.end(); ++it)
        if (it.value() == chipId) {
            it.value() = std::nullopt;
            m_marks.unmark(it.key());
        }
    m_placed[targetId] = chipId;
    m_marks.unmark(targetId);
}

void LabelBoard::returnChip(const QString& targetId)
{
    if (!m_placed.contains(targetId))
        return;
    m_placed[targetId] = std::nullopt;
    m_marks.unmark(targetId);
}

LabelLayout labelLayout(double w, double h, int n)
{
    LabelLayout out;
    out.roomy = std::isfinite(h) && h >= 560;
    if (!out.roomy) {
        out.row = QRectF(20, 66, std::max(0.0, w - 40), std::max(0.0, h - 66 - 116));
        out.tray = QRectF(92, h - 14 - 72, std::max(0.0, w - 92 - 18), 72);
        return out;
    }
    const double e = std::min(w - 40, std::min(n * 260.0 + (n - 1) * 12.0, 1100.0));
    const double f = (h - 80 - 312) / 2;
    const double left = (w - e) / 2;
    out.row = QRectF(left, f + 66, e, 210);
    out.tray = QRectF(left, f + 66 + 210 + 18, e, 84);
    return out;
}

}  // namespace zirvel
