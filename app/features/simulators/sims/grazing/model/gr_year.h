#pragma once
// One pasture year of the grazing lab: a steppe split into halves A and B, grazed for a summer by a
// herd of sheep and goats, then a winter and the next spring.
//
// Grass is counted in rations: one animal eats one ration a summer when it can, and is in full
// condition only when two rations an animal are on offer. A half with full cover and roots grows
// 200 rations in a normal summer. Everything here is pure; records are immutable and shared as
// std::shared_ptr<const …>, so views can tell "the same pasture" by identity.
#include <QString>

#include <memory>

namespace zirvel::grazing {

// The declaration orders matter: screens and tables pick values by position.
enum class GrMode { oneYear, years, rotation };
enum class GrRain { dry, normal, good };
enum class GrWinter { normal, zud };
enum class GrGoats { none, some, many };
enum class GrPlan { all, rotate, rest };
enum class GrHerdPolicy { grow, keep, reduce };
enum class GrStage { good, medium, poor, bare };
enum class GrPrediction { recover, thin };

// The goat share of a one-year herd: 0, 0.4 or 0.8.
double grGoatShare(GrGoats goats);

// 0.5 for a dry summer, 1 for a normal one, 1.3 for a good one.
double grRainFactor(GrRain rain);

struct GrHalf {
    double cover = 1;  // share of the ground under plants, 0.02 to 1
    double roots = 1;  // vigour of the roots, 0.05 to 1

    // The summer grass the half grows, in rations.
    double grass(GrRain rain) const;
};

struct GrPasture {
    GrHalf halfA;
    GrHalf halfB;

    // The mean of the two halves' covers: what every text and chart calls the cover.
    double cover() const { return (halfA.cover + halfB.cover) / 2; }
    double meanRoots() const { return (halfA.roots + halfB.roots) / 2; }

    static std::shared_ptr<const GrPasture> of(double cover, double roots);
};
using GrPastureRef = std::shared_ptr<const GrPasture>;

struct GrYearInput {
    int herd = 0;            // animals at the start of the summer
    double goatShare = 0;    // 0 to 1
    GrRain rain = GrRain::normal;
    GrWinter winter = GrWinter::normal;
    GrPlan plan = GrPlan::all;
    int restHalf = 1;        // under GrPlan::rest: 0 rests half A, 1 rests half B
    bool otor = false;       // the herd spent the summer on distant pasture (eats half here)
};

struct GrYearResult {
    GrYearInput input;
    GrPastureRef before;
    GrPastureRef after;
    double eatenShare = 0;    // of the grass on offer
    double grassPerHead = 0;  // rations on offer per animal relative to a full ration; 9.99 with none
    double condition = 1;     // autumn condition, 0 to 1
    int lost = 0;             // animals lost in winter
    int born = 0;             // young born in spring
    int herdAfter = 0;        // the herd entering the next year

    int herd() const { return input.herd; }
    double lossFraction() const { return input.herd > 0 ? double(lost) / input.herd : 0.0; }
    // The mean cover fell by more than half a percentage point.
    bool thinned() const { return after->cover() < before->cover() - 0.005; }
};
using GrYearResultRef = std::shared_ptr<const GrYearResult>;

// One year on `pasture` (which is never changed).
GrYearResultRef grStep(const GrPastureRef& pasture, const GrYearInput& input,
                       GrHerdPolicy policy = GrHerdPolicy::grow);

// The share of the herd lost in winter at an autumn condition.
double grWinterLossFraction(GrWinter winter, double condition);
// The share of the surviving herd born as young in spring.
double grGrowthFraction(double condition);

// good from 0.75, medium from 0.5, poor from 0.25, bare below.
GrStage grStageFor(double cover);

// A share as a whole percentage, halves away from zero: 0.504 → "50%".
QString grPct(double share);
// "70% → 69%": the mean covers of two pastures.
QString grCoverChange(const GrPasture& before, const GrPasture& after);

// x rounded to a whole number, halves away from zero.
int grRound(double x);

}  // namespace zirvel::grazing
