#include "app/features/simulators/sims/industrial_process/view/ip_gauge_painter.h"

#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::ip {

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr double kPi = std::numbers::pi;

QPointF onCircle(QPointF c, double r, double a)
{
    return c + QPointF(std::cos(a), std::sin(a)) * r;
}

}  // namespace

QColor ipGaugeColor(double value)
{
    return platform::ui::lerpColor(QColor::fromRgba(0xFF3D84C6), QColor::fromRgba(0xFFD94B3D),
                                   std::clamp(value, 0.0, 1.0));
}

void IpGaugePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (h <= 8 || w <= 16)
        return;
    const double r = std::min(w / 2, h) - 4;
    if (r <= 4)
        return;
    const QPointF c(w / 2, h - 3);
    const double v = std::clamp(value, 0.0, 1.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Arcs in screen angles (y down): from π (left) through 3π/2 (top) to 2π (right).
    auto arc = [&](double sweep) {
        QPainterPath path(onCircle(c, r, kPi));
        const int steps = std::max(2, int(std::ceil(sweep / kPi * 48)));
        for (int i = 1; i <= steps; ++i)
            path.lineTo(onCircle(c, r, kPi + sweep * i / steps));
        return path;
    };
    QColor track = QColor::fromRgba(kInk);
    track.setAlphaF(0.14);
    QPen pen(track, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(arc(kPi));
    if (v > 0) {
        pen.setColor(colour);
        painter.setPen(pen);
        painter.drawPath(arc(v * kPi));
    }
    painter.setPen(QPen(QColor::fromRgba(kInk), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c, onCircle(c, r - 2, v * kPi + kPi));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kInk));
    painter.drawEllipse(c, 3.6, 3.6);
    painter.restore();
}

bool IpGaugePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const IpGaugePainter&>(old);
    return o.value != value || o.colour != colour;
}

double IpYieldBarPainter::fillWidth(double yield, double width)
{
    return std::clamp(yield, 0.02, 1.0) * std::max(0.0, width - 4);
}

double IpYieldBarPainter::markLeft(double optimum, double width)
{
    return std::clamp(std::clamp(optimum, 0.0, 1.0) * width - 1, 0.0, std::max(0.0, width - 2));
}

void IpYieldBarPainter::paint(QPainter& painter, QSizeF size) const
{
    if (size.width() <= 4 || size.height() <= 4)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0, 0, size.width(), size.height());
    const double radius = bar.height() / 2;
    painter.setPen(QPen(QColor::fromRgba(kInk), 1.6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(bar.adjusted(0.8, 0.8, -0.8, -0.8), radius, radius);
    const QRectF inner = bar.adjusted(2, 2, -2, -2);
    QPainterPath clip;
    clip.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFF1A936F));
    painter.drawRect(QRectF(inner.left(), inner.top(), fillWidth(yield, size.width()), inner.height()));
    painter.setClipping(false);
    painter.setBrush(QColor::fromRgba(0xFFD94B3D));
    painter.drawRect(QRectF(markLeft(optimum, size.width()), 0, 2, size.height()));
    painter.restore();
}

bool IpYieldBarPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const IpYieldBarPainter&>(old);
    return o.yield != yield || o.optimum != optimum;
}

}  // namespace zirvel::ip
