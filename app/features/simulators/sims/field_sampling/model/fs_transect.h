#pragma once
// The belt transect: 30 m from a lake shore up a dry slope, read at stations every 2, 5 or 10 m.
// Each reading (soil moisture and the cover of three species) is drawn from smooth profiles plus
// noise, seeded by the run's seed and the distance, so one distance always reads the same.
#include "platform/app/random.h"

#include <array>
#include <optional>
#include <vector>

namespace zirvel::fieldsampling {

enum class FsSpecies { sedge, grass, wormwood };
inline constexpr std::array<FsSpecies, 3> kFsSpecies = {FsSpecies::sedge, FsSpecies::grass,
                                                        FsSpecies::wormwood};

// Seven values at 0, 5, 10, 15, 20, 25 and 30 m.
using FsProfile = std::array<double, 7>;

// The expected cover of each species in per cent, in species order.
inline constexpr std::array<FsProfile, 3> kFsTransectCover = {{
    {80, 60, 35, 15, 5, 0, 0},
    {0, 5, 20, 35, 45, 40, 30},
    {0, 0, 2, 5, 10, 20, 30},
}};
// Soil moisture in per cent.
inline constexpr FsProfile kFsTransectMoisture = {65, 52, 40, 30, 22, 18, 15};

inline const FsProfile& fsCoverProfile(FsSpecies species)
{
    return kFsTransectCover[size_t(species)];
}

// The profile at x: x clamped to 0..30, the straight line between the two knots around it.
double fsLessonAt(const FsProfile& profile, double x);

// The station distances: 0, then repeated additions of the spacing while the sum does not
// exceed 30 (with 1e-9 of room for the rounding the sums carry). The spacing must be positive.
std::vector<double> fsStations(double interval);

struct FsReading {
    double dist = 0;
    int moisture = 0;
    std::array<int, 3> cover{};  // per cent, in species order

    int coverOf(FsSpecies species) const { return cover[size_t(species)]; }
};

// The largest grass cover among the readings, 0 when there are none.
int fsMaxGrass(const std::vector<FsReading>& readings);
// Reading `index` is a grass peak: its cover above 0 and at least the largest minus 3.
bool fsIsPeak(const std::vector<FsReading>& readings, int index);

class FsTransectSim {
public:
    int seed() const { return m_seed; }
    double interval() const { return m_interval; }
    const std::vector<FsReading>& readings() const { return m_readings; }
    std::optional<int> selected() const { return m_selected; }
    void setSelected(std::optional<int> index) { m_selected = index; }

    std::vector<double> stations() const { return fsStations(m_interval); }
    std::optional<double> nextDist() const;
    bool complete() const;
    void step();
    void measureAll();
    FsReading measure(double x) const;
    // A new spacing clears the readings and the selection; a spacing that is not positive is
    // refused.
    void setInterval(double value);
    void reset(int seed);
    int maxCover() const { return fsMaxGrass(m_readings); }
    bool isPeak(int index) const { return fsIsPeak(m_readings, index); }

private:
    int m_seed = 3;
    double m_interval = 5;
    std::vector<FsReading> m_readings;
    std::optional<int> m_selected;
};

}  // namespace zirvel::fieldsampling
