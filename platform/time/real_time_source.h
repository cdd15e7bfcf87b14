#pragma once
#include "platform/time/clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <unordered_map>

class QTimer;

namespace platform::time {

// Timers and frames from Qt's event loop (precise timers: coarse ones may fire early).
class RealTimeSource final : public TimeSource {
public:
    RealTimeSource();
    ~RealTimeSource() override;
    QDateTime now() const override;
    Micros monotonicUs() const override;
    void cancel(std::uint64_t id) override;
    bool isActive(std::uint64_t id) const override;

protected:
    std::uint64_t schedule(Micros delay, Micros period, std::function<void()> callback) override;
    void framesNeeded(bool needed) override;

private:
    QObject m_owner;
    QElapsedTimer m_elapsed;
    std::unordered_map<std::uint64_t, QTimer*> m_timers;
    QTimer* m_frameTimer = nullptr;
};

}  // namespace platform::time
