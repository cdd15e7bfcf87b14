#pragma once
// The crystal-lattice screen: a picker of the eleven structures grouped by family beside the
// moving drawing of the chosen one and a card with its fact and note. The drawing loops every
// 4 s and, for the metals, shows 24 free electrons drifting in whole 1/60 s steps; a new choice
// keeps the loop's phase and the electrons where they are.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/model/electron_drift.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_picker.h"
#include "platform/app/random.h"

namespace zirvel {
class FitText;
}

namespace zirvel::lat {

inline constexpr std::uint64_t kLatticeSeed = 7;
inline constexpr int kLatticeElectrons = 24;

class IonicLatticeSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit IonicLatticeSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~IonicLatticeSimulator() override;

    int selected() const { return m_selected; }
    void select(int index);
    const ElectronDrift& drift() const { return m_drift; }
    // The loop's value, 0..1.
    double loopValue() const { return m_value; }

private:
    void tick(platform::time::Micros elapsed);
    void showFrame();

    Simulator m_record;
    int m_selected = 0;
    double m_value = 0;
    platform::app::SeededRandom m_rng{kLatticeSeed};
    ElectronDrift m_drift;
    SimHeader* m_header = nullptr;
    SimPicker m_picker;
    platform::ui::PainterView* m_stage = nullptr;
    FitText* m_fact = nullptr;
    FitText* m_note = nullptr;
};

}  // namespace zirvel::lat
