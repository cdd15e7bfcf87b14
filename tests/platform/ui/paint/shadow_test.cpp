#include "platform/time/fake_time.h"
#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/box_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/shadow.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

QImage canvas(QSize size = QSize(200, 200), double ratio = 1.0)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

TEST(Blur, SpreadsMassSymmetricallyAndKeepsIt)
{
    QImage image(61, 61, QImage::Format_Alpha8);
    image.fill(0);
    image.scanLine(30)[30] = 255;
    gaussianBlur(image, 4.0);
    long total = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x)
            total += image.constScanLine(y)[x];
    // Rounding loses a little of the mass; shape: peak in the middle, symmetric, decreasing.
    EXPECT_NEAR(double(total), 255, 60);
    const auto at = [&](int x, int y) { return int(image.constScanLine(y)[x]); };
    EXPECT_EQ(at(25, 30), at(35, 30));
    EXPECT_EQ(at(30, 25), at(30, 35));
    EXPECT_GE(at(30, 30), at(33, 30));
    EXPECT_GT(at(33, 30), at(38, 30));
    EXPECT_EQ(at(0, 0), 0);
}

TEST(Shadow, SpritesAreCachedByShapeSizeBlurSpreadAndColour)
{
    CacheRegistry::clearAll();
    const BoxShadow soft{QColor::fromRgba(0x1F2A1F1D), QPointF(0, 16), 28, -4};
    QImage image = canvas();
    QPainter painter(&image);
    // The same card in two places, over several frames: one sprite.
    for (int frame = 0; frame < 3; ++frame) {
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), soft);
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 90, 100, 60), 18), soft);
    }
    EXPECT_EQ(ShadowCache::renderCount(), 1);
    const auto first =
        ShadowCache::sprite(ShadowShape::roundedRect(QRectF(0, 0, 100, 60), 18), soft, 1.0);
    const auto again =
        ShadowCache::sprite(ShadowShape::roundedRect(QRectF(7, 3, 100, 60), 18), soft, 1.0);
    EXPECT_EQ(first.image.cacheKey(), again.image.cacheKey());

    // Any part of the key that changes makes a new sprite.
    BoxShadow red = soft;
    red.color = Qt::red;
    BoxShadow wider = soft;
    wider.spreadRadius = 2;
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), red);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), wider);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 101, 60), 18), soft);
    paintShadow(&painter, ShadowShape::ellipse(QRectF(20, 20, 100, 60)), soft);
    EXPECT_EQ(ShadowCache::renderCount(), 5);
    painter.end();

    CacheRegistry::clearAll();
    EXPECT_EQ(ShadowCache::size(), 0);
}

TEST(Shadow, SoftShadowIsDarkUnderTheShapeAndFadesOutside)
{
    CacheRegistry::clearAll();
    for (double ratio : {1.0, 2.0}) {
        QImage image = canvas(QSize(200, 200), ratio);
        QPainter painter(&image);
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 50, 100, 100), 10),
                    BoxShadow{Qt::black, QPointF(0, 10), 12, 0});
        painter.end();
        const auto grey = [&](double x, double y) {
            return qGray(image.pixel(int(x * ratio), int(y * ratio)));
        };
        EXPECT_LT(grey(100, 110), 10) << ratio;  // under the middle: full colour
        EXPECT_GT(grey(100, 20), 250) << ratio;  // far above: untouched
        // Across the lower edge (at y 160) the shadow fades out smoothly.
        EXPECT_LT(grey(100, 150), grey(100, 160));
        EXPECT_LT(grey(100, 160), grey(100, 170));
        EXPECT_NEAR(grey(100, 160), 128, 40) << ratio;
    }
    // A device scale of 2 renders its own sprite at twice the pixels.
    EXPECT_EQ(ShadowCache::size(), 2);
}

