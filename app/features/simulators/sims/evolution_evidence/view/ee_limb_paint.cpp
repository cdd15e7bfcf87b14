#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kPale = 0xFFDCD6CC;

QRgb kindColour(EeBoneKind kind)
{
    switch (kind) {
    case EeBoneKind::humerus:
        return 0xFFF4C430;
    case EeBoneKind::radius:
        return 0xFF4CAF6A;
    case EeBoneKind::ulna:
        return 0xFF2E7D32;
    case EeBoneKind::carpus:
        return 0xFF3D84C6;
    case EeBoneKind::metacarpal:
        return 0xFFF06292;
    case EeBoneKind::phalanx:
        break;
    }
    return 0xFFD94B3D;
}

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * std::clamp(alpha, 0.0, 1.0));
    return q;
}

double len(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

constexpr double kEdge = 1.5;  // the ink rim around every bone
constexpr double kThinBone = 5;

// The outline of one long bone, grown by `grow` on every side: a shaft that widens to a rounded
// knob at each end.
QPainterPath boneOutline(QPointF a, QPointF b, double w, double grow)
{
    const double L = len(b - a);
    const QPointF u = (b - a) / L;
    const QPointF n(-u.y(), u.x());
    const double c = 0.6 * w;
    const double s = 0.4 * w;
    const auto half = [c, s](double e) {
        const double m = std::min(e, 1 - e);
        if (m >= 0.2)
            return s;
        return std::pow(1 - m / 0.2, 1.6) * (c - s) + s;
    };
    // One side (+1 or -1) of the shaft from the base to the tip, each point moved by `grow`
    // across the side's own slope, which steepens near the knobs.
    const auto side = [&](double sign) {
        std::array<QPointF, 15> q;
        for (int i = 0; i <= 14; ++i) {
            const double e = i / 14.0;
            q[std::size_t(i)] = a + u * (e * L) + n * (sign * half(e));
        }
        if (grow == 0)
            return q;
        std::array<QPointF, 15> out;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const QPointF t = q[std::min<std::size_t>(i + 1, 14)] - q[i == 0 ? 0 : i - 1];
            const double tl = len(t);
            const QPointF normal = tl > 0 ? QPointF(-t.y(), t.x()) / tl : n;
            out[i] = q[i] + normal * (sign * grow);
        }
        return out;
    };
    const auto plus = side(1);
    const auto minus = side(-1);
    QPainterPath path;
    path.moveTo(plus[0]);
    for (std::size_t i = 1; i < plus.size(); ++i)
        path.lineTo(plus[i]);
    // The rounded distal end: half a turn about the tip.
    const double ang = std::atan2(n.y(), n.x()) * 180 / M_PI;
    const double r = c + grow;
    path.arcTo(QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r), -ang, 180);
    for (int i = 14; i >= 0; --i)
        path.lineTo(minus[std::size_t(i)]);
    path.arcTo(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), -ang + 180, 180);
    path.closeSubpath();
    return path;
}

// The area a round-capped line of width 2r from p0 to p1 covers.
QPainterPath capsule(QPointF p0, QPointF p1, double r)
{
    const double L = len(p1 - p0);
    const QPointF u = L > 0 ? (p1 - p0) / L : QPointF(1, 0);
    const QPointF n(-u.y(), u.x());
    const double ang = std::atan2(n.y(), n.x()) * 180 / M_PI;
    QPainterPath path;
    path.moveTo(p0 + n * r);
    path.lineTo(p1 + n * r);
    path.arcTo(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r), -ang, 180);
    path.lineTo(p0 - n * r);
    path.arcTo(QRectF(p0.x() - r, p0.y() - r, 2 * r, 2 * r), -ang + 180, 180);
    path.closeSubpath();
    return path;
}

// The share of a pixel (a unit square about its centre) on the inner side of a straight edge
// `q` pixels beyond its centre, the edge's normal having components of sizes `na` ≥ `nb`: the
// box filter Qt's rasteriser applies, exact for an edge at any slope.
inline float edgeCover(float q, float na, float nb)
{
    const float h2 = 0.5f * (na + nb);
    if (q <= -h2)
        return 0;
    if (q >= h2)
        return 1;
    const float h1 = 0.5f * (na - nb);
    if (q <= -h1)
        return (q + h2) * (q + h2) / (2 * na * nb);
    if (q >= h1)
        return 1 - (h2 - q) * (h2 - q) / (2 * na * nb);
    return 0.5f + q / na;
}

