#include "platform/ui/paint/round_strokes.h"

#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/raster_target.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::ui {

namespace {

inline quint32 byteMul(quint32 x, quint32 a)
{
    return premultipliedByteMul(x, a);
}

// The part of a pixel, one wide across the line at distance `d` from its centre, that falls
// within `r` of the line: the box filter Qt's rasteriser applies, exact along straight edges.
inline float coverage(float d, float r)
{
    return std::clamp(std::min(d + 0.5f, r) - std::max(d - 0.5f, -r), 0.0f, 1.0f);
}

inline quint32 blend(quint32 pixel, quint32 premultiplied, float cover)
{
    const auto c = quint32(cover * 255 + 0.5f);
    if (c == 0)
        return pixel;
    const quint32 source = c == 255 ? premultiplied : byteMul(premultiplied, c);
    return source + byteMul(pixel, 255 - qAlpha(source));
}

// Pixel rows of `image` written in place, without detaching it from a painter's buffer.
inline quint32* rowOf(QImage& image, int y)
{
    return reinterpret_cast<quint32*>(const_cast<uchar*>(image.constScanLine(y)));
}

// Premultiplied pixels, or opaque ones (a window's backing image): blending source over an opaque
// pixel keeps it opaque, so both take the same writes.
// Where a segment leaving x = ax along (vx, vy) comes within `reach` of the row whose centre lies
// dy below the segment's start: the span [left, right] of x that may hold pixels in reach, or
// false when the whole row is out of reach.
inline bool rowReach(double ax, double vx, double vy, double dy, double reach, double& left,
                     double& right)
{
    double t0 = 0, t1 = 1;
    if (std::abs(vy) > 1e-12) {
        const double ta = (dy - reach) / vy, tb = (dy + reach) / vy;
        t0 = std::max(0.0, std::min(ta, tb));
        t1 = std::min(1.0, std::max(ta, tb));
        if (t0 > t1)
            return false;
    } else if (std::abs(dy) > reach) {
        return false;
    }
    left = ax + std::min(t0 * vx, t1 * vx) - reach;
    right = ax + std::max(t0 * vx, t1 * vx) + reach;
    return true;
}

inline bool writable(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied
           || image.format() == QImage::Format_RGB32;
}

// The image a painter's writes may go straight into; the caller has seen to its clip.
QImage* writableTarget(const QPainter& painter, const QRectF& reach)
{
    QImage* image = rasterImage(painter);
    if (!image || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    // An image of the app's own is premultiplied; a window's backing image may be opaque.
    const bool own = painter.device() == static_cast<QPaintDevice*>(image);
    const QTransform t = painter.deviceTransform();
    if ((own ? image->format() != QImage::Format_ARGB32_Premultiplied : !writable(*image))
        || t.type() > QTransform::TxScale
        || std::abs(std::abs(t.m11()) - std::abs(t.m22())) > 1e-9 * std::abs(t.m11())
        || !repaintHolds(painter, reach))
        return nullptr;
    return image;
}

}  // namespace

QImage* paintedImage(const QPainter& painter, const QRectF& reach)
{
    return painter.hasClipping() ? nullptr : writableTarget(painter, reach);
}

QImage* paintedImageWithin(const QPainter& painter, const QRectF& reach)
{
    return reach.isValid() && clipHolds(painter, reach) ? writableTarget(painter, reach) : nullptr;
}

void paintRoundMarks(QImage& image, QPointF centre, std::span<const RoundMark> marks)
{
    if (!writable(image) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    struct Mark {
        RoundMark::Kind kind;
        quint32 premultiplied;
        float radius, width;
        bool hairline;
        // An arc's end directions, its end points and whether it sweeps past a half turn.
        float ux0, uy0, ux1, uy1, ex0, ey0, ex1, ey1;
        bool wide;
    };
    std::vector<Mark> inks;
    inks.reserve(marks.size());
    double reach = 0;
    for (const RoundMark& m : marks) {
        if (!(m.radius >= 0) || m.color.alpha() == 0
            || (m.kind != RoundMark::Kind::disc && !(m.width > 0)))
            continue;
        Mark k{m.kind,
               qPremultiply(m.color.rgba()),
               float(m.radius),
               float(m.width),
               m.width <= 1,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               false};
        if (m.kind == RoundMark::Kind::arc) {
            if (!std::isfinite(m.start) || !std::isfinite(m.sweep) || m.sweep == 0)
                continue;
            // Clockwise from the first end to the second.
            const double from = m.sweep > 0 ? m.start : m.start + m.sweep;
            const double turn = std::min(std::abs(m.sweep), 2 * M_PI);
            k.ux0 = float(std::cos(from));
            k.uy0 = float(std::sin(from));
            k.ux1 = float(std::cos(from + turn));
            k.uy1 = float(std::sin(from + turn));
            k.ex0 = k.radius * k.ux0;
            k.ey0 = k.radius * k.uy0;
            k.ex1 = k.radius * k.ux1;
            k.ey1 = k.radius * k.uy1;
            k.wide = turn > M_PI;
        }
        inks.push_back(k);
        reach = std::max(reach, m.radius + (m.kind == RoundMark::Kind::disc ? 0 : m.width / 2));
    }
    if (inks.empty())
        return;
    reach += 1.5;
    const int y0 = std::max(0, int(std::floor(centre.y() - reach)));
    const int y1 = std::min(image.height(), int(std::ceil(centre.y() + reach)));
    const double cx = centre.x();
    // The columns of a row whose pixel centres lie less than `radius` from the centre.
    const auto columns = [&](double radius, double dy2, bool inside) {
        const double room = radius * radius - dy2;
        if (!(radius > 0) || room <= 0)
            return std::pair{0, 0};
        const double half = std::sqrt(room);
        if (inside)  // strictly inside: none of them may be wrong
            return std::pair{std::max(0, int(std::ceil(cx - half - 0.5 + 1e-3))),
                             std::min(image.width(), int(std::floor(cx + half - 0.5 - 1e-3)) + 1)};
        return std::pair{std::max(0, int(std::floor(cx - half - 0.5))),
                         std::min(image.width(), int(std::ceil(cx + half - 0.5)) + 1)};
    };
    // Mark by mark over a row gives each pixel the marks in order, as pixel by pixel would; each
    // mark visits only the columns it can touch: a disc's rim (its inside takes the full colour)
    // and a ring's two sides.
    for (int y = y0; y < y1; ++y) {
        const float dy = float(y + 0.5 - centre.y());
        const double dy2 = double(dy) * dy;
        quint32* line = rowOf(image, y);
        for (const Mark& k : inks) {
            const bool disc = k.kind == RoundMark::Kind::disc;
            const double lim = disc ? 0.5 : k.hairline ? 1.5 : k.width / 2 + 0.5;
            const auto [a, b] = columns(k.radius + lim, dy2, false);
            if (a >= b)
                continue;
            auto [ha, hb] = columns(k.radius - lim, dy2, true);
            if (ha >= hb)
                ha = hb = a;
            if (disc && qAlpha(k.premultiplied) == 255)
                std::fill(line + ha, line + hb, k.premultiplied);  // an opaque inside replaces
            else if (disc)
                for (int x = ha; x < hb; ++x)
                    line[x] = k.premultiplied + byteMul(line[x], 255 - qAlpha(k.premultiplied));
            const float h = k.width / 2;
            const auto edge = [&](int from, int to) {
                for (int x = from; x < to; ++x) {
                    const float dx = float(x + 0.5 - cx);
                    const float d = std::sqrt(dx * dx + dy * dy);
                    float cover;
                    if (disc) {
                        cover = std::clamp(k.radius - d + 0.5f, 0.0f, 1.0f);
                    } else {
                        float off = std::abs(d - k.radius);
                        // Along the normal, for a hairline's spread.
                        float nx = dx, ny = dy, len = d;
                        if (k.kind == RoundMark::Kind::arc) {
                            const bool after = k.ux0 * dy - k.uy0 * dx >= 0;
                            const bool before = dx * k.uy1 - dy * k.ux1 >= 0;
                            if (k.wide ? !(after || before) : !(after && before)) {
                                // Beyond the arc's ends its nearest point is one of them.
                                const float ax = dx - k.ex0, ay = dy - k.ey0;
                                const float bx = dx - k.ex1, by = dy - k.ey1;
                                const float p = ax * ax + ay * ay, q = bx * bx + by * by;
                                if (k.hairline) {
                                    // A hairline runs on half a pixel past its end, squared off
                                    // and faded across as along its length.
                                    const bool first = p < q;
                                    const float ex = first ? ax : bx, ey = first ? ay : by;
                                    const float ux = first ? k.ux0 : k.ux1;
                                    const float uy = first ? k.uy0 : k.uy1;
                                    const float past =
                                        first ? ex * uy - ey * ux : ey * ux - ex * uy;
                                    const float across = std::abs(ex * ux + ey * uy)
                                                         / std::max(std::abs(ux), std::abs(uy));
                                    cover = k.width * std::max(0.0f, 1 - across)
                                            * std::clamp(1 - past, 0.0f, 1.0f);
                                    if (cover > 0)
                                        line[x] = blend(line[x], k.premultiplied, cover);
                                    continue;
                                }
                                off = std::sqrt(std::min(p, q));
                                nx = p < q ? ax : bx;
                                ny = p < q ? ay : by;
                                len = off;
                            }
                        }
                        if (k.hairline) {
                            const float spread =
                                std::max(std::max(std::abs(nx), std::abs(ny)), 0.5f * len);
                            const float along = len > 1e-6f ? off * len / spread : off;
                            cover = k.width * std::max(0.0f, 1 - along);
                        } else {
                            cover = std::clamp(std::min(off + 0.5f, h) - std::max(off - 0.5f, -h),
                                               0.0f, 1.0f);
                        }
                    }
                    if (cover > 0)
                        line[x] = blend(line[x], k.premultiplied, cover);
                }
            };
            edge(a, ha);
            edge(hb, b);
        }
    }
}

namespace {

// The columns of one row that segments come within reach of, as up to four separate spans in
// order (more are joined with what lies between them). A span's cells are set far when it
// takes them in.
struct RowSpans {
    std::array<std::pair<int, int>, 4> span{};
    int count = 0;

    void add(int from, int to, float* row, float far)
    {
        // The spans that [from, to) meets or touches are joined with it; the new cells between
        // them are set far.
        int first = 0;
        while (first < count && span[size_t(first)].second < from)
            ++first;
        int last = first;
        while (last < count && span[size_t(last)].first <= to)
            ++last;
        if (first == last && count == int(span.size())) {
            // No room for another span: take in the gap to the nearest one instead.
            if (first == count || (first > 0 && from - span[size_t(first) - 1].second
                                                     <= span[size_t(first)].first - to))
                --first;
            last = first + 1;
        }
        int lo = from, hi = to;
        if (first < last) {
            lo = std::min(lo, span[size_t(first)].first);
            hi = std::max(hi, span[size_t(last) - 1].second);
        }
        int cursor = lo;
        for (int k = first; k < last; ++k) {
            if (cursor < span[size_t(k)].first)
                std::fill(row + cursor, row + span[size_t(k)].first, far);
            cursor = std::max(cursor, span[size_t(k)].second);
        }
        if (cursor < hi)
            std::fill(row + cursor, row + hi, far);
        // The joined spans become one.
        const int removed = last - first;
        if (removed == 0) {
            std::move_backward(span.begin() + first, span.begin() + count, span.begin() + count + 1);
            ++count;
        } else if (removed > 1) {
            std::move(span.begin() + last, span.begin() + count, span.begin() + first + 1);
            count -= removed - 1;
        }
        span[size_t(first)] = {lo, hi};
    }
};

}  // namespace

void strokeRoundPolyline(QImage& image, std::span<const QPointF> points,
                         std::span<const RoundStroke> strokes)
{
    if (points.size() < 2 || strokes.empty() || !writable(image))
        return;
    double widest = 0;
    for (const RoundStroke& s : strokes)
        widest = std::max(widest, s.width);
    if (!(widest > 0))
        return;
    // Pixels whose centre lies within half the widest width and half a pixel of the line.
    const double reach = widest / 2 + 0.5;
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const int x0 = std::max(0, int(std::floor(left - reach)));
    const int y0 = std::max(0, int(std::floor(top - reach)));
    const int x1 = std::min(image.width(), int(std::ceil(right + reach)) + 1);
    const int y1 = std::min(image.height(), int(std::ceil(bottom + reach)) + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    const int w = x1 - x0, h = y1 - y0;

    // The squared distance of each pixel centre to the nearest segment, kept for the columns
    // of each row some segment comes within reach of: a long slanted polyline covers a thin
    // band of its bounding box, and a closed outline crosses most rows twice with its inside
    // between, so each row keeps a few separate spans. Cells a span takes in are set far first.
    const float far = float(reach * reach) + 1;
    thread_local std::vector<float> nearest;
    thread_local std::vector<RowSpans> spans;
    if (nearest.size() < size_t(w) * size_t(h))
        nearest.resize(size_t(w) * size_t(h));
    spans.assign(size_t(h), RowSpans{});
    for (size_t i = 1; i < points.size(); ++i) {
        const double ax = points[i - 1].x(), ay = points[i - 1].y();
        const double vx = points[i].x() - ax, vy = points[i].y() - ay;
        const double vv = vx * vx + vy * vy;
        const double inv = vv > 0 ? 1 / vv : 0;
        const int sy0 = std::max(y0, int(std::floor(std::min(ay, ay + vy) - reach)));
        const int sy1 = std::min(y1, int(std::ceil(std::max(ay, ay + vy) + reach)) + 1);
        for (int y = sy0; y < sy1; ++y) {
            const double dy = y + 0.5 - ay;
            // The columns within reach of the stretch of the segment near the row's height.
            double xa = 0, xb = 0;
            if (!rowReach(ax, vx, vy, dy, reach, xa, xb))
                continue;
            const int sx0 = std::max(x0, int(std::floor(xa - 0.5)));
            const int sx1 = std::min(x1, int(std::ceil(xb - 0.5)) + 1);
            if (sx0 >= sx1)
                continue;
            float* row = nearest.data() + size_t(y - y0) * size_t(w) - x0;
            spans[size_t(y - y0)].add(sx0, sx1, row, far);
            // In single precision throughout, so that the loop runs four pixels at a time.
            const float py = float(dy), fx = float(vx), fy = float(vy), finv = float(inv);
            const float pyy = py * fy, start = float(sx0 + 0.5 - ax);
            float* cells = row + sx0;
            const int n = sx1 - sx0;
            for (int k = 0; k < n; ++k) {
                const float px = start + float(k);
                const float t = std::clamp((px * fx + pyy) * finv, 0.0f, 1.0f);
                const float dx = px - t * fx, ey = py - t * fy;
                cells[k] = std::min(cells[k], dx * dx + ey * ey);
            }
        }
    }

    struct Ink {
        quint32 premultiplied;
        float r;
        float full;  // the squared distance within which a pixel is wholly covered
        bool opaque;
    };
    std::vector<Ink> inks;
    inks.reserve(strokes.size());
    for (const RoundStroke& s : strokes)
        if (s.width > 0 && s.color.alpha() > 0) {
            const float r = float(s.width / 2);
            inks.push_back({qPremultiply(s.color.rgba()), r,
                            r >= 0.5f ? (r - 0.5f) * (r - 0.5f) : -1, s.color.alpha() == 255});
        }
    const float reached = float(reach * reach);
    for (int y = y0; y < y1; ++y) {
        const RowSpans& rowSpans = spans[size_t(y - y0)];
        const float* row = nearest.data() + size_t(y - y0) * size_t(w);
        auto* line = rowOf(image, y);
        for (int k = 0; k < rowSpans.count; ++k) {
            const auto [lo, hi] = rowSpans.span[size_t(k)];
            for (int x = lo; x < hi; ++x) {
                const float dd = row[x - x0];
                if (dd >= reached)
                    continue;
                // Inside a stroke's core the root is not needed, and an opaque ink replaces.
                float d = -1;
                quint32 pixel = line[x];
                for (const Ink& ink : inks) {
                    if (dd <= ink.full) {
                        pixel = ink.opaque ? ink.premultiplied
                                           : ink.premultiplied
                                                 + byteMul(pixel, 255 - qAlpha(ink.premultiplied));
                        continue;
                    }
                    if (d < 0)
                        d = std::sqrt(dd);
                    const auto cover = quint32(coverage(d, ink.r) * 255 + 0.5f);
                    if (cover == 0)
                        continue;
                    const quint32 source =
                        cover == 255 ? ink.premultiplied : byteMul(ink.premultiplied, cover);
                    pixel = source + byteMul(pixel, 255 - qAlpha(source));
                }
                line[x] = pixel;
            }
        }
    }
}

namespace {

// One round stroke's ink, laid on a pixel by the pixel centre's squared distance from its line.
struct DashInk {
    quint32 premultiplied = 0;
    float r = 0, full = -1, reached = 0;

    DashInk() = default;
    explicit DashInk(const RoundStroke& s)
        : premultiplied(qPremultiply(s.color.rgba()))
        , r(float(s.width / 2))
        , full(r >= 0.5f ? (r - 0.5f) * (r - 0.5f) : -1)
        , reached((r + 0.5f) * (r + 0.5f))
    {
    }

    Q_ALWAYS_INLINE void lay(quint32& pixel, float dd) const
    {
        if (dd >= reached)
            return;
        if (dd <= full)
            pixel = qAlpha(premultiplied) == 255 ? premultiplied
                                                 : premultiplied + byteMul(pixel, 255 - qAlpha(premultiplied));
        else
            pixel = blend(pixel, premultiplied, coverage(std::sqrt(dd), r));
    }
};

}  // namespace

namespace {

// Calls `lay(pixel, along, across)` for each pixel of `image` whose centre lies within `reach`
// of the segment from `a` along the unit vector `u` for `length`, with the centre's distance
// along and across the line from `a`; and `fill(pixels, count)` instead for each row's run of
// pixels whose centres lie within `core` (below `reach`) of the line beside the segment.
template <class Lay, class Fill>
Q_ALWAYS_INLINE void forBand(QImage& image, QPointF a, QPointF u, double length, double reach, double core,
                             Lay&& lay, Fill&& fill)
{
    const double ax = a.x(), ay = a.y();
    const double vx = u.x() * length, vy = u.y() * length;
    const int x0 = std::max(0, int(std::floor(std::min(ax, ax + vx) - reach)));
    const int y0 = std::max(0, int(std::floor(std::min(ay, ay + vy) - reach)));
    const int x1 = std::min(image.width(), int(std::ceil(std::max(ax, ax + vx) + reach)) + 1);
    const int y1 = std::min(image.height(), int(std::ceil(std::max(ay, ay + vy) + reach)) + 1);
    const float ux = float(u.x()), uy = float(u.y());
    for (int y = y0; y < y1; ++y) {
        // The columns whose centres come within reach of the segment in this row.
        const double dy = y + 0.5 - ay;
        double xa = 0, xb = 0;
        if (!rowReach(ax, vx, vy, dy, reach, xa, xb))
            continue;
        int sx0 = std::max(x0, int(std::floor(xa - 0.5)));
        int sx1 = std::min(x1, int(std::ceil(xb - 0.5)) + 1);
        // Narrowed to the band across the line: on a slanted line the row's stretch within reach
        // vertically holds many columns farther than that from it.
        if (std::abs(u.y()) > 1e-6) {
            const double p = (dy * u.x() - reach) / u.y(), q = (dy * u.x() + reach) / u.y();
            sx0 = std::max(sx0, int(std::floor(ax + std::min(p, q) - 0.5)));
            sx1 = std::min(sx1, int(std::ceil(ax + std::max(p, q) - 0.5)) + 1);
        }
        auto* row = rowOf(image, y);
        // The run within `core` across and beside the segment along, kept a thousandth of a
        // pixel inside both so that rounding never takes in an edge pixel.
        int cx0 = sx1, cx1 = sx1;
        if (core > 0) {
            double lo = -1e9, hi = 1e9;
            const auto within = [&](double centre, double half, double slope) {
                if (std::abs(slope) > 1e-9) {
                    const double p = (centre - half) / slope, q = (centre + half) / slope;
                    lo = std::max(lo, std::min(p, q));
                    hi = std::min(hi, std::max(p, q));
                } else if (std::abs(centre) > half) {
                    lo = 1e9;
                }
            };
            const double c = core - 1e-3;
            within(dy * u.x(), c, u.y());                                       // |across| ≤ core
            within(length / 2 - dy * u.y(), length / 2 - 1e-3, u.x());          // 0 ≤ along ≤ length
            if (lo <= hi) {
                cx0 = std::clamp(int(std::ceil(ax + lo - 0.5)), sx0, sx1);
                cx1 = std::clamp(int(std::floor(ax + hi - 0.5)) + 1, cx0, sx1);
            }
        }
        const float py = float(dy);
        // Along and across the line, moving by a column at a time.
        const float px0 = float(sx0 + 0.5 - ax);
        float along = px0 * ux + py * uy;
        float across = py * ux - px0 * uy;
        int x = sx0;
        for (; x < cx0; ++x, along += ux, across -= uy)
            lay(row[x], along, across);
        if (cx1 > cx0) {
            fill(row + cx0, cx1 - cx0);
            const float skipped = float(cx1 - cx0);
            along += skipped * ux;
            across -= skipped * uy;
            x = cx1;
        }
        for (; x < sx1; ++x, along += ux, across -= uy)
            lay(row[x], along, across);
    }
}

}  // namespace

void strokeRoundDashes(QImage& image, QPointF from, QPointF to, double dash, double gap,
                       const RoundStroke& stroke, const RoundStroke* under)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (!writable(image) || !std::isfinite(length) || !(length > 0) || !(dash > 0) || !(gap >= 0)
        || !(stroke.width > 0) || stroke.color.alpha() == 0)
        return;
    const QPointF u = (to - from) / length;
    const float fLength = float(length);
    // The line under the dashes first, in a pass of its own: most of its pixels are its core.
    if (under && under->width > 0 && under->color.alpha() > 0) {
        const DashInk line(*under);
        const quint32 ink = line.premultiplied, keep = 255 - qAlpha(ink);
        forBand(
            image, from, u, length, under->width / 2 + 0.5, under->width / 2 - 0.5,
            [&](quint32& pixel, float along, float across) {
                const float past = along < 0 ? -along : along > fLength ? along - fLength : 0.0f;
                line.lay(pixel, past * past + across * across);
            },
            [ink, keep](quint32* pixels, int count) {
                for (int i = 0; i < count; ++i)
                    pixels[i] = ink + byteMul(pixels[i], keep);
            });
    }
    const double period = dash + gap;
    // The last dash starts below `length`: dash k covers [k·period, min(k·period + dash, length)].
    const float fLast = float(std::ceil(length / period) - 1);
    const float fPeriod = float(period), fDash = float(dash), perPeriod = float(1 / period);
    const DashInk dashes(stroke);
    forBand(image, from, u, length, stroke.width / 2 + 0.5, 0, [&](quint32& pixel, float along, float across) {
        // The dash this pixel lies over or after, and the one after it (a whole count by
        // truncation, as `along` is not negative there).
        const float k = along > 0 ? std::min(float(int(along * perPeriod)), fLast) : 0.0f;
        const float start = k * fPeriod;
        const float end = std::min(start + fDash, fLength);
        float off = along < start ? start - along : along > end ? along - end : 0.0f;
        if (k < fLast && along > end)
            off = std::min(off, std::abs(start + fPeriod - along));
        dashes.lay(pixel, off * off + across * across);
    }, [](quint32*, int) {});
}

void strokeEllipse(QImage& image, QPointF centre, double rx, double ry, const RoundStroke& stroke)
{
    if (!writable(image) || !(rx > 0) || !(ry > 0) || !(stroke.width > 0) || stroke.color.alpha() == 0
        || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    QColor colour = stroke.color;
    if (stroke.width < 1)
        colour.setAlphaF(colour.alphaF() * stroke.width);
    const quint32 ink = qPremultiply(colour.rgba());
    const float h = float(std::max(stroke.width, 1.0) / 2);
    // A pixel is touched where its centre lies within half the width and half a pixel of the
    // ellipse: inside the ellipse grown by that much and outside the one shrunk by it (each
    // holds the curves at that distance), with half a pixel more for the estimate's error.
    const double reach = h + 1;
    const double ox = rx + reach, oy = ry + reach;
    const double ix = rx - reach, iy = ry - reach;
    const int y0 = std::max(0, int(std::floor(centre.y() - oy)));
    const int y1 = std::min(image.height(), int(std::ceil(centre.y() + oy)) + 1);
    const float a = float(rx), b = float(ry);
    const float ia = 1 / a, ib = 1 / b, iaa = ia * ia, ibb = ib * ib;
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - centre.y();
        const double outer = 1 - dy * dy / (oy * oy);
        if (outer <= 0)
            continue;
        const double half = ox * std::sqrt(outer);
        const double inner = ix > 0 && iy > 0 ? 1 - dy * dy / (iy * iy) : 0;
        const double hole = inner > 0 ? ix * std::sqrt(inner) : 0;
        quint32* line = rowOf(image, y);
        const float fy = float(dy);
        // The columns whose centres fall between `from` and `to` from the centre, none before
        // `after` (so two runs never take a pixel twice); returns where it stopped.
        const auto run = [&](double from, double to, int after) {
            const int x0 = std::max({0, after, int(std::floor(centre.x() + from - 0.5))});
            const int x1 = std::min(image.width(), int(std::ceil(centre.x() + to - 0.5)) + 1);
            for (int x = x0; x < x1; ++x) {
                const float fx = float(x + 0.5 - centre.x());
                const float u = fx * ia, v = fy * ib;
                const float k0 = std::sqrt(u * u + v * v);
                const float gx = fx * iaa, gy = fy * ibb;
                const float k1 = std::sqrt(gx * gx + gy * gy);
                const float d = k1 > 0 ? std::abs(k0 * (k0 - 1) / k1) : std::min(a, b);
                const float cover = std::clamp(std::min(d + 0.5f, h) - std::max(d - 0.5f, -h), 0.0f, 1.0f);
                if (cover > 0)
                    line[x] = blend(line[x], ink, cover);
            }
            return std::max(x0, x1);
        };
        if (hole > 0)
            run(hole, half, run(-half, -hole, 0));
        else
            run(-half, half, 0);
    }
}

namespace {

// ∫ clamp(u, 0, 1) du from 0 to `u`.
inline double rampArea(double u)
{
    return u <= 0 ? 0 : u < 1 ? 0.5 * u * u : u - 0.5;
}

// ∫ clamp(g(t), 0, 1) dt over a stretch `length` long on which g runs straight from g0 to g1.
inline double clampedArea(double g0, double g1, double length)
{
    if (std::abs(g1 - g0) < 1e-9)
        return length * std::clamp(g0, 0.0, 1.0);
    return length * (rampArea(g1) - rampArea(g0)) / (g1 - g0);
}

}  // namespace

void fillBelowPolylines(QImage& image, std::span<const PolylineFill> fills, int bottom)
{
    if (fills.empty() || fills.size() > 8 || !writable(image))
        return;
    bottom = std::min(bottom, image.height());
    // The line over each column as straight pieces (from, to within the column's width, and the
    // line's height at both), with the column's highest and lowest point of the line and the
    // share of its width the fill spans (less than all at the two ends).
    struct Piece {
        double from, to, y0, y1;
    };
    struct Column {
        int first = 0, count = 0;
        double top = 0, low = 0, span = 0;
    };
    struct Fill {
        const quint32* colours = nullptr;
        int rows = 0;
        Column* columns = nullptr;
    };
    thread_local std::vector<Piece> pieces;
    thread_local std::vector<Column> columns;
    pieces.clear();
    const int width = image.width();
    columns.assign(fills.size() * size_t(width), Column{});
    Fill laid[8];
    double highest = std::numeric_limits<double>::infinity();
    for (size_t f = 0; f < fills.size(); ++f) {
        const std::span<const QPointF> points = fills[f].points;
        laid[f].colours = fills[f].rowColours.data();
        laid[f].rows = std::min(bottom, int(fills[f].rowColours.size()));
        laid[f].columns = columns.data() + f * size_t(width);
        bool usable = points.size() >= 2;
        for (size_t i = 0; usable && i < points.size(); ++i)
            usable = std::isfinite(points[i].x()) && std::isfinite(points[i].y())
                     && (i == 0 || points[i].x() >= points[i - 1].x());
        if (!usable) {
            laid[f].rows = 0;
            continue;
        }
        for (size_t i = 1; i < points.size(); ++i) {
            const double ax = points[i - 1].x(), ay = points[i - 1].y();
            const double bx = points[i].x(), by = points[i].y();
            if (!(bx > ax))
                continue;
            const double slope = (by - ay) / (bx - ax);
            const int c0 = std::max(0, int(std::floor(ax)));
            const int c1 = std::min(width, int(std::ceil(bx)));
            for (int c = c0; c < c1; ++c) {
                const double from = std::max(ax, double(c)), to = std::min(bx, double(c + 1));
                if (!(to > from))
                    continue;
                const Piece piece{from - c, to - c, ay + slope * (from - ax),
                                  ay + slope * (to - ax)};
                Column& col = laid[f].columns[c];
                if (col.count == 0) {
                    col.first = int(pieces.size());
                    col.top = std::min(piece.y0, piece.y1);
                    col.low = std::max(piece.y0, piece.y1);
                } else {
                    col.top = std::min({col.top, piece.y0, piece.y1});
                    col.low = std::max({col.low, piece.y0, piece.y1});
                }
                ++col.count;
                col.span += piece.to - piece.from;
                pieces.push_back(piece);
                if (laid[f].rows > 0)
                    highest = std::min(highest, col.top);
            }
        }
    }
    if (!std::isfinite(highest))
        return;
    // The share of the pixel (x, y) under the fill's line, for a row the line reaches.
    const auto cover = [](const Column& col, int y) {
        if (y >= col.low)
            return std::min(col.span, 1.0);
        double area = 0;
        for (int k = col.first; k < col.first + col.count; ++k) {
            const Piece& p = pieces[size_t(k)];
            area += clampedArea(y + 1 - p.y0, y + 1 - p.y1, p.to - p.from);
        }
        return std::min(area, 1.0);
    };
    const int count = int(fills.size());
    const Fill& top = laid[count - 1];
    // Per fill and column as whole rows: the first row the line reaches (y + 1 > top) and the
    // first it covers whole (y >= low, where the fill spans the column's width), so that most
    // pixels are told apart by two comparisons of small numbers.
    constexpr int kNever = std::numeric_limits<int>::max();
    thread_local std::vector<int> reached, whole;
    reached.assign(fills.size() * size_t(width), kNever);
    whole.assign(fills.size() * size_t(width), kNever);
    for (int f = 0; f < count; ++f)
        for (int x = 0; x < width; ++x) {
            const Column& col = laid[f].columns[x];
            if (col.count == 0)
                continue;
            reached[size_t(f) * size_t(width) + size_t(x)] = int(std::floor(col.top));
            if (col.span >= 1)
                whole[size_t(f) * size_t(width) + size_t(x)] = int(std::ceil(col.low));
        }
    for (int y = std::max(0, int(std::floor(highest))); y < bottom; ++y) {
        auto* line = rowOf(image, y);
        const bool topOpaque = y < top.rows && qAlpha(top.colours[y]) == 255;
        const int* topWhole = whole.data() + size_t(count - 1) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // Under the topmost fill where it covers the pixel whole in an opaque colour, the
            // ones below do not show.
            if (topOpaque && y >= topWhole[x]) {
                line[x] = top.colours[y];
                continue;
            }
            quint32 pixel = line[x];
            for (int f = 0; f < count; ++f) {
                const size_t at = size_t(f) * size_t(width) + size_t(x);
                if (y < reached[at] || y >= laid[f].rows)
                    continue;
                const quint32 colour = laid[f].colours[y];
                if (y >= whole[at]) {
                    pixel = colour + byteMul(pixel, 255 - qAlpha(colour));
                    continue;
                }
                const Column& col = laid[f].columns[x];
                if (y + 1 <= col.top)
                    continue;
                const double share = cover(col, y);
                if (share > 0)
                    pixel = blend(pixel, colour, float(share));
            }
            line[x] = pixel;
        }
    }
}

std::vector<QPointF> simplifiedPolyline(std::span<const QPointF> points, double tolerance)
{
    std::vector<QPointF> kept;
    if (points.empty())
        return kept;
    kept.reserve(points.size());
    kept.push_back(points[0]);
    const double tt = tolerance * tolerance;
    // Whether every point strictly between `from` and `to` lies within the tolerance of the
    // segment between them.
    const auto straight = [&](size_t from, size_t to) {
        const QPointF a = points[from];
        const QPointF v = points[to] - a;
        const double vv = QPointF::dotProduct(v, v);
        for (size_t k = from + 1; k < to; ++k) {
            const QPointF d = points[k] - a;
            const double t = vv > 0 ? std::clamp(QPointF::dotProduct(d, v) / vv, 0.0, 1.0) : 0.0;
            const QPointF off = d - t * v;
            if (QPointF::dotProduct(off, off) > tt)
                return false;
        }
        return true;
    };
    size_t anchor = 0;
    while (anchor + 1 < points.size()) {
        size_t end = anchor + 1;
        while (end + 1 < points.size() && straight(anchor, end + 1))
            ++end;
        kept.push_back(points[end]);
        anchor = end;
    }
    return kept;
}

}  // namespace platform::ui
