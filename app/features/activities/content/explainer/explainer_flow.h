#pragma once
// The stepping of the explainers (the concept animations, the concept intro and the slideshow):
// which step is on screen, the furthest one reached, the blue hint and the green finish, and the
// wait after which a step gives way to the next by itself. No scene items: the view listens to
// the hooks and redraws.
//
// Tearing the flow down stops everything it started: a finish cut short by leaving the page does
// not call the done action.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"

#include <chrono>
#include <functional>

namespace zirvel {

class ExplainerFlow {
public:
    static constexpr int kHintMs = 1600;
    static constexpr int kSuccessMs = 3000;

    struct Hooks {
        // Inside a teacher exam: DONE walks on and reports from the last step instead.
        std::function<bool()> inExam;
        std::function<void(int correct, int total)> report;
        // Read when the finish pause ends: a screen busy recording gets no second call.
        std::function<bool()> completing;
        std::function<void()> onDone;
        // At the press that starts the finish pause: the finish is certain from here on.
        std::function<void()> onFinishAhead;
        std::function<void()> stepChanged;
        std::function<void()> feedbackChanged;
    };

    ExplainerFlow(int count, std::chrono::milliseconds autoDuration, Hooks hooks);
    ~ExplainerFlow();
    ExplainerFlow(const ExplainerFlow&) = delete;
    // For the screen going away: a finish waiting out its success pause is carried out now
    // (unless the screen is already recording), so a solved explainer is never lost.
    void handOver();
    ExplainerFlow& operator=(const ExplainerFlow&) = delete;

    int step() const { return m_step; }
    int maxSeen() const { return m_maxSeen; }
    int count() const { return m_count; }
    bool isLast() const { return m_step >= m_count - 1; }
    bool reachedEnd() const { return m_maxSeen >= m_count - 1; }
    FeedbackState feedback() const { return m_feedback; }
    // The wait of the present step, 0 to 1; the progress bar shows it (full on the last step).
    double autoProgress() const;
    platform::time::AnimationController& autoController() { return m_auto; }

    // Clamped; the present step does nothing.
    void go(int index);
    void next() { go(m_step + 1); }
    void previous() { go(m_step - 1); }
    void pressDone();
    // Taken from the next wait on; the running one keeps its pace.
    void setAutoDuration(std::chrono::milliseconds duration);
    std::chrono::milliseconds autoDuration() const { return m_autoDuration; }

private:
    void restartAuto();
    void setFeedback(FeedbackState state);

    int m_count;
    int m_step = 0;
    int m_maxSeen = 0;
    FeedbackState m_feedback = FeedbackState::none;
    std::chrono::milliseconds m_autoDuration;
    Hooks m_hooks;
    platform::time::AnimationController m_auto;
    platform::time::Timer m_timer;
    bool m_finishPending = false;
};

}  // namespace zirvel
