#pragma once
// The solution mixing lab screen: the bottles, the A and B chips and the mix button beside the
// beaker and its result card.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/solution_mix_model.h"
#include "platform/ui/motion/animated_value.h"

namespace zirvel {

class FitText;
class ZoomStage;

class SolutionMix : public ColourLabGame {
    Q_OBJECT
public:
    static constexpr QSizeF kDesign{760, 340};

    SolutionMix(QString title, QString successLabel, ActivityGameInputs inputs,
                QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void tapBottle(int i);
    void clearChoice();
    void mix();
    void pressDone() override;

    const SolutionMixModel& model() const { return m_model; }
    QString feedbackText() const;
    double runTime() const { return m_run.value(); }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    SolutionMixModel m_model;
    platform::ui::AnimatedValue<double> m_run;
    class TrialsPill* m_trials;
    class SolutionMixStage* m_stage;
    ZoomStage* m_zoom;
};

void registerSolutionMixKind();

}  // namespace zirvel
