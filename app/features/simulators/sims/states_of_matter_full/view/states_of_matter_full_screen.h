#pragma once
// The states-of-matter screen with a phase diagram: a temperature slider and a pump slider set a
// point on the diagram, whose region names the phase and sets how the chamber's particles move;
// a thermometer, the phase, the kelvin and the kPa beside it. The preview is the diagram with a
// point in the liquid.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"

namespace platform::ui {
class Slider;
}

namespace zirvel {
class FitText;
}

namespace zirvel::somf {

class StatesOfMatterFullSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit StatesOfMatterFullSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~StatesOfMatterFullSimulator() override;

    const SomFullModel& model() const { return m_model; }
    void setTemperature(double t);
    void setPressure(double p);
    void setSubstance(int sub);
    void reset();
    void tick(platform::time::Micros elapsed);

private:
    // The chips, the readings and the chamber, after a new substance or a reset.
    void showAll();
    void rebuildChips();
    void showReadings();
    void showFrame();

    Simulator m_record;
    SomFullModel m_model;
    platform::ui::PainterView* m_box = nullptr;
    platform::ui::PainterView* m_diagram = nullptr;
    platform::ui::PainterView* m_thermometer = nullptr;
    platform::ui::Slot* m_pill = nullptr;
    FitText* m_kelvin = nullptr;
    FitText* m_kpa = nullptr;
    FitText* m_pumpKpa = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slider* m_tSlider = nullptr;
    platform::ui::Slider* m_pSlider = nullptr;
};

QGraphicsWidget* statesOfMatterFullPreview();

}  // namespace zirvel::somf