inline quint32 overPixel(quint32 pixel, quint32 premultiplied, float cover)
{
    const auto c = quint32(cover * 255 + 0.5f);
    if (c == 0)
        return pixel;
    const quint32 source = c == 255 ? premultiplied : ui::premultipliedByteMul(premultiplied, c);
    return source + ui::premultipliedByteMul(pixel, 255 - qAlpha(source));
}

// The pixels of row `y` (their centres at y + 0.5) that may lie within `r` of the segment
// p0–p1, as the columns [from, to) of an image `width` wide; with `inner`, only those whose
// centres surely do. Empty when none.
std::pair<int, int> capsuleRow(QPointF p0, QPointF p1, double r, int y, int width, bool inner = false)
{
    if (r <= 0)
        return {0, 0};
    const double cy = y + 0.5;
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    const auto disc = [&](QPointF c) {
        const double dy = cy - c.y();
        if (std::abs(dy) > r)
            return;
        const double dx = std::sqrt(r * r - dy * dy);
        lo = std::min(lo, c.x() - dx);
        hi = std::max(hi, c.x() + dx);
    };
    disc(p0);
    disc(p1);
    // The band between the two ends, as an interval of x from each pair of its sides.
    const QPointF v = p1 - p0;
    const double L = std::sqrt(v.x() * v.x() + v.y() * v.y());
    if (L > 1e-9) {
        const QPointF u = v / L;
        const QPointF n(-u.y(), u.x());
        double from = std::numeric_limits<double>::lowest(), to = std::numeric_limits<double>::max();
        bool empty = false;
        // lowK <= (x - p0.x) * kx + (cy - p0.y) * ky <= highK
        const auto keep = [&](double kx, double ky, double lowK, double highK) {
            const double rest = (cy - p0.y()) * ky;
            if (std::abs(kx) < 1e-12) {
                if (rest < lowK || rest > highK)
                    empty = true;
                return;
            }
            double x0 = p0.x() + (lowK - rest) / kx, x1 = p0.x() + (highK - rest) / kx;
            if (x0 > x1)
                std::swap(x0, x1);
            from = std::max(from, x0);
            to = std::min(to, x1);
        };
        keep(u.x(), u.y(), 0, L);
        keep(n.x(), n.y(), -r, r);
        if (!empty && from <= to) {
            lo = std::min(lo, from);
            hi = std::max(hi, to);
        }
    }
    if (lo > hi)
        return {0, 0};
    const int a = std::max(0, inner ? int(std::ceil(lo - 0.5)) : int(std::floor(lo - 0.5)));
    const int b = std::min(width, inner ? int(std::floor(hi - 0.5)) + 1 : int(std::ceil(hi + 0.5)));
    return {a, std::max(a, b)};
}

// Paints one shape straight into `image` by each pixel's signed distance to its outline
// (negative inside): its fill, then, where `rim` > 0, a rim of `ink` `rim` either side of the
// outline, as Qt fills a path and strokes it with a pen twice `rim` wide. `rows(y)` gives the
// columns [from, to) of row y the shape may touch; `distance(px, py, gx, gy)` the distance at
// the pixel centre (px, py), setting the outline's outward normal there. A straight edge's
// share of a pixel is the exact area Qt's rasteriser gives it.
struct RowSpan {
    int from = 0, to = 0;            // the columns the shape may touch
    int innerFrom = 0, innerTo = 0;  // of those, the ones it surely covers past its rim
};

template <class Rows, class Shape>
void paintByDistance(QImage& image, int y0, int y1, const Rows& rows, Shape& shape, quint32 fill,
                     quint32 ink, float rim)
{
    const float far = rim + 0.75f;  // beyond this a pixel lies wholly outside the rim
    const bool opaque = qAlpha(fill) == 255;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, image.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        const RowSpan span = rows(y);
        if (span.from >= span.to)
            continue;
        auto* row = reinterpret_cast<quint32*>(const_cast<uchar*>(image.constScanLine(y)));
        const float py = float(y) + 0.5f;
        const int innerFrom = std::clamp(span.innerFrom, span.from, span.to);
        const int innerTo = std::clamp(span.innerTo, innerFrom, span.to);
        for (int x = innerFrom; x < innerTo; ++x)
            row[x] = opaque ? fill : overPixel(row[x], fill, 1);
        for (int x = span.from; x < span.to; ++x) {
            if (x == innerFrom && innerTo > innerFrom) {
                x = innerTo - 1;
                continue;
            }
            const float sd = shape.at(float(x) + 0.5f, py);
            if (sd >= far)
                continue;
            if (sd <= -far && opaque) {
                row[x] = fill;
                continue;
            }
            float gx = 0, gy = 0;
            shape.normal(gx, gy);
            const float na = std::max(std::abs(gx), std::abs(gy));
            const float nb = std::min(std::abs(gx), std::abs(gy));
            quint32 pixel = overPixel(row[x], fill, edgeCover(-sd, na, nb));
            if (rim > 0)
                pixel = overPixel(pixel, ink, edgeCover(rim - sd, na, nb) - edgeCover(-rim - sd, na, nb));
            row[x] = pixel;
        }
    }
}

