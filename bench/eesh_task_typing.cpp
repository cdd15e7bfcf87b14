// A digit typed into an answer box of an open task at 1280×720: the pad takes the digit and
// moves its cursor, the task text recolours the answer boxes that follow the cursor, and the
// frame is painted again where it changed: by scene renders of the changed items, and on
// screen by the view itself (its own partial repaint). The other blocks of the text (a table,
// a note, a formula line, paragraphs) are not laid out again: "layouts" counts the text
// layouts during the timed frames and stays 0.
#include "app/core/services/click_sound.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "app/features/eesh/task/eesh_scroll_image.h"
#include "app/features/eesh/task/eesh_task_text.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/state/services.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>
#include <boost/json/parse.hpp>

namespace {

using namespace zirvel;

const char* kTask = R"({"id":"bio-2023-B-31","no":"2.1","kind":"open","points":3,
  "slots":[{"keys":["a","b","c"]},{"keys":["d","e"]}],
  "text":{"title":"Тооцоолол","blocks":[
    {"t":"p","s":"Ургамал **нүүрстөрөгчийн давхар исэл** CO_{2} ба ус H_{2}O-оос глюкоз үүсгэнэ."},
    {"t":"eq","s":"6CO_{2} + 6H_{2}O → C_{6}H_{12}O_{6} + 6O_{2}"},
    {"t":"p","s":"180 г глюкоз үүсэхэд [[a.bc]] моль хүчилтөрөгч, [[d,e]] л ус зарцуулагдана."},
    {"t":"note","s":"Тайлбар: 10^{3} г = 1 кг, M(H_{2}O) = 18 г/моль."},
    {"t":"table","head":true,"rows":[["Бодис","Томьёо","M, г/моль"],["ус","H_{2}O","18"],
      ["глюкоз","C_{6}H_{12}O_{6}","180"],["хүчилтөрөгч","O_{2}","32"]]},
    {"t":"choices","cols":3,"items":[{"n":"1","s":"хлоропласт"},{"n":"2","s":"митохондри"},{"n":"3","s":"рибосом"}]}]}})";

void collectTexts(QGraphicsItem* item, std::vector<EeshRichTextView*>& out)
{
    if (auto* t = dynamic_cast<EeshRichTextView*>(item))
        out.push_back(t);
    for (QGraphicsItem* child : item->childItems())
        collectTexts(child, out);
}

void BM_EeshTypeADigit(benchmark::State& state, bool onScreen)
{
    platform::state::ServiceScope services;
    service(clickSoundProvider).init();
    QGraphicsScene scene(0, 0, 1280, 720);
    const EeshTask task = EeshTask::fromJson(boost::json::parse(kTask).as_object());
    const QStringList slots = task.slotKeys();
    auto* body = new EeshScrollImage({.task = task, .marks = {.activeSlot = slots[0]}});
    scene.addItem(body);
    body->setGeometry(QRectF(12, 12, 900, 696));
    EeshPadParams pad;
    pad.slots = slots;
    pad.activeSlot = slots[0];
    pad.onSlot = [](const QString&) {};
    pad.onDigit = [](int) {};
    auto* padView = new EeshOpenPad(pad);
    scene.addItem(padView);
    padView->setGeometry(QRectF(924, 12, 344, 696));

    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QList<QRectF> dirty;
    std::optional<bench::AppView> view;
    std::optional<QGraphicsView> attached;
    std::function<void()> paintChanged;
    if (!onScreen) {
        // The scene reports whole items; each changed item is painted into the frame. A view
        // stays attached, unshown, as the scene has one in the app.
        attached.emplace(&scene);
        QObject::connect(&scene, &QGraphicsScene::changed,
                         [&](const QList<QRectF>& rects) { dirty += rects; });
        const auto hints =
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
        paintChanged = [&, hints] {
            QPainter painter(&frame);
            painter.setRenderHints(hints);
            for (const QRectF& r : dirty) {
                painter.save();
                painter.setClipRect(r);
                painter.fillRect(r, Qt::white);
                scene.render(&painter, r, r);
                painter.restore();
            }
            dirty.clear();
        };
        QPainter painter(&frame);
        scene.render(&painter);
    } else {
        // The view itself paints, as on screen, only the parts of items that asked for it
        // (the keys, the answer boxes whose colour changed).
        view.emplace(scene, QSize(1280, 720));
        paintChanged = [&] { view->paintChanged(); };
    }
    QCoreApplication::processEvents();
    dirty.clear();

    std::vector<EeshRichTextView*> texts;
    collectTexts(body, texts);
    const auto layoutsNow = [&] {
        long n = 0;
        for (auto* t : texts)
            n += t->layouts();
        return n;
    };
    int step = 0;
    const auto type = [&] {
        const QString slot = slots[step % slots.size()];
        const QString next = slots[(step + 1) % slots.size()];
        pad.values[slot] = step % 10;
        pad.activeSlot = next;
        padView->setParams(pad);
        body->setMarks({.activeSlot = next});
        QCoreApplication::processEvents();  // the scene collects what changed
        paintChanged();
        ++step;
    };
    type();
    const long before = layoutsNow();
    if (view)
        view->resetCounts();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(type);
    frames.report(state);
    state.counters["layouts"] = double(layoutsNow() - before);
    if (onScreen) {
        // Every digit is painted once, over a small part of the window.
        state.counters["paints"] = double(view->paints()) / double(state.iterations());
        state.counters["painted_px"] = double(view->pixels()) / double(state.iterations());
    }
}
BENCHMARK_CAPTURE(BM_EeshTypeADigit, scene_render, false)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EeshTypeADigit, on_screen, true)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);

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
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
