#pragma once
// Frame-time budget of a screen benchmark: each frame is timed on its own and the median and the
// 99th percentile are reported next to the mean, since one slow frame in a hundred is a visible
// stutter that a mean hides. Screen benchmarks run a fixed number of frames (kFrames).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

inline constexpr int kFrames = 300;

class FrameTimes {
public:
    FrameTimes() { m_ms.reserve(kFrames); }

    // Times one frame drawn by `frame`.
    template <class F> void time(F&& frame)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        m_ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }

    // The nearest-rank percentile (0 < p ≤ 100) of the frames timed so far, in milliseconds.
    double percentile(double p) const
    {
        if (m_ms.empty())
            return 0;
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = size_t(std::ceil(p / 100.0 * double(sorted.size())));
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }

    void report(benchmark::State& state) const
    {
        state.counters["p50_ms"] = percentile(50);
        state.counters["p99_ms"] = percentile(99);
    }

private:
    std::vector<double> m_ms;
};

}  // namespace bench
