#include "platform/ui/paint/round_strokes.h"

#include "platform/ui/paint/path_data.h"
#include "platform/ui/paint/pens.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::ui;

namespace {

struct Difference {
    int worst = 0;
    int over = 0;  // pixels more than 8 levels apart in some channel
    double rms = 0;
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int m =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.worst = std::max(d.worst, m);
            d.over += m > 8 ? 1 : 0;
            d.rms += m * m;
        }
    d.rms = std::sqrt(d.rms / (a.width() * a.height()));
    return d;
}

// A low wave of straight chords `step` wide across the image, left to right.
QPolygonF wave(double step, double height)
{
    QPolygonF points;
    for (double x = -3; x < 103; x += step)
        points << QPointF(x, 50 + height * std::sin(x / 9) + 0.3 * height * std::sin(x / 3.1));
    return points;
}

// A closed loop of short chords round an oval, as a flattened outline is: each row it spans
// crosses it twice with the inside between.
QPolygonF ring(QPointF centre, double rx, double ry)
{
    QPolygonF points;
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * M_PI / 72;
        points << centre + QPointF(rx * std::cos(a), ry * std::sin(a));
    }
    return points;
}

// A spiral of short chords out from the middle in three turns: rows crossed six times, more
// than the spans kept.
QPolygonF spiral(QPointF centre)
{
    QPolygonF points;
    for (int i = 0; i <= 216; ++i) {
        const double a = i * 2 * M_PI / 72;
        const double r = 12 + 26 * i / 216.0;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

// A curl of short segments that turns back over itself, as the lab's streamers do.
QPolygonF curl(QPointF from, double size)
{
    QPolygonF points;
    for (int m = 0; m <= 30; ++m) {
        const double f = m / 30.0;
        points << from + QPointF(size * f * std::cos(7 * f), size * (0.3 + f) * std::sin(7 * f));
    }
    return points;
}

}  // namespace

TEST(StrokeRoundPolyline, MatchesQtsAntialiasedRoundPenStrokes)
{
    struct Case {
        const char* name;
        QPolygonF points;
        std::vector<RoundStroke> strokes;
        QColor background;
    };
    const QColor violet(123, 63, 160);
    const Case cases[] = {
        {"narrow line at fractional places",
         QPolygonF{{10.3, 12.6}, {90.7, 61.2}},
         {{violet, 1.6}},
         Qt::white},
        {"round caps and a sharp turn",
         QPolygonF{{20, 20}, {80, 30.5}, {25.5, 50.25}},
         {{QColor(20, 90, 200), 9}},
         Qt::white},
        {"three translucent widths over each other",
         curl({50, 50}, 40),
         {{QColor(123, 63, 160, 36), 15.6},
          {QColor(123, 63, 160, 61), 9.6},
          {QColor(123, 63, 160, 102), 4.8}},
         QColor(191, 227, 245)},
        {"onto a clear image",
         curl({48.5, 52.25}, 30),
         {{QColor(200, 40, 20, 90), 6}, {QColor(200, 40, 20, 160), 2}},
         Qt::transparent},
        {"partly outside the image",
         QPolygonF{{-20, 40}, {60, -15}, {130, 70}},
         {{QColor(30, 140, 60, 200), 7}},
         Qt::white},
        {"a long low wave of chords, translucent over translucent",
         wave(16, 6),
         {{QColor(255, 255, 255, 90), 2.5}, {QColor(255, 255, 255, 60), 1.4}},
         QColor(85, 180, 228)},
        {"a closed translucent outline, every row crossed twice",
         ring({50.3, 48.6}, 38, 29),
         {{QColor(154, 168, 182, 170), 1.7}},
         Qt::white},
        {"long, slanted and wide: an ink outline under an opaque body",
         QPolygonF{{6.5, 93.25}, {52, 50}, {94.75, 7.5}},
         {{QColor(42, 31, 29, 230), 17}, {QColor(62, 130, 189), 12.5}},
         QColor(251, 221, 198)},
    };
    for (const Case& c : cases) {
        QImage want(100, 100, QImage::Format_ARGB32_Premultiplied);
        want.fill(c.background);
        QImage got = want;
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::Antialiasing);
            for (const RoundStroke& s : c.strokes) {
                p.setPen(roundPen(s.color, s.width));
                p.drawPolyline(c.points);
            }
        }
        strokeRoundPolyline(got, c.points, c.strokes);
        const Difference d = differenceOf(want, got);
        // Only edge pixels may differ, and by little: the coverage here is exact along straight
        // edges, Qt's is sampled on its flattened arcs.
        EXPECT_LE(d.worst, 48) << c.name;
        EXPECT_LE(d.over, 60) << c.name;
    }
}

