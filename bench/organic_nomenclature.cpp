// The organic nomenclature simulator's costs on the app's own paths:
//  - the structure builder: onBuild over every recipe the build view can make with at
//    most one substituent (length, skeleton, bond, group and their positions), rules, parse,
//    class, name, condensed formula, estimate and catalogue match each time, as the build view
//    calls it on every draw;
//  - the study card's boiling-point chart through its PainterView at the card's size, a new
//    painter each frame with the current bar moved on, so every frame paints anew;
//  - the study card's first paint: the screen at 1280×720 in study mode, a tap on the next
//    compound of the list each frame, so the screen builds the card anew (name, common name,
//    structure, chart, the nine properties fitted to the panel, isomers), lays it out and
//    paints it whole, as the window's first frame after the tap.
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_bp_chart_painter.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_screen.h"
#include "app_setup.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "scene_frames.h"

#include <QApplication>
#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

namespace ui = platform::ui;
using namespace zirvel::on;

std::vector<OnBuildRecipe> everyRecipe()
{
    std::vector<OnBuildRecipe> out;
    const OnSkeleton skeletons[] = {OnSkeleton::alkane, OnSkeleton::alkene, OnSkeleton::alkyne, OnSkeleton::cyclo};
    const OnGroup groups[] = {OnGroup::none,    OnGroup::hydroxyl, OnGroup::aldehyde, OnGroup::ketone,
                              OnGroup::carboxyl, OnGroup::amine,   OnGroup::chloro,   OnGroup::bromo};
    const OnSubst substs[] = {OnSubst::methyl, OnSubst::ethyl, OnSubst::chloro, OnSubst::bromo, OnSubst::hydroxy};
    for (int n = 1; n <= 8; ++n)
        for (OnSkeleton sk : skeletons) {
            const int bonds = sk == OnSkeleton::alkene || sk == OnSkeleton::alkyne ? std::max(1, n - 1) : 1;
            for (int b = 1; b <= bonds; ++b)
                for (OnGroup g : groups)
                    for (int gp = 1; gp <= (g == OnGroup::none ? 1 : n); ++gp) {
                        out.push_back({n, sk, b, g, gp, {}});
                        for (OnSubst s : substs)
                            for (int sp = 1; sp <= n; ++sp)
                                out.push_back({n, sk, b, g, gp, {{s, sp}}});
                    }
        }
    return out;
}

void BM_OnBuild(benchmark::State& state)
{
    const std::vector<OnBuildRecipe> recipes = everyRecipe();
    // The catalogue's tables are built on first use, once per process, before any draw.
    benchmark::DoNotOptimize(onBuild(recipes.front()));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(onBuild(recipes[i]));
        i = (i + 1) % recipes.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["recipes"] = double(recipes.size());
}
BENCHMARK(BM_OnBuild);

// The alkane series as the study card shows it for hexane: eight bars.
void BM_OnBpChartFrame(benchmark::State& state)
{
    const OnBpSeries series = onBpSeries(*onCompoundById(QStringLiteral("alk-hexane")));
    bench::StageScene stage;
    stage.stage->setGeometry(QRectF(760, 330, 420, 190));
    const QColor tint = QColor::fromRgba(0xFF3D84C6);
    bench::renderSceneFrames(state, stage.scene, 0xFFFFF8EE, [&](int frame) {
        std::vector<OnBpPoint> points;
        for (size_t j = 0; j < series.compounds.size(); ++j) {
            const auto* c = series.compounds[j];
            points.push_back({onCarbonCount(c->formula), *c->bp, int(j) == frame % int(series.compounds.size())});
        }
        stage.stage->setPainter(std::make_shared<OnBpChartPainter>(std::move(points), tint));
    });
}
BENCHMARK(BM_OnBpChartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The lessons' sizes: the amines alone (6 rows in the list), the hydrocarbons (41) and a record
// whose slug names no class, so every class is on offer (140). The catalogue is walked in its
// order, so the cards of the lesson's rows take their turn: long names, wide structures, short
// and full series.
void BM_OnStudyCardFirstPaint(benchmark::State& state)
{
    static const char* const slugs[] = {"organic-amine-names", "organic-hydrocarbon-names", "organic-names"};
    platform::time::FakeTime time;
    zirvel::Simulator record;
    record.title = QStringLiteral("Органик нэршлийн лаборатори");
    record.slug = QString::fromLatin1(slugs[state.range(0)]);
    record.kind = QStringLiteral("organic_nomenclature");
    record.accentHex = QStringLiteral("#3D84C6");
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* screen = new OrganicNomenclatureSimulator(record, std::make_unique<platform::app::SeededRandom>(11));
    scene.addItem(screen);
    screen->resize(1280, 720);
    const std::vector<const zirvel::org::OrgCompound*> pool = screen->pool();
    bench::renderSceneFrames(state, scene, 0xFFFFF8EE, [&](int frame) {
        screen->select(pool[size_t(frame) % pool.size()]);
    });
    state.counters["list_rows"] = double(pool.size());
}
BENCHMARK(BM_OnStudyCardFirstPaint)->Arg(0)->Arg(1)->Arg(2)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
