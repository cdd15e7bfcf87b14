#pragma once
// The reaction stage: one beaker seen from the front showing the chosen substances and what
// their reaction looks like: a dry jar or a spatula held into a gas, a beaker of liquid with an
// indicator dropper, the spirit lamp, the thermometer and the reaction's flames, glow, smoke,
// haze, bubbles, splashes and precipitate. Other labs draw their stage with it too.
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <vector>

namespace zirvel::rl {

struct RlStageInputs {
    RlOutcome outcome;
    std::vector<RlSub> subs;  // in slot order
    bool heating = false;     // the burner burns and a solid heap takes the tint
    bool wet = false;         // a beaker of liquid rather than a dry jar
    QColor tint;              // the liquid's present colour
    std::optional<VlIndicator> indicator;  // its dropper hangs over the liquid
    double drop = 1;                       // the indicator drop; 1 rests at the tip
    double t = 0;                          // repeating phase
    const FlamePaints* flamePaints = nullptr;   // the outcome's own flame
    const FlamePaints* burnerPaints = nullptr;  // the spirit lamp's flame
    std::optional<LabMarks> marks;              // none: the vessel's default marks
};

class RlStagePainter : public platform::ui::Painter {
public:
    explicit RlStagePainter(RlStageInputs inputs)
        : m_in(std::move(inputs))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    RlStageInputs m_in;
};

}  // namespace zirvel::rl
