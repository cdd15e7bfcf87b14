#pragma once
// The isotopes screen: the header; the isotope card (name and mass number, stability, the nucleus,
// the mass box with its two readings) beside the panel of element cells and the notation,
// abundance and average mass; and the bar of protons, electrons and the neutron stepper. Nothing
// moves by itself: every tap changes the state and builds the card, panel and bar again.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/isotopes/model/iso_elements.h"

namespace zirvel {

class IsotopesSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit IsotopesSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~IsotopesSimulator() override;

    const IsotopeState& state() const { return m_state; }

    void selectElement(int index);
    void stepNeutrons(int delta);
    void setShowAtomicMass(bool on);
    void reset();

private:
    void rebuild();

    Simulator m_record;
    IsotopeState m_state;
    platform::ui::Slot* m_middle = nullptr;
    platform::ui::Slot* m_bar = nullptr;
};

// The catalogue card: a carbon-12 nucleus filling it.
QGraphicsWidget* isotopesPreview();

}  // namespace zirvel
