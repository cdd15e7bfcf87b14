#include "platform/time/fake_time.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QGraphicsRectItem>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace platform::ui;

// A card: an antialiased rounded box with a ring, and a text child.
class Card : public QGraphicsObject {
public:
    QColor fill = QColor(80, 160, 220);
    int paints = 0;
    QRectF boundingRect() const override { return {-2, -2, 124, 84}; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        ++paints;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::black, 2.5));
        p->setBrush(fill);
        p->drawRoundedRect(QRectF(0, 0, 120, 80), 14, 14);
        p->drawEllipse(QPointF(90, 50), 17.3, 11.1);
    }
};

// The same card in two scenes, one drawing it through the cache; each frame is the viewport as a
// window would show it.
struct Twin {
    QGraphicsScene scene[2];
    std::unique_ptr<QGraphicsView> view[2];
    Card* card[2] = {};
    QGraphicsSimpleTextItem* label[2] = {};
    SubtreeCache* cache = nullptr;
    TurningSubtreeCache* turning = nullptr;
    QGraphicsRectItem* holder[2] = {};  // with `turn`: what moves and turns the card

    // `turn`: the second card keeps a turning cache instead, and each card sits in a holder
    // turning about the card's centre.
    explicit Twin(QPointF at = QPointF(30.25, 20.5), bool turn = false)
    {
        for (int i = 0; i < 2; ++i) {
            scene[i].setSceneRect(0, 0, 300, 200);
            card[i] = new Card;
            card[i]->setPos(at);
            label[i] = new QGraphicsSimpleTextItem(QStringLiteral("Card 7"), card[i]);
            label[i]->setPos(12, 10);
            scene[i].addItem(card[i]);
            view[i] = std::make_unique<QGraphicsView>(&scene[i]);
            view[i]->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            view[i]->setFrameShape(QFrame::NoFrame);
            view[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            view[i]->resize(300, 200);
        }
        if (turn) {
            for (int i = 0; i < 2; ++i) {
                holder[i] = scene[i].addRect(QRectF(), Qt::NoPen);
                holder[i]->setTransformOriginPoint(at + QPointF(60, 40));
                card[i]->setParentItem(holder[i]);
            }
            turning = TurningSubtreeCache::install(card[1]);
        }
        else
            cache = SubtreeCache::install(card[1]);
    }
    template <class F> void both(F&& change)
    {
        change(0);
        change(1);
    }
    QImage frame(int i) { return view[i]->viewport()->grab().toImage(); }
    // The largest difference of one colour channel between the two frames.
    int difference()
    {
        const QImage a = frame(0).convertToFormat(QImage::Format_ARGB32);
        const QImage b = frame(1).convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                worst = std::max({worst, std::abs(qRed(ra[x]) - qRed(rb[x])),
                                  std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                  std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            }
        }
        return worst;
    }
    // Pixels where a colour channel of the two frames differs by more than `levels`.
    int differing(int levels)
    {
        const QImage a = frame(0).convertToFormat(QImage::Format_ARGB32);
        const QImage b = frame(1).convertToFormat(QImage::Format_ARGB32);
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                count += std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                   std::abs(qBlue(pa) - qBlue(pb))}) > levels;
            }
        }
        return count;
    }
};

TEST(SubtreeCache, StillSubtreeIsBlittedAndLooksTheSame)
{
    Twin twin;
    EXPECT_LE(twin.difference(), 2);  // rounding of blending through a transparent picture
    EXPECT_EQ(twin.cache->renders(), 1);
    EXPECT_TRUE(twin.cache->lastDrawCached());
    const int paints = twin.card[1]->paints;
    twin.frame(1);
    twin.frame(1);
    EXPECT_EQ(twin.card[1]->paints, paints);
    EXPECT_EQ(twin.cache->renders(), 1);

    // A child that changes makes a new picture.
    twin.both([&](int i) { twin.label[i]->setText(QStringLiteral("Card 8")); });
    EXPECT_LE(twin.difference(), 2);
    EXPECT_EQ(twin.cache->renders(), 2);

    // So does a switch that items only read while painting.
    twin.both([&](int i) { twin.card[i]->fill = Qt::yellow; });
    SubtreeCache::invalidateAll();
    EXPECT_LE(twin.difference(), 2);
    EXPECT_EQ(twin.cache->renders(), 3);
}

