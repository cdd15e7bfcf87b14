#include "app/core/winter/winter_figures.h"

#include "app/core/theme/app_theme.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel {

void addSnowCrystal(QPainterPath& path, QPointF centre, double size, double rotation)
{
    const double r = size / 2;
    for (int i = 0; i < 3; ++i) {
        const double a = i * std::numbers::pi / 3 + rotation;
        const QPointF u(std::cos(a), std::sin(a));
        path.moveTo(centre - r * u);
        path.lineTo(centre + r * u);
        for (int e : {1, -1}) {
            for (int sigma : {1, -1}) {
                const QPointF p = centre + e * 0.52 * r * u;
                const double b = a + 0.9 * sigma;
                path.moveTo(p);
                path.lineTo(p + e * 0.4 * r * QPointF(std::cos(b), std::sin(b)));
            }
        }
    }
}

namespace {

QPen roundPen(quint32 color, double width)
{
    QPen pen(QColor::fromRgba(color), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The sprig's shapes in figure units, built once.
struct Sprig {
    QPainterPath branches, needles, hangers, goldBall, goldCap, redBall, redCap, shine;

    Sprig()
    {
        branches.moveTo(8, 10);
        branches.cubicTo(15, 3, 28, 1, 41, 5);
        branches.cubicTo(33, 8, 22, 11, 8, 10);
        branches.closeSubpath();
        branches.moveTo(8, 10);
        branches.cubicTo(2, 16, 1, 25, 4, 33);
        branches.cubicTo(8, 27, 10, 19, 8, 10);
        branches.closeSubpath();
        const double strokes[][4] = {
            {14, 7, 15.6, 4.2}, {20, 6, 21.8, 3},   {26, 5.2, 27.8, 2.6}, {32, 5, 33.8, 3.2},
            {18, 9.6, 19.8, 11.4}, {25, 9, 26.8, 10.8}, {31, 7.8, 33, 9.4}, {5, 16, 2.2, 15},
            {4.6, 22, 1.6, 22}, {5, 28, 2.6, 29},   {9, 17, 11, 18},     {8.6, 24, 10.6, 25.4},
        };
        for (const auto& s : strokes) {
            needles.moveTo(s[0], s[1]);
            needles.lineTo(s[2], s[3]);
        }
        hangers.moveTo(27, 7.6);
        hangers.lineTo(27, 10);
        hangers.moveTo(17, 9.5);
        hangers.lineTo(17, 12.4);
        goldBall.addEllipse(QPointF(27, 15.4), 4.4, 4.4);
        goldCap.addRect(QRectF(QPointF(25.6, 9.8), QPointF(28.4, 11.5)));
        redBall.addEllipse(QPointF(17, 19.8), 5.6, 5.6);
        redCap.addRect(QRectF(QPointF(15.3, 12.2), QPointF(18.7, 14.2)));
        addClockwiseArc(shine, {25, 14}, {26.4, 12.6}, 2.4);
        addClockwiseArc(shine, {14.4, 18}, {16.3, 16.1}, 3.2);
    }

    // The short clockwise arc of the given radius from a to b (screen coordinates, y down).
    static void addClockwiseArc(QPainterPath& path, QPointF a, QPointF b, double radius)
    {
        const QPointF mid = (a + b) / 2;
        const QPointF chord = b - a;
        const double half = std::hypot(chord.x(), chord.y()) / 2;
        const double h = std::sqrt(std::max(0.0, radius * radius - half * half));
        // For a clockwise sweep on screen the centre lies to the right of the chord direction.
        const QPointF normal(-chord.y() / (2 * half), chord.x() / (2 * half));
        const QPointF centre = mid + normal * h;
        const double start = std::atan2(-(a.y() - centre.y()), a.x() - centre.x()) * 180 / std::numbers::pi;
        double end = std::atan2(-(b.y() - centre.y()), b.x() - centre.x()) * 180 / std::numbers::pi;
        double sweep = end - start;
        while (sweep > 0)
            sweep -= 360;  // Qt's positive sweep is counter-clockwise
        path.moveTo(a);
        path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, sweep);
    }
};

const Sprig& sprig()
{
    static const Sprig s;
    return s;
}

}  // namespace

void paintFirSprig(QPainter& painter, QPointF point, bool mirror, double scale)
{
    const Sprig& s = sprig();
    painter.save();
    painter.translate(point);
    painter.scale(mirror ? -scale : scale, scale);
    painter.translate(-8, -10);
    const QPen ink13 = roundPen(AppColors::ink, 1.3);
    const QPen ink09 = roundPen(AppColors::ink, 0.9);
    const auto fillThen = [&](const QPainterPath& path, quint32 fill, const QPen& pen) {
        painter.fillPath(path, QColor::fromRgba(fill));
        painter.strokePath(path, pen);
    };
    fillThen(s.branches, 0xFF2E8B57, ink13);
    painter.strokePath(s.needles, roundPen(0xFF1E6B40, 1.1));
    painter.strokePath(s.hangers, ink09);
    fillThen(s.goldBall, 0xFFFFD166, ink13);
    fillThen(s.goldCap, 0xFFE9A93A, ink09);
    fillThen(s.redBall, 0xFFD94B3D, ink13);
    fillThen(s.redCap, 0xFFFFD166, ink09);
    painter.strokePath(s.shine, roundPen(0xFFFFFFFF, 1.2));
    painter.restore();
}

void addIceShards(QPainterPath& shards, QPainterPath& shine, double x, double y, double scale)
{
    const double table[][4] = {{-9, 11, 15, -1.5}, {0, 13, 25, 1.5}, {10, 10, 12, 1.5}};
    for (const auto& t : table) {
        const double cx = x + t[0] * scale, hw = t[1] * scale / 2;
        const double shoulder = y - t[2] * scale + 3.5 * scale;
        const QPointF tip(cx + t[3] * scale, y - t[2] * scale);
        shards.moveTo(cx - hw, y);
        shards.lineTo(cx - 0.62 * hw, shoulder);
        shards.lineTo(tip);
        shards.lineTo(cx + 0.62 * hw, shoulder);
        shards.lineTo(cx + hw, y);
        shards.closeSubpath();
        shine.moveTo(cx - 0.3 * hw, y - 2.5 * scale);
        shine.lineTo(cx - 0.22 * hw, shoulder + 1);
    }
}

void paintSnowDrift(QPainter& painter, QSizeF size)
{
    const double W = size.width(), H = size.height();
    const double a = W / 852, b = H - 46;
    QPainterPath mound;
    mound.moveTo(-4 * a, b + 52);
    mound.lineTo(-4 * a, b + 18);
    const double curves[][4] = {{40, 6, 96, 16},   {152, 26, 214, 14}, {276, 4, 340, 18}, {404, 32, 470, 16},
                                {540, 6, 610, 18}, {680, 30, 742, 14}, {800, 8, 856, 20}};
    for (const auto& c : curves)
        mound.quadTo(c[0] * a, b + c[1], c[2] * a, b + c[3]);
    mound.lineTo(856 * a, b + 52);
    mound.closeSubpath();
    painter.fillPath(mound, Qt::white);
    painter.strokePath(mound, QPen(QColor::fromRgba(0xFFBCD3E6), 2.5));

    QPainterPath shards, shine;
    addIceShards(shards, shine, 10, H, 0.8);
    addIceShards(shards, shine, W - 10, H, 0.85);
    painter.fillPath(shards, QColor::fromRgba(0xFFC6E8FA));
    QPen edge(QColor::fromRgba(0xFF3F7DA8), 1.6);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(shards, edge);
    QPen shinePen(Qt::white, 1.6);
    shinePen.setCapStyle(Qt::RoundCap);
    painter.strokePath(shine, shinePen);

    QPainterPath crystals;
    addSnowCrystal(crystals, {0.27 * W, H - 12}, 11, 0.5);
    addSnowCrystal(crystals, {0.53 * W, H - 10}, 10, 1.2);
    addSnowCrystal(crystals, {0.78 * W, H - 13}, 12, 0.2);
    QPen crystalPen(QColor::fromRgba(0xFF5E98C2), 1.35);
    crystalPen.setCapStyle(Qt::RoundCap);
    painter.strokePath(crystals, crystalPen);
}

}  // namespace zirvel
