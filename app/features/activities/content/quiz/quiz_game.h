#pragma once
// A multiple-choice quiz, one question per page, answers changeable until it is handed in with
// the DONE control. Four hosts use it: a quiz activity, the same inside a teacher exam (DONE
// reports the score), a teacher-exam quiz part (`onAnswered`) and a topic test (`onScored`);
// the last two never show right or wrong.
#include "app/data/quiz/quiz_question.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/content_dispatch.h"
#include "platform/time/clock.h"

#include <QMap>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class Pager;
}

namespace zirvel {

class ActivityDoneSticker;
class EeshImageLoader;
class FitText;
class QuizQuestionCard;
class PageDotsBar;

// Whether the quiz lays out roomy (the spare height H − 156 above 460) or compact.
bool quizRoomy(double height);

class QuizGame : public ActivityGame {
    Q_OBJECT
public:
    using OnScored = std::function<void(int right, int total, QList<int> answers)>;
    using OnAnswered = std::function<void(QList<int> answers)>;
    using ImageLoaderSource = std::function<std::shared_ptr<EeshImageLoader>()>;

    static constexpr int kSuccessMs = 3000;
    static constexpr int kWrongMs = 2200;
    static constexpr int kTurnMs = 260;
    static constexpr int kJumpMs = 280;

    QuizGame(QString title, QString successLabel, std::vector<QuizQuestion> questions,
             ActivityGameInputs inputs, QGraphicsWidget* backButton, OnScored onScored = {},
             OnAnswered onAnswered = {}, ImageLoaderSource images = {},
             QGraphicsItem* parent = nullptr);
    // A pending finish (the success pause) is handed over rather than lost.
    ~QuizGame() override;

    // What the learner does.
    void select(int question, int option);
    void goTo(int index, int durationMs = kTurnMs);
    void pressDone();
    void pressContinue();

    int current() const { return m_current; }
    const QMap<int, int>& answers() const { return m_answers; }
    FeedbackState feedback() const { return m_feedback; }
    bool reveal() const { return m_reveal; }
    bool reviewOpen() const { return m_reviewOpen; }
    // An option chosen is lost by leaving, until the right hand-in opens the review.
    bool holdsAnswers() const override
    {
        return !m_answers.isEmpty() && !m_reviewOpen && !answeringEnded();
    }
    bool roomy() const { return m_roomy; }
    bool isCorrect(int question) const;
    // The questions whose chosen option the last hand-in ringed as wrong.
    const QSet<int>& markedWrong() const { return m_marked; }
    bool allCorrect() const;
    std::optional<int> firstUnanswered() const;
    std::optional<int> nextUnanswered() const;
    const std::vector<QuizQuestion>& questions() const { return m_questions; }
    ActivityFeedbackBanner* banner() const { return m_banner; }
    // Dot colour of a question as the navigation bar shows it.
    quint32 dotColor(int question) const;

protected:
    void inputsChanged() override;
    void arrange(const QRectF& content) override;

private:
    bool noRevealMode() const { return bool(m_onScored) || bool(m_onAnswered); }
    bool hasExplanations() const;
    void setFeedback(FeedbackState state, int resetAfterMs = 0);
    bool requireAllAnswered();
    QList<int> answerList() const;
    void rebuildPages(bool roomy);
    void refresh();
    void setReviewOpen(bool open);

    QString m_title;
    QString m_successLabel;
    std::vector<QuizQuestion> m_questions;
    OnScored m_onScored;
    OnAnswered m_onAnswered;
    ImageLoaderSource m_images;

    int m_current = 0;
    QMap<int, int> m_answers;
    QSet<int> m_marked;
    FeedbackState m_feedback = FeedbackState::none;
    bool m_reveal = false;
    bool m_reviewOpen = false;
    bool m_finishPending = false;
    platform::time::Timer m_timer;

    bool m_roomy = false;
    std::optional<bool> m_builtRoomy;
    FitText* m_titleText;
    platform::ui::Pager* m_pager = nullptr;
    std::vector<QuizQuestionCard*> m_cards;
    PageDotsBar* m_nav;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_review = nullptr;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
};

// Registers the "quiz" kind with the dispatcher.
void registerQuizKind();

}  // namespace zirvel
