#include "app/features/activities/content/explainer/explainer_kit.h"

#include "platform/time/curves.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

QPointF stageInset(double maxWidth, double maxHeight)
{
    const auto bounded = [](double v) { return std::isfinite(v) && v >= 0; };
    const double w = bounded(maxWidth) ? maxWidth - 94 : 0;
    const double h = bounded(maxHeight) ? maxHeight - 152 : 0;
    return {std::max(0.0, (w - 1160) / 2), std::max(0.0, (h - 600) / 2)};
}

double reveal(int k, int step, double entrance)
{
    if (k < step)
        return 1;
    if (k > step)
        return 0;
    return std::clamp(platform::time::curves::easeOutBack(std::clamp(entrance, 0.0, 1.0)), 0.0,
                      1.0);
}

double ease(double x)
{
    return platform::time::curves::easeInOut(std::clamp(x, 0.0, 1.0));
}

QPolygonF starPolygon(QPointF centre, double r)
{
    QPolygonF polygon;
    polygon.reserve(10);
    for (int k = 0; k < 10; ++k) {
        const double angle = k * M_PI / 5 - M_PI / 2;
        const double d = k % 2 == 0 ? r : 0.45 * r;
        polygon << centre + QPointF(d * std::cos(angle), d * std::sin(angle));
    }
    return polygon;
}

void star(QPainter& painter, QPointF centre, const QColor& colour, double r)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(starPolygon(centre, r));
    painter.restore();
}

void chargeSign(QPainter& painter, QPointF centre, double size, bool plus, const QColor& colour)
{
    const double half = 0.3 * size;
    painter.save();
    QPen pen(colour, std::max(1.0, 0.16 * size));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
    painter.restore();
}

namespace {

double deviceScale(const QPainter& painter)
{
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? scale : 1.0;
}

}  // namespace

void paintPictureLayer(QPainter& painter, const QRectF& reach, const StillDraw& draw)
{
    if (!platform::ui::paintOnLayer(painter, reach,
                                    [&draw](QPainter& layer, const QRectF&) { draw(layer); }))
        draw(painter);
}

void stillLayer(QPainter& painter, const QString& key, const QRectF& bounds, const StillDraw& draw)
{
    if (platform::ui::isRecording(&painter)) {
        painter.save();
        draw(painter);
        painter.restore();
        return;
    }
    // On whole device pixels, so the cached shapes fall on the pixels they would be drawn on.
    QRectF area = bounds;
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxScale) {
        const QRectF pixels = device.mapRect(bounds);
        area = device.inverted().mapRect(
            QRectF(QPointF(std::floor(pixels.left()), std::floor(pixels.top())),
                   QPointF(std::ceil(pixels.right()), std::ceil(pixels.bottom()))));
    }
    const auto sprite = platform::ui::BlurCache::blurred(key, area, 0, deviceScale(painter), draw);
    // One blit: bands of rows would leave seams under a fractional scale, and inside a picture
    // layer the fill runs on the calling thread anyway.
    if (!sprite.image.isNull())
        painter.drawImage(sprite.origin, sprite.image);
}

void stamp(QPainter& painter, const QString& key, const QRectF& bounds, QPointF at,
           const StillDraw& draw, double opacity)
{
    if (opacity <= 0)
        return;
    if (platform::ui::isRecording(&painter)) {
        painter.save();
        painter.translate(at);
        painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
        draw(painter);
        painter.restore();
        return;
    }
    const double scale = deviceScale(painter);
    const auto sprite = platform::ui::BlurCache::blurred(key, bounds, 0, scale, draw);
    if (sprite.image.isNull())
        return;
    // Whole device pixels: a blit at a fractional place would be resampled.
    const QPointF device = painter.deviceTransform().map(at + sprite.origin);
    const QPointF snapped(std::round(device.x()), std::round(device.y()));
    const QPointF topLeft = painter.deviceTransform().inverted().map(snapped);
    const double before = painter.opacity();
    if (opacity < 1)
        painter.setOpacity(before * opacity);
    painter.drawImage(topLeft, sprite.image);
    if (opacity < 1)
        painter.setOpacity(before);
}

void softGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour,
              double opacity, double soft)
{
    const double r = std::max(0.0, std::round(radius));
    const double outer = r + 2 * soft;
    if (outer <= 0 || opacity <= 0)
        return;
    const QColor solid = QColor::fromRgb(colour.rgb());
    const auto draw = [r, outer, solid](QPainter& p) {
        QRadialGradient gradient(QPointF(0, 0), outer);
        QColor clear = solid;
        clear.setAlpha(0);
        gradient.setColorAt(0, solid);
        gradient.setColorAt(std::clamp(r / outer, 0.0, 1.0) * 0.7, solid);
        gradient.setColorAt(1, clear);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), outer, outer);
    };
    stamp(painter,
          QStringLiteral("explainer-glow:%1:%2:%3").arg(solid.rgb(), 0, 16).arg(r).arg(soft),
          QRectF(-outer, -outer, 2 * outer, 2 * outer), centre, draw,
          std::clamp(opacity, 0.0, 1.0) * colour.alphaF());
}

}  // namespace zirvel::explainer
