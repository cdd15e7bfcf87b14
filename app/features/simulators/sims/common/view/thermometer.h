#pragma once
// A glass thermometer: a tube with a bulb hanging below it, the liquid in the bulb always full
// and in the tube up to the reading.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace zirvel {

// `tube` is the tube's rectangle; the bulb hangs below it. A fraction outside 0…1 is clamped.
void paintThermometer(QPainter* painter, const QRectF& tube, const QColor& color, double fraction);
// The outline width of a tube `width` wide: 0.16 × width within 2…3.
double thermometerOutlineWidth(double width);
// The tube of a thermometer filling a canvas: 0.46 of its width, centred, its bulb touching the
// bottom edge.
QRectF thermometerTubeIn(QSizeF size);

class ThermometerPainter : public platform::ui::Painter {
public:
    ThermometerPainter(double fraction, const QColor& color)
        : fraction(fraction)
        , color(color)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const double fraction;
    const QColor color;
};

}  // namespace zirvel
