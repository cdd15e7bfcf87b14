#include "platform/time/animation_controller.h"

#include <algorithm>
#include <cmath>

namespace platform::time {

namespace {
Micros toUs(std::chrono::milliseconds ms)
{
    return std::max<Micros>(0, Micros(ms.count()) * 1000);
}
} // namespace

AnimationController::AnimationController(std::chrono::milliseconds duration, double initialValue)
    : m_ticker([this](Micros elapsed) { tick(elapsed); })
    , m_duration(duration)
    , m_period(duration)
    , m_value(std::clamp(initialValue, 0.0, 1.0))
    , m_status(m_value >= 1 ? AnimationStatus::Completed : AnimationStatus::Dismissed)
    , m_alive(std::make_shared<bool>(true))
{
    if (m_value > 0 && m_value < 1)
        m_status = AnimationStatus::Forward;
}

AnimationController::~AnimationController()
{
    *m_alive = false;
}

void AnimationController::setDuration(std::chrono::milliseconds duration)
{
    m_duration = duration;
    if (m_mode == Mode::Run && m_ticker.isActive())
        startRun(m_to, Micros(std::llround(std::abs(m_to - m_value) * double(toUs(duration)))));
    else if (m_mode == Mode::Repeat && m_ticker.isActive())
        repeat(m_reverseRepeat, duration);
}

void AnimationController::forward(std::optional<double> from)
{
    m_delay.cancel();
    if (from && !changeValue(std::clamp(*from, 0.0, 1.0)))
        return;
    animateTo(1);
}

void AnimationController::reverse(std::optional<double> from)
{
    m_delay.cancel();
    if (from && !changeValue(std::clamp(*from, 0.0, 1.0)))
        return;
    animateTo(0);
}

void AnimationController::forwardAfter(std::chrono::milliseconds delay, std::optional<double> from)
{
    m_delay = after(delay, [this, from] { forward(from); });
}

void AnimationController::animateTo(double target, std::optional<std::chrono::milliseconds> time)
{
    m_delay.cancel();
    target = std::clamp(target, 0.0, 1.0);
    const Micros us =
        time ? toUs(*time)
             : Micros(std::llround(std::abs(target - m_value) * double(toUs(m_duration))));
    startRun(target, us);
}

void AnimationController::startRun(double target, Micros timeUs)
{
    m_ticker.stop();
    m_mode = Mode::Run;
    m_from = m_value;
    m_to = target;
    m_runUs = timeUs;
    if (timeUs <= 0 || m_from == m_to) {
        m_mode = Mode::Idle;
        if (m_value != target && !changeValue(target))
            return;
        if (target >= 1)
            changeStatus(AnimationStatus::Completed);
        else if (target <= 0)
            changeStatus(AnimationStatus::Dismissed);
        return;
    }
    if (!changeStatus(target > m_from ? AnimationStatus::Forward : AnimationStatus::Reverse))
        return;
    m_ticker.start();
}

void AnimationController::repeat(bool reverse, std::optional<std::chrono::milliseconds> period)
{
    m_delay.cancel();
    m_ticker.stop();
    m_mode = Mode::Repeat;
    m_reverseRepeat = reverse;
    m_period = period.value_or(m_duration);
    m_from = m_value;
    m_runUs = toUs(m_period);
    if (m_runUs <= 0) {
        stop();
        return;
    }
    if (!changeStatus(AnimationStatus::Forward))
        return;
    m_ticker.start();
}

void AnimationController::stop()
{
    m_delay.cancel();
    m_ticker.stop();
    m_mode = Mode::Idle;
}

void AnimationController::setValue(double value)
{
    stop();
    value = std::clamp(value, 0.0, 1.0);
    if (!changeValue(value))
        return;
    if (value <= 0)
        changeStatus(AnimationStatus::Dismissed);
    else if (value >= 1)
        changeStatus(AnimationStatus::Completed);
    else if (m_status == AnimationStatus::Dismissed || m_status == AnimationStatus::Completed)
        changeStatus(AnimationStatus::Forward);
}

void AnimationController::tick(Micros elapsed)
{
    if (m_mode == Mode::Repeat) {
        // The repeat starts at phase m_from, going up.
        const double total = m_from + double(elapsed) / double(m_runUs);
        const double cycle = std::floor(total);
        const double phase = total - cycle;
        const bool down = m_reverseRepeat && std::fmod(cycle, 2.0) == 1.0;
        changeValue(down ? 1 - phase : phase);
        return;
    }
    const double t = std::min(1.0, double(elapsed) / double(m_runUs));
    if (t < 1) {
        changeValue(m_from + (m_to - m_from) * t);
        return;
    }
    m_ticker.stop();
    m_mode = Mode::Idle;
    if (!changeValue(m_to))
        return;
    if (m_to >= 1)
        changeStatus(AnimationStatus::Completed);
    else if (m_to <= 0)
        changeStatus(AnimationStatus::Dismissed);
}

bool AnimationController::changeValue(double value)
{
    m_value = value;
    auto alive = m_alive;
    // Listeners may add or remove listeners: walk a snapshot of ids.
    std::vector<int> ids;
    for (const auto& l : m_listeners)
        if (l.onValue)
            ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == m_listeners.end())
            continue;
        auto callback = it->onValue;
        callback();
        if (!*alive)
            return false;
    }
    return true;
}

bool AnimationController::changeStatus(AnimationStatus status)
{
    if (status == m_status)
        return true;
    m_status = status;
    auto alive = m_alive;
    std::vector<int> ids;
    for (const auto& l : m_listeners)
        if (l.onStatus)
            ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == m_listeners.end())
            continue;
        auto callback = it->onStatus;
        callback(status);
        if (!*alive)
            return false;
    }
    return true;
}

int AnimationController::addListener(std::function<void()> listener)
{
    m_listeners.push_back({++m_lastId, std::move(listener), {}});
    return m_lastId;
}

int AnimationController::addStatusListener(std::function<void(AnimationStatus)> listener)
{
    m_listeners.push_back({++m_lastId, {}, std::move(listener)});
    return m_lastId;
}

void AnimationController::removeListener(int id)
{
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

} // namespace platform::time
