// One frame of the virtual lab's beaker bench at 360×420 during a reaction step: bubbles of a
// gas, the cloud and flakes of a first precipitate settling, two colour clouds spreading, steam
// and the scale marks. The painter is rebuilt every frame, as the screen does.
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/view/vl_beaker_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace zirvel;
using namespace zirvel::vl;

VlFrame eventFrame(double now)
{
    VlFrame f;
    f.volumeMl = 240;
    f.liquid = QColor::fromRgba(0xFF8FC7E8);
    f.precipColor = 0xFFF4F4F0;
    rl::RlOutcome outcome;
    outcome.reacts = true;
    outcome.vigor = 3;
    outcome.heat = 2;
    outcome.gas = QStringLiteral("CO2");
    outcome.precip = QStringLiteral("AgCl");
    outcome.reactantList = std::make_shared<std::vector<rl::RlTerm>>();
    outcome.productList = std::make_shared<std::vector<rl::RlTerm>>();
    f.event = VlEvent{outcome, std::nullopt, 0, 1, false, false, 0.5, false};
    f.eventProgress = std::fmod(now, 2.0) / 5;
    f.blobs = {{0.4, 0, QColor::fromRgba(0xFF3D84C6), 0, 2.4},
               {0.6, 1, QColor::fromRgba(0xFFE0559B), 0.2, 2.4}};
    f.hot = true;
    f.steams = true;
    return f;
}

void BM_VirtualLabBeakerFrame(benchmark::State& state)
{
    QImage frame(360, 420, QImage::Format_ARGB32_Premultiplied);
    std::map<QRgb, FlamePaints> flames;
    const FlamePaintsFor flamePaintsFor = [&](const QColor& c) -> const FlamePaints& {
        auto it = flames.find(c.rgba());
        if (it == flames.end())
            it = flames.emplace(c.rgba(), buildFlamePaints(c)).first;
        return it->second;
    };
    double t = 0.3;
    auto paint = [&] {
        frame.fill(QColor::fromRgba(0xFFFFF6EA));
        QPainter painter(&frame);
        VlBeakerPainter(eventFrame(t), std::fmod(t, 2.0), std::fmod(t / 3, 1.0), flamePaintsFor)
            .paint(painter, frame.size());
    };
    paint();  // caches are built here
    bench::FrameTimes frames;
    for (auto _ : state) {
        t += 1.0 / 60;
        frames.time(paint);
    }
    frames.report(state);
}
BENCHMARK(BM_VirtualLabBeakerFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
