#pragma once
// The ion colour quiz: an ion under a test tube, four swatches to fill it with, DONE to check.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/colour/ion_colour_quiz_model.h"
#include "platform/time/clock.h"

#include <array>

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class ZoomStage;
class IonQuizStage;
class IonQuizOption;

class IonColourQuiz : public ActivityGame {
    Q_OBJECT
public:
    IonColourQuiz(QString title, QString successLabel, ActivityGameInputs inputs,
                  QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void pick(int option);
    void pressDone();

    const IonColourQuizModel& model() const { return m_model; }
    FeedbackState feedback() const { return m_model.feedback(); }
    bool inExam() const;
    ActivityFeedbackBanner* banner() const { return m_banner; }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void refresh();
    void startTimer(int ms, std::function<void()> then);

    QString m_successLabel;
    IonColourQuizModel m_model;
    platform::time::Timer m_timer;

    FitText* m_title;
    IonQuizStage* m_stage;
    ZoomStage* m_zoom;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    // Runs the last round's praise, so a finish cut short by leaving is handed to the screen.
    ChemDoneCycle m_cycle;
};

void registerIonColourQuizKind();

}  // namespace zirvel
