#pragma once
// The pollen sugar lab's two drawings: the Petri dish with five pollen grains whose tubes grow
// to the mean length of the grown percentage, with a 100 µm scale bar, and the chart of every
// percentage measured so far.
#include "app/features/simulators/sims/pollination/model/po_sugar.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::pollination {

class PoDishPainter : public platform::ui::Painter {
public:
    PoDishPainter(std::optional<int> lengthUm, double progress)
        : m_lengthUm(lengthUm)
        , m_progress(progress)
    {
    }
    // The length on screen of 100 µm: 0.95 of the dish radius stands for 500 µm.
    static double pxPer100(QSizeF size);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    std::optional<int> m_lengthUm;
    double m_progress;
};

class PoSugarChartPainter : public platform::ui::Painter {
public:
    // The lab belongs to the screen and outlives the painter; its revision at the time the
    // painter is made tells a new measurement, even one of a percentage shown already.
    PoSugarChartPainter(const PoSugarLab* lab, std::optional<int> highlight, double fontSize)
        : m_lab(lab)
        , m_revision(lab->revision())
        , m_highlight(highlight)
        , m_fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    const PoSugarLab* m_lab;
    int m_revision;
    std::optional<int> m_highlight;
    double m_fontSize;
};

}  // namespace zirvel::pollination