TEST(StrokeRoundDashes, MatchQtsRoundDashesDrawnOneByOneOverTheirLine)
{
    struct Case {
        const char* name;
        QPointF from, to;
        double dash, gap;
        RoundStroke stroke;
        QColor background;
        RoundStroke under{Qt::transparent, 0};  // a whole line under the dashes
    };
    const QColor red(217, 75, 61);
    const Case cases[] = {
        {"slanted at fractional places, the last dash cut", {8.3, 11.6}, {91.7, 70.2}, 4.1, 2.87, {red, 1.6}, Qt::white},
        {"level, the end in a gap", {5, 40.5}, {95, 40.5}, 6, 4, {red, 2.2}, QColor(220, 239, 200)},
        {"upright and running upwards", {50.25, 95}, {50.25, 4}, 3, 2.1, {red, 1.3}, Qt::white},
        {"steep, translucent onto a clear image", {30, 2}, {44, 97}, 5, 3.5, {QColor(217, 75, 61, 140), 3}, Qt::transparent},
        {"partly outside the image", {-30, 60}, {70, -20}, 5, 3.5, {red, 2.5}, Qt::white},
        {"shorter than one dash", {40, 40}, {42.5, 43.5}, 8, 5, {red, 2}, Qt::white},
        {"over a translucent halo", {12.4, 80.3}, {88.1, 21.7}, 4.5, 3.15, {red, 2.1}, QColor(220, 239, 200),
         {QColor(255, 255, 255, 179), 4.4}},
        {"over a halo, steep and onto a clear image", {60.5, 3}, {52, 96}, 3, 2.1, {red, 1.4}, Qt::transparent,
         {QColor(255, 255, 255, 179), 2.9}},
    };
    for (const Case& c : cases) {
        QImage want(100, 100, QImage::Format_ARGB32_Premultiplied);
        want.fill(c.background);
        QImage got = want;
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.under.width > 0) {
                p.setPen(roundPen(c.under.color, c.under.width));
                p.drawLine(c.from, c.to);
            }
            p.setPen(roundPen(c.stroke.color, c.stroke.width));
            const QPointF d = c.to - c.from;
            const double length = std::hypot(d.x(), d.y());
            const QPointF unit = d / length;
            for (double t = 0; t < length; t += c.dash + c.gap)
                p.drawLine(c.from + unit * t, c.from + unit * std::min(t + c.dash, length));
        }
        strokeRoundDashes(got, c.from, c.to, c.dash, c.gap, c.stroke, c.under.width > 0 ? &c.under : nullptr);
        const Difference d = differenceOf(want, got);
        // Edge pixels differ a little, most at the caps Qt flattens.
        EXPECT_LE(d.worst, 32) << c.name;
        EXPECT_LT(d.rms, 2) << c.name;
    }
}

TEST(StrokeRoundDashes, DrawNothingWithoutALineOrADashOrOnAnotherFormat)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage before = image;
    const RoundStroke ink{Qt::black, 2};
    const double nan = std::nan("");
    strokeRoundDashes(image, {5, 5}, {5, 5}, 3, 2, ink);
    strokeRoundDashes(image, {5, 5}, {nan, 5}, 3, 2, ink);
    strokeRoundDashes(image, {5, 5}, {15, 15}, 0, 2, ink);
    strokeRoundDashes(image, {5, 5}, {15, 15}, 3, -1, ink);
    strokeRoundDashes(image, {5, 5}, {15, 15}, 3, 2, {Qt::black, 0});
    EXPECT_EQ(image, before);
    QImage rgb(20, 20, QImage::Format_RGB888);
    rgb.fill(Qt::white);
    const QImage rgbBefore = rgb;
    strokeRoundDashes(rgb, {5, 5}, {15, 15}, 3, 2, ink);
    EXPECT_EQ(rgb, rgbBefore);
}

