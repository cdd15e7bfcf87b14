#pragma once
// The molecule-models screen: a picker of twenty molecules and compounds, the chosen one as a
// ball-and-stick or space-filling model (with its bond angle on the stick model when it has
// one), and a panel of its bond, shape, angle, bond length and strength, melting and boiling
// points and a fact.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_picker.h"

namespace zirvel::mm {

// The panel's bond line: "ионы холбоо" for an ionic compound, else "<bond word> ковалент"
// (translated).
QString moleculeBondText(const MolDef& def);

class MoleculeModelsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit MoleculeModelsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~MoleculeModelsSimulator() override;

    int selected() const { return m_selected; }
    bool spaceFilling() const { return m_spaceFill; }
    bool showAngle() const { return m_showAngle; }
    const MolDef& current() const { return *m_mols[size_t(m_selected)]; }

    void select(int index);
    void setSpaceFilling(bool on);
    void toggleAngle();
    void reset();

private:
    void rebuild();
    QGraphicsWidget* chips();
    QGraphicsWidget* info();

    Simulator m_record;
    std::vector<const MolDef*> m_mols;
    int m_selected = 0;
    bool m_spaceFill = false;
    bool m_showAngle = true;
    SimPicker m_picker;
    platform::ui::PainterView* m_model = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slot* m_caption = nullptr;
    platform::ui::Slot* m_info = nullptr;
};

}  // namespace zirvel::mm
