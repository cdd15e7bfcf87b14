#include "app/features/simulators/sims/lungs/model/ln_smoke.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::lungs {

namespace {

// The healthy airway's mucus moves 0.12 of the airway a second (all of it in about 8.3 s).
constexpr double kMucusSpeed = 0.12;

}  // namespace

QString lnSmokeViewName(LnSmokeView view)
{
    return view == LnSmokeView::airway ? bioSay("Амьсгалын зам") : bioSay("Цулцан");
}

LnSmoke::LnSmoke()
    : m_own(std::make_unique<platform::app::SeededRandom>(kSeed))
    , m_random(m_own.get())
{
}

LnSmoke::LnSmoke(platform::app::RandomSource& random)
    : m_random(&random)
{
}

void LnSmoke::advance(double dt)
{
    time += dt;
    const auto before = dust.size();
    for (LnDust& d : dust) {
        if (d.lane == 0)
            d.along -= kMucusSpeed * dt;
    }
    std::erase_if(dust, [](const LnDust& d) { return d.lane == 0 && d.along < 0; });
    cleared += int(before - dust.size());
}

void LnSmoke::addDust()
{
    for (int lane : {0, 1}) {
        for (int i = 0; i < 3; ++i) {
            LnDust d;
            d.lane = lane;
            d.along = m_random->nextDouble() * 0.65 + 0.3;
            d.depth = m_random->nextDouble() * 0.6 + 0.2;
            dust.push_back(d);
        }
    }
    added += 3;
}

void LnSmoke::clear()
{
    dust.clear();
    cleared = 0;
    added = 0;
}

int LnSmoke::onHealthy() const
{
    return int(std::count_if(dust.begin(), dust.end(), [](const LnDust& d) { return d.lane == 0; }));
}

int LnSmoke::stuck() const
{
    return int(std::count_if(dust.begin(), dust.end(), [](const LnDust& d) { return d.lane == 1; }));
}

std::vector<LnDust> LnSmoke::lane(int which) const
{
    std::vector<LnDust> out;
    std::copy_if(dust.begin(), dust.end(), std::back_inserter(out), [which](const LnDust& d) { return d.lane == which; });
    return out;
}

double LnAlveoli::ratio()
{
    // Wall lengths of equal circles: 2π·√5 for the cavity, 2·2π for the survivors, 7·2π before.
    const double tau = 2 * std::numbers::pi;
    return (tau * std::sqrt(5.0) + 2 * tau) / (7 * tau);
}

}  // namespace zirvel::lungs
