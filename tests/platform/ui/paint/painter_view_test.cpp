#include "platform/time/clock.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/rounded_corners.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QStyleOptionGraphicsItem>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

struct Dial : Painter {
    double angle = 0;
    std::shared_ptr<const std::vector<QPointF>> points;
    RepaintNotifier* counter = nullptr;
    mutable quint64 lastSeen = 0;

    void paint(QPainter& painter, QSizeF size) const override
    {
        if (counter)
            lastSeen = counter->count();
        painter.drawEllipse(QRectF(QPointF(0, 0), size));
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const Dial&>(old);
        return o.angle != angle || !sameInput(o.points, points);
    }
};

// A box holding one view, counting its own layouts.
class Holder : public LayoutBox {
public:
    explicit Holder(PainterView* view)
    {
        adopt(view);
        m_view = view;
    }
    int layouts = 0;

protected:
    QSizeF measureContent(QSizeF) const override { return {100, 100}; }
    void arrange(const QRectF& content) override
    {
        ++layouts;
        place(m_view, content);
    }

private:
    PainterView* m_view;
};

struct Shown {
    QGraphicsScene scene{0, 0, 200, 200};
    QGraphicsView view{&scene};
    Shown()
    {
        view.resize(220, 220);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

TEST(PainterView, PaintsOnFirstShowAndResizeAndOnItsCounterWithoutRelayout)
{
    platform::time::FakeTime time;
    RepaintNotifier counter;
    auto dial = std::make_shared<Dial>();
    dial->counter = &counter;
    auto* view = new PainterView(dial);
    view->setRepaintNotifier(&counter);
    auto* holder = new Holder(view);
    Shown shown;
    shown.scene.addItem(holder);
    holder->resize(80, 80);
    Shown::settle();
    ASSERT_GE(view->paintCount(), 1);
    EXPECT_EQ(view->size(), QSizeF(80, 80));
    const int layouts = holder->layouts;

    // A frame pulse drives the counter: every pulse paints, nothing is laid out.
    const auto id =
        platform::time::source().subscribeFrames([&](platform::time::Micros) { counter.notify(); });
    for (int frame = 1; frame <= 3; ++frame) {
        const int before = view->paintCount();
        time.advanceMs(17);
        Shown::settle();
        EXPECT_GT(view->paintCount(), before) << "frame " << frame;
        EXPECT_EQ(dial->lastSeen, counter.count());
    }
    platform::time::source().unsubscribeFrames(id);
    EXPECT_EQ(holder->layouts, layouts);

    const int beforeResize = view->paintCount();
    holder->resize(120, 90);
    Shown::settle();
    EXPECT_GT(view->paintCount(), beforeResize);

    // Notifier gone: the view stops listening safely.
    {
        RepaintNotifier shortLived;
        view->setRepaintNotifier(&shortLived);
    }
    counter.notify();
    Shown::settle();
}

TEST(PainterView, NewValueRepaintsOnlyWhenItDiffers)
{
    auto points = std::make_shared<const std::vector<QPointF>>();
    auto make = [&](double angle, std::shared_ptr<const std::vector<QPointF>> p) {
        auto d = std::make_shared<Dial>();
        d->angle = angle;
        d->points = std::move(p);
        return d;
    };
    auto* view = new PainterView(make(0, points));
    Shown shown;
    shown.scene.addItem(view);
    view->resize(50, 50);
    Shown::settle();
    const int first = view->paintCount();
    ASSERT_GE(first, 1);

    struct Case {
        const char* name;
        std::shared_ptr<Dial> next;
        bool repaints;
    };
    // An equal copy of the shared points is a different input: identity decides.
    const Case cases[] = {
        {"same angle, same points", make(0, points), false},
        {"other angle", make(10, points), true},
        {"equal but new points", make(10, std::make_shared<const std::vector<QPointF>>()), true},
    };
    for (const Case& c : cases) {
        const int before = view->paintCount();
        view->setPainter(c.next);
        Shown::settle();
        EXPECT_EQ(view->paintCount() > before, c.repaints) << c.name;
    }
}

// A value that says where it changed repaints only there: an item lying under the view is
// painted again over that area alone; a value that changed nothing visible paints nothing; one
// that gives no area, or a value of another type, repaints the whole box.
TEST(PainterView, AValueThatKnowsWhereItChangedRepaintsOnlyThere)
{
    struct Spot : Painter {
        QRectF at;
        std::optional<QRectF> area;
        void paint(QPainter& painter, QSizeF) const override { painter.fillRect(at, Qt::blue); }
        bool shouldRepaint(const Painter&) const override { return true; }
        std::optional<std::vector<QRectF>> changedAreas(const Painter&, QSizeF) const override
        {
            return changedAreasOf(area);
        }
    };
    struct Under : QGraphicsRectItem {
        QRectF exposed;
        int paints = 0;
        using QGraphicsRectItem::QGraphicsRectItem;
        void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* w) override
        {
            ++paints;
            exposed |= option->exposedRect;
            QGraphicsRectItem::paint(p, option, w);
        }
    };
    const auto spot = [](QRectF at, std::optional<QRectF> area) {
        auto s = std::make_shared<Spot>();
        s->at = at;
        s->area = area;
        return s;
    };
    Shown shown;
    auto* under = new Under(0, 0, 200, 200);
    under->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    shown.scene.addItem(under);
    auto* view = new PainterView(spot({10, 10, 10, 10}, std::nullopt));
    shown.scene.addItem(view);
    view->resize(200, 200);
    Shown::settle();
    const QRectF whole(0, 0, 200, 200);
    const struct Case {
        const char* name;
        PainterPtr next;
        QRectF exposed;  // empty: nothing painted
    } cases[] = {
        {"a moved spot, the old and new places", spot({40, 40, 10, 10}, QRectF(10, 10, 40, 40)), QRectF(10, 10, 40, 40)},
        {"nothing changed that shows", spot({40, 40, 10, 10}, QRectF()), QRectF()},
        {"no area", spot({60, 60, 10, 10}, std::nullopt), whole},
        {"another type", std::make_shared<Dial>(), whole},
        {"after another type", spot({60, 60, 10, 10}, QRectF(60, 60, 10, 10)), whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        under->exposed = QRectF();
        under->paints = 0;
        view->setPainter(c.next);
        Shown::settle();
        if (c.exposed.isEmpty()) {
            EXPECT_EQ(under->paints, 0);
            continue;
        }
        ASSERT_GT(under->paints, 0);
        // The view grows what it repaints by a few pixels for smoothed edges.
        EXPECT_TRUE(under->exposed.contains(c.exposed.intersected(whole)));
        EXPECT_TRUE(c.exposed.adjusted(-4, -4, 4, 4).contains(under->exposed)) << under->exposed.width();
    }
}

}  // namespace

namespace {

struct Face : Painter {
    QColor colour;
    void paint(QPainter& painter, QSizeF size) const override
    {
        painter.fillRect(QRectF(QPointF(0, 0), size), colour);
    }
    bool shouldRepaint(const Painter& old) const override
    {
        return static_cast<const Face&>(old).colour != colour;
    }
};

TEST(PainterView, BackgroundRunsOnlyOnResizeOrAChangedValue)
{
    RepaintNotifier counter;
    auto face = [](QColor c) {
        auto f = std::make_shared<Face>();
        f->colour = c;
        return f;
    };
    auto* view = new PainterView(std::make_shared<Dial>());
    view->setBackgroundPainter(face(Qt::green));
    view->setRepaintNotifier(&counter);
    Shown shown;
    shown.scene.addItem(view);
    view->resize(60, 60);
    Shown::settle();
    ASSERT_GE(view->paintCount(), 1);
    EXPECT_EQ(view->backgroundPaintCount(), 1);

    for (int i = 0; i < 3; ++i) {
        counter.notify();
        Shown::settle();
    }
    EXPECT_GE(view->paintCount(), 4);
    EXPECT_EQ(view->backgroundPaintCount(), 1);

    view->setBackgroundPainter(face(Qt::green));  // equal value: kept
    Shown::settle();
    EXPECT_EQ(view->backgroundPaintCount(), 1);
    view->setBackgroundPainter(face(Qt::red));
    Shown::settle();
    EXPECT_EQ(view->backgroundPaintCount(), 2);
    view->resize(80, 60);
    Shown::settle();
    EXPECT_EQ(view->backgroundPaintCount(), 3);

    // The kept image is what shows.
    const QImage frame = shown.view.grab().toImage();
    const QPoint inside = shown.view.mapFromScene(view->mapToScene(QPointF(75, 30)));
    EXPECT_EQ(frame.pixelColor(inside), QColor(Qt::red));
}

}  // namespace

// The kept background holds only what its painter drew: a small still part of a large stage
// is blitted as a small image, and shows where it was drawn, at any zoom.
TEST(PainterView, BackgroundKeepsOnlyItsDrawnPixels)
{
    struct Patch : Painter {
        QRectF where;
        void paint(QPainter& painter, QSizeF) const override
        {
            if (!where.isEmpty())
                painter.fillRect(where, Qt::blue);
        }
        bool shouldRepaint(const Painter& old) const override
        {
            return static_cast<const Patch&>(old).where != where;
        }
    };
    auto patch = [](QRectF where) {
        auto p = std::make_shared<Patch>();
        p->where = where;
        return p;
    };
    auto* view = new PainterView(patch(QRectF()));
    view->setBackgroundPainter(patch(QRectF(20, 10, 10, 5)));
    Shown shown;
    shown.scene.setBackgroundBrush(Qt::white);
    shown.scene.addItem(view);
    view->setPos(7, 3);
    view->resize(180, 120);
    Shown::settle();
    ASSERT_EQ(view->backgroundPaintCount(), 1);
    EXPECT_EQ(view->backgroundPixels(), QRect(18, 8, 14, 9));
    QImage frame = shown.view.grab().toImage();
    auto at = [&](QPointF p) {
        return frame.pixelColor(shown.view.mapFromScene(view->mapToScene(p)));
    };
    EXPECT_EQ(at({25, 12}), QColor(Qt::blue));
    EXPECT_EQ(at({40, 12}), QColor(Qt::white));
    EXPECT_EQ(at({25, 30}), QColor(Qt::white));

    // Zoomed twice, in device pixels.
    shown.view.setTransform(QTransform::fromScale(2, 2));
    shown.view.centerOn(view->mapToScene(QPointF(25, 12)));
    Shown::settle();
    EXPECT_EQ(view->backgroundPixels(), QRect(38, 18, 24, 14));
    frame = shown.view.grab().toImage();
    EXPECT_EQ(at({21, 11}), QColor(Qt::blue));
    EXPECT_EQ(at({29.5, 14.5}), QColor(Qt::blue));
    EXPECT_EQ(at({31, 12}), QColor(Qt::white));

    // A background that draws nothing keeps nothing.
    view->setBackgroundPainter(patch(QRectF()));
    Shown::settle();
    EXPECT_TRUE(view->backgroundPixels().isEmpty());
}

// A kept background of thin strokes over a large box, on an item whose corner falls inside a
// device pixel at a zoom: it shows as the same strokes drawn straight onto the device there (not
// a resampled, blurred copy), and it is drawn once, not again on every frame.
TEST(PainterView, BackgroundShowsAsDrawnWhereTheItemLiesWithinAPixel)
{
    struct Strokes : Painter {
        void paint(QPainter& painter, QSizeF size) const override
        {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(40, 90, 160), 2.5));
            painter.drawLine(QPointF(4, size.height() - 6), QPointF(size.width() - 4, size.height() - 6));
            painter.drawLine(QPointF(10, 8), QPointF(size.width() * 0.6, size.height() - 20));
        }
        bool shouldRepaint(const Painter&) const override { return false; }
    };
    const QSizeF box(120, 90);
    const double zoom = 1.5;
    auto* view = new PainterView;
    view->setBackgroundPainter(std::make_shared<Strokes>());
    view->resize(box);
    Shown shown;
    shown.scene.setBackgroundBrush(Qt::white);
    shown.scene.addItem(view);
    shown.view.setFrameShape(QFrame::NoFrame);
    shown.view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown.view.setTransform(QTransform::fromScale(zoom, zoom));
    view->setPos(5.3, 7.7);
    Shown::settle();
    const QPointF at = shown.view.viewportTransform().map(view->mapToScene(QPointF()));
    ASSERT_NE(at.x(), std::round(at.x()));
    const QImage frame = shown.view.grab().toImage().convertToFormat(QImage::Format_ARGB32);

    QImage drawn(frame.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    {
        QPainter p(&drawn);
        p.setTransform(QTransform(zoom, 0, 0, zoom, at.x(), at.y()));
        Strokes().paint(p, box);
    }
    const QImage expected = drawn.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 180; ++x) {
            const QRgb a = frame.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    // To the rounding of anti-aliased edges kept over clear and then laid over white; a copy
    // resampled half a pixel off is dozens of levels away at every edge.
    EXPECT_LE(worst, 3);
    const int kept = view->backgroundPaintCount();
    view->update();
    Shown::settle();
    EXPECT_EQ(view->backgroundPaintCount(), kept);
}

