#pragma once
// The ruler drop on the reaction-time stage: a desk edge, the partner's pinching hand at the top,
// the learner's hand at the finger line, the falling ruler with its centimetre scale, a motion
// trail and speed lines while it falls, a red dashed line at a catch, the cover that hides ruler
// and partner while the learner listens for the sound, and the distractor's wandering dots. The
// painter holds nothing but its inputs; the same painter with fixed inputs is the lab's preview.
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::reaction_time {

struct RtStageInput {
    double fallCm = 0;
    bool released = false;
    bool caught = false;
    bool covered = false;
    std::optional<double> distractT;
    double stageTop = 30;
    bool operator==(const RtStageInput&) const = default;
};

// Whether the still parts around the ruler are kept as pictures (on by default; off, they are drawn
// in full every time, for tests that hold the two alike).
void rtKeepStageParts(bool keep);

class RtStagePainter : public platform::ui::Painter {
public:
    explicit RtStagePainter(RtStageInput input)
        : m_in(input)
    {
    }
    // The catalogue's picture: the ruler caught at 17 cm.
    static RtStageInput preview() { return {17, true, true, false, std::nullopt, 30}; }
    const RtStageInput& input() const { return m_in; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    RtStageInput m_in;
};

}  // namespace zirvel::reaction_time
