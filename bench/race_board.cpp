// The race board with 100 tiles at 1280×720 while tokens glide and the turn's token pulses:
// every 700 ms of fake time one of four players moves 1–6 tiles (so a token is always on its
// way), and each frame (1/60 s) the board is laid out and painted. Reports the time per frame
// (median and 99th percentile) and the process CPU per frame. Goal: under 4 ms per frame.
#include "app/features/race/race_board_view.h"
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

QList<RaceTile> track()
{
    QList<RaceTile> tiles(100);
    const RaceTileType::Value specials[] = {RaceTileType::forward, RaceTileType::question, RaceTileType::back,
                                            RaceTileType::rocket,  RaceTileType::swap,     RaceTileType::skip};
    for (int i = 2; i < 99; i += 5)
        tiles[i].type = specials[(i / 5) % 6];
    tiles[99].type = RaceTileType::finish;
    return tiles;
}

void BM_RaceBoardFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    auto* board = new RaceBoardView;
    scene.addItem(board);
    board->setGeometry(QRectF(0, 54, 1280, 658));
    RaceBoardInput input;
    input.tiles = track();
    for (int i = 0; i < 4; ++i) {
        RacePlayer p;
        p.id = QStringLiteral("p%1").arg(i);
        p.name = QStringLiteral("Player %1").arg(i);
        p.pos = 1 + i * 3;
        input.players.append(p);
    }
    input.myId = QStringLiteral("p0");
    int frame = 0;
    int mover = 0;
    const auto step = [&] {
        if (frame % 42 == 0) {  // every 700 ms
            RacePlayer& p = input.players[mover];
            p.pos = 1 + (p.pos - 1 + 1 + frame % 6) % 100;
            input.turnUserId = p.id;
            input.focusPos = p.pos;
            mover = (mover + 1) % 4;
            board->setInput(input);
        }
        ++frame;
        time.advanceMs(16);
        QCoreApplication::processEvents();
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    step();
    bench::FrameTimes frames;
    bench::ProcessCpu cpu;
    for (auto _ : state)
        frames.time(step);
    frames.report(state);
    cpu.report(state);
}
BENCHMARK(BM_RaceBoardFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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
