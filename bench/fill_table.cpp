// One frame of the fill-the-slots game right after an edit: a table of 6 rows and 4 columns
// (a row label and three slots) with a long bank of chips. Each frame moves one chip into a
// slot or back out; the game brings its card and tray up to date, the frame is laid out (the
// table through the viewport: too tall for the card in the small window, so laid out, scaled and
// laid out again) and the view paints what changed, as the app's root view does. Text
// measurements stay cached between frames, as they do in the game. Goal: under 2 ms a frame.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/fill/fill_slots_game.h"
#include "app/features/activities/content/fill/fill_viewport.h"
#include "app_setup.h"
#include "app_view.h"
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
using namespace zirvel::biokit;

const char* kTable = R"({"layout":"table",
  "header":["Бодис","Төлөв","Хэлбэр","Эзлэхүүн"],
  "headerColors":["#D94B3D","#3D84C6","#4F9E53","#8A5CC2"],
  "rows":[
    ["Мөс",{"answer":"хатуу"},{"answer":"тогтмол"},{"answer":"тогтмол эзлэхүүнтэй"}],
    ["Ус",{"answer":"шингэн"},{"answer":"савныхаа хэлбэртэй"},{"answer":"тогтмол"}],
    ["Уур",{"answer":"хий"},{"answer":"хэлбэргүй"},{"answer":"савыг бүхэлд нь дүүргэнэ"}],
    ["Давс",{"answer":"талст"},{"answer":"шоо хэлбэртэй"},{"answer":"өөрчлөгдөхгүй"}],
    ["Тос",{"answer":"наалдамхай шингэн"},{"answer":"урсана"},{"answer":"бараг тогтмол"}],
    ["Агаар",{"answer":"хийн холимог"},{"answer":"тархана"},{"answer":"шахагдана"}]],
  "distractors":["плазм","хайлна","ууршина","конденсацлагдана","хөлдөнө","сублимацлагдана",
                 "нягт","сийрэг"]})";

void fillTableFrame(benchmark::State& state, QSize window)
{
    platform::time::FakeTime time;
    QGraphicsScene scene{QRectF(QPointF(), QSizeF(window))};
    auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kTable)));
    if (!def) {
        state.SkipWithError("the table does not read");
        return;
    }
    auto* game = new FillSlotsGame(QStringLiteral("Бодисын төлөв"),
                                   QStringLiteral("Хүснэгтийг гүйцээ"),
                                   QStringLiteral("Баяр хүргэе! ✨"), std::move(*def), false,
                                   {false, false, [] {}});
    scene.addItem(game);
    game->setGeometry(QRectF(QPointF(), QSizeF(window)));
    bench::AppView view(scene, window);
    const int bank = int(game->def().bank.size());
    int n = 0;
    const auto draw = [&] {
        // Slots 0..17 take their answers in turn; every other frame the last one is taken back.
        const int slot = (n / 2) % 18;
        if (n % 2 == 0)
            game->placeChip(slot % bank, slot);
        else
            game->tapSlot(slot);
        ++n;
        time.advanceMs(16);
        QCoreApplication::processEvents();
        view.paintChanged();
    };
    draw();  // the first frame measures every text once
    view.resetCounts();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
    state.counters["painted_px"] = double(view.pixels()) / double(state.iterations());
    FillViewport* viewport = nullptr;
    for (QGraphicsItem* item : scene.items())
        if (auto* v = qobject_cast<FillViewport*>(item->toGraphicsObject()))
            viewport = v;
    state.counters["scale"] = viewport ? viewport->box()->scale() : 0;
    state.counters["items"] = double(scene.items().size());
}

// The card alone: laid out afresh at a width one pixel apart each frame (the table is built
// again and goes through the viewport's layouts), then painted.
void BM_FillTableCardOnly_854x480(benchmark::State& state)
{
    platform::time::FakeTime time;
    const QSize window(854, 480);
    QGraphicsScene scene{QRectF(QPointF(), QSizeF(window))};
    auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kTable)));
    auto* game = new FillSlotsGame(QStringLiteral("Бодисын төлөв"),
                                   QStringLiteral("Хүснэгтийг гүйцээ"),
                                   QStringLiteral("Баяр хүргэе! ✨"), std::move(*def), false,
                                   {false, false, [] {}});
    scene.addItem(game);
    game->setGeometry(QRectF(QPointF(), QSizeF(window)));
    QCoreApplication::processEvents();
    QGraphicsWidget* card = nullptr;
    for (QGraphicsItem* item : scene.items())
        if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            w && w->objectName() == u"fill-card")
            card = w->parentWidget();
    if (!card) {
        state.SkipWithError("no card");
        return;
    }
    const QRectF at = card->geometry();
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(at.size().toSize() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    const auto draw = [&] {
        card->setGeometry(at.adjusted(0, 0, -(++n % 2), 0));
        time.advanceMs(16);
        QCoreApplication::processEvents();
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        scene.render(&painter, QRectF(image.rect()), card->mapRectToScene(card->rect().adjusted(-4, -4, 4, 4)));
    };
    draw();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
}
BENCHMARK(BM_FillTableCardOnly_854x480)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The table alone, already built for the game's state: the viewport measures and arranges it at
// a new width each frame (24 widths a pixel apart in turn, so no width is met twice running),
// which takes it through the viewport's three layouts; nothing is painted. Goal: under 2 ms.
void BM_FillTableViewportLayouts_854x480(benchmark::State& state)
{
    platform::time::FakeTime time;
    const QSize window(854, 480);
    QGraphicsScene scene{QRectF(QPointF(), QSizeF(window))};
    auto def = FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kTable)));
    auto* game = new FillSlotsGame(QStringLiteral("Бодисын төлөв"),
                                   QStringLiteral("Хүснэгтийг гүйцээ"),
                                   QStringLiteral("Баяр хүргэе! ✨"), std::move(*def), false,
                                   {false, false, [] {}});
    scene.addItem(game);
    game->setGeometry(QRectF(QPointF(), QSizeF(window)));
    QCoreApplication::processEvents();
    FillViewport* viewport = nullptr;
    for (QGraphicsItem* item : scene.items())
        if (auto* v = qobject_cast<FillViewport*>(item->toGraphicsObject()))
            viewport = v;
    if (!viewport) {
        state.SkipWithError("no viewport");
        return;
    }
    const QRectF at = viewport->geometry();
    int n = 0;
    const auto layOut = [&] {
        viewport->setGeometry(QRectF(at.topLeft(), at.size() - QSizeF(++n % 24, 0)));
    };
    for (int i = 0; i < 24; ++i)
        layOut();  // the first round measures every text at every width once
    const double before = viewport->box()->child()->size().width();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(layOut);
    frames.report(state);
    if (viewport->box()->child()->size().width() == before)
        state.SkipWithError("the table was not laid out again");
    state.counters["scale"] = viewport->box()->scale();
}
BENCHMARK(BM_FillTableViewportLayouts_854x480)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_FillTableEditFrame_1280x720(benchmark::State& state)
{
    fillTableFrame(state, {1280, 720});
}
BENCHMARK(BM_FillTableEditFrame_1280x720)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FillTableEditFrame_854x480(benchmark::State& state)
{
    fillTableFrame(state, {854, 480});
}
BENCHMARK(BM_FillTableEditFrame_854x480)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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
