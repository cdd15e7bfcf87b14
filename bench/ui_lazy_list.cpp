// Scrolling a lazy list of 5,000 text rows by the wheel in a 1280×720 view: one wheel notch,
// then one painted frame of the viewport, per iteration (time is per frame).
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/lists/lazy_list.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

using namespace platform::ui;

namespace {

constexpr int kRows = 5000;

// A row as lists usually show one: a coloured badge and two lines of text.
QGraphicsWidget* makeRow(int i)
{
    auto* row = new Row;
    row->setPadding(QMarginsF(16, 8, 16, 8));
    row->setSpacing(12);
    row->setCrossAlign(CrossAlign::Center);
    auto* badge = new TextBlock(QString::number(i + 1));
    badge->setPadding(8);
    row->add(badge);
    auto* lines = row->addFlex(new Column);
    lines->add(new TextBlock(QStringLiteral("Message number %1 in a long conversation").arg(i)));
    auto* detail = lines->add(new TextBlock(QStringLiteral("sent by member %1").arg(i % 17)));
    detail->setColor(QColor::fromRgba(0xFF7A6F6A));
    return row;
}

void BM_LazyListWheelScroll(benchmark::State& state)
{
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 1280, 720);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(1280, 720);
    view.show();

    auto* list = new LazyList;
    list->setBuilder(makeRow);
    list->setCount(kRows);
    scene.addItem(list);
    list->setGeometry(0, 0, 1280, 720);
    QCoreApplication::processEvents();

    int direction = 1;
    const QPoint centre(640, 360);
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (list->offset() >= list->maxOffset())
            direction = -1;
        else if (list->offset() <= 0)
            direction = 1;
        frames.time([&] {
            QWheelEvent e(centre, view.viewport()->mapToGlobal(centre), QPoint(),
                          QPoint(0, -120 * direction), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &e);
            view.viewport()->repaint();
        });
    }
    frames.report(state);
    if (list->offset() <= 0)
        state.SkipWithError("the list did not scroll");
    state.counters["built"] = list->builtCount();
}
BENCHMARK(BM_LazyListWheelScroll)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