// While the window is being resized a card's shadow a few pixels off its last size is that
// shadow stretched, with no new blur; the window is repainted once the size holds, and then the
// shadow is made for its size.
TEST(Shadow, DuringAResizeTheLastShadowStretchedStandsInUntilTheSizeHolds)
{
    platform::time::FakeTime time;
    CacheRegistry::clearAll();
    const BoxShadow soft{QColor(40, 30, 20, 60), QPointF(0, 14), 24, -6};
    const auto draw = [&](QSizeF size) {
        QImage image = canvas(QSize(360, 300), 1.6);
        QPainter painter(&image);
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(QPointF(40, 30), size), 24), soft);
        return image;
    };
    draw(QSizeF(230.8, 167));
    const int made = ShadowCache::renderCount();
    int windowRepaints = 0;
    ResizeSettle::setWindowRepaint([&] { ++windowRepaints; });
    ResizeSettle::resized();
    const QImage standIn = draw(QSizeF(230.666, 166.8));
    EXPECT_EQ(ShadowCache::renderCount(), made);
    EXPECT_EQ(windowRepaints, 0);
    time.advanceMs(300);
    EXPECT_EQ(windowRepaints, 1);
    const QImage exact = draw(QSizeF(230.666, 166.8));
    EXPECT_EQ(ShadowCache::renderCount(), made + 1);
    int worst = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x)
            worst = std::max(worst, std::abs(qGray(exact.pixel(x, y)) - qGray(standIn.pixel(x, y))));
    EXPECT_LE(worst, 2);
    // A size far off is always made for itself.
    ResizeSettle::resized();
    draw(QSizeF(180, 167));
    EXPECT_EQ(ShadowCache::renderCount(), made + 2);
    ResizeSettle::settle();
    ResizeSettle::setWindowRepaint({});
}

// A card's soft shadow is its sprite blitted without filtering onto whole device pixels, and
// under an opaque card only its rim round the card is blended; the card looks as its sprite drawn
// smoothly at its exact place under the card painted whole.
TEST(Shadow, ACardsShadowLooksAsItsSpriteDrawnSmoothlyAtItsExactPlace)
{
    struct Case {
        const char* name;
        QRectF card;
        double scale;  // the view's zoom
        QRgb fill;
    };
    const Case cases[] = {
        {"one to one", QRectF(40, 30, 230, 160), 1.0, 0xFFFFFFFF},
        {"home's zoom, drawn smaller than made", QRectF(40.3, 30.6, 150.2, 100.4), 1.6, 0xFFFFFBF2},
        {"a pixel narrower window", QRectF(40.3, 30.6, 150.2, 100.4), 1.59778, 0xFFFFFBF2},
        {"translucent card: no hole", QRectF(40, 30, 200, 150), 1.25, 0x80FFFFFF},
    };
    const BoxShadow soft{QColor(42, 31, 29, 26), QPointF(0, 14), 24, -6};
    const BoxShadow hard{QColor(42, 31, 29), QPointF(0, 4), 0, 0};
    for (const Case& c : cases) {
        BoxStyle style{QColor::fromRgba(c.fill), QColor(42, 31, 29), 3, 18, {hard, soft}};
        const auto draw = [&](bool reference) {
            CacheRegistry::clearAll();
            QImage image(QSize(320, 260) * c.scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(qRgb(90, 160, 220));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(c.scale, c.scale);
            if (!reference) {
                paintBox(&p, c.card, style);
                return image;
            }
            BoxStyle body = style;
            body.shadows = {hard};
            const double made = std::ceil(c.scale * 4.0 - 1e-9) / 4.0;
            const auto sprite =
                ShadowCache::sprite(ShadowShape::roundedRect(c.card, style.radius), soft, made);
            p.drawImage(QRectF(c.card.topLeft() + soft.offset + sprite.origin,
                               sprite.image.deviceIndependentSize()),
                        sprite.image);
            paintBox(&p, c.card, body);
            return image;
        };
        const QImage shown = draw(false);
        const QImage reference = draw(true);
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 2) << c.name;
        // The shadow is there below the card.
        const QPointF below = QPointF(c.card.center().x(), c.card.bottom() + 14) * c.scale;
        EXPECT_NE(shown.pixel(below.toPoint()), qRgb(90, 160, 220)) << c.name;
    }
}

