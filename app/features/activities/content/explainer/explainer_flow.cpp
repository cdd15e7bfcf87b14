#include "app/features/activities/content/explainer/explainer_flow.h"

#include <algorithm>

namespace zirvel {

using platform::time::AnimationStatus;

ExplainerFlow::ExplainerFlow(int count, std::chrono::milliseconds autoDuration, Hooks hooks)
    : m_count(std::max(1, count))
    , m_autoDuration(autoDuration)
    , m_hooks(std::move(hooks))
    , m_auto(autoDuration)
{
    m_auto.addStatusListener([this](AnimationStatus status) {
        if (status == AnimationStatus::Completed && !isLast())
            next();
    });
    restartAuto();
}

ExplainerFlow::~ExplainerFlow()
{
    m_timer.cancel();
}

void ExplainerFlow::handOver()
{
    if (!m_finishPending)
        return;
    m_finishPending = false;
    m_timer.cancel();
    if (m_hooks.completing && m_hooks.completing())
        return;
    if (m_hooks.onDone)
        m_hooks.onDone();
}

double ExplainerFlow::autoProgress() const
{
    return isLast() ? 1.0 : m_auto.value();
}

void ExplainerFlow::go(int index)
{
    index = std::clamp(index, 0, m_count - 1);
    if (index == m_step)
        return;
    m_step = index;
    m_maxSeen = std::max(m_maxSeen, index);
    if (m_hooks.stepChanged)
        m_hooks.stepChanged();
    restartAuto();
}

void ExplainerFlow::restartAuto()
{
    m_auto.stop();
    if (m_auto.duration() != m_autoDuration)
        m_auto.setDuration(m_autoDuration);
    m_auto.setValue(0);
    if (!isLast())
        m_auto.forward();
}

void ExplainerFlow::setAutoDuration(std::chrono::milliseconds duration)
{
    m_autoDuration = duration;
}

void ExplainerFlow::setFeedback(FeedbackState state)
{
    if (state == m_feedback)
        return;
    m_feedback = state;
    if (m_hooks.feedbackChanged)
        m_hooks.feedbackChanged();
}

void ExplainerFlow::pressDone()
{
    if (m_hooks.inExam && m_hooks.inExam()) {
        if (!isLast()) {
            next();
            return;
        }
        m_auto.stop();
        if (m_hooks.report)
            m_hooks.report(m_maxSeen + 1, m_count);
        return;
    }
    if (m_feedback == FeedbackState::correct)
        return;
    m_timer.cancel();
    if (reachedEnd()) {
        m_auto.stop();
        setFeedback(FeedbackState::correct);
        m_finishPending = true;
        if (m_hooks.onFinishAhead)
            m_hooks.onFinishAhead();
        m_timer = platform::time::after(std::chrono::milliseconds(kSuccessMs), [this] {
            m_finishPending = false;
            setFeedback(FeedbackState::none);
            if (m_hooks.completing && m_hooks.completing())
                return;
            if (m_hooks.onDone)
                m_hooks.onDone();
        });
        return;
    }
    setFeedback(FeedbackState::info);
    m_timer = platform::time::after(std::chrono::milliseconds(kHintMs),
                                    [this] { setFeedback(FeedbackState::none); });
    next();
}

}  // namespace zirvel
