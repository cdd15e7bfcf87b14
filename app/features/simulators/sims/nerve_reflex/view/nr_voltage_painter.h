#pragma once
// The speed mode's membrane voltage at one point of the axon against time: the axes from −90 to
// +50 mV over 0 to 5 ms, the 0 mV line, the dashed threshold, the value and time labels, and the
// trace revealed as far as the race has run. All but the trace is kept as a picture.
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QSizeF>
#include <memory>
#include <vector>

namespace zirvel::nerve_reflex {

// Where a plot w × h puts things for a label size t.
struct NrVoltageGeom {
    NrVoltageGeom(QSizeF size, double textSize);
    double left, top, bottom;  // margins L, T and B
    double y0;                 // the baseline, −90 mV
    double plotHeight;         // y0 − T
    double right;              // the time axis's end
    double x(double ms) const { return left + ms / 5 * (right - left); }
    double y(double mV) const { return y0 - (mV + 90) / 140 * plotHeight; }
};

class NrVoltagePainter : public platform::ui::Painter {
public:
    // `points` (ms, mV) ascending from 0 to 5 ms; `progress` 0..1 the share of the 5 ms shown;
    // `textSize` 12 in the compact layout, 9.5 otherwise.
    NrVoltagePainter(std::vector<QPointF> points, double progress, double textSize);
    // The membrane curve of that strength (kept for the run, not built per frame).
    NrVoltagePainter(NrStrength strength, double progress, double textSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // The trace in plot coordinates: the points up to 5 × progress ms, the last one cut there.
    std::vector<QPointF> trace(QSizeF size) const;

private:
    // Axes, the 0 mV line, the threshold and the labels: kept as one picture per plot size.
    void paintAxes(QPainter& p, QSizeF size) const;

    std::shared_ptr<const std::vector<QPointF>> m_points;
    double m_progress;
    double m_textSize;
};

}  // namespace zirvel::nerve_reflex
