#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/bio_figures/bio_fig_f2_kit.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

void expectNear(QPointF a, QPointF b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

TEST(FigureKits, StrokeWidthsNeverGetThinnerThanTheirScreenMinimum)
{
    struct Row {
        double px, scale, minPx, expected;
    };
    for (const Row& r : {Row{4.5, 0.1, 0.8, 8}, Row{4.5, 1, 0.8, 4.5}, Row{3.2, 0.1, 0.5, 5}})
        EXPECT_NEAR(f1Stroke(r.px, r.scale, r.minPx), r.expected, 1e-12) << r.px << " " << r.scale;
    EXPECT_DOUBLE_EQ(f2Ink(QSizeF(50, 40)), 1);
    EXPECT_NEAR(f2Ink(QSizeF(1000, 600)), 6.6, 1e-12);
}

TEST(FigureKits, PaintsShareOneLook)
{
    const QPen pen = f2Stroke(QColor(Qt::red), 3, Qt::FlatCap);
    EXPECT_EQ(pen, f1Line(QColor(Qt::red), 3, Qt::FlatCap));
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(f1Line(QColor(Qt::red), 3).capStyle(), Qt::RoundCap);
    EXPECT_DOUBLE_EQ(pen.miterLimit(), 4);
    EXPECT_EQ(f2Fill(QColor(Qt::blue)), f1Fill(QColor(Qt::blue)));
}

TEST(FigureKits, LettersBelowSixScreenPixelsAreSkipped)
{
    RecordingDevice device;
    QPainter painter(&device);
    f1Letter(painter, QStringLiteral("G1"), {100, 100}, 20, 0.25);
    EXPECT_TRUE(device.texts().isEmpty());
    f1Letter(painter, QStringLiteral("G1"), {100, 100}, 20, 0.3);
    painter.end();
    ASSERT_EQ(device.texts(), QStringList{QStringLiteral("G1")});
    const auto texts = device.ofKind(PaintRecord::Kind::Text);
    EXPECT_EQ(texts.front()->font.family(), QStringLiteral("Nunito"));
    EXPECT_EQ(texts.front()->font.weight(), QFont::Black);
    EXPECT_EQ(texts.front()->fillColor().rgba(), kFigureInk);
}

TEST(FigureKits, FrameFitsCentredAndNormalisesRegions)
{
    const F1Box box(1024, 1024);
    EXPECT_DOUBLE_EQ(box.scaleFor(QSizeF(2048, 1024)), 1);
    QTransform seen;
    double seenScale = 0;
    QImage image(2048, 1024, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    f1Paint(painter, QSizeF(2048, 1024), box, [&](QPainter& p, double s) {
        seen = p.transform();
        seenScale = s;
    });
    EXPECT_EQ(seenScale, 1);
    EXPECT_EQ(seen.map(QPointF(0, 0)), QPointF(512, 0));

    // An empty size draws nothing and leaves the painter as it was.
    bool drawn = false;
    const QTransform before = painter.transform();
    f1Paint(painter, QSizeF(0, 1024), box, [&](QPainter&, double) { drawn = true; });
    EXPECT_FALSE(drawn);
    EXPECT_EQ(painter.transform(), before);
    painter.end();

    const DiagramRegion circle = box.circle(QStringLiteral("g0"), QStringLiteral("x"), {512, 256},
                                            QStringLiteral("#B0BEC5"), 88);
    const auto* c = dynamic_cast<const CircleShape*>(circle.shape.get());
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->radius(), 0.0859375);
    expectNear(circle.pin, {0.5, 0.25});

    const F1Box wide(200, 100);
    const DiagramRegion rect = wide.rect(QStringLiteral("r"), {}, QRectF(20, 10, 40, 20));
    expectNear(rect.pin, {0.2, 0.2});
    const auto* poly = dynamic_cast<const PolyShape*>(rect.shape.get());
    ASSERT_TRUE(poly);
    ASSERT_EQ(poly->points().size(), 4u);
    expectNear(poly->points()[1], {0.3, 0.1});
    expectNear(poly->points()[3], {0.1, 0.3});
    EXPECT_FALSE(rect.color);
    const DiagramRegion pinned = wide.ellipse(QStringLiteral("e"), {}, QRectF(20, 10, 40, 20),
                                              {QStringLiteral("#FF0000"), QPointF(100, 50)});
    expectNear(pinned.pin, {0.5, 0.5});
    EXPECT_EQ(pinned.color, QStringLiteral("#FF0000"));
}

TEST(FigureKits, DashesStartFullAndAreCutAtTheEnd)
{
    const auto pieces = f1DashPieces({0, 0}, {10, 0}, 4, 3);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], QLineF(0, 0, 4, 0));
    EXPECT_EQ(pieces[1], QLineF(7, 0, 10, 0));
    EXPECT_TRUE(f1DashPieces({5, 5}, {5, 5}, 4, 3).empty());
    // A negative gap cannot loop for ever.
    EXPECT_EQ(f1DashPieces({0, 0}, {10, 0}, 4, -1).size(), 3u);
}