// A picture whose parts fly past its box repaints that far around it, so nothing outside is left
// stale or cut at the box; the layout still sees only the box.
TEST(PainterView, OverflowGrowsTheRepaintedAreaNotTheBox)
{
    PainterView view(std::make_shared<Dial>());
    view.resize(200, 100);
    EXPECT_EQ(view.boundingRect(), QRectF(0, 0, 200, 100));
    view.setOverflow(30);
    EXPECT_EQ(view.boundingRect(), QRectF(-30, -30, 260, 160));
    EXPECT_EQ(view.size(), QSizeF(200, 100));
    view.setOverflow(-5);
    EXPECT_EQ(view.boundingRect(), QRectF(0, 0, 200, 100));
}

namespace {

struct ThreadNoting : Painter {
    mutable QThread* ranOn = nullptr;
    void paint(QPainter& painter, QSizeF size) const override
    {
        ranOn = QThread::currentThread();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 120, 200, 180));
        painter.drawEllipse(QRectF(QPointF(10, 10), size - QSizeF(20, 20)));
    }
    bool shouldRepaint(const Painter&) const override { return true; }
};

}  // namespace

TEST(PainterView, PaintsOnTheFillThreadOnlyWhenAskedAndIntoAnImage)
{
    const auto render = [](bool onFillThread, QThread** ranOn) {
        QGraphicsScene scene(0, 0, 160, 120);
        auto* view = new PainterView;
        view->setGeometry(QRectF(0, 0, 160, 120));
        view->setPaintOnFillThread(onFillThread);
        scene.addItem(view);
        auto painter = std::make_shared<ThreadNoting>();
        view->setPainter(painter);
        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        scene.render(&p, QRectF(image.rect()), QRectF(image.rect()));
        p.end();
        *ranOn = painter->ranOn;
        return image;
    };
    QThread* direct = nullptr;
    QThread* handed = nullptr;
    const QImage plain = render(false, &direct);
    const QImage filled = render(true, &handed);
    EXPECT_EQ(direct, QThread::currentThread());
    ASSERT_NE(handed, nullptr);
    EXPECT_NE(handed, QThread::currentThread());
    EXPECT_EQ(plain, filled);  // the same pixels whichever thread drew them
}

