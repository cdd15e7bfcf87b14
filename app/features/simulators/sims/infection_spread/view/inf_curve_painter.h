#pragma once
// The ill-today chart: the running outbreak's ill count per day as a red line ending in a dot,
// over up to eight earlier runs of the same condition in faint grey, on axes whose ends are
// rounded up to a few values (niceMaxX, niceMaxY) so that runs share one scale. Values above the
// y top sit on the top edge.
#include "platform/ui/paint/painter_view.h"

#include <vector>

namespace zirvel::infection {

class InfCurvePainter : public platform::ui::Painter {
public:
    InfCurvePainter(std::vector<int> curve, std::vector<std::vector<int>> past, int maxY, double labelSize);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The plot inside the axis labels on a canvas of that size.
    QRectF plotRect(QSizeF size) const;
    int maxX() const;

    std::vector<int> curve;
    std::vector<std::vector<int>> past;  // most recent first
    int maxY;
    double labelSize;
};

inline constexpr QRgb kInfCurveRed = 0xFFD94B3D;
inline constexpr QRgb kInfPastCurve = 0x552A1F1D;

}  // namespace zirvel::infection
