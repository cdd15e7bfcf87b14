#include "app/features/simulators/sims/grazing/view/gr_marks_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::grazing {

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

}  // namespace

void GrSwatchPainter::paint(QPainter& p, QSizeF size) const
{
    const QPointF c(size.width() / 2, size.height() / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_swatch) {
    case GrSwatch::coverLine:
        p.fillRect(QRectF(c.x() - 7, c.y() - 1.5, 14, 3), QColor::fromRgba(0xFF3F9142));
        break;
    case GrSwatch::herdDashes:
        for (double x : {c.x() - 6, c.x() + 1})
            p.fillRect(QRectF(x, c.y() - 1.5, 5, 3), QColor::fromRgba(0xFF8D5A3B));
        break;
    case GrSwatch::zudBar:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor::fromRgba(0xFF3D84C6));
        p.drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9));
        break;
    case GrSwatch::droughtDot:
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(QColor::fromRgba(0xFFE9A23B));
        p.drawEllipse(c, 4.0, 4.0);
        break;
    }
    p.restore();
}

bool GrSwatchPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const GrSwatchPainter*>(&old);
    return !o || o->m_swatch != m_swatch;
}

void GrFeedBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    if (!(w > 0))
        return;
    const double top = std::max(0.0, (size.height() - kHeight) / 2) + 3;
    const QRectF bar(0, top, w, 9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(bar, 4.5, 4.5);
    p.fillPath(track, QColor::fromRgba(0x1F2A1F1D));
    if (m_fill && *m_fill > 0) {
        p.save();
        p.setClipPath(track, Qt::IntersectClip);
        p.fillRect(QRectF(0, top, w * std::clamp(*m_fill, 0.0, 1.0), 9),
                   QColor::fromRgba(m_full ? 0xFF4CAF6A : 0xFFE9A23B));
        p.restore();
    }
    p.fillRect(QRectF(w / 1.5 - 1, top - 3, 2, 13), kInk);
    p.restore();
}

bool GrFeedBarPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const GrFeedBarPainter*>(&old);
    return !o || o->m_fill != m_fill || o->m_full != m_full;
}

}  // namespace zirvel::grazing
