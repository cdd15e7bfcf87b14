#include "app/features/simulators/sims/heart_circulation/model/hc_tasks.h"

namespace zirvel::heartcirc {

namespace {

HcCheck solved()
{
    return {true, std::nullopt, 0};
}

HcCheck hinted(HcHint hint)
{
    return {false, hint, 0};
}

// The newest accurate count of a list.
const HcCount* newestAccurate(const std::vector<HcCount>& counts)
{
    for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
        if (it->accurate())
            return &*it;
    }
    return nullptr;
}

HcCheck checkSemilunar(const HcHeart& heart)
{
    const auto valve = heart.faulty();
    if (!valve)
        return hinted(HcHint::chooseValve);
    if (hcIsAv(*valve))
        return hinted(heart.backflowTime() > 0.05 ? HcHint::avNotArtery : HcHint::watchBackflow);
    if (heart.backflowTime() >= 0.15)
        return solved();
    return hinted(HcHint::waitForRelax);
}

HcCheck checkLeftVentricle(std::optional<HcChamber> tapped)
{
    if (!tapped)
        return hinted(HcHint::tapVentricle);
    switch (*tapped) {
    case HcChamber::leftVentricle:
        return solved();
    case HcChamber::rightVentricle:
        return hinted(HcHint::rightVentricle);
    case HcChamber::rightAtrium:
    case HcChamber::leftAtrium:
        break;
    }
    return hinted(HcHint::atrium);
}

HcCheck checkOxygen(std::optional<HcSeg> picked, const HcLoop& loop)
{
    if (loop.laps() <= 0)
        return {false, HcHint::followDrop, loop.visitedCount()};
    if (!picked)
        return hinted(HcHint::pickOxygen);
    if (*picked == HcSeg::lungCap)
        return solved();
    if (*picked == HcSeg::bodyCap)
        return hinted(HcHint::bodyGivesOxygen);
    return hinted(HcHint::oxygenUnchanged);
}

HcCheck checkSlowest(std::optional<HcSeg> picked)
{
    if (!picked)
        return hinted(HcHint::watchThenPick);
    switch (hcSegKind(*picked)) {
    case HcSegKind::capillary:
        return solved();
    case HcSegKind::vein:
        return hinted(HcHint::veinModerate);
    case HcSegKind::artery:
        return hinted(HcHint::arteryFastest);
    case HcSegKind::chamber:
        break;
    }
    return hinted(HcHint::heartPumps);
}

HcCheck checkPulse(const HcPulse& pulse)
{
    const HcCount* rest = newestAccurate(pulse.restCounts());
    if (!rest)
        return hinted(pulse.restCounts().empty() ? HcHint::startCounting : HcHint::restCountOff);
    const HcCount* run = newestAccurate(pulse.runCounts());
    if (!run)
        return hinted(pulse.runCounts().empty() ? HcHint::runThenCount : HcHint::runCountOff);
    if (run->tapped > rest->tapped)
        return solved();
    return {};
}

}  // namespace

HcMode hcModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.endsWith(QLatin1String("-sim")))
        return HcMode::heart;
    if (s.contains(QLatin1String("tsohilt")) || s.contains(QLatin1String("pulse")))
        return HcMode::pulse;
    if (s.contains(QLatin1String("ergelt")) || s.contains(QLatin1String("sudas")))
        return HcMode::loop;
    return HcMode::heart;
}

HcMode hcTaskMode(HcTask task)
{
    switch (task) {
    case HcTask::semilunar:
    case HcTask::leftVentricle:
        return HcMode::heart;
    case HcTask::oxygen:
    case HcTask::slowest:
        return HcMode::loop;
    case HcTask::pulse:
        break;
    }
    return HcMode::pulse;
}

HcCheck hcCheckTask(HcTask task, std::optional<HcSeg> pickedSeg, const HcHeart& heart,
                    const HcLoop& loop, const HcPulse& pulse,
                    std::optional<HcChamber> tappedChamber)
{
    switch (task) {
    case HcTask::semilunar:
        return checkSemilunar(heart);
    case HcTask::leftVentricle:
        return checkLeftVentricle(tappedChamber);
    case HcTask::oxygen:
        return checkOxygen(pickedSeg, loop);
    case HcTask::slowest:
        return checkSlowest(pickedSeg);
    case HcTask::pulse:
        break;
    }
    return checkPulse(pulse);
}

}  // namespace zirvel::heartcirc
