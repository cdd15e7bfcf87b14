#pragma once
// The molecule builder: atoms tapped onto a workbench are recognised as a catalogue molecule,
// drawn with its bond and shape facts, and ticked off in a filterable collection.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/build_a_molecule/model/build_a_molecule.h"
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {
class Slot;
}

namespace zirvel::bam {

class BuildAMoleculeSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BuildAMoleculeSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const BenchState& state() const { return m_state; }
    void addAtom(const QString& symbol);
    void removeAtom(const QString& symbol);
    void clear();
    void reset();
    void pickTab(int index);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* workbench();
    QGraphicsWidget* collection();
    QGraphicsWidget* atomBar();

    Simulator m_record;
    BenchState m_state;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_bench = nullptr;
    platform::ui::Slot* m_collection = nullptr;
};

QGraphicsWidget* buildAMoleculePreview();

}  // namespace zirvel::bam
