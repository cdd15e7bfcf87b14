// Stage frames of the bonding simulators at 1280×720 in the software raster, through the stage's
// own PainterView as the screens show it, a new painter every frame as the screens make it:
//  - the face-centred cubic lattice, its 37 atoms wobbling on the 4 s loop over the 24 free
//    electrons, which drift one 1/60 s step a frame;
//  - aluminium fluoride's run at the moment its three electrons are in flight, on a view set up
//    as the ionic bond screen sets its stage.
#include "app/features/simulators/sims/common/model/electron_drift.h"
#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"
#include "app/features/simulators/sims/ionic_bond/view/ion_bond_painter.h"
#include "app/features/simulators/sims/ionic_lattice/view/crystal_painter.h"
#include "app/features/simulators/sims/ionic_lattice/view/ionic_lattice_screen.h"
#include "app_setup.h"
#include "platform/app/random.h"
#include "scene_frames.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;

void BM_FaceCentredLatticeFrame(benchmark::State& state)
{
    bench::StageScene frame;
    frame.stage->setPaintOnFillThread(true);  // as the lattice screen paints it
    platform::app::SeededRandom rng(lat::kLatticeSeed);
    ElectronDrift drift(lat::kLatticeElectrons, kLatticeDriftWalls, rng);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF4E0, [&](int i) {
        drift.step();
        const double loop = std::fmod(i / 240.0, 1.0);  // the 4 s loop at 60 frames a second
        frame.stage->setPainter(std::make_shared<lat::CrystalPainter>(lat::LatticeMode::faceCubic,
                                                                      loop, drift.positions()));
    });
}
BENCHMARK(BM_FaceCentredLatticeFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_AluminiumFluorideFrame(benchmark::State& state)
{
    bench::StageScene frame;
    ib::ionStageViewSetUp(frame.stage);  // as the ionic bond screen paints it
    const ib::IonPair& pair = *ib::ionPairOf(QStringLiteral("AlF₃"));
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF4E0, [&](int i) {
        // Within the flights: 0.3 … 0.5 of the run, stepping as 60 frames a second would.
        const double v = 0.3 + 0.2 * std::fmod(i / 29.0, 1.0);
        frame.stage->setPainter(std::make_shared<ib::IonBondPainter>(pair, v));
    });
}
BENCHMARK(BM_AluminiumFluorideFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
