#include "app/features/simulators/sims/grazing/model/gr_runs.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

namespace {

struct SeriesText {
    const char* rain;
    std::array<int, 2> zudYears;  // counted from 1; 0 is no year
};

constexpr SeriesText kSeries[3] = {
    {"ngndngnddngnndngnndn", {9, 16}},
    {"gnnndngnndnngnddnngn", {6, 15}},
    {"nndngnngnnddngnndnng", {12, 0}},
};

GrDecision carryDecision()
{
    return GrDecision{GrHerdPolicy::keep, GrPlan::all, false};
}

}  // namespace

std::array<GrSeasonYear, kGrYears> grSeries(int index)
{
    const SeriesText& s = kSeries[((index % 3) + 3) % 3];
    std::array<GrSeasonYear, kGrYears> years{};
    for (int i = 0; i < kGrYears; ++i) {
        const char c = s.rain[i];
        years[size_t(i)].rain = c == 'd' ? GrRain::dry : c == 'g' ? GrRain::good : GrRain::normal;
        const bool zud = std::find(s.zudYears.begin(), s.zudYears.end(), i + 1) != s.zudYears.end();
        years[size_t(i)].winter = zud ? GrWinter::zud : GrWinter::normal;
    }
    return years;
}

GrYearsRun::GrYearsRun(int seriesIndex, int startHerd)
    : _seriesIndex(seriesIndex),
      _startHerd(startHerd),
      _years(grSeries(seriesIndex)),
      _pasture(GrPasture::of(0.85, 0.85)),
      _herd(startHerd)
{
}

GrYearResultRef GrYearsRun::step(const GrDecision& decision)
{
    if (finished())
        return nullptr;
    const int i = int(_results.size());
    const GrSeasonYear& year = _years[size_t(i)];
    GrYearInput input;
    input.herd = _herd;
    input.goatShare = 0.4;
    input.rain = year.rain;
    input.winter = year.winter;
    input.plan = decision.plan;
    input.restHalf = restHalfFor(i);
    input.otor = decision.otorInDrought && year.rain == GrRain::dry;
    GrYearResultRef result = grStep(_pasture, input, decision.policy);
    _results.push_back(result);
    _decisions.push_back(decision);
    _pasture = result->after;
    _herd = result->herdAfter;
    return result;
}

int GrYearsRun::restHalfFor(int year) const
{
    const double d = _pasture->halfA.cover - _pasture->halfB.cover;
    if (std::abs(d) >= 0.000001)
        return d > 0 ? 1 : 0;
    return year % 2 == 0 ? 1 : 0;
}

std::optional<GrRain> GrYearsRun::nextRain() const
{
    if (finished())
        return std::nullopt;
    return _years[_results.size()].rain;
}

std::vector<double> GrYearsRun::coverSeries() const
{
    std::vector<double> out{0.85};
    for (const GrYearResultRef& r : _results)
        out.push_back(r->after->cover());
    return out;
}

std::vector<int> GrYearsRun::herdSeries() const
{
    std::vector<int> out;
    for (const GrYearResultRef& r : _results)
        out.push_back(r->herd());
    out.push_back(_herd);
    return out;
}

double grMinCoverKeep(const GrYearsRun& run)
{
    double kept = 0.85;
    const auto& results = run.results();
    for (size_t i = 0; i < results.size() && i < 10; ++i)
        kept = std::min(kept, results[i]->after->cover());
    return kept;
}

int grCarryBest(int seriesIndex)
{
    int best = 0;
    for (int herd = 0; herd <= 400; herd += 10) {
        GrYearsRun run(seriesIndex, herd);
        for (int year = 0; year < 10; ++year)
            run.step(carryDecision());
        if (grMinCoverKeep(run) >= 0.6)
            best = herd;
    }
    return best;
}

int grMaxHerdNoThinning(double goatShare)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    int best = 0;
    for (int herd = 0; herd <= 400; ++herd) {
        GrYearInput input;
        input.herd = herd;
        input.goatShare = goatShare;
        if (!grStep(start, input)->thinned())
            best = herd;
    }
    return best;
}

GrRotationRun::GrRotationRun(int herd, GrPlan plan)
    : _herd(herd), _plan(plan), _pasture(GrPasture::of(0.7, 0.7))
{
}

void GrRotationRun::runAll()
{
    while (int(_results.size()) < kGrRotationYears) {
        GrYearInput input;
        input.herd = _herd;
        input.goatShare = 0.4;
        input.plan = _plan;
        input.restHalf = 1;
        GrYearResultRef result = grStep(_pasture, input, GrHerdPolicy::keep);
        _results.push_back(result);
        _pasture = result->after;
    }
}

double GrRotationRun::condition() const
{
    return _results.empty() ? 1.0 : _results.back()->condition;
}

}  // namespace zirvel::grazing
