#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_dispatch.h"

#include <algorithm>

namespace zirvel::biokit {

QString bioStepCorrect()
{
    return tr(QStringLiteral("Зөв!"));
}

BioDoneFlow::BioDoneFlow(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

BioDoneFlow::~BioDoneFlow()
{
    m_timer.cancel();
    if (auto done = std::move(m_pendingDone)) {
        m_pendingDone = nullptr;
        if (!(m_pendingBusy && m_pendingBusy()))
            done();
    }
}

void BioDoneFlow::changed()
{
    if (m_hooks.update)
        m_hooks.update();
}

void BioDoneFlow::showWrong()
{
    m_timer.cancel();
    m_pendingDone = nullptr;
    m_feedback = FeedbackState::wrong;
    m_feedbackText.reset();
    changed();
    m_timer = platform::time::after(std::chrono::milliseconds(kWrongMs), [this] {
        m_feedback = FeedbackState::none;
        if (m_hooks.onWrongCleared)
            m_hooks.onWrongCleared();
        changed();
    });
}

void BioDoneFlow::clearWrong()
{
    if (m_feedback != FeedbackState::wrong)
        return;
    m_timer.cancel();
    m_feedback = FeedbackState::none;
    if (m_hooks.onWrongCleared)
        m_hooks.onWrongCleared();
}

void BioDoneFlow::flashCorrect(const QString& text)
{
    m_timer.cancel();
    m_pendingDone = nullptr;
    m_feedback = FeedbackState::correct;
    m_feedbackText = text;
    changed();
    m_timer = platform::time::after(std::chrono::milliseconds(kStepMs), [this] {
        m_feedback = FeedbackState::none;
        changed();
    });
}

void BioDoneFlow::finishCorrect(std::function<void()> onDone, std::function<bool()> isBusy)
{
    m_timer.cancel();
    m_feedback = FeedbackState::correct;
    m_feedbackText.reset();
    m_solved = true;
    m_pendingDone = std::move(onDone);
    m_pendingBusy = std::move(isBusy);
    changed();
    m_timer = platform::time::after(std::chrono::milliseconds(kFinishMs), [this] {
        auto done = std::move(m_pendingDone);
        m_pendingDone = nullptr;
        m_feedback = FeedbackState::none;
        m_solved = false;
        changed();
        if (done && !(m_pendingBusy && m_pendingBusy()))
            done();
    });
}

void BioDoneFlow::finishCorrect(ActivityGame* game)
{
    game->finishAhead();
    finishCorrect([game] { game->finish(); }, [game] { return game->inputs().completing; });
}

void BioDoneFlow::finishWithReview()
{
    m_timer.cancel();
    m_pendingDone = nullptr;
    m_feedback = FeedbackState::none;
    m_feedbackText.reset();
    m_solved = true;
    m_reviewing = true;
    changed();
}

BioDoneFlow::Checked BioDoneFlow::pressChecked(ActivityGame* game, const std::vector<bool>& results,
                                               QSet<int>& wrong)
{
    const int correct = int(std::count(results.begin(), results.end(), true));
    if (ExamAttempt::report(game, correct, int(results.size())))
        return Checked::reported;
    if (m_solved)
        return Checked::ignored;
    if (correct == int(results.size())) {
        finishCorrect(game);
        return Checked::finishing;
    }
    wrong.clear();
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i])
            wrong.insert(int(i));
    }
    showWrong();
    return Checked::wrong;
}

}  // namespace zirvel::biokit