// One long bone drawn by distance straight into the pixels `painter` fills, as Qt fills its
// outline in `colour` and strokes it with the rim's pen, with the shine when it has one: each
// pixel's share of the bone and of the rim follows from its distance to the outline (the shaft's
// sides as straight pieces between the outline's points, the knobs as half discs about the
// ends). False, with nothing drawn, where the painter's pixels cannot be written so.
bool paintBoneByDistance(QPainter& p, QPointF a, QPointF b, QRgb colour, double w)
{
    const double c = 0.6 * w;
    const double reachOut = c + kEdge / 2 + 1.5;
    const QRectF reach = QRectF(a, b).normalized().adjusted(-reachOut, -reachOut, reachOut, reachOut);
    if (p.opacity() < 1)
        return false;
    QImage* image = ui::paintedImageWithin(p, reach);
    if (!image)
        return false;
    const QTransform t = p.deviceTransform();
    const double k = std::abs(t.m11());
    const QPointF A = t.map(a), B = t.map(b);
    const double L = len(B - A);
    if (L < 0.5 * k)
        return true;
    const QPointF u = (B - A) / L;
    const QPointF n(-u.y(), u.x());
    const double W = w * k;
    const double C = 0.6 * W, S = 0.4 * W;
    // The outline's half widths at its 15 points and, for each piece between two, its slope and
    // the factor that turns a distance across the shaft into one along the side's normal.
    std::array<float, 15> half;
    for (int i = 0; i <= 14; ++i) {
        const double e = i / 14.0;
        const double m = std::min(e, 1 - e);
        half[std::size_t(i)] = float(m >= 0.2 ? S : std::pow(1 - m / 0.2, 1.6) * (C - S) + S);
    }
    const float step = float(L / 14);
    std::array<float, 14> slope, across;
    for (std::size_t i = 0; i < 14; ++i) {
        slope[i] = (half[i + 1] - half[i]) / step;
        across[i] = 1 / std::sqrt(1 + slope[i] * slope[i]);
    }
    const float rim = float(kEdge / 2 * k);
    const quint32 ink = kInk;  // opaque, so premultiplied as it stands
    // Within this of the axis a pixel lies past the rim inside the bone wherever the shaft's
    // sides slope most: the shaft is nowhere narrower than S, nor a knob.
    const float steepest = *std::min_element(across.begin(), across.end());
    const double inside = S - (rim + 0.75) / steepest - 0.01;
    // The shine: a round-capped line a little off the bone's axis, white at half opacity.
    const bool shine = 0.4 * w >= 2;
    const double shineR = std::max(0.14 * W, 1.2 * k) / 2;
    const QPointF s0 = A + u * (0.22 * L) + n * (0.18 * W);
    const QPointF s1 = A + u * (0.78 * L) + n * (0.18 * W);
    const quint32 white = qPremultiply(qRgba(255, 255, 255, 128));
    const QRect bounds = image->rect();
    const double R = C + rim + 1.0;
    const int y0 = int(std::floor(std::min(A.y(), B.y()) - R));
    const int y1 = int(std::ceil(std::max(A.y(), B.y()) + R));
    // The distance to the outline: the shaft's sides between the outline's points, a half disc
    // about each end.
    struct Bone {
        float ux, uy, nx, ny, ax, ay, L, C, step, perStep;
        const std::array<float, 15>& half;
        const std::array<float, 14>& slope;
        const std::array<float, 14>& across;
        // What `normal` needs of the last pixel asked about.
        float ex = 0, ey = 0, r = 0, sign = 1;
        std::size_t i = 0;
        bool knob = false;

        float at(float x, float y)
        {
            const float px = x - ax, py = y - ay;
            const float along = px * ux + py * uy;
            knob = along <= 0 || along >= L;
            if (knob) {
                ex = along <= 0 ? px : px - L * ux;
                ey = along <= 0 ? py : py - L * uy;
                r = std::sqrt(ex * ex + ey * ey);
                return r - C;
            }
            const float side = px * nx + py * ny;
            i = std::size_t(std::min(int(along * perStep), 13));
            const float h = half[i] + slope[i] * (along - float(i) * step);
            sign = side < 0 ? -1.0f : 1.0f;
            return (std::abs(side) - h) * across[i];
        }
        void normal(float& gx, float& gy) const
        {
            if (knob) {
                gx = r > 0 ? ex / r : nx;
                gy = r > 0 ? ey / r : ny;
                return;
            }
            // Across the shaft, tilted back by the side's slope.
            gx = (sign * nx - slope[i] * ux) * across[i];
            gy = (sign * ny - slope[i] * uy) * across[i];
        }
    };
    Bone bone{float(u.x()), float(u.y()), float(n.x()), float(n.y()), float(A.x()), float(A.y()),
              float(L), float(C), step, 1 / step, half, slope, across};
    const int width = bounds.width();
    paintByDistance(
        *image, y0, y1,
        [&](int y) {
            const auto [from, to] = capsuleRow(A, B, R, y, width);
            const auto [innerFrom, innerTo] = capsuleRow(A, B, inside, y, width, true);
            return RowSpan{from, to, innerFrom, innerTo};
        },
        bone, colour, ink, rim);
    if (!shine)
        return true;
    // The shine over the bone, by its distance to its own axis.
    const float s0x = float(s0.x()), s0y = float(s0.y());
    const float svx = float(s1.x() - s0.x()), svy = float(s1.y() - s0.y());
    const float sl2 = std::max(1e-6f, svx * svx + svy * svy);
    struct Line {
        float x0, y0, vx, vy, l2, r;
        float ox = 0, oy = 0, d = 0;
        float at(float x, float y)
        {
            const float qx = x - x0, qy = y - y0;
            const float t = std::clamp((qx * vx + qy * vy) / l2, 0.0f, 1.0f);
            ox = qx - vx * t;
            oy = qy - vy * t;
            d = std::sqrt(ox * ox + oy * oy);
            return d - r;
        }
        void normal(float& gx, float& gy) const
        {
            gx = d > 0 ? ox / d : 1.0f;
            gy = d > 0 ? oy / d : 0.0f;
        }
    };
    Line line{s0x, s0y, svx, svy, sl2, float(shineR)};
    paintByDistance(
        *image, int(std::floor(std::min(s0.y(), s1.y()) - shineR - 1)),
        int(std::ceil(std::max(s0.y(), s1.y()) + shineR + 1)),
        [&](int y) {
            const auto [from, to] = capsuleRow(s0, s1, shineR + 1.0, y, width);
            const auto [innerFrom, innerTo] = capsuleRow(s0, s1, shineR - 0.75, y, width, true);
            return RowSpan{from, to, innerFrom, innerTo};
        },
        line, white, 0, 0);
    return true;
}

