#include "app/features/activities/content/chem_build/bonds_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

void tube(QPainter& painter, QPointF a, QPointF b, double outer, double inner)
{
    painter.setPen(QPen(QColor::fromRgba(0xFF8A8A8A), outer, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.setPen(QPen(QColor::fromRgba(0xFFD0D0D0), inner, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
}

}  // namespace

BondsPainter::BondsPainter(Placements placements, Bonds bonds, Dots ghostDots)
    : m_placements(std::move(placements))
    , m_bonds(std::move(bonds))
    , m_dots(std::move(ghostDots))
{
}

void BondsPainter::paint(QPainter& painter, QSizeF) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int n = m_placements ? int(m_placements->size()) : 0;
    if (m_bonds) {
        for (const Bond& bond : *m_bonds) {
            if (bond.first < 0 || bond.second < 0 || bond.first >= n || bond.second >= n)
                continue;
            const AtomPlacement& a = (*m_placements)[bond.first];
            const AtomPlacement& b = (*m_placements)[bond.second];
            const auto segment = bondSegment(a, b);
            if (!segment)
                continue;
            const auto [start, end] = *segment;
            const QPointF d = b.position - a.position;
            const QPointF u = d / std::hypot(d.x(), d.y());
            if (!bond.isDouble) {
                tube(painter, start, end, 12, 7);
                continue;
            }
            const QPointF normal(-u.y(), u.x());
            for (double side : {5.0, -5.0})
                tube(painter, start + normal * side, end + normal * side, 7, 3.5);
        }
    }
    if (m_dots) {
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < int(m_dots->size()); ++i) {
            const int k = i % 3;
            QColor colour = QColor::fromRgba(0xFF9AA0A6);
            colour.setAlphaF(std::clamp(0.7 - 0.18 * k, 0.2, 0.8));
            painter.setBrush(colour);
            const double r = 4 - 0.8 * k;
            painter.drawEllipse((*m_dots)[i], r, r);
        }
    }
    painter.restore();
}

bool BondsPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const BondsPainter&>(old);
    return o.m_placements != m_placements || o.m_bonds != m_bonds || o.m_dots != m_dots;
}

}  // namespace zirvel
