// The organic mechanism simulator's stage on the screen's own painter view: one scene frame of a
// reaction at 1280×720 (the frames shown in turn, so each one paints anew), and building the
// frames of the whole catalogue, as the screen does when it selects a reaction.
#include "app_setup.h"
#include "scene_frames.h"

#include "app/features/simulators/sims/organic_mechanism/data/om_reactions.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_scene_painter.h"
#include "platform/time/fake_time.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::om;

const OmReaction& row(const char* id)
{
    for (const OmReaction& r : omReactions()) {
        if (r.id == QLatin1String(id))
            return r;
    }
    return omReactions().front();
}

void BM_MechanismSceneFrame(benchmark::State& state)
{
    // Markovnikov's four steps with their arrows; aspirin's two large molecules; the styrene
    // chain under its polymer formula.
    const char* ids[] = {"add-propene-hbr", "sub-aspirin", "pol-styrene"};
    platform::time::FakeTime time;
    bench::StageScene frame;
    std::vector<std::shared_ptr<const OmFrame>> frames;
    for (OmFrame& f : omFrames(row(ids[state.range(0)])))
        frames.push_back(std::make_shared<const OmFrame>(std::move(f)));
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF8EE, [&](int i) {
        frame.stage->setPainter(
            std::make_shared<OmScenePainter>(frames[size_t(i) % frames.size()], org::OrgDrawMode::expanded));
    });
}
BENCHMARK(BM_MechanismSceneFrame)->DenseRange(0, 2)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MechanismFramesOfTheCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        size_t count = 0;
        for (const OmReaction& r : omReactions())
            count += omFrames(r).size();
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_MechanismFramesOfTheCatalogue)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
