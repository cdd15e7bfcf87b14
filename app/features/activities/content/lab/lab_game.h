#pragma once
// The home lab walkthrough: one card that goes from the introduction through the steps and the
// explanation to a closing question, which DONE checks.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/lab/lab_walk.h"
#include "platform/time/clock.h"

#include <memory>
#include <optional>

namespace platform::ui {
class ScrollView;
}

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class LabOption;

struct LabContent {
    QString intro;
    std::vector<LabStep> steps;
    LabQuestion question;
    QStringList materials;
    std::optional<QString> safety;
    std::optional<bool> homeSafe;
    std::optional<QString> why;
};

class LabGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kSuccessMs = 3000;
    static constexpr int kWrongMs = 2200;
    static constexpr int kInfoMs = 1600;

    LabGame(QString title, QString successLabel, LabContent content, ActivityGameInputs inputs,
            QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);
    ~LabGame() override;

    // What the learner does.
    void nextStep();
    void pick(int option);
    void pressDone();
    // An option of the closing question picked; the steps are read, not answered.
    bool holdsAnswers() const override { return !answeringEnded() && m_picked.has_value(); }

    // Null until the first layout, when the game knows whether it runs in an exam.
    const LabWalk* walk() const { return m_walk.get(); }
    std::optional<int> picked() const { return m_picked; }
    FeedbackState feedback() const { return m_feedback; }
    bool phone() const { return m_phone; }
    // The option rows as laid out now.
    const std::vector<std::vector<int>>& optionRows() const { return m_rows; }

protected:
    void arrange(const QRectF& content) override;

private:
    void ensureWalk();
    void rebuildCard();
    void setFeedback(FeedbackState state, int resetAfterMs);

    LabContent m_content;
    QString m_successLabel;
    std::unique_ptr<LabWalk> m_walk;
    std::optional<int> m_picked;
    FeedbackState m_feedback = FeedbackState::none;
    bool m_finishPending = false;
    platform::time::Timer m_timer;
    bool m_phone = false;
    std::optional<bool> m_builtPhone;
    std::vector<std::vector<int>> m_rows;
    std::vector<LabOption*> m_options;

    FitText* m_title;
    platform::ui::ScrollView* m_scroll;
    QGraphicsWidget* m_card = nullptr;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
};

// Registers the "lab" kind with the dispatcher.
void registerLabKind();

}  // namespace zirvel
