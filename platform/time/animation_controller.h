#pragma once
// A value that runs between 0 and 1 over a duration on the frame ticker. Progress is linear in
// time; readers shape it with a curve. Runs count from the first pulse after they start (that
// pulse shows the start value), like every ticker here.
#include "platform/time/clock.h"
#include "platform/time/ticker.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {

enum class AnimationStatus {
    Dismissed, // stopped at 0
    Forward,   // running (or stopped) on the way to 1
    Reverse,   // running (or stopped) on the way to 0
    Completed, // stopped at 1
};

class AnimationController {
public:
    explicit AnimationController(std::chrono::milliseconds duration, double initialValue = 0);
    ~AnimationController();
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    double value() const { return m_value; }
    AnimationStatus status() const { return m_status; }
    bool isAnimating() const { return m_ticker.isActive(); }
    bool isCompleted() const { return m_status == AnimationStatus::Completed; }
    bool isDismissed() const { return m_status == AnimationStatus::Dismissed; }
    bool isRepeating() const { return m_mode == Mode::Repeat; }
    bool isDelayed() const { return m_delay.isActive(); }

    std::chrono::milliseconds duration() const { return m_duration; }
    // A running run keeps its current value and target and takes the new pace from here; a
    // running repeat takes it as its new period.
    void setDuration(std::chrono::milliseconds duration);
    // The period of the running repeat (the duration unless repeat() was given one).
    std::chrono::milliseconds repeatPeriod() const { return m_period; }

    // Runs to 1 (from `from` when given, else from the current value). The time taken is the
    // duration scaled by the distance left, so a half-way value takes half the duration.
    void forward(std::optional<double> from = std::nullopt);
    // Runs to 0 in the same way.
    void reverse(std::optional<double> from = std::nullopt);
    // forward() after a delay; any other command before then cancels it.
    void forwardAfter(std::chrono::milliseconds delay, std::optional<double> from = std::nullopt);
    // Runs to `target` in [0, 1] over the given time (default: the duration scaled by distance).
    void animateTo(double target, std::optional<std::chrono::milliseconds> time = std::nullopt);
    // Repeats endlessly from the current value: 0 → 1, jumping back to 0, or 0 → 1 → 0 when
    // `reverse`. A period that differs from the running one restarts from the current value.
    void repeat(bool reverse = false,
                std::optional<std::chrono::milliseconds> period = std::nullopt);
    // Stops where it is; the status stays as it was.
    void stop();
    // Stops and sets the value (clamped to [0, 1]); listeners hear of it.
    void setValue(double value);
    // Stops and goes back to 0 without ever reporting completion.
    void reset() { setValue(0); }

    // Called on every change of the value. Returns an id for remove().
    int addListener(std::function<void()> listener);
    // Called on every change of the status.
    int addStatusListener(std::function<void(AnimationStatus)> listener);
    void removeListener(int id);

    // Pauses the ticker while the query answers true (a hidden subtree); time stands still.
    void setMuteQuery(std::function<bool()> query) { m_ticker.setMuteQuery(std::move(query)); }

private:
    enum class Mode { Idle, Run, Repeat };
    // Returns false when a listener destroyed this controller.
    bool changeValue(double value);
    bool changeStatus(AnimationStatus status);
    void startRun(double target, Micros timeUs);
    void tick(Micros elapsed);

    Ticker m_ticker;
    Timer m_delay;
    std::chrono::milliseconds m_duration;
    std::chrono::milliseconds m_period;
    double m_value;
    AnimationStatus m_status;
    Mode m_mode = Mode::Idle;
    // The current run or repeat.
    double m_from = 0;
    double m_to = 0;
    Micros m_runUs = 0;
    bool m_reverseRepeat = false;

    struct Listener {
        int id;
        std::function<void()> onValue;
        std::function<void(AnimationStatus)> onStatus;
    };
    std::vector<Listener> m_listeners;
    int m_lastId = 0;
    std::shared_ptr<bool> m_alive;
};

} // namespace platform::time
