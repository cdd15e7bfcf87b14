#pragma once
// The states-of-matter screen: 64 particles of neon, argon, oxygen or water in a closed chamber,
// heated and cooled with a slider or three presets; a thermometer, the temperature in kelvin and
// the phase the heat gives the substance beside the chamber. The preview is a still chamber of
// 48 neon particles in the start lattice.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"

namespace platform::ui {
class Slider;
}

namespace zirvel {
class FitText;
}

namespace zirvel::som {

class StatesOfMatterSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit StatesOfMatterSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~StatesOfMatterSimulator() override;

    const SomState& state() const { return m_state; }
    void setHeat(double heat);
    void setSubstance(int sub);
    void reset();
    void tick(platform::time::Micros elapsed);

private:
    // The panel, the readings and the chamber, after a new substance or a reset.
    void showAll();
    void rebuildPanel();
    void showReadings();
    void showFrame();

    Simulator m_record;
    SomState m_state;
    platform::ui::PainterView* m_box = nullptr;
    platform::ui::PainterView* m_thermometer = nullptr;
    FitText* m_kelvin = nullptr;
    platform::ui::Slot* m_pill = nullptr;
    platform::ui::Slot* m_panel = nullptr;
    platform::ui::Slider* m_slider = nullptr;
};

QGraphicsWidget* statesOfMatterPreview();

}  // namespace zirvel::som
