// Frames of the atom simulators at 1280×720: the build-an-atom picture with its largest atom
// (20 protons, 25 neutrons, 20 electrons) in the atom area the screen gives it, drawn whole and
// as its view draws it (the shells and the nucleus kept as a still face under the turning
// electrons), and the element box of 28 atoms stepped and drawn. The painters are rebuilt every
// frame as the screens do.
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "app/features/simulators/sims/element_atoms/model/element_box.h"
#include "app/features/simulators/sims/element_atoms/view/element_atoms_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/still_face.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The atom area of a 1280×720 window: six elevenths of the width less the margins and gap,
// the height less the header and the counter bar.
constexpr QSize kAtomArea(683, 560);
// The element box at 1280×720: width 1240, height up to 1.7 : 1 of the room left.
constexpr QSize kElementBox(924, 544);

void BM_BuildAnAtomFrame(benchmark::State& state)
{
    QImage frame(kAtomArea, QImage::Format_ARGB32_Premultiplied);
    double spin = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            spin += 1.0 / 60;
            frame.fill(Qt::transparent);
            QPainter painter(&frame);
            AtomPainter(20, 25, 20, spin).paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_BuildAnAtomFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_BuildAnAtomViewFrame(benchmark::State& state)
{
    QImage frame(kAtomArea, QImage::Format_ARGB32_Premultiplied);
    platform::ui::StillFace face;
    double spin = 0;
    const auto step = [&] {
        spin += 1.0 / 60;
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        face.paint(painter, [&](QPainter& p) {
            AtomPainter(20, 25, 20, spin).paint(p, QSizeF(frame.size()));
        });
    };
    for (int i = 0; i < 10; ++i)
        step();  // the face is built here
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(step);
    frames.report(state);
    state.counters["face steps"] = face.faceSteps();
}
BENCHMARK(BM_BuildAnAtomViewFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_ElementBoxFrame(benchmark::State& state)
{
    QImage frame(kElementBox, QImage::Format_ARGB32_Premultiplied);
    ea::ElementBox box;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            box.step();
            frame.fill(Qt::transparent);
            QPainter painter(&frame);
            ea::ElementBoxPainter(box, ea::Arrangement::lattice, QStringLiteral("Na"), QColor(0x97, 0x75, 0xFA))
                .paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_ElementBoxFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
