#pragma once
// The solubility chart of the curve reading and the exploration: the grid, the five curves with
// one of them in front, and either the dashed temperature marker of a question or the solid
// line and dot of the exploration.
#include "platform/ui/paint/painter_view.h"

namespace zirvel {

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
