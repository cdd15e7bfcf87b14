// The photosynthesis screen at 1280×720 as the app paints it, on its own frame loop: a one-minute
// bubble count running in the bubble lab, each 60 Hz frame moving the bubbles up the tube with
// their ripples at the surface, painting the stage anew and renewing the stopwatch and the
// counter in place, with three counted rows in the table and their graph beside it.
#include "app/features/simulators/sims/photosynthesis/view/ps_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"
#include "platform/app/random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::photosynthesis;

void BM_PsBubbleCountFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPhotosynthesisSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-fotosintez-gerel");
        return new BioPhotosynthesisSimulator(record, [](LabSound) {});
    });
    lab.show();
    PsController& c = lab.screen->controller();
    c.setRandom(std::make_unique<platform::app::SeededRandom>(7));
    // Three counts at three distances first, untimed: the table has its rows and the graph its
    // points.
    for (const int distance : {10, 20, 30}) {
        c.change({.distance = distance});
        c.startCount();
        for (int i = 0; i < 11 * 60 && c.counting(); ++i)
            lab.time->advance(bench::kFrame);
    }
    // The timed count close to the lamp, where bubbles come fastest; a second of it passes first
    // so that bubbles are on their way up.
    c.change({.distance = 6});
    lab.paint();
    c.startCount();
    for (int i = 0; i < 60; ++i)
        lab.time->advance(bench::kFrame);
    lab.paint();
    if (!c.counting() || c.table().rows().size() != 3) {
        state.SkipWithError("the count did not start beside three counted rows");
        return;
    }
    // A count lasts ten seconds, more than the timed frames: none ends while timed.
    lab.timeFrames(state);
    if (!c.counting())
        state.SkipWithError("the count ended while timed");
}
BENCHMARK(BM_PsBubbleCountFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
