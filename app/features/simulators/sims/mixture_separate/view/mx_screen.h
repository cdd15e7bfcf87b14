#pragma once
// The mixture lab: the substances on the left, the bench in the middle over the action bar, and
// the separation methods and the substances recovered on the right. The header tells the phase
// and counts the right classifications. A 2 s loop drives the bench's idle motion and a 1400 ms
// run each mixing or separation step; the controls are built again only on the learner's actions,
// a change of language and a switch to or from the compact layout.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"
#include "platform/time/animation_controller.h"

namespace zirvel::mx {

class MixtureSeparateSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit MixtureSeparateSimulator(QGraphicsItem* parent = nullptr);
    ~MixtureSeparateSimulator() override;

    const MxLab& lab() const { return m_lab; }
    const platform::time::AnimationController& run() const { return m_run; }
    const platform::time::AnimationController& loop() const { return m_loop; }
    platform::ui::PainterView* stage() const { return m_stage; }
    bool compact() const { return m_compact; }

    void tapSub(MxSub sub);
    void mix();
    void guess(bool homogeneous);
    void method(MxMethod method);
    void reset();

protected:
    QRectF bodyRect(const QRectF& content) const override;

private:
    void apply(MxRunCue cue);
    void rebuild();
    void showStage();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildSubstances();
    QGraphicsWidget* buildOverlay();
    QGraphicsWidget* buildActionBar();
    QGraphicsWidget* buildMethods();
    QGraphicsWidget* buildRecords();

    MxLab m_lab;
    platform::time::AnimationController m_loop;
    platform::time::AnimationController m_run;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_substances = nullptr;
    platform::ui::Slot* m_overlay = nullptr;
    platform::ui::Slot* m_bar = nullptr;
    platform::ui::Slot* m_methods = nullptr;
    platform::ui::Slot* m_records = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
    bool m_compact = false;
};

// The catalogue card's picture.
QGraphicsWidget* mixtureSeparatePreview();

}  // namespace zirvel::mx
