// The skeleton and muscle lab's joints mode as the app paints it: the screen at 1280×720 in the
// software raster, on its own frame loop, with the window painting what changed:
//  - the model stage while the learner turns a hinge, one step of the finger round the pivot a
//    frame, bent to its limit and back (the stop shows there), the joint's outlines already in
//    the store after the first round;
//  - the body map while the learner taps dots in the body task, another wrong dot flashed red every
//    frame.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <QGraphicsWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

using namespace zirvel;
using namespace zirvel::sm;

using SmBench = bench::LabScreenBench<BioSkeletonMuscleSimulator>;

QGraphicsWidget* keyed(SmBench& lab, const char* key)
{
    for (QGraphicsItem* item : lab.scene.items())
        if (auto* w = dynamic_cast<QGraphicsWidget*>(item); w && w->objectName() == QLatin1String(key))
            return w;
    return nullptr;
}

// A frame turns the finger 3° round the pivot at 0.8 of the bone's reach: 0° to 160° and back
// (past the hinge's 145°, so the stop rises at the top) every 108 frames.
void BM_SmJointDragFrame(benchmark::State& state)
{
    SmBench lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-yas-bulchin");
        return new BioSkeletonMuscleSimulator(record, [](LabSound) {});
    });
    lab.show();
    SmController& c = lab.screen->controller();
    c.selectType(SmJoint::hinge);
    lab.paint();
    const QSizeF stage = keyed(lab, "sm-stage")->size();
    const SmJointLayout layout = SmJointLayout::of(stage);
    const auto finger = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return layout.center + 0.8 * layout.radius * QPointF(std::sin(a), std::cos(a));
    };
    c.dragStart(finger(0), stage);
    int step = 0;
    const auto turn = [&] {
        ++step;
        const int k = step % 108;
        c.dragUpdate(finger(3.0 * (k <= 54 ? k : 108 - k)), 0, stage);
    };
    // One round untimed: the outlines of every angle the round shows go into the store.
    for (int i = 0; i < 108; ++i) {
        turn();
        lab.frame();
    }
    bench::FrameTimes frames;
    const int builds = lab.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            turn();
            lab.frame();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(lab.screen->buildCount() - builds);
    c.dragEnd();
}
BENCHMARK(BM_SmJointDragFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The body task's taps on dots that are not ball joints, a different one every frame: each
// flashes red, the map's dots and the picked chip change, nothing is laid out again (a found ball,
// which moves the task strip's count, lays the screen out once and is not timed here).
void BM_SmBodyMapFrame(benchmark::State& state)
{
    SmBench lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-yas-bulchin-bie");
        return new BioSkeletonMuscleSimulator(record, [](LabSound) {});
    });
    lab.show();
    SmController& c = lab.screen->controller();
    c.tasks().toggleTasks();
    c.tasks().nextTask();
    c.tasks().nextTask();
    lab.paint();
    const QSizeF stage = keyed(lab, "sm-body")->size();
    const SmBodyLayout layout = SmBodyLayout::of(stage);
    std::vector<QPointF> wrong;
    for (const SmBodyDot& dot : smBodyDots())
        if (dot.type != SmJoint::ball)
            wrong.push_back(layout.dot(dot));
    std::size_t next = 0;
    bench::FrameTimes frames;
    const int builds = lab.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            c.tapBody(wrong[next++ % wrong.size()], stage);
            lab.frame();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(lab.screen->buildCount() - builds);
    state.counters["body_task"] = c.bodyTask() ? 1 : 0;
}
BENCHMARK(BM_SmBodyMapFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The bone mode's press stand while the learner drags on it: the heated bone (cracked, its
// collagen burnt) pressed and eased a little every frame, below the force that breaks it, so the
// rod moves each frame while the bent outline comes from the store; the station cards, the
// composition rows and the result chip stay as they are, nothing is laid out again.
void BM_SmStandFrame(benchmark::State& state)
{
    SmBench lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-yas-bulchin-yas");
        return new BioSkeletonMuscleSimulator(record, [](LabSound) {});
    });
    lab.show();
    SmController& c = lab.screen->controller();
    c.startHeat();
    for (int i = 0; i < 200 && !c.lab().heatDone(); ++i)
        lab.frame();
    c.selectBone(SmBoneKind::heated);
    lab.paint();
    const double height = keyed(lab, "sm-stage")->size().height();
    const double scale = smStandDragScale(height);
    // Down to 0.16 of the force and back (the heated bone breaks at 0.18) every 32 frames.
    int step = 0;
    const auto press = [&] {
        ++step;
        const int k = step % 32;
        c.standDragUpdate(100 + scale * 0.01 * (k <= 16 ? k : 32 - k), height);
    };
    c.standDragStart(100);
    for (int i = 0; i < 64; ++i) {
        press();
        lab.frame();
    }
    bench::FrameTimes frames;
    const int builds = lab.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            press();
            lab.frame();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(lab.screen->buildCount() - builds);
    state.counters["broken"] = c.lab().bone().broken ? 1 : 0;
    c.standDragEnd();
}
BENCHMARK(BM_SmStandFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The lever scene while the learner drags the book along the forearm: a new 5 cm mark every
// frame, 5 to 30 cm and back, so the book, the arrows and the three result lines change each
// frame in place.
void BM_SmLeverFrame(benchmark::State& state)
{
    SmBench lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-yas-bulchin-hoshuurge");
        return new BioSkeletonMuscleSimulator(record, [](LabSound) {});
    });
    lab.show();
    SmController& c = lab.screen->controller();
    lab.paint();
    const QSizeF card = keyed(lab, "sm-stage")->size();
    const SmLeverLayout layout = SmLeverLayout::of(QSizeF(card.width(), card.height() - kSmLeverTop));
    int step = 0;
    const auto move = [&] {
        ++step;
        const int k = step % 10;
        const double cm = 5.0 * (1 + (k <= 5 ? k : 10 - k));
        c.leverPoint(QPointF(layout.x(cm), card.height() * 0.6), card);
    };
    for (int i = 0; i < 20; ++i) {
        move();
        lab.frame();
    }
    bench::FrameTimes frames;
    const int builds = lab.screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            move();
            lab.frame();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(lab.screen->buildCount() - builds);
}
BENCHMARK(BM_SmLeverFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
