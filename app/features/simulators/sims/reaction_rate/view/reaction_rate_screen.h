#pragma once
// The reaction-rate screen: temperature, concentration and surface-area sliders and a choice of
// no additive, a catalyst or an inhibitor set a rate that names the reaction slow, medium or
// fast and tints the box from blue to red, and name the activation energy. In the box the
// particles fly as fast as the temperature, as many as the concentration and as small as the
// surface area make them; an additive shows as five markers.
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/reaction_rate/model/rate_model.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel {
class FitText;
}

namespace zirvel::rr {

// The box's fill: pale blue blended towards pale red by the rate, at 70 %.
QColor rateBoxFill(double rate);
// The particles (radius 0.04 − 0.02 S of the shorter side, blue blended towards red by the
// rate) and, with a catalyst, its five green markers of 1.25 × that radius.
std::vector<BoxDisc> rateDiscs(const RateBox& box, QSizeF size);
// The five marker points: x (0.16 + 0.17 i) W, y 0.24 H for even i and 0.76 H for odd.
std::vector<QPointF> rateMarkerPoints(QSizeF size);

class RatePainter final : public platform::ui::Painter {
public:
    explicit RatePainter(const RateBox& box)
        : m_discs(box.positions())
        , m_conditions(box.conditions())
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_discs;
    RateConditions m_conditions;
};

class ReactionRateSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit ReactionRateSimulator(QGraphicsItem* parent = nullptr);
    ~ReactionRateSimulator() override;

    const RateBox& box() const { return m_box; }
    void setTemperature(double v);
    void setConcentration(double v);
    void setSurface(double v);
    void setExtra(RateExtra extra);
    void tick(platform::time::Micros elapsed);

private:
    QGraphicsWidget* controls();
    void rebuildChips();
    void showTexts();
    void showFrame();

    RateBox m_box;
    FitText* m_rate = nullptr;
    FitText* m_ea = nullptr;
    FitText* m_explain = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::rr
