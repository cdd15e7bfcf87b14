#include "app/core/winter/snow_cap.h"

#include "app/core/theme/app_theme.h"
#include "app/core/winter/winter_figures.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/random.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zirvel {

namespace {

constexpr double kPi = std::numbers::pi;

struct Bump {
    double centre, half, height;
};

struct Profile {
    double W, H, R, I, S, T, D;
    std::vector<Bump> top, bottom;

    double edge(double x) const
    {
        if (x < R)
            return R - std::sqrt(std::max(0.0, R * R - (R - x) * (R - x)));
        if (x > W - R)
            return R - std::sqrt(std::max(0.0, R * R - (x - (W - R)) * (x - (W - R))));
        return 0;
    }
    double taper(double x) const { return std::sqrt(std::max(0.0, std::sin(kPi * (x - I) / S))); }
    static double bell(const std::vector<Bump>& bumps, double x)
    {
        double product = 1;
        for (const Bump& b : bumps) {
            const double d = std::abs(x - b.centre);
            if (d < b.half) {
                const double c = (1 + std::cos(kPi * d / b.half)) / 2;
                product *= 1 - b.height * std::pow(c, 0.8);
            }
        }
        return 1 - product;
    }
    double topAt(double x) const { return edge(x) - T * taper(x) * (0.4 + 0.6 * bell(top, x)); }
    double bottomAt(double x) const { return edge(x) + taper(x) * (1.1 + D * bell(bottom, x)); }
};

struct BumpParams {
    double minGap, maxGap, minHalf, maxHalf, minHeight;
};

std::vector<Bump> bumps(platform::app::RandomSource& rng, const BumpParams& p, double I, double W, double k)
{
    std::vector<Bump> out;
    double x = I + rng.nextDouble() * p.minGap * 0.6;
    while (x < W - I) {
        const double half = (p.minHalf + rng.nextDouble() * (p.maxHalf - p.minHalf)) * k;
        const double height = p.minHeight + rng.nextDouble() * (1 - p.minHeight);
        out.push_back({x, half, height});
        x += (p.minGap + rng.nextDouble() * (p.maxGap - p.minGap)) * k;
    }
    return out;
}

QPen roundPen(quint32 color, double width, bool roundCap = false)
{
    QPen pen(QColor::fromRgba(color), width);
    pen.setJoinStyle(Qt::RoundJoin);
    if (roundCap)
        pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Strokes a cap's outline. Into the cap's own picture, a curve of a few hundred short segments
// is laid straight onto the pixels by their distance to it (round_strokes.h), a fraction of the
// work of Qt's stroker, which outlines and fills it joint by joint: a page of cards makes all its
// caps again at every new window size. The outlines are closed or end in round caps, where the
// two agree but for a few levels at the edge; elsewhere (a recording, a stroke a pixel wide or
// less) it is Qt's stroke.
void strokeCapPath(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    if (path.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    const double scale = std::abs(device.m11());
    const double reach = pen.widthF() / 2 + 1;
    QImage* image = painter.opacity() == 1 && device.type() <= QTransform::TxScale
                            && std::abs(device.m22()) == scale && scale * pen.widthF() > 1
                        ? platform::ui::paintedImage(
                              painter, path.boundingRect().adjusted(-reach, -reach, reach, reach))
                        : nullptr;
    const bool ends = pen.capStyle() == Qt::RoundCap;
    if (!image) {
        painter.strokePath(path, pen);
        return;
    }
    const platform::ui::RoundStroke stroke{pen.color(), pen.widthF() * scale};
    // Each subpath in device pixels, its curves cut into pieces of about a pixel: the outline
    // then strays from the true curve by far less than a level's worth of coverage.
    std::vector<QPointF> points;
    QPointF start;
    auto finish = [&] {
        if (points.size() < 2)
            return;
        const bool closed = points.size() > 2 && points.front() == points.back();
        if (closed || ends) {
            // Pieces that run on nearly straight are one: each pixel then looks at fewer.
            const std::vector<QPointF> kept = platform::ui::simplifiedPolyline(points, 0.03);
            platform::ui::strokeRoundPolyline(*image, kept, {&stroke, 1});
        } else {
            // An open end with a square cap: Qt's.
            QPainterPath open;
            open.addPolygon(device.inverted().map(QPolygonF(points.begin(), points.end())));
            painter.strokePath(open, pen);
        }
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF at = device.map(QPointF(e.x, e.y));
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            points.assign(1, at);
            start = at;
            break;
        case QPainterPath::LineToElement:
            points.push_back(at);
            break;
        case QPainterPath::CurveToElement: {
            const QPointF p0 = points.empty() ? start : points.back();
            const QPointF c1 = at;
            const QPointF c2 = device.map(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
            const QPointF p3 = device.map(QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y));
            i += 2;
            const double span = QLineF(p0, c1).length() + QLineF(c1, c2).length()
                                + QLineF(c2, p3).length();
            const int n = std::clamp(int(std::ceil(span)), 1, 256);
            for (int k = 1; k <= n; ++k) {
                const double t = double(k) / n, u = 1 - t;
                points.push_back(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2
                                 + t * t * t * p3);
            }
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    finish();
}

}  // namespace

SnowCapShape buildSnowCap(QSizeF size, int seed, double radius, double headroom)
{
    const double W = size.width(), H = size.height();
    platform::app::SeededRandom rng{static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))};
    Profile f{};
    f.W = W;
    f.H = H;
    f.R = std::min(radius, std::min(W, H) / 2);
    const double g = 0.95 + 0.25 * rng.nextDouble();
    const bool compact = H < 40;
    const bool round = W <= 1.15 * H && f.R >= 0.45 * H;
    const double k = std::clamp(H / 200, 1.0, 1.6);
    const double depth = std::max(headroom, 0.24 * H);
    f.T = (compact ? 2 : std::clamp(0.06 * H, 2.0, 3.4)) * g * k;
    f.D = std::min((compact ? 2.4 : std::clamp(0.067 * H, 2.4, 4.7)) * g * k, 0.72 * depth);
    f.I = round ? 0.36 * f.R : std::min(0.14 * f.R, 0.06 * W);
    f.S = W - 2 * f.I;
    f.top = bumps(rng, compact ? BumpParams{26, 44, 18, 30, 0.6} : BumpParams{30, 56, 22, 40, 0.5}, f.I, W, k);
    const BumpParams bottom = compact ? BumpParams{30, 52, 13, 19, 0.35}
                              : round ? BumpParams{15, 21, 9, 12, 0.45}
                                      : BumpParams{30, 52, 14, 21, 0.28};
    f.bottom = bumps(rng, bottom, f.I, W, k);

    const int n = std::clamp(int(std::lround(f.S / 3.5)), 18, 120);
    std::vector<double> xs(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        xs[size_t(i)] = f.I + f.S * (1 - std::cos(i * kPi / n)) / 2;

    SnowCapShape shape;
    for (double x : xs)
        shape.outline.emplace_back(x, f.topAt(x));
    for (auto it = xs.rbegin(); it != xs.rend(); ++it)
        shape.outline.emplace_back(*it, f.bottomAt(*it));
    const auto& pts = shape.outline;
    const size_t L = pts.size();
    shape.snow.moveTo(pts[0]);
    for (size_t i = 1; i < L; ++i)
        shape.snow.quadTo(pts[i], (pts[i] + pts[(i + 1) % L]) / 2);
    shape.snow.closeSubpath();

    if (!compact && W >= 70 && seed % 3 == 0) {
        const double fraction = round ? (rng.nextBool() ? 0.26 : 0.74) : 0.62 + 0.2 * rng.nextDouble();
        const double m = round ? 0.55 * f.R : 0.75 * f.R + 10;
        // A box too narrow for its margins (70 to 80 wide, taller than wide, very round corners)
        // has no place for an icicle: it gets none.
        if (m <= W - m) {
            const double x0 = std::clamp(fraction * W, m, W - m);
            shape.icicleCentre = x0;
            struct Entry {
                double offset, factor;
            };
            const std::vector<Entry> entries = round ? std::vector<Entry>{{0, 1.0}}
                                                     : std::vector<Entry>{{-3.2, 0.72}, {3.2, 1.0}};
            const double Z = round ? 0.36 * H : depth;
            const double baseLength = std::clamp(0.1 * H, 5.0, 8.0) * k;
            const double E = 5 * k;
            for (const Entry& e : entries) {
                const double A = x0 + e.offset * k;
                const double B = f.bottomAt(A);
                const double room = Z - B;
                const double r = rng.nextDouble();  // drawn even when nothing is drawn
                if (room < 4)
                    continue;
                const double root = (f.topAt(A) + B) / 2;
                const double length = std::min(baseLength * e.factor * (0.88 + 0.26 * r), room);
                const double tip = B + length;
                const double knee = root + 0.7 * (tip - root);
                shape.ice.moveTo(A - E / 2, root);
                shape.ice.quadTo(A - 0.3 * E, knee, A, tip);
                shape.ice.quadTo(A + 0.3 * E, knee, A + E / 2, root);
                shape.ice.closeSubpath();
                if (length > 4) {
                    shape.iceShine.moveTo(A - 0.2 * E, B + 2);
                    shape.iceShine.lineTo(A - 0.09 * E, root + 0.62 * (tip - root));
                }
            }
        }
    }

    if (seed % 4 == 2 && (!compact || W >= 110)) {
        struct Candidate {
            double x, room;
        };
        std::vector<Candidate> candidates;
        const double band = (round ? 0.14 : 0.32) * W;
        for (int j = 3; j < n - 2; j += 2) {
            const double x = xs[size_t(j)];
            if (std::abs(x - W / 2) < band)
                candidates.push_back({x, f.bottomAt(x) - f.topAt(x)});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.room > b.room; });
        for (const Candidate& c : candidates) {
            if (shape.icicleCentre && std::abs(c.x - *shape.icicleCentre) <= 16)
                continue;
            const double crystalSize = std::max(6.0, std::min(8 * k, 0.85 * c.room));
            const QPointF centre(c.x, f.topAt(c.x) + c.room / 2);
            addSnowCrystal(shape.crystalPath, centre, crystalSize, rng.nextDouble() * kPi);
            break;
        }
    }

    shape.glaze = shape.snow.translated(0, 1.8);
    return shape;
}

std::optional<SprigCorner> sprigCorner(QSizeF size, int seed, double headroom)
{
    const double s = std::min(std::clamp(size.height() / 200, 1.0, 1.6), 1.25);
    if (seed % 4 != 1 || size.width() < 110 || size.height() < 76 || headroom < 16 * s)
        return std::nullopt;
    if ((seed / 4) % 2 == 1)
        return SprigCorner{QPointF(size.width(), 0), true, s};
    return SprigCorner{QPointF(0, 0), false, s};
}

void SnowCapPainter::paintShapes(QPainter& painter, QSizeF size)
{
    painter.fillPath(m_shape.ice, QColor::fromRgba(0xFFC6E8FA));
    strokeCapPath(painter, m_shape.ice, roundPen(0xFF3F7DA8, 1.3));
    strokeCapPath(painter, m_shape.iceShine, roundPen(0xFFFFFFFF, 1.2, true));
    painter.fillPath(m_shape.glaze, QColor::fromRgba(0xFFBDE3F8));
    painter.fillPath(m_shape.snow, Qt::white);
    if (m_decoration.stroke > 0)
        strokeCapPath(painter, m_shape.snow, roundPen(AppColors::ink, m_decoration.stroke));
    strokeCapPath(painter, m_shape.crystalPath, roundPen(0xFFFFFFFF, 2.5, true));
    strokeCapPath(painter, m_shape.crystalPath, roundPen(0xFF5E98C2, 1.1, true));
    if (m_decoration.newYear) {
        if (auto corner = sprigCorner(size, m_decoration.seed, m_decoration.headroom))
            paintFirSprig(painter, corner->offset, corner->mirror, corner->scale);
    }
}

void SnowCapPainter::setDecoration(const SnowCapDecoration& decoration)
{
    if (decoration == m_decoration)
        return;
    m_decoration = decoration;
    m_size = QSizeF();  // the shape is made again with the picture
    m_picture.invalidate();
}

bool SnowCapPainter::paint(QPainter& painter, QPointF offset, QSizeF size)
{
    if (size.isEmpty() || size.width() < 36 || size.height() < 26)
        return false;
    const auto shapeFor = [&](QSizeF s) {
        if (s != m_size) {
            m_shape = buildSnowCap(s, m_decoration.seed, m_decoration.radius, m_decoration.headroom);
            m_size = s;
            ++m_builds;
        }
    };
    if (platform::ui::isRecording(&painter)) {
        // Recording devices (tests) see the shapes themselves.
        shapeFor(size);
        painter.save();
        painter.translate(offset);
        paintShapes(painter, size);
        painter.restore();
        return false;
    }
    return m_picture.paint(
        painter, offset, size,
        [&](QSizeF s) {
            shapeFor(s);
            QRectF bounds = m_shape.snow.boundingRect() | m_shape.glaze.boundingRect()
                            | m_shape.ice.boundingRect() | m_shape.crystalPath.boundingRect();
            if (m_decoration.newYear && sprigCorner(s, m_decoration.seed, m_decoration.headroom))
                bounds |= QRectF(-50, -10, s.width() + 100, 60);
            return bounds.adjusted(-4, -4, 4, 4);
        },
        [&](QPainter& picture, QSizeF s) { paintShapes(picture, s); });
}

std::optional<SnowCapDecoration> SnowCapDecoration::of(const QGraphicsItem* place, int seed,
                                                       double radius, double headroom, double stroke)
{
    if (!WinterScope::snowsOn(place))
        return std::nullopt;
    const bool newYear = WinterScope::newYearOn(place);
    if (newYear && NoSnowCap::inside(place))
        return std::nullopt;
    return SnowCapDecoration{seed, radius, headroom, stroke, newYear};
}

int nextSnowSeed()
{
    static int counter = 0;
    return ++counter;
}

}  // namespace zirvel
