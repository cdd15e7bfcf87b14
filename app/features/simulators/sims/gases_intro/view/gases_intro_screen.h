#pragma once
// The gas laws screen: a box of heavy and light particles, and a panel to hold the temperature
// (Boyle) or the volume (Gay-Lussac) constant. Holding a quantity disables its slider and draws
// the law through the state at the moment of choosing, with a dot that follows the box.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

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
}

namespace zirvel::gi {

class LawGraphPainter final : public platform::ui::Painter {
public:
    LawGraphPainter(gp::GasHold hold, double k, double volume, double atm, double kelvin)
        : m_hold(hold), m_k(k), m_volume(volume), m_atm(atm), m_kelvin(kelvin)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    gp::GasHold m_hold;
    double m_k, m_volume, m_atm, m_kelvin;
};

class GasesIntroSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GasesIntroSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~GasesIntroSimulator() override;

    const gp::GasSim& sim() const { return m_sim; }
    gp::GasHold hold() const { return m_hold; }
    double holdConstant() const { return m_holdK; }
    void pump(bool light);
    void removeSome();
    void setHeat(double heat);
    void setVolume(double wall);
    void setHold(gp::GasHold hold);
    void reset();
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildControls();
    void rebuildHolds();
    void showFrame();

    Simulator m_record;
    gp::GasSim m_sim;
    gp::GasFrames m_frames;
    double m_heat = 0.5;
    double m_wall = gp::kGasStartWall;
    gp::GasHold m_hold = gp::GasHold::nothing;
    double m_holdK = 1;
    QGraphicsWidget* m_body = nullptr;
    gp::GasStage* m_stage = nullptr;
    FitText* m_atm = nullptr;
    FitText* m_kelvin = nullptr;
    platform::ui::PainterView* m_graph = nullptr;
    platform::ui::Slot* m_holds = nullptr;
    platform::ui::Slot* m_controls = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

QGraphicsWidget* gasesIntroPreview();

}  // namespace zirvel::gi
