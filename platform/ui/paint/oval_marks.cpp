#include "platform/ui/paint/oval_marks.h"

#include "platform/ui/paint/colour.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// The share of a pixel whose points lie at most `s` past its centre along a unit normal
// (a, b): the box filter across a straight edge. The pixel's points spread over a trapezoid
// along the normal, from -(|a| + |b|) / 2 to (|a| + |b|) / 2.
inline float boxShare(float s, float a, float b)
{
    const float hi = std::max(a, b), lo = std::min(a, b);
    const float u = s + 0.5f * (hi + lo);
    if (u <= 0)
        return 0;
    if (u >= hi + lo)
        return 1;
    if (lo < 1e-4f)
        return std::min(u / hi, 1.0f);
    if (u < lo)
        return u * u / (2 * hi * lo);
    if (u <= hi)
        return (u - 0.5f * lo) / hi;
    const float v = hi + lo - u;
    return 1 - v * v / (2 * hi * lo);
}

inline quint32 over(quint32 pixel, quint32 source)
{
    return source + premultipliedByteMul(pixel, 255 - qAlpha(source));
}

// Half the width of the oval of half-axes (rx + o, ry + o) on the row `dy` from its centre, or
// -1 where the row misses it: the edge of the oval's parallel band at distance `o`, closely
// enough for choosing which pixels to look at closely.
inline double halfRow(double rx, double ry, double o, double dy)
{
    const double a = rx + o, b = ry + o;
    if (a <= 0 || b <= 0 || std::abs(dy) >= b)
        return -1;
    return a * std::sqrt(1 - (dy / b) * (dy / b));
}

}  // namespace

namespace {

// An oval's edge, for the first-order distance of a pixel centre to it.
struct Edge {
    double rx = 0, ry = 0;  // 0: none
    float sx = 0, sy = 0;   // 1 / rx², 1 / ry²
    explicit Edge(double x = 0, double y = 0)
        : rx(x > 0 && y > 0 ? x : 0)
        , ry(x > 0 && y > 0 ? y : 0)
        , sx(rx > 0 ? float(1 / (rx * rx)) : 0)
        , sy(ry > 0 ? float(1 / (ry * ry)) : 0)
    {
    }
    bool none() const { return rx <= 0; }
};

}  // namespace

void paintOvals(QImage& image, std::span<const OvalMark> marks)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        return;
    const int w = image.width(), h = image.height();
    // Pixels whose centre lies this far inside (or outside) an edge, by the oval's rough
    // parallel curves, are wholly inside (outside) it: a pixel reaches 0.71 from its centre, and
    // within a pixel of an edge those curves keep within a tenth of a pixel of the true ones.
    constexpr double kMargin = 0.8;
    for (const OvalMark& m : marks) {
        const quint32 colour = qPremultiply(m.color.rgba());
        if (qAlpha(colour) == 0 || !(m.rx >= 0.5) || !(m.ry >= 0.5) || !std::isfinite(m.centre.x())
            || !std::isfinite(m.centre.y()) || !(m.width >= 0))
            continue;
        // An outline is the band between the oval half its width larger and half smaller.
        const double half = m.width / 2;
        const Edge outer(m.rx + half, m.ry + half);
        const Edge inner = m.width > 0 ? Edge(m.rx - half, m.ry - half) : Edge();
        const double cx = m.centre.x(), cy = m.centre.y();
        const int y0 = std::max(0, int(std::floor(cy - outer.ry - kMargin)));
        const int y1 = std::min(h, int(std::ceil(cy + outer.ry + kMargin)));
        const quint32 inverse = 255 - qAlpha(colour);
        const float fx = float(0.5 - cx);
        for (int y = y0; y < y1; ++y) {
            const double dy = y + 0.5 - cy;
            const double reach = halfRow(outer.rx, outer.ry, kMargin, dy);
            if (reach < 0)
                continue;
            const double full = std::max(halfRow(outer.rx, outer.ry, -kMargin, dy), 0.0);
            const double innerFull = inner.none() ? 0.0 : std::max(halfRow(inner.rx, inner.ry, kMargin, dy), 0.0);
            const double innerZero = inner.none() ? 0.0 : std::max(halfRow(inner.rx, inner.ry, -kMargin, dy), 0.0);
            const double fullTo = std::max(full, innerFull);
            auto* line = reinterpret_cast<quint32*>(const_cast<uchar*>(image.constScanLine(y)));
            const float fdy = float(dy);
            // The share of the pixel centred `dx` along the row that lies inside `edge`.
            const auto insideOf = [&](float dx, const Edge& edge) {
                const float qx = dx * edge.sx, qy = fdy * edge.sy;
                const float qn2 = qx * qx + qy * qy;
                if (qn2 < 1e-18f)
                    return 1.0f;
                // The distance to the edge along the gradient of the oval's radius g.
                const float inv = 1 / std::sqrt(qn2);
                const float g = std::sqrt(dx * qx + fdy * qy);
                return boxShare((1 - g) * g * inv, std::abs(qx) * inv, std::abs(qy) * inv);
            };
            // A band thinner than the margins has pixels near both its edges.
            const bool thin = !inner.none() && innerFull > full;
            // The pixels of [from, to) near `edge`: inside it, or (`hole`) outside it.
            const auto look = [&](int from, int to, const Edge& edge, bool hole) {
                from = std::max(from, 0);
                to = std::min(to, w);
                for (int x = from; x < to; ++x) {
                    const float dx = float(x) + fx;
                    const float inside = insideOf(dx, edge);
                    const float cover = !hole ? inside : thin ? insideOf(dx, outer) - inside : 1 - inside;
                    const auto c = quint32(std::clamp(cover, 0.0f, 1.0f) * 255 + 0.5f);
                    if (c == 0)
                        continue;
                    line[x] = over(line[x], c == 255 ? colour : premultipliedByteMul(colour, c));
                }
            };
            const auto fill = [&](int from, int to) {
                from = std::max(from, 0);
                to = std::min(to, w);
                if (from >= to)
                    return;
                if (inverse == 0) {
                    std::fill(line + from, line + to, colour);
                    return;
                }
                for (int x = from; x < to; ++x)
                    line[x] = colour + premultipliedByteMul(line[x], inverse);
            };
            // The first column whose pixel centre lies at or past `at`.
            const auto col = [&](double at) { return int(std::ceil(at - 0.5)); };
            // Left to right: edge, inside, inner edge, the outline's hole, inner edge, inside, edge.
            look(col(cx - reach), col(cx - fullTo), outer, false);
            fill(col(cx - fullTo), col(cx - innerFull));
            look(col(cx - innerFull), col(cx - innerZero), inner, true);
            look(col(cx + innerZero), col(cx + innerFull), inner, true);
            fill(col(cx + innerFull), col(cx + fullTo));
            look(col(cx + fullTo), col(cx + reach) + 1, outer, false);
        }
    }
}

}  // namespace platform::ui
