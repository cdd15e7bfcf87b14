#pragma once
// The hot-versus-cold screen: a title, a caption, the two boxes side by side with their drops,
// and a button that drops the ink again. It has no catalogue record, so its texts are its own.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/diffusion_rate/model/ink_race.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace platform::time {
class Ticker;
}

namespace zirvel::dr {

class InkRacePainter final : public platform::ui::Painter {
public:
    explicit InkRacePainter(const InkRace& race) : m_cold(race.cold()), m_hot(race.hot()) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_cold, m_hot;
};

class DiffusionRateSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit DiffusionRateSimulator(QGraphicsItem* parent = nullptr);
    ~DiffusionRateSimulator() override;

    const InkRace& race() const { return m_race; }
    void dropAgain();
    void tick(platform::time::Micros elapsed);

private:
    void showFrame();

    InkRace m_race;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::dr
