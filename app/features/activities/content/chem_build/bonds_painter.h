#pragma once
// Grey tubes between atom balls and the fading ghost dots of a chain, on a layer under the balls.
// The lists are shared and never changed: a new list object means a new drawing.
#include "app/features/activities/content/chem_build/molecule_layout.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel {

class BondsPainter : public platform::ui::Painter {
public:
    using Placements = std::shared_ptr<const std::vector<AtomPlacement>>;
    using Bonds = std::shared_ptr<const std::vector<Bond>>;
    using Dots = std::shared_ptr<const std::vector<QPointF>>;

    BondsPainter(Placements placements, Bonds bonds, Dots ghostDots = {});
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    Placements m_placements;
    Bonds m_bonds;
    Dots m_dots;
};

}  // namespace zirvel