// One long bone with its ink rim and a shine along it. Qt strokes a pen by building and
// flattening an outline around the path, which costs far more than the rim's pixels; the rim is
// the same area as the band between the outline grown and shrunk by half its width, so the bone
// is filled twice instead: ink over the grown outline, then its colour over the shrunk one.
// `stroked` draws it with Qt's pen, as the picture this must match.
void paintBone(QPainter& p, QPointF a, QPointF b, QRgb colour, double w, bool stroked)
{
    if (len(b - a) < 0.5)
        return;
    const QPointF u = (b - a) / len(b - a);
    const QPointF n(-u.y(), u.x());
    const double L = len(b - a);
    if (!stroked && w >= kThinBone && paintBoneByDistance(p, a, b, colour, w))
        return;
    // Where Qt fills it: on a bone this thin the rim is most of it, and two bands anti-aliased
    // over each other stray visibly from the stroke, so those few keep Qt's pen.
    stroked = stroked || w < kThinBone;
    if (stroked) {
        p.setBrush(QColor::fromRgba(colour));
        QPen edge(QColor::fromRgba(kInk), kEdge);
        edge.setJoinStyle(Qt::RoundJoin);
        p.setPen(edge);
        p.drawPath(boneOutline(a, b, w, 0));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawPath(boneOutline(a, b, w, kEdge / 2));
        p.setBrush(QColor::fromRgba(colour));
        p.drawPath(boneOutline(a, b, w, -kEdge / 2));
    }
    if (0.4 * w >= 2) {
        const double width = std::max(0.14 * w, 1.2);
        const QPointF p0 = a + u * (0.22 * L) + n * (0.18 * w);
        const QPointF p1 = a + u * (0.78 * L) + n * (0.18 * w);
        const QColor shineColour(255, 255, 255, 128);
        if (stroked) {
            QPen shine(shineColour, width);
            shine.setCapStyle(Qt::RoundCap);
            p.setPen(shine);
            p.setBrush(Qt::NoBrush);
            p.drawLine(p0, p1);
        } else {
            p.setBrush(shineColour);
            p.drawPath(capsule(p0, p1, width / 2));
        }
    }
}

