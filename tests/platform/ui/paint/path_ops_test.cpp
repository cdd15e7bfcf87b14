#include "platform/ui/paint/path_ops.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Each contour as (start, end) points.
std::vector<std::pair<QPointF, QPointF>> pieces(const QPainterPath& path)
{
    std::vector<std::pair<QPointF, QPointF>> out;
    const PathMeasure measure(path);
    for (const auto& c : measure.contours())
        out.emplace_back(c.pointAt(0), c.pointAt(c.length()));
    return out;
}

bool near(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3;
}

TEST(PathOps, TrimRunsAcrossContoursInOrder)
{
    QPainterPath two(QPointF(0, 0));
    two.lineTo(100, 0);
    two.moveTo(0, 10);
    two.lineTo(100, 10);
    const auto p = pieces(trimPath(two, 50, 150));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(near(p[0].first, {50, 0}) && near(p[0].second, {100, 0}));
    EXPECT_TRUE(near(p[1].first, {0, 10}) && near(p[1].second, {50, 10}));
    EXPECT_NEAR(PathMeasure(trimPathFraction(two, 0, 0.25)).length(), 50, 1e-6);
    EXPECT_TRUE(trimPath(two, 80, 80).isEmpty());
}

TEST(PathOps, PlaceAtADistanceGivesPointAndClockwiseAngle)
{
    QPainterPath route(QPointF(0, 0));
    route.lineTo(100, 0);
    route.lineTo(100, 100);
    const PathMeasure m(route);
    const PathPlace mid = placeAt(m, 150);
    EXPECT_TRUE(near(mid.point, {100, 50}));
    EXPECT_NEAR(mid.angle, M_PI / 2, 1e-9);  // heading down the screen
    EXPECT_TRUE(near(placeAt(m, -5).point, {0, 0}));
    EXPECT_TRUE(near(placeAt(m, 1e6).point, {100, 100}));
}

TEST(PathOps, DashesKeepTheirPhaseAndCutTheLastOne)
{
    struct Case {
        const char* name;
        QPainterPath dashes;
        std::vector<std::pair<QPointF, QPointF>> want;
    };
    const Case cases[] = {
        {"line 25 long",
         dashedLine({0, 0}, {25, 0}, {6, 4}),
         {{{0, 0}, {6, 0}}, {{10, 0}, {16, 0}}, {{20, 0}, {25, 0}}}},
        {"line with phase 2",
         dashedLine({0, 0}, {25, 0}, {6, 4}, 2),
         {{{0, 0}, {4, 0}}, {{8, 0}, {14, 0}}, {{18, 0}, {24, 0}}}},
        {"polyline runs on around the corner",
         dashedPolyline(QPolygonF({{0, 0}, {8, 0}, {8, 8}}), false, {10, 4}),
         {{{0, 0}, {8, 2}}, {{8, 6}, {8, 8}}}},
    };
    for (const Case& c : cases) {
        const auto got = pieces(c.dashes);
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(near(got[i].first, c.want[i].first)) << c.name << " dash " << i;
            EXPECT_TRUE(near(got[i].second, c.want[i].second)) << c.name << " dash " << i;
        }
    }

    // Circles go clockwise on screen from the start angle.
    const auto circle = pieces(dashedCircle({0, 0}, 10, {M_PI * 5, 100}));
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_TRUE(near(circle[0].first, {10, 0}));
    EXPECT_NEAR(circle[0].second.x(), 0, 1e-2);
    EXPECT_NEAR(circle[0].second.y(), 10, 1e-2);
    const auto quarters = pieces(dashedCircleByAngle({0, 0}, 10, M_PI / 4, M_PI / 4, -M_PI / 2));
    ASSERT_EQ(quarters.size(), 4u);
    EXPECT_TRUE(near(quarters[0].first, {0, -10}));
    EXPECT_NEAR(quarters[0].second.x(), 10 * std::sqrt(0.5), 1e-2);
    EXPECT_NEAR(quarters[0].second.y(), -10 * std::sqrt(0.5), 1e-2);
}

TEST(PathOps, HolesSurviveARecordedPicture)
{
    QPainterPath rings;
    rings.addEllipse(QPointF(30, 30), 25, 25);
    rings.addEllipse(QPointF(30, 30), 10, 10);
    QPainterPath square;
    square.addRect(0, 0, 60, 60);
    QPainterPath disc;
    disc.addEllipse(QPointF(30, 30), 10, 10);
    const QPainterPath shapes[] = {evenOdd(rings), combinePaths(square, disc, PathOp::Difference),
                                   combinePaths(square, disc, PathOp::Xor)};
    for (const QPainterPath& shape : shapes) {
        QPicture picture;
        {
            QPainter p(&picture);
            p.fillPath(shape, Qt::black);
        }
        RecordingDevice device;
        {
            QPainter p(&device);
            drawPicture(&p, picture);
        }
        const auto paths = device.ofKind(PaintRecord::Kind::Path);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0]->path.fillRule(), Qt::OddEvenFill);

        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.drawPicture(0, 0, picture);
        }
        EXPECT_EQ(qAlpha(image.pixel(30, 30)), 0);    // the hole
        EXPECT_EQ(qAlpha(image.pixel(30, 10)), 255);  // the body
    }
    EXPECT_TRUE(combinePaths(square, disc, PathOp::Intersection).contains(QPointF(30, 30)));
    EXPECT_FALSE(combinePaths(square, disc, PathOp::Intersection).contains(QPointF(5, 5)));
}

}  // namespace
