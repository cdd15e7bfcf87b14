// The organic nomenclature simulator's costs on the app's own paths:
//  - the structure builder: onBuild over every recipe the build view can make with at
//    most one substituent (length, skeleton, bond, group and their positions), rules, parse,
//    class, name, condensed formula, estimate and catalogue match each time, as the build view
//    calls it on every draw;
//  - the study card's boiling-point chart through its PainterView at the card's size, a new
//    painter each frame with the current bar moved on, so every frame paints anew.
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_bp_chart_painter.h"
#include "app_setup.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "scene_frames.h"

#include <QApplication>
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

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
