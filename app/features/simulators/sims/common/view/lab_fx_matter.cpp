#include "app/features/simulators/sims/common/view/lab_fx_matter.h"

#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/view/lab_fx_paint.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "platform/ui/paint/pens.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

double hash(double k)
{
    return fractSinHash(k);
}

// One path reused by every effect, so a frame allocates nothing new.
QPainterPath& sharedPath()
{
    static QPainterPath path;
    path.clear();
    return path;
}

void puffs(QPainter* painter, QPointF source, int seed, const QColor& color, double height,
           double t, double strength, double r0, double r1, double sway,
           const QColor* shade = nullptr)
{
    if (!(height > 0) || !std::isfinite(height) || !std::isfinite(t))
        return;
    const double k = height / 66;
    for (int j = 0; j < 6; ++j) {
        const int n = seed * 11 + j;
        const double l = labFract(j / 6.0 + t + hash(n) * 0.06);
        const double a = labSmooth(l / 0.14) * std::pow(1 - l, 0.9) * strength;
        if (!(a > 0.01))
            continue;
        const double x =
            source.x()
            + (std::sin((l * 1.3 + hash(n + 5)) * kTau) * sway * l + (hash(n + 30) - 0.5) * 14 * l)
                  * k;
        const double y = source.y() - l * height;
        const double w = (r0 + (r1 - r0) * l) * k;
        const double h = (0.85 - 0.2 * l) * w;
        if (shade)
            paintSoftDot(painter, QPointF(x + 0.3 * w, y + 0.32 * h), *shade, 1.3 * w, 1.3 * h,
                         0.35 * a);
        paintSoftDot(painter, QPointF(x, y), color, 1.3 * w, 1.3 * h, a);
    }
}

}  // namespace

namespace {

// The four curling lines of paintLabStreamers with their end dots. With `layer` (the image
// `painter` paints on, at a uniform scale) the lines are stroked straight onto its pixels.
void paintStreamerLines(QPainter* painter, QPointF entry, const QColor& color, double W, double L,
                        double S, double w, int seed, QImage* layer = nullptr)
{
    const QTransform device = painter->deviceTransform();
    const double scale = std::abs(device.m11());
    for (int j = 0; j < 4; ++j) {
        const int n = seed * 17 + j;
        const double a = hash(n), b = hash(n + 50), c = hash(n + 90);
        const double Lj = (b * 0.38 + 0.62) * L;
        const double sigma = c >= 0.5 ? 1 : -1;
        const double A = (j - 1.5) / 1.5 * (a * 0.45 + 0.55) * W * 0.2;
        const double B = 0.05 * Lj;
        // A polyline, not a path: the raster engine strokes it without a path conversion.
        std::array<QPointF, 23> points;
        points[0] = entry;
        for (int m = 1; m <= 22; ++m) {
            const double f = m / 22.0;
            double y = entry.y() + f * Lj;
            double x = entry.x() + std::pow(f, 0.8) * A
                       + (c * 0.03 + 0.022) * W * std::sin(f * (a + 1.1) * kTau + b * kTau) * f;
            if (f > 0.78) {
                const double z = (f - 0.78) / 0.22;
                x += sigma * W * 0.06 * z * z;
                y -= B * z * z;
            }
            points[m] = QPointF(x, y);
        }
        const QPointF last = points.back();
        constexpr std::array<std::pair<double, double>, 3> kStrokes{
            {{0.14, 2.6}, {0.24, 1.6}, {0.4, 0.8}}};
        // The widths go down, so the strokes Qt draws as hairlines come last.
        size_t wide = 0;
        if (layer) {
            std::array<platform::ui::RoundStroke, 3> strokes;
            while (wide < kStrokes.size() && kStrokes[wide].second * w * scale > 1) {
                QColor ink = labOp(color, kStrokes[wide].first * S);
                ink.setAlphaF(float(ink.alphaF() * painter->opacity()));
                strokes[wide] = {ink, kStrokes[wide].second * w * scale};
                ++wide;
            }
            std::array<QPointF, 23> pixels;
            std::transform(points.begin(), points.end(), pixels.begin(),
                           [&](QPointF p) { return device.map(p); });
            platform::ui::strokeRoundPolyline(*layer, pixels, std::span(strokes.data(), wide));
        }
        for (size_t k = wide; k < kStrokes.size(); ++k) {
            labLine(painter, labOp(color, kStrokes[k].first * S), kStrokes[k].second * w);
            painter->drawPolyline(points.data(), int(points.size()));
        }
        paintSoftDot(painter, last, color, 1.8 * w, 1.8 * w, 0.4 * S);
    }
}

}  // namespace

