#pragma once
// The solution mixing lab screen: the bottles, the A and B chips and the mix button beside the
// beaker and its result card.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/solution_mix_model.h"
#include "platform/ui/motion/animated_value.h"

namespace zirvel {

class SolutionMix : public ColourLabOf<SolutionMixModel> {
    Q_OBJECT
public:
    // What was tried is lost by leaving; a lab only looked at loses nothing.
    bool holdsAnswers() const override { return !answeringEnded() && !m_model.tried().isEmpty(); }
    static constexpr QSizeF kDesign{760, 340};

    explicit SolutionMix(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void tapBottle(int i);
    void clearChoice();
    void mix();
    void pressDone() override;

    QString feedbackText() const;
    double runTime() const { return m_run.value(); }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    platform::ui::AnimatedValue<double> m_run;
    class TrialsPill* m_trials;
    class SolutionMixStage* m_stage;
    ZoomStage* m_zoom;
};

void registerSolutionMixKind();

}  // namespace zirvel
