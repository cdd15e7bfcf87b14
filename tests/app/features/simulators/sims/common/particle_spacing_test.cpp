#include "../drawn_overlaps.h"
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "app/features/simulators/sims/element_atoms/model/element_box.h"
#include "app/features/simulators/sims/equilibrium_mini/view/equilibrium_screen.h"
#include "app/features/simulators/sims/gas_pressure/view/gas_pressure_screen.h"
#include "app/features/simulators/sims/matter_states/view/matter_screens.h"
#include "app/features/simulators/sims/pure_vs_mixture/view/pure_vs_mixture_screen.h"
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace zirvel;
using zirvel::test::DrawnDisc;

namespace {

// Two drawn discs may touch and overlap by a tenth of their radii (a step's move between two
// separations, a wall putting one back); more reads as one particle inside another.
constexpr double kOverlapShare = 0.1;
constexpr int kSteps = 600;  // ten seconds of 1/60 s steps
constexpr double kHeight = 200;

std::vector<DrawnDisc> fromBoxDiscs(const std::vector<BoxDisc>& discs)
{
    std::vector<DrawnDisc> out;
    for (const BoxDisc& d : discs)
        out.push_back({d.at, d.radius, int(out.size())});
    return out;
}

// One screen's box, run as its screen runs it, and its discs as its painter draws them.
struct OverlapCase {
    const char* screen;
    size_t discs;
    std::function<std::pair<std::function<void(int)>, std::function<std::vector<DrawnDisc>()>>()>
        make;
};

std::pair<std::function<void(int)>, std::function<std::vector<DrawnDisc>()>>
matterGas(const ms::MatterRules& rules)
{
    auto box = std::make_shared<ms::MatterBox>(rules);
    box->scatterVelocities(ms::matterScatterFactor(ms::MatterState::gas));
    const QSizeF size(rules.aspect * kHeight, kHeight);
    return {[box](int) { box->step(ms::MatterState::gas); },
            [box, size, &rules] {
                return fromBoxDiscs(
                    ms::matterDiscs(box->particles(), size, rules.radius, Qt::gray));
            }};
}

const OverlapCase kOverlapCases[] = {
    {"Chemical equilibrium", eqm::EquilibriumBox::kParticles,
     [] {
         auto box = std::make_shared<eqm::EquilibriumBox>();
         return std::pair{std::function<void(int)>([box](int) { box->step(); }),
                          std::function<std::vector<DrawnDisc>()>([box] {
                              return test::recordedDiscs(
                                  eqm::EquilibriumPainter(*box, false),
                                  QSizeF(eqm::kEqStageAspect * kHeight, kHeight));
                          })};
     }},
    {"Pure substance", size_t(pm::kMixCount),
     [] {
         auto box = std::make_shared<pm::MixtureBox>();
         return std::pair{std::function<void(int)>([box](int) { box->step(); }),
                          std::function<std::vector<DrawnDisc>()>([box] {
                              return fromBoxDiscs(pm::mixtureDiscs(
                                  *box, QSizeF(pm::kMixDrawn.aspect * kHeight, kHeight)));
                          })};
     }},
    {"Atoms of an element, hydrogen", size_t(ea::ElementBox::kAtoms),
     [] {
         auto box = std::make_shared<ea::ElementBox>();
         return std::pair{std::function<void(int)>([box](int) { box->step(); }),
                          std::function<std::vector<DrawnDisc>()>([box] {
                              const QSizeF size(ea::kStageAspect * kHeight, kHeight);
                              const double r = ea::kAtomRadius * kHeight;
                              std::vector<DrawnDisc> out;
                              // The two atoms of a molecule are one body: they overlap as bonded
                              // atoms do.
                              for (const QPointF& c :
                                   ea::atomCentres(*box, ea::Arrangement::diatomicGas, size, r))
                                  out.push_back({c, r, int(out.size()) / 2});
                              return out;
                          })};
     }},
    {"Gas pressure, squeezed halfway through", size_t(gpr::GasPressureBox::kParticles),
     [] {
         auto box = std::make_shared<gpr::GasPressureBox>();
         return std::pair{
             std::function<void(int)>([box](int s) {
                 // The slider dragged all the way in over half a second.
                 const double t = std::clamp((s - kSteps / 2) / 30.0, 0.0, 1.0);
                 box->setVolume(
                     gpr::GasPressureBox::kMaxVolume
                     + t * (gpr::GasPressureBox::kMinVolume - gpr::GasPressureBox::kMaxVolume));
                 box->step();
             }),
             std::function<std::vector<DrawnDisc>()>([box] {
                 return test::recordedDiscs(gpr::GasPressurePainter(*box),
                                            QSizeF(gpr::kGprAspect * kHeight, kHeight));
             })};
     }},
    {"States of matter, gas", size_t(som::kSomCount),
     [] {
         static platform::app::SeededRandom rng(5);
         auto state = std::make_shared<som::SomState>(rng);
         state->heat = som::kSomPresets[2];
         return std::pair{
             std::function<void(int)>(
                 [state](int) { state->sim.step(platform::time::kFrameSeconds, state->heat); }),
             std::function<std::vector<DrawnDisc>()>([state] {
                 return test::recordedDiscs(som::SomPainter(state->sim, state->sub),
                                            QSizeF(som::kSomAspect * kHeight, kHeight));
             })};
     }},
    {"First states of matter, gas",
     size_t(ms::kMatterStatesRules.columns* ms::kMatterStatesRules.rows),
     [] { return matterGas(ms::kMatterStatesRules); }},
    {"Change of state, steam", size_t(ms::kPhaseChangeRules.columns* ms::kPhaseChangeRules.rows),
     [] { return matterGas(ms::kPhaseChangeRules); }},
};

}  // namespace

