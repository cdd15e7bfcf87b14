// One picture of each concept animation at its busiest step, in the 519×568 picture box of a
// 1280×720 explainer, half way through the step's entrance (everything moving at once). The loop
// phase moves on every frame, as it does on screen. Goal: under 2 ms a picture.
#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/covalent_build.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "app/features/activities/content/explainer/phase_build.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

using Builder = std::function<platform::ui::PainterPtr(double, double, int)>;

void paintFrames(benchmark::State& state, const Builder& builder, int step)
{
    const QSizeF box(519, 568);
    QImage image(box.toSize(), QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time([&] {
            t = std::fmod(t + 1.0 / 200, 1.0);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            builder(t, 0.5, step)->paint(painter, box);
        });
    frames.report(state);
}

void BM_AtomBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::atomPainter, 5); }
void BM_PhaseBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::phasePainter, 3); }
void BM_BondBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::bondPainter, 4); }
void BM_CovalentBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::covalentPainter, 4); }
void BM_MetallicBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::metallicPainter, 4); }

BENCHMARK(BM_AtomBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BondBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CovalentBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetallicBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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

// The smaller concept builds, each at a step where the most is moving.
#include "app/features/activities/content/explainer/crystal_build.h"
#include "app/features/activities/content/explainer/diffuse_build.h"
#include "app/features/activities/content/explainer/discovery_build.h"
#include "app/features/activities/content/explainer/electrolysis_build.h"
#include "app/features/activities/content/explainer/energy_build.h"
#include "app/features/activities/content/explainer/ion_build.h"
#include "app/features/activities/content/explainer/isotope_build.h"
#include "app/features/activities/content/explainer/mass_build.h"
#include "app/features/activities/content/explainer/neutralize_build.h"
#include "app/features/activities/content/explainer/reaction_build.h"
#include "app/features/activities/content/explainer/valence_build.h"

namespace {

void BM_ReactionBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::reactionPainter, 3); }
void BM_IonBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::ionPainter, 3); }
void BM_CrystalBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::crystalPainter, 3); }
void BM_ValenceBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::valencePainter, 4); }
void BM_NeutralizeBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::neutralizePainter, 3); }
void BM_DiffuseBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::diffusePainter, 3); }
void BM_IsotopeBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::isotopePainter, 3); }
void BM_ElectrolysisBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::electrolysisPainter, 3); }
void BM_MassBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::massPainter, 3); }
void BM_EnergyBuild(benchmark::State& s) { paintFrames(s, zirvel::explainer::energyPainter, 4); }
// The same builds on their last step: everything of the step before, still, and the ring of stars.
void BM_ReactionBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::reactionPainter, 4); }
void BM_IonBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::ionPainter, 4); }
void BM_CrystalBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::crystalPainter, 4); }
void BM_NeutralizeBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::neutralizePainter, 4); }
void BM_DiffuseBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::diffusePainter, 4); }
void BM_IsotopeBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::isotopePainter, 4); }
void BM_ElectrolysisBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::electrolysisPainter, 4); }
void BM_MassBuildStars(benchmark::State& s) { paintFrames(s, zirvel::explainer::massPainter, 4); }
void BM_DiscoveryBuildCapsule(benchmark::State& s) { paintFrames(s, zirvel::explainer::discoveryPainter, 4); }
void BM_DiscoveryBuildLens(benchmark::State& s) { paintFrames(s, zirvel::explainer::discoveryPainter, 5); }

BENCHMARK(BM_ReactionBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IonBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrystalBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValenceBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeutralizeBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiffuseBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsotopeBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElectrolysisBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnergyBuild)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReactionBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IonBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrystalBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeutralizeBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiffuseBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsotopeBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElectrolysisBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassBuildStars)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiscoveryBuildCapsule)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiscoveryBuildLens)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
