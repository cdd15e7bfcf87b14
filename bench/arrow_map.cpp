// An arrow map of 8 nodes and 12 labelled arrows (five knob arrows among them) laid out on a
// 1280×720 stage, then all its arrows painted into an image as the screen paints them. Goal:
// under 1 ms together.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/arrow_map/arrow_map_edges.h"
#include "app_setup.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

const char* kMap = R"({"kind": "arrow_map", "title": "T", "nodes": [
  {"id": "a", "label": "Нар", "ask": true}, {"id": "b", "label": "Ургамал"},
  {"id": "c", "label": "Туулай"}, {"id": "d", "label": "Үнэг"}, {"id": "e", "label": "Чоно"},
  {"id": "f", "label": "Мөөг"}, {"id": "g", "label": "Хөрс"}, {"id": "h", "label": "Ус"}],
 "edges": [
  {"from": "a", "to": "b", "label": "гэрэл"}, {"from": "b", "to": "c", "label": "хоол", "ask": "dir"},
  {"from": "c", "to": "d", "label": "идэгдэнэ", "ask": "dir", "start": "back"},
  {"from": "d", "to": "e", "label": "өрсөлдөнө"}, {"from": "b", "to": "f", "label": "навч"},
  {"from": "f", "to": "g", "label": "задрал", "dash": true}, {"from": "g", "to": "b", "label": "эрдэс"},
  {"from": "h", "to": "b", "label": "ус", "ask": "label"}, {"from": "c", "to": "f", "label": "ялгадас", "bend": 0.3},
  {"from": "e", "to": "f", "label": "сэг", "bend": -0.2}, {"from": "h", "to": "g", "label": "чийг"},
  {"from": "a", "to": "h", "label": "ууршилт", "ask": "dir", "start": "fwd"}]})";

// As the screen paints after a pick, a hover or a feedback change: the stage is laid out again
// and its arrows, unchanged, come from the game's edge cache.
void BM_ArrowMapLayoutAndPaint(benchmark::State& state)
{
    const auto def = ArrowMapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kMap)));
    if (!def) {
        state.SkipWithError("the map does not validate");
        return;
    }
    const std::map<int, std::optional<QString>> dirs = def->initialState().dirs;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    AmEdgeCache cache;
    for (auto _ : state) {
        const AmGeometry geo = amLayout(*def, QSizeF(1280, 720), true);
        image.fill(Qt::white);
        QPainter p(&image);
        cache.paint(p, AmEdgeLook{*def, geo, dirs, {}, false});
        benchmark::DoNotOptimize(geo.tagRects.size());
    }
    state.counters["renders"] = cache.renders();
}
BENCHMARK(BM_ArrowMapLayoutAndPaint)->Unit(benchmark::kMicrosecond);

// After an answer changes the arrows: every arrow stroked afresh.
void BM_ArrowMapLayoutAndFreshPaint(benchmark::State& state)
{
    const auto def = ArrowMapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kMap)));
    const std::map<int, std::optional<QString>> dirs = def->initialState().dirs;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const AmGeometry geo = amLayout(*def, QSizeF(1280, 720), true);
        image.fill(Qt::white);
        QPainter p(&image);
        paintArrowMapEdges(p, AmEdgeLook{*def, geo, dirs, {}, false});
        benchmark::DoNotOptimize(geo.tagRects.size());
    }
}
BENCHMARK(BM_ArrowMapLayoutAndFreshPaint)->Unit(benchmark::kMicrosecond);

void BM_ArrowMapLayoutOnly(benchmark::State& state)
{
    const auto def = ArrowMapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kMap)));
    for (auto _ : state) {
        const AmGeometry geo = amLayout(*def, QSizeF(1280, 720), true);
        benchmark::DoNotOptimize(geo.tagRects.size());
    }
}
BENCHMARK(BM_ArrowMapLayoutOnly)->Unit(benchmark::kMicrosecond);

void BM_ArrowMapFillOnly(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_ArrowMapFillOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
