#pragma once
// The normalised phase diagram: the solid, liquid and gas regions in their phase colours, the
// three boundaries, the axes, the region and axis names, the triple point and the present state
// with its guide lines. Nothing is drawn in a box too small for a plot; a low plot drops the
// region names.
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRectF>

namespace zirvel::somf {

// The plot inside a box: left 22, top 8, right w − 10, bottom h − 18; empty when its width or
// height is 4 or less.
QRectF phasePlotRect(QSizeF size);
// Where (t, p) lies in the plot, each clamped to 0..1 (p up).
QPointF phasePlotPoint(const QRectF& plot, double t, double p);

class PhaseDiagramPainter final : public platform::ui::Painter {
public:
    PhaseDiagramPainter(double t, double p)
        : t(t)
        , p(p)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const double t;
    const double p;
};

}  // namespace zirvel::somf
