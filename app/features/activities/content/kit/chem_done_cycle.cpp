#include "app/features/activities/content/kit/chem_done_cycle.h"

#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_dispatch.h"

namespace zirvel {

ChemDoneCycle::ChemDoneCycle(ActivityGame* game, ActivityFeedbackBanner* banner,
                             std::function<void()> changed)
    : m_game(game)
    , m_banner(banner)
    , m_changed(std::move(changed))
{
}

ChemDoneCycle::~ChemDoneCycle()
{
    m_timer.cancel();
    // The game's own members are going; only the base part's finish runs here.
    if (m_finishPending && m_game) {
        m_finishPending = false;
        m_game->finish();
    }
}

void ChemDoneCycle::pressStandard(int correct, int total, bool solved, FeedbackState unsolved)
{
    if (m_game && ExamAttempt::report(m_game, correct, total))
        return;
    judge(solved, unsolved);
}

void ChemDoneCycle::pressExamFirst(const std::function<void()>& examStep, bool solved,
                                   FeedbackState unsolved)
{
    if (m_game && ExamAttempt::isActive(m_game)) {
        if (examStep)
            examStep();
        return;
    }
    judge(solved, unsolved);
}

void ChemDoneCycle::pressRound(const std::function<void()>& examStep, bool solved,
                              std::function<void()> nextRound)
{
    if (m_game && ExamAttempt::isActive(m_game)) {
        if (examStep)
            examStep();
        return;
    }
    judge(solved, FeedbackState::wrong, std::move(nextRound));
}

void ChemDoneCycle::judge(bool solved, FeedbackState unsolved, std::function<void()> nextRound)
{
    if (m_feedback == FeedbackState::correct)
        return;
    m_timer.cancel();
    if (solved && nextRound) {
        set(FeedbackState::correct);
        m_timer = platform::time::after(std::chrono::milliseconds(kSuccessMs),
                                        [this, next = std::move(nextRound)] {
                                            if (!m_game)
                                                return;
                                            set(FeedbackState::none);
                                            next();
                                        });
        return;
    }
    if (solved) {
        m_finishPending = true;
        if (m_game)
            m_game->finishAhead();
        set(FeedbackState::correct);
        m_timer = platform::time::after(std::chrono::milliseconds(kSuccessMs), [this] {
            m_finishPending = false;
            if (!m_game)
                return;
            set(FeedbackState::none);
            // finish() reads the screen's current inputs: no done call while it completes.
            m_game->finish();
        });
        return;
    }
    set(unsolved);
    m_timer = platform::time::after(std::chrono::milliseconds(kWrongMs), [this] {
        if (m_game)
            set(FeedbackState::none);
    });
}

void ChemDoneCycle::pressPaged(const AnswerWalk& walk, const std::function<void(int)>& goTo,
                               const std::function<void()>& judgedWrong)
{
    const bool exam = m_game && ExamAttempt::isActive(m_game);
    if (!exam && m_feedback == FeedbackState::correct)
        return;
    const AnswerWalk::Step step = walk.done(exam);
    switch (step.kind) {
    case AnswerWalk::Step::moveTo:
        if (!exam)
            clearWrong();
        goTo(step.target);
        return;
    case AnswerWalk::Step::report:
        if (m_game)
            ExamAttempt::report(m_game, walk.correctCount(), walk.count);
        return;
    case AnswerWalk::Step::judge:
        pressExamFirst({}, walk.allRight());
        if (!exam && m_feedback == FeedbackState::wrong && judgedWrong)
            judgedWrong();
        return;
    }
}

void ChemDoneCycle::clearWrong()
{
    if (m_feedback != FeedbackState::wrong && m_feedback != FeedbackState::info)
        return;
    m_timer.cancel();
    set(FeedbackState::none);
}

void ChemDoneCycle::tell()
{
    if (m_feedback == FeedbackState::correct)
        return;
    m_timer.cancel();
    set(FeedbackState::info);
    m_timer = platform::time::after(std::chrono::milliseconds(kWrongMs), [this] {
        if (m_game)
            set(FeedbackState::none);
    });
}

void ChemDoneCycle::set(FeedbackState state)
{
    if (state == m_feedback)
        return;
    m_feedback = state;
    if (m_banner)
        m_banner->setState(state);
    if (m_changed)
        m_changed();
}

}  // namespace zirvel
