#include "platform/ui/paint/raster_target.h"

#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// A child widget placed away from its window's corner, painting as the scene's items do: through
// a painter on the widget, which Qt redirects to the window's backing image.
class Canvas : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> draw;
    QImage shown;  // the backing image's pixels under the widget after the last paint

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        if (draw)
            draw(p);
        if (const QImage* image = rasterImage(p))
            shown = image->copy(p.deviceTransform().mapRect(QRectF(rect())).toRect());
    }
};

struct Window {
    QWidget top;
    Canvas* canvas = new Canvas(&top);
    Window()
    {
        top.resize(240, 160);
        canvas->setGeometry(30, 20, 160, 100);
        top.show();
        exposed = QTest::qWaitForWindowExposed(&top);
    }
    bool exposed = false;
};

constexpr std::array kLine{QPointF(12, 70), QPointF(60, 18), QPointF(140, 64)};

// The same stroke written into an image of the widget's size.
QImage strokedOnAnImage()
{
    QImage image(160, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const RoundStroke stroke{QColor(30, 90, 200), 6};
    strokeRoundPolyline(image, kLine, {&stroke, 1});
    return image;
}

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

}  // namespace

// Items paint onto the window's widget; written pixels must land where the painter would draw
// them, and only when the repaint covers everything they touch.
TEST(RasterTarget, AWidgetPainterWritesIntoTheWindowsImageWhereTheRepaintCoversIt)
{
    Window w;
    ASSERT_TRUE(w.exposed);
    const QRectF reach(6, 10, 142, 66);
    struct Seen {
        bool image = false, withReach = false, withoutReach = false;
    } seen;
    w.canvas->draw = [&](QPainter& p) {
        seen.image = rasterImage(p) != nullptr;
        seen.withoutReach = paintedImage(p) != nullptr;
        QImage* image = paintedImage(p, reach);
        seen.withReach = image != nullptr;
        if (!image)
            return;
        std::array<QPointF, kLine.size()> device;
        for (size_t i = 0; i < kLine.size(); ++i)
            device[i] = p.deviceTransform().map(kLine[i]);
        const RoundStroke stroke{QColor(30, 90, 200), 6};
        strokeRoundPolyline(*image, device, {&stroke, 1});
    };

    w.canvas->repaint();
    EXPECT_TRUE(seen.image);
    EXPECT_FALSE(seen.withoutReach);  // without its bounds a write could pass the repaint
    ASSERT_TRUE(seen.withReach);
    ASSERT_EQ(w.canvas->shown.size(), QSize(160, 100));
    EXPECT_EQ(worstDifference(w.canvas->shown, strokedOnAnImage()), 0);

    // A repaint of a corner only: the stroke would reach pixels the window does not repaint.
    w.canvas->repaint(QRect(0, 0, 40, 40));
    EXPECT_TRUE(seen.image);
    EXPECT_FALSE(seen.withReach);
    // One that holds all of it.
    w.canvas->repaint(QRect(2, 6, 152, 80));
    EXPECT_TRUE(seen.withReach);
    // A clip of the painter's own still turns the writes away, as on an image.
    w.canvas->draw = [&](QPainter& p) {
        p.setClipRect(QRect(0, 0, 80, 80));
        seen.withReach = paintedImage(p, reach) != nullptr;
    };
    w.canvas->repaint();
    EXPECT_FALSE(seen.withReach);
    // Where the writes may go under a clip of the painter's: only where the clip holds them all.
    struct Within {
        bool holding = false, cutting = false;
    } within;
    w.canvas->draw = [&](QPainter& p) {
        p.setClipRect(QRect(4, 8, 150, 72));
        within.holding = paintedImageWithin(p, reach) != nullptr;
        within.cutting = paintedImageWithin(p, reach.adjusted(0, 0, 10, 0)) != nullptr;
    };
    w.canvas->repaint();
    EXPECT_TRUE(within.holding);
    EXPECT_FALSE(within.cutting);
}

// Where the repaint cuts through a stroke, it is written into a copy of the window's pixels that
// goes back through the painter: inside the repaint it equals the stroke written into an image,
// and what the repaint leaves out keeps the last frame.
TEST(RasterTarget, AStrokeWrittenOnACopyShowsOnlyWhereTheWindowRepaints)
{
    Window w;
    ASSERT_TRUE(w.exposed);
    const QRectF reach(6, 10, 142, 66);
    bool copied = false;
    const auto strokeOnACopy = [&](QPainter& p) {
        copied = paintOnPixelCopy(p, reach, [&](QPainter& q, QImage& copy) {
            std::array<QPointF, kLine.size()> device;
            for (size_t i = 0; i < kLine.size(); ++i)
                device[i] = q.deviceTransform().map(kLine[i]);
            const RoundStroke stroke{QColor(30, 90, 200), 6};
            strokeRoundPolyline(copy, device, {&stroke, 1});
        });
    };
    // A frame on a cream ground, then one on white that repaints only the left half.
    w.canvas->draw = [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, 160, 100), QColor(250, 240, 200));
        strokeOnACopy(p);
    };
    w.canvas->repaint();
    ASSERT_TRUE(copied);
    const QImage before = w.canvas->shown;
    w.canvas->draw = strokeOnACopy;
    w.canvas->repaint(QRect(0, 0, 80, 100));
    ASSERT_TRUE(copied);
    const QImage shown = w.canvas->shown;
    const QRect left(0, 0, 80, 100), right(80, 0, 80, 100);
    EXPECT_EQ(worstDifference(shown.copy(left), strokedOnAnImage().copy(left)), 0);
    EXPECT_EQ(worstDifference(shown.copy(right), before.copy(right)), 0);
    EXPECT_GT(worstDifference(shown.copy(left), before.copy(left)), 10);
}

