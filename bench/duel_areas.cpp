// The measuring duel's cylinder drawn while a pour runs (the level moves every frame), at the
// size the area gives it on a 1280×720 window (tube 104, box 239×520), whole and as the area's
// frames with the still parts kept as images. Goal: under 4 ms a frame. Also the balloon sky's frame content for 50 balloons rising and bursting (positions,
// flashes and bursts, without drawing). And the element board's refresh several times a second
// with all 118 cells shown: asking every look (one cell changing each time) and repainting the
// board at the size of a 1280×720 play area. Goal: under 1 ms a refresh.
#include "app/data/elements/element_data.h"
#include "app/features/duel/areas/balloon_sky_frame.h"
#include "app/features/duel/areas/bubbles_area.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/measure_cylinder_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_MeasureCylinderWhilePouring(benchmark::State& state)
{
    const QSizeF box(2.3 * 104, 520);
    QImage image(box.toSize(), QImage::Format_ARGB32_Premultiplied);
    CylinderInputs in;
    in.capacity = 50;
    in.division = 1;
    in.tubeWidth = 104;
    in.capacityLabel = QStringLiteral("50 мл");
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        in.volume = 60.0 * (frame++ % bench::kFrames) / bench::kFrames;  // up to overflowing
        times.time([&] {
            image.fill(Qt::transparent);
            QPainter p(&image);
            paintMeasureCylinder(&p, box, in);
        });
        benchmark::DoNotOptimize(image.bits());
    }
    times.report(state);
}
BENCHMARK(BM_MeasureCylinderWhilePouring)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The same frames as the area draws them: the still parts kept as images, only the liquid,
// the overflow and the marks drawn each frame.
void BM_MeasureCylinderFramesWhilePouring(benchmark::State& state)
{
    const QSizeF box(2.3 * 104, 520);
    QImage image(box.toSize(), QImage::Format_ARGB32_Premultiplied);
    CylinderInputs in;
    in.capacity = 50;
    in.division = 1;
    in.tubeWidth = 104;
    in.target = 25;
    in.capacityLabel = QStringLiteral("50 мл");
    CylinderFrames frames;
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        in.volume = 60.0 * (frame++ % bench::kFrames) / bench::kFrames;  // up to overflowing
        times.time([&] {
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            frames.paint(&p, box, in);
        });
        benchmark::DoNotOptimize(image.bits());
    }
    times.report(state);
}
BENCHMARK(BM_MeasureCylinderFramesWhilePouring)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_BalloonSkyFrameOfFifty(benchmark::State& state)
{
    constexpr qint64 kT = 10'000'000;
    BubblesExt ext;
    ext.phase = 0;
    QHash<int, qint64> presses;
    for (int i = 0; i < 50; ++i) {
        Balloon b;
        b.id = i;
        b.label = i % 3 ? QStringLiteral("NaCl") : QStringLiteral("H2SO4");
        b.x = (i % 10) / 9.0;
        b.at = kT - 100 * i;
        b.colorIndex = i;
        ext.balloons.push_back(b);
        if (i % 5 == 0) {
            ext.popped.insert(i, {i % 2 ? QStringLiteral("opp") : QStringLiteral("you"), true,
                                  kT + 50});
            presses.insert(i, kT + 40);
        }
    }
    bench::FrameTimes times;
    qint64 now = kT + 60;
    for (auto _ : state) {
        now += 16;
        times.time([&] {
            const SkyFrame f = skyFrame(ext, presses, now, QSizeF(1280, 600));
            benchmark::DoNotOptimize(f.balloons.size());
            benchmark::DoNotOptimize(skyNeedsFrames(ext, presses, now));
        });
    }
    times.report(state);
}
BENCHMARK(BM_BalloonSkyFrameOfFifty)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

// The drawn sky at 1280 × 720: 50 balloons rising (each through its kept image) while one pop
// of every five bursts, one frame per iteration.
void BM_BalloonSkyDrawnOfFifty(benchmark::State& state)
{
    platform::time::FakeTime time;
    const qint64 t0 = platform::time::nowMs();
    auto ext = std::make_shared<BubblesExt>();
    ext->phase = 0;
    for (int i = 0; i < 50; ++i) {
        Balloon b;
        b.id = i;
        b.label = i % 3 ? QStringLiteral("NaCl") : QStringLiteral("H2SO4");
        b.x = (i % 10) / 9.0;
        b.at = t0 - 90 * i;
        b.riseMs = 20000;  // all fifty stay in the air through the run
        b.colorIndex = i;
        ext->balloons.push_back(b);
    }
    BalloonSky sky;
    sky.resize(1280, 600);  // the sky under the banner in a 1280 × 720 window
    sky.set(ext, [](int) {});
    QImage image(1280, 600, QImage::Format_ARGB32_Premultiplied);
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        time.advanceMs(16);
        if (++frame % 12 == 0) {  // a burst starts every 12 frames and lasts 700 ms
            auto next = std::make_shared<BubblesExt>(*ext);
            const int id = (frame / 12) % 50;
            next->popped.insert(id, {frame % 24 ? QStringLiteral("opp") : QStringLiteral("you"), true,
                                     platform::time::nowMs()});
            if (next->popped.size() > 12)
                next->popped.remove(next->popped.begin().key());
            ext = next;
            sky.set(ext, [](int) {});
        }
        times.time([&] {
            image.fill(Qt::white);
            QPainter p(&image);
            sky.paint(&p, nullptr, nullptr);
        });
    }
    times.report(state);
}
BENCHMARK(BM_BalloonSkyDrawnOfFifty)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

std::vector<QuizElement> shippedElements()
{
    QFile f(platform::app::assetPath(QStringLiteral("data/periodic_table.json")));
    f.open(QIODevice::ReadOnly);
    return readPeriodicTableText(QString::fromUtf8(f.readAll()), ElementReading::tolerant).elements;
}

// One refresh: every look asked, one cell changed, and (when `paint`) the repaint it causes.
void boardRefresh(benchmark::State& state, bool paint)
{
    DuelCellLook calm;
    calm.tappable = true;
    DuelCellLook hot = calm;
    hot.fill = QColor::fromRgba(0xFFFF5A4E);
    int hotNumber = 1;
    DuelElementBoard board({.elements = shippedElements(),
                            .max = 118,
                            .look = [&](const QuizElement& e) -> const DuelCellLook& {
                                return e.number == hotNumber ? hot : calm;
                            },
                            .onTap = [](int) {}});
    board.resize(1200, 560);
    QImage image(board.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    bench::FrameTimes times;
    for (auto _ : state) {
        hotNumber = hotNumber % 118 + 1;
        times.time([&] {
            const bool changed = board.refresh();
            if (paint && changed) {
                image.fill(Qt::transparent);
                QPainter p(&image);
                board.paint(&p, nullptr, nullptr);
            }
            benchmark::DoNotOptimize(changed);
        });
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["cells"] = board.shownCells();
    times.report(state);
}

void BM_DuelBoardRefreshOf118Looks(benchmark::State& state)
{
    boardRefresh(state, false);
}
BENCHMARK(BM_DuelBoardRefreshOf118Looks)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_DuelBoardRefreshAndRepaintOf118(benchmark::State& state)
{
    boardRefresh(state, true);
}
BENCHMARK(BM_DuelBoardRefreshAndRepaintOf118)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
