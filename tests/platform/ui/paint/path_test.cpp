#include "platform/ui/paint/path_data.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/pens.h"

#include <QPainterPath>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

::testing::AssertionResult near(QPointF actual, QPointF expected, double tolerance = 1e-6)
{
    if (std::hypot(actual.x() - expected.x(), actual.y() - expected.y()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not ("
                                         << expected.x() << ", " << expected.y() << ")";
}

// Element positions of a path (curve control points included).
std::vector<QPointF> points(const QPainterPath& path)
{
    std::vector<QPointF> result;
    for (int i = 0; i < path.elementCount(); ++i)
        result.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return result;
}

TEST(PathData, ReadsCommandsWithImplicitRepetitionAndRelativeForms)
{
    struct {
        const char* data;
        std::vector<QPointF> expected;
    } const cases[] = {
        {"M0,0 L10,0 20,0", {{0, 0}, {10, 0}, {20, 0}}},
        {"m10,10 5,5", {{10, 10}, {15, 15}}},
        {"M10,10 h 5 v 5 z m1,1 h 1", {{10, 10}, {15, 10}, {15, 15}, {10, 10}, {11, 11}, {12, 11}}},
        {"M0 0 L1e2 0", {{0, 0}, {100, 0}}},
        {"M0 0L.5.5-1-1", {{0, 0}, {0.5, 0.5}, {-1, -1}}},
        {"M0 0 Q10 10 20 0 T40 0", {}}, // checked below through the curve's control points
    };
    for (const auto& c : cases) {
        const QPainterPath path = parsePathData(QString::fromLatin1(c.data));
        if (c.expected.empty())
            continue;
        const auto actual = points(path);
        ASSERT_EQ(actual.size(), c.expected.size()) << c.data;
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_TRUE(near(actual[i], c.expected[i])) << c.data << " element " << i;
    }
    // T reflects the previous control point: the second quadratic's control is (30, -10), which
    // Qt stores as the cubic controls 2/3 of the way from the ends.
    const auto t = points(parsePathData(u"M0 0 Q10 10 20 0 T40 0"));
    ASSERT_EQ(t.size(), 7u);
    EXPECT_TRUE(near(t[4], QPointF(20 + 2.0 / 3 * 10, -2.0 / 3 * 10)));
    EXPECT_TRUE(near(t[6], QPointF(40, 0)));
}

TEST(PathData, EndpointArcsPassThroughKnownPoints)
{
    // Half circles of radius 10 from (0,0) to (20,0): sweep 1 runs clockwise on screen, over the
    // top (y < 0); sweep 0 under it.
    const QPainterPath over = parsePathData(u"M0,0 A10,10 0 0 1 20,0");
    const QPainterPath under = parsePathData(u"M0,0 a10 10 0 0 0 20 0");
    EXPECT_TRUE(near(over.pointAtPercent(0.5), QPointF(10, -10), 1e-3));
    EXPECT_TRUE(near(under.pointAtPercent(0.5), QPointF(10, 10), 1e-3));
    EXPECT_TRUE(near(over.currentPosition(), QPointF(20, 0)));

    // Through (0,0) and (10,10) run two circles of radius 10, centred at (10,0) and (0,10). The
    // large counter-clockwise arc is the one round (0,10): it passes (-10,10) and (0,20).
    const QPainterPath large = parsePathData(u"M0,0 A10,10 0 1 0 10,10");
    EXPECT_NEAR(PathMeasure(large).length(), 3 * M_PI * 10 / 2, 0.05);
    EXPECT_TRUE(near(large.pointAtPercent(1.0 / 3), QPointF(-10, 10), 0.05));
    for (double f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const QPointF p = large.pointAtPercent(f);
        EXPECT_NEAR(std::hypot(p.x(), p.y() - 10), 10, 1e-2) << f;
    }

    // Radii too small are enlarged to reach; a rotated ellipse keeps its end point.
    EXPECT_TRUE(
        near(parsePathData(u"M0,0 A1,1 0 0 1 20,0").pointAtPercent(0.5), QPointF(10, -10), 1e-3));
    const QPainterPath rotated = parsePathData(u"M0,0 A20,10 30 0 1 30,10");
    EXPECT_TRUE(near(rotated.currentPosition(), QPointF(30, 10)));
    // Zero radius draws a line; absolute values of negative radii are used.
    EXPECT_EQ(parsePathData(u"M0,0 A10,0 0 0 1 20,0").elementCount(), 2);
    EXPECT_EQ(parsePathData(u"M0 0 A-10 -10 0 0 1 20 0"), parsePathData(u"M0 0 A10 10 0 0 1 20 0"));
    // Flags are single characters: "1110 10" is large 1, sweep 1, x 10, y 10.
    EXPECT_EQ(parsePathData(u"M0 0 A5 5 0 1110 10"), parsePathData(u"M0 0 A5 5 0 1 1 10 10"));
}

TEST(PathData, MalformedDataFailsWithKindAndOffset)
{
    struct {
        const char16_t* data;
        PathDataError::Kind kind;
    } const cases[] = {
        {u"M0 0 H10 V10 Z 5 5", PathDataError::Kind::NumberWithoutCommand},
        {u"L0 0", PathDataError::Kind::NotStartingWithMove},
        {u"M0 0 B1 1", PathDataError::Kind::UnknownCommand},
        {u"M0 0 L1e 5", PathDataError::Kind::NumberExpected},
        {u"M0,0 L5", PathDataError::Kind::NumberExpected},
        {u"M0 0 A5 5 0 2 1 10 10", PathDataError::Kind::ArcFlagExpected},
    };
    for (const auto& c : cases) {
        try {
            parsePathData(QStringView(c.data));
            ADD_FAILURE() << QString::fromUtf16(c.data).toStdString() << " parsed";
        } catch (const PathDataError& error) {
            EXPECT_EQ(error.kind, c.kind) << QString::fromUtf16(c.data).toStdString();
        }
    }
    try {
        parsePathData(u"M0 0 L1e 5");
    } catch (const PathDataError& error) {
        EXPECT_EQ(error.offset, 7); // at the "e"
    }
    EXPECT_TRUE(parsePathData(u"").isEmpty());
}

TEST(Arcs, ClockwiseAnglesMapToQtDegrees)
{
    // A quarter from 0 clockwise (on screen: from 3 o'clock down to 6 o'clock).
    QPainterPath path;
    addArc(path, QRectF(-10, -10, 20, 20), 0, M_PI / 2);
    EXPECT_TRUE(near(points(path).front(), QPointF(10, 0), 1e-6));
    EXPECT_TRUE(near(path.currentPosition(), QPointF(0, 10), 1e-6));
    EXPECT_DOUBLE_EQ(qtDegreesFromClockwise(M_PI / 2), -90);

    // arcTo joins the current point with a line; forceMoveTo starts a new contour.
    QPainterPath joined;
    joined.moveTo(0, 0);
    arcTo(joined, QRectF(-10, -10, 20, 20), -M_PI / 2, M_PI);
    EXPECT_TRUE(near(joined.elementAt(1), QPointF(0, -10)));
    EXPECT_TRUE(near(joined.currentPosition(), QPointF(0, 10), 1e-6));
    EXPECT_EQ(PathMeasure(joined).contours().size(), 1u);
}

TEST(PathMeasure, LengthsPointsAndPiecesPerContour)
{
    QPainterPath path;
    path.addRect(0, 0, 10, 20); // closed, 60 long
    path.moveTo(100, 0);
    path.lineTo(130, 40); // open, 50 long
    const PathMeasure measure(path);
    ASSERT_EQ(measure.contours().size(), 2u);
    const auto& rect = measure.contours()[0];
    const auto& line = measure.contours()[1];
    EXPECT_DOUBLE_EQ(rect.length(), 60);
    EXPECT_TRUE(rect.isClosed());
    EXPECT_DOUBLE_EQ(line.length(), 50);
    EXPECT_FALSE(line.isClosed());
    EXPECT_DOUBLE_EQ(measure.length(), 110);

    EXPECT_TRUE(near(rect.pointAt(15), QPointF(10, 5)));
    EXPECT_TRUE(near(rect.tangentAt(15), QPointF(0, 1)));
    EXPECT_TRUE(near(line.pointAt(25), QPointF(115, 20)));
    EXPECT_TRUE(near(line.pointAt(999), QPointF(130, 40)));

    // The piece from 5 to 35 turns two corners of the rectangle.
    const auto piece = points(rect.extract(5, 35));
    const std::vector<QPointF> expected{{5, 0}, {10, 0}, {10, 20}, {5, 20}};
    ASSERT_EQ(piece.size(), expected.size());
    for (size_t i = 0; i < piece.size(); ++i)
        EXPECT_TRUE(near(piece[i], expected[i])) << i;
    EXPECT_TRUE(rect.extract(30, 30).isEmpty());
}

TEST(PathMeasure, CurvesAreMeasuredAndCutAsCurves)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 0), 50, 50);
    const PathMeasure measure(circle);
    ASSERT_EQ(measure.contours().size(), 1u);
    const auto& contour = measure.contours()[0];
    EXPECT_NEAR(contour.length(), 2 * M_PI * 50, 0.05); // Bézier circles are 0.03 % long
    // A quarter of the way along is a quarter turn further; every point stays on the circle.
    const QPointF start = contour.pointAt(0);
    const QPointF quarter = contour.pointAt(contour.length() / 4);
    EXPECT_NEAR(start.x() * quarter.x() + start.y() * quarter.y(), 0, 0.1);
    const QPainterPath arc = contour.extract(10, 100);
    EXPECT_NEAR(PathMeasure(arc).length(), 90, 0.05);
    for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const QPointF p = arc.pointAtPercent(f);
        EXPECT_NEAR(std::hypot(p.x(), p.y()), 50, 0.05) << f;
    }
    EXPECT_EQ(arc.elementAt(1).type, QPainterPath::CurveToElement);
}