TEST(StrokeRoundPolyline, RowsCrossedManyTimesLookTheSameWhicheverWayTheLineRuns)
{
    // Each row keeps the few stretches the line passes through, apart while they are apart; a
    // stretch missed or merged wrongly would show where the line is met in another order.
    const QPolygonF lines[] = {ring({50.3, 48.6}, 38, 29), spiral({50.4, 49.7})};
    for (const QPolygonF& line : lines) {
        QPolygonF back = line;
        std::reverse(back.begin(), back.end());
        const RoundStroke strokes[] = {{QColor(42, 31, 29, 170), 3}, {QColor(240, 200, 90), 1.4}};
        QImage forward(100, 100, QImage::Format_ARGB32_Premultiplied);
        forward.fill(Qt::white);
        QImage backward = forward;
        strokeRoundPolyline(forward, line, strokes);
        strokeRoundPolyline(backward, back, strokes);
        EXPECT_EQ(forward, backward);
        EXPECT_EQ(forward.pixel(50, 50), 0xFFFFFFFFu) << "the inside is left alone";
    }
}

TEST(StrokeRoundPolyline, DrawsNothingWithoutALine)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage before = image;
    const RoundStroke ink{Qt::black, 4};
    const QPointF one[] = {{10, 10}};
    const QPointF twoNaN[] = {{10, 10}, {std::nan(""), 4}};
    strokeRoundPolyline(image, one, std::span(&ink, 1));
    strokeRoundPolyline(image, twoNaN, std::span(&ink, 1));
    EXPECT_EQ(image, before);
    // Another pixel format is left alone rather than read wrongly.
    QImage rgb(20, 20, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    const QImage rgbBefore = rgb;
    const QPointF two[] = {{2, 2}, {18, 18}};
    strokeRoundPolyline(rgb, two, std::span(&ink, 1));
    EXPECT_EQ(rgb, rgbBefore);
}

TEST(SimplifiedPolyline, KeepsTheEndsAndEveryBendBeyondTheTolerance)
{
    // Distance of `p` to the polyline `line`.
    const auto distance = [](QPointF p, const std::vector<QPointF>& line) {
        double best = std::hypot(p.x() - line[0].x(), p.y() - line[0].y());
        for (size_t i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], v = line[i] - a, d = p - a;
            const double vv = QPointF::dotProduct(v, v);
            const double t = vv > 0 ? std::clamp(QPointF::dotProduct(d, v) / vv, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(d.x() - t * v.x(), d.y() - t * v.y()));
        }
        return best;
    };
    std::vector<QPointF> wobble;  // a straight run with a wobble well under the tolerance
    for (int i = 0; i < 70; ++i)
        wobble.push_back({100 + 0.004 * std::sin(i), 300 - 2.7 * i});
    std::vector<QPointF> swerve;  // straight, a bend round a point, straight again
    for (int i = 0; i < 70; ++i) {
        const double a = std::clamp((i - 30) / 10.0, 0.0, 1.0) * 1.2;
        swerve.push_back(i == 0 ? QPointF(50, 200) : swerve.back() + 3 * QPointF(std::sin(a), -std::cos(a)));
    }
    struct Case {
        const char* name;
        std::vector<QPointF> points;
        size_t most;   // the kept points at most
        size_t least;  // and at least
    };
    const Case cases[] = {
        {"a straight run becomes its two ends", wobble, 2, 2},
        {"a swerve keeps its bend", swerve, 20, 4},
        {"a back-and-forth keeps its turn", {{0, 0}, {10, 0}, {2, 0}}, 3, 3},
        {"two points stay", {{0, 0}, {5, 5}}, 2, 2},
        {"one point stays", {{3, 4}}, 1, 1},
    };
    for (const Case& c : cases) {
        const std::vector<QPointF> kept = simplifiedPolyline(c.points, 0.01);
        EXPECT_LE(kept.size(), c.most) << c.name;
        EXPECT_GE(kept.size(), c.least) << c.name;
        EXPECT_EQ(kept.front(), c.points.front()) << c.name;
        EXPECT_EQ(kept.back(), c.points.back()) << c.name;
        for (QPointF p : c.points)
            EXPECT_LE(distance(p, kept), 0.01 + 1e-12) << c.name;
    }
    EXPECT_TRUE(simplifiedPolyline({}, 0.01).empty());
}

