#pragma once
// The bare Boyle's-law screen: a title, the pressure line, the box with its piston, and the
// volume slider.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/gas_pressure/model/gas_pressure_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace zirvel {
class FitText;
}

namespace zirvel::gpr {

class GasPressurePainter final : public platform::ui::Painter {
public:
    explicit GasPressurePainter(const GasPressureBox& box)
        : m_particles(box.positions()), m_pistonX(box.pistonX()), m_redness(box.redness())
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }
    static QColor pistonColour(double redness);

private:
    std::array<QPointF, GasPressureBox::kParticles> m_particles;
    double m_pistonX;
    double m_redness;
};

class GasPressureSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit GasPressureSimulator(QGraphicsItem* parent = nullptr);
    ~GasPressureSimulator() override;

    const GasPressureBox& box() const { return m_box; }
    void setVolume(double volume);
    void tick(platform::time::Micros elapsed);
    QString pressureLine() const;

private:
    void showFrame();

    GasPressureBox m_box;
    FitText* m_line = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::gpr
