#pragma once
// The metal-or-non-metal screen: one of six materials in a circuit with a bulb, which lights for
// the three metals; a headline says which, and a row of buttons picks the material.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

namespace zirvel::mnm {

class MetalNonmetalSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit MetalNonmetalSimulator(QGraphicsItem* parent = nullptr);
    ~MetalNonmetalSimulator() override;

    int selected() const { return m_selected; }
    void select(int index);

private:
    void rebuild();

    int m_selected = 0;
    platform::ui::Slot* m_body = nullptr;
};

// The headline for a material: lit for a metal, dark for a non-metal (translated).
QString circuitHeadline(int material);

}  // namespace zirvel::mnm
