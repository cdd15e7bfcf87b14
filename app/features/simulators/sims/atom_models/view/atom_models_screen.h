#pragma once
// The atom models screen: four buttons walk through Dalton, Thomson, Rutherford and Bohr.
#include "app/features/simulators/sims/atom_models/model/atom_models.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

#include <memory>

namespace zirvel::am {

class AtomModelsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit AtomModelsSimulator(QGraphicsItem* parent = nullptr);
    ~AtomModelsSimulator() override;

    const AtomModelsState& state() const { return m_state; }
    void select(int index);
    void tick(platform::time::Micros elapsed);

private:
    void rebuild();

    AtomModelsState m_state;
    platform::ui::Slot* m_texts = nullptr;
    platform::ui::Slot* m_buttons = nullptr;
    platform::ui::PainterView* m_view = nullptr;
};

}  // namespace zirvel::am