namespace {

// A painter that says where it changed: `area`, or anywhere when it is empty.
struct Patch : Painter {
    QRectF area;
    int value = 0;
    void paint(QPainter& painter, QSizeF size) const override { painter.fillRect(QRectF(QPointF(), size), Qt::gray); }
    bool shouldRepaint(const Painter& old) const override { return static_cast<const Patch&>(old).value != value; }
    std::optional<std::vector<QRectF>> changedAreas(const Painter&, QSizeF) const override
    {
        return area.isEmpty() ? std::nullopt : changedAreasOf(area);
    }
};

struct CountingBox : QGraphicsRectItem {
    using QGraphicsRectItem::QGraphicsRectItem;
    int paints = 0;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        QGraphicsRectItem::paint(painter, option, widget);
    }
};

// A disc sliding along a row that says where it moved: where it was and where it is now.
struct SlidingDisc : Painter {
    explicit SlidingDisc(double at) : x(at) {}
    double x;
    void paint(QPainter& painter, QSizeF) const override
    {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(40, 30, 30), 3));
        painter.setBrush(QColor(220, 90, 60));
        painter.drawEllipse(QPointF(x, 40.3), 15, 15);
    }
    bool shouldRepaint(const Painter&) const override { return true; }
    QRectF reach() const { return QRectF(x - 18, 22.3, 36, 36); }
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF) const override
    {
        return std::vector<QRectF>{reach() | static_cast<const SlidingDisc&>(old).reach()};
    }
};

