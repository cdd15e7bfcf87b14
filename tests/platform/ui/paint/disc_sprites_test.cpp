#include "platform/ui/paint/disc_sprites.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

const DiscLook kDot{2.6, QColor(61, 132, 198), QColor(42, 31, 29, 140), 1.1};
const DiscLook kBubble{3.1, QColor(255, 255, 255, 191), QColor(42, 31, 29, 89), 0.9};
const DiscLook kDrop{.radius = 1.7, .fill = QColor(77, 174, 229, 217)};
const DiscLook kRing{.radius = 4, .outline = QColor(200, 30, 30), .outlineWidth = 1.5};

// The disc drawn on a pale card under `setUp` (a transform, a clip), as a sprite or as the shape.
QImage painted(const DiscLook& look, QPointF at, bool sprite,
               const std::function<void(QPainter&)>& setUp = {})
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(234, 242, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (setUp)
        setUp(p);
    if (sprite) {
        paintDisc(p, at, look);
    } else {
        if (look.outline.alpha() > 0)
            p.setPen(QPen(look.outline, look.outlineWidth));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(look.fill.alpha() > 0 ? QBrush(look.fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(at, look.radius, look.radius);
    }
    return image;
}

}  // namespace

// A sprite stands on whole pixels with its centre moved by at most a sixteenth of a pixel: only
// edge pixels differ from the shape's, by at most a sixteenth of the full contrast (16 levels)
// and a level or two of rounding; a centre half a pixel off, a sprite of another scale or one cut
// short would differ by far more.
TEST(DiscSprites, LookAsTheShapesAtAnyPlaceWithinAPixelAndAnyScale)
{
    struct Case {
        const char* name;
        DiscLook look;
        double scale;
        QPointF at;
    };
    const Case cases[] = {
        {"a dot", kDot, 1, {20.5, 30.25}},
        {"a dot, scaled as the flow diagram at 1280", kDot, 4.22, {12.37, 14.81}},
        {"a dot, an eighth from a whole pixel", kDot, 2.5, {20.06, 17.94}},
        {"a bubble", kBubble, 3.3, {21.71, 15.13}},
        {"a drop with no outline", kDrop, 4.22, {10.52, 9.99}},
        {"a ring with no fill", kRing, 1.75, {40.3, 30.6}},
    };
    for (const Case& c : cases) {
        DiscSprites::clear();
        auto scaled = [&](QPainter& p) {
            p.translate(3, 2);
            p.scale(c.scale, c.scale);
        };
        const QImage want = painted(c.look, c.at, false, scaled);
        EXPECT_LE(worstDifference(painted(c.look, c.at, true, scaled), want), 18) << c.name;
        EXPECT_EQ(DiscSprites::renderCount(), 1) << c.name;
    }
}

TEST(DiscSprites, ComeBackForTheSameLookInTheSameEighthOfAPixel)
{
    DiscSprites::clear();
    painted(kDot, {20.5, 30.25}, true);
    // Whole pixels away, and within the same eighth: the same sprite.
    painted(kDot, {27.5, 12.25}, true);
    painted(kDot, {20.51, 30.26}, true);
    EXPECT_EQ(DiscSprites::renderCount(), 1);
    // Another eighth, another colour, another radius or another scale: each its own.
    painted(kDot, {20.75, 30.25}, true);
    DiscLook red = kDot;
    red.fill = QColor(217, 75, 61);
    painted(red, {20.5, 30.25}, true);
    DiscLook larger = kDot;
    larger.radius = 3;
    painted(larger, {20.5, 30.25}, true);
    painted(kDot, {20.5, 30.25}, true, [](QPainter& p) { p.scale(2, 2); });
    EXPECT_EQ(DiscSprites::renderCount(), 5);
    EXPECT_EQ(DiscSprites::size(), 5);
}

// A fading disc is the shape drawn with its fill's and outline's alpha scaled, each blended on
// its own (a translucent outline shows the fill under it, as Qt draws it); the fade reuses the
// look's sprites, and a look that differs only in colour never takes another's sprite.
TEST(DiscSprites, FadeAsTheShapesWithFadedColoursFromTheSameSprites)
{
    const auto faded = [](DiscLook look, double opacity) {
        look.fill.setAlphaF(look.fill.alphaF() * opacity);
        look.outline.setAlphaF(look.outline.alphaF() * opacity);
        return look;
    };
    const auto fading = [](const DiscLook& look, QPointF at, double opacity) {
        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(234, 242, 251));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(3, 2);
        p.scale(2.5, 2.5);
        paintDisc(p, at, look, opacity);
        EXPECT_EQ(p.opacity(), 1);
        return image;
    };
    const auto shape = [](const DiscLook& look, QPointF at) {
        return painted(look, at, false, [](QPainter& p) {
            p.translate(3, 2);
            p.scale(2.5, 2.5);
        });
    };
    const DiscLook opaqueRing{3.5, QColor(255, 255, 255, 204), QColor(111, 179, 224), 1.6};
    struct Case {
        const char* name;
        DiscLook look;
        QPointF at;
    };
    const Case cases[] = {
        {"fill and a translucent outline", kBubble, {21.71, 15.13}},
        {"a pale fill under an opaque ring", opaqueRing, {30.4, 20.55}},
        {"a ring with no fill", kRing, {40.3, 30.6}},
        {"a drop with no outline", kDrop, {10.52, 9.99}},
    };
    for (const Case& c : cases) {
        DiscSprites::clear();
        for (double opacity : {0.9, 0.55, 0.2}) {
            EXPECT_LE(worstDifference(fading(c.look, c.at, opacity), shape(faded(c.look, opacity), c.at)),
                      18)
                << c.name << " at " << opacity;
        }
        const int parts = (c.look.fill.alpha() > 0) + (c.look.outline.alpha() > 0);
        EXPECT_EQ(DiscSprites::renderCount(), parts) << c.name << ": one sprite a part, every fade";
    }
    // Fully faded draws nothing; fully shown is the plain disc.
    const QImage card = shape({}, {});
    EXPECT_EQ(fading(kBubble, {21.71, 15.13}, 0), card);
    EXPECT_EQ(fading(kBubble, {21.71, 15.13}, 1),
              painted(kBubble, {21.71, 15.13}, true, [](QPainter& p) {
                  p.translate(3, 2);
                  p.scale(2.5, 2.5);
              }));
    // Another colour at the same radius and place is a sprite of its own.
    DiscSprites::clear();
    DiscLook blue = kRing;
    blue.outline = QColor(40, 90, 220);
    const QImage red = fading(kRing, {40.3, 30.6}, 0.5);
    EXPECT_LE(worstDifference(fading(blue, {40.3, 30.6}, 0.5), shape(faded(blue, 0.5), {40.3, 30.6})), 18);
    EXPECT_GT(worstDifference(fading(blue, {40.3, 30.6}, 0.5), red), 40);
    // Under a clip that is not a rectangle the faded shape itself is drawn.
    const QImage clippedWant = [&] {
        DiscLook f = faded(kBubble, 0.4);
        return painted(f, {21.71, 15.13}, false, [](QPainter& p) {
            QPainterPath round;
            round.addEllipse(QPointF(22, 15), 2.5, 2.5);
            p.setClipPath(round);
        });
    }();
    QImage clipped(160, 120, QImage::Format_ARGB32_Premultiplied);
    clipped.fill(QColor(234, 242, 251));
    {
        QPainter p(&clipped);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath round;
        round.addEllipse(QPointF(22, 15), 2.5, 2.5);
        p.setClipPath(round);
        paintDisc(p, {21.71, 15.13}, kBubble, 0.4);
    }
    EXPECT_EQ(clipped, clippedWant);
}