TEST(SubtreeCache, MovesByWholePixelsReuseThePictureOthersDrawAgain)
{
    struct Case {
        const char* name;
        QPointF by;
        double zoom;
        bool reused;
    };
    const Case cases[] = {
        {"whole pixels", {3, -7}, 1, true},
        {"half a pixel", {0.5, 0}, 1, false},
        {"zoom", {0, 0}, 1.5, false},
    };
    for (const Case& c : cases) {
        Twin twin;
        twin.frame(1);
        const int renders = twin.cache->renders();
        twin.both([&](int i) {
            twin.card[i]->moveBy(c.by.x(), c.by.y());
            // The scene fills the view at any zoom, as the app's does.
            twin.scene[i].setSceneRect(0, 0, 300 / c.zoom, 200 / c.zoom);
            twin.view[i]->setTransform(QTransform::fromScale(c.zoom, c.zoom));
        });
        EXPECT_LE(twin.difference(), 2) << c.name;
        EXPECT_EQ(twin.cache->renders() == renders, c.reused) << c.name;
        EXPECT_TRUE(twin.cache->lastDrawCached()) << c.name;
    }
}

// While the window is being resized the zoom moves at every step: a picture would serve one
// frame, so the subtree is drawn directly, as it looks; once the size holds it is kept again.
TEST(SubtreeCache, DuringAResizeTheSubtreeIsDrawnDirectlyUntilTheSizeHolds)
{
    platform::time::FakeTime time;
    Twin twin;
    twin.frame(1);
    const int renders = twin.cache->renders();
    ResizeSettle::resized();
    for (const double zoom : {1.25, 1.2493, 1.25}) {
        twin.both([&](int i) {
            twin.scene[i].setSceneRect(0, 0, 300 / zoom, 200 / zoom);
            twin.view[i]->setTransform(QTransform::fromScale(zoom, zoom));
        });
        EXPECT_LE(twin.difference(), 2) << zoom;
        EXPECT_FALSE(twin.cache->lastDrawCached()) << zoom;
    }
    EXPECT_EQ(twin.cache->renders(), renders);
    time.advanceMs(300);
    EXPECT_FALSE(ResizeSettle::resizing());
    twin.frame(1);
    EXPECT_TRUE(twin.cache->lastDrawCached());
    EXPECT_EQ(twin.cache->renders(), renders + 1);
    EXPECT_LE(twin.difference(), 2);
}

TEST(SubtreeCache, PartlyHiddenSubtreeScrolledIntoViewIsWhole)
{
    Twin twin(QPointF(230, 150));  // mostly beyond the view's right and bottom edges
    twin.frame(1);
    twin.both([&](int i) { twin.card[i]->moveBy(-150, -100); });
    EXPECT_LE(twin.difference(), 2);
}

TEST(SubtreeCache, ChangingSubtreeIsDrawnDirectlyUntilStill)
{
    Twin twin;
    twin.frame(1);
    for (int frame = 0; frame < 5; ++frame) {
        twin.both([&](int i) { twin.card[i]->fill = QColor::fromHsv(frame * 40, 200, 220); });
        twin.both([&](int i) { twin.card[i]->update(); });
        EXPECT_LE(twin.difference(), 2) << frame;
    }
    EXPECT_FALSE(twin.cache->lastDrawCached());
    EXPECT_EQ(twin.cache->renders(), 2);  // the first frame and the first change
    twin.frame(1);
    EXPECT_TRUE(twin.cache->lastDrawCached());
    EXPECT_EQ(twin.cache->renders(), 3);
    EXPECT_LE(twin.difference(), 2);
}

TEST(SubtreeCache, InheritedOpacityIsAppliedOnce)
{
    // A white card on a page that is fading: the picture already holds the page's opacity, so
    // blitting it at that opacity again would leave the card fainter than its drawn twin.
    Twin twin;
    QGraphicsRectItem* page[2] = {};
    twin.both([&](int i) {
        twin.card[i]->fill = Qt::white;
        page[i] = twin.scene[i].addRect(QRectF(0, 0, 300, 200), Qt::NoPen, QColor(40, 40, 40));
        twin.card[i]->setParentItem(page[i]);
        twin.scene[i].setBackgroundBrush(QColor(250, 200, 120));
    });
    for (double opacity : {0.5, 0.8, 0.3}) {
        twin.both([&](int i) { page[i]->setOpacity(opacity); });
        // Still frames after the change, so the picture is the one blitted.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_LE(twin.difference(), 2) << opacity << " frame " << frame;
        EXPECT_TRUE(twin.cache->lastDrawCached()) << opacity;
    }
}