TEST(Shadow, HardShadowAndSpreadNeedNoSprite)
{
    CacheRegistry::clearAll();
    QImage image = canvas();
    QPainter painter(&image);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 50, 40, 40)),
                BoxShadow{Qt::black, QPointF(0, 6), 0, 5});
    painter.end();
    EXPECT_EQ(ShadowCache::size(), 0);
    // Grown by 5 and moved down 6: covers 45..95 across and 51..101 down.
    EXPECT_EQ(image.pixel(46, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(46, 48), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(97, 70), qRgb(255, 255, 255));

    // Spread on any path: a negative spread shrinks it.
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(100, 0);
    triangle.lineTo(50, 80);
    triangle.closeSubpath();
    const QRectF shrunk = ShadowShape::fromPath(triangle).spreadPath(-5).boundingRect();
    EXPECT_GT(shrunk.left(), 5);
    EXPECT_NEAR(shrunk.top(), 5, 0.5);
}

}  // namespace

namespace {

// A radius past half the box's height makes a pill: half circles at both ends, the straight
// edges between them, never an ellipse over the whole box (which a wide box's large radius gives
// when each half side clamps its own radius).
TEST(Box, ALargeRadiusRoundsAWideBoxIntoAPill)
{
    CacheRegistry::clearAll();
    const BoxStyle style{Qt::black, QColor::fromRgba(0xFF2A1F1D), 2, 999, {}};
    QImage image = canvas(QSize(220, 60));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBox(&p, QRectF(10, 10, 200, 40), style);
    }
    const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The top edge runs straight from the left end's centre column (an ellipse would start
    // about 8 px lower there) to the right end's.
    EXPECT_TRUE(inked(30, 11));
    EXPECT_TRUE(inked(190, 11));
    EXPECT_TRUE(inked(110, 11));
    // The ends are round: the corners stay clear, the middle of each end is inked.
    EXPECT_FALSE(inked(12, 12));
    EXPECT_FALSE(inked(207, 47));
    EXPECT_TRUE(inked(11, 30));
    EXPECT_TRUE(inked(208, 30));
}

// The same box drawn by the sprite cache (antialiased painter) and as paths (no cache) must look
// the same, wherever it lands on the pixel grid.
TEST(Box, SpritesLookLikeTheVectorBoxAndAreReused)
{
    CacheRegistry::clearAll();
    const BoxStyle style{QColor::fromRgba(0xFFFFE9A8), QColor::fromRgba(0xFF2A1F1D), 2.5, 12, {}};
    for (const QPointF at : {QPointF(20, 20), QPointF(20.25, 20.5), QPointF(33.7, 21.1)}) {
        QImage cached = canvas(QSize(120, 100));
        QImage vector = canvas(QSize(120, 100));
        {
            QPainter p(&cached);
            p.setRenderHint(QPainter::Antialiasing);
            paintBox(&p, QRectF(at, QSizeF(70, 50)), style);
        }
        {
            QPainter p(&vector);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(
                [&] {
                    QPainterPath path;
                    path.addRoundedRect(QRectF(at, QSizeF(70, 50)), 12, 12);
                    return path;
                }(),
                style.fill);
            p.fillPath(borderRing(QRectF(at, QSizeF(70, 50)), 12, 2.5), style.borderColor);
        }
        int worst = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x)
                worst = std::max(worst,
                                 std::abs(qGray(cached.pixel(x, y)) - qGray(vector.pixel(x, y))));
        EXPECT_LE(worst, 40) << at.x() << "," << at.y();
        // Inside the border: fill; on it: ink; outside: untouched.
        EXPECT_EQ(cached.pixel(int(at.x()) + 35, int(at.y()) + 25), style.fill.rgb());
        EXPECT_EQ(cached.pixel(int(at.x()) + 35, int(at.y()) + 1), style.borderColor.rgb());
        EXPECT_EQ(cached.pixel(int(at.x()) + 35, int(at.y()) - 2), qRgb(255, 255, 255));
    }
    const int rendered = BoxCache::renderCount();
    QImage again = canvas();
    QPainter p(&again);
    p.setRenderHint(QPainter::Antialiasing);
    paintBox(&p, QRectF(60, 80, 70, 50), style);  // same size and grid phase as the first
    p.rotate(5);
    // Turned boxes are resampled from the sprite made at their scale, here the first one.
    paintBox(&p, QRectF(60, 80, 70, 50), style);
    paintBox(&p, QRectF(90, 20, 70, 50), style);
    p.scale(1.5, 1.5);
    paintBox(&p, QRectF(90, 20, 70, 50), style);
    EXPECT_EQ(BoxCache::renderCount(), rendered + 1);
    // A scale animation without a turn: a few sprites in quarter steps, not one per frame.
    p.resetTransform();
    for (double s = 1.0; s < 1.1; s += 0.01) {
        p.save();
        p.scale(s, s);
        paintBox(&p, QRectF(60, 80, 70, 50), style);
        p.restore();
    }
    p.end();
    EXPECT_LE(BoxCache::renderCount(), rendered + 3);
}

