#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::si {

void LensPainter::paint(QPainter& p, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    const double R = side / 2 - 6;
    if (R <= 0)
        return;
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath lens;
    lens.addEllipse(centre, R, R);
    QColor glass(Qt::white);
    glass.setAlphaF(0.55);
    p.fillPath(lens, glass);
    p.save();
    p.setClipPath(lens);
    QColor edge = ink;
    edge.setAlphaF(0.5);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(m_color);
    const double r = m_radius * side;
    for (const QPointF& q : m_positions)
        p.drawEllipse(QPointF(q.x() * size.width(), q.y() * size.height()), r, r);
    p.restore();
    p.setPen(QPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, R, R);
    p.restore();
}

}  // namespace zirvel::si
