// One frame of the materials scene at 1280×720: the room picture with its seven pulsing hot spots.
// Each frame moves fake time on by 1/60 s, so every dot's rings and core change every frame.
// After the timed frames the scene is covered (its tickers switched off, as under a page opened
// above it) and the counter "pulses_covered" says how many dot phases still moved: it must be 0.
#include "app/features/activities/content/chem_build/materials_scene.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/motion/ticker_mode.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_MaterialsSceneFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    MaterialsScene::Materials materials;
    materials.complete(MaterialMolecules{});
    auto* game = new MaterialsScene({}, nullptr, materials);
    scene.addItem(game);
    game->setGeometry(QRectF(0, 0, 1280, 720));
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        time.advanceMs(16);
        QCoreApplication::processEvents();
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    draw();  // the first frame lays out and loads the picture
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);

    platform::ui::setTickerModeEnabled(game, false);
    std::vector<double> before;
    for (int i = 0; i < 7; ++i)
        before.push_back(game->dot(i)->phase());
    for (int i = 0; i < 60; ++i) {
        time.advanceMs(16);
        QCoreApplication::processEvents();
    }
    int moved = 0;
    for (int i = 0; i < 7; ++i)
        moved += game->dot(i)->phase() != before[size_t(i)];
    state.counters["pulses_covered"] = moved;
    delete game;
}
BENCHMARK(BM_MaterialsSceneFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