// The largest difference of one colour channel inside `area`.
int differenceIn(const QImage& a0, const QImage& b0, QRect area)
{
    const QImage a = a0.convertToFormat(QImage::Format_ARGB32);
    const QImage b = b0.convertToFormat(QImage::Format_ARGB32);
    area &= a.rect();
    int worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(pa) - qRed(pb)),
                              std::abs(qGreen(pa) - qGreen(pb)), std::abs(qBlue(pa) - qBlue(pb))});
        }
    }
    return worst;
}

// What the card faded as one picture looks like: `shown` (the card at full strength) laid over
// `below` (the view without it) at `fade`, pixel by pixel.
QImage blend(const QImage& below0, const QImage& shown0, double fade)
{
    const QImage below = below0.convertToFormat(QImage::Format_ARGB32);
    const QImage shown = shown0.convertToFormat(QImage::Format_ARGB32);
    QImage out(below.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb b = below.pixel(x, y), s = shown.pixel(x, y);
            auto mix = [&](int lo, int hi) { return int(std::lround(lo + (hi - lo) * fade)); };
            out.setPixel(x, y, qRgb(mix(qRed(b), qRed(s)), mix(qGreen(b), qGreen(s)),
                                    mix(qBlue(b), qBlue(s))));
        }
    }
    return out;
}

TEST(SubtreeCache, FadeDrawsTheSubtreeAsOnePicture)
{
    // The card's ring and ellipse overlap its fill: faded part by part, what lies under the top
    // part would show through it.
    Twin twin;
    twin.card[0]->hide();
    const QImage below = twin.frame(0);
    twin.card[0]->show();
    for (double fade : {0.5, 0.2, 0.85}) {
        twin.cache->setFade(fade);
        EXPECT_LE(differenceIn(twin.frame(1), blend(below, twin.frame(0), fade), QRect(0, 0, 300, 200)),
                  3)
            << fade;
        EXPECT_TRUE(twin.cache->lastDrawCached()) << fade;
    }
    EXPECT_EQ(twin.cache->renders(), 1);  // a fade alone keeps the picture

    // A card changing frame after frame is drawn directly, still as one picture.
    for (int frame = 0; frame < 5; ++frame) {
        twin.both([&](int i) { twin.card[i]->fill = QColor::fromHsv(frame * 40, 200, 220); });
        twin.both([&](int i) { twin.card[i]->update(); });
        EXPECT_LE(differenceIn(twin.frame(1), blend(below, twin.frame(0), 0.85),
                               QRect(0, 0, 300, 200)),
                  3)
            << frame;
    }
    EXPECT_FALSE(twin.cache->lastDrawCached());

    twin.cache->setFade(0);
    EXPECT_LE(differenceIn(twin.frame(1), below, QRect(0, 0, 300, 200)), 0);
}

TEST(SubtreeCache, FadeInstallsACacheForItsLengthOnly)
{
    Twin twin;
    auto* page = new QGraphicsRectItem(QRectF(0, 0, 300, 200));
    twin.scene[1].addItem(page);
    SubtreeCache::fade(page, 0.4);
    ASSERT_TRUE(SubtreeCache::of(page));
    EXPECT_EQ(SubtreeCache::of(page)->fade(), 0.4);
    EXPECT_EQ(page->opacity(), 1.0);
    SubtreeCache::fade(page, 1.0);
    EXPECT_FALSE(page->graphicsEffect());

    // A cache the item had before stays after the fade.
    SubtreeCache::fade(twin.card[1], 0.3);
    SubtreeCache::fade(twin.card[1], 1.0);
    EXPECT_EQ(SubtreeCache::of(twin.card[1]), twin.cache);
    EXPECT_EQ(twin.cache->fade(), 1.0);
}

TEST(SubtreeCache, SmallRepaintDuringFadeMatchesWholeFrame)
{
    // A flake's repaint covers a few pixels of a fading page: they must be drawn as the rest of
    // the frame is, from the picture or not.
    struct Case {
        const char* name;
        bool pageFade;  // the parent's own opacity rather than the cache's fade
    };
    for (const Case c : {Case{"cache fade", false}, Case{"parent opacity", true}}) {
        Twin twin;
        QGraphicsRectItem* page = twin.scene[1].addRect(QRectF(0, 0, 300, 200), Qt::NoPen,
                                                        QColor(90, 140, 200));
        twin.card[1]->setParentItem(page);
        QImage shown = twin.frame(1);
        const QRect spot(60, 40, 24, 18);  // over the card's edge and fill
        for (double fade : {0.7, 0.4, 0.9}) {
            if (c.pageFade)
                page->setOpacity(fade);
            else
                twin.cache->setFade(fade);
            QCoreApplication::processEvents();
            twin.view[1]->viewport()->render(&shown, spot.topLeft(), QRegion(spot));
            const QImage whole = twin.frame(1);
            EXPECT_LE(differenceIn(shown, whole, spot), 2) << c.name << " " << fade;
            shown = whole;
        }
    }
}

