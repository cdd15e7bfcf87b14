#pragma once
// The dropping lab's stage: the lower end of the burette with its tap over a graduated beaker,
// the liquid and what happens in it, and the drops, pieces or stream in between. Rebuilt from
// the lab for every frame.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>

namespace zirvel::tl {

using FlamePaintsFor = std::function<const FlamePaints&(const QColor&)>;

class TitrationStagePainter : public platform::ui::Painter {
public:
    TitrationStagePainter(TlStageFrame frame, FlamePaintsFor flamePaintsFor)
        : m_frame(std::move(frame))
        , m_flamePaintsFor(std::move(flamePaintsFor))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    TlStageFrame m_frame;
    FlamePaintsFor m_flamePaintsFor;
};

}  // namespace zirvel::tl
