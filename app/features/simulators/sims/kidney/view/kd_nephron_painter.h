#pragma once
// The nephron stage: cortex and medulla, the nephron with its vessels, an orange glow on the part
// the learner picked, the particles, and the followed particle with its rings and the dashed way
// still ahead of it. The background and the nephron are kept as pictures per size; only the glow,
// the way ahead and the particles are drawn anew each frame.
#include "app/features/simulators/sims/kidney/model/kd_geom.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <vector>

namespace zirvel::kidney {

inline constexpr QRgb kKdCortex = 0xFFFBF2F1;
inline constexpr QRgb kKdMedulla = 0xFFF2E6EF;
inline constexpr QRgb kKdGlow = 0xFFF0662B;

// The colour each part is drawn in (also the border of its card).
QRgb kdPartColour(KdPart part);

class KdNephronPainter : public platform::ui::Painter {
public:
    KdNephronPainter(const std::vector<KdParticle>* particles, std::optional<KdParticle> followed,
                     std::optional<KdPart> selected)
        : m_particles(particles)
        , m_followed(std::move(followed))
        , m_selected(selected)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    const std::vector<KdParticle>* m_particles;
    std::optional<KdParticle> m_followed;
    std::optional<KdPart> m_selected;
};

}  // namespace zirvel::kidney
