#pragma once
// The colour vision stage: a dark bench seen from the side, the white paper on the left, the
// torches on a stand, the filter in filter mode and the eye's cross-section on the right, with
// the light's beams, spots and rays. It shows the light only: the eye type never changes it.
#include "app/features/simulators/sims/color_vision/model/cv_model.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::colorvision {

class CvStagePainter : public platform::ui::Painter {
public:
    CvStagePainter(const CvState& state, bool labels) : m_state(state), m_labels(labels) {}
    const CvState& state() const { return m_state; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    CvState m_state;
    bool m_labels;
};

}  // namespace zirvel::colorvision
