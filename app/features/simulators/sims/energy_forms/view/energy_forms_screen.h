#pragma once
// The energy-forms screen: pick block A's material, put the burner under A or B, push the
// blocks together or apart and turn the burner from full cooling to full heating. The preview
// is a still stage of cool iron beside hot brick over a strong flame.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/energy_forms/model/energy_forms_model.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {
class Slot;
class PainterView;
class Slider;
}

namespace zirvel {
class FitText;
}

namespace zirvel::ef {

class EnergyFormsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit EnergyFormsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~EnergyFormsSimulator() override;

    const EnergyFormsModel& model() const { return m_model; }
    double phase() const { return m_clock.phase(); }
    void pickMaterial(int index);
    void setBurnerUnder(int block);
    void toggleContact();
    void setBurnerLevel(double level);
    void reset();
    // One frame at the stopwatch's reading.
    void frame();
    QString statusLine() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildChips();
    void showStatus();
    void showStage();

    Simulator m_record;
    EnergyFormsModel m_model;
    EnergyFormsClock m_clock;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    FitText* m_status = nullptr;
    platform::ui::Slider* m_slider = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

QGraphicsWidget* energyFormsPreview();

}  // namespace zirvel::ef
