#include "app/features/simulators/sims/heart_circulation/model/hc_pulse.h"

#include "platform/app/random.h"

#include <algorithm>
#include <cmath>

namespace zirvel::heartcirc {

HcPulse::HcPulse(std::uint64_t seed)
{
    platform::app::SeededRandom random(seed);
    m_restBpm = double(64 + random.nextInt(17));
}

double HcPulse::rate() const
{
    if (!m_sinceRun)
        return m_restBpm;
    return m_restBpm + (m_runPeak - m_restBpm) * std::exp(-*m_sinceRun / 90);
}

void HcPulse::advance(double dt)
{
    m_time += dt;
    if (m_runLeft > 0) {
        m_runLeft = std::max(m_runLeft - dt, 0.0);
        if (m_runLeft <= 0) {
            m_sinceRun = 0.0;
            m_runPeak = std::min(m_restBpm * 1.75, 150.0);
        }
        return;
    }
    if (m_sinceRun)
        *m_sinceRun += dt;
    m_beatPhase += dt * rate() / 60;
    while (m_beatPhase >= 1) {
        m_beatPhase -= 1;
        m_beatTimes.push_back(m_time);
        if (m_counting)
            ++m_actual;
    }
    while (!m_beatTimes.empty() && m_beatTimes.front() < m_time - kHcBeatWindow)
        m_beatTimes.pop_front();
    if (m_counting && m_time - m_countStart >= kHcCountSeconds)
        finish();
}

void HcPulse::finish()
{
    m_counting = false;
    const HcCount count{m_sinceRun ? HcCondition::afterRun : HcCondition::rest, m_tapped, m_actual};
    m_last = count;
    auto& list = count.condition == HcCondition::rest ? m_restCounts : m_runCounts;
    list.push_back(count);
    if (int(list.size()) > kHcKeptCounts)
        list.erase(list.begin());
}

void HcPulse::run()
{
    m_counting = false;
    m_runLeft = kHcRunSeconds;
}

void HcPulse::sit()
{
    m_counting = false;
    m_runLeft = 0;
    m_sinceRun.reset();
}

void HcPulse::startCount()
{
    if (running())
        return;
    m_counting = true;
    m_countStart = m_time;
    m_tapped = 0;
    m_actual = 0;
}

void HcPulse::tap()
{
    if (m_counting)
        ++m_tapped;
}

void HcPulse::clearResults()
{
    m_counting = false;
    m_restCounts.clear();
    m_runCounts.clear();
    m_last.reset();
}

std::optional<int> HcPulse::average(const std::vector<HcCount>& counts)
{
    if (counts.empty())
        return std::nullopt;
    double sum = 0;
    for (const HcCount& count : counts)
        sum += count.tapped * 4;
    return int(std::round(sum / double(counts.size())));
}

}  // namespace zirvel::heartcirc
