#pragma once
// The colour vision stage: a dark bench seen from the side, the white paper on the left, the
// torches on a stand, the filter in filter mode and the eye's cross-section on the right, with
// the light's beams, spots and rays. It shows the light only: the eye type never changes it.
// What the light never alters (the paper and stand, each torch's body, the clamps, the eyeball,
// the lens) is kept as images and drawn among the parts that do change; when only the light's
// strength changes, only the paper with the beams and the band of rays to the eye repaint.
#include "app/features/simulators/sims/color_vision/model/cv_model.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::colorvision {

class CvStagePainter : public platform::ui::Painter {
public:
    // `kept` false draws every part afresh (the picture the kept images must match).
    CvStagePainter(const CvState& state, bool labels, bool kept = true)
        : m_state(state), m_labels(labels), m_kept(kept)
    {
    }
    const CvState& state() const { return m_state; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    CvState m_state;
    bool m_labels;
    bool m_kept;
};

}  // namespace zirvel::colorvision
