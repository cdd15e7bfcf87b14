#pragma once
// The grazing lab's runs: twenty years over a fixed weather series with the herder's decisions,
// four years comparing the grazing plans at one herd, and the record of a one-year run with the
// learner's prediction.
#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include <array>
#include <optional>
#include <vector>

namespace zirvel::grazing {

struct GrSeasonYear {
    GrRain rain = GrRain::normal;
    GrWinter winter = GrWinter::normal;
};

struct GrDecision {
    GrHerdPolicy policy = GrHerdPolicy::grow;
    GrPlan plan = GrPlan::all;
    bool otorInDrought = false;

    GrDecision withPolicy(GrHerdPolicy p) const { return {p, plan, otorInDrought}; }
    GrDecision withPlan(GrPlan p) const { return {policy, p, otorInDrought}; }
    GrDecision withOtor(bool o) const { return {policy, plan, o}; }
    bool operator==(const GrDecision&) const = default;
};

constexpr int kGrYears = 20;
constexpr int kGrRotationYears = 4;

// The 20 years of weather series `index` modulo 3 (a negative index wraps too).
std::array<GrSeasonYear, kGrYears> grSeries(int index);

class GrYearsRun {
public:
    GrYearsRun(int seriesIndex, int startHerd);

    // Runs the next year under `decision` and returns it; a finished run stays as it is and
    // returns nothing.
    GrYearResultRef step(const GrDecision& decision);

    // The half that rests under the plan "rest" in year index `year`: the one with less cover,
    // else B in even years and A in odd ones.
    int restHalfFor(int year) const;

    int seriesIndex() const { return _seriesIndex; }
    int startHerd() const { return _startHerd; }
    const std::array<GrSeasonYear, kGrYears>& years() const { return _years; }
    const std::vector<GrYearResultRef>& results() const { return _results; }
    const std::vector<GrDecision>& decisions() const { return _decisions; }
    const GrPastureRef& pasture() const { return _pasture; }
    int herd() const { return _herd; }

    bool started() const { return !_results.empty(); }
    bool finished() const { return int(_results.size()) >= kGrYears; }
    // The rain of the next year (known ahead; the winter is not).
    std::optional<GrRain> nextRain() const;
    // 0.85, then the mean cover after each year.
    std::vector<double> coverSeries() const;
    // The herd entering each year, then the current herd.
    std::vector<int> herdSeries() const;

private:
    int _seriesIndex = 0;
    int _startHerd = 0;
    std::array<GrSeasonYear, kGrYears> _years{};
    std::vector<GrYearResultRef> _results;
    std::vector<GrDecision> _decisions;
    GrPastureRef _pasture;
    int _herd = 0;
};

// The smallest of 0.85 and the mean cover after each of the first ten years.
double grMinCoverKeep(const GrYearsRun& run);

// The largest starting herd of 0, 10, … 400 that keeps the cover at 60% or more for ten years
// with the herd kept, both halves grazed and no otor; 0 when none does.
int grCarryBest(int seriesIndex);

// The largest herd of 0 to 400 that does not thin the 0.7/0.7 start pasture in one normal year
// with the given goat share (0 when every herd thins it).
int grMaxHerdNoThinning(double goatShare);

class GrRotationRun {
public:
    GrRotationRun(int herd, GrPlan plan);

    // Runs the four years (the herd stays the same every year).
    void runAll();

    int herd() const { return _herd; }
    GrPlan plan() const { return _plan; }
    const std::vector<GrYearResultRef>& results() const { return _results; }
    const GrPastureRef& pasture() const { return _pasture; }
    // The condition of the last year, 1 before any.
    double condition() const;

private:
    int _herd = 0;
    GrPlan _plan = GrPlan::all;
    std::vector<GrYearResultRef> _results;
    GrPastureRef _pasture;
};

struct GrRotationRow {
    int herd = 0;
    GrPlan plan = GrPlan::all;
    GrPastureRef pasture;
    double condition = 1;
};

struct GrOneYearRun {
    GrYearResultRef result;
    GrPrediction prediction = GrPrediction::thin;
    int number = 0;

    bool predictionRight() const { return result->thinned() == (prediction == GrPrediction::thin); }
};

}  // namespace zirvel::grazing
