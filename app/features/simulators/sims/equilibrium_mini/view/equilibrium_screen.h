#pragma once
// The bare equilibrium screen: a title, the box of A and B particles, the counts and the
// condition slider.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/equilibrium_mini/model/equilibrium_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class Ticker;
}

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

class EquilibriumMiniSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit EquilibriumMiniSimulator(QGraphicsItem* parent = nullptr);
    ~EquilibriumMiniSimulator() override;

    const EquilibriumBox& box() const { return m_box; }
    void setCondition(double share);
    void tick(platform::time::Micros elapsed);
    QString countsLine() const;

private:
    void showFrame();

    EquilibriumBox m_box;
    FitText* m_counts = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::eqm
