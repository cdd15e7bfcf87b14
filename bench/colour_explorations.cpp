// One frame at 1280×720 of the two animated colour explorations while their test runs: the
// solution mixing beaker with its falling particles, bubbles and fading card, and the indicator
// lab's dipping strip. Each frame moves fake time on by 1/60 s; a finished run is started again.
#include "app/features/activities/content/colour/indicator_lab.h"
#include "app/features/activities/content/colour/solution_mix.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

template <typename Game, typename Restart>
void runFrames(benchmark::State& state, Game* game, Restart restart, std::function<bool()> done)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.addItem(game);
    game->setGeometry(QRectF(0, 0, 1280, 720));
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    restart();
    const auto draw = [&] {
        time.advanceMs(16);
        QCoreApplication::processEvents();
        if (done())
            restart();
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    draw();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
    scene.removeItem(game);
    delete game;
}

void BM_SolutionMixBeakerFrame(benchmark::State& state)
{
    auto* game = new SolutionMix({QStringLiteral("Уусмал"), {}, {}, nullptr});
    runFrames(
        state, game,
        [game] {
            game->tapBottle(4);  // FeCl₃ + Na₂CO₃: particles and bubbles
            game->tapBottle(7);
            game->mix();
        },
        [game] { return game->runTime() >= 1; });
}
BENCHMARK(BM_SolutionMixBeakerFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_IndicatorLabStageFrame(benchmark::State& state)
{
    auto* game = new IndicatorLab({QStringLiteral("Индикатор"), {}, {}, nullptr});
    runFrames(
        state, game, [game] { game->tapIndicator(2); }, [game] { return game->runTime() >= 1; });
}
BENCHMARK(BM_IndicatorLabStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
