#include "platform/ui/paint/rounded_rect.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Twice the signed area of the flattened outline; positive when it turns clockwise on screen.
double signedArea(const QPainterPath& path)
{
    const QPolygonF poly = path.toFillPolygon();
    double a = 0;
    for (int i = 0; i + 1 < poly.size(); ++i)
        a += poly[i].x() * poly[i + 1].y() - poly[i + 1].x() * poly[i].y();
    return a / 2;
}

TEST(RoundedRectPath, EachCornerKeepsItsOwnRadius)
{
    const QRectF rect(10, 20, 100, 60);
    const QPainterPath path = roundedRectPath(rect, CornerRadii{30, 0, 10, 0});
    EXPECT_EQ(path.boundingRect(), rect);
    // A point 2 px in from a square corner is inside; the same point at a rounded one is not.
    EXPECT_TRUE(path.contains(QPointF(108, 22)));   // top right, square
    EXPECT_TRUE(path.contains(QPointF(12, 78)));    // bottom left, square
    EXPECT_FALSE(path.contains(QPointF(12, 22)));   // top left, radius 30
    EXPECT_FALSE(path.contains(QPointF(108, 78)));  // bottom right, radius 10
    EXPECT_TRUE(path.contains(QPointF(104, 74)));   // inside the 10 arc, outside a 30 one
    EXPECT_GT(signedArea(path), 0);
}

TEST(RoundedRectPath, MatchesQtWhenAllCornersAgree)
{
    const QRectF rect(0, 0, 80, 50);
    QPainterPath qt;
    qt.addRoundedRect(rect, 12, 12);
    EXPECT_NEAR(signedArea(roundedRectPath(rect, 12, 12)), std::abs(signedArea(qt)), 0.5);
}

TEST(RoundedRectPath, OverlappingRadiiShrinkTogether)
{
    // Top 40 + 40 on a side of 40: everything halves, so the top becomes a half disc of radius
    // 20 and the bottom corners radius 5.
    const QRectF rect(0, 0, 40, 100);
    const QPainterPath path = roundedRectPath(rect, 40, 10);
    EXPECT_EQ(path.boundingRect(), rect);
    EXPECT_FALSE(path.contains(QPointF(2, 8)));
    EXPECT_TRUE(path.contains(QPointF(2, 22)));
    EXPECT_TRUE(path.contains(QPointF(1.5, 97)));  // outside a radius-10 arc, inside radius 5
    EXPECT_TRUE(roundedRectPath(QRectF(5, 5, 0, 10), 2, 2).isEmpty());
}

}  // namespace