// The carpus as two rows of four small bones across the wrist: ellipses, drawn by distance
// straight into the painter's pixels where it may, else filled and stroked by Qt.
void paintCarpals(QPainter& p, QPointF a, QPointF b, QRgb colour, double w, bool stroked)
{
    const double L = len(b - a);
    const QPointF u = L > 0 ? (b - a) / L : QPointF(0, 1);
    const double rho = std::atan2(u.x(), -u.y()) * 180 / M_PI;
    const double hl = std::max(0.29 * L, 1.2);
    const double reachOut = std::max(hl, 0.154 * w + 1.2) + w + kEdge;
    const QRectF reach = QRectF(a, b).normalized().adjusted(-reachOut, -reachOut, reachOut, reachOut);
    QImage* image = stroked || p.opacity() < 1 ? nullptr : ui::paintedImageWithin(p, reach);
    const QTransform t = p.deviceTransform();
    const double k = std::abs(t.m11());
    // The ellipses' axes in device pixels: the first across the wrist, the second along it.
    const double turn = rho * M_PI / 180;
    const float e1x = float(std::cos(turn)), e1y = float(std::sin(turn));
    const float e2x = -e1y, e2y = e1x;
    QPen edge(QColor::fromRgba(kInk), kEdge);
    edge.setJoinStyle(Qt::RoundJoin);
    for (int i = 0; i < 2; ++i) {
        const QPointF row = a + u * ((0.5 * i + 0.25) * L);
        for (int j = 0; j < 4; ++j) {
            const QPointF centre = row + QPointF(-u.y(), u.x()) * ((j - 1.5) * w / 4);
            const double hw = std::max(((i + j) % 2 ? 0.154 : 0.125) * w, 1.2);
            if (image) {
                const QPointF c = t.map(centre);
                const float cx = float(c.x()), cy = float(c.y());
                const float rx = float(hw * k), ry = float(hl * k);
                const double out = std::max(rx, ry) + kEdge * k + 1;
                const int x0 = std::max(0, int(std::floor(c.x() - out)));
                const int x1 = std::min(image->width(), int(std::ceil(c.x() + out)));
                // To first order from the ellipse's equation: exact on it, close across a rim.
                struct Oval {
                    float cx, cy, e1x, e1y, e2x, e2y, rx, ry;
                    float dx = 0, dy = 0, k1 = 0;
                    float at(float x, float y)
                    {
                        const float lx = (x - cx) * e1x + (y - cy) * e1y;
                        const float ly = (x - cx) * e2x + (y - cy) * e2y;
                        const float qx = lx / rx, qy = ly / ry;
                        const float k0 = std::sqrt(qx * qx + qy * qy);
                        dx = qx / rx;
                        dy = qy / ry;
                        k1 = std::sqrt(dx * dx + dy * dy);
                        return k1 < 1e-6f ? -1e6f : k0 * (k0 - 1) / k1;
                    }
                    void normal(float& gx, float& gy) const
                    {
                        gx = k1 < 1e-6f ? 1.0f : (dx * e1x + dy * e2x) / k1;
                        gy = k1 < 1e-6f ? 0.0f : (dx * e1y + dy * e2y) / k1;
                    }
                };
                Oval oval{cx, cy, e1x, e1y, e2x, e2y, rx, ry};
                paintByDistance(
                    *image, int(std::floor(c.y() - out)), int(std::ceil(c.y() + out)),
                    [x0, x1](int) { return RowSpan{x0, x1, 0, 0}; },
                    oval, colour, kInk, float(kEdge / 2 * k));
                continue;
            }
            p.save();
            p.translate(centre);
            p.rotate(rho);
            if (stroked) {
                p.setPen(edge);
                p.setBrush(QColor::fromRgba(colour));
                p.drawEllipse(QPointF(0, 0), hw, hl);
            } else {
                // As a long bone: ink grown by half the rim, its colour shrunk by as much.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor::fromRgba(kInk));
                p.drawEllipse(QPointF(0, 0), hw + kEdge / 2, hl + kEdge / 2);
                p.setBrush(QColor::fromRgba(colour));
                p.drawEllipse(QPointF(0, 0), hw - kEdge / 2, hl - kEdge / 2);
            }
            p.restore();
        }
    }
}

