#pragma once
// The concentration screen: a beaker fed by a tap, a drain and evaporation, solute from a shaker
// or dropper tapped on the stage, and a meter probe dragged into the liquid.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"

#include <optional>

namespace platform::ui {
class PointerArea;
}

namespace zirvel {
class FitText;
}

namespace zirvel::conc {

class ConcentrationSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit ConcentrationSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~ConcentrationSimulator() override;

    const ConcState& state() const { return m_state; }
    // A state change that the panels show too.
    void update(const std::function<void(ConcState&)>& change);
    void tick(platform::time::Micros elapsed);
    // A press on the stage at a stage position: the add zone adds solute, the probe starts a drag.
    void pressStage(QPointF at);
    void dragStage(QPointF at);
    void reset();

private:
    class Stage;
    void rebuildPanels();
    void showFrame();

    Simulator m_record;
    ConcState m_state;
    Stage* m_stage = nullptr;
    FitText* m_meter = nullptr;
    platform::ui::Slot* m_solutes = nullptr;
    platform::ui::Slot* m_bottom = nullptr;
    std::optional<QPointF> m_dragFrom;
};

QGraphicsWidget* concentrationPreview();

}  // namespace zirvel::conc
