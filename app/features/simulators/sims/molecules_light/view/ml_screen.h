#pragma once
// The molecules-and-light screen: the record's header, the stage with its status chip, the
// list of the eight molecules beside it and the bar of the four light bands under it.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/molecules_light/model/molecules_light_run.h"

#include <vector>

namespace platform::ui {
class Slot;
}

namespace zirvel {
class DecoratedBox;
}

namespace zirvel::ml {

class MoleculesLightSimulator : public SimModelScreen<MoleculesLightRun> {
    Q_OBJECT
public:
    explicit MoleculesLightSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    // The status chip's text as shown: formula, ": " and the translated state word.
    QString statusText() const;

    void selectBand(Band band);
    void selectMolecule(int index);
    void reset();

protected:
    void showFrame() override;
    void arrange(const QRectF& content) override;

private:
    void rebuildPanels();

    Simulator m_record;
    bool m_compact = false;
    QString m_shownStatus;
    platform::ui::Slot* m_status = nullptr;
    std::vector<DecoratedBox*> m_molecules;  // the list's boxes, in table order
    platform::ui::Slot* m_bands = nullptr;
};

QGraphicsWidget* moleculesLightPreview();

}  // namespace zirvel::ml