void divider(QPainter& p, QSizeF size)
{
    eeDivider(p, size);
}

const EeBone* lastOfDigit(const std::vector<EeBone>& bones, int digit)
{
    const EeBone* last = nullptr;
    for (const EeBone& b : bones)
        if (b.digit == digit)
            last = &b;
    return last;
}

QPainterPath& skinPath()
{
    static QPainterPath path;
    return path;
}

// Strokes `path` with a round pen `width` wide: by distance straight into the pixels the painter
// fills where it may (Qt strokes a curved outline by building and flattening the outline of its
// pen, several times the work of the pixels it covers), else with Qt's pen.
void strokeRound(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    const QTransform t = p.deviceTransform();
    const double k = std::abs(t.m11());
    const QRectF reach = path.controlPointRect().adjusted(-width, -width, width, width);
    QImage* image = width * k > 1 && p.opacity() >= 1 ? ui::paintedImageWithin(p, reach) : nullptr;
    if (image) {
        const ui::RoundStroke stroke{colour, width * k};
        for (const QPolygonF& line : path.toSubpathPolygons(t))
            ui::strokeRoundPolyline(*image, std::span<const QPointF>(line.constData(), std::size_t(line.size())),
                                    std::span<const ui::RoundStroke>(&stroke, 1));
        return;
    }
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void skin(QPainter& p, EeAnimal animal, const std::vector<EeBone>& bones, const EeLimbFit& fit,
          double t, EeLimbPaintStats* stats)
{
    if (t <= 0.02)
        return;
    QPainterPath& path = skinPath();
    path.clear();
    if (animal == EeAnimal::bat) {
        const QPointF wrist = fit.toPx(bones[1].tip);
        std::array<QPointF, 4> tips;
        for (int d = 1; d <= 4; ++d)
            tips[std::size_t(d - 1)] = fit.toPx(lastOfDigit(bones, d)->tip);
        const QPointF m = lastOfDigit(bones, 4)->tip;
        const QPointF trailing = fit.toPx(QPointF(0.683 * m.x(), 0.424 * m.y()));
        path.moveTo(fit.toPx(QPointF(-0.092, 0.062)));
        path.quadTo(fit.toPx(QPointF(-0.28, 0.6)), wrist);
        path.lineTo(tips[0]);
        const auto toward = [&wrist](QPointF from, QPointF to) {
            const QPointF mid = (from + to) / 2;
            return mid + (wrist - mid) * 0.3;
        };
        for (std::size_t i = 1; i < 4; ++i)
            path.quadTo(toward(tips[i - 1], tips[i]), tips[i]);
        path.quadTo(toward(tips[3], trailing), trailing);
        path.lineTo(fit.toPx(QPointF(0.155, 0.031)));
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(0xFFE6D2C0, 0.88 * t));
        p.drawPath(path);
        strokeRound(p, path, rgba(0xFFB49883, t), 1.5);
    } else if (animal == EeAnimal::whale) {
        QRectF box;
        bool any = false;
        for (std::size_t i = 1; i < bones.size(); ++i) {
            if (!bones[i].present())
                continue;
            const QRectF r = QRectF(fit.toPx(bones[i].base), fit.toPx(bones[i].tip)).normalized();
            box = any ? box.united(r) : r;
            any = true;
        }
        if (!any)
            return;
        box.adjust(-10, -10, 10, 10);
        const double l = box.left(), tp = box.top(), r = box.right(), bt = box.bottom();
        const double cx = box.center().x(), cy = box.center().y();
        const QPointF start = fit.toPx(QPointF(0, 0));
        path.moveTo(start);
        path.quadTo(r + 6, tp, r, cy);
        path.quadTo(r - 4, bt + 8, cx, bt + 6);
        path.quadTo(l - 6, bt - 6, l, cy);
        path.quadTo(l - 4, tp, start.x(), start.y());
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(0xFFDCE3EA, 0.92 * t));
        p.drawPath(path);
        strokeRound(p, path, rgba(0xFF9AA8B6, t), 1.7);
        QPainterPath shine;
        shine.moveTo(r - 0.07 * (r - l), cy - 0.17 * (bt - tp));
        shine.quadTo(r - 4, cy + 0.11 * (bt - tp), cx + 0.17 * (r - l), bt);
        strokeRound(p, shine, QColor(255, 255, 255, int(std::lround(255 * 0.7 * t))), 2.6);
    } else {
        return;
    }
    if (stats)
        stats->skin = true;
}

