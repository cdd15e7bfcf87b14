#pragma once
// The burner bench: a watch glass on a steel stand over a dark stage, the substance on it and,
// when lit, its flame with a few sparks. Rebuilt from the screen's state for every frame.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::vl {

class VlDishPainter : public platform::ui::Painter {
public:
    VlDishPainter(std::optional<rl::RlSub> sub, bool lit, double phase, const FlamePaints& flame)
        : m_sub(std::move(sub))
        , m_lit(lit)
        , m_phase(phase)
        , m_flame(flame)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::optional<rl::RlSub> m_sub;
    bool m_lit;
    double m_phase;
    FlamePaints m_flame;
};

}  // namespace zirvel::vl
