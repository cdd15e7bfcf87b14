// 200 painter items at 1280×720, each a small gauge (a ring, a turning needle, a trimmed arc and
// a few ticks) repainted on every frame pulse of the fake clock through one shared notifier.
// Second argument: 1 the whole gauge drawn on every frame (the item keeps the leading steps that
// repeat, disc and ticks, as its still face by itself); 2 the still face given as the item's
// background painter (kept as an image) and only the moving parts drawn per frame; 0 a plain
// disc and a needle; -1 painters that draw nothing, which leaves what the items, the pulse and
// the view cost by themselves. The time per iteration is one
// frame: the pulse, the repaint requests and the view drawing into an image.
#include "app_setup.h"
#include "frame_times.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace platform::ui;

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

// What a gauge draws: `Face` the still parts (disc and ticks), `Hands` the moving ones (the
// trimmed arc and the needle).
enum Part { Face = 1, Hands = 2 };

struct Gauge : Painter {
    QColor color;
    double offset = 0;
    int parts = Face | Hands;
    bool plain = false;  // a disc and a needle only
    const RepaintNotifier* clock = nullptr;

    void paint(QPainter& p, QSizeF size) const override
    {
        const double t = (clock ? double(clock->count()) : 0) / 60.0 + offset;
        const QRectF box = QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4);
        const QPointF c = box.center();
        const double a = t * 2;
        p.setRenderHint(QPainter::Antialiasing);
        if (parts & Face) {
            p.setPen(QPen(kInk, 2));
            p.setBrush(color);
            p.drawEllipse(box);
            if (!plain) {
                p.setPen(QPen(kInk, 1.5));
                for (int i = 0; i < 8; ++i) {
                    const QPointF dir(std::cos(i * M_PI / 4), std::sin(i * M_PI / 4));
                    p.drawLine(c + dir * (box.width() / 2 - 8), c + dir * (box.width() / 2 - 3));
                }
            }
        }
        if (!(parts & Hands))
            return;
        if (!plain) {
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(box.adjusted(6, 6, -6, -6), 90 * 16,
                      int(-360 * 16 * std::fmod(t * 0.3, 1.0)));
        }
        p.setPen(
            QPen(plain ? kInk : QColor::fromRgba(0xFFD94B3D), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (box.width() / 2 - 10));
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const Gauge&>(old).color != color;
    }
};

struct Blank : Painter {
    void paint(QPainter&, QSizeF) const override {}
    bool shouldRepaint(const Painter&) const override { return false; }
};

void BM_Painters(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(QColor::fromRgba(0xFFFBF6EC));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(1280, 720);

    RepaintNotifier clock;
    const int count = int(state.range(0));
    const int mode = int(state.range(1));
    // 20 × 10 cells of 64 × 72.
    for (int i = 0; i < count; ++i) {
        auto gauge = std::make_shared<Gauge>();
        gauge->color = QColor::fromHsv((i * 37) % 360, 120, 240);
        gauge->offset = i * 0.13;
        gauge->clock = &clock;
        gauge->plain = mode == 0;
        auto* item = new PainterView;
        if (mode < 0) {
            item->setPainter(std::make_shared<Blank>());
        } else if (mode == 2) {
            auto face = std::make_shared<Gauge>(*gauge);
            face->parts = Face;
            gauge->parts = Hands;
            item->setBackgroundPainter(face);
            item->setPainter(gauge);
        } else {
            item->setPainter(gauge);
        }
        item->setRepaintNotifier(&clock);
        item->setGeometry(QRectF(i % 20 * 64, i / 20 * 72, 60, 60));
        scene.addItem(item);
    }
    const auto id =
        platform::time::source().subscribeFrames([&](platform::time::Micros) { clock.notify(); });

    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            time->advance(std::chrono::microseconds(16667));
            QApplication::processEvents();  // the scene gathers the repaint requests
            QPainter painter(&frame);
            painter.setRenderHints(view.renderHints());
            view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
            painter.end();
            benchmark::DoNotOptimize(frame.constBits());
        });
    }
    frames.report(state);
    // Items whose last frame blitted a kept still face: all of them in the whole-gauge row.
    int fromFace = 0;
    for (QGraphicsItem* item : scene.items())
        fromFace += static_cast<PainterView*>(item)->stillFace().lastFromFace();
    state.counters["from_face"] = fromFace;
    platform::time::source().unsubscribeFrames(id);
    state.counters["frames"] = double(clock.count());
}
BENCHMARK(BM_Painters)
    ->Args({200, 1})
    ->Args({200, 2})
    ->Args({200, 0})
    ->Args({200, -1})
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CacheRegistry::clearAll();
    return 0;
}
