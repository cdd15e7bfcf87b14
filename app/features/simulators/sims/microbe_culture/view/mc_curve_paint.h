#pragma once
// The growth graph of the curve mode: bacteria per mL against 24 hours on a linear or logarithmic
// axis, the phases met so far as coloured bands, the previous run dashed in grey and the current
// run in orange ending in a dot at the present hour.
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>
#include <QRgb>
#include <optional>

namespace zirvel::microbe {

// A line through `points` in order, leaving out points that lie within `tolerance` pixels of the
// line drawn without them.
QPainterPath mcCurvePath(const std::vector<QPointF>& points, double tolerance = 0.1);

// The phase colours the graph's bands and the screen's legend share.
QRgb mcPhaseColour(McPhase phase);

struct McCurveGraph {
    std::optional<McCurveRun> run;
    std::optional<McCurveRun> prev;
    bool log = false;
    double fontSize = 8.5;  // axis labels; larger labels widen the margins

    // The plot box inside `size`; empty when it would be 10 pixels or less either way.
    QRectF plot(QSizeF size) const;
    // Top of the linear axis (250, 500 or 1000) for the runs shown.
    double linearTop() const;
    double xOf(QSizeF size, double hour) const;
    double yOf(QSizeF size, double count) const;
    double yOf(QSizeF size, double count, double linearTop) const;
};

class McCurvePainter : public platform::ui::Painter {
public:
    explicit McCurvePainter(McCurveGraph graph) : graph(std::move(graph)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // A run going on only reveals later hours: what draws differently is a strip from a little
    // before the old hour (where the old line's last straight stretch began, or where a phase
    // band took its own colour) to the new one, the height of the graph. Anything else is a new picture.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    McCurveGraph graph;
};

}  // namespace zirvel::microbe
