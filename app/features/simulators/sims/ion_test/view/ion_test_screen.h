#pragma once
// The ion analysis lab: a header with the score and the quiz, identify and new-set pills; the
// samples panel, the stage (tube or burner, side chips, follow-up chips and the result box) and
// the log or identification panel; and the bar of the four reagents. The whole screen is laid
// out at 592 × 360 or more and shrunk to fit a smaller window.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/ion_test/model/ion_lab.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_hook.h"
#include "platform/time/animation_controller.h"

#include <memory>

namespace zirvel::ion {

struct IonTubeLook;

class IonTestSimulator : public SimBareScreen {
    Q_OBJECT
public:
    // Without a factory the lab deals from a fresh unseeded generator each time; without a quiz
    // the lab's quiz is the default one (none while the lab has no quiz).
    explicit IonTestSimulator(QGraphicsItem* parent = nullptr, IonLab::RandomFactory random = {},
                              IonQuizFactory quiz = ionDefaultQuiz());
    ~IonTestSimulator() override;

    const IonLab& lab() const { return m_lab; }
    // The 2-second repeating phase of bubbles and flames, and the 700 ms reveal of a result.
    platform::time::AnimationController& flick() { return m_flick; }
    platform::time::AnimationController& reveal() { return m_reveal; }
    platform::ui::PainterView* stage() const { return m_stage; }
    bool quizOn() const { return m_quizOn; }
    IonQuizMode* quiz() const { return m_quiz.get(); }
    bool hasQuiz() const { return bool(m_quizFactory); }

    // The lab's actions, as the controls call them.
    void shuffle();
    void select(int index);
    void runReagent(IonReagent reagent);
    void runFollow(IonFollow follow);
    void toggleIdentifying();
    void openIdentifying();
    void cancelIdentifying();
    void pickCation(const QString& symbol);
    void pickAnion(const QString& symbol);
    void confirm();
    void enterQuiz();
    void exitQuiz();
    // Builds the screen again from the state (the quiz calls it after each of its actions).
    void rebuild();

protected:
    QRectF bodyRect(const QRectF& content) const override;

private:
    void replayReveal();
    void showStage();
    QGraphicsWidget* buildHeader();
    QGraphicsWidget* buildScorePill(bool compact);
    QGraphicsWidget* buildPanels();
    QGraphicsWidget* buildSamples();
    QGraphicsWidget* buildStagePanel();
    QGraphicsWidget* buildFinish();
    QGraphicsWidget* buildResult();
    QGraphicsWidget* buildLog();
    QGraphicsWidget* buildIdentify();
    QGraphicsWidget* buildReagents();

    IonLab m_lab;
    IonQuizFactory m_quizFactory;
    std::unique_ptr<IonQuizMode> m_quiz;
    bool m_quizOn = false;
    bool m_compact = false;
    // The language the lab's texts were last put in.
    quint64 m_textGeneration = 0;
    platform::time::AnimationController m_flick;
    platform::time::AnimationController m_reveal;
    std::shared_ptr<const IonTubeLook> m_look;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_panels = nullptr;
    platform::ui::Slot* m_reagents = nullptr;
    platform::ui::PainterView* m_stage = nullptr;
};

}  // namespace zirvel::ion
