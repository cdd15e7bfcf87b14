#pragma once
// The solubility chart of the curve reading and the exploration: the grid, the five curves with
// one of them in front, and either the dashed temperature marker of a question or the solid
// line and dot of the exploration.
#include "app/features/activities/content/chart/solubility_table.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {

// Where the chosen curve's name of `nameSize` stands: just over the curve's right end, inside the
// plot, and moved left along it until the curve's stroke passes clear of it (a curve that climbs
// steeply into the top corner would otherwise run through the name's last letters).
QRectF curveNameRect(const solubility::ChartFrame& frame, const solubility::Substance& substance,
                     QSizeF nameSize);

class SolubilityChartPainter : public platform::ui::Painter {
public:
    enum class Mode { reading, exploring };
    SolubilityChartPainter(Mode mode, int substance, double celsius)
        : m_mode(mode)
        , m_substance(substance)
        , m_celsius(celsius)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    Mode m_mode;
    int m_substance;
    double m_celsius;
};

}  // namespace zirvel