// Kept parts blit through the painter, so a widget painter takes them as an image painter does,
// and the blit lands on the same pixels.
TEST(RasterTarget, PartsAreKeptAndBlittedOnAWindowAsOnAnImage)
{
    Window w;
    ASSERT_TRUE(w.exposed);
    const std::array<double, 2> key{4417, 1};
    const auto circle = [](QPainter& q) {
        q.setPen(QPen(QColor(200, 60, 40), 3));
        q.setBrush(QColor(250, 200, 80));
        q.drawEllipse(QPointF(80.3, 50.6), 30, 22);
    };
    w.canvas->draw = [&](QPainter& p) {
        paintPart(p, key, QPointF(80.3, 50.6), QRectF(48, 26, 65, 50), circle);
    };
    const unsigned before = partsFromImages();
    w.canvas->repaint();
    w.canvas->repaint();
    EXPECT_GE(partsFromImages() - before, 1u);

    QImage image(160, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        circle(p);
    }
    EXPECT_LE(worstDifference(w.canvas->shown.convertToFormat(QImage::Format_ARGB32), image), 2);
}

// A drawing that repaints a few small areas of a large picture skips what lies wholly outside
// them: it must skip nothing the repaint region touches, even where the region is several
// rectangles apart, and nothing on an image (no region).
TEST(RasterTarget, DrawingMeetsTheRepaintOnlyWhereARegionTouchesIt)
{
    Window w;
    ASSERT_TRUE(w.exposed);
    struct Case {
        const char* name;
        QRectF reach;
        bool meets;
    };
    // The repaint below: two corners of the widget, 20 by 20 each.
    const Case cases[] = {
        {"inside the first area", QRectF(4, 4, 6, 6), true},
        {"across the second area's edge", QRectF(125, 75, 20, 10), true},
        {"between the two areas", QRectF(60, 40, 30, 20), false},
        {"a pixel's smoothing short of the first", QRectF(20.5, 4, 10, 10), true},
        {"well clear of both", QRectF(30, 4, 10, 10), false},
        {"of no size", QRectF(), false},
    };
    std::vector<bool> seen;
    w.canvas->draw = [&](QPainter& p) {
        seen.clear();
        for (const Case& c : cases)
            seen.push_back(repaintMeets(p, c.reach));
    };
    QRegion corners(QRect(0, 0, 20, 20));
    corners += QRect(140, 80, 20, 20);
    w.canvas->repaint(corners);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].meets) << cases[i].name;
    // A whole repaint meets every valid reach.
    w.canvas->repaint();
    for (size_t i = 0; i + 1 < seen.size(); ++i)
        EXPECT_TRUE(seen[i]) << cases[i].name;

    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    EXPECT_TRUE(repaintMeets(p, QRectF(200, 200, 5, 5)));
}

// What a paint can change, in the painter's own coordinates: the repaint's bounds, cut by the
// painter's clip, mapped back through its transform with a pixel to spare; nothing bounds a
// paint into an image without a clip.
TEST(RasterTarget, TheShownAreaIsTheRepaintAndTheClipInThePaintersCoordinates)
{
    Window w;
    ASSERT_TRUE(w.exposed);
    std::optional<QRectF> whole, scaled, clipped;
    w.canvas->draw = [&](QPainter& p) {
        whole = shownArea(p);
        p.save();
        p.scale(2, 2);
        scaled = shownArea(p);
        p.setClipRect(QRectF(0, 0, 10, 100));
        clipped = shownArea(p);
        p.restore();
    };
    w.canvas->repaint(QRect(40, 20, 30, 10));
    ASSERT_TRUE(whole && scaled && clipped);
    EXPECT_EQ(*whole, QRectF(39, 19, 32, 12));
    EXPECT_EQ(*scaled, QRectF(19.5, 9.5, 16, 6));
    EXPECT_TRUE(clipped->isEmpty() || clipped->right() <= 10.5) << clipped->left() << " " << clipped->right();

    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    EXPECT_FALSE(shownArea(p));
    p.setClipRect(QRect(5, 5, 10, 10));
    EXPECT_EQ(shownArea(p), QRectF(4, 4, 12, 12));
}
