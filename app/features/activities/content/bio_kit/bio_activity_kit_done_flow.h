#pragma once
// The check cycle of the structured games: a red banner for a wrong check, a short green one for
// a right step, a longer green one before the game finishes, or the review of the answers. At
// most one feedback timer is pending; every operation cancels it first.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "platform/time/clock.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {
class ActivityGame;
}

namespace zirvel::biokit {

// The translated text of a right intermediate step.
QString bioStepCorrect();

class BioDoneFlow {
public:
    static constexpr int kWrongMs = 2200;
    static constexpr int kStepMs = 1100;
    static constexpr int kFinishMs = 3000;

    struct Hooks {
        // Rebuilds the host after the flow changed its fields on its own (a timer).
        std::function<void()> update;
        // The wrong state ended: the host forgets its wrong marks.
        std::function<void()> onWrongCleared;
    };

    explicit BioDoneFlow(Hooks hooks);
    // A finish still pending when the game goes away is carried out here rather than lost
    // (unless the screen is busy completing).
    ~BioDoneFlow();
    BioDoneFlow(const BioDoneFlow&) = delete;
    BioDoneFlow& operator=(const BioDoneFlow&) = delete;

    FeedbackState feedback() const { return m_feedback; }
    const std::optional<QString>& feedbackText() const { return m_feedbackText; }
    // The final result shows or the review is open: DONE is ignored.
    bool solved() const { return m_solved; }
    bool reviewing() const { return m_reviewing; }

    void showWrong();
    // Called inside the host's own update when the learner changes an answer.
    void clearWrong();
    void flashCorrect(const QString& text);
    void finishCorrect(std::function<void()> onDone, std::function<bool()> isBusy);
    // Finishes `game` after the green pause (unless its screen is completing by then), the
    // finish put on the disk at once (ActivityGame::finishAhead).
    void finishCorrect(ActivityGame* game);
    void finishWithReview();

    // DONE on answers checked one by one (`results`, true where right): inside an exam the score
    // goes to the exam; a solved game ignores it; all right finishes `game` after the green pause;
    // else `wrong` gets the indices of the wrong answers and the red banner shows.
    enum class Checked { reported, ignored, finishing, wrong };
    Checked pressChecked(ActivityGame* game, const std::vector<bool>& results, QSet<int>& wrong);

private:
    void changed();

    Hooks m_hooks;
    FeedbackState m_feedback = FeedbackState::none;
    std::optional<QString> m_feedbackText;
    bool m_solved = false;
    bool m_reviewing = false;
    platform::time::Timer m_timer;
    std::function<void()> m_pendingDone;
    std::function<bool()> m_pendingBusy;
};

}  // namespace zirvel::biokit