// A dashed border from the sprite cache looks like the dashes stroked directly, and the dash
// pattern is part of what a sprite is kept for.
TEST(Box, DashedBordersLookLikeTheirStrokedDashesAndKeepTheirOwnSprites)
{
    CacheRegistry::clearAll();
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFFEFF4FA);
    style.borderColor = QColor::fromRgba(0xFF5A6B7D);
    style.borderWidth = 2.5;
    style.radius = 12;
    style.borderDash = 7;
    style.borderGap = 5;
    for (const QPointF at : {QPointF(20, 20), QPointF(20.25, 20.5), QPointF(33.7, 21.1)}) {
        const QRectF box(at, QSizeF(70, 50));
        QImage cached = canvas(QSize(120, 100));
        QImage direct = canvas(QSize(120, 100));
        {
            QPainter p(&cached);
            p.setRenderHint(QPainter::Antialiasing);
            paintBox(&p, box, style);
        }
        {
            QPainter p(&direct);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath fill;
            fill.addRoundedRect(box, 12, 12);
            p.fillPath(fill, style.fill);
            QPainterPath outline;
            outline.addRoundedRect(box.adjusted(1.25, 1.25, -1.25, -1.25), 12, 12);
            p.setPen(QPen(style.borderColor, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(dashPath(outline, {7, 5}));
        }
        int worst = 0;
        int light = 0;
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x)
                worst = std::max(worst,
                                 std::abs(qGray(cached.pixel(x, y)) - qGray(direct.pixel(x, y))));
        // Along the top edge the border alternates between ink and the fill.
        const int middle = (qGray(style.fill.rgb()) + qGray(style.borderColor.rgb())) / 2;
        for (int x = int(at.x()) + 14; x < int(at.x()) + 56; ++x)
            (qGray(cached.pixel(x, int(at.y()) + 1)) > middle ? light : dark) += 1;
        EXPECT_LE(worst, 40) << at.x() << "," << at.y();
        EXPECT_GT(light, 6) << at.x() << "," << at.y();
        EXPECT_GT(dark, 6) << at.x() << "," << at.y();
    }
    const int rendered = BoxCache::renderCount();
    QImage again = canvas();
    QPainter p(&again);
    p.setRenderHint(QPainter::Antialiasing);
    paintBox(&p, QRectF(20, 20, 70, 50), style);
    EXPECT_EQ(BoxCache::renderCount(), rendered);
    style.borderDash = 0;  // a solid border of the same box is another sprite
    paintBox(&p, QRectF(20, 20, 70, 50), style);
    EXPECT_EQ(BoxCache::renderCount(), rendered + 1);
}

