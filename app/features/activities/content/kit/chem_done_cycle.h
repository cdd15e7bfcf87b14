#pragma once
// The DONE press of the chemistry games: the exam hook, the green pause before the game
// finishes and the red (or blue) pill that clears itself. One pending timer at a time; the
// game's inputs are read when the timer fires, so a screen that starts completing meanwhile
// gets no second done call. A success pause cut short by the game going away is handed over
// to the screen (the finish still runs) rather than lost.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/answer_walk.h"
#include "platform/time/clock.h"

#include <QPointer>
#include <functional>

namespace zirvel {

class ActivityGame;

class ChemDoneCycle {
public:
    static constexpr int kSuccessMs = 3000;
    static constexpr int kWrongMs = 2200;

    // `changed` runs whenever the feedback changes (the game redraws its banner); `banner`, when
    // given, is kept in step as well.
    ChemDoneCycle(ActivityGame* game, ActivityFeedbackBanner* banner = nullptr,
                  std::function<void()> changed = {});
    ~ChemDoneCycle();
    ChemDoneCycle(const ChemDoneCycle&) = delete;
    ChemDoneCycle& operator=(const ChemDoneCycle&) = delete;

    void setBanner(ActivityFeedbackBanner* banner) { m_banner = banner; }
    FeedbackState feedback() const { return m_feedback; }
    bool successPending() const { return m_finishPending; }

    // Offers the score to the exam first; outside an exam judges the game. An exploration passes
    // `info` as the unsolved state to show its hint instead of the red pill.
    void pressStandard(int correct, int total, bool solved,
                       FeedbackState unsolved = FeedbackState::wrong);
    // Inside an exam runs only `examStep` (reporting or moving between items); outside one
    // judges the game.
    void pressExamFirst(const std::function<void()>& examStep, bool solved,
                        FeedbackState unsolved = FeedbackState::wrong);
    // A game of rounds: outside an exam a solved press ends its green pause with `nextRound`
    // (when the game is still shown) instead of finishing; the last round passes none.
    void pressRound(const std::function<void()>& examStep, bool solved,
                    std::function<void()> nextRound);
    // A game of pages walked by DONE (`AnswerWalk::done`): a settled game ignores the press; a
    // move clears the pill (outside an exam) and turns to the page with `goTo`; the exam gets
    // its report; otherwise the whole game is judged, and `judgedWrong` runs after a wrong one.
    void pressPaged(const AnswerWalk& walk, const std::function<void(int)>& goTo,
                    const std::function<void()>& judgedWrong = {});
    // The learner changed an answer: a red or blue pill goes at once; a success stays.
    void clearWrong();
    // A word that judges nothing (a refused move, a press with nothing to check yet): the blue
    // pill for as long as a red one stays. A success under way stays.
    void tell();

private:
    void judge(bool solved, FeedbackState unsolved, std::function<void()> nextRound = {});
    void set(FeedbackState state);

    QPointer<ActivityGame> m_game;
    QPointer<ActivityFeedbackBanner> m_banner;
    std::function<void()> m_changed;
    FeedbackState m_feedback = FeedbackState::none;
    bool m_finishPending = false;
    platform::time::Timer m_timer;
};

}  // namespace zirvel
