#pragma once
// The balloons screen: rub the balloon on the sweater, let it go, and watch it drift back or
// stick to the wall, with all, none or only the unbalanced charges shown.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/balloons/model/balloons.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class Slot;
class GestureArea;
class PainterView;
}  // namespace platform::ui

namespace zirvel::bal {

class BalloonsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BalloonsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~BalloonsSimulator() override;

    const BalloonsState& state() const { return m_state; }
    void resetAll();
    void resetBalloon();
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void repaint();
    QGraphicsWidget* controlBar();

    Simulator m_record;
    BalloonsState m_state;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::GestureArea* m_stage = nullptr;
    platform::ui::PainterView* m_view = nullptr;
    platform::ui::Slot* m_controls = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

QGraphicsWidget* balloonsPreview();

}  // namespace zirvel::bal
