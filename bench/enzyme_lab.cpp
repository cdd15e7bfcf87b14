// The enzyme lab's bench drawings at the sizes they take in a 1280×720 window, painted by the
// view as the app paints its items: one ×4 frame of a catalase run with the tube full (nine
// enzymes, thirty substrates, up to forty products on the stage; the foam tube's 163 bubbles)
// and the progress chart of a 570 s run (about 600 points); a run that ends is started again
// between frames, untimed. A frame steps the lab and the tube by
// one 1/60 s step, gives the three drawings their new values in place (no layout) and paints.
// The screen around them is not built yet: this times the drawings that it will show.
#include "app/features/simulators/sims/enzyme_lab/model/el_geometry.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_screen_model.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_chart_paint.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_paint.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

ui::PainterView* placed(QGraphicsScene& scene, QRectF at)
{
    auto* view = new ui::PainterView();
    scene.addItem(view);
    view->setGeometry(at);
    return view;
}

struct Bench {
    platform::state::ServiceScope services;
    QGraphicsScene scene{0, 0, 1280, 720};
    ElScreenModel model{QStringLiteral("enzim-katalaz")};
    std::shared_ptr<ElField> field;
    ElRun chartRun{ElCond{}};
    ui::PainterView* stage = placed(scene, QRectF(420, 80, 360, 430));
    ui::PainterView* tube = placed(scene, QRectF(785, 150, 84, 360));
    ui::PainterView* chart = placed(scene, QRectF(900, 120, 340, 380));
    std::optional<bench::AppView> view;

    Bench()
    {
        ElCond c = model.cond();
        c.temp = 37;
        c.amount = 3;
        c.substrate = 5;
        model.setCond(c);
        model.setFast(true);
        model.startStop();
        fill();
        // A long run (amylase at 0 °C) for the chart.
        ElLab slow(ElSetup{});
        ElCond cold;
        cold.temp = 0;
        slow.setCond(cold);
        slow.start();
        while (slow.running())
            slow.step(1);
        chartRun = *slow.run();
        field = std::shared_ptr<ElField>(&model.field(), [](ElField*) {});
        view.emplace(scene, QSize(1280, 720));
        frame();
    }
    // A fresh run whose foam and products have built up (the run ends after 120 model seconds,
    // 180 frames at ×4).
    void fill()
    {
        if (!model.running())
            model.startStop();
        for (int i = 0; i < 60; ++i)
            model.tick(1.0 / 60);
    }
    void frame()
    {
        model.tick(1.0 / 60);
        const auto& run = model.lab().run();
        stage->setPainter(std::make_shared<ElStagePainter>(field, true, model.frame()));
        ElFoamTube t;
        t.foamMm = run ? run->foam() : 0;
        t.bubbleVigor = model.bubbleVigor();
        t.phase = model.foamPhase();
        tube->setPainter(std::make_shared<ElFoamTubePainter>(t));
        chart->setPainter(std::make_shared<ElProgressPainter>(chartRun, 9.5));
        view->paintChanged();
    }
};

void BM_ElFastFrame(benchmark::State& state)
{
    Bench b;
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (!b.model.running()) {
            state.PauseTiming();
            b.fill();
            state.ResumeTiming();
        }
        frames.time([&] { b.frame(); });
    }
    frames.report(state);
    state.counters["products"] = double(b.model.field().products().size());
    state.counters["foam_bubbles"] = double(elFoamBubblesShown(b.model.lab().run()->foam()) + 7);
    state.counters["chart_points"] = double(b.chartRun.progress.size());
}
BENCHMARK(BM_ElFastFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
