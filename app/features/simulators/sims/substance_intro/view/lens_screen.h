#pragma once
// The substance lens: "if we magnify a stone…", what every substance is made of, the lens over
// the chosen substance, and one button per substance; the particles move in whole 1/60 s steps.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/substance_intro/model/lens_model.h"

namespace zirvel::si {

class SubstanceIntroSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit SubstanceIntroSimulator(QGraphicsItem* parent = nullptr);
    ~SubstanceIntroSimulator() override;

    const LensModel& lens() const { return m_lens; }
    platform::ui::PainterView* stage() const { return m_stage; }
    void choose(int index);
    void tick(platform::time::Micros elapsed);

private:
    void rebuild();
    void showFrame();

    LensModel m_lens;
    platform::ui::Slot* m_texts = nullptr;
    platform::ui::Slot* m_buttons = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    quint64 m_textGeneration = 0;
};

}  // namespace zirvel::si
