#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/paint_layer.h"
#include "support/ui/image_difference.h"
#include "support/ui/layout_scene_fixture.h"

#include <QDeadlineTimer>
#include <QGraphicsRectItem>
#include <QPaintEvent>
#include <QPainter>

#include <functional>

using namespace platform::ui;

namespace {

// A widget filled with one colour (or erasing, with DestinationOut).
class Fill : public QGraphicsWidget {
public:
    explicit Fill(QColor color, QSizeF size = {-1, -1})
        : color(color)
    {
        if (size.isValid())
            setPreferredSize(size);
    }
    QColor color;
    bool erase = false;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (erase)
            p->setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p->fillRect(rect(), color);
    }
};

// Counts the pixels a view's paint events cover.
class PaintedPixels : public QObject {
public:
    explicit PaintedPixels(QWidget* viewport) { viewport->installEventFilter(this); }
    long pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += long(r.width()) * r.height();
        }
        return false;
    }
};

class LayerTest : public SceneTest {
protected:
    // As the app's views paint: antialiased.
    QImage render()
    {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        return image;
    }
    // Waits until the view has painted the box just set up, makes `change` and waits until the
    // view has painted that: the pixels painted for the change.
    long paintedFor(const std::function<void()>& change)
    {
        view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        PaintedPixels counter(view.viewport());
        const auto waitForPaint = [&] {
            counter.paints = 0;
            counter.pixels = 0;
            QDeadlineTimer deadline(10000);
            while (counter.paints == 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };
        waitForPaint();
        EXPECT_GT(counter.paints, 0) << "the box was never painted";
        change();
        waitForPaint();
        EXPECT_GT(counter.paints, 0) << "the change was never painted";
        return counter.pixels;
    }
    static int red(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }
    static int green(const QImage& image, int x, int y) { return qGreen(image.pixel(x, y)); }
};

} // namespace

TEST_F(LayerTest, RoundedClipIsAntialiasedFollowsItsChildAndDrawsTheBorderOnTop)
{
    auto* child = new Fill(Qt::red);
    auto* clip = new RoundedClip(20, child);
    scene.addItem(clip);
    clip->setGeometry(10, 10, 100, 80);
    QImage image = render();

    // Inside: red. The very corner: the page. Along the corner arc (radius 20 about (30, 30))
    // pixels the edge crosses are partly covered: neither page nor red (an aliased clip has
    // none of those).
    EXPECT_EQ(image.pixel(60, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(11, 11), qRgb(255, 255, 255));
    int partial = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            const int g = green(image, x, y); // red has no green; the white page has 255
            if (g > 20 && g < 235)
                ++partial;
        }
    }
    EXPECT_GE(partial, 10);
    // The straight edges are exact.
    EXPECT_EQ(image.pixel(60, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(60, 9), qRgb(255, 255, 255));

    // The children are live: a change inside shows at the next render.
    child->color = Qt::blue;
    child->update();
    image = render();
    EXPECT_EQ(image.pixel(60, 50), qRgb(0, 0, 255));

    // The border lies over the children.
    clip->setBorder(2, Qt::green);
    image = render();
    EXPECT_EQ(image.pixel(60, 10), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(60, 11), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(60, 12), qRgb(0, 0, 255));

    // Presses in the cut corner miss the child; the border takes none.
    EXPECT_FALSE(scene.items(QPointF(12, 12)).contains(child));
    EXPECT_TRUE(scene.items(QPointF(60, 50)).contains(child));
    EXPECT_EQ(scene.itemAt(QPointF(60, 11), QTransform()), child);

    // The border follows a new size.
    clip->setGeometry(10, 10, 150, 120);
    image = render();
    EXPECT_EQ(image.pixel(159, 100), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(157, 100), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(161, 100), qRgb(255, 255, 255));
}