void over(QPainter& p, EeAnimal animal, const std::vector<EeBone>& bones, const EeLimbFit& fit,
          double t, EeLimbPaintStats* stats)
{
    if (t <= 0.02)
        return;
    QPainterPath& path = skinPath();
    path.clear();
    if (animal == EeAnimal::horse) {
        const EeBone& last = *lastOfDigit(bones, 2);
        const QPointF p0 = fit.toPx(last.base);
        const QPointF p1 = fit.toPx(last.tip);
        const double k = 1.9 * std::max(last.width * fit.scale, 4.0);
        const double y1 = p1.y() + 3;
        path.moveTo(p0.x() - 0.45 * k, p0.y());
        path.lineTo(p0.x() + 0.45 * k, p0.y());
        path.lineTo(p1.x() + 0.85 * k, y1);
        path.quadTo(p1.x() + 0.04 * k, y1 + 0.28 * k, p1.x() - 0.76 * k, y1);
        path.closeSubpath();
        p.setBrush(rgba(0xFF8E8A86, 0.72 * t));
        p.setPen(QPen(rgba(kInk, t), 1.6));
        p.drawPath(path);
        QPen shine(QColor(255, 255, 255, int(std::lround(255 * 0.45 * t))), 2);
        p.setPen(shine);
        p.drawLine(QPointF(p0.x() + 0.18 * k, p0.y() + 0.31 * (y1 - p0.y())),
                   QPointF(p0.x() + 0.54 * k, p0.y() + 0.74 * (y1 - p0.y())));
        if (stats) {
            stats->overlay = true;
            stats->hoofTop = p0;
        }
    } else if (animal == EeAnimal::bat) {
        const EeBone& last = *lastOfDigit(bones, 0);
        const QPointF p0 = fit.toPx(last.base);
        const QPointF p1 = fit.toPx(last.tip);
        const double d = len(p1 - p0);
        if (d < 0.5)
            return;
        const QPointF u = (p1 - p0) / d;
        const QPointF n(-u.y(), u.x());
        const double s = fit.scale / 64.8;
        path.moveTo(p1);
        path.quadTo(p1 + u * 4.4 * s + n * 5.5 * s, p1 + u * 1.1 * s + n * 11.9 * s);
        path.quadTo(p1 + u * 0.93 * s + n * 6.3 * s, p1 - u * 4.08 * s + n * 4.38 * s);
        path.closeSubpath();
        p.setBrush(rgba(0xFF3A2C22, t));
        p.setPen(QPen(rgba(kInk, t), 1.0));
        p.drawPath(path);
        if (stats)
            stats->overlay = true;
    }
}

}  // namespace

void eeDivider(QPainter& p, QSizeF size)
{
    p.setPen(QPen(QColor::fromRgba(0x262A1F1D), 1.5));
    p.drawLine(QPointF(size.width() / 2, 34), QPointF(size.width() / 2, size.height() - 8));
}

void eePaintBones(QPainter& p, const std::vector<EeBone>& bones, const EeLimbFit& fit,
                  const std::function<bool(const EeBone&)>& coloured, const EeBoneDrawing& how)
{
    for (const EeBone& bone : bones) {
        if (!bone.present())
            continue;
        const QPointF a = fit.toPx(bone.base);
        const QPointF b = fit.toPx(bone.tip);
        const double w = std::max(bone.width * fit.scale, 3.0);
        const QRgb colour = coloured(bone) ? kindColour(bone.kind) : kPale;
        if (bone.kind == EeBoneKind::carpus) {
            paintCarpals(p, a, b, colour, w, how.strokedOutlines);
            if (how.stats)
                ++how.stats->carpals;
        } else {
            if (len(b - a) < 0.5)
                continue;
            paintBone(p, a, b, colour, w, how.strokedOutlines);
        }
        if (how.stats) {
            ++how.stats->bones;
            how.stats->thinnest = how.stats->bones == 1 ? w : std::min(how.stats->thinnest, w);
        }
        if (how.flash && *how.flash == bone.group()) {
            QPen flash(rgba(how.flashColour, 0.35), w + 6);
            flash.setCapStyle(Qt::RoundCap);
            p.setPen(flash);
            p.drawLine(a, b);
            if (how.stats) {
                ++how.stats->flashes;
                how.stats->flashWidth = w + 6;
            }
        }
    }
}

