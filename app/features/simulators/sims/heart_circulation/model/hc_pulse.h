#pragma once
// A person's wrist pulse for a counting exercise: the learner taps at every beat for 15 seconds
// and the count times four is beats a minute. The person sits at rest or runs (two seconds of
// model time stand for a minute of running), after which the rate is high and falls back with a
// time constant of 90 s. The newest three counts are kept for rest and for after running.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

namespace zirvel::heartcirc {

enum class HcCondition { rest, afterRun };

inline constexpr double kHcCountSeconds = 15;
inline constexpr double kHcRunSeconds = 2;
inline constexpr double kHcBeatWindow = 5;
inline constexpr int kHcKeptCounts = 3;

struct HcCount {
    HcCondition condition = HcCondition::rest;
    int tapped = 0;
    int actual = 0;
    // Off by at most one beat.
    bool accurate() const { return std::abs(tapped - actual) < 2; }
    int perMinute() const { return tapped * 4; }
};

class HcPulse {
public:
    // The resting rate, 64..80, comes from a generator seeded with the seed.
    explicit HcPulse(std::uint64_t seed);

    double restBpm() const { return m_restBpm; }
    double time() const { return m_time; }
    double beatPhase() const { return m_beatPhase; }
    const std::deque<double>& beatTimes() const { return m_beatTimes; }
    std::optional<double> sinceRun() const { return m_sinceRun; }
    double runPeak() const { return m_runPeak; }
    double runLeft() const { return m_runLeft; }
    bool running() const { return m_runLeft > 0; }
    bool counting() const { return m_counting; }
    double countStart() const { return m_countStart; }
    int tapped() const { return m_tapped; }
    int actual() const { return m_actual; }
    const std::optional<HcCount>& last() const { return m_last; }
    const std::vector<HcCount>& restCounts() const { return m_restCounts; }
    const std::vector<HcCount>& runCounts() const { return m_runCounts; }
    // The rate now: at rest, or on the way back from the run's peak.
    double rate() const;

    void advance(double dt);
    void run();
    void sit();
    // Ignored while running.
    void startCount();
    void tap();
    void clearResults();

    // Mean of tapped × 4 over the counts, rounded half away from zero; none for no counts.
    static std::optional<int> average(const std::vector<HcCount>& counts);

private:
    void finish();

    double m_restBpm = 72;
    double m_time = 0;
    double m_beatPhase = 0.35;
    std::deque<double> m_beatTimes;
    std::optional<double> m_sinceRun;
    double m_runPeak = 0;
    double m_runLeft = 0;
    bool m_counting = false;
    double m_countStart = 0;
    int m_tapped = 0;
    int m_actual = 0;
    std::optional<HcCount> m_last;
    std::vector<HcCount> m_restCounts;
    std::vector<HcCount> m_runCounts;
};

}  // namespace zirvel::heartcirc
