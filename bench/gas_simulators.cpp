// Frames of the gas and heat simulators at 1280×720: the particle box with 1,000 particles
// (heavy and light) stepped by 1/60 s and drawn as its screen draws it, with a new painter every
// frame, and an energy-forms frame of touching blocks over a burning flame with a model step.
#include "app/features/simulators/sims/energy_forms/model/energy_forms_model.h"
#include "app/features/simulators/sims/energy_forms/view/energy_forms_painter.h"
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"
#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/random.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/still_face.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The stage of the gas properties screen at 1280×720: the width less the margins, the height
// less the header and the controls.
constexpr QSize kGasStage(1248, 520);
// The energy-forms stage at 1280×720.
constexpr QSize kEnergyStage(1248, 470);

void BM_GasBoxThousandStepAndPaint(benchmark::State& state)
{
    QImage frame(kGasStage, QImage::Format_ARGB32_Premultiplied);
    platform::app::SeededRandom random(1);
    gp::GasSim sim(random);
    sim.pump(600, 0.5);
    sim.pump(400, 0.5, true);
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            sim.step(1.0 / 60);
            frame.fill(Qt::white);
            QPainter painter(&frame);
            gp::GasPainter(sim).paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_GasBoxThousandStepAndPaint)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_EnergyFormsFrame(benchmark::State& state)
{
    QImage frame(kEnergyStage, QImage::Format_ARGB32_Premultiplied);
    ef::EnergyFormsModel model;
    model.inContact = true;
    model.burnerLevel = 1;
    model.setMaterialA(ef::brickMaterial());
    double phase = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            model.step(1.0 / 60);
            phase += 1.0 / 60;
            frame.fill(Qt::white);
            QPainter painter(&frame);
            ef::EnergyFormsPainter({.tempA = model.blockA.temperature,
                                    .tempB = model.blockB.temperature,
                                    .colorA = QColor::fromRgba(model.blockA.material->color),
                                    .colorB = QColor::fromRgba(model.blockB.material->color),
                                    .nameA = QString::fromUtf8(model.blockA.material->name),
                                    .nameB = QString::fromUtf8(model.blockB.material->name),
                                    .inContact = true,
                                    .burnerUnder = 0,
                                    .burnerLevel = 1,
                                    .phase = phase})
                .paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_EnergyFormsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

// As the stage's view draws it: the leading steps that repeat (the bench) kept as a still face.
void BM_EnergyFormsViewFrame(benchmark::State& state)
{
    QImage frame(kEnergyStage, QImage::Format_ARGB32_Premultiplied);
    ef::EnergyFormsModel model;
    model.inContact = true;
    model.burnerLevel = 1;
    model.setMaterialA(ef::brickMaterial());
    platform::ui::StillFace face;
    double phase = 0;
    const auto step = [&] {
        model.step(1.0 / 60);
        phase += 1.0 / 60;
        frame.fill(Qt::white);
        QPainter painter(&frame);
        face.paint(painter, [&](QPainter& p) {
            ef::EnergyFormsPainter({.tempA = model.blockA.temperature,
                                    .tempB = model.blockB.temperature,
                                    .colorA = QColor::fromRgba(model.blockA.material->color),
                                    .colorB = QColor::fromRgba(model.blockB.material->color),
                                    .nameA = QString::fromUtf8(model.blockA.material->name),
                                    .nameB = QString::fromUtf8(model.blockB.material->name),
                                    .inContact = true,
                                    .burnerUnder = 0,
                                    .burnerLevel = 1,
                                    .phase = phase})
                .paint(p, QSizeF(frame.size()));
        });
    };
    for (int i = 0; i < 10; ++i)
        step();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(step);
    frames.report(state);
    state.counters["face steps"] = face.faceSteps();
}
BENCHMARK(BM_EnergyFormsViewFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
