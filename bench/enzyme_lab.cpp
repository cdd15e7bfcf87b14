// The enzyme lab screen at 1280×720 as the app paints it: one ×4 frame of a catalase run with the
// tube full (nine enzymes, thirty substrates, up to forty products on the stage; the foam tube's
// bubbles) and the live progress chart. A frame is what the screen's frame loop does: the run and
// the tube step by one 1/60 s step, the stage, the foam tube, the chart and the clock and foam
// texts get their new values in place (no new layout while nothing that is laid out changes), and
// the view paints what changed. A run that ends is started again between frames, untimed.
#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

struct Lab {
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    BioEnzymeLabSimulator* screen = nullptr;
    std::optional<bench::AppView> view;

    Lab()
    {
        Simulator record;
        record.slug = QStringLiteral("bio-enzim-lab-katalaz");
        screen = new BioEnzymeLabSimulator(record, [](LabSound) {});
        screen->setTicking(false);
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
        ElScreenModel& m = screen->model();
        ElCond c = m.cond();
        c.temp = 37;
        c.amount = 3;
        c.substrate = 5;
        m.setCond(c);
        m.setFast(true);
        m.setView(0);
        view.emplace(scene, QSize(1280, 720));
        fill();
    }
    // A fresh run whose foam and products have built up (the run ends after 120 model seconds,
    // 180 frames at ×4).
    void fill()
    {
        ElScreenModel& m = screen->model();
        if (!m.running())
            m.startStop();
        m.setView(0);
        for (int i = 0; i < 60; ++i)
            screen->frameStep(1.0 / 60);
        view->paintChanged();
    }
    void frame()
    {
        screen->frameStep(1.0 / 60);
        view->paintChanged();
    }
};

void BM_ElFastFrame(benchmark::State& state)
{
    Lab lab;
    bench::FrameTimes frames;
    const int builds = lab.screen->buildCount();
    const int parts = lab.screen->partBuildCount();
    for (auto _ : state) {
        if (!lab.screen->model().running()) {
            state.PauseTiming();
            lab.fill();
            state.ResumeTiming();
        }
        frames.time([&] { lab.frame(); });
    }
    frames.report(state);
    const ElScreenModel& m = lab.screen->model();
    state.counters["products"] = double(m.field().products().size());
    state.counters["rebuilds"] = double(lab.screen->buildCount() - builds);
    state.counters["parts"] = double(lab.screen->partBuildCount() - parts);
}
BENCHMARK(BM_ElFastFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
