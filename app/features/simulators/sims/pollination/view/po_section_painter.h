#pragma once
// The fertilise mode's stage: a flower cut lengthwise on which the six steps play one after the
// other, from the pollen grain landing on the stigma to the withering flower whose ovary swells
// into a fruit. The kit's flower section is drawn as it is until the fruit step; from then on its
// parts are recoloured and moved one by one.
#include "app/features/simulators/sims/pollination/model/po_fertilisation.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <optional>

class QPainter;

namespace zirvel::pollination {

class PoSectionPainter : public platform::ui::Painter {
public:
    PoSectionPainter(PoFertilisation fert, std::optional<PoStep> animating, double stepT)
        : m_fert(std::move(fert))
        , m_animating(animating)
        , m_stepT(stepT)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The grown tube's length when it has entered the ovule, in kit units.
    static double fullTubeLength();

private:
    PoFertilisation m_fert;
    std::optional<PoStep> m_animating;
    double m_stepT;
};

}  // namespace zirvel::pollination
