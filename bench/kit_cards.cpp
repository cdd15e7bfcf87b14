// One frame of a page of 100 paper cards in winter (snow caps, hard and soft shadows, ink
// borders, a fitted title each) at 1280×720, drawn by an offscreen view into an image. The
// first frame builds the cap shapes and shadow sprites; the figure is for the frames after it.
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_KitCards(benchmark::State& state)
{
    using namespace zirvel;
    WinterTheme::enabled().setValue(state.range(0) != 0);
    QGraphicsScene scene(0, 0, 1280, 720);
    auto* scope = new WinterScope;
    scene.addItem(scope);
    for (int i = 0; i < 100; ++i) {
        auto* card = new PaperCard(
            new FitText(QStringLiteral("Card %1").arg(i), AppText::display(18)), [] {}, scope);
        card->setPadding(QMarginsF(14, 16, 14, 12));
        card->setRadius(18);
        card->setShadowOffset({0, 4});
        card->resize(118, 62);
        card->setPos(8 + (i % 10) * 127, 10 + (i / 10) * 71);
        card->setTilt(i % 3 == 0 ? -0.5 : 0);
    }
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                        | QPainter::SmoothPixmapTransform);
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    draw();  // the first frame builds caps, sprites and fitted sizes
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
}
BENCHMARK(BM_KitCards)->Arg(1)->Arg(0)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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
