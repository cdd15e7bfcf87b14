#pragma once
// Paints the precipitation lab's stage for one moment: the mixing, filtering or drying scene
// with the lab kit's glass, pours, clouds, flakes, drops, dish, heap, crystals and steam, and the
// scene's label. It draws no background: the stage box behind it supplies that.
#include "app/features/simulators/sims/precip_lab/model/precip_lab_stage.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::pl {

class PlStagePainter final : public platform::ui::Painter {
public:
    explicit PlStagePainter(const PlStageInput& in) : m_in(in) {}
    const PlStageInput& input() const { return m_in; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    PlStageInput m_in;
};

}  // namespace zirvel::pl
