#pragma once
// The pH beaker screen: the header, the stage (scale, taps, beaker, dropper, probe, with the
// liquid list over its right side) and a bar of the two hold buttons with the hint.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/ph_scale/model/ph_model.h"

#include <optional>

namespace platform::ui {
class PointerArea;
}

namespace zirvel::ph {

class PhScaleSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit PhScaleSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~PhScaleSimulator() override;

    const PhBeakerState& state() const { return m_state; }
    void tick(platform::time::Micros elapsed);
    // A press on the stage at a stage position: the dropper squeezes, the probe is picked up.
    void pressStage(QPointF at);
    void dragStage(QPointF at);
    void releaseStage();
    void selectLiquid(int index);
    void setWater(bool on);
    void setDrain(bool on);
    void reset();
    platform::ui::PainterView* stageView() const;

private:
    class Stage;
    void rebuildList();
    void showFrame();

    Simulator m_record;
    PhBeakerState m_state;
    Stage* m_stage = nullptr;
    platform::ui::Slot* m_list = nullptr;
    std::optional<QPointF> m_dragFrom;
};

}  // namespace zirvel::ph