// A plain rectangle that counts its paints and, on top, keeps the window's pixels as they stand
// after each repaint.
class Probe : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int paints = 0;
    QImage shown;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        QGraphicsRectItem::paint(painter, option, widget);
        if (const QImage* image = rasterImage(*painter))
            shown = image->copy(painter->deviceTransform().mapRect(QRectF(0, 0, 200, 100)).toRect());
    }
};

}  // namespace

// A new value that names where it changed repaints the item only there: a box lying over another
// part of it is not painted again, one over the changed part is; without an area, both are.
TEST(PainterView, RepaintsOnlyTheAreaANewValueNames)
{
    Shown shown;
    auto* view = new PainterView(std::make_shared<Patch>());
    view->resize(200, 200);
    shown.scene.addItem(view);
    auto* far = new CountingBox(150, 150, 30, 30);
    auto* near = new CountingBox(20, 20, 30, 30);
    shown.scene.addItem(far);
    shown.scene.addItem(near);
    Shown::settle();
    const auto show = [&](QRectF area, int value) {
        auto spot = std::make_shared<Patch>();
        spot->area = area;
        spot->value = value;
        far->paints = near->paints = 0;
        view->setPainter(spot);
        Shown::settle();
    };
    show(QRectF(10, 10, 40, 40), 1);
    EXPECT_GT(near->paints, 0);
    EXPECT_EQ(far->paints, 0);
    show(QRectF(), 2);
    EXPECT_GT(near->paints, 0);
    EXPECT_GT(far->paints, 0);
}

