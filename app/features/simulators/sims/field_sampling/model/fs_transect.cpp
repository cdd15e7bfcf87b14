#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"

#include "app/features/simulators/sims/field_sampling/model/fs_field.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::fieldsampling {

double fsLessonAt(const FsProfile& profile, double x)
{
    if (!std::isfinite(x))
        x = 0;
    x = std::clamp(x, 0.0, 30.0);
    const int i = std::min(int(std::floor(x / 5)), 5);
    return profile[size_t(i)] + (x - 5.0 * i) / 5 * (profile[size_t(i) + 1] - profile[size_t(i)]);
}

std::vector<double> fsStations(double interval)
{
    std::vector<double> stations;
    if (!(interval > 0))
        return stations;
    for (double d = 0; d <= 30.000000001; d += interval)
        stations.push_back(d);
    return stations;
}

std::optional<double> FsTransectSim::nextDist() const
{
    const std::vector<double> all = stations();
    if (m_readings.size() >= all.size())
        return std::nullopt;
    return all[m_readings.size()];
}

bool FsTransectSim::complete() const
{
    return m_readings.size() >= stations().size();
}

void FsTransectSim::step()
{
    const auto next = nextDist();
    if (!next)
        return;
    m_readings.push_back(measure(*next));
    m_selected = int(m_readings.size()) - 1;
}

void FsTransectSim::measureAll()
{
    while (!complete())
        step();
}

FsReading FsTransectSim::measure(double x) const
{
    const long long seed = static_cast<long long>(m_seed) * 1009 + fsRound(10 * x);
    platform::app::SeededRandom rng(static_cast<std::uint64_t>(seed));
    FsReading r;
    r.dist = x;
    r.moisture = int(std::clamp<long long>(
        fsRound(fsLessonAt(kFsTransectMoisture, x) + fsGauss(rng) * 1.5), 0, 100));
    for (FsSpecies species : kFsSpecies) {
        const double c = fsLessonAt(fsCoverProfile(species), x);
        int cover = 0;
        if (c > 0) {
            const double u1 = std::max(rng.nextDouble(), 1e-12);
            const double u2 = rng.nextDouble();
            const double noise =
                std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2) * 2;
            cover = int(std::clamp<long long>(fsRound(c + noise), 0, 100));
        }
        r.cover[size_t(species)] = cover;
    }
    return r;
}

void FsTransectSim::setInterval(double value)
{
    if (value == m_interval || !(value > 0))
        return;
    m_interval = value;
    m_readings.clear();
    m_selected.reset();
}

void FsTransectSim::reset(int seed)
{
    m_seed = seed;
    m_readings.clear();
    m_selected.reset();
}

int fsMaxGrass(const std::vector<FsReading>& readings)
{
    int best = 0;
    for (const FsReading& r : readings)
        best = std::max(best, r.coverOf(FsSpecies::grass));
    return best;
}

bool fsIsPeak(const std::vector<FsReading>& readings, int index)
{
    if (index < 0 || index >= int(readings.size()))
        return false;
    const int grass = readings[size_t(index)].coverOf(FsSpecies::grass);
    return grass > 0 && grass >= fsMaxGrass(readings) - 3;
}

}  // namespace zirvel::fieldsampling
