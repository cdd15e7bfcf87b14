#include "app/features/simulators/sims/microbe_culture/model/mc_discs.h"

#include <algorithm>

namespace zirvel::microbe {

double mcZoneMm(McDisc disc)
{
    static const double zones[] = {6, 14, 18, 26, 6};
    return zones[int(disc)];
}

double mcZoneArea(McDisc disc)
{
    const double r = mcZoneMm(disc) / 2;
    return 3.14 * r * r;
}

McVerdict mcVerdictForZone(double zoneMm)
{
    if (zoneMm <= kMcDiscMm)
        return McVerdict::resistant;
    return zoneMm >= kMcSensitiveMm ? McVerdict::sensitive : McVerdict::weak;
}

McVerdict mcVerdict(McDisc disc)
{
    if (disc == McDisc::water)
        return McVerdict::control;
    return mcVerdictForZone(mcZoneMm(disc));
}

void McDiscLab::toggle(McDisc disc)
{
    if (stage != McDiscStage::placing)
        return;
    for (auto& slot : slots) {
        if (slot == disc) {
            slot.reset();
            return;
        }
    }
    for (auto& slot : slots) {
        if (!slot) {
            slot = disc;
            return;
        }
    }
}

void McDiscLab::start()
{
    if (stage == McDiscStage::placing && placedCount() > 0)
        stage = McDiscStage::incubating;
    if (stage == McDiscStage::incubating)
        running = true;
}

void McDiscLab::reset()
{
    slots = {};
    stage = McDiscStage::placing;
    hours = 0;
    running = false;
    measured.clear();
    lastMeasured.reset();
}

bool McDiscLab::measure(int index)
{
    if (stage != McDiscStage::done || index < 0 || index >= kMcDiscCount || !slots[size_t(index)])
        return false;
    measured.insert(index);
    lastMeasured = index;
    return true;
}

void McDiscLab::advance(double dh)
{
    if (!running || stage != McDiscStage::incubating)
        return;
    hours = std::min(hours + dh, kMcDiscHours);
    if (hours >= kMcDiscHours) {
        running = false;
        stage = McDiscStage::done;
    }
}

int McDiscLab::placedCount() const
{
    return int(
        std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.has_value(); }));
}

bool McDiscLab::has(McDisc disc) const
{
    return std::find(slots.begin(), slots.end(), std::optional<McDisc>(disc)) != slots.end();
}

bool McDiscLab::allMeasured() const
{
    for (int i = 0; i < kMcDiscCount; ++i) {
        if (slots[size_t(i)] && !measured.contains(i))
            return false;
    }
    return true;
}

double McDiscLab::lawn() const
{
    const double x = std::clamp(hours / 18, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace zirvel::microbe