TEST(PathMeasure, DashesRestartOnEveryContourAndFollowThePhase)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(25, 0);
    path.moveTo(0, 10);
    path.lineTo(12, 10);
    const QPainterPath dashed = dashPath(path, {4, 6});
    // First contour: [0,4] [10,14] [20,24]; second: [0,4] [10,12] (cut at the end).
    const PathMeasure pieces(dashed);
    ASSERT_EQ(pieces.contours().size(), 5u);
    const double expectedStarts[] = {0, 10, 20, 0, 10};
    const double expectedLengths[] = {4, 4, 4, 4, 2};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pieces.contours()[i].pointAt(0).x(), expectedStarts[i]) << i;
        EXPECT_DOUBLE_EQ(pieces.contours()[i].length(), expectedLengths[i]) << i;
    }

    // A phase of 7 starts 3 into the first gap: dashes at [3,7] [13,17] [23,25].
    const PathMeasure shifted(dashPath(path, {4, 6}, 7));
    EXPECT_DOUBLE_EQ(shifted.contours()[0].pointAt(0).x(), 3);
    EXPECT_DOUBLE_EQ(shifted.contours()[2].length(), 2);
    // No pattern, or one of no length, leaves the path as it is.
    EXPECT_EQ(dashPath(path, {}), path);
    EXPECT_EQ(dashPath(path, {0, 0}), path);
}

TEST(Pens, SharedPensJoinWithMiterLimitFour)
{
    clearPenCache();
    const QPen a = strokePen(Qt::red, 2.5);
    const QPen b = strokePen(Qt::red, 2.5);
    EXPECT_EQ(a.miterLimit(), 4);
    EXPECT_EQ(a.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(a.capStyle(), Qt::FlatCap);
    EXPECT_EQ(a, b);
    EXPECT_EQ(penCacheSize(), 1);
    EXPECT_EQ(roundPen(Qt::blue, 1).capStyle(), Qt::RoundCap);
    EXPECT_EQ(penCacheSize(), 2);
}

} // namespace