// A repaint of a rounded card's middle leaves its outline and its rounded fill alone: it strokes
// nothing and fills plain rects, and the pixels come out as the card painted whole. A repaint
// that touches a side or a corner draws them as before.
TEST_F(LayerTest, ARepaintInARoundedCardsMiddleLeavesItsOutline)
{
    auto* content = new QGraphicsWidget;
    auto* spot = new Fill(QColor(40, 90, 200));
    spot->setParentItem(content);
    spot->setGeometry(70, 50, 30, 30);
    auto* clip = new RoundedClip(14, content);
    clip->setBackground(QColor(251, 244, 230));
    clip->setBorder(2.5, QColor(40, 30, 25));
    scene.addItem(clip);
    clip->setGeometry(10.3, 10.6, 170, 150);
    const QImage whole = render();

    const struct {
        const char* name;
        std::vector<QRect> repainted;
        bool outline;
    } cases[] = {
        {"the middle", {QRect(60, 50, 60, 50)}, false},
        {"two spots in the middle", {QRect(40, 40, 20, 20), QRect(120, 100, 30, 30)}, false},
        {"by a side, clear of the corners", {QRect(12, 60, 20, 20)}, true},
        {"a corner", {QRect(13, 13, 12, 12)}, true},
        {"the middle and a side", {QRect(60, 50, 20, 20), QRect(150, 60, 40, 20)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QRegion region;
        for (const QRect& r : c.repainted)
            region += r;
        // The window as a repaint starts it: the page's white where the repaint goes.
        QImage image = whole;
        {
            QPainter p(&image);
            for (const QRect& r : c.repainted)
                p.fillRect(r, Qt::white);
        }
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setClipRegion(region);
            scene.render(&p, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        }
        EXPECT_EQ(test_support::largestDifference(image, whole), 0);

        RecordingDevice device(QSize(200, 200));
        {
            QPainter p(&device);
            p.setRenderHint(QPainter::Antialiasing);
            p.setClipRegion(region);
            scene.render(&p, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        }
        int strokes = 0, paths = 0;
        for (const PaintRecord& step : device.records()) {
            strokes += step.stroked();
            paths += step.kind == PaintRecord::Kind::Path;
        }
        EXPECT_EQ(strokes > 0, c.outline);
        EXPECT_EQ(paths > 0, c.outline);
    }
}

// A small change inside a large shaping box repaints about the changed part, not the whole box
// (a box that re-renders its whole subtree for every change makes an edit in a big card cost a
// full repaint).
TEST_F(LayerTest, AChangeInsideAClipOrAnUnfadedMaskRepaintsOnlyWhatChanged)
{
    struct Case {
        const char* name;
        std::function<QGraphicsWidget*(QGraphicsWidget* content)> wrap;
    };
    const Case cases[] = {
        {"rounded clip with border",
         [](QGraphicsWidget* content) {
             auto* clip = new RoundedClip(18, content);
             clip->setBackground(Qt::white);
             clip->setBorder(2, Qt::black);
             return clip;
         }},
        {"fade mask, every stop opaque",
         [](QGraphicsWidget* content) {
             auto* fade = new FadeMask(content);
             fade->setStops(Qt::Vertical, {{0, Qt::black}, {1, Qt::black}});
             return fade;
         }},
        {"clip in an unfaded mask",
         [](QGraphicsWidget* content) {
             auto* fade = new FadeMask(new RoundedClip(18, content));
             fade->setEdgeFade(Qt::BottomEdge, 0);
             return fade;
         }},
    };
    // The window's activation repaints every widget once; it is not what is measured here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* content = new Fill(Qt::red);
        auto* spot = new Fill(Qt::blue);
        spot->setParentItem(content);
        spot->setGeometry(60, 60, 20, 20);
        QGraphicsWidget* box = c.wrap(content);
        scene.addItem(box);
        box->setGeometry(20, 20, 600, 400);
        const long pixels = paintedFor([&] {
            spot->color = Qt::green;
            spot->update();
        });
        // The spot with the scene's margin of a few pixels around it.
        EXPECT_LE(pixels, 30 * 30);
        EXPECT_EQ(render().pixel(90, 90), qRgb(0, 255, 0));
        delete box;
    }

    // A mask that fades keeps its image: the fade still shows.
    auto* fade = new FadeMask(new Fill(Qt::red));
    scene.addItem(fade);
    fade->setGeometry(0, 0, 160, 50);
    EXPECT_FALSE(fade->isLayered());
    fade->setEdgeFade(Qt::RightEdge, 40);
    EXPECT_TRUE(fade->isLayered());
    EXPECT_GT(green(render(), 158, 25), 150);
    fade->setStops(Qt::Horizontal, {{0, Qt::black}, {1, Qt::black}});
    EXPECT_FALSE(fade->isLayered());
    EXPECT_EQ(render().pixel(158, 25), qRgb(255, 0, 0));
}

TEST_F(LayerTest, FadeMaskFadesTheGivenEdgeOnly)
{
    auto* fade = new FadeMask(new Fill(Qt::red));
    fade->setEdgeFade(Qt::RightEdge, 40);
    scene.addItem(fade);
    fade->setGeometry(0, 0, 160, 50);
    const QImage image = render();
    EXPECT_EQ(image.pixel(100, 25), qRgb(255, 0, 0));
    int last = 0;
    for (int x = 125; x < 160; x += 5) {
        const int g = green(image, x, 25); // grows as red fades into the white page
        EXPECT_GT(g, last) << x;
        last = g;
    }
    EXPECT_GT(last, 200);
    EXPECT_EQ(green(image, 80, 0), 0); // no fade on the other edges

    // The general form: a vertical ramp.
    fade->setStops(Qt::Vertical, {{0, Qt::transparent}, {1, Qt::black}});
    const QImage ramp = render();
    EXPECT_GT(green(ramp, 80, 5), green(ramp, 80, 45) + 150);
}

TEST_F(LayerTest, CompositionModesInsideALayerStayInsideIt)
{
    // A green page, a red card on it, and an eraser over part of the card.
    auto* page = new Fill(Qt::green);
    scene.addItem(page);
    page->setGeometry(0, 0, 200, 200);
    auto* layer = new Layer(new Fill(Qt::red));
    scene.addItem(layer);
    layer->setGeometry(20, 20, 100, 100);
    auto* eraser = new Fill(Qt::black);
    eraser->erase = true;
    eraser->setParentItem(layer);
    eraser->setGeometry(0, 0, 50, 50);
    const QImage image = render();
    // The eraser cleared the card inside the layer, so the page shows through; it did not
    // punch through the page to the white canvas below.
    EXPECT_EQ(image.pixel(30, 30), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0));
}

TEST_F(LayerTest, LayerUnderAFadingParentIsFadedOnce)
{
    // A black layer in a half-faded page over white: mid grey, as the same fill drawn directly.
    auto* page = new QGraphicsRectItem(0, 0, 200, 200);
    page->setPen(Qt::NoPen);
    page->setOpacity(0.5);
    scene.addItem(page);
    auto* layer = new Layer(new Fill(Qt::black), page);
    layer->setGeometry(20, 20, 100, 100);
    auto* direct = new Fill(Qt::black);
    direct->setParentItem(page);
    direct->setGeometry(130, 20, 50, 50);
    const QImage image = render();
    EXPECT_NEAR(qRed(image.pixel(60, 60)), qRed(image.pixel(150, 40)), 2);
    EXPECT_NEAR(qRed(image.pixel(60, 60)), 128, 2);
}

TEST_F(LayerTest, ScrollEdgeFadeShowsWhereMoreContentLies)
{
    auto* scroller = new ScrollView(Qt::Horizontal);
    scroller->setScrollBarPolicy(ScrollBarPolicy::AlwaysOff);
    scroller->setContent(new Fill(Qt::red, {400, 50}));
    auto* fade = new ScrollEdgeFade(scroller, 22);
    scene.addItem(fade);
    fade->setGeometry(0, 0, 100, 50);

    // At the start only the right end fades; in the middle both; at the end only the left.
    EXPECT_EQ(fade->fades(), std::make_pair(qreal(0), qreal(22)));
    QImage image = render();
    EXPECT_EQ(image.pixel(1, 25), qRgb(255, 0, 0));
    EXPECT_GT(green(image, 98, 25), 150);
    scroller->setOffset(10);
    EXPECT_EQ(fade->fades(), std::make_pair(qreal(10), qreal(22)));
    scroller->setOffset(300);
    EXPECT_EQ(fade->fades(), std::make_pair(qreal(22), qreal(0)));
    image = render();
    EXPECT_GT(green(image, 1, 25), 150);
    EXPECT_EQ(image.pixel(98, 25), qRgb(255, 0, 0));

    // Never more than 45 % of a short viewport.
    fade->setGeometry(0, 0, 40, 50);
    scroller->setOffset(100);
    EXPECT_EQ(fade->fades(), std::make_pair(qreal(18), qreal(18)));
}

TEST(PaintLayerTest, LayersGroupDrawingForOpacityAndDestinationIn)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(10, 10); // as an item's painter would be
    {
        // Two overlapping opaque rects at 50 % as one: the overlap is no darker.
        PaintLayer layer(&p, QRectF(0, 0, 80, 30), 0.5);
        layer.painter()->fillRect(QRectF(0, 0, 50, 30), Qt::black);
        layer.painter()->fillRect(QRectF(30, 0, 50, 30), Qt::black);
    }
    {
        // A word-sized block kept only under a spot.
        PaintLayer word(&p, QRectF(0, 40, 80, 40));
        word.painter()->fillRect(QRectF(0, 40, 80, 40), Qt::red);
        PaintLayer spots(word.painter(), QRectF(0, 40, 80, 40), 1,
                         QPainter::CompositionMode_DestinationIn);
        spots.painter()->fillRect(QRectF(20, 50, 20, 20), Qt::black);
    }
    p.end();
    EXPECT_EQ(image.pixel(20, 20), image.pixel(50, 20)); // single and overlap
    EXPECT_NEAR(qGray(image.pixel(50, 20)), 127, 2);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));   // outside the bounds untouched
    EXPECT_EQ(image.pixel(40, 70), qRgb(255, 0, 0));     // under the spot
    EXPECT_EQ(image.pixel(70, 70), qRgb(255, 255, 255)); // outside it: the page shows

    // A layer outside the device covers nothing.
    QPainter q(&image);
    PaintLayer none(&q, QRectF(500, 500, 10, 10));
    EXPECT_EQ(none.painter(), nullptr);
}
