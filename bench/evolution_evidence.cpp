// The evidence-of-evolution screen at 1280×720 as the app paints it. The dig: one update of a brush drag
// over the cut (a stroke across the width, brushed in about 40 dabs), then the repaint of the
// cut's own picture view with the dust, the soft fringe along some hundreds of cell edges (a
// grid of stripes brushed beforehand), the marks and the brush. The stroke moves down a row band
// each frame; the cut is reburied and striped again, untimed, every twelve frames.
#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_EeBrushDragFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioEvolutionEvidenceSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    view.paintChanged();
    EeController& c = screen->controller();
    const QSizeF size = screen->digArea()->size();
    const auto at = [&size](double x, double y) { return QPointF(x * size.width(), y * size.height()); };
    // A grid of cleared stripes: many cell edges, each with its soft fringe.
    const auto stripe = [&] {
        c.action();
        for (const int row : {0, 8, 16}) {
            const double y = eeCellCentre(row, 0).y();
            c.brushStart(at(0.0, y), size);
            c.brushUpdate(at(1.0, y), size);
            c.brushEnd();
        }
        for (const double x : {0.12, 0.37, 0.62, 0.87}) {
            c.brushStart(at(x, 0.12), size);
            c.brushUpdate(at(x, 1.0), size);
            c.brushEnd();
        }
        time.advanceMs(3400);
        c.brushStart(at(0.0, 0.55), size);
        view.paintChanged();
    };
    stripe();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int frame = 0;
    for (auto _ : state) {
        const double y = 0.55 + 0.03 * (frame % 12);
        const QPointF to = at(frame % 2 ? 0.0 : 1.0, y);
        frames.time([&] {
            c.brushUpdate(to, size);
            view.paintChanged();
        });
        if (++frame % 12 == 0) {
            state.PauseTiming();
            c.brushEnd();
            stripe();
            state.ResumeTiming();
        }
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_EeBrushDragFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The timeline of life dragged as a finger drags it: each frame one pointer delta (a few pixels,
// back and forth across the later half, where the most marks and label lanes stand) and the
// repaint of the timeline's picture view: the scale, the extinction bars, the life and fossil
// marks with their labels in lanes, and the overview strip.
void BM_EeTimelineDragFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    Simulator record;
    record.slug = QStringLiteral("bio-amidraliin-tsag");
    auto* screen = new BioEvolutionEvidenceSimulator(record, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    EeController& c = screen->controller();
    // K-Pg chosen from the list: the question stands and the drag itself rebuilds nothing.
    c.timeCenter(QStringLiteral("kpg"));
    view.paintChanged();
    const double width = screen->timeArea()->size().width();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int frame = 0;
    for (auto _ : state) {
        // 6 px a frame, 60 frames towards the past and 60 back.
        const double dx = (frame / 60) % 2 ? -6.0 : 6.0;
        frames.time([&] {
            c.timeDrag(dx, width);
            view.paintChanged();
        });
        ++frame;
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_EeTimelineDragFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The morph slider dragged on the limb stage: each frame one slider step and the repaint of the
// limb's picture view, the whale's flipper with all 23 bones refitted to the panel, the human arm
// replayed from its kept picture.
void BM_EeLimbSliderFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    Simulator record;
    record.slug = QStringLiteral("bio-mochnii-yas");
    auto* screen = new BioEvolutionEvidenceSimulator(record, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    EeController& c = screen->controller();
    c.selectAnimal(EeAnimal::whale);
    c.setProgress(0.5);
    view.paintChanged();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int frame = 0;
    for (auto _ : state) {
        // From 0.05 to 0.95 and back in steps of 0.01, as a steady drag gives them.
        const int k = frame % 180;
        const double t = 0.05 + 0.005 * (k < 90 ? 2 * k : 2 * (180 - k));
        frames.time([&] {
            c.setProgress(t);
            view.paintChanged();
        });
        ++frame;
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_EeLimbSliderFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
