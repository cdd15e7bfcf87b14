#pragma once
// The line graph of the fermentation lab: time across, the measured value upwards, one line per
// vessel (dashed lines measured along the path, so the rhythm runs on across corners), a dashed
// reference level with its label, dashed marks where a bath was changed and a line at the lab's
// present time while it lies inside the run.
#include "app/features/simulators/sims/fermentation/model/fm_views.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::fm {

struct FmGraphAxes {
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
    double xStep = 1;
    double yStep = 1;
    QString unit;
    std::vector<double> marks;
    std::optional<double> ref;
    std::optional<QString> refLabel;
    double now = 0;
    int decimals = 0;
    double fontSize = 9;
};

// The axes of a lab's graph data at the lab's present time.
FmGraphAxes fmGraphAxes(const FmGraphData& data, double now, bool compact);

// The plot area inside a graph of this size; empty when the graph is too small to draw.
QRectF fmPlotArea(QSizeF size, double fontSize);

struct FmTimeLabel {
    QString text;
    double x = 0;
    bool last = false;
};
// The time labels that are drawn, left to right. In the large style a label that would run into
// the unit label is left out.
std::vector<FmTimeLabel> fmTimeLabels(const FmGraphAxes& axes, QSizeF size);

class FmGraphPainter final : public platform::ui::Painter {
public:
    FmGraphPainter(std::vector<FmSeries> series, FmGraphAxes axes);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<FmSeries> m_series;
    FmGraphAxes m_axes;
};

}  // namespace zirvel::fm
