// One frame of a busy screen: 300 items at 1280×720 (cards with soft shadows and ink borders,
// labels and icons), 50 of them animating their transform and opacity, drawn by an offscreen
// view into an image. The time per iteration is the time of one frame. Argument 0 keeps every
// item still, for comparison.
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/text/text_box.h"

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

TextStyle labelStyle()
{
    TextStyle style;
    style.font = QFont(QStringLiteral("Nunito"));
    style.font.setWeight(QFont::Black);
    style.size = 14;
    style.lineHeight = 1.15;
    return style;
}

// A paper card: a hard and a soft shadow, a fill and an ink border.
class Card : public QGraphicsItem {
public:
    explicit Card(QColor fill)
        : m_fill(fill)
    {
    }
    QRectF boundingRect() const override { return QRectF(-40, -30, 270, 200); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        static const QList<BoxShadow> shadows{
            BoxShadow{kInk, QPointF(0, 5), 0, 0},
            BoxShadow{QColor::fromRgba(0x1A2A1F1D), QPointF(0, 14), 24, -6}};
        paintBox(painter, QRectF(0, 0, 190, 120), BoxStyle{m_fill, kInk, 2.5, 20, shadows});
    }

private:
    QColor m_fill;
};

class Label : public QGraphicsItem {
public:
    explicit Label(const QString& text)
    {
        TextBoxOptions options;
        options.maxWidth = 160;
        options.maxLines = 2;
        m_box = std::make_unique<TextBox>(text, labelStyle(), options);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_box->size()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_box->paint(painter, QPointF(0, 0), kInk);
    }

private:
    std::unique_ptr<TextBox> m_box;
};

class Icon : public QGraphicsItem {
public:
    explicit Icon(QColor color)
        : m_color(color)
    {
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 28, 28); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        paintBox(painter, QRectF(0, 0, 28, 28), BoxStyle{m_color, kInk, 2, 14, {}});
    }

private:
    QColor m_color;
};

void BM_UiFrame(benchmark::State& state)
{
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(QColor::fromRgba(0xFFFBF6EC));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                        | QPainter::SmoothPixmapTransform);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(1280, 720);

    // 24 cards in a 6 × 4 grid, each holding 4 labels and 7 icons, and 12 loose icons on top.
    std::vector<QGraphicsItem*> items;
    for (int c = 0; c < 24; ++c) {
        auto* card = new Card(QColor::fromHsv((c * 37) % 360, 40, 255));
        card->setPos(20 + (c % 6) * 208, 20 + (c / 6) * 172);
        scene.addItem(card);
        items.push_back(card);
        for (int l = 0; l < 4; ++l) {
            auto* label = new Label(QStringLiteral("Урвал %1.%2").arg(c).arg(l));
            label->setParentItem(card);
            label->setPos(12 + (l % 2) * 90, 12 + (l / 2) * 22);
            items.push_back(label);
        }
        for (int i = 0; i < 7; ++i) {
            auto* icon = new Icon(QColor::fromHsv((c * 37 + i * 50) % 360, 160, 240));
            icon->setParentItem(card);
            icon->setPos(10 + i * 25, 80);
            items.push_back(icon);
        }
    }
    while (items.size() < 300) {
        const int i = int(items.size());
        auto* icon = new Icon(QColor::fromHsv((i * 23) % 360, 200, 230));
        icon->setPos(40 + (i * 97) % 1200, 30 + (i * 53) % 660);
        scene.addItem(icon);
        items.push_back(icon);
    }
    // 50 items animate: two whole cards (each with its 11 children, 24 items) and 26 labels
    // and icons spread over the screen.
    std::vector<QGraphicsItem*> animated;
    if (state.range(0) > 0) {
        animated = {items[0], items[12 * 15]};
        for (size_t i = 13; animated.size() < 28 && i < items.size(); i += 11) {
            if (i % 12 != 0 && i / 12 != 15)
                animated.push_back(items[i]);
        }
    }
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            const double t = tick++ / 60.0;
            for (size_t k = 0; k < animated.size(); ++k) {
                const double phase = t * 4 + double(k);
                const QPointF centre = animated[k]->boundingRect().center();
                const double scale = 1 + 0.08 * std::sin(phase * 1.3);
                QTransform transform;
                transform.translate(centre.x(), centre.y());
                transform.rotate(6 * std::sin(phase));
                transform.scale(scale, scale);
                transform.translate(-centre.x(), -centre.y());
                animated[k]->setTransform(transform);
                animated[k]->setOpacity(0.6 + 0.4 * std::sin(phase * 0.7));
            }
            QPainter painter(&frame);
            painter.setRenderHints(view.renderHints());
            view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
            painter.end();
            benchmark::DoNotOptimize(frame.constBits());
        });
    }
    frames.report(state);
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_UiFrame)->Arg(1)->Arg(0)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CacheRegistry::clearAll();
    return 0;
}
