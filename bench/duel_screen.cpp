// 60 s of a question duel at the controller's 5 Hz: each update hands the head-up strip and the
// multiple-choice area the new state (the clock runs down, a score changes every 2 s, the
// question moves on every 4 s), lays them out at 1280×720 and paints the frame. Reports the time
// per update (median and 99th percentile) and "items_per_update": the scene items made per update
// after the first, which a view that refreshes in place keeps at 0.
#include "app/features/duel/duel_frame_views.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout/linear_box.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace std::chrono_literals;

constexpr int kUpdates = 300;  // 60 s at 5 Hz

DuelState stateAt(int update)
{
    DuelState s;
    s.phase = DuelPhase::playing;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::quizBlitz;
    s.opponent = DuelOpponent{QStringLiteral("Сараа"), std::nullopt, false};
    s.duration = 60s;
    s.remaining = std::chrono::milliseconds(60000 - update * 200);
    for (int i = 0; i < 20; ++i) {
        DuelRound r;
        r.q = QStringLiteral("Асуулт %1: аль нь галоген бэ?").arg(i + 1);
        r.options = {QStringLiteral("Натри"), QStringLiteral("Хлор"), QStringLiteral("Неон"),
                     QStringLiteral("Кальци")};
        s.rounds.append(r);
    }
    s.index = std::min(update / 20, 19);
    s.myScore = update / 10;
    s.oppScore = update / 14;
    if (s.index > 0)
        s.lastAnswer = LastAnswer{s.index - 1, 1, 1, s.index % 3 != 0};
    return s;
}

void BM_DuelScreenUpdate(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    DuelLiveView* hud = nullptr;
    DuelLiveView* area = nullptr;
    int update = 0;
    // As the play screen does: the strip and the area are built once and take every new state.
    const auto step = [&] {
        const DuelState s = stateAt(update % kUpdates);
        ++update;
        if (!hud) {
            auto* column = new platform::ui::Column;
            column->setCrossAlign(platform::ui::CrossAlign::Stretch);
            column->setSpacing(10);
            hud = makeDuelHud(s, [] {});
            area = makeDuelMcqView(s, [](int) {});
            column->add(hud);
            column->addFlex(area);
            scene.addItem(column);
            column->setGeometry(QRectF(140, 12, 1000, 696));
        } else {
            hud->setState(s);
            area->setState(s);
        }
        time.advanceMs(200);
        QCoreApplication::processEvents();
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    step();  // the first update builds everything
    // Items made per update: those not in the scene before it (a reused address counts as
    // kept, so this can only undercount).
    long long fresh = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        const QList<QGraphicsItem*> list = scene.items();
        const QSet<QGraphicsItem*> before(list.begin(), list.end());
        frames.time(step);
        for (QGraphicsItem* item : scene.items())
            fresh += !before.contains(item);
    }
    frames.report(state);
    state.counters["items_per_update"] = double(fresh) / double(state.iterations());
}
BENCHMARK(BM_DuelScreenUpdate)->Iterations(kUpdates)->Unit(benchmark::kMillisecond);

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
