#pragma once
// The bare equilibrium screen: a title, the box of A and B particles, the counts and the
// condition slider.
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/equilibrium_mini/model/equilibrium_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel {
class FitText;
}

namespace zirvel::eqm {

// The box's rounded frame, the still part under the particles.
class EquilibriumFramePainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// Paints a snapshot of the particle lists, over the frame unless the frame is drawn apart
// (the stage keeps it as its background image, so a frame draws only the particles).
class EquilibriumPainter final : public platform::ui::Painter {
public:
    explicit EquilibriumPainter(const EquilibriumBox& box, bool withFrame = true)
        : m_pos(box.positions()), m_isB(box.isB()), m_withFrame(withFrame)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::array<QPointF, EquilibriumBox::kParticles> m_pos;
    std::array<bool, EquilibriumBox::kParticles> m_isB;
    bool m_withFrame;
};

class EquilibriumMiniSimulator : public SimModelScreen<EquilibriumBox> {
    Q_OBJECT
public:
    explicit EquilibriumMiniSimulator(QGraphicsItem* parent = nullptr);

    void setCondition(double share);
    QString countsLine() const;

private:
    void showFrame() override;

    FitText* m_counts = nullptr;
};

}  // namespace zirvel::eqm
