#pragma once
// Draws a particle box: the dark box from the piston to the right wall, the particles as shaded
// discs (one cached sprite per kind and size, so a full box costs a blit per particle), the
// walls, and the piston with its rod and knob.
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::gp {

class GasPainter final : public platform::ui::Painter {
public:
    explicit GasPainter(const GasSim& sim)
        : m_particles(sim.particles()), m_wall(sim.wall())
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    static constexpr quint32 heavyColour = 0xFF6E8CF0;
    static constexpr quint32 lightColour = 0xFFE0553B;

private:
    std::vector<GasParticle> m_particles;
    double m_wall;
};

}  // namespace zirvel::gp
