#include "app/features/simulators/sims/microbe_culture/model/mc_tasks.h"

#include <algorithm>

namespace zirvel::microbe {

McMode mcModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    const auto any = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const char* w) { return s.contains(QLatin1String(w)); });
    };
    if (any({"muruii", "muruj", "osolt", "curve"}))
        return McMode::curve;
    if (any({"dugui", "disk", "antibiotik", "disc"}))
        return McMode::discs;
    return McMode::culture;
}

McMode mcTaskMode(McTask task)
{
    switch (task) {
    case McTask::handwash:
    case McTask::temperature:
        return McMode::culture;
    case McTask::phases:
    case McTask::food:
        return McMode::curve;
    case McTask::discs:
        return McMode::discs;
    }
    return McMode::culture;
}

namespace {

McCheck hinted(McHint hint)
{
    return {false, hint, 0};
}

McCheck result(bool ok)
{
    return {ok, std::nullopt, 0};
}

int firstPlate(const McCulture& culture, McSample sample)
{
    for (int i = 0; i < int(culture.plates.size()); ++i) {
        if (culture.plates[size_t(i)].sample == sample)
            return i;
    }
    return -1;
}

McCheck checkHandwash(const McCulture& culture)
{
    const int control = firstPlate(culture, McSample::control);
    const int unwashed = firstPlate(culture, McSample::unwashed);
    const int soap = firstPlate(culture, McSample::soap);
    if (control < 0)
        return hinted(McHint::addControl);
    if (unwashed < 0 || soap < 0)
        return hinted(McHint::needUnwashedAndSoap);
    const auto& plates = culture.plates;
    const double temp = plates.front().temp;
    if (std::any_of(plates.begin(), plates.end(), [&](const McPlate& p) { return p.temp != temp; }))
        return hinted(McHint::sameTemperature);
    if (temp < 20 || temp > 25)
        return hinted(McHint::schoolTemperature);
    if (std::any_of(plates.begin(), plates.end(), [](const McPlate& p) { return !p.moist; }))
        return hinted(McHint::allMoist);
    if (culture.stage != McStage::done)
        return hinted(McHint::sealAndIncubate);
    return result(culture.count(control) == 0 && culture.count(soap) < culture.count(unwashed));
}

McCheck checkTemperature(const McCulture& culture)
{
    // The largest count of each group, or none while the group has no dish.
    std::optional<int> cold;
    std::optional<int> warm;
    std::optional<int> hot;
    const auto keep = [](std::optional<int>& group, int count) {
        group = std::max(group.value_or(0), count);
    };
    for (int i = 0; i < int(culture.plates.size()); ++i) {
        const McPlate& p = culture.plates[size_t(i)];
        if (p.sample != McSample::unwashed || !p.moist)
            continue;
        const int count = culture.count(i);
        if (p.temp <= 10)
            keep(cold, count);
        else if (p.temp >= 20 && p.temp <= 40)
            keep(warm, count);
        else if (p.temp >= 55)
            keep(hot, count);
    }
    if (!cold || !warm || !hot)
        return hinted(McHint::threeTemperatures);
    if (culture.stage != McStage::done)
        return hinted(McHint::sealAndIncubate);
    return result(*warm > *cold && *hot == 0);
}

McCheck checkPhases(const McCurveLab& curve)
{
    if (!curve.run)
        return hinted(McHint::pressStart);
    const McCurveRun& run = *curve.run;
    const auto seen = run.seen();
    if (seen.size() == size_t(kMcPhaseCount))
        return result(true);
    if (run.finished())
        return hinted(McHint::noDeathPhase);
    return hinted(McHint::waiting);
}

McCheck checkFood(const McCurveLab& curve)
{
    if (!curve.run || !curve.prev)
        return hinted(McHint::lowThenHigh);
    const McCurveRun& now = *curve.run;
    const McCurveRun& before = *curve.prev;
    if (now.params.gen != before.params.gen || now.params.temp != before.params.temp)
        return hinted(McHint::onlyFood);
    if (int(now.params.food) <= int(before.params.food))
        return hinted(McHint::moreFood);
    if (!before.hasSeen(McPhase::stationary))
        return hinted(McHint::previousNotStationary);
    if (!now.hasSeen(McPhase::stationary))
        return hinted(McHint::waiting);
    return result(now.peak() > 1.3 * before.peak());
}

McCheck checkDiscs(const McDiscLab& discs)
{
    for (int d = 0; d < kMcDiscCount; ++d) {
        if (!discs.has(McDisc(d)))
            return hinted(McHint::placeAllDiscs);
    }
    if (discs.stage != McDiscStage::done)
        return hinted(McHint::incubateDiscs);
    if (discs.allMeasured())
        return result(true);
    return {false, McHint::measureZones, int(discs.measured.size())};
}

}  // namespace

McCheck mcCheckTask(McTask task, const McCulture& culture, const McCurveLab& curve,
                    const McDiscLab& discs)
{
    switch (task) {
    case McTask::handwash:
        return checkHandwash(culture);
    case McTask::temperature:
        return checkTemperature(culture);
    case McTask::phases:
        return checkPhases(curve);
    case McTask::food:
        return checkFood(curve);
    case McTask::discs:
        return checkDiscs(discs);
    }
    return result(false);
}

}  // namespace zirvel::microbe