// A large upright box is drawn in pieces (corners and edges of a smaller box, the inside
// filled); it must look as the same box blitted from one sprite of its own, wherever it lands on
// the pixel grid, at any device scale, under a clip, translucent or a pill.
TEST(Box, LargeBoxesDrawnInPiecesLookAsOneSpriteOfTheirOwn)
{
    struct Case {
        const char* name;
        QRectF box;
        double radius, border, ratio;
        QRgb fill;
        QRect clip;  // empty: none
    };
    const Case cases[] = {
        {"card", QRectF(20, 30, 300, 180), 24, 3, 1, 0xFFFFFBF2, {}},
        {"fractional place and size", QRectF(20.3, 30.6, 287.45, 163.8), 18, 2.5, 1, 0xFFFFE9A8, {}},
        {"device scale 1.5", QRectF(11.1, 7.7, 250.2, 140.3), 16, 2, 1.5, 0xFFEFF4FA, {}},
        {"device scale 2", QRectF(5, 5, 200.6, 120.2), 20, 3, 2, 0xFF2A6F97, {}},
        {"translucent, no border", QRectF(15.5, 12.25, 260, 150), 30, 0, 1, 0x80FF8040, {}},
        {"pill", QRectF(10.4, 40.2, 320, 70), 999, 3, 1, 0xFFE8F5E9, {}},
        {"square corners", QRectF(8.6, 9.3, 240, 160), 0, 1.5, 1, 0xFFFFFFFF, {}},
        {"under a clip", QRectF(20.3, 30.6, 300, 180), 24, 3, 1, 0xFFFFFBF2, QRect(60, 20, 90, 120)},
        {"outline only", QRectF(12.7, 18.1, 280, 170), 14, 2.5, 1, 0x00000000, {}},
        {"border the fill's colour", QRectF(30.2, 20.9, 260, 190), 22, 4, 1.25, 0xFF2A1F1D, {}},
    };
    for (const Case& c : cases) {
        const BoxStyle style{QColor::fromRgba(c.fill), QColor::fromRgba(0xFF2A1F1D), c.border, c.radius, {}};
        auto draw = [&](bool pieces) {
            CacheRegistry::clearAll();
            BoxCache::setPiecesForTests(pieces);
            QImage image = canvas(QSize(360, 260), c.ratio);
            image.fill(qRgb(90, 160, 220));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (!c.clip.isEmpty())
                p.setClipRect(c.clip);
            paintBox(&p, c.box, style);
            p.end();
            BoxCache::setPiecesForTests(true);
            return image;
        };
        const QImage pieces = draw(true);
        const QImage whole = draw(false);
        int worst = 0;
        for (int y = 0; y < pieces.height(); ++y)
            for (int x = 0; x < pieces.width(); ++x) {
                const QRgb a = pieces.pixel(x, y);
                const QRgb b = whole.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1) << c.name;
        // The box is there: its middle has the fill over the backdrop.
        const QPoint middle = (c.box.center() * c.ratio).toPoint();
        if (c.clip.isEmpty() && qAlpha(c.fill) > 0)
            EXPECT_NE(pieces.pixel(middle), qRgb(90, 160, 220)) << c.name;
    }
}