TEST(SubtreeCache, RecordingPainterSeesTheItems)
{
    Twin twin;
    RecordingDevice device(QSize(300, 200));
    QPainter painter(&device);
    twin.scene[1].render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
    painter.end();
    EXPECT_TRUE(device.ofKind(PaintRecord::Kind::Image).empty());
    EXPECT_EQ(device.texts(), QStringList{QStringLiteral("Card 7")});
}

// A turned card is resampled from its picture: edges and text come out a little softer than
// drawn directly, but no more than a couple of hundred pixels of the card's 10,000 differ by
// more than 48 levels. A picture turned about the wrong point, stretched from another scale or
// left from before a change differs in thousands.
constexpr int kResampled = 48;
constexpr int kFewPixels = 250;

TEST(TurningSubtreeCache, TurnsAndSlidesKeepOnePictureThatLooksLikeTheItems)
{
    Twin twin(QPointF(80.3, 50.6), true);
    for (double angle : {2.5, -4.0, 7.5, 30.0}) {
        twin.both([&](int i) {
            twin.holder[i]->setRotation(angle);
            twin.holder[i]->moveBy(0.37, -0.21);
        });
        EXPECT_LE(twin.differing(kResampled), kFewPixels) << angle;
        EXPECT_TRUE(twin.turning->lastDrawCached()) << angle;
    }
    EXPECT_EQ(twin.turning->renders(), 1);
    // Upright, the items are drawn as they are.
    twin.both([&](int i) { twin.holder[i]->setRotation(0); });
    EXPECT_LE(twin.difference(), 0);
    EXPECT_FALSE(twin.turning->lastDrawCached());
}

TEST(TurningSubtreeCache, ATurnShowsThePictureSmoothedAtTheNearestStepAndKeepsItWithinTheStep)
{
    // The first card resamples its picture every frame; the second blits it turned to a step (a
    // tenth of a degree, an eighth of a pixel). The picture's centre is the card's (60, 40), the
    // point the holder turns about, which lies on a quarter pixel: the first card set to the
    // stepped angle and place shows what the second must show.
    struct Case {
        double angle;  // degrees
        QPointF shift;
        double steppedAngle;
        QPointF steppedShift;
    };
    const Case cases[] = {
        {2.4, {0.25, -0.5}, 2.4, {0.25, -0.5}},
        {2.47, {0.37, -0.21}, 2.5, {0.375, -0.25}},
        {-3.13, {1.1, 0.63}, -3.1, {1.125, 0.625}},
        {30.02, {-0.6, 2.2}, 30.0, {-0.625, 2.25}},
    };
    for (const Case& c : cases) {
        Twin twin(QPointF(30.25, 20.5), true);
        TurningSubtreeCache* resampled = TurningSubtreeCache::install(twin.card[0]);
        resampled->setKeepsTurnedPictures(false);
        twin.holder[0]->setRotation(c.steppedAngle);
        twin.holder[0]->setPos(c.steppedShift);
        twin.holder[1]->setRotation(c.angle);
        twin.holder[1]->setPos(c.shift);
        // Qt weighs the four pixels it smooths from in sixteenths, and a sample that falls on the
        // border of two sixteenths may take either in the two blits: a few pixels of an edge
        // differ by up to a sixteenth of black on white. Off by one step of the angle or the
        // place, the card's outline differs by twice that along its length.
        EXPECT_LE(twin.difference(), 16) << c.angle;
        EXPECT_LE(twin.differing(1), 12) << c.angle;
        EXPECT_TRUE(twin.turning->lastDrawCached()) << c.angle;
        EXPECT_EQ(twin.turning->turns(), 1) << c.angle;
    }

    Twin twin(QPointF(30.25, 20.5), true);
    const auto place = [&](double angle, QPointF at) {
        twin.holder[1]->setRotation(angle);
        twin.holder[1]->setPos(at);
        twin.frame(1);
    };
    place(4.0, {0.0, 0.0});
    // Within the step, and moved by whole pixels: the same turned picture.
    place(4.03, {0.05, -0.05});
    place(3.98, {3.0, -2.0});
    EXPECT_EQ(twin.turning->turns(), 1);
    // The next step of the angle, then of the place: one new turned picture each.
    place(4.1, {3.0, -2.0});
    EXPECT_EQ(twin.turning->turns(), 2);
    place(4.1, {3.125, -2.0});
    EXPECT_EQ(twin.turning->turns(), 3);
    EXPECT_EQ(twin.turning->renders(), 1);
}

