#include "app/features/simulators/sims/grazing/model/gr_tasks.h"

#include <algorithm>

namespace zirvel::grazing {

namespace {

GrTaskCheck pass()
{
    return GrTaskCheck{true, GrHint::none, 0, 0};
}

GrTaskCheck hint(GrHint h, int years = 0, double share = 0)
{
    return GrTaskCheck{false, h, years, share};
}

GrTaskCheck checkCapacity(const std::vector<GrOneYearRun>& runs)
{
    const GrOneYearRun* last = nullptr;
    for (const GrOneYearRun& run : runs) {
        const GrYearResult& r = *run.result;
        if (r.input.rain != GrRain::normal)
            continue;
        last = &run;
        const int capacity = grMaxHerdNoThinning(r.input.goatShare);
        if (!r.thinned() && r.herd() >= capacity - 10)
            return pass();
    }
    if (!last)
        return hint(GrHint::capacityNoRun);
    return hint(last->result->thinned() ? GrHint::capacityThinned : GrHint::capacityTooFew);
}

GrTaskCheck checkDroughtZud(const std::vector<GrOneYearRun>& runs)
{
    std::vector<const GrYearResult*> zud;
    for (const GrOneYearRun& run : runs)
        if (run.result->input.winter == GrWinter::zud)
            zud.push_back(run.result.get());
    if (zud.empty())
        return hint(GrHint::droughtNoRun);
    bool anyNormal = false;
    for (const GrYearResult* normal : zud) {
        if (normal->input.rain != GrRain::normal)
            continue;
        anyNormal = true;
        for (const GrYearResult* dry : zud) {
            if (dry->input.rain == GrRain::dry && dry->herd() == normal->herd()
                && normal->herd() >= 50 && dry->lost > normal->lost)
                return pass();
        }
    }
    return hint(anyNormal ? GrHint::droughtNowDry : GrHint::droughtFirstNormal);
}

GrTaskCheck checkCarry(const GrYearsRun& run)
{
    const auto& decisions = run.decisions();
    if (decisions.empty())
        return hint(GrHint::carryNoYear);
    const size_t first = std::min<size_t>(decisions.size(), 10);
    for (size_t i = 0; i < first; ++i) {
        const GrDecision& d = decisions[i];
        if (d.policy != GrHerdPolicy::keep || d.plan != GrPlan::all || d.otorInDrought)
            return hint(GrHint::carryRestart);
    }
    if (decisions.size() < 10)
        return hint(GrHint::carryProgress, int(decisions.size()));
    const double kept = grMinCoverKeep(run);
    if (kept < 0.6)
        return hint(GrHint::carryCoverFell, 0, kept);
    if (run.startHerd() >= grCarryBest(run.seriesIndex()) - 10)
        return pass();
    return hint(GrHint::carryMore);
}

GrTaskCheck checkZudLoss(const GrYearsRun& run)
{
    const auto& results = run.results();
    if (results.empty())
        return hint(GrHint::zudNoYear);
    const GrYearResult* lastZud = nullptr;
    for (const GrYearResultRef& r : results) {
        if (r->input.winter != GrWinter::zud)
            continue;
        lastZud = r.get();
        if (r->herd() > 100 && r->lossFraction() < 0.1)
            return pass();
    }
    if (!lastZud)
        return hint(GrHint::zudContinue);
    if (lastZud->herd() > 100)
        return hint(GrHint::zudLost, 0, lastZud->lossFraction());
    return hint(GrHint::zudNeedHerd);
}

GrTaskCheck checkRotation(const std::vector<GrRotationRow>& rows)
{
    for (const GrRotationRow& all : rows) {
        if (all.plan != GrPlan::all || all.herd < 100)
            continue;
        for (const GrRotationRow& rot : rows) {
            if (rot.plan == GrPlan::rotate && rot.herd == all.herd
                && rot.pasture->cover() > all.pasture->cover() + 0.05)
                return pass();
        }
    }
    return hint(GrHint::rotationBoth);
}

}  // namespace

GrMode grTaskMode(GrTask task)
{
    switch (task) {
    case GrTask::capacity:
    case GrTask::droughtZud:
        return GrMode::oneYear;
    case GrTask::carry:
    case GrTask::zudLoss:
        return GrMode::years;
    case GrTask::rotation:
        return GrMode::rotation;
    }
    return GrMode::oneYear;
}

GrTaskCheck grCheckTask(GrTask task, const std::vector<GrOneYearRun>& oneRuns,
                        const std::vector<GrRotationRow>& rotRows, const GrYearsRun& run)
{
    switch (task) {
    case GrTask::capacity:
        return checkCapacity(oneRuns);
    case GrTask::droughtZud:
        return checkDroughtZud(oneRuns);
    case GrTask::carry:
        return checkCarry(run);
    case GrTask::zudLoss:
        return checkZudLoss(run);
    case GrTask::rotation:
        return checkRotation(rotRows);
    }
    return hint(GrHint::none);
}

}  // namespace zirvel::grazing
