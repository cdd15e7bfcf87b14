#pragma once
// The flame test screen: the header with the quiz and wash pills, the dark stage with the drip
// area and the drip and ignite buttons, the amounts and explanation cards (or the quiz panel),
// and the trays of ethanol and salts. The flame's colour glides to each new colour over 900 ms.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::app {
class RandomSource;
}

namespace zirvel::ft {

class FlameTestSimulator : public SimBareScreen {
    Q_OBJECT
public:
    // Without a seed the quiz draws differently on every opening.
    explicit FlameTestSimulator(QGraphicsItem* parent = nullptr,
                                std::optional<std::uint64_t> seed = std::nullopt);
    ~FlameTestSimulator() override;

    const FlameTestLab& lab() const { return m_lab; }
    // The flame colour the stage shows now, part way through a glide.
    QColor shownFlameColor() const { return m_color.value(); }
    platform::ui::PainterView* stage() const { return m_stage; }

    void drip();
    void ignite();
    void wash();
    void setTab(int tab);
    void select(const QString& id);
    void toggleQuiz();
    void answer(const QString& saltId);
    void next();
    void restartQuiz();

private:
    void changed();
    void showStage();
    // The lit ethanol burns by the time since the last frame; the amounts and, once it is out,
    // the whole screen follow.
    void burnFrame();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildOverlay();
    QGraphicsWidget* buildRight();
    QGraphicsWidget* buildAmounts();
    QGraphicsWidget* buildExplain();
    QGraphicsWidget* buildQuiz();
    QGraphicsWidget* buildBottom();
    QGraphicsWidget* buildTile(const QString& id, const QString& formula, const QString& name,
                               quint32 color);

    std::unique_ptr<platform::app::RandomSource> m_rng;
    FlameTestLab m_lab;
    platform::time::AnimationController m_flick;
    platform::time::AnimationController m_drop;
    platform::ui::AnimatedValue<QColor> m_color;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_overlay = nullptr;
    platform::ui::Slot* m_right = nullptr;
    platform::ui::Slot* m_bottom = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    std::optional<platform::time::Micros> m_burnFrom;
};

}  // namespace zirvel::ft
