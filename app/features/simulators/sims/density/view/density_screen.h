#pragma once
// The density screen: pick a material and a volume (and, for the own material, a mass); the cube
// floats or sinks in the tank at once, and its density sits on a 0..10 kg/L scale.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/density/model/density_model.h"
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel {
class FitText;
}

namespace zirvel::dn {

class DensitySimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit DensitySimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~DensitySimulator() override;

    const DensityState& state() const { return m_state; }
    void selectMaterial(int index);
    void setVolume(double litres);
    void setCustomMass(double kg);
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildControls();
    void refresh();
    void showStage();

    Simulator m_record;
    DensityState m_state;
    bool m_badgeSinks = false;
    QGraphicsWidget* m_body = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    QGraphicsWidget* m_scaleCard = nullptr;
    QRectF m_stageClear;
    platform::ui::PainterView* m_scale = nullptr;
    FitText* m_heading = nullptr;
    platform::ui::Slot* m_badge = nullptr;
    platform::ui::Slot* m_controls = nullptr;
};

// The mass tag and value texts: "{0} кг" with one decimal, translated.
QString densityMassText(double kg);
QString densityHeadingText(double density);

QGraphicsWidget* densityPreview();

}  // namespace zirvel::dn
