#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {

namespace {

// x·a / 255 per channel, rounded as Qt's raster blending rounds it.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// The part of a pixel, one wide across the line at distance `d` from its centre, that falls
// within `r` of the line: the box filter Qt's rasteriser applies, exact along straight edges.
inline float coverage(float d, float r)
{
    return std::clamp(std::min(d + 0.5f, r) - std::max(d - 0.5f, -r), 0.0f, 1.0f);
}

}  // namespace

void strokeRoundPolyline(QImage& image, std::span<const QPointF> points,
                         std::span<const RoundStroke> strokes)
{
    if (points.size() < 2 || strokes.empty()
        || image.format() != QImage::Format_ARGB32_Premultiplied)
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

    // The squared distance of each pixel centre to the nearest segment.
    const float far = float(reach * reach) + 1;
    std::vector<float> nearest(size_t(w) * size_t(h), far);
    for (size_t i = 1; i < points.size(); ++i) {
        const double ax = points[i - 1].x(), ay = points[i - 1].y();
        const double vx = points[i].x() - ax, vy = points[i].y() - ay;
        const double vv = vx * vx + vy * vy;
        const double inv = vv > 0 ? 1 / vv : 0;
        const int sx0 = std::max(x0, int(std::floor(std::min(ax, ax + vx) - reach)));
        const int sx1 = std::min(x1, int(std::ceil(std::max(ax, ax + vx) + reach)) + 1);
        const int sy0 = std::max(y0, int(std::floor(std::min(ay, ay + vy) - reach)));
        const int sy1 = std::min(y1, int(std::ceil(std::max(ay, ay + vy) + reach)) + 1);
        for (int y = sy0; y < sy1; ++y) {
            const float py = float(y + 0.5 - ay);
            float* row = nearest.data() + size_t(y - y0) * size_t(w) - x0;
            for (int x = sx0; x < sx1; ++x) {
                const float px = float(x + 0.5 - ax);
                const float t = std::clamp(float((px * vx + py * vy) * inv), 0.0f, 1.0f);
                const float dx = px - t * float(vx), dy = py - t * float(vy);
                row[x] = std::min(row[x], dx * dx + dy * dy);
            }
        }
    }

    struct Ink {
        quint32 premultiplied;
        float r;
    };
    std::vector<Ink> inks;
    inks.reserve(strokes.size());
    for (const RoundStroke& s : strokes)
        if (s.width > 0 && s.color.alpha() > 0)
            inks.push_back({qPremultiply(s.color.rgba()), float(s.width / 2)});
    const float reached = float(reach * reach);
    for (int y = y0; y < y1; ++y) {
        const float* row = nearest.data() + size_t(y - y0) * size_t(w);
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const float dd = row[x - x0];
            if (dd >= reached)
                continue;
            const float d = std::sqrt(dd);
            quint32 pixel = line[x];
            for (const Ink& ink : inks) {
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

}  // namespace platform::ui