void paintLabStreamers(QPainter* painter, const QRectF& box, QPointF entry, const QColor& color,
                       double progress, int seed)
{
    const double W = box.width(), H = box.height();
    if (!(W > 0) || !(H > 0) || std::isnan(progress))
        return;
    const double P = std::clamp(progress, 0.0, 1.0);
    const double D = std::max(std::clamp(box.bottom() - entry.y(), 0.0, H) - 0.04 * W, 0.0);
    const double e = std::min(P / 0.6, 1.0);
    const double u = labSmooth((P - 0.5) / 0.5);
    const double L = D * ((1 - (1 - e) * (1 - e)) * 0.9 + 0.06);
    if (P > 0)
        paintSoftDot(painter, QPointF(entry.x(), entry.y() + 0.55 * L), color, (0.3 * P + 0.16) * W,
                     0.62 * L + 0.06 * W, 0.4 * std::sin(std::numbers::pi * P));
    paintSoftDot(painter, QPointF(entry.x(), entry.y() + 0.008 * W), color, 0.07 * W * (P + 1),
                 0.026 * W * (P + 1), 0.9 * (1 - u));
    const double S = 1 - u;
    if (!(S > 0) || L < 1)
        return;
    const double w = std::clamp(0.03 * W, 1.2, 9.0);
    // Qt strokes these curls slowly, and fills smooth strokes this long on its pool stroke by
    // stroke. On an image, or a layer, at a uniform scale they are stroked straight onto its
    // pixels; elsewhere they are painted on a layer on the fill thread in one go.
    const QRectF reach(entry.x() - 0.32 * W - 3 * w, entry.y() - 0.05 * L - 3 * w, 0.64 * W + 6 * w,
                       1.05 * L + 6 * w);
    // Straight onto an image the painter draws on unclipped, with no layer to fill and blit.
    if (QImage* image = platform::ui::paintedImage(*painter, reach)) {
        paintStreamerLines(painter, entry, color, W, L, S, w, seed, image);
        return;
    }
    const QTransform device = painter->deviceTransform();
    const bool uniform =
        std::abs(std::abs(device.m11()) - std::abs(device.m22())) <= 1e-9 * std::abs(device.m11());
    const bool layered =
        uniform && painter->compositionMode() == QPainter::CompositionMode_SourceOver
            ? platform::ui::paintOnLayerHere(*painter, reach,
                                             [&](QPainter& q, const QRectF&, QImage& layer) {
                                                 paintStreamerLines(&q, entry, color, W, L, S, w,
                                                                    seed, &layer);
                                             })
            : platform::ui::paintOnLayer(*painter, reach, [&](QPainter& q, const QRectF&) {
                  paintStreamerLines(&q, entry, color, W, L, S, w, seed);
              });
    if (!layered)
        paintStreamerLines(painter, entry, color, W, L, S, w, seed);
}

void paintLabSmoke(QPainter* painter, QPointF source, double height, double t, const QColor& color,
                   int seed)
{
    puffs(painter, source, seed, color, height, t, 0.75, 7, 19, 10);
}

void paintLabSteam(QPainter* painter, QPointF source, double height, double t, int seed)
{
    static const QColor shade = QColor::fromRgba(0xFF8FA9B8);
    puffs(painter, source, seed, Qt::white, height, t, 0.95, 8, 18, 7, &shade);
}

