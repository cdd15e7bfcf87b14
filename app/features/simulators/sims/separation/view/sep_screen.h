#pragma once
// The separation techniques: a title naming the technique, its caption, the scene looping every
// 6 s, and one button per technique; a tap starts that technique's scene from its beginning.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/separation/model/sep_model.h"
#include "platform/time/animation_controller.h"

namespace zirvel::sep {

class SeparationSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit SeparationSimulator(QGraphicsItem* parent = nullptr);
    ~SeparationSimulator() override;

    SepTech tech() const { return m_tech; }
    const platform::time::AnimationController& loop() const { return m_loop; }
    platform::ui::PainterView* stage() const { return m_stage; }
    void choose(SepTech tech);

private:
    void rebuild();
    void showStage();

    SepTech m_tech = SepTech::filter;
    platform::time::AnimationController m_loop;
    platform::ui::Slot* m_texts = nullptr;
    platform::ui::Slot* m_buttons = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    quint64 m_textGeneration = 0;
};

}  // namespace zirvel::sep
