#pragma once
// The beaker bench: a graduated beaker with its liquid, metals and precipitate and the
// animation of the latest reaction step. Rebuilt from the screen's state for every frame.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>

namespace zirvel::vl {

using FlamePaintsFor = std::function<const FlamePaints&(const QColor&)>;

class VlBeakerPainter : public platform::ui::Painter {
public:
    VlBeakerPainter(VlFrame frame, double now, double phase, FlamePaintsFor flamePaintsFor)
        : m_frame(std::move(frame))
        , m_now(now)
        , m_phase(phase)
        , m_flamePaintsFor(std::move(flamePaintsFor))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    VlFrame m_frame;
    double m_now;
    double m_phase;
    FlamePaintsFor m_flamePaintsFor;
};

}  // namespace zirvel::vl
