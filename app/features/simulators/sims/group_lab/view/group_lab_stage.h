#pragma once
// The group lab's bench: the apparatus and the running experiment of the chosen element, drawn
// from the scene values of one moment in a 300 × 190 design space fitted and centred in the
// stage. The screen makes a new painter on every tick of its loop and run controllers; the
// painter keeps nothing between frames.
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::gl {

// Flame paints per (colour, luminous core), built on first use and kept for the process.
const FlamePaints& glFlamePaints(quint32 argb, bool luminous);
int glFlameCacheSize();

// The look each experiment is drawn in: the dark one for burning and the discharge tube.
LabLook glStageLook(GlExp exp);

class GlStagePainter final : public platform::ui::Painter {
public:
    GlStagePainter(GlView view, double phase);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const GlView& view() const { return m_view; }
    double phase() const { return m_phase; }
    // Whether anything is drawn for this view: `look` only while iodine is heated, `compare`
    // never (the screen shows its own cards there).
    static bool drawsScene(const GlView& view);

private:
    struct Frame;
    void water(Frame& f) const;
    void burn(Frame& f) const;
    void iodine(Frame& f) const;
    void salts(Frame& f) const;
    void metals(Frame& f) const;
    void glow(Frame& f) const;
    void balloon(Frame& f) const;
    void react(Frame& f) const;

    GlView m_view;
    double m_phase;
};

}  // namespace zirvel::gl
