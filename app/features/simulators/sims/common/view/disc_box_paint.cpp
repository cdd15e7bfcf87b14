#include "app/features/simulators/sims/common/view/disc_box_paint.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr double kOutline = 1.5;

void drawDisc(QPainter& painter, QPointF c, double r, const QColor& colour)
{
    painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.5), kOutline));
    painter.setBrush(colour);
    painter.drawEllipse(c, r, r);
}

}  // namespace

void paintBoxDiscs(QPainter& painter, const std::vector<BoxDisc>& discs)
{
    if (discs.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::sqrt(std::abs(painter.worldTransform().determinant()))
                         * painter.device()->devicePixelRatioF();
    const bool shapes = ui::isRecording(&painter) || !(scale > 0);
    QRgb lastColour = 0;
    double lastRadius = -1;
    ui::BlurCache::Sprite sprite;
    for (const BoxDisc& d : discs) {
        if (!(d.radius > 0))
            continue;
        if (shapes) {
            drawDisc(painter, d.at, d.radius, d.colour);
            continue;
        }
        if (d.colour.rgba() != lastColour || d.radius != lastRadius) {
            lastColour = d.colour.rgba();
            lastRadius = d.radius;
            const double r = d.radius;
            const QColor colour = d.colour;
            const double reach = r + kOutline;
            sprite = ui::BlurCache::blurred(
                QStringLiteral("box-disc-%1-%2").arg(colour.rgba()).arg(std::lround(r * 64)),
                QRectF(-reach - 1, -reach - 1, 2 * reach + 2, 2 * reach + 2), 0, scale,
                [r, colour](QPainter& p) {
                    p.setRenderHint(QPainter::Antialiasing);
                    drawDisc(p, QPointF(), r, colour);
                });
        }
        if (sprite.image.isNull())
            drawDisc(painter, d.at, d.radius, d.colour);
        else
            ui::drawSprite(&painter, d.at + sprite.origin, sprite.image);
    }
    painter.restore();
}

double discCardInset(double radius, double corner, double rim)
{
    const double reach = radius + kOutline / 2;
    const double straight = rim / 2 + reach;
    // At a rounded corner the disc's centre sits on the diagonal, inside the rim's inner arc.
    const double rounded = corner - (corner - rim / 2 - reach) / std::sqrt(2.0);
    return std::max(straight, rounded);
}

QPointF discCardPoint(QPointF p, const QRectF& travel, const QRectF& frame, double inset)
{
    auto axis = [](double v, double lo, double hi, double from, double to) {
        if (!(to > from))
            return (from + to) / 2;
        const double t = hi > lo ? (v - lo) / (hi - lo) : 0.5;
        return from + std::clamp(t, 0.0, 1.0) * (to - from);
    };
    return {
        axis(p.x(), travel.left(), travel.right(), frame.left() + inset, frame.right() - inset),
        axis(p.y(), travel.top(), travel.bottom(), frame.top() + inset, frame.bottom() - inset)};
}

QRectF discBoxFrame(QSizeF size)
{
    return QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
}

QPointF discBoxPoint(QPointF p, const QRectF& travel, QSizeF size, double radius)
{
    return discCardPoint(p, travel, discBoxFrame(size),
                         discCardInset(radius, kDiscBoxRadius, kDiscBoxRim));
}

bool paintDiscBoxCard(QPainter& painter, QSizeF size, const QColor& fill)
{
    if (!(size.width() > 4) || !(size.height() > 4))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = discBoxFrame(size);
    QPainterPath outline;
    outline.addRoundedRect(frame, kDiscBoxRadius, kDiscBoxRadius);
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), kDiscBoxRim));
    painter.setBrush(fill);
    painter.drawPath(outline);
    painter.setClipPath(outline);
    return true;
}

void paintDiscBox(QPainter& painter, QSizeF size, const QColor& fill,
                  const std::vector<BoxDisc>& discs)
{
    painter.save();
    if (paintDiscBoxCard(painter, size, fill))
        paintBoxDiscs(painter, discs);
    painter.restore();
}

}  // namespace zirvel
