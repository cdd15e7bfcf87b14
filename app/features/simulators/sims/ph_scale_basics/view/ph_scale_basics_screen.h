#pragma once
// The pH basics screen: the header, the stage that animates from the shown pH to the chosen
// liquid's, and a card of the nine liquid chips.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

namespace platform::ui {
class PainterView;
class ScaledHost;
class Slot;
}

namespace zirvel::phb {

class PhScaleBasicsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit PhScaleBasicsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~PhScaleBasicsSimulator() override;

    int selected() const { return m_sel; }
    // The pH on the screen now (moving during an animation).
    double shownPh() const { return m_ph.value(); }
    bool isAnimating() const { return m_ph.isAnimating(); }
    void selectLiquid(int index);
    void reset();
    platform::ui::PainterView* stageView() const { return m_stage; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuildChips();
    void showStage();

    Simulator m_record;
    int m_sel;
    platform::ui::AnimatedValue<double> m_ph;
    platform::ui::PainterView* m_stage = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::ScaledHost* m_host = nullptr;
};

}  // namespace zirvel::phb
