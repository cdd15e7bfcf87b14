#pragma once
// The molarity screen: the header; the amount and volume sliders standing upright, the beaker
// and the concentration bar; the solute chips and the values switch.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/molarity/model/molarity_model.h"
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {
class PainterView;
class Slider;
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::molarity {

// A horizontal slider turned three quarters, so its minimum is at the bottom.
class UprightSlider : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit UprightSlider(platform::ui::Slider* slider, QGraphicsItem* parent = nullptr);
    platform::ui::Slider* slider() const { return m_slider; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::Slider* m_slider;
};

class MolaritySimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit MolaritySimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~MolaritySimulator() override;

    const MolarityState& state() const { return m_state; }
    void setMoles(double moles);
    void setVolume(double volume);
    void selectSolute(int index);
    void toggleValues();
    void reset();
    platform::ui::PainterView* beakerView() const { return m_beaker; }
    // The line under the bar: "Ханасан", the dissolved concentration, or nothing.
    QString barNote() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void show();
    void rebuildBottom();

    Simulator m_record;
    MolarityState m_state;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::PainterView* m_beaker = nullptr;
    platform::ui::PainterView* m_bar = nullptr;
    platform::ui::Slider* m_molesSlider = nullptr;
    platform::ui::Slider* m_volumeSlider = nullptr;
    FitText* m_molesValue = nullptr;
    FitText* m_volumeValue = nullptr;
    FitText* m_note = nullptr;
    platform::ui::Slot* m_bottom = nullptr;
};

}  // namespace zirvel::molarity
