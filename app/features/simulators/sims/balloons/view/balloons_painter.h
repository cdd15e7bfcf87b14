#pragma once
// The balloons stage: the sweater, the wall, the balloon on its string and the charges of the
// chosen view. The painter reads the owner's lists in place; the owner makes a new painter for
// every frame.
#include "app/features/simulators/sims/balloons/model/balloons.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::bal {

struct BalloonsFrame {
    QRectF sweaterRect;
    QRectF wallRect;
    bool wallOn = true;
    QPointF balloon;
    double balloonRadius = 40;
    const std::vector<ChargeSite>* sweater = nullptr;
    const std::vector<RelPos>* balloonNeutral = nullptr;
    const std::vector<RelPos>* balloonGained = nullptr;
    const std::vector<RelPos>* wallSites = nullptr;
    ChargeView view = ChargeView::all;
};

class BalloonsPainter final : public platform::ui::Painter {
public:
    explicit BalloonsPainter(const BalloonsFrame& frame) : m_frame(frame) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    BalloonsFrame m_frame;
};

// The catalogue card: a rubbed sweater, a charged balloon and a wall, still.
class BalloonsPreviewPainter final : public platform::ui::Painter {
public:
    BalloonsPreviewPainter();
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }

private:
    std::vector<RelPos> m_gained;  // filled while the layout is made, so it comes first
    ChargeLayout m_layout;
};

}  // namespace zirvel::bal
