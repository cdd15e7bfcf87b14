#include "app/features/simulators/sims/water_cleanup/view/lake_painter.h"

#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zirvel::wc {

namespace {

constexpr double kPi = std::numbers::pi;

QColor blend(quint32 clean, quint32 dirty, double p)
{
    const QColor a = QColor::fromRgba(clean);
    const QColor b = QColor::fromRgba(dirty);
    auto mix = [p](int x, int y) { return int(std::lround(x + (y - x) * p)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return c;
}

QColor white(double alpha)
{
    return withAlpha(QColor(255, 255, 255), alpha);
}

double easeOutCubic(double t)
{
    const double u = 1 - t;
    return 1 - u * u * u;
}

// The gradients of the last size and pollution, shared by every lake.
struct ShaderCache {
    QSizeF size;
    double pollution = -1;
    QLinearGradient water;
    QLinearGradient light;
    bool built = false;
    int builds = 0;
    // The water's colour of each device row, for the gradient of build `rows`.
    std::vector<quint32> waterRows;
    int rows = -1;
    int rowsFirst = 0;
    double rowsScale = 0, rowsAt = 0;
};

ShaderCache& shaders()
{
    static ShaderCache cache;
    return cache;
}

void ensureShaders(QSizeF size, double p, double c, double d)
{
    ShaderCache& s = shaders();
    if (s.built && s.pollution == p && s.size == size)
        return;
    s.built = true;
    s.pollution = p;
    s.size = size;
    ++s.builds;
    s.water = QLinearGradient(QPointF(0, d - 8), QPointF(0, size.height()));
    s.water.setColorAt(0, blend(0xFF9BE3F4, 0xFF9A9A55, p));
    s.water.setColorAt(0.42, blend(0xFF55B4E4, 0xFF6E7038, p));
    s.water.setColorAt(1, blend(0xFF2E6FA6, 0xFF474822, p));
    s.light = QLinearGradient(QPointF(0, d), QPointF(0, d + 0.62 * size.height()));
    s.light.setColorAt(0, white(0.3 * c));
    s.light.setColorAt(1, white(0));
}

// The water gradient's colour of each device row from `first` to `bottom` (the rows above are
// left clear) as a fill with `toImage` lays it: taken from a one-pixel column filled with the
// gradient, and kept while the gradient, the rows and the view's scale and place stay.
const std::vector<quint32>& waterColumn(const QTransform& toImage, int first, int bottom)
{
    ShaderCache& s = shaders();
    if (s.rows == s.builds && s.rowsFirst == first && s.rowsScale == toImage.m22() && s.rowsAt == toImage.dy()
        && int(s.waterRows.size()) == bottom)
        return s.waterRows;
    s.rows = s.builds;
    s.rowsFirst = first;
    s.rowsScale = toImage.m22();
    s.rowsAt = toImage.dy();
    s.waterRows.assign(size_t(bottom), 0);
    QImage column(1, bottom - first, QImage::Format_ARGB32_Premultiplied);
    column.fill(Qt::transparent);
    {
        QPainter c(&column);
        c.setTransform(QTransform(1, 0, 0, toImage.m22(), 0, toImage.dy() - first));
        c.fillRect(QRectF(0, (first - toImage.dy()) / toImage.m22(), 1, (bottom - first) / toImage.m22()), s.water);
    }
    for (int y = first; y < bottom; ++y)
        s.waterRows[size_t(y)] = reinterpret_cast<const quint32*>(column.constScanLine(y - first))[0];
    return s.waterRows;
}

// Strokes `path`, a polyline of hundreds of short segments, with `pen`. Where the view moves and
// scales alike on both axes and blends at full opacity, the stroke is laid straight onto the
// pixels (writePixels) by their distance to the line, with round caps and joins: Qt's stroker
// builds and fills an outline joint by joint, many times the cost. A recording for tests, or a
// turned or stretched view, gets the painter's stroke.
void strokeLine(QPainter& g, const QPainterPath& path, const QPen& pen)
{
    const QTransform device = g.deviceTransform();
    const double width = pen.widthF();
    const bool fits = device.type() <= QTransform::TxScale
                      && std::abs(device.m11() - device.m22()) <= 1e-9 * std::abs(device.m11())
                      && device.m11() * width > 1 && g.opacity() == 1
                      && g.compositionMode() == QPainter::CompositionMode_SourceOver;
    const QRectF reach = path.controlPointRect().adjusted(-width, -width, width, width);
    if (fits) {
        std::vector<QPointF> line;
        line.reserve(size_t(path.elementCount()));
        for (int i = 0; i < path.elementCount(); ++i)
            line.push_back(QPointF(path.elementAt(i)));
        const bool written = platform::ui::writePixels(
            g, reach, [line = std::move(line), colour = pen.color(), width](QPainter& q, const QRectF&, QImage& image) {
                const QTransform toImage = q.deviceTransform();
                std::vector<QPointF> points(line.size());
                for (size_t i = 0; i < line.size(); ++i)
                    points[i] = toImage.map(line[i]);
                const platform::ui::RoundStroke stroke{colour, width * toImage.m11()};
                platform::ui::strokeRoundPolyline(image, points, {&stroke, 1});
            });
        if (written)
            return;
    }
    g.setBrush(Qt::NoBrush);
    g.setPen(pen);
    g.drawPath(path);
}

// A filled dot as drawEllipse draws it, written straight onto the pixels where `fits`.
void dot(QPainter& g, QPointF centre, double radius, const QColor& colour, bool fits)
{
    const QRectF reach(centre.x() - radius - 2, centre.y() - radius - 2, 2 * radius + 4, 2 * radius + 4);
    if (fits && platform::ui::writePixels(g, reach, [centre, radius, colour](QPainter& q, const QRectF&, QImage& image) {
            const QTransform toImage = q.deviceTransform();
            const platform::ui::RoundMark mark{platform::ui::RoundMark::Kind::disc, colour, radius * toImage.m11()};
            platform::ui::paintRoundMarks(image, toImage.map(centre), {&mark, 1});
        }))
        return;
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(centre, radius, radius);
}

// What one splash draws at its age: one or two rings (the second only for a sorted item, from a
// quarter of its life on) in one stroke width, and for a sorted item four droplets.
struct WcSplashShape {
    struct Ring {
        double rx = 0, ry = 0;
        QColor colour;
    };
    QPointF centre;
    double stroke = 0;
    Ring rings[2];
    int ringCount = 0;
    QPointF droplets[4];
    int dropletCount = 0;
    double dropletRadius = 0;
    QColor dropletColour;

    QRectF dropletReach() const
    {
        QRectF out;
        for (int j = 0; j < dropletCount; ++j)
            out = out.united(QRectF(droplets[j] - QPointF(dropletRadius + 2, dropletRadius + 2),
                                    QSizeF(2 * dropletRadius + 4, 2 * dropletRadius + 4)));
        return out;
    }
};

WcSplashShape splashShape(const WcSplashLook& s, double W, double H)
{
    WcSplashShape out;
    const double q = std::clamp(s.t, 0.0, 1.0);
    const double e = easeOutCubic(q);
    out.centre = QPointF(s.x * W, s.y * H);
    const double k = s.ripple ? 0.55 : 1.0;
    out.stroke = 0.6 + 2.4 * (1 - q);
    out.rings[out.ringCount++] = {(10 + 44 * e) * k / 2, (4 + 16 * e) * k / 2, white(0.55 * (1 - q))};
    if (s.ripple)
        return out;
    if (q > 0.25) {
        const double n = (q - 0.25) / 0.75;
        out.rings[out.ringCount++] = {(8 + 30 * n) / 2, (3 + 11 * n) / 2, white(0.35 * (1 - n))};
    }
    out.dropletColour = white(0.7 * (1 - q));
    out.dropletRadius = 1.9 * (1 - 0.6 * q);
    for (int j = 0; j < 4; ++j)
        out.droplets[out.dropletCount++] =
            QPointF(out.centre.x() + 9 * (j - 1.5) * e, out.centre.y() - 20 * e + 26 * q * q - 4);
    return out;
}

// The splash as Qt's shapes.
void drawSplash(QPainter& g, const WcSplashShape& shape)
{
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i < shape.ringCount; ++i) {
        g.setPen(QPen(shape.rings[i].colour, shape.stroke));
        g.drawEllipse(shape.centre, shape.rings[i].rx, shape.rings[i].ry);
    }
    g.setPen(Qt::NoPen);
    if (shape.dropletCount == 0)
        return;
    g.setBrush(shape.dropletColour);
    for (int j = 0; j < shape.dropletCount; ++j)
        g.drawEllipse(shape.droplets[j], shape.dropletRadius, shape.dropletRadius);
}

// The splash written onto `layer`, whose pixels `q` maps to (a move and one scale).
void drawSplashOnLayer(QPainter& q, QImage& layer, const WcSplashShape& shape)
{
    const QTransform toLayer = q.deviceTransform();
    const double scale = toLayer.m11();
    const double width = shape.stroke * scale;
    for (int i = 0; i < shape.ringCount; ++i) {
        const WcSplashShape::Ring& ring = shape.rings[i];
        // Where half the stroke is wider than the ring's sharpest bend (its ends, ry² / rx),
        // the inner edge of Qt's stroke folds over itself and fills the middle, which the
        // distance would leave open: Qt draws those.
        if (shape.stroke / 2 >= ring.ry * ring.ry / std::max(ring.rx, 1e-9)) {
            q.save();
            q.setBrush(Qt::NoBrush);
            q.setPen(QPen(ring.colour, shape.stroke));
            q.drawEllipse(shape.centre, ring.rx, ring.ry);
            q.restore();
            continue;
        }
        const platform::ui::RoundStroke stroke{ring.colour, width};
        platform::ui::strokeEllipse(layer, toLayer.map(shape.centre), ring.rx * scale, ring.ry * scale, stroke);
    }
    const platform::ui::RoundMark droplet{platform::ui::RoundMark::Kind::disc, shape.dropletColour,
                                          shape.dropletRadius * scale};
    for (int j = 0; j < shape.dropletCount; ++j)
        platform::ui::paintRoundMarks(layer, toLayer.map(shape.droplets[j]), {&droplet, 1});
}

}  // namespace

const WcSplashList& wcNoSplashes()
{
    static const WcSplashList none = std::make_shared<const std::vector<WcSplashLook>>();
    return none;
}

LakePainter::LakePainter(double wave, double pollution, WcSplashList splashes, double corner)
    : m_wave(wave)
    , m_pollution(pollution)
    , m_splashes(splashes ? std::move(splashes) : wcNoSplashes())
    , m_corner(std::max(0.0, corner))
{
}

int LakePainter::gradientBuilds()
{
    return shaders().builds;
}

bool LakePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const LakePainter&>(old);
    return o.m_wave != m_wave || o.m_pollution != m_pollution || o.m_corner != m_corner
           || !platform::ui::sameInput(o.m_splashes, m_splashes);
}

