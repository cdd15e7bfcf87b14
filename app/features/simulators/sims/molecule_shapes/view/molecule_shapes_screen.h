#pragma once
// The molecule shapes screen: the record's header, the full VSEPR diagram with the shape card
// over its top left and the angle toggle over its top right, and under it the bond and
// lone-pair steppers and the bond order chips. A change of counts glides the domains to their
// new places; the ticker repaints only while one is still on its way.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"

namespace zirvel::ms {

class MoleculeShapesSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit MoleculeShapesSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const MoleculeShapesState& state() const { return m_state; }
    // How many frames were painted since the screen opened.
    int framesShown() const { return m_framesShown; }

    void stepBonds(int delta);
    void stepLones(int delta);
    void setBondOrder(int order);
    void toggleAngle();
    void reset();

private:
    void tick(platform::time::Micros sinceStart);
    void rebuild();
    void showFrame();

    Simulator m_record;
    MoleculeShapesState m_state;
    platform::time::Micros m_lastFrame = -1;
    int m_framesShown = 0;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_card = nullptr;
    platform::ui::Slot* m_options = nullptr;
    platform::ui::Slot* m_controls = nullptr;
};

QGraphicsWidget* moleculeShapesPreview();

}  // namespace zirvel::ms
