#include "app/features/simulators/sims/beers_law/view/beer_painter.h"

#include "platform/ui/paint/colour.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace zirvel::beer {

namespace ui = platform::ui;

namespace {
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr double kBeamAlpha = 0.88;
}  // namespace

QRectF BeerPainter::cuvette(QSizeF size, double widthFrac)
{
    const double w = size.width(), h = size.height();
    const double left = 0.42 * w;
    const double right = left + 0.05 * w + std::clamp(widthFrac, 0.0, 1.0) * 0.16 * w;
    return QRectF(QPointF(left, 0.12 * h), QPointF(right, 0.72 * h));
}

void BeerPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const double y0 = 0.42 * h;
    const double beamTop = y0 - 0.03 * h, beamBottom = y0 + 0.03 * h;
    const QRectF lamp(0.1 * w - 0.05 * w, y0 - 0.065 * h, 0.1 * w, 0.13 * h);
    const QRectF cell = cuvette(size, m_widthFrac);
    const double t = std::clamp(m_transmitted, 0.0, 1.0);
    const QColor beamIn = ui::withAlpha(m_light, kBeamAlpha);
    const QColor beamOut = ui::withAlpha(m_light, kBeamAlpha * t);
    const QColor ink = QColor::fromRgba(kInk);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(QPointF(lamp.right(), beamTop), QPointF(cell.left(), beamBottom)),
                     beamIn);
    painter.fillRect(cell, m_liquid);
    QLinearGradient through(cell.left(), 0, cell.right(), 0);
    through.setColorAt(0, beamIn);
    through.setColorAt(1, beamOut);
    painter.fillRect(QRectF(QPointF(cell.left(), beamTop), QPointF(cell.right(), beamBottom)),
                     through);
    painter.fillRect(QRectF(QPointF(cell.right(), beamTop), QPointF(0.8 * w, beamBottom)), beamOut);

    QPen wall(ink, std::max(2.0, 0.006 * std::min(w, h) + 2));
    wall.setCapStyle(Qt::RoundCap);
    painter.setPen(wall);
    painter.drawLine(cell.topLeft(), cell.bottomLeft());
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());

    painter.setPen(QPen(ink, 2));
    painter.setBrush(QColor::fromRgba(0xFFB9BCC0));
    painter.drawRoundedRect(lamp, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFE03B2E));
    const double glow = 0.28 * lamp.height();
    painter.drawEllipse(QPointF(lamp.right() - 0.22 * lamp.width(), y0), glow, glow);

    painter.setPen(QPen(ink, 2));
    painter.setBrush(QColor::fromRgba(0xFF1F8B3E));
    painter.drawEllipse(QPointF(0.83 * w, y0), 0.075 * w / 2, 0.14 * h / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFD8ECF6));
    painter.drawEllipse(QPointF(0.83 * w, y0 - 0.01 * h), 0.022 * w, 0.022 * w);
    painter.restore();
}

}  // namespace zirvel::beer
