#pragma once
// Waits that may still be pending when the process ends (a sleep, a request on the wire) register
// how to cancel them. At shutdown every one is cancelled: its coroutine resumes with an error,
// unwinds and frees its frame, instead of staying suspended until the process is gone.
#include <cstdint>
#include <exception>
#include <functional>

namespace platform::time {

// Thrown into a sleep that was cancelled at shutdown.
struct ShutdownCancelled : std::exception {
    const char* what() const noexcept override { return "cancelled at shutdown"; }
};

// `cancel` must end the wait (resuming its coroutine now or from the event loop).
std::uint64_t registerPendingWork(std::function<void()> cancel);
void unregisterPendingWork(std::uint64_t id);
// How many waits are registered now.
std::size_t pendingWorkCount();

// Cancels every registered wait and runs the event loop so the coroutines unwind; repeats while
// the unwinding starts new waits (a retry, a sleep in a catch), for a bounded number of rounds.
// Called once when the app or a test program ends, with the event loop's application alive.
void cancelPendingWork();

} // namespace platform::time
