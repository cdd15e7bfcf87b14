#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zirvel::si {

// The lens and its rim come first, so they form the picture's still face and are blitted on
// later frames; the particles follow, clipped to the rim's inner edge, which shows exactly what
// a rim drawn over them would leave. Each particle is stamped from one small image made per
// paint: forty antialiased discs with outlines, each large enough for the raster engine to hand
// its fill to another thread, cost several times the pixels.
void LensPainter::paint(QPainter& p, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    const double R = side / 2 - 6;
    if (R <= 0)
        return;
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    constexpr double kRim = 6;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor glass(Qt::white);
    glass.setAlphaF(0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, R, R);
    p.setPen(QPen(ink, kRim));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, R, R);

    const double inner = R - kRim / 2;
    QColor edge = ink;
    edge.setAlphaF(0.5);
    const QPen outline(edge, 1.5);
    const double r = m_radius * side;
    const double reach = r + outline.widthF() / 2 + 1;  // the disc with its outline and its soft edge
    const bool recording = platform::ui::isRecording(&p);
    QImage sprite;
    if (!recording && r > 0) {
        const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const int px = int(std::ceil(2 * reach * dpr));
        sprite = QImage(px, px, QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(dpr);
        sprite.fill(Qt::transparent);
        QPainter s(&sprite);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(outline);
        s.setBrush(m_color);
        s.drawEllipse(QPointF(reach, reach), r, r);
    }
    const auto stamp = [&](QPointF at) {
        if (recording) {
            p.setPen(outline);
            p.setBrush(m_color);
            p.drawEllipse(at, r, r);
        } else {
            p.drawImage(at - QPointF(reach, reach), sprite);
        }
    };
    std::vector<QPointF> atEdge;
    for (const QPointF& q : m_positions) {
        const QPointF at(q.x() * size.width(), q.y() * size.height());
        if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) + reach < inner)
            stamp(at);
        else
            atEdge.push_back(at);
    }
    if (!atEdge.empty()) {
        QPainterPath lens;
        lens.addEllipse(centre, inner, inner);
        p.setClipPath(lens, Qt::IntersectClip);
        for (const QPointF& at : atEdge)
            stamp(at);
    }
    p.restore();
}

}  // namespace zirvel::si