EeLimbPainter::EeLimbPainter(EeAnimal animal, double progress, std::set<EeBoneGroup> painted,
                             std::optional<EeBoneGroup> flash, bool flashOk, EeLimbPaintStats* stats)
    : m_animal(animal)
    , m_progress(progress)
    , m_painted(std::move(painted))
    , m_flash(flash)
    , m_flashOk(flashOk)
    , m_stats(stats)
{
}

bool EeLimbPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const EeLimbPainter&>(old);
    return o.m_animal != m_animal || o.m_progress != m_progress
           || o.m_painted.size() != m_painted.size() || o.m_flash != m_flash
           || o.m_flashOk != m_flashOk;
}

QRectF EeLimbPainter::animalReach(QSizeF size) const
{
    const EeLimbLayout layout = EeLimbLayout::of(size);
    const auto bones = eeMorphBones(m_animal, m_progress);
    const EeLimbFit fit = EeLimbFit::of(bones, layout.rightPanel.adjusted(4, 4, -4, -4));
    QRectF reach;
    for (const EeBone& bone : bones) {
        if (!bone.present())
            continue;
        // A knob with its rim, the flash line over the bone, the carpals across the wrist.
        const double w = std::max(bone.width * fit.scale, 3.0);
        const double out = w + kEdge + 4;
        reach |= QRectF(fit.toPx(bone.base), fit.toPx(bone.tip)).normalized().adjusted(-out, -out, out, out);
    }
    if (m_animal == EeAnimal::bat && !bones.empty()) {
        // The membrane runs out to points of its own.
        const QPointF m = lastOfDigit(bones, 4) ? lastOfDigit(bones, 4)->tip : QPointF();
        for (const QPointF q : {QPointF(-0.092, 0.062), QPointF(-0.28, 0.6), QPointF(0.155, 0.031),
                                QPointF(0.683 * m.x(), 0.424 * m.y())}) {
            const QPointF at = fit.toPx(q);
            reach |= QRectF(at, at).adjusted(-3, -3, 3, 3);
        }
    }
    // The flipper's outline and shine stand up to 18 px off its bones; the hoof and the claw a
    // little less.
    return reach.adjusted(-20, -20, 20, 20);
}

std::optional<std::vector<QRectF>> EeLimbPainter::changedAreas(const ui::Painter& old, QSizeF size) const
{
    // The human arm never changes with the animal, its morph or its paint: only where the old
    // animal and the new one are drawn shows anew.
    const auto& o = static_cast<const EeLimbPainter&>(old);
    return std::vector<QRectF>{o.animalReach(size), animalReach(size)};
}

void EeLimbPainter::paint(QPainter& p, QSizeF size) const
{
    if (m_stats)
        *m_stats = {};
    if (size.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const EeLimbLayout layout = EeLimbLayout::of(size);
    static const std::vector<EeBone> human = eeLimbBones(eeLimbRecord(EeAnimal::human));
    const QString key = QStringLiteral("ee-human-arm-%1x%2").arg(size.width()).arg(size.height());
    bio::bkCached(p, bio::BioKitLook::standard(), key, [&](QPainter& q, const bio::BioKitLook&) {
        q.setRenderHint(QPainter::Antialiasing);
        eePaintBones(q, human, EeLimbFit::of(human, layout.leftPanel.adjusted(4, 4, -4, -4)),
                     [](const EeBone&) { return true; });
    });
    const auto bones = eeMorphBones(m_animal, m_progress);
    const EeLimbFit fit = EeLimbFit::of(bones, layout.rightPanel.adjusted(4, 4, -4, -4));
    const double t = std::isfinite(m_progress) ? std::clamp(m_progress, 0.0, 1.0) : 0.0;
    skin(p, m_animal, bones, fit, t, m_stats);
    EeBoneDrawing how;
    how.flash = m_flash;
    how.flashColour = m_flashOk ? 0xFF1A936F : 0xFFD94B3D;
    how.stats = m_stats;
    eePaintBones(p, bones, fit, [this](const EeBone& b) { return m_painted.contains(b.group()); }, how);
    over(p, m_animal, bones, fit, t, m_stats);
    divider(p, size);
    p.restore();
}

}  // namespace zirvel
