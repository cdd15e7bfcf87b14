// The dropping lab while sodium pieces stream into water: the lab's tick alone, and the tick
// with a 600×400 stage frame (eight reacting pieces with flames and splashes, pieces in the air,
// the scale and the burette), the painter rebuilt every frame as the screen does.
#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"
#include "app/features/simulators/sims/titration_lab/view/titration_stage_painter.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>

namespace {

using namespace zirvel;
using namespace zirvel::tl;

rl::RlSub sub(const char* formula)
{
    for (const rl::RlSub& s : vl::vlSubs())
        if (s.formula == QLatin1String(formula))
            return s;
    return {};
}

// A lab with water, a stream of sodium pieces and eight reacting pieces.
TitrationLabState busyLab()
{
    TitrationLabState lab;
    lab.pourMl(sub("H2O"), 300);
    lab.load(sub("Na"));
    lab.dropSize = 0.5;
    lab.setTap(TitrationLabState::stream);
    for (int i = 0; i < 90; ++i)
        lab.advance(1.0 / 60);
    return lab;
}

void BM_TitrationTick(benchmark::State& state)
{
    TitrationLabState lab = busyLab();
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (lab.volumeMl() <= 0 || lab.beaker.portions.size() > 6)
            lab = busyLab();
        frames.time([&] { lab.advance(1.0 / 60); });
    }
    frames.report(state);
    state.counters["pieces"] = double(lab.pieces.size());
}
BENCHMARK(BM_TitrationTick)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_TitrationTickAndFrame(benchmark::State& state)
{
    TitrationLabState lab = busyLab();
    std::map<QRgb, FlamePaints> flames;
    const FlamePaintsFor flamePaintsFor = [&](const QColor& c) -> const FlamePaints& {
        auto it = flames.find(c.rgba());
        if (it == flames.end())
            it = flames.emplace(c.rgba(), buildFlamePaints(c)).first;
        return it->second;
    };
    QImage frame(600, 400, QImage::Format_ARGB32_Premultiplied);
    auto step = [&] {
        lab.advance(1.0 / 60);
        frame.fill(QColor::fromRgba(0xFFFFF6EA));
        QPainter painter(&frame);
        TitrationStagePainter(titrationStageFrame(lab, std::fmod(lab.clock, 1.0)), flamePaintsFor)
            .paint(painter, frame.size());
    };
    step();  // caches are built here
    bench::FrameTimes frames;
    std::size_t most = 0;
    for (auto _ : state) {
        frames.time(step);
        most = std::max(most, lab.pieces.size());
    }
    frames.report(state);
    state.counters["most pieces"] = double(most);
}
BENCHMARK(BM_TitrationTickAndFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
