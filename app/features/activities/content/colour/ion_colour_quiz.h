#pragma once
// The ion colour quiz: an ion under a test tube, four swatches to fill it with, DONE to check.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/ion_colour_quiz_model.h"
#include "platform/time/clock.h"

#include <array>

namespace zirvel {

class IonQuizStage;
class IonQuizOption;

class IonColourQuiz : public ColourLabOf<IonColourQuizModel> {
    Q_OBJECT
public:
    explicit IonColourQuiz(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void pick(int option);
    void pressDone() override;

    FeedbackState feedback() const override { return m_model.feedback(); }
    // A swatch picked (or a round passed) is lost by leaving.
    bool holdsAnswers() const override
    {
        return !answeringEnded() && (m_model.round() > 0 || m_model.choice().has_value());
    }
    bool inExam() const;
    ActivityFeedbackBanner* banner() const { return m_banner; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();
    void startTimer(int ms, std::function<void()> then);

    platform::time::Timer m_timer;

    IonQuizStage* m_stage;
    ZoomStage* m_zoom;
};

void registerIonColourQuizKind();

}  // namespace zirvel
