#pragma once
// The spirometer chart: a litre axis with its grid, a dashed line at the residual volume, the
// lung volume of the last stretch of time scrolling right to left with a dot at the newest
// sample, and the learner's two marks with a double-headed arrow between them. The chart reads
// the model's own samples and draws only those in its window, found by halving.
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::lungs {

// Whether the chart's grid and the trace's finished stretches are blitted from kept images (the
// default) or drawn each time (tests compare the two).
void lnKeepSpiroParts(bool keep);

class LnSpiroPainter : public platform::ui::Painter {
public:
    // `samples` must outlive the painter (the model owns them).
    LnSpiroPainter(const LnRing<LnSample>& samples, double now, double window, double maxLitres, double residual,
                   std::optional<double> markTop, std::optional<double> markBottom, int revision, double labelSize);
    // What the spirometer stage shows: the screen's 40 s window.
    static LnSpiroPainter of(const LnSpiro& spiro, int revision, double labelSize);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    const LnRing<LnSample>* samples;
    // The chart on a smoothing painter.
    void paintChart(QPainter& painter, QSizeF size) const;

    double now, window, maxLitres, residual;
    std::optional<double> markTop, markBottom;
    int revision;
    double labelSize;
};

inline constexpr QRgb kLnTrace = 0xFF3D84C6;
inline constexpr QRgb kLnMark = 0xFFF0662B;
inline constexpr QRgb kLnChartLabel = 0xFF7A6B63;

}  // namespace zirvel::lungs