// A painter that tells what moved has the window repaint only that: a part of the view's box away
// from the disc is never painted again, and the window's pixels are those of the scene drawn
// whole, with nothing of the disc left behind where it was.
TEST(PainterView, APainterThatKnowsWhatMovedRepaintsOnlyThat)
{
    Shown shown;
    shown.view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    auto* under = new Probe(QRectF(10, 70, 180, 25));
    under->setBrush(QColor(120, 160, 200));
    under->setPen(Qt::NoPen);
    shown.scene.addItem(under);
    auto* view = new PainterView(std::make_shared<SlidingDisc>(20));
    view->setGeometry(QRectF(0, 0, 200, 100));
    shown.scene.addItem(view);
    auto* top = new Probe(QRectF(0, 0, 200, 100));
    top->setPen(Qt::NoPen);
    top->setZValue(1);
    shown.scene.addItem(top);
    Shown::settle();
    const int before = under->paints;
    for (double x = 27.4; x < 180; x += 7.3) {
        view->setPainter(std::make_shared<SlidingDisc>(x));
        Shown::settle();
    }
    EXPECT_EQ(under->paints, before);
    const QImage window = top->shown;  // drawing the scene whole below paints the probe again
    ASSERT_EQ(window.size(), QSize(200, 100));

    QImage whole(200, 100, QImage::Format_RGB32);
    whole.fill(shown.view.palette().color(QPalette::Base));
    QPainter p(&whole);
    shown.scene.render(&p, QRectF(whole.rect()), QRectF(0, 0, 200, 100));
    p.end();
    int worst = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb a = window.pixel(x, y), b = whole.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 1);
}

// A picture with rounded corners is clipped only by a paint that reaches a corner: a paint of
// its middle (a running frame) sets no clip, a paint of a corner or of the whole image leaves the
// corner's outside as it was and fills inside the curve.
TEST(PainterView, RoundedCornersClipOnlyAPaintThatReachesACorner)
{
    const QRectF box(0, 0, 100, 60);
    struct Case {
        std::optional<QRectF> repaint;
        bool clipped;
    };
    for (const Case k : {Case{QRectF(30, 20, 40, 20), false}, Case{QRectF(0, 0, 30, 30), true},
                         Case{QRectF(75, 35, 25, 25), true}, Case{std::nullopt, true}}) {
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (k.repaint)
            painter.setClipRect(*k.repaint);
        EXPECT_EQ(clipToRoundedCorners(painter, box, 12), k.clipped);
        painter.fillRect(box, Qt::black);
        painter.end();
        const QRectF shown = k.repaint.value_or(box);
        for (const QPoint outside : {QPoint(1, 1), QPoint(98, 58)})
            if (shown.contains(outside))
                EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white)) << outside.x();
        for (const QPoint inside : {QPoint(50, 30), QPoint(8, 8), QPoint(91, 51)})
            if (shown.contains(inside))
                EXPECT_EQ(image.pixelColor(inside), QColor(Qt::black)) << inside.x();
    }
}
