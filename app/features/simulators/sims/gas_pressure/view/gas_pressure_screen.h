#pragma once
// The bare Boyle's-law screen: a title, the pressure line, the box with its piston, and the
// volume slider.
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/gas_pressure/model/gas_pressure_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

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

class GasPressureSimulator : public SimModelScreen<GasPressureBox> {
    Q_OBJECT
public:
    explicit GasPressureSimulator(QGraphicsItem* parent = nullptr);

    void setVolume(double volume);
    QString pressureLine() const;

private:
    void showFrame() override;
    void showLine();

    FitText* m_line = nullptr;
};

}  // namespace zirvel::gpr