TEST(FigureKits, UnionOfRectangles)
{
    EXPECT_EQ(f1Union({QRectF(1, 2, 3, 4)}), QRectF(1, 2, 3, 4));
    EXPECT_EQ(f1Union({QRectF(0, 0, 10, 0), QRectF(5, -5, 0, 20)}), QRectF(0, -5, 10, 20));
    EXPECT_TRUE(f1Union({}).isEmpty());
}

TEST(FigureKits, HexDropsAlphaAndKeepsLeadingZeros)
{
    EXPECT_EQ(f2Hex(0x80FF0000), QStringLiteral("#FF0000"));
    EXPECT_EQ(f2Hex(0xFFFF0000), QStringLiteral("#FF0000"));
    EXPECT_EQ(f2Hex(0xFF0000FF), QStringLiteral("#0000FF"));
    EXPECT_EQ(f2Hex(0xFF4CAF6A), QStringLiteral("#4CAF6A"));
}

TEST(FigureKits, VectorsAndPolygons)
{
    EXPECT_EQ(f2Unit(QPointF()), QPointF());
    expectNear(f2Unit({3, 4}), {0.6, 0.8});
    EXPECT_EQ(f2Perp({1, 0}), QPointF(0, 1));  // clockwise on screen
    const auto square = f2Polygon({10, 10}, 4, 5, 0);
    ASSERT_EQ(square.size(), 4u);
    expectNear(square[0], {15, 10});
    expectNear(square[1], {10, 15});
    expectNear(square[2], {5, 10});
    expectNear(square[3], {10, 5});
    EXPECT_EQ(f2RectPts(QRectF(0, 0, 2, 1)),
              (std::vector<QPointF>{{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
}

TEST(FigureKits, ArrowHeadBeginsAt79Point1AndReaches11)
{
    const QPolygonF outline = f2ArrowOutline({0, 0}, {100, 0}, 10);
    ASSERT_EQ(outline.size(), 7);
    expectNear(outline[0], {0, 5});
    expectNear(outline[1], {79.1, 5});
    expectNear(outline[2], {79.1, 11});
    expectNear(outline[3], {100, 0});
    expectNear(outline[4], {79.1, -11});
    expectNear(outline[6], {0, -5});
    // Coinciding points collapse to one point instead of failing.
    for (QPointF p : f2ArrowOutline({3, 3}, {3, 3}, 10))
        EXPECT_EQ(p, QPointF(3, 3));

    RecordingDevice device;
    QPainter painter(&device);
    f2Arrow(painter, {0, 0}, {100, 0}, QColor(Qt::white), 10, 2);
    painter.end();
    const auto paths = device.ofKind(PaintRecord::Kind::Path);
    ASSERT_EQ(paths.size(), 1u);  // filled and outlined in one draw
    EXPECT_EQ(paths[0]->fillColor(), QColor(Qt::white));
    EXPECT_EQ(paths[0]->strokeColor().rgba(), kFigureInk);
    EXPECT_EQ(paths[0]->pen.widthF(), 2);
    EXPECT_EQ(paths[0]->pen.joinStyle(), Qt::RoundJoin);
}

TEST(FigureKits, SecondKitRegionsDivideBySize)
{
    const QSizeF size(600, 300);
    const DiagramRegion poly =
        f2PolyRegion(QStringLiteral("p"), size, {{0, 0}, {60, 0}, {0, 30}, {0, 150}}, 0xFF2A1F1D);
    // The mean of the points, not the centre of their bounds.
    expectNear(poly.pin, {0.025, 0.15});
    EXPECT_EQ(poly.color, QStringLiteral("#2A1F1D"));
    EXPECT_TRUE(poly.label.isEmpty());
    const DiagramRegion pinned = f2PolyRegion(QStringLiteral("p"), size, {{0, 0}, {60, 0}, {0, 30}},
                                              0xFF000000, QPointF(300, 150));
    expectNear(pinned.pin, {0.5, 0.5});

    const DiagramRegion circle =
        f2CircleRegion(QStringLiteral("c"), size, {300, 150}, 0xFFD94B3D, 30);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CircleShape&>(*circle.shape).radius(), 0.05);
    expectNear(circle.pin, {0.5, 0.5});
    EXPECT_EQ(circle.color, QStringLiteral("#D94B3D"));

    const DiagramRegion ellipse =
        f2EllipseRegion(QStringLiteral("e"), size, QRectF(0, 0, 120, 60), 0xFF000000);
    expectNear(ellipse.pin, {0.1, 0.1});
    EXPECT_TRUE(ellipse.shape->contains({119, 30}, size));
    EXPECT_FALSE(ellipse.shape->contains({121, 30}, size));
}

QImage drawn(double scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF0, 0xE8, 0xD8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    return image;
}

// The filled shortcuts give the pixels of a fill under a round-joined stroke, or of the stroke
// alone, up to anti-aliasing: an edge off by a pixel would differ by far more.
TEST(FigureKits, FilledOutlinesMatchStrokedOnes)
{
    const QColor fill(0x4C, 0xAF, 0x6A), edge(0x2A, 0x1F, 0x1D);
    const auto stroked = [&](const QPainterPath& path, const QColor& colour, double width) {
        return [=](QPainter& p) {
            p.setPen(f1Line(edge, width));
            p.setBrush(colour);
            p.drawPath(path);
        };
    };
    const auto ellipse = [](QPointF c, double rx, double ry) {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        return path;
    };
    const QRectF box(20, 15, 110, 80);
    const platform::ui::CornerRadii radii{30, 30, 2, 2};
    const std::vector<QPointF> line = {{10, 100}, {40, 90}, {70, 70}, {95, 40}, {110, 10}};
    QPainterPath polyline;
    polyline.moveTo(line.front());
    for (const QPointF& point : line)
        polyline.lineTo(point);

    struct Row {
        const char* name;
        double scale;
        std::function<void(QPainter&)> fast, reference;
    };
    const QColor glass(0x3D, 0x84, 0xC6, 0x80);
    const std::vector<Row> rows = {
        {"circle", 1,
         [&](QPainter& p) {
             f1InkedEllipse(p, {80, 60}, 40, 40, fill, 6, edge);
         },
         stroked(ellipse({80, 60}, 40, 40), fill, 6)},
        {"ellipse", 1,
         [&](QPainter& p) {
             f1InkedEllipse(p, {80, 60}, 60, 35, fill, 5, edge);
         },
         stroked(ellipse({80, 60}, 60, 35), fill, 5)},
        {"translucent", 1,
         [&](QPainter& p) {
             f1InkedEllipse(p, {80, 60}, 40, 40, glass, 6, edge);
         },
         stroked(ellipse({80, 60}, 40, 40), glass, 6)},
        {"hairline", 0.2,
         [&](QPainter& p) {
             f1InkedEllipse(p, {300, 250}, 200, 200, fill, 4, edge);
         },
         stroked(ellipse({300, 250}, 200, 200), fill, 4)},
        {"box", 1, [&](QPainter& p) { f1InkedBox(p, box, radii, fill, 7, edge); },
         stroked(platform::ui::roundedRectPath(box, radii), fill, 7)},
        {"line", 1, [&](QPainter& p) { f1GentleLine(p, line, 9, QBrush(edge)); },
         [&](QPainter& p) {
             p.setPen(f1Line(edge, 9));
             p.setBrush(Qt::NoBrush);
             p.drawPath(polyline);
         }},
    };
    for (const Row& r : rows)
        EXPECT_LE(test_support::largestDifference(drawn(r.scale, r.fast),
                                                  drawn(r.scale, r.reference),
                                                  test_support::Alpha::compared),
                  90)
            << r.name;
}

// A stamp blitted at a place gives the pixels of the drawing itself at that place moved to the
// nearest whole device pixel; where it cannot be an image (a turned painter, a drawing of a few
// pixels), the drawing is drawn exactly at the place. A layer keeps even the fraction.
TEST(FigureKits, StampsLandOnTheNearestWholePixel)
{
    const auto disc = [](double r) {
        return [r](QPainter& p) {
            f1InkedEllipse(p, QPointF(), r, r, QColor(0x4C, 0xAF, 0x6A), 3,
                           QColor(0x2A, 0x1F, 0x1D));
        };
    };
    struct Row {
        const char* name;
        double ratio;
        QTransform world;
        double radius;
        std::vector<QPointF> places;
        std::vector<QPointF> expected;  // where the drawing lands, in the painter's coordinates
        bool layer = false;
    };
    const std::vector<Row> rows = {
        {"whole pixels", 1, {}, 12, {{40, 30}, {100, 70}}, {{40, 30}, {100, 70}}},
        {"fractions", 1, {}, 12, {{40.4, 30.6}, {100.5, 69.5}}, {{40, 31}, {101, 70}}},
        {"scaled", 1, QTransform::fromScale(0.5, 0.5), 24, {{80.6, 60.2}}, {{80, 60}}},
        {"moved", 1, QTransform::fromTranslate(0.25, 0.5), 12, {{40, 30}}, {{39.75, 30.5}}},
        {"dense device", 2, {}, 12, {{40.3, 30.2}}, {{40.5, 30}}},
        {"turned", 1, QTransform().rotate(20), 12, {{60.3, 10.6}}, {{60.3, 10.6}}},
        {"tiny", 1, {}, 3, {{40.4, 30.6}}, {{40.4, 30.6}}},
        {"layer", 1, QTransform::fromTranslate(40.3, 30.6), 12, {{}}, {{0, 0}}, true},
        {"scaled layer", 2, QTransform(0.5, 0, 0, 0.5, 40.3, 30.6), 24, {{}}, {{0, 0}}, true},
    };
    for (const Row& r : rows) {
        const auto draw = [&](const std::function<void(QPainter&)>& body) {
            QImage image(QSize(160, 120) * r.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(r.ratio);
            image.fill(QColor(0xF0, 0xE8, 0xD8));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setWorldTransform(r.world);
            body(p);
            return image;
        };
        const double reach = r.radius + 3;
        const QRectF box(-reach, -reach, 2 * reach, 2 * reach);
        const QImage stamped = draw([&](QPainter& p) {
            (r.layer ? F1Stamp::layer(p, box, disc(r.radius)) : F1Stamp(p, box, disc(r.radius)))
                .paint(p, r.places);
        });
        const QImage direct = draw([&](QPainter& p) {
            for (QPointF at : r.expected) {
                p.save();
                p.translate(at);
                disc(r.radius)(p);
                p.restore();
            }
        });
        EXPECT_LE(test_support::largestDifference(stamped, direct, test_support::Alpha::compared),
                  1)
            << r.name;
    }
}

}  // namespace
