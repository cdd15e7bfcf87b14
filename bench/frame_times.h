#pragma once
// Frame-time budget of a screen benchmark: each frame is timed on its own and the median and the
// 99th percentile are reported next to the mean, since one slow frame in a hundred is a visible
// stutter that a mean hides. Screen benchmarks run a fixed number of frames (kFrames).
//
// Next to them, `proc_cpu_ms`: the CPU time the whole process spent per frame, on every thread.
// A frame that fills on Qt's pool (raster_threads.h) waits for that thread, so the calling
// thread's CPU time leaves the filling out; and on a loaded machine the clock also counts the
// time the threads waited for a core, which this figure does not.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZIRVEL_BENCH_CALLGRIND 1
#endif

namespace bench {

inline constexpr int kFrames = 300;

// CPU time of the whole process so far (user and system, all threads), in milliseconds.
inline double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The process's CPU time per iteration of a benchmark loop that does not time single frames:
// made before the loop, reported after it.
class ProcessCpu {
public:
    ProcessCpu()
        : m_start(processCpuMs())
    {
    }
    void report(benchmark::State& state) const
    {
        if (state.iterations() > 0)
            state.counters["proc_cpu_ms"] = (processCpuMs() - m_start) / double(state.iterations());
    }

private:
    double m_start;
};

class FrameTimes {
public:
    FrameTimes() { m_ms.reserve(kFrames); }

    // Times one frame drawn by `frame`.
    // Under callgrind (bench/callgrind_frames.sh) each frame's instructions are written out on
    // their own: the counts before it are dropped, and the frame's are dumped after it.
    template <class F> void time(F&& frame)
    {
#ifdef ZIRVEL_BENCH_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
        const double cpu = processCpuMs();
        const auto start = std::chrono::steady_clock::now();
        frame();
#ifdef ZIRVEL_BENCH_CALLGRIND
        CALLGRIND_DUMP_STATS_AT("frame");
#endif
        m_ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        m_cpuMs += processCpuMs() - cpu;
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
        // ZIRVEL_BENCH_FRAME_LOG=<file> appends each frame's time, one line per frame, to find
        // which frames of a run are the slow ones.
        if (const char* log = std::getenv("ZIRVEL_BENCH_FRAME_LOG"); log && *log) {
            if (std::FILE* out = std::fopen(log, "a")) {
                std::fprintf(out, "# %lld frames\n", static_cast<long long>(m_ms.size()));
                for (size_t i = 0; i < m_ms.size(); ++i)
                    std::fprintf(out, "%zu %.3f\n", i, m_ms[i]);
                std::fclose(out);
            }
        }
        state.counters["p50_ms"] = percentile(50);
        state.counters["p99_ms"] = percentile(99);
        if (!m_ms.empty())
            state.counters["proc_cpu_ms"] = m_cpuMs / double(m_ms.size());
    }

private:
    std::vector<double> m_ms;
    double m_cpuMs = 0;
};

}  // namespace bench
