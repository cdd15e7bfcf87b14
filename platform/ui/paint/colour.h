#pragma once
// Colour arithmetic done one way everywhere: each channel (alpha included) is computed as a
// real number, rounded to the nearest whole number with halves away from zero, then clamped
// to 0…255. Mixing code must not round differently, or two screens showing the "same" tint
// differ by one step.
#include <QColor>
#include <QGradientStops>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

class QImage;
class QPoint;

namespace platform::ui {

// A premultiplied ARGB pixel times a / 255 in each channel, rounded as Qt's raster blending
// rounds it.
inline quint32 premultipliedByteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Lays `image` over `target` with its top left at `at` (pixels of `target`), source over, as
// QPainter would blend them; both premultiplied ARGB32 (or `target` opaque RGB32, which stays
// opaque). For many small kept images written into one layer, or into the image a painter fills
// (round_strokes.h `paintedImage`), without the cost of a draw call each. `target` is written in
// place, never detached from a painter's buffer.
void blendImageOver(QImage& target, const QImage& image, QPoint at);

int roundChannel(double value);

// Per-channel linear interpolation from a (t = 0) to b (t = 1); t outside 0…1 extrapolates
// (overshooting curves) and the channels clamp.
QColor lerpColor(const QColor& a, const QColor& b, double t);
// The colour moved `amount` of the way toward `target` (toward ink, white or black).
inline QColor blendToward(const QColor& colour, const QColor& target, double amount)
{
    return lerpColor(colour, target, amount);
}
// The opaque colour of `colour` laid over white at `opacity` (0…1).
QColor overWhite(const QColor& colour, double opacity);
// The colour with its alpha replaced (0…1).
QColor withAlpha(const QColor& colour, double alpha);
// The colour with its alpha multiplied (0…1), as opacity on a translucent colour.
QColor scaleAlpha(const QColor& colour, double factor);

// A radial gradient over `box`: its centre placed by `alignment` (-1…1 on each axis, (0, 0)
// the middle, (-1, -1) the top-left corner) and its radius a fraction of the box's shorter side.
QRadialGradient radialGradientIn(const QRectF& box, QPointF alignment, double radius,
                                 const QGradientStops& stops);

}  // namespace platform::ui