double LakePainter::surfaceY(double x, double w, double base, double phase) const
{
    // The short wave runs backwards at twice the long wave's rate: a whole number of turns per
    // period, so the picture at the end of the repeating wave is the one at its start and the
    // surface never jumps when the animation wraps.
    const double theta = 2 * kPi * m_wave;
    return base + 5 * std::sin(3.2 * kPi * x / w + theta + phase) +
           2.2 * std::sin(7 * kPi * x / w - 2 * theta + phase);
}

void LakePainter::paint(QPainter& g, QSizeF size) const
{
    const double W = size.width();
    const double H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    g.setRenderHint(QPainter::Antialiasing);
    const double p = std::clamp(m_pollution, 0.0, 1.0);
    const double c = 1 - p;
    const double d = 0.15 * H;
    const double A = 0.88 * H;
    const double theta = 2 * kPi * m_wave;
    g.setPen(Qt::NoPen);

    // Rounded corners: the still water and the bed round their lower corners themselves. What
    // moves keeps clear of the corners in a lake of the sizes the screen gives it (the surface
    // lies below the upper corners, the bubbles and splashes inside the lower ones); a smaller
    // lake is clipped to its rounded box.
    double corner = std::min({m_corner, 0.5 * W, 0.1 * H});  // the bed reaches down to 0.9 H
    if (corner > 0 && (d - 13.5 < corner || 0.07 * W - 5 < corner)) {
        QPainterPath box;
        box.addRoundedRect(QRectF(0, 0, W, H), corner, corner);
        g.setClipPath(box, Qt::IntersectClip);
        corner = 0;  // the clip rounds the still parts too
    }
    // Closes `path` along the lake's foot from its right edge at `top` to its left edge, round
    // the lower corners.
    const auto closeAlongFoot = [&](QPainterPath& path) {
        if (corner > 0) {
            path.lineTo(W, H - corner);
            path.arcTo(QRectF(W - 2 * corner, H - 2 * corner, 2 * corner, 2 * corner), 0, -90);
            path.lineTo(corner, H);
            path.arcTo(QRectF(0, H - 2 * corner, 2 * corner, 2 * corner), 270, -90);
        } else {
            path.lineTo(W, H);
            path.lineTo(0, H);
        }
        path.closeSubpath();
    };

    // Sun.
    const QPointF sun(0.87 * W, 0.075 * H);
    g.setBrush(withAlpha(QColor::fromRgba(0xFFFFD166), 0.28));
    g.drawEllipse(sun, 0.052 * W, 0.052 * W);
    g.setBrush(withAlpha(QColor::fromRgba(0xFFFFD166), 0.55));
    g.drawEllipse(sun, 0.032 * W, 0.032 * W);
    g.setBrush(QColor::fromRgba(0xFFFFEDBF));
    g.drawEllipse(sun, 0.017 * W, 0.017 * W);

    // The waves are long and low (the shortest is over a quarter of the width long, 2.2 high):
    // chords 16 wide stay within a twentieth of a pixel of them, and the fills and strokes
    // along them cost by the segment.
    constexpr double kStep = 16;
    auto surfacePath = [&](double base, double phase, double step) {
        QPainterPath path(QPointF(0, surfaceY(0, W, base, phase)));
        for (double x = step; x < W; x += step)
            path.lineTo(x, surfaceY(x, W, base, phase));
        path.lineTo(W, surfaceY(W, W, base, phase));
        return path;
    };

    // The water below the deepest trough of the surface (d + 7.2) and the bed stand still, so
    // they are drawn first and kept between frames as the still face; what the waves move is
    // drawn over them. The water and the far band under it are split on a whole device row, so
    // their two fills meet without a seam.
    const double split = [&] {
        const QTransform& device = g.deviceTransform();
        if (device.type() > QTransform::TxScale || device.m22() <= 0)
            return d + 9;
        const double row = std::ceil(device.map(QPointF(0, d + 7.2)).y()) + 1;
        return (row - device.dy()) / device.m22();
    }();
    // Below the split: the far band's still foot (it shows only at the water's smoothed side
    // edges) and the deep water, as paths, so their side edges are smoothed as the surface's
    // paths smooth theirs.
    const QColor bandColour = withAlpha(blend(0xFFC6EFFA, 0xFFB3B475, p), 0.6);
    if (d + 26 > split) {
        QPainterPath foot;
        foot.addRect(QRectF(0, split, W, d + 26 - split));
        g.setBrush(bandColour);
        g.drawPath(foot);
    }
    ensureShaders(size, p, c, d);
    g.setBrush(shaders().water);
    if (split < H - corner) {
        QPainterPath deep(QPointF(0, split));
        deep.lineTo(W, split);
        closeAlongFoot(deep);
        g.drawPath(deep);
    }

    // Lake bed and pebbles, clear of the shafts and currents above them.
    QPainterPath bed(QPointF(0, A));
    for (double x = 8; x < W; x += 8)
        bed.lineTo(x, A + 0.02 * H * std::sin(2.6 * kPi * x / W));
    bed.lineTo(W, A + 0.02 * H * std::sin(2.6 * kPi));
    closeAlongFoot(bed);
    g.setBrush(blend(0xFFF0DFAF, 0xFF6E6234, p));
    g.drawPath(bed);
    g.setBrush(blend(0xFFCDB98A, 0xFF544B2C, p));
    for (int i = 0; i < 5; ++i)
        g.drawEllipse(QPointF((0.09 + 0.21 * i) * W, A + 0.055 * H), 0.035 * W, 0.0175 * H);

    // The far band and the water under the moving surface, each filled down to the split.
    const auto surfacePoints = [&](double base, double phase) {
        std::vector<QPointF> points;
        points.reserve(size_t(W / kStep) + 2);
        for (double x = 0; x < W; x += kStep)
            points.emplace_back(x, surfaceY(x, W, base, phase));
        points.emplace_back(W, surfaceY(W, W, base, phase));
        return points;
    };
    const double bandBottom = std::min(d + 26, split);
    const QTransform toDevice = g.deviceTransform();
    // Where the view only moves and scales, both are written straight onto the pixels column by
    // column from the surface down (Qt would rasterise and blend two long wavy shapes); the water
    // takes its gradient's colour of each row from a one-pixel column filled with the gradient,
    // kept while the rows stay where they are.
    const bool layered =
        bandBottom == split && toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0
        && platform::ui::writePixels(
            g, QRectF(0, d - 13.5, W, split - d + 13.5),
            [band = surfacePoints(d - 5, 2.1), body = surfacePoints(d, 0), bandColour, split,
             top = d - 13.5](QPainter& q, const QRectF&, QImage& image) {
                const QTransform toImage = q.deviceTransform();
                const int bottom = std::min(image.height(), int(std::lround(toImage.map(QPointF(0, split)).y())));
                const int first = std::clamp(int(std::floor(toImage.map(QPointF(0, top)).y())), 0, std::max(0, bottom));
                if (bottom <= first)
                    return;
                const std::vector<quint32>& waterRows = waterColumn(toImage, first, bottom);
                const std::vector<quint32> bandRows(size_t(bottom), qPremultiply(bandColour.rgba()));
                std::vector<QPointF> bandLine(band.size()), bodyLine(body.size());
                for (size_t i = 0; i < band.size(); ++i)
                    bandLine[i] = toImage.map(band[i]);
                for (size_t i = 0; i < body.size(); ++i)
                    bodyLine[i] = toImage.map(body[i]);
                const platform::ui::PolylineFill fills[] = {{bandLine, bandRows}, {bodyLine, waterRows}};
                platform::ui::fillBelowPolylines(image, fills, bottom);
            });
    if (!layered) {
        QPainterPath band = surfacePath(d - 5, 2.1, kStep);
        band.lineTo(W, bandBottom);
        band.lineTo(0, bandBottom);
        band.closeSubpath();
        g.setBrush(bandColour);
        g.drawPath(band);

        QPainterPath body = surfacePath(d, 0, kStep);
        body.lineTo(W, split);
        body.lineTo(0, split);
        body.closeSubpath();
        g.setBrush(shaders().water);
        g.drawPath(body);
    }

    // Light shafts from the sun, widening downwards. Each keeps its shape and only sways from
    // side to side, so it is blitted from a kept image per eighth of a pixel it falls on.
    if (c > 0.12) {
        for (int i = 0; i < 3; ++i) {
            const double h = 0.026 * W + 0.006 * W * i;
            const double shift = (0.1 + 0.035 * i) * W;
            const double yb = d + (0.58 + 0.06 * i) * H;
            const QPointF top = platform::ui::nearestEighth(
                g, QPointF(0.87 * W - 0.085 * W * i + 0.012 * W * std::sin(1.9 * i + theta), d - 2));
            const double m = top.x();
            const double key[] = {h, shift, yb - top.y(), W, H, p, top.y() - d};
            const QRectF reach(m - 2.4 * h - shift - 1, top.y() - 1, 3.4 * h + shift + 2, yb - top.y() + 2);
            platform::ui::paintPart(g, key, top, reach, [&](QPainter& q) {
                q.setPen(Qt::NoPen);
                q.setBrush(shaders().light);
                q.drawPolygon(QPolygonF({QPointF(m - h, top.y()), QPointF(m + h, top.y()),
                                         QPointF(m + 2.4 * h - shift, yb), QPointF(m - 2.4 * h - shift, yb)}));
            });
        }
    }

    // Currents: three of one look, two waves across the lake that only slide sideways as the
    // wave runs (v + 3.5 sin(4π(x + s) / W)). So one stroke a wave longer than the lake is kept
    // as an image per eighth of a pixel it falls on, and each current shows the lake's width of
    // it from where its slide has got to.
    const QPen current(white(0.12 + 0.12 * c), 2);
    const double period = W / 2;
    const double stripKey[] = {W, double(current.color().rgba())};
    for (int i = 0; i < 3; ++i) {
        const double v = d + (0.24 + 0.25 * i) * (A - d);
        const double slide = std::fmod((theta + i) * W / (4 * kPi), period);
        const QPointF origin = platform::ui::nearestEighth(g, QPointF(-slide, v));
        const double length = W + period + 2 * kStep;
        const QRectF reach(origin.x() - 3, origin.y() - 6.5, length + 6, 13);
        g.save();
        g.setClipRect(QRectF(0, v - 8, W, 16), Qt::IntersectClip);
        platform::ui::paintPart(g, stripKey, origin, reach, [&](QPainter& q) {
            QPainterPath line(origin);
            for (double x = kStep; x <= length; x += kStep)
                line.lineTo(origin.x() + x, origin.y() + 3.5 * std::sin(4 * kPi * x / W));
            strokeLine(q, line, current);
        });
        g.restore();
    }
    g.setPen(Qt::NoPen);

    // Murk: two staggered rows of drifting clouds.
    // All six are one look, each blitted from a kept image per eighth of a pixel it falls on.
    if (p > 0.02) {
        const QColor murk = withAlpha(QColor::fromRgba(0xFF3D3E18), 0.3 * p);
        const double rx = 0.085 * W;
        const double ry = 0.045 * H;
        const double key[] = {rx, ry, double(murk.rgba())};
        for (int i = 0; i < 6; ++i) {
            const double phi = 1.1 * i + theta;
            const QPointF centre = platform::ui::nearestEighth(
                g, QPointF((0.12 + 0.155 * i) * W + 0.02 * W * std::sin(phi),
                           d + (0.22 + 0.28 * (i % 3)) * (A - d) + 4 * std::cos(phi)));
            platform::ui::paintPart(g, key, centre, QRectF(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, 2 * ry + 2),
                                    [&](QPainter& q) {
                                        q.setPen(Qt::NoPen);
                                        q.setBrush(murk);
                                        q.drawEllipse(centre, rx, ry);
                                    });
        }
    }

    // Small round marks (bubbles, sparkles, droplets, rings) are written straight onto small
    // layers where the view only moves and scales alike on both axes.
    const QTransform device = g.deviceTransform();
    const bool marksFit = device.type() <= QTransform::TxScale && device.m11() > 0
                          && std::abs(device.m11() - device.m22()) <= 1e-9 * device.m11() && g.opacity() == 1
                          && g.compositionMode() == QPainter::CompositionMode_SourceOver;

    // Bubbles rising from the bed once per wave.
    if (c > 0.02) {
        for (int i = 0; i < 9; ++i) {
            const double m = std::fmod(0.107 * i, 0.86);
            const double r = std::fmod(0.11 * i + m_wave, 1.0);
            const double radius = (i % 3) + 1.6 + 1.2 * r;
            dot(g, QPointF((m + 0.07) * W, A - (A - d) * r), radius, white(0.5 * c * (1 - 0.6 * r)), marksFit);
        }
    }

    // Sparkles on the surface, each twinkling twice a wave.
    if (c > 0.15) {
        const double at[] = {0.08, 0.27, 0.45, 0.66, 0.9};
        for (int i = 0; i < 5; ++i) {
            const double s = std::sin(1.7 * i + 4 * kPi * m_wave);
            if (s <= 0)
                continue;
            dot(g, QPointF(at[i] * W, surfaceY(at[i] * W, W, d) - 3), 1.7, white(0.5 * s * c), marksFit);
        }
    }

    // The surface line and the ripple line under it.
    strokeLine(g, surfacePath(d, 0, kStep),
               QPen(white(0.38 + 0.28 * c), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    strokeLine(g, surfacePath(d + 7, 1.2, kStep),
               QPen(white(0.16 + 0.16 * c), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setPen(Qt::NoPen);

    // Splashes: a ring, and for a sorted item a second ring and four droplets. Where a layer
    // fits, each splash is written onto a layer of its own: its rings stroked from their
    // distance to the ellipse (as a fine polygon) and its droplets from their distance to their
    // centre, which costs a small share of Qt's stroker and rasteriser for the same pixels.
    for (const WcSplashLook& s : *m_splashes) {
        const WcSplashShape shape = splashShape(s, W, H);
        const double rx = shape.rings[0].rx, ry = shape.rings[0].ry;
        const double margin = shape.stroke / 2 + 2;
        const QRectF reach = QRectF(shape.centre.x() - rx - margin, shape.centre.y() - ry - margin, 2 * (rx + margin),
                                    2 * (ry + margin))
                                 .united(shape.dropletReach());
        const bool layered = marksFit && platform::ui::writePixels(g, reach, [shape](QPainter& q, const QRectF&, QImage& image) {
            drawSplashOnLayer(q, image, shape);
        });
        if (!layered)
            drawSplash(g, shape);
    }
}

}  // namespace zirvel::wc