TEST(ParticleSpacing, NoScreenDrawsTwoParticlesInsideEachOtherOverARun)
{
    for (const OverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.screen);
        const auto [step, discs] = c.make();
        const test::OverlapRun run = test::drawnOverlapsOverRun(kSteps, kOverlapShare, step, discs);
        // Every particle is drawn at every step, or the count below proves nothing.
        EXPECT_EQ(run.fewestDiscs, c.discs);
        EXPECT_EQ(run.overlaps, 0)
            << "first at " << run.first.toStdString() << "; deepest " << run.deepest;
    }
}

TEST(ParticleSpacing, DiscsMeetingHeadOnPartAndSwapTheirVelocitiesAlongTheLine)
{
    // Two discs of radius 0.05 in a box drawn twice as wide as high, overlapping across; a third
    // far off is left alone. Widths are fractions of the box, so 0.02 across is 0.04 drawn.
    struct Disc {
        double x, y, vx, vy;
    };
    std::array<Disc, 3> discs{
        {{0.5, 0.5, 0.01, 0.002}, {0.52, 0.5, -0.02, 0.0}, {0.1, 0.1, 0.003, 0.004}}};
    const DiscSpace space{2, 0.05, QRectF(0, 0, 1, 1)};
    DiscSpacing spacing;
    spacing.apply(discs.size(), space, true, [&](size_t i) {
        return DiscRefs{discs[i].x, discs[i].y, discs[i].vx, discs[i].vy};
    });
    EXPECT_NEAR((discs[1].x - discs[0].x) * space.aspect, 2 * space.radius, 1e-12);
    EXPECT_NEAR(discs[0].x + discs[1].x, 1.02, 1e-12);  // each moved half the overlap
    EXPECT_DOUBLE_EQ(discs[0].vx, -0.02);
    EXPECT_DOUBLE_EQ(discs[1].vx, 0.01);
    EXPECT_DOUBLE_EQ(discs[0].vy, 0.002);  // across the line of centres nothing changes
    EXPECT_DOUBLE_EQ(discs[2].x, 0.1);
    EXPECT_DOUBLE_EQ(discs[2].vx, 0.003);

    // Without collisions only the positions part; discs already apart stay as they are.
    std::array<Disc, 2> still{{{0.5, 0.5, 0.01, 0}, {0.5, 0.5, -0.01, 0}}};
    spacing.apply(still.size(), space, false, [&](size_t i) {
        return DiscRefs{still[i].x, still[i].y, still[i].vx, still[i].vy};
    });
    EXPECT_NEAR((still[1].x - still[0].x) * space.aspect, 2 * space.radius, 1e-12);
    EXPECT_DOUBLE_EQ(still[0].vx, 0.01);
    const std::array<Disc, 2> before = still;
    spacing.apply(still.size(), space, false, [&](size_t i) {
        return DiscRefs{still[i].x, still[i].y, still[i].vx, still[i].vy};
    });
    EXPECT_DOUBLE_EQ(still[0].x, before[0].x);
    EXPECT_DOUBLE_EQ(still[1].x, before[1].x);
}
