#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

double grGoatShare(GrGoats goats)
{
    switch (goats) {
    case GrGoats::none:
        return 0.0;
    case GrGoats::some:
        return 0.4;
    case GrGoats::many:
        return 0.8;
    }
    return 0.0;
}

double grRainFactor(GrRain rain)
{
    switch (rain) {
    case GrRain::dry:
        return 0.5;
    case GrRain::normal:
        return 1.0;
    case GrRain::good:
        return 1.3;
    }
    return 1.0;
}

double GrHalf::grass(GrRain rain) const
{
    return grRainFactor(rain) * 200.0 * cover * (roots * 0.5 + 0.5);
}

GrPastureRef GrPasture::of(double cover, double roots)
{
    const GrHalf half{cover, roots};
    return std::make_shared<const GrPasture>(GrPasture{half, half});
}

int grRound(double x)
{
    return int(fieldsampling::fsRound(x));
}

double grWinterLossFraction(GrWinter winter, double condition)
{
    const double q = std::clamp(1.0 - condition, 0.0, 1.0);
    if (winter == GrWinter::zud)
        return std::pow(q, 1.5) * 0.4 + 0.04;
    return q * 0.08 + 0.02;
}

double grGrowthFraction(double condition)
{
    return std::clamp((condition - 0.4) / 0.4, 0.0, 1.0) * 0.15;
}

GrStage grStageFor(double cover)
{
    if (cover >= 0.75)
        return GrStage::good;
    if (cover >= 0.5)
        return GrStage::medium;
    if (cover >= 0.25)
        return GrStage::poor;
    return GrStage::bare;
}

QString grPct(double share)
{
    return fieldsampling::fsPct(share * 100.0);
}

QString grCoverChange(const GrPasture& before, const GrPasture& after)
{
    return grPct(before.cover()) + QStringLiteral(" → ") + grPct(after.cover());
}

namespace {

GrHalf nextHalf(const GrHalf& half, bool grazed, double eatenShare, double safeShare,
                double goatShare, double recovery)
{
    double roots = half.roots;
    if (!grazed)
        roots += (1.0 - roots) * 0.35 * recovery;
    else if (eatenShare > safeShare)
        roots -= (eatenShare - safeShare) * 0.25 * (goatShare * 0.8 + 1.0);
    else
        roots += (1.0 - eatenShare / safeShare) * 0.5 * (1.0 - roots) * recovery;
    roots = std::clamp(roots, 0.05, 1.0);

    const double rate = half.cover >= 0.4 ? 0.5 : 0.2;
    double cover = half.cover + rate * (roots - half.cover);
    if (grazed && cover < 0.4)
        cover -= (1.0 - cover / 0.4) * 0.03;
    cover = std::clamp(cover, 0.02, 1.0);
    return GrHalf{cover, roots};
}

}  // namespace

GrYearResultRef grStep(const GrPastureRef& pasture, const GrYearInput& input,
                       GrHerdPolicy policy)
{
    const GrPasture& p = *pasture;
    const bool grazeA = !(input.plan == GrPlan::rest && input.restHalf == 0);
    const bool grazeB = !(input.plan == GrPlan::rest && input.restHalf == 1);

    double offer = 0;
    if (grazeA)
        offer += p.halfA.grass(input.rain);
    if (grazeB)
        offer += p.halfB.grass(input.rain);

    const int herd = std::max(input.herd, 0);
    const double demand = input.otor ? herd * 0.5 : double(herd);
    const double eaten = std::min(demand, 0.8 * offer);
    const double eatenShare = offer > 0 ? eaten / offer : 0.0;
    const double grassPerHead = demand > 0 ? offer / (2.0 * demand) : 9.99;
    double condition = std::min(grassPerHead, 1.0);
    if (input.otor)
        condition = condition * 0.5 + 0.5;

    const double recovery = std::min(grRainFactor(input.rain), 1.0);
    const double safeShare = (input.plan == GrPlan::rotate ? 0.6 : 0.5) - 0.1 * input.goatShare;

    auto after = std::make_shared<const GrPasture>(GrPasture{
        nextHalf(p.halfA, grazeA, eatenShare, safeShare, input.goatShare, recovery),
        nextHalf(p.halfB, grazeB, eatenShare, safeShare, input.goatShare, recovery)});

    const int lost = std::min(grRound(herd * grWinterLossFraction(input.winter, condition)), herd);
    const int born = grRound((herd - lost) * grGrowthFraction(condition));
    int next = herd + born - lost;
    if (policy == GrHerdPolicy::keep)
        next = std::min(next, herd);
    else if (policy == GrHerdPolicy::reduce)
        next = grRound(next * 0.85);

    GrYearResult result;
    result.input = input;
    result.input.herd = herd;  // a negative herd is no herd
    result.before = pasture;
    result.after = std::move(after);
    result.eatenShare = eatenShare;
    result.grassPerHead = grassPerHead;
    result.condition = condition;
    result.lost = lost;
    result.born = born;
    result.herdAfter = next;
    return std::make_shared<const GrYearResult>(std::move(result));
}

}  // namespace zirvel::grazing