// The window's zoom is fitted to its size (1.6 at 1280 × 720), not a step of 1/8: upright boxes
// drawn at it get sprites of exactly that scale and look like the box filled there as paths,
// not resampled from a sprite of another scale.
TEST(Box, BoxesAtTheViewsZoomAreDrawnAtExactlyThatScale)
{
    CacheRegistry::clearAll();
    const BoxStyle style{QColor::fromRgba(0xFFFFE9A8), QColor::fromRgba(0xFF2A1F1D), 2.5, 12, {}};
    for (const double zoom : {1.6, 1.5978, 2.13}) {
        BoxCache::setViewZoom(zoom);
        for (const QSizeF size : {QSizeF(70, 50), QSizeF(180, 120)}) {
            const QRectF box(QPointF(10.3, 12.6), size);
            QImage cached = canvas(QSize(460, 300));
            QImage vector = canvas(QSize(460, 300));
            {
                QPainter p(&cached);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(zoom, zoom);
                paintBox(&p, box, style);
            }
            {
                QPainter p(&vector);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(zoom, zoom);
                QPainterPath path;
                path.addRoundedRect(box, 12, 12);
                p.fillPath(path, style.fill);
                p.fillPath(borderRing(box, 12, 2.5), style.borderColor);
            }
            int worst = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 460; ++x)
                    worst = std::max(worst, std::abs(qGray(cached.pixel(x, y)) - qGray(vector.pixel(x, y))));
            EXPECT_LE(worst, 40) << zoom << " " << size.width();
        }
    }
    BoxCache::setViewZoom(0);
}

// A frame fitted to its room scales a whole screen freely (a lab at 1280 × 720 draws at 1.63):
// its large cards are still drawn from the pieces of one sprite made for exactly that scale, once,
// and look like the box filled there as paths (not filled as a large path at every repaint).
TEST(Box, LargeBoxesUnderAFreeScaleAreDrawnFromPiecesMadeOnce)
{
    CacheRegistry::clearAll();
    BoxCache::setViewZoom(0);
    const BoxStyle style{QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF2A1F1D), 2.5, 16, {}};
    for (const double scale : {1.63006, 1.2417}) {
        const QRectF box(QPointF(6.3, 8.6), QSizeF(465.8, 326.66));
        const QSize pixels(800, 560);
        const auto paintAt = [&](QImage& image) {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            paintBox(&p, box, style);
        };
        QImage cached = canvas(pixels);
        const int rendered = BoxCache::renderCount();
        paintAt(cached);
        EXPECT_EQ(BoxCache::renderCount(), rendered + 1) << scale;
        QImage again = canvas(pixels);
        paintAt(again);
        EXPECT_EQ(BoxCache::renderCount(), rendered + 1) << scale;

        QImage vector = canvas(pixels);
        {
            QPainter p(&vector);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            QPainterPath path;
            path.addRoundedRect(box, 16, 16);
            p.fillPath(path, style.fill);
            p.fillPath(borderRing(box, 16, 2.5), style.borderColor);
        }
        int worst = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                worst = std::max(worst, std::abs(qGray(cached.pixel(x, y)) - qGray(vector.pixel(x, y))));
        // As at the view's zoom: the sprite lands within an eighth of a pixel of the box's place.
        EXPECT_LE(worst, 40) << scale;
        EXPECT_EQ(again, cached) << scale;
    }
}

TEST(Box, ShadowsComeFirstAndHardShadowsAreOffsetBoxes)
{
    CacheRegistry::clearAll();
    QImage image = canvas();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBox(&p, QRectF(40, 40, 80, 60),
                 BoxStyle{Qt::white, Qt::black, 2, 0, {BoxShadow{Qt::red, QPointF(0, 6), 0, 0}}});
    }
    EXPECT_EQ(image.pixel(80, 70), qRgb(255, 255, 255));  // the box covers its shadow
    EXPECT_EQ(image.pixel(80, 104), qRgb(255, 0, 0));     // shadow below the box
    EXPECT_EQ(image.pixel(80, 41), qRgb(0, 0, 0));        // border inside the box's edge
    EXPECT_EQ(image.pixel(80, 38), qRgb(255, 255, 255));
}

}  // namespace

