#pragma once
// The solution mixing lab screen: the bottles, the A and B chips and the mix button beside the
// beaker and its result card.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/colour/solution_mix_model.h"
#include "platform/ui/motion/animated_value.h"

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class ZoomStage;

class SolutionMix : public ActivityGame {
    Q_OBJECT
public:
    static constexpr QSizeF kDesign{760, 340};

    SolutionMix(QString title, QString successLabel, ActivityGameInputs inputs,
                QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void tapBottle(int i);
    void clearChoice();
    void mix();
    void pressDone();

    const SolutionMixModel& model() const { return m_model; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    QString feedbackText() const;
    double runTime() const { return m_run.value(); }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();

    SolutionMixModel m_model;
    platform::ui::AnimatedValue<double> m_run;
    FitText* m_title;
    class TrialsPill* m_trials;
    class SolutionMixStage* m_stage;
    ZoomStage* m_zoom;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

void registerSolutionMixKind();

}  // namespace zirvel
