#pragma once
// The tune view's rate gauge and yield bar: a half-circle dial whose arc and needle show a value
// from 0 to 1, and a pill-shaped bar with a green fill and a red mark at the optimum.
#include "platform/ui/paint/painter_view.h"

#include <QColor>

namespace zirvel::ip {

// The gauge's colour at a value: blue at 0 to red at 1.
QColor ipGaugeColor(double value);

class IpGaugePainter : public platform::ui::Painter {
public:
    IpGaugePainter(double value, QColor colour)
        : value(value)
        , colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const double value;
    const QColor colour;
};

// The green part shows at least 2 % of the bar; the red mark stands at the optimum's yield.
class IpYieldBarPainter : public platform::ui::Painter {
public:
    IpYieldBarPainter(double yield, double optimum)
        : yield(yield)
        , optimum(optimum)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    // The fill's width and the mark's left edge on a bar `width` wide (inner width = width − 4).
    static double fillWidth(double yield, double width);
    static double markLeft(double optimum, double width);

    const double yield;
    const double optimum;
};

}  // namespace zirvel::ip