// Where a blit would not give the shape's pixels the shape itself is drawn, exactly.
TEST(DiscSprites, DrawTheShapeWhereASpriteWouldNotMatch)
{
    struct Case {
        const char* name;
        std::function<void(QPainter&)> setUp;
    };
    const Case cases[] = {
        {"turned", [](QPainter& p) { p.rotate(17); }},
        {"clipped to a round shape",
         [](QPainter& p) {
             QPainterPath round;
             round.addEllipse(QPointF(22, 30), 3, 5);
             p.setClipPath(round);
         }},
        {"translucent", [](QPainter& p) { p.setOpacity(0.5); }},
        {"blended otherwise", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"too large to keep in many places", [](QPainter& p) { p.scale(30, 30); }},
    };
    for (const Case& c : cases) {
        DiscSprites::clear();
        const QPointF at = c.name == std::string_view("too large to keep in many places")
                               ? QPointF(2.5, 2)
                               : QPointF(20.3, 30.6);
        EXPECT_EQ(worstDifference(painted(kDot, at, true, c.setUp), painted(kDot, at, false, c.setUp)), 0)
            << c.name;
        EXPECT_EQ(DiscSprites::renderCount(), 0) << c.name;
    }
}

TEST(DiscSprites, ARecordingSeesTheCircleAndThePainterKeepsItsPenAndBrush)
{
    RecordingDevice device(QSize(100, 100));
    {
        QPainter p(&device);
        p.setPen(QPen(Qt::green, 3));
        p.setBrush(Qt::yellow);
        paintDisc(p, QPointF(30, 40), kDot);
        EXPECT_EQ(p.pen(), QPen(Qt::green, 3));
        EXPECT_EQ(p.brush(), QBrush(Qt::yellow));
    }
    const auto ellipses = device.ofKind(PaintRecord::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->rect, QRectF(30 - 2.6, 40 - 2.6, 5.2, 5.2));
    EXPECT_EQ(ellipses[0]->brush.color(), kDot.fill);
    EXPECT_EQ(ellipses[0]->pen.color(), kDot.outline);
    EXPECT_TRUE(device.ofKind(PaintRecord::Kind::Image).empty());

    // On an image the sprite's blit leaves the pen and brush too.
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setPen(QPen(Qt::green, 3));
    p.setBrush(Qt::yellow);
    paintDisc(p, QPointF(30, 30), kDot);
    EXPECT_EQ(p.pen(), QPen(Qt::green, 3));
    EXPECT_EQ(p.brush(), QBrush(Qt::yellow));
}
