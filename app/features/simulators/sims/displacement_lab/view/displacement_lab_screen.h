#pragma once
// The displacement lab: a header with the metal and halogen mode pills, the activity ladder of
// the mode, the solutions to pour it into, the reaction stage with the liquid changing colour,
// the result card with the equations and the engine's explanation, and the rule of the mode.
// Laid out at 592 × 360 or more and shrunk to fit a smaller window.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/displacement_lab/model/displacement_lab_model.h"
#include "platform/time/animation_controller.h"

#include <memory>
#include <optional>

namespace zirvel::disp {

class DisplacementLabSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit DisplacementLabSimulator(QGraphicsItem* parent = nullptr);
    ~DisplacementLabSimulator() override;

    const DisplacementLab& lab() const { return m_lab; }
    // The 3-second repeating phase of the stage and the 900 ms change of the liquid's colour.
    platform::time::AnimationController& loop() { return m_loop; }
    platform::time::AnimationController& tint() { return m_tint; }
    platform::ui::PainterView* stage() const { return m_stage; }
    // The liquid as the stage shows it now.
    QColor liquid() const;

    // The screen's actions, as its controls call them.
    void pickElement(const QString& formula);
    void pickTarget(const QString& formula);
    void setMode(bool metal);

protected:
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void showStage();
    void chose(bool changed);
    const FlamePaints* flamePaintsFor(std::optional<quint32> colour);
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildLadder();
    QGraphicsWidget* buildTargets();
    QGraphicsWidget* buildResult();

    DisplacementLab m_lab;
    platform::time::AnimationController m_loop;
    platform::time::AnimationController m_tint;
    FlamePaints m_burnerPaints;
    std::unique_ptr<FlamePaints> m_flamePaints;
    std::optional<quint32> m_flameColor;
    quint64 m_textGeneration = 0;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_ladder = nullptr;
    platform::ui::Slot* m_targets = nullptr;
    platform::ui::Slot* m_result = nullptr;
    platform::ui::Slot* m_rule = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::disp
