#pragma once
// A value animated from one value to another over a duration on the frame ticker. Time counts
// from the first frame after start (that frame shows the start value), like every ticker here.
#include "platform/time/curves.h"
#include "platform/time/ticker.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace platform::ui {

inline double interpolate(double a, double b, double t)
{
    return a + (b - a) * t;
}
inline QPointF interpolate(const QPointF& a, const QPointF& b, double t)
{
    return a + (b - a) * t;
}
inline QSizeF interpolate(const QSizeF& a, const QSizeF& b, double t)
{
    return a + (b - a) * t;
}
inline QRectF interpolate(const QRectF& a, const QRectF& b, double t)
{
    return {interpolate(a.topLeft(), b.topLeft(), t), interpolate(a.size(), b.size(), t)};
}
// Per channel (alpha included); overshooting curves are clamped to valid channels.
QColor interpolate(const QColor& a, const QColor& b, double t);

// The clock of a tween, independent of the value type.
class TweenClock {
public:
    TweenClock();
    ~TweenClock();
    TweenClock(const TweenClock&) = delete;
    TweenClock& operator=(const TweenClock&) = delete;

    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }
    std::chrono::milliseconds duration() const { return m_duration; }
    void setCurve(time::Curve curve) { m_curve = std::move(curve); }
    bool isRunning() const { return m_ticker.isActive(); }
    // Linear progress of the current run in [0, 1].
    double progress() const { return m_progress; }

protected:
    // Starts a run; a zero duration finishes at once. Returns false when the object was
    // destroyed by a callback.
    bool run();
    void halt() { m_ticker.stop(); }
    // False once this object is destroyed; kept on the stack around callbacks.
    std::shared_ptr<bool> aliveFlag() const { return m_alive; }
    // Called with the curved progress (exactly 1 on the last call of a run).
    virtual void step(double curved) = 0;
    virtual void finished() = 0;

private:
    bool tick(time::Micros elapsed);

    time::Ticker m_ticker;
    std::chrono::milliseconds m_duration{300};
    time::Curve m_curve = time::curves::linear;
    double m_progress = 0;
    std::shared_ptr<bool> m_alive;
};

template <typename T> class Tween final : public TweenClock {
public:
    using ValueCallback = std::function<void(const T&)>;

    explicit Tween(T initial = T{})
        : m_from(initial)
        , m_to(initial)
        , m_value(initial)
    {
    }

    // Called with every new value (also the start value when a run starts).
    void onValue(ValueCallback callback) { m_onValue = std::move(callback); }
    // Called once when a run reaches its end (not when cancelled or jumped).
    void onDone(std::function<void()> callback) { m_onDone = std::move(callback); }

    void start(const T& from, const T& to)
    {
        m_from = from;
        m_to = to;
        m_value = from;
        if (m_onValue) {
            auto alive = aliveFlag();
            m_onValue(m_value);
            if (!*alive)
                return;
        }
        run();
    }
    // Retargets: a new run from the current value, with the full duration.
    void animateTo(const T& to) { start(m_value, to); }
    // Stops where it is, without the done callback.
    void cancel() { halt(); }
    // Stops and sets the value.
    void jumpTo(const T& value)
    {
        halt();
        m_from = m_to = m_value = value;
        if (m_onValue)
            m_onValue(m_value);
    }

    const T& value() const { return m_value; }
    const T& from() const { return m_from; }
    const T& target() const { return m_to; }

private:
    void step(double curved) override
    {
        m_value = interpolate(m_from, m_to, curved);
        if (m_onValue)
            m_onValue(m_value);
    }
    void finished() override
    {
        if (m_onDone)
            m_onDone();
    }

    T m_from, m_to, m_value;
    ValueCallback m_onValue;
    std::function<void()> m_onDone;
};

} // namespace platform::ui