namespace platform::ui {
namespace {

// A perspective transform maps a path into one filled by winding: the ring must keep its hole.
TEST(BorderRing, KeepsItsHoleUnderEitherFillRuleAndAPerspectiveTurn)
{
    QPainterPath ring = borderRing(QRectF(0, 0, 200, 120), 20, 3);
    EXPECT_FALSE(ring.contains(QPointF(100, 60)));
    EXPECT_TRUE(ring.contains(QPointF(100, 1.5)));
    ring.setFillRule(Qt::WindingFill);
    EXPECT_FALSE(ring.contains(QPointF(100, 60)));
    EXPECT_TRUE(ring.contains(QPointF(100, 1.5)));

    QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QTransform turn;
    turn.translate(120, 80);
    turn = QTransform(0.6, 0, 0.0012, 0, 1, 0, 0, 0, 1) * turn;
    p.setTransform(turn);
    p.fillPath(borderRing(QRectF(-100, -60, 200, 120), 20, 3), Qt::black);
    p.end();
    EXPECT_EQ(image.pixel(120, 80), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace platform::ui

namespace {

}  // namespace

// A box too large for a sprite repainted under a clip (a clock inside a panel): the pixels in
// the clip are those of a whole paint, whether the clip lies inside the fill, under a rounded
// corner or across the border.
TEST(BoxPainter, ALargeBoxRepaintedUnderAClipMatchesTheWholePaint)
{
    BoxStyle style;
    style.fill = QColor(255, 255, 255, 0xB3);
    style.borderColor = QColor(40, 30, 20);
    style.borderWidth = 2;
    style.radius = 18;
    const QRectF box(20.5, 10.25, 700, 500);
    QImage whole = canvas(QSize(760, 540));
    whole.fill(QColor(200, 230, 250));
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        paintBox(&p, box, style);
    }
    const QRect areas[] = {{300, 200, 84, 16},   // well inside
                           {22, 12, 14, 14},     // under the top-left corner
                           {600, 495, 130, 30},  // across the bottom border
                           {40, 100, 16, 300}};  // a tall strip inside, near the left edge
    for (const QRect& area : areas) {
        QImage again = whole.copy();
        {
            QPainter p(&again);
            p.fillRect(area, QColor(200, 230, 250));
            p.setClipRect(area);
            p.setRenderHint(QPainter::Antialiasing);
            paintBox(&p, box, style);
        }
        EXPECT_LE(test_support::largestDifference(whole, again), 1) << area.x() << "," << area.y();
    }
}

// An opaque body's inside is filled with its colour rather than blended from its sprite; a fill a
// shade short of opaque is blended whole, so the two show the same box at a free scale (a
// resampled sprite), at a device ratio, and under a clip that cuts the inside. Within two levels:
// the two sprites' antialiased rims round apart by a level, which resampling can double; an
// inside left out or filled in the wrong place is the backdrop, far off.
TEST(BoxPainter, AnOpaqueBodysInsideIsFilledAsItsSpriteShowsIt)
{
    struct Case {
        const char* name;
        double scale, ratio;
        QRect clip;  // device-independent pixels; empty: none
    };
    const Case cases[] = {
        {"exact sprite", 1, 1, {}},
        {"free scale", 1.37, 1, {}},
        {"free scale at ratio 2", 1.61, 2, {}},
        {"under a clip", 1.37, 1, QRect(70, 60, 90, 70)},
    };
    const QRectF box(12.3, 9.6, 130, 95);
    for (const Case& c : cases) {
        const auto draw = [&](int alpha) {
            CacheRegistry::clearAll();
            QImage image = canvas(QSize(230, 180), c.ratio);
            image.fill(qRgb(90, 160, 220));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (!c.clip.isEmpty())
                p.setClipRect(c.clip);
            p.scale(c.scale, c.scale);
            paintBox(&p, box, BoxStyle{QColor(255, 250, 240, alpha), QColor(42, 31, 29), 2.5, 16, {}});
            return image;
        };
        const QImage filled = draw(255);
        const QImage ref = draw(254);
        EXPECT_LE(test_support::largestDifference(filled, ref), 2) << c.name;
        const QPoint middle = (box.center() * c.scale * c.ratio).toPoint();
        if (c.clip.isEmpty())
            EXPECT_EQ(filled.pixel(middle), qRgb(255, 250, 240)) << c.name;
    }
}
