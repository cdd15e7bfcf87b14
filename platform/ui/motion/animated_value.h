#pragma once
// Implicitly animated values: give a new target and the value moves there from wherever it is,
// over the duration and curve, on the frame ticker.
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/ui/motion/tween.h"

#include <Qt>
#include <chrono>
#include <functional>

namespace platform::ui {

// An alignment as fractions: −1 is the left (top) edge, 0 the centre, 1 the right (bottom) edge,
// so that it can animate between Qt's flag alignments.
struct FractionalAlignment {
    double x = 0;
    double y = 0;

    static FractionalAlignment from(Qt::Alignment alignment);
    // Top-left of a child of `child` size placed in `box`.
    QPointF place(const QSizeF& child, const QRectF& box) const;
    friend bool operator==(const FractionalAlignment&, const FractionalAlignment&) = default;
};
inline FractionalAlignment interpolate(const FractionalAlignment& a, const FractionalAlignment& b,
                                       double t)
{
    return {interpolate(a.x, b.x, t), interpolate(a.y, b.y, t)};
}

// The start delay of the i-th entry of a list that comes in one after another.
inline std::chrono::milliseconds
staggered(int index, std::chrono::milliseconds first = std::chrono::milliseconds(300),
          std::chrono::milliseconds step = std::chrono::milliseconds(50))
{
    return first + step * index;
}

template <typename T> class AnimatedValue {
public:
    explicit AnimatedValue(T initial = T{},
                           std::chrono::milliseconds duration = std::chrono::milliseconds(200),
                           time::Curve curve = time::curves::linear)
        : m_from(initial)
        , m_to(initial)
        , m_value(initial)
        , m_curve(std::move(curve))
        , m_controller(duration, 1.0)
    {
        m_controller.addListener([this] {
            m_value = interpolate(m_from, m_to, m_curve(m_controller.value()));
            if (m_onChanged)
                m_onChanged();
        });
        m_controller.addStatusListener([this](time::AnimationStatus status) {
            if (status != time::AnimationStatus::Completed || !m_onEnd)
                return;
            auto onEnd = std::move(m_onEnd);
            m_onEnd = {};
            onEnd();
        });
    }

    const T& value() const { return m_value; }
    const T& target() const { return m_to; }
    bool isAnimating() const { return m_controller.isAnimating() || m_controller.isDelayed(); }

    void setDuration(std::chrono::milliseconds duration) { m_controller.setDuration(duration); }
    void setCurve(time::Curve curve) { m_curve = std::move(curve); }
    // Called on every change of the value (repaint or relayout there).
    void onChanged(std::function<void()> callback) { m_onChanged = std::move(callback); }
    // Pauses while the query answers true (see mutedWhileHidden()).
    void setMuteQuery(std::function<bool()> query) { m_controller.setMuteQuery(std::move(query)); }

    // Retargets from the current value over the whole duration. The same target again changes
    // nothing. `onEnd` runs once when this run arrives; a newer target drops it.
    void animateTo(const T& target, std::function<void()> onEnd = {})
    {
        if (target == m_to && (isAnimating() || m_value == target)) {
            if (onEnd && !isAnimating())
                onEnd();
            else if (onEnd)
                m_onEnd = std::move(onEnd);
            return;
        }
        m_from = m_value;
        m_to = target;
        m_onEnd = std::move(onEnd);
        m_controller.forward(0.0);
    }
    // Animation on first build: shows `from` at once and moves to `to` after the delay.
    void animateIn(const T& from, const T& to,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0),
                   std::function<void()> onEnd = {})
    {
        jumpTo(from);
        m_to = to;
        m_onEnd = std::move(onEnd);
        if (delay.count() > 0)
            m_controller.forwardAfter(delay, 0.0);
        else
            m_controller.forward(0.0);
    }
    // Stops and shows the value at once, without the end callback.
    void jumpTo(const T& value)
    {
        m_onEnd = {};
        m_controller.stop();
        m_from = m_to = m_value = value;
        if (m_onChanged)
            m_onChanged();
    }

private:
    T m_from, m_to, m_value;
    time::Curve m_curve;
    std::function<void()> m_onChanged;
    std::function<void()> m_onEnd;
    time::AnimationController m_controller;
};

} // namespace platform::ui
