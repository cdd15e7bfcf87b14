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