void paintLabHaze(QPainter* painter, const QRectF& area, const QColor& color, double t,
                  double density)
{
    const double W = area.width(), H = area.height();
    if (!(W > 0) || !(H > 0) || !(density > 0) || !std::isfinite(t))
        return;
    const double q = std::clamp(density, 0.0, 2.0);
    const auto dots = [&](QPainter* p) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                const double phi = (hash(i * 7 + j) + t) * kTau;
                const double x = area.left() + (j + 0.5) * W / 3 + std::sin(phi) * W * 0.05;
                const double y = area.top() + (i + 0.5) * H / 4 + std::cos(phi) * H * 0.03;
                paintSoftDot(p, QPointF(x, y), color, 0.55 * W, 0.36 * H, (0.07 + 0.09 * i) * q);
            }
    };
    // Twelve overlapping dots over the whole area each frame are a million blended pixels on a
    // 600-wide stage. The haze has no edge finer than a quarter of a dot, so the dots are
    // blended into an image of a few device pixels per pixel of it and that image is stretched
    // over the area once: the same picture, a few levels apart at most.
    const QTransform device = painter->deviceTransform();
    if (platform::ui::isRecording(painter) || device.type() > QTransform::TxScale
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        dots(painter);
        return;
    }
    // Where any of the dots can reach at any time (the sprite overhangs the dot by 1/63).
    const QRectF reach = area.adjusted(-0.45 * W, -0.28 * H, 0.45 * W, 0.28 * H);
    const double sx = std::abs(device.m11()), sy = std::abs(device.m22());
    // About sixteen image pixels across the shorter radius of a dot.
    const double step = std::clamp(std::min(0.55 * W * sx, 0.36 * H * sy) / 16, 1.0, 4.0);
    const QSize size(int(std::ceil(reach.width() * sx / step)),
                     int(std::ceil(reach.height() * sy / step)));
    if (size.isEmpty() || qint64(size.width()) * size.height() > 2048 * 2048) {
        dots(painter);
        return;
    }
    static QImage scratch;
    if (scratch.size() != size)
        scratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.scale(size.width() / reach.width(), size.height() / reach.height());
        p.translate(-reach.topLeft());
        dots(&p);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The image's border is clear: see paintSoftDot.
    painter->setRenderHint(QPainter::Antialiasing, false);
    platform::ui::drawImageInBands(*painter, reach, scratch);
    painter->restore();
}

void paintLabSediment(QPainter* painter, const LabLook& look, const LabGlass& glass,
                      const QColor& color, double height, int seed)
{
    const QRectF inner = glass.interior().boundingRect();
    if (!(height > 0) || !std::isfinite(height) || !(inner.width() > 0))
        return;
    const double L = inner.left() - 1, R = inner.right() + 1;
    const double F = glass.levelY(0), Y = F - height;
    const double k = std::clamp(inner.width() / 110, 0.6, 1.6);
    const double a = (inner.width() + 2) / 7;
    const double d = std::min(0.45 * height, 0.4 * a);
    QPainterPath& path = sharedPath();
    path.moveTo(L, F + 4);
    double g = Y + (hash(seed * 29) - 0.2) * d;
    path.lineTo(L, g);
    for (int i = 0; i < 7; ++i) {
        const double h = Y + (hash(seed * 29 + i + 1) - 0.2) * d * 0.8;
        const double cx = L + i * a + (hash(seed * 37 + i) * 0.3 + 0.35) * a;
        const double cy = std::min(g, h) - (hash(seed * 31 + i) * 0.7 + 0.5) * d;
        path.quadTo(cx, cy, L + (i + 1) * a, h);
        g = h;
    }
    path.lineTo(R, F + 4);
    path.closeSubpath();
    labFill(painter, color);
    painter->drawPath(path);
    labLine(painter, labOp(QColor::fromRgba(look.inkColor), 0.28), k);
    painter->drawPath(path);
    labFill(painter, labOp(kInk, 0.16));
    for (int j = 0; j < 7; ++j) {
        const double y = Y + (hash(seed * 43 + j) * 0.4 + 0.35) * height;
        if (y >= F)
            continue;
        const double x = L + (j + 0.3 + hash(seed * 41 + j) * 0.4) * a;
        painter->drawEllipse(QPointF(x, y), 1.1 * k, 1.1 * k);
    }
    if (!(height > 4 * k))
        return;
    labLine(painter, labOp(Qt::white, 0.5), 1.2 * k);
    for (int m : {0, 3, 5}) {
        const double cx = L + (m + 0.5) * a;
        const double E = Y - 0.15 * d + 1.5 * k;
        painter->drawLine(QPointF(cx - 0.22 * a, E + 0.6 * k), QPointF(cx + 0.12 * a, E - 0.4 * k));
    }
}

