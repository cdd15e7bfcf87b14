// The inorganic nomenclature lab's costs on the app's own paths:
//  - the study card's first paint: the screen at 1280×720 in study mode on every compound, a tap
//    on the next compound of the list each frame, so the screen builds the card anew (formula,
//    subclass, name, reading, note, fitted and scaled to the card), lays it out and paints it
//    whole, as the window's first frame after the tap;
//  - a quiz frame while the answers' colours fade in and the missed right answer pulses: the
//    screen at 1280×720 in quiz mode after a wrong answer, one 16 ms frame at a time through the
//    900 ms pulse; then the rest of the pause, the next question and another wrong answer.
#include "app/features/simulators/sims/nomenclature_lab/view/nomenclature_lab_simulator.h"
#include "app_setup.h"
#include "platform/time/fake_time.h"
#include "scene_frames.h"

#include <QApplication>
#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace zirvel::nomen;

zirvel::Simulator labRecord()
{
    zirvel::Simulator record;
    record.title = QStringLiteral("Органик бус нэгдлийн нэршил");
    record.slug = QStringLiteral("inorganic-nomenclature");
    record.kind = QStringLiteral("nomenclature_lab");
    record.accentHex = QStringLiteral("#7A4EC8");
    return record;
}

void BM_NomenStudyCardFirstPaint(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* screen = new NomenclatureLabSimulator(labRecord(), std::make_unique<platform::app::SeededRandom>(11));
    scene.addItem(screen);
    screen->resize(1280, 720);
    const std::vector<int> pool = screen->lab().pool();
    bench::renderSceneFrames(state, scene, 0xFFFFF8EE, [&](int frame) {
        // Never the compound already shown, so every frame's tap builds a card.
        screen->lab().select(pool[size_t(frame + 1) % pool.size()]);
    });
    state.counters["list_rows"] = double(pool.size());
}
BENCHMARK(BM_NomenStudyCardFirstPaint)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NomenQuizAnswerFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* screen = new NomenclatureLabSimulator(labRecord(), std::make_unique<platform::app::SeededRandom>(11));
    scene.addItem(screen);
    screen->resize(1280, 720);
    NomenLab& lab = screen->lab();
    lab.setMode(true);
    auto answerWrong = [&] {
        lab.pickOption((lab.question()->correct + 1) % 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    answerWrong();
    int sinceAnswer = 0;
    bench::renderSceneFrames(state, scene, 0xFFFFF8EE, [&](int) {
        sinceAnswer += 16;
        if (sinceAnswer >= 900) {
            // The rest of the pause; the next question comes and is answered wrong at once.
            time.advanceMs(NomenLab::kWrongPauseMs - sinceAnswer);
            sinceAnswer = 0;
            answerWrong();
        }
        time.advanceMs(16);
    });
}
BENCHMARK(BM_NomenQuizAnswerFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
