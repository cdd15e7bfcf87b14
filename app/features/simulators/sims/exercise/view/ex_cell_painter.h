#pragma once
// The muscle cell board: a capillary along the top carrying red cells and oxygen, a striated
// fibre with nuclei and two mitochondria, oxygen entering it, the lactic acid as orange dots, and
// each glucose broken in the last 2.2 s travelling to a mitochondrion or into the cytoplasm,
// followed by its ATP label fading away. Design space 400 × 200, fitted into the canvas.
#include "app/features/simulators/sims/exercise/model/ex_lab.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/text/text_box.h"

#include <optional>

namespace zirvel::exercise {

class ExCellPainter final : public platform::ui::Painter {
public:
    ExCellPainter(const ExCell& cell, platform::ui::TextStyle style,
                  std::optional<double> minLabel = std::nullopt)
        : m_cell(cell)
        , m_style(std::move(style))
        , m_minLabel(minLabel)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    // The ATP labels' size in design units on a board drawn `scale` pixels per unit: never
    // below the smallest size on the screen when one is given.
    double labelSize(double scale) const;
    const platform::ui::TextStyle& style() const { return m_style; }
    std::optional<double> minLabel() const { return m_minLabel; }

private:
    ExCell m_cell;
    platform::ui::TextStyle m_style;
    std::optional<double> m_minLabel;
};

}  // namespace zirvel::exercise
