#pragma once
// The bond polarity screen: the record's header, the A–B molecule a drag turns (or the field,
// while it is on), the covalent-to-ionic scale under it, and the four view toggles and the two
// electronegativity sliders.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"
#include "app/features/simulators/sims/molecule_polarity/view/mp_painter.h"

namespace platform::ui {
class Slot;
}

namespace zirvel::mp {

class MoleculePolaritySimulator : public SimModelScreen<MpTurn> {
    Q_OBJECT
public:
    explicit MoleculePolaritySimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const MpLook& look() const { return m_look; }
    // Where the scale's marker sits, 0 (covalent) to 1 (ionic).
    double scaleMarker() const { return polarityNorm(m_model.enA(), m_model.enB()); }

    void setEnA(double value);
    void setEnB(double value);
    void toggleDipole();
    void toggleCharges();
    void toggleSurface();
    void toggleField();
    void reset();

protected:
    void showFrame() override;
    void arrange(const QRectF& content) override;

private:
    void rebuildToggles();
    void rebuildSliders();
    void showScale();

    Simulator m_record;
    MpLook m_look;
    bool m_compact = false;
    platform::ui::Slot* m_toggles = nullptr;
    platform::ui::Slot* m_sliders = nullptr;
    platform::ui::PainterView* m_scale = nullptr;
};

QGraphicsWidget* moleculePolarityPreview();

}  // namespace zirvel::mp