TEST(TurningSubtreeCache, APictureIsMadeAgainWhenItsItemsOrTheScaleChange)
{
    struct Case {
        const char* name;
        std::function<void(Twin&, int)> change;
    };
    const Case cases[] = {
        {"a child's text", [](Twin& t, int i) { t.label[i]->setText(QStringLiteral("Card 8")); }},
        {"a colour read while painting",
         [](Twin& t, int i) {
             t.card[i]->fill = Qt::yellow;
             if (i == 1)
                 SubtreeCache::invalidateAll();
         }},
        {"a zoom",
         [](Twin& t, int i) {
             t.scene[i].setSceneRect(0, 0, 200, 400 / 3.0);
             t.view[i]->setTransform(QTransform::fromScale(1.5, 1.5));
         }},
        {"the parent's opacity",
         [](Twin& t, int i) { t.holder[i]->setOpacity(0.4); }},
    };
    for (const Case& c : cases) {
        Twin twin(QPointF(30.5, 20.25), true);
        twin.both([&](int i) { twin.holder[i]->setRotation(5); });
        twin.frame(1);
        twin.both([&](int i) { c.change(twin, i); });
        EXPECT_LE(twin.differing(kResampled), kFewPixels) << c.name;
        EXPECT_EQ(twin.turning->renders(), 2) << c.name;
        // The next frame keeps the new picture.
        twin.both([&](int i) { twin.holder[i]->setRotation(-3); });
        EXPECT_LE(twin.differing(kResampled), kFewPixels) << c.name;
        EXPECT_EQ(twin.turning->renders(), 2) << c.name;
        EXPECT_TRUE(twin.turning->lastDrawCached()) << c.name;
    }
}

TEST(TurningSubtreeCache, ARepaintOfPartOfTheSubtreeShowsItWhole)
{
    // Qt leaves out the items below that lie outside a small repaint; the picture is made from
    // all of them, so a later whole frame shows the new text too.
    Twin twin(QPointF(30.5, 20.25), true);
    twin.both([&](int i) { twin.holder[i]->setRotation(4); });
    QImage shown = twin.frame(1);
    twin.both([&](int i) { twin.label[i]->setText(QStringLiteral("Card 9")); });
    QCoreApplication::processEvents();
    const QRect spot(100, 60, 30, 20);  // over the card's lower right, away from the text
    twin.view[1]->viewport()->render(&shown, spot.topLeft(), QRegion(spot));
    EXPECT_LE(twin.differing(kResampled), kFewPixels);
    EXPECT_TRUE(twin.turning->lastDrawCached());
    EXPECT_EQ(twin.turning->renders(), 2);
}

TEST(TurningSubtreeCache, AScaleChangingEveryFrameIsDrawnDirectlyUntilItSettles)
{
    Twin twin(QPointF(30.5, 20.25), true);
    twin.both([&](int i) { twin.holder[i]->setRotation(6); });
    twin.frame(1);
    for (int frame = 1; frame <= 6; ++frame) {
        twin.both([&](int i) { twin.holder[i]->setScale(1 + 0.013 * frame); });
        EXPECT_LE(twin.differing(kResampled), kFewPixels) << frame;
    }
    EXPECT_FALSE(twin.turning->lastDrawCached());
    EXPECT_LE(twin.turning->renders(), 4);
    for (int frame = 0; frame < 6; ++frame)
        twin.frame(1);
    EXPECT_TRUE(twin.turning->lastDrawCached());
    EXPECT_LE(twin.differing(kResampled), kFewPixels);

    // A recording painter sees the items themselves.
    RecordingDevice device(QSize(300, 200));
    QPainter painter(&device);
    twin.scene[1].render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
    painter.end();
    EXPECT_TRUE(device.ofKind(PaintRecord::Kind::Image).empty());
    EXPECT_EQ(device.texts(), QStringList{QStringLiteral("Card 7")});
}

}  // namespace
