#include "platform/ui/paint/colour.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace platform::ui {

int roundChannel(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? 255 : 0;
    return int(std::clamp<long>(std::lround(value), 0, 255));
}

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    const QRgb x = a.rgba(), y = b.rgba();
    auto mix = [t](int p, int q) { return roundChannel(p + (q - p) * t); };
    return QColor::fromRgba(qRgba(mix(qRed(x), qRed(y)), mix(qGreen(x), qGreen(y)),
                                  mix(qBlue(x), qBlue(y)), mix(qAlpha(x), qAlpha(y))));
}

QColor overWhite(const QColor& colour, double opacity)
{
    QColor opaque = colour;
    opaque.setAlpha(255);
    return lerpColor(Qt::white, opaque, std::clamp(opacity, 0.0, 1.0));
}

QColor withAlpha(const QColor& colour, double alpha)
{
    QColor c = colour;
    c.setAlpha(roundChannel(alpha * 255));
    return c;
}

QColor scaleAlpha(const QColor& colour, double factor)
{
    QColor c = colour;
    c.setAlpha(roundChannel(colour.alpha() * factor));
    return c;
}

QRadialGradient radialGradientIn(const QRectF& box, QPointF alignment, double radius,
                                 const QGradientStops& stops)
{
    const QPointF centre(box.center().x() + alignment.x() * box.width() / 2,
                         box.center().y() + alignment.y() * box.height() / 2);
    QRadialGradient gradient(centre, radius * std::min(box.width(), box.height()));
    gradient.setStops(stops);
    return gradient;
}

void blendImageOver(QImage& target, const QImage& image, QPoint at)
{
    const QRect area = QRect(at, image.size()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* dst = reinterpret_cast<quint32*>(const_cast<uchar*>(target.constScanLine(y)));
        const auto* src = reinterpret_cast<const quint32*>(image.constScanLine(y - at.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 s = src[x - at.x()];
            const quint32 a = s >> 24;
            if (a == 0)
                continue;
            dst[x] = a == 255 ? s : s + premultipliedByteMul(dst[x], 255 - a);
        }
    }
}

}  // namespace platform::ui
