#pragma once
// The basic molecule shapes screen: the record's header, the flat diagram with the shape card
// over its top left, and under it the bond and lone-pair steppers and the five examples. Every
// change of counts glides the domains to their new places.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"

namespace zirvel::msb {

class MoleculeShapesBasicsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit MoleculeShapesBasicsSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const BasicShapesState& state() const { return m_state; }
    // The glide's progress, 0 to 1 (at rest).
    double progress() const;
    // The angles drawn now, bonds first.
    std::vector<double> shownAngles() const { return m_state.display(progress()); }

    void stepBonds(int delta);
    void stepLones(int delta);
    void choose(const MsbPreset& preset);
    void reset();

private:
    // `sinceStart`: the ticker's time since it started.
    void tick(platform::time::Micros sinceStart);
    // Starts the glide when `animate`, and shows the new counts.
    void changed(bool animate);
    void rebuildPanels();
    void showFrame();

    Simulator m_record;
    BasicShapesState m_state;
    platform::time::Micros m_elapsed{};  // into the running glide
    platform::time::Micros m_lastFrame{};
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_card = nullptr;
    platform::ui::Slot* m_controls = nullptr;
};

QGraphicsWidget* moleculeShapesBasicsPreview();

}  // namespace zirvel::msb
