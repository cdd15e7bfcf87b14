#pragma once
// The signal-path drawing: a figure (head with brain and cord, torso, an outstretched arm holding
// a ruler) with the reaction or reflex route in faint colours, the part travelled so far in full
// colour and the impulse at its head; for the reflex the hot spot and the dashed way to the brain.
#include "platform/ui/paint/painter_view.h"

namespace zirvel::reaction_time {

struct RtPathInput {
    double progress = 0;
    bool reflex = false;
    bool viaEar = false;
    bool operator==(const RtPathInput&) const = default;
};

class RtPathPainter : public platform::ui::Painter {
public:
    explicit RtPathPainter(RtPathInput input)
        : m_in(input)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    RtPathInput m_in;
};

}  // namespace zirvel::reaction_time
