// Frames of the periodic table at 1280×720: panning the zoomed table (each frame moves the
// table by a few pixels, as a drag does; the cells are kept as an image at the zoomed scale) and
// the element drawer's Bohr atom turning (one 220 × 220 atom per frame, iron's 30 nucleons and
// 26 electrons).
#include "app/data/elements/element_data.h"
#include "app/features/periodic/periodic_table_view.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

QString shipped(const char* file)
{
    QFile f(platform::app::assetPath(QStringLiteral("data/") + QString::fromLatin1(file)));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

PeriodicTableSources sources()
{
    PeriodicTableSources s;
    s.table.complete(readPeriodicTableText(shipped("periodic_table.json"), ElementReading::strict));
    s.details.complete(readElementDetails(shipped("element_details.json")));
    s.bohr.complete(readElementBohrs(shipped("element_bohr.json")));
    return s;
}

void BM_PanZoomedTable(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    auto* view = new PeriodicTableView({}, sources());
    scene.addItem(view);
    view->resize(1280, 720);
    view->setZoomed(true);
    QGraphicsView gv(&scene);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    const auto draw = [&] {
        time.advanceMs(16);
        QTransform t = view->viewport()->contentTransform();
        const double dx = (step++ / 40) % 2 == 0 ? -6 : 6;
        t.translate(dx / t.m11(), 0);
        view->viewport()->setContentTransform(t);
        QCoreApplication::processEvents();
        QPainter painter(&image);
        gv.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    draw();
    const int rendersBefore = view->grid()->renderCount();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
    state.counters["cell_renders"] = view->grid()->renderCount() - rendersBefore;
    delete view;
}
BENCHMARK(BM_PanZoomedTable)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_DrawerAtomFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    BohrAtomAnimation atom(26, 30, {2, 8, 14, 2}, 220);
    QImage image(220, 220, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        time.advanceMs(16);
        image.fill(Qt::white);
        QPainter painter(&image);
        atom.paint(&painter, nullptr, nullptr);
    };
    draw();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
}
BENCHMARK(BM_DrawerAtomFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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
