// The DNA-to-protein screen at 1280×720 as the app paints it (its own view repainting only what
// changed): a fork frame while the strands unzip, where each frame hands the fork picture a new
// painter and nothing is laid out; and the Meselson–Stahl stage after a spin, with its five tubes
// and the molecules picture given new painters of the same content every frame; a translation
// frame while the ribosome steps and a transcription frame while the mRNA leaves the nucleus.
#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"
#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"
#include "app/features/simulators/sims/dna_protein/view/dp_stage_paint.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

struct Screen {
    platform::state::ServiceScope services;
    // With a fake clock the screen's own ticker steps only when the row moves the clock.
    std::unique_ptr<platform::time::FakeTime> clock;
    QGraphicsScene scene{0, 0, 1280, 720};
    dp::BioDnaProteinSimulator* screen =
        new dp::BioDnaProteinSimulator(Simulator{}, [](LabSound) {});

    explicit Screen(bool fakeClock = false)
        : clock(fakeClock ? std::make_unique<platform::time::FakeTime>() : nullptr)
    {
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
    }
    std::vector<platform::ui::PainterView*> views(const QString& suffix) const
    {
        std::vector<platform::ui::PainterView*> out;
        for (QGraphicsItem* item : scene.items())
            if (auto* v = dynamic_cast<platform::ui::PainterView*>(item);
                v && v->isVisible() && v->objectName().endsWith(suffix))
                out.push_back(v);
        return out;
    }
};

void BM_DpForkUnzipping(benchmark::State& state)
{
    // The app's path: each frame the clock moves on by a 60 Hz frame, the screen's ticker steps
    // the unzipping and the window paints what changed. The unzipping takes 1.1 s (66 frames); it
    // starts again, untimed, every 50 frames, since its end lays the controls out anew, which is
    // another frame than this row times.
    Screen s(/*fakeClock=*/true);
    bench::AppView view(s.scene, QSize(1280, 720));
    DpController& c = s.screen->controller();
    const auto startUnzipping = [&] {
        c.resetRep();
        c.repOpen();
        s.clock->advanceMs(17);
        view.paintChanged();
    };
    startUnzipping();
    bench::FrameTimes frames;
    int builds = 0;
    double lowest = 1;
    int frame = 0;
    for (auto _ : state) {
        const int before = s.screen->buildCount();
        frames.time([&] {
            s.clock->advanceMs(17);
            view.paintChanged();
        });
        builds += s.screen->buildCount() - before;
        lowest = std::min(lowest, 1 - c.openT());
        if (++frame % 50 == 0) {
            state.PauseTiming();
            startUnzipping();
            state.ResumeTiming();
        }
    }
    frames.report(state);
    state.counters["builds"] = builds;
    if (lowest <= 0)
        state.SkipWithError("the unzipping ended inside a timed frame");
}
BENCHMARK(BM_DpForkUnzipping)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_DpMeselsonFiveTubes(benchmark::State& state)
{
    Screen s;
    bench::AppView view(s.scene, QSize(1280, 720));
    DpController& c = s.screen->controller();
    c.setRepView(DpRepView::meselson);
    c.setGen(3);
    c.toggleBand(DpBandKind::mid);
    c.toggleBand(DpBandKind::light);
    c.spin();
    view.paintChanged();
    std::vector<platform::ui::PainterView*> tubes = s.views(QStringLiteral("-picture"));
    std::vector<platform::ui::PainterView*> molecules = s.views(QStringLiteral("dp-molecules"));
    if (tubes.size() != 5 || molecules.size() != 1) {
        state.SkipWithError("the stage does not show five tubes and the molecules");
        return;
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            for (platform::ui::PainterView* v : tubes)
                v->setPainter(std::make_shared<dp::DpTubePainter>(
                    static_cast<const dp::DpTubePainter&>(*v->painter())));
            // The molecules repaint only for another generation, which only a tap gives.
            molecules[0]->setPainter(std::make_shared<dp::DpMoleculesPainter>(3));
            view.paintChanged();
        });
    }
    frames.report(state);
}
BENCHMARK(BM_DpMeselsonFiveTubes)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A translation frame on the haemoglobin gene: seven codon columns, the tRNA arriving with the
// sixth bead, the ribosome sliding; each frame hands the picture a new painter.
void BM_DpTranslationStep(benchmark::State& state)
{
    Screen s;
    bench::AppView view(s.scene, QSize(1280, 720));
    DpController& c = s.screen->controller();
    c.setMode(DpMode::translation);
    c.setTlGene(kDpGeneHemoglobin);
    for (int k = 0; k < 6; ++k) {
        while (!c.picksEnabled())
            c.tick(1.0 / 60);
        const QString codon = c.run().codon();
        const QStringList options =
            dpAnticodonOptions(codon, dpOptionSeed(c.run().step(), c.tlGene()));
        c.pickOption(int(options.indexOf(dpAnticodon(codon))));
    }
    view.paintChanged();
    // Only the frames below move the animation: the screen's own ticker stops.
    c.dispose();
    if (c.run().aminos().size() != 6 || c.stepT() >= 1) {
        state.SkipWithError("the run is not stepping with six beads");
        return;
    }
    bench::FrameTimes frames;
    const int builds = s.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            c.tick(0.001);
            view.paintChanged();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(s.screen->buildCount() - builds);
    state.counters["stepT"] = c.stepT();
}
BENCHMARK(BM_DpTranslationStep)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A transcription frame while the finished mRNA leaves the nucleus: the template strand rising,
// the mRNA sliding through the pore over the recorded backdrop.
void BM_DpTranscriptionExport(benchmark::State& state)
{
    Screen s;
    bench::AppView view(s.scene, QSize(1280, 720));
    DpController& c = s.screen->controller();
    c.setMode(DpMode::transcription);
    for (const QChar b : c.transcription().gene().templateStrand())
        c.trBase(dpRnaPartnerOfDna(QString(b)));
    c.exportMrna();
    for (int k = 0; k < 20; ++k)
        c.tick(1.0 / 60);
    view.paintChanged();
    c.dispose();
    if (!c.exporting()) {
        state.SkipWithError("the mRNA is not being exported");
        return;
    }
    bench::FrameTimes frames;
    const int builds = s.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            c.tick(0.001);
            view.paintChanged();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(s.screen->buildCount() - builds);
    state.counters["exportT"] = c.exportT();
}
BENCHMARK(BM_DpTranscriptionExport)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