void paintLabFlakes(QPainter* painter, const QRectF& box, const QColor& color, double t,
                    double floorY, int count, double opacity)
{
    const double q = std::isnan(opacity) ? 0 : std::clamp(opacity, 0.0, 1.0);
    const double W = box.width();
    if (!(W > 0) || !(box.height() > 0) || count <= 0 || !(q > 0) || !std::isfinite(t)
        || std::isnan(floorY))
        return;
    const double G = std::clamp(floorY, box.top(), box.bottom()) - box.top();
    if (!(G > 0))
        return;
    const double k = std::clamp(W / 110, 0.6, 1.8);
    const QColor grain = labGrain(color);
    for (int i = 0; i < count; ++i) {
        const double g = labFract(hash(3 * i + 1) + t);
        const double v = labSmooth(g / 0.15) * labSmooth((1 - g) / 0.12) * q;
        if (!(v > 0.01))
            continue;
        const double x = box.left() + (hash(3 * i + 2) * 0.76 + 0.12) * W
                         + std::sin((g * 1.7 + hash(3 * i + 3)) * kTau) * 3 * k;
        const double y = box.top() + g * G;
        const double z = (hash(3 * i + 3) * 2.4 + 2.2) * k;
        paintSoftDot(painter, QPointF(x, y), color, 2 * z, 1.5 * z, 0.7 * v);
        paintSoftDot(painter, QPointF(x, y), color, 1.1 * z, 0.8 * z, v);
        paintSoftDot(painter, QPointF(x + 0.8 * z, y + 0.35 * z), color, 1.2 * z, 0.9 * z, 0.8 * v);
        labFill(painter, labOp(grain, v));
        const double r = std::max(0.28 * z, 0.8);
        painter->drawEllipse(QPointF(x - 0.3 * z, y + 0.55 * z), r, r);
    }
}

void paintLabCloud(QPainter* painter, QPointF center, const QColor& color, int seed, double size,
                   double opacity)
{
    if (!(size > 0) || !(opacity > 0) || !std::isfinite(size))
        return;
    const double q = std::clamp(opacity, 0.0, 1.0);
    const QColor G = labGrain(color);
    const double k = size / 40;
    struct Blob {
        double x, y, rx, ry, weight;
    };
    static constexpr Blob blobs[4] = {
        {-8, -6, 11, 8, 0.9}, {8, -2, 12, 9, 0.9}, {-2, 9, 10, 7, 0.85}, {12, 12, 6, 5, 0.7}};
    QPointF centres[4];
    double scales[4];
    for (int j = 0; j < 4; ++j) {
        const int n = seed * 13 + j;
        const double jx = (hash(n) - 0.5) * 6, jy = (hash(n + 20) - 0.5) * 5;
        scales[j] = hash(n + 40) * 0.3 + 0.85;
        centres[j] = center + QPointF((blobs[j].x + jx) * k, (blobs[j].y + jy) * k);
    }
    for (int j = 0; j < 4; ++j) {
        const Blob& b = blobs[j];
        const double s = scales[j];
        paintSoftDot(painter, centres[j] + QPointF(2 * k, 3 * k), G, (b.rx + 5) * s * k,
                     (b.ry + 5) * s * k, b.weight * 0.35 * q);
    }
    for (int j = 0; j < 4; ++j) {
        const Blob& b = blobs[j];
        const double s = scales[j];
        paintSoftDot(painter, centres[j], color, (b.rx + 5) * s * k, (b.ry + 5) * s * k,
                     b.weight * 0.7 * q);
        paintSoftDot(painter, centres[j], color, (b.rx + 1) * s * k, (b.ry + 1) * s * k,
                     b.weight * q);
        paintSoftDot(painter, centres[j], color, 0.7 * b.rx * s * k, 0.7 * b.ry * s * k,
                     b.weight * q);
    }
    struct Grain {
        double x, y, r;
    };
    static constexpr Grain grains[4] = {{-14, 14, 1.8}, {4, 20, 1.5}, {16, 22, 1.6}, {-6, 24, 1.3}};
    const double w = std::clamp(0.6 * k, 0.45, 1.0);
    for (int i = 0; i < 4; ++i) {
        const Grain& g = grains[i];
        const QPointF c = center + QPointF((g.x + (hash(seed * 7 + i) - 0.5) * 4) * k, g.y * k);
        painter->setPen(platform::ui::roundPen(labOp(kInk, 0.22 * q), w));
        painter->setBrush(labOp(G, q));
        painter->drawEllipse(c, g.r * k, g.r * k);
    }
}

}  // namespace zirvel
