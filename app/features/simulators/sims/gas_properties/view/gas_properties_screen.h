#pragma once
// The gas properties screen: a box of heavy particles to pump in, let out, heat or cool and
// squeeze with the piston, with the pressure on a gauge and the temperature and count on chips.
// The preview is a still box of 30 particles after 40 short steps.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::gp {

class GasStage;
class GasGaugePanel;

class GasPropertiesSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GasPropertiesSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~GasPropertiesSimulator() override;

    const GasSim& sim() const { return m_sim; }
    double heat() const { return m_heat; }
    void pump();
    void removeSome();
    void setHeat(double heat);
    void setVolume(double wall);
    void reset();
    void tick(platform::time::Micros elapsed);
    const GasGaugePanel* gauge() const { return m_gauge; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildControls();
    void showFrame();

    Simulator m_record;
    GasSim m_sim;
    GasFrames m_frames;
    double m_heat = 0.5;
    double m_wall = kGasStartWall;
    QGraphicsWidget* m_body = nullptr;
    GasStage* m_stage = nullptr;
    GasGaugePanel* m_gauge = nullptr;
    FitText* m_kelvin = nullptr;
    FitText* m_count = nullptr;
    platform::ui::Slot* m_controls = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

// A fresh box on every build: the picture differs from build to build.
QGraphicsWidget* gasPropertiesPreview();

}  // namespace zirvel::gp
