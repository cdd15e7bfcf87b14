#pragma once
// The reconnection delays of the standard Socket.IO client: the base delay doubles with every
// attempt, is spread by a random factor and capped.
#include <chrono>
#include <functional>

namespace platform::socketio {

struct BackoffSettings {
    std::chrono::milliseconds min{1000};
    std::chrono::milliseconds max{5000};
    double factor = 2.0;
    double jitter = 0.5; // 0 … 1
};

class Backoff {
public:
    using Settings = BackoffSettings;

    // `random` gives numbers in [0, 1); the system generator unless a test passes its own.
    explicit Backoff(Settings settings = Settings(), std::function<double()> random = {});

    // The delay before the next attempt; counts the attempt.
    std::chrono::milliseconds next();
    int attempts() const { return m_attempts; }
    void reset() { m_attempts = 0; }

private:
    Settings m_settings;
    std::function<double()> m_random;
    int m_attempts = 0;
};

} // namespace platform::socketio
