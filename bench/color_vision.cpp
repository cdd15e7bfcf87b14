// The colour vision screen at 1280×720 as the app paints it. A red slider dragged: each frame
// one slider step while the thumb is held (the stage, the cells' bars and the value texts renewed
// in place), then the window repainted: the stage with its paper, beams, torches, clamps and the
// eye with its rays, and the cell strip. And a learner's tap on a filter: the stage, the strip,
// the bar's explanation and the two pills renewed in place, and the frame it paints.
#include "app/features/simulators/sims/color_vision/view/cv_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "lab_screen_bench.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::colorvision;

void BM_CvSliderDragFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioColorVisionSimulator> lab([] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
    lab.show();
    auto* screen = lab.screen;
    CvController& c = screen->controller();
    c.setMix(1, 60);
    lab.paint();
    screen->holdThumb(true);
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int frame = 0;
    for (auto _ : state) {
        // Red swept from 100 down to 0 and back in steps of 5.
        const int step = frame % 40;
        const int red = step < 20 ? 100 - 5 * step : 5 * (step - 20);
        frames.time([&] {
            c.setMix(0, red);
            lab.paint();
        });
        ++frame;
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_CvSliderDragFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A tap on a filter pill: the state changes, the parts it moves are renewed in place and painted.
void BM_CvFilterTapFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioColorVisionSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-ungu-yalgah-shuultuur");
        return new BioColorVisionSimulator(record, [] {});
    });
    lab.show();
    auto* screen = lab.screen;
    CvController& c = screen->controller();
    lab.paint();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int frame = 0;
    for (auto _ : state) {
        const CvFilter f = kCvFilters[std::size_t(frame % int(kCvFilters.size()))];
        frames.time([&] {
            c.setFilter(f);
            lab.paint();
        });
        ++frame;
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_CvFilterTapFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
