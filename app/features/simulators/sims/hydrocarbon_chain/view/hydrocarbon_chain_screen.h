#pragma once
// The hydrocarbon chain screen: plus and minus grow the alkane from methane to hexane; the
// picture draws the zig-zag chain with every hydrogen.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::hc {

class ChainPainter final : public platform::ui::Painter {
public:
    explicit ChainPainter(int carbons) : m_carbons(carbons) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    int m_carbons;
};

class HydrocarbonChainSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit HydrocarbonChainSimulator(QGraphicsItem* parent = nullptr);

    int carbons() const { return m_carbons; }
    // Adds or removes carbons within 1…6.
    void step(int delta);

private:
    void rebuild();

    int m_carbons;
    platform::ui::Slot* m_body = nullptr;
};

}  // namespace zirvel::hc