TEST(PaintRoundMarks, MatchQtsDiscsCirclesAndArcs)
{
    using Kind = RoundMark::Kind;
    struct Case {
        const char* name;
        std::vector<RoundMark> marks;
    };
    const QColor ink(42, 31, 29, 200), white(255, 255, 255, 230), tint(61, 132, 198, 120);
    const Case cases[] = {
        {"disc", {{Kind::disc, tint, 9.3}}},
        {"small disc", {{Kind::disc, ink, 1.7}}},
        {"wide circle", {{Kind::circle, ink, 10, 3.2}}},
        {"hairline circle", {{Kind::circle, ink, 8, 0.8}}},
        {"wide arc", {{Kind::arc, ink, 9, 2.4, 1.13 * M_PI, 0.37 * M_PI}}},
        {"hairline arc", {{Kind::arc, ink, 9, 0.9, 0.2, 0.8}}},
        {"arc past a half turn", {{Kind::arc, ink, 11, 1.6, -0.5, 4.1}}},
        {"arc swept backwards", {{Kind::arc, ink, 7, 2, 2.5, -1.4}}},
        {"a bubble: marks over each other",
         {{Kind::disc, tint, 8},
          {Kind::circle, white, 7.1, 1.1},
          {Kind::circle, ink, 8, 1},
          {Kind::arc, white, 5, 1.6, 1.13 * M_PI, 0.37 * M_PI}}},
    };
    for (const Case& c : cases)
        for (const QPointF centre : {QPointF(20, 20), QPointF(19.6, 21.3)}) {
            QImage want(40, 40, QImage::Format_ARGB32_Premultiplied);
            want.fill(QColor(191, 227, 245));
            QImage got = want;
            {
                QPainter p(&want);
                p.setRenderHint(QPainter::Antialiasing);
                for (const RoundMark& m : c.marks) {
                    const QRectF box(centre.x() - m.radius, centre.y() - m.radius, 2 * m.radius,
                                     2 * m.radius);
                    p.setPen(m.kind == Kind::disc ? QPen(Qt::NoPen) : roundPen(m.color, m.width));
                    p.setBrush(m.kind == Kind::disc ? QBrush(m.color) : QBrush(Qt::NoBrush));
                    if (m.kind == Kind::arc)
                        drawArc(&p, box, m.start, m.sweep);
                    else
                        p.drawEllipse(box);
                }
            }
            paintRoundMarks(got, centre, c.marks);
            const Difference d = differenceOf(want, got);
            // Qt flattens its curves and steps its hairlines pixel by pixel, so edge pixels differ,
            // a hairline's by up to a third of its colour; a misplaced, missing or wrongly
            // blended mark differs far more over its whole length.
            EXPECT_LE(d.rms, 6.5) << c.name << " at " << centre.x();
            EXPECT_LE(d.worst, 100) << c.name << " at " << centre.x();
        }
}

TEST(PaintRoundMarks, WriteOnlyWhereAPainterWouldDrawTheSame)
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        EXPECT_EQ(paintedImage(p), &image);
        p.scale(2, 2);
        p.translate(0.5, 3);
        EXPECT_EQ(paintedImage(p), &image);
        p.scale(1, 1.5);
        EXPECT_EQ(paintedImage(p), nullptr);  // not one scale for both axes
        p.resetTransform();
        p.rotate(10);
        EXPECT_EQ(paintedImage(p), nullptr);
        p.resetTransform();
        p.setClipRect(0, 0, 10, 10);
        EXPECT_EQ(paintedImage(p), nullptr);
        p.setClipping(false);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        EXPECT_EQ(paintedImage(p), nullptr);
    }
    QImage rgb(30, 30, QImage::Format_RGB32);
    QPainter q(&rgb);
    EXPECT_EQ(paintedImage(q), nullptr);
}

