#pragma once
// The material property tester: six material stickers in a wrapping row and the card of the
// chosen one, with three bars and the magnet row. The card keeps its layout and shrinks as a
// whole when the window is low.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

namespace zirvel::pt {

class PropertyTesterSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PropertyTesterSimulator(QGraphicsItem* parent = nullptr);
    ~PropertyTesterSimulator() override;

    int chosen() const { return m_chosen; }
    void choose(int index);

private:
    void rebuild();

    int m_chosen = 0;
    quint64 m_textGeneration = 0;
    platform::ui::Slot* m_buttons = nullptr;
    platform::ui::Slot* m_card = nullptr;
};

}  // namespace zirvel::pt
