#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"

#include "platform/app/random.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace zirvel::plant {
namespace {

// Written with two decimals and read back, as a balance shows it.
double hundredths(double x)
{
    return QString::number(x, 'f', 2).toDouble();
}

}  // namespace

PtStomaState ptStomaState(bool light, bool watered)
{
    if (light)
        return watered ? PtStomaState::open : PtStomaState::closedDry;
    return watered ? PtStomaState::closedDark : PtStomaState::closedBoth;
}

double ptCoatRate(PtCoat coat)
{
    const bool lowerBare = coat == PtCoat::upper || coat == PtCoat::none;
    const bool upperBare = coat == PtCoat::lower || coat == PtCoat::none;
    return (lowerBare ? 0.0635 : 0.0005) + (upperBare ? 0.113 / 11 : 0.0);
}

double ptLossFraction(PtCoat coat, double hours, double factor)
{
    constexpr double most = 0.6;
    return most * (1 - std::exp(-ptCoatRate(coat) * factor * hours / most));
}

double PtLeaf::massAt(double hours) const
{
    return mass * (1 - ptLossFraction(coat, hours, factor));
}

double PtLeaf::weighed(int hours) const
{
    return hundredths(massAt(hours));
}

int PtLeaf::lossPercent(int hours) const
{
    return int(std::lround((1 - weighed(hours) / weighed(0)) * 100));
}

std::array<PtLeaf, 4> ptDefaultLeaves()
{
    return {{{PtCoat::both, 2.46, 1}, {PtCoat::lower, 2.31, 1}, {PtCoat::upper, 2.52, 1},
             {PtCoat::none, 2.38, 1}}};
}

std::array<PtLeaf, 4> ptRandomLeaves(platform::app::RandomSource& rng)
{
    std::array<PtLeaf, 4> out;
    for (int i = 0; i < 4; ++i) {
        out[i].coat = PtCoat(i);
        out[i].mass = hundredths(rng.nextDouble() * 0.5 + 2.1);
        out[i].factor = rng.nextDouble() * 0.2 + 0.9;
    }
    return out;
}

PtCoat ptMostLoss(const std::vector<PtLeaf>& leaves, int hours)
{
    const PtLeaf* kept = &leaves.front();
    for (const PtLeaf& leaf : leaves)
        if (leaf.lossPercent(hours) > kept->lossPercent(hours))
            kept = &leaf;
    return kept->coat;
}

PtCobaltTrial PtCobaltTrial::random(platform::app::RandomSource& rng)
{
    return {0.85 + 0.3 * rng.nextDouble()};
}

std::optional<double> PtCobaltTrial::pinkAt(PtPaper paper) const
{
    switch (paper) {
    case PtPaper::lower:
        return 4 * factor;
    case PtPaper::upper:
        return 27.2 * factor;
    case PtPaper::control:
        return std::nullopt;
    }
    return std::nullopt;
}

double PtCobaltTrial::pinkness(PtPaper paper, double minutes) const
{
    if (const auto at = pinkAt(paper))
        return std::clamp(minutes / *at, 0.0, 1.0);
    // The open-air paper only takes a faint tint.
    return std::min(0.08, minutes / 40 * 0.08);
}

std::optional<int> PtCobaltTrial::recordMinutes(PtPaper paper) const
{
    const auto at = pinkAt(paper);
    if (!at || *at > 40)
        return std::nullopt;
    return int(std::lround(*at));
}

int ptStomaIons(double openness)
{
    return int(std::lround(std::clamp(openness, 0.0, 1.0) * 8 + 2));
}

std::array<PtStomaStep, 5> ptStomaChain(PtStomaState state)
{
    using S = PtStomaStep;
    switch (state) {
    case PtStomaState::open:
        return {S::lightSensed, S::potassiumIn, S::waterIn, S::turgid, S::poreOpens};
    case PtStomaState::closedDark:
        return {S::pumpStops, S::potassiumOut, S::waterOut, S::flaccid, S::poreCloses};
    case PtStomaState::closedDry:
    case PtStomaState::closedBoth:
        break;
    }
    return {S::abscisicAcid, S::potassiumOut, S::waterOut, S::flaccid, S::poreCloses};
}

double ptDyeHeight(bool fan, bool leafy, double hours)
{
    // Leaves pull the water up; without them the fan has nothing to act on.
    const double perHour = !leafy ? 0.5 : fan ? 5 : 3;
    return std::min(kPtStalkCm, perHour * hours);
}

void PtStalk::wait()
{
    if (int(heights.size()) < kPtStalkHours)
        heights.push_back(ptDyeHeight(fan, leafy, double(heights.size() + 1)));
}

bool ptCutDyed(const PtStalk& stalk, int cm)
{
    return stalk.height() >= cm;
}

double PtRing::swelling() const
{
    return ringed ? weeks / 6.0 : 0;
}

double PtRing::belowGrowth() const
{
    return ringed ? 0 : weeks / 6.0;
}

double PtRing::fruit() const
{
    return std::min(1.0, 0.45 + weeks / 6.0 * (ringed ? 0.55 : 0.3));
}

double PtRing::rootStore() const
{
    return ringed ? std::max(0.25, 1 - 0.12 * weeks) : 1;
}

std::vector<PtRingNote> PtRing::observations() const
{
    if (!ringed)
        return {PtRingNote::sugarFlows};
    std::vector<PtRingNote> out{PtRingNote::phloemRemoved};
    const PtRingNote later[] = {PtRingNote::leavesStayGreen, PtRingNote::topSwells,
                                PtRingNote::belowStopped, PtRingNote::fruitGrows,
                                PtRingNote::rootsStarve};
    for (int i = 0; i < 5; ++i)
        if (weeks > i)
            out.push_back(later[i]);
    return out;
}

}  // namespace zirvel::plant
