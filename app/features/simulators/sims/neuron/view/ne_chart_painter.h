#pragma once
// The neuron lab's voltage chart: the present sweep's membrane voltage over 14 ms with its spike
// windows and stimulus marks, a faint dashed copy of the sweep before it, and the resting and
// threshold levels.
#include "app/features/simulators/sims/neuron/model/ne_chart_geom.h"
#include "app/features/simulators/sims/neuron/model/ne_lab.h"
#include "platform/ui/paint/painter_view.h"

#include <QPolygonF>
#include <QRgb>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::neuron {

inline constexpr QRgb kNeTraceBlue = 0xFF3D84C6;
inline constexpr QRgb kNeRestGrey = 0xFF7A6B63;
inline constexpr QRgb kNeThresholdAmber = 0xFFE9A23B;
inline constexpr QRgb kNeStimYellow = 0xFFFFD166;
inline constexpr QRgb kNeLabelBrown = 0xFF4F3E38;
inline constexpr QRgb kNePaper = 0xFFFFFDF8;

// A trace's points in the chart's pixels, leaving out every point that lies within `tolerance`
// pixels of the line drawn instead of it: a resting stretch becomes one segment, the stroke of a
// whole sweep costs a fraction of its 700 points, and the picture moves by less than the pen's
// antialiasing can show.
QPolygonF neTracePolyline(const NeChartGeom& g, const std::vector<std::pair<double, double>>& points,
                          double tolerance = 0.2);

// Whether the chart's still layer and the present trace's finished stretches are blitted from
// kept images (the default) or drawn each time (tests compare the two).
void neKeepChartLayers(bool keep);

class NeChartPainter : public platform::ui::Painter {
public:
    NeChartPainter(std::optional<NeSweep> sweep, std::optional<NeSweep> lastSweep, double fontSize)
        : m_sweep(std::move(sweep))
        , m_last(std::move(lastSweep))
        , m_fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // Whether the 12 ms label is left out at this size (it would touch the 14 ms label).
    bool dropsTwelve(QSizeF size) const;
    // Whether the resting level's name fits under its line, above the plot's foot (else it
    // stands beside the threshold's name).
    bool restUnderItsLine(QSizeF size) const;

private:
    // Paper, grid, axis, levels and the last sweep: what stays for a whole sweep.
    void paintStill(QPainter& painter, QSizeF size) const;

    std::optional<NeSweep> m_sweep;
    std::optional<NeSweep> m_last;
    double m_fontSize;
};

}  // namespace zirvel::neuron
