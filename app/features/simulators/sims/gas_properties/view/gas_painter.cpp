#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"

#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <cmath>

namespace zirvel::gp {

namespace ui = platform::ui;

namespace {

constexpr quint32 kBoxFill = 0xFF1B1F30;
constexpr quint32 kGrey = 0xFF9296A0;
constexpr quint32 kInk = 0xFF2A1F1D;

void drawDisc(QPainter& painter, QPointF c, double r, const QColor& base)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::radialGradientIn(box, {-0.35, -0.4}, 0.5,
                                          {{0.0, ui::blendToward(base, Qt::white, 0.55)},
                                           {0.55, base},
                                           {1.0, ui::blendToward(base, Qt::black, 0.2)}}));
    painter.drawEllipse(box);
}

}  // namespace

void GasPainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(m_wall * w, kGasBoxTop * h), QPointF(kGasBoxRight * w, kGasBoxBottom * h));
    painter.fillRect(box, QColor::fromRgba(kBoxFill));

    painter.save();
    painter.setClipRect(box);
    const double heavyR = kGasInset * w * 0.9;
    const double scale = std::sqrt(std::abs(painter.worldTransform().determinant())) *
                         painter.device()->devicePixelRatioF();
    const bool shapes = ui::isRecording(&painter) || !(scale > 0);
    for (const bool light : {false, true}) {
        const double r = light ? heavyR * 0.78 : heavyR;
        const QColor base = QColor::fromRgba(light ? lightColour : heavyColour);
        ui::BlurCache::Sprite sprite;
        if (!shapes) {
            const QRectF bounds(-r - 1, -r - 1, 2 * r + 2, 2 * r + 2);
            sprite = ui::BlurCache::blurred(
                QStringLiteral("gas-disc-%1-%2").arg(base.rgba()).arg(std::lround(r * 64)), bounds,
                0, scale, [r, base](QPainter& p) { drawDisc(p, QPointF(), r, base); });
        }
        for (const GasParticle& p : m_particles) {
            if (p.light != light)
                continue;
            const QPointF c(p.x * w, p.y * h);
            if (sprite.image.isNull())
                drawDisc(painter, c, r, base);
            else
                ui::drawSprite(&painter, c + sprite.origin, sprite.image);
        }
    }
    painter.restore();

    const QColor grey = QColor::fromRgba(kGrey), ink = QColor::fromRgba(kInk);
    const QPointF tl = box.topLeft(), tr = box.topRight(), br = box.bottomRight(),
                  bl = box.bottomLeft();
    for (const auto& [pen, width] : {std::pair{grey, 8.0}, std::pair{ink, 2.0}}) {
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(tl, tr);
        painter.drawLine(tr, br);
        painter.drawLine(br, bl);
    }
    const double pistonW = 0.02 * w;
    const QRectF piston(box.left() - pistonW, box.top(), pistonW, box.height());
    painter.setPen(QPen(ink, 2));
    painter.setBrush(grey);
    painter.drawRect(piston);
    const QPointF rodStart(piston.left(), piston.center().y());
    const QPointF rodEnd = rodStart - QPointF(0.05 * w, 0);
    painter.setPen(QPen(grey, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(rodStart, rodEnd);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(grey);
    painter.drawEllipse(rodEnd, 9, 9);
    painter.setPen(QPen(ui::withAlpha(Qt::white, 0.8), 2));
    painter.drawLine(QPointF(piston.left() - 6, rodStart.y() - 12),
                     QPointF(piston.left() - 14, rodStart.y() - 12));
    painter.restore();
}

}  // namespace zirvel::gp
