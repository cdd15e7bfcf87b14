#pragma once
// The states-of-matter chamber: a grey frame, the dark chamber of the model's aspect in it, and every
// particle as its substance's glyph of shaded atoms (one sprite per substance and size, blitted
// per particle), clipped to the chamber; then the frame's ink rim.
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::som {

// The chamber inside a box of `size`: kSomAspect times as wide as high, as large as fits 0.035 of
// its width in from every side, centred.
QRectF somChamberRect(QSizeF size);
// The grey frame around the chamber.
QRectF somFrameRect(QSizeF size);
// The glyph unit of a particle: its glyph reaches the substance's particle radius.
double somGlyphUnit(const QRectF& chamber, const Substance& s);

class SomPainter final : public platform::ui::Painter {
public:
    SomPainter(const SomSim& sim, int sub)
        : m_particles(sim.particles())
        , m_sub(sub)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<SomParticle> m_particles;
    int m_sub;
};

}  // namespace zirvel::som
