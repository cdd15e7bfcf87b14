#pragma once
// The hot-versus-cold screen: a title, a caption, the two boxes side by side with their drops,
// and a button that drops the ink again. It has no catalogue record, so its texts are its own.
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/diffusion_rate/model/ink_race.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel::dr {

class InkRacePainter final : public platform::ui::Painter {
public:
    explicit InkRacePainter(const InkRace& race) : m_cold(race.cold()), m_hot(race.hot()) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_cold, m_hot;
};

class DiffusionRateSimulator : public SimModelScreen<InkRace> {
    Q_OBJECT
public:
    explicit DiffusionRateSimulator(QGraphicsItem* parent = nullptr);

    void dropAgain();

private:
    void showFrame() override;
};

}  // namespace zirvel::dr