TEST(FillBelowPolylines, MatchesQtsAntialiasedFillsLaidOverEachOther)
{
    // A translucent band under an opaque water body whose colour changes row by row, both below
    // wavy lines that start and end between pixels, as a lake's surface; and one fill alone that
    // runs off the image's sides.
    const auto wave = [](double base, double amplitude, double phase, double left, double right) {
        std::vector<QPointF> points;
        for (double x = left; x < right; x += 7.3)
            points.emplace_back(x, base + amplitude * std::sin(x / 9 + phase));
        points.emplace_back(right, base + amplitude * std::sin(right / 9 + phase));
        return points;
    };
    const int bottom = 52;
    std::vector<quint32> band(size_t(bottom), qPremultiply(qRgba(198, 239, 250, 153)));
    std::vector<quint32> water(static_cast<size_t>(bottom));
    QLinearGradient gradient(0, 10, 0, bottom);
    gradient.setColorAt(0, QColor(155, 227, 244));
    gradient.setColorAt(1, QColor(46, 111, 166));
    {
        QImage column(1, bottom, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&column);
        p.fillRect(QRectF(0, 0, 1, bottom), gradient);
        p.end();
        for (int y = 0; y < bottom; ++y)
            water[size_t(y)] = column.pixel(0, y);
    }
    struct Layer {
        std::vector<QPointF> points;
        const std::vector<quint32>* colours;
        bool gradient;
    };
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        QColor background;
    };
    const Case cases[] = {
        {"a band under the water",
         {{wave(18, 5, 0.4, 3.4, 96.6), &band, false},
          {wave(26, 4.5, 2.1, 3.4, 96.6), &water, true}},
         Qt::transparent},
        {"off both sides, over a colour",
         {{wave(30, 8, 1.3, -12, 115), &band, false}},
         QColor(240, 200, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage want(100, 60, QImage::Format_ARGB32_Premultiplied);
        want.fill(c.background);
        QImage got = want;
        {
            QPainter p(&want);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            for (const Layer& l : c.layers) {
                QPolygonF polygon(QList<QPointF>(l.points.begin(), l.points.end()));
                polygon << QPointF(l.points.back().x(), bottom)
                        << QPointF(l.points.front().x(), bottom);
                if (l.gradient)
                    p.setBrush(gradient);
                else
                    p.setBrush(QColor::fromRgba(qUnpremultiply((*l.colours)[0])));
                p.drawPolygon(polygon);
            }
        }
        std::vector<PolylineFill> fills;
        for (const Layer& l : c.layers)
            fills.push_back({l.points, *l.colours});
        fillBelowPolylines(got, fills, bottom);
        const Difference d = differenceOf(want, got);
        EXPECT_LE(d.worst, 3);
    }
}

TEST(StrokeEllipse, MatchesQtsAntialiasedEllipseStrokes)
{
    // Splash rings: flat and round, wide and hairline, whole and part-pixel centres, a ring
    // whose hole is narrower than a pixel. A ring of the wrong size or place, or one blended
    // twice where its two sides meet, differs along its whole length.
    struct Case {
        const char* name;
        double rx, ry, width;
        QColor colour;
    };
    const Case cases[] = {
        {"large flat ring", 27, 10, 3, QColor(255, 255, 255, 140)},
        {"small flat ring", 5.5, 2.2, 0.9, QColor(255, 255, 255, 200)},
        {"round ring", 12, 11, 2.2, QColor(42, 31, 29, 200)},
        {"wide ring with a thin hole", 6, 4, 2.8, QColor(42, 31, 29, 160)},
        {"hairline", 19, 7, 0.6, QColor(255, 255, 255, 230)},
    };
    for (const Case& c : cases)
        for (const QPointF centre : {QPointF(40, 20), QPointF(39.6, 21.3)}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(centre.x()));
            QImage want(80, 40, QImage::Format_ARGB32_Premultiplied);
            want.fill(QColor(85, 180, 228));
            QImage got = want;
            {
                QPainter p(&want);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(c.colour, c.width));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(centre, c.rx, c.ry);
            }
            strokeEllipse(got, centre, c.rx, c.ry, {c.colour, c.width});
            const Difference d = differenceOf(want, got);
            // Qt flattens the ellipse and the distance is found to first order, so edge pixels
            // differ by a few levels (as much as Qt differs from a fine polygon stroked by
            // distance); a ring a pixel too wide gives an rms of 6 to 10.
            EXPECT_LE(d.rms, 4);
            EXPECT_LE(d.worst, 48);
            EXPECT_LE(d.over, 150) << "pixels apart";
        }
}
