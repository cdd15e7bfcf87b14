// The particle boxes of the states-of-matter, rate and change screens step in whole 1/60 s steps:
// a second of frames at 30, 60 or 144 Hz leaves each in the same state.
#include "app/features/simulators/sims/matter_states/model/matter_box.h"
#include "app/features/simulators/sims/physical_chemical/model/change_box.h"
#include "app/features/simulators/sims/pure_vs_mixture/model/mixture_box.h"
#include "app/features/simulators/sims/reaction_rate/model/rate_model.h"
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Micros = platform::time::Micros;
using State = std::vector<double>;

// Runs one second of ticks at `hz` (the first at 0) and returns the box's state.
using BoxRun = std::function<State(int hz)>;

template <typename Tick>
void ticks(int hz, Tick tick)
{
    for (int k = 0; k <= hz; ++k)
        tick(Micros(std::llround(double(k) * 1e6 / hz)));
}

template <typename P>
State flatten(const std::vector<P>& ps)
{
    State s;
    for (const P& p : ps)
        s.insert(s.end(), {p.x, p.y, p.vx, p.vy});
    return s;
}

State points(const std::vector<QPointF>& ps)
{
    State s;
    for (const QPointF& p : ps)
        s.insert(s.end(), {p.x(), p.y()});
    return s;
}

State matter(const zirvel::ms::MatterRules& rules, zirvel::ms::MatterState state, int hz)
{
    zirvel::ms::MatterBox box(rules);
    ticks(hz, [&](Micros t) { box.tick(t, [&] { return state; }); });
    return flatten(box.particles());
}

}  // namespace

TEST(ParticleBoxFrameRate, EveryBoxReachesTheSameStateAfterASecondAt30_60And144Hz)
{
    const struct {
        const char* name;
        BoxRun run;
    } boxes[] = {
        {"states of matter",
         [](int hz) {
             platform::app::SeededRandom random(11);
             zirvel::som::SomState state(random);
             state.heat = 0.85;
             ticks(hz, [&](Micros t) { state.tick(t); });
             return flatten(state.sim.particles());
         }},
        {"with the phase diagram",
         [](int hz) {
             platform::app::SeededRandom random(12);
             zirvel::somf::SomFullModel model(random);
             model.t = 0.5;
             ticks(hz, [&](Micros t) { model.tick(t); });
             return flatten(model.sim.particles());
         }},
        {"matter states liquid",
         [](int hz) {
             return matter(zirvel::ms::kMatterStatesRules, zirvel::ms::MatterState::liquid, hz);
         }},
        {"phase change steam",
         [](int hz) {
             return matter(zirvel::ms::kPhaseChangeRules, zirvel::ms::MatterState::gas, hz);
         }},
        {"reaction rate",
         [](int hz) {
             zirvel::rr::RateBox box;
             box.setTemperature(0.9);
             ticks(hz, [&](Micros t) { box.tick(t); });
             return points(box.positions());
         }},
        {"pure versus mixture",
         [](int hz) {
             zirvel::pm::MixtureBox box;
             ticks(hz, [&](Micros t) { box.tick(t); });
             return flatten(box.particles());
         }},
        {"physical versus chemical",
         [](int hz) {
             zirvel::pc::ChangeBox box;
             ticks(hz, [&](Micros t) { box.tick(t); });
             State s = points(box.wanderers());
             s.push_back(box.progress());
             return s;
         }},
    };
    for (const auto& box : boxes) {
        const State at60 = box.run(60);
        ASSERT_FALSE(at60.empty());
        EXPECT_EQ(box.run(30), at60) << box.name;
        EXPECT_EQ(box.run(144), at60) << box.name;
    }
}
