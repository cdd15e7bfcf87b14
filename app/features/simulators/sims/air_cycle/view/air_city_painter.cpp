#include "app/features/simulators/sims/air_cycle/view/air_city_painter.h"

#include "platform/time/curves.h"
#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/paint_steps.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/round_strokes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

namespace zirvel::eco {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr quint32 kInk = 0xFF2A1F1D;
// The smog is blurred at a quarter of the canvas's resolution: its bands are soft shapes, so
// the small image loses nothing that shows.
constexpr double kSmogScale = 0.25;
constexpr double kSmogSigma = 9;
constexpr quint32 kSmogColour = 0xFF7A6D60;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double frac(double v) { return v - std::floor(v); }
double wave(double v) { return std::sin(2 * kPi * v); }
QColor argb(quint32 c) { return QColor::fromRgba(c); }
QColor alpha(quint32 c, double a) { return platform::ui::withAlpha(argb(c), clamp01(a)); }
QColor alpha(const QColor& c, double a) { return platform::ui::withAlpha(c, clamp01(a)); }

struct Block {
    double left, width, factor;
};
constexpr Block kFar[] = {{0.0, 0.055, 0.62},  {0.052, 0.048, 0.84}, {0.108, 0.065, 0.55},
                          {0.185, 0.046, 0.95}, {0.238, 0.06, 0.62},  {0.345, 0.052, 0.76},
                          {0.412, 0.066, 0.52}, {0.492, 0.048, 0.88}, {0.548, 0.062, 0.6},
                          {0.638, 0.05, 0.74},  {0.7, 0.058, 0.5},    {0.8, 0.05, 0.68},
                          {0.878, 0.056, 0.55}};
struct Tower {
    double left, width, factor;
    int roof;
};
constexpr Tower kSkyline[] = {{0.01, 0.085, 0.3, 0},  {0.09, 0.065, 0.46, 1},
                              {0.15, 0.095, 0.36, 2}, {0.25, 0.07, 0.55, 1},
                              {0.315, 0.1, 0.28, 3},  {0.4, 0.08, 0.48, 0},
                              {0.478, 0.065, 0.34, 2}, {0.545, 0.105, 0.52, 1},
                              {0.648, 0.075, 0.4, 0}, {0.72, 0.06, 0.3, 3}};

QPainterPath topRounded(const QRectF& r, double radius)
{
    const double k = std::min({radius, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + k);
    path.quadTo(r.left(), r.top(), r.left() + k, r.top());
    path.lineTo(r.right() - k, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + k);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

constexpr quint32 kWash = 0xFF8D8073;

// The colour that shows for `c` under a wash of kWash at `wash`: drawn in it over the washed
// picture, a shape looks as it would drawn first and washed over (its own alpha unchanged).
QColor washed(const QColor& c, double wash)
{
    if (wash <= 0)
        return c;
    const QColor w = argb(kWash);
    return QColor::fromRgbF(float(c.redF() + (w.redF() - c.redF()) * wash),
                            float(c.greenF() + (w.greenF() - c.greenF()) * wash),
                            float(c.blueF() + (w.blueF() - c.blueF()) * wash), c.alphaF());
}

struct Frame {
    double W, H, C, G, t;
    const AirCityInputs& in;
    // The wash over the whole picture, in the painter's opacity; 0 without smog.
    double wash = 0;
    QColor blend(quint32 a, quint32 b) const
    {
        return platform::ui::lerpColor(argb(a), argb(b), C);
    }
    // A colour of what is drawn after the washed landscape and under the smog.
    QColor under(const QColor& c) const { return washed(c, wash); }
    QColor under(quint32 c) const { return washed(argb(c), wash); }
};

void sky(QPainter& p, const Frame& f)
{
    QLinearGradient g(0, 0, 0, f.H);
    g.setColorAt(0, f.blend(0xFF6B5D52, 0xFF3F9BE0));
    g.setColorAt(0.55, f.blend(0xFF94806A, 0xFF8FD0F4));
    g.setColorAt(1, f.blend(0xFFC4A886, 0xFFFFF3DC));
    p.fillRect(QRectF(0, 0, f.W, f.H), g);
}

struct SunShape {
    QPointF centre;
    double R, halo, outer, pen;
};

std::optional<SunShape> sunShape(const Frame& f)
{
    if (clamp01((f.C - 0.22) / 0.78) <= 0.01)
        return std::nullopt;
    const double R = f.H * (0.035 * f.C + 0.055);
    return SunShape{QPointF(0.135 * f.W, 0.225 * f.H), R, (0.9 * f.C + 1.6) * R,
                    ((0.55 * f.C + 0.35) * (1 + 0.05 * wave(2 * f.t)) + 1.35) * R,
                    std::max(0.16 * R, 1.6)};
}

void sun(QPainter& p, const Frame& f, bool withRays)
{
    const auto s = sunShape(f);
    if (!s)
        return;
    const double v = clamp01((f.C - 0.22) / 0.78);
    const QPointF c = s->centre;
    const double R = s->R;
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(0xFFFFD166, 0.24 * v));
    p.drawEllipse(c, s->halo, s->halo);
    if (withRays) {
        QPen ray(alpha(0xFFFFC94D, 0.8 * v), s->pen);
        ray.setCapStyle(Qt::RoundCap);
        p.setPen(ray);
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4 + f.t * kPi / 4;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * 1.22 * R, c + d * s->outer);
        }
    }
    p.setPen(QPen(alpha(kInk, 0.45 * v), 1.8));
    p.setBrush(alpha(0xFFFFD84D, v));
    p.drawEllipse(c, R, R);
}

struct Cloud {
    QPointF centre;
    double r;
};

std::optional<Cloud> cloud(const Frame& f, int i)
{
    if (clamp01((f.C - 0.5) / 0.5) <= 0.01)
        return std::nullopt;
    const double x = (i == 0 ? 0.44 : 0.76) * f.W + 0.008 * f.W * wave(f.t + 0.5 * i);
    const double y = (i == 0 ? 0.14 : 0.22) * f.H;
    return Cloud{QPointF(x, y), (0.035 + 0.006 * i) * f.H};
}

// What a cloud covers, its soft edge included.
QRectF cloudBox(const Cloud& c)
{
    const double r = c.r;
    return QRectF(c.centre.x() - 1.82 * r - 1, c.centre.y() - r - 1, 3.77 * r + 2, 2.41 * r + 2);
}

void clouds(QPainter& p, const Frame& f)
{
    const double v = clamp01((f.C - 0.5) / 0.5);
    if (v <= 0.01)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(0xFFFFFFFF, 0.78 * v));
    for (int i = 0; i < 2; ++i) {
        const Cloud c = *cloud(f, i);
        const double x = c.centre.x(), y = c.centre.y(), r = c.r;
        p.drawEllipse(QPointF(x, y), r, r);
        p.drawEllipse(QPointF(x - 1.1 * r, y + 0.35 * r), 0.72 * r, 0.72 * r);
        p.drawEllipse(QPointF(x + 1.15 * r, y + 0.3 * r), 0.8 * r, 0.8 * r);
        p.drawEllipse(QPointF(x + 0.2 * r, y + 0.55 * r), 0.85 * r, 0.85 * r);
    }
}

void ridge(QPainter& p, const Frame& f)
{
    const double W = f.W, H = f.H, G = f.G;
    QPainterPath path;
    path.moveTo(0, G);
    path.lineTo(0, G - 0.09 * H);
    path.quadTo(0.2 * W, G - 0.28 * H, 0.42 * W, G - 0.07 * H);
    path.quadTo(0.62 * W, G - 0.24 * H, 0.86 * W, G - 0.05 * H);
    path.lineTo(W, G - 0.1 * H);
    path.lineTo(W, G);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(f.blend(0xFF83705E, 0xFF74A96F), 0.9));
    p.drawPath(path);
}

void farSkyline(QPainter& p, const Frame& f)
{
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(f.blend(0xFF9B8B77, 0xFF9FB4CD), 0.62 * f.C + 0.18));
    for (const Block& b : kFar) {
        const double h = b.factor * 0.6 * f.G;
        p.drawPath(topRounded(QRectF(b.left * f.W, f.G - h, b.width * f.W, h), 2));
    }
}

// A tower's box with its roof, mast and light.
QRectF towerBox(const Frame& f, const Tower& b)
{
    const double bw = b.width * f.W, bh = b.factor * f.G;
    const double above = std::max({0.07 * f.G + 2.1, 0.25 * bw, 0.13 * bh});
    return QRectF(b.left * f.W - 2, f.G - bh - above - 2, bw + 4, bh + above + 4);
}

QPointF mastTop(const Frame& f, const Tower& b)
{
    const double bw = b.width * f.W, bh = b.factor * f.G;
    const QRectF r(b.left * f.W, f.G - bh, bw, bh);
    return QPointF(r.center().x(), r.top() - 0.07 * f.G);
}

// A blinking mast light; `overWash` draws it over the washed picture.
void mastLight(QPainter& p, const Frame& f, int i, bool overWash)
{
    const QColor light = alpha(0xFFE85D4A, 0.3 + 0.5 * (0.5 + 0.5 * wave(0.3 * i + 3 * f.t)));
    p.setPen(Qt::NoPen);
    p.setBrush(overWash ? f.under(light) : light);
    p.drawEllipse(mastTop(f, kSkyline[i]), 2.1, 2.1);
}

// The towers with their windows; the blinking mast lights only with `lights` (otherwise they
// are drawn over the still face later). With `within`, towers that miss it are left out.
void skyline(QPainter& p, const Frame& f, bool lights, const QRectF* within)
{
    const QColor wall = f.blend(0xFF57493F, 0xFF8494AB);
    const QColor lit = alpha(f.blend(0xFF5A5148, 0xFFFFDE8A), 0.9);
    const QColor dark = alpha(f.blend(0xFF463E38, 0xFF6E7F94), 0.9);
    for (int i = 0; i < 10; ++i) {
        const Tower& b = kSkyline[i];
        if (within && !towerBox(f, b).intersects(*within))
            continue;
        const double bw = b.width * f.W, bh = b.factor * f.G;
        const QRectF r(b.left * f.W, f.G - bh, bw, bh);
        const QColor c = i % 2 == 1 ? platform::ui::blendToward(wall, Qt::white, 0.14) : wall;
        p.setPen(QPen(alpha(kInk, 0.28), 1.1));
        p.setBrush(c);
        p.drawPath(topRounded(r, 3));
        p.setPen(Qt::NoPen);
        switch (b.roof) {
        case 1: {
            QPen mast(c, 1.6);
            mast.setCapStyle(Qt::RoundCap);
            p.setPen(mast);
            const QPointF top(r.center().x(), r.top() - 0.07 * f.G);
            p.drawLine(QPointF(r.center().x(), r.top()), top);
            p.setPen(Qt::NoPen);
            if (lights)
                mastLight(p, f, i, false);
            break;
        }
        case 2: {
            const double w = 0.34 * bw, h = 0.72 * w;
            p.setBrush(platform::ui::blendToward(c, argb(0xFF6E6055), 0.35));
            p.drawRoundedRect(QRectF(r.left() + 0.16 * bw, r.top() - h, w, h), 0.16 * w, 0.16 * w);
            break;
        }
        case 3:
            p.setBrush(c);
            p.drawRect(QRectF(r.left() + 0.22 * bw, r.top() - 0.13 * bh, 0.56 * bw, 0.13 * bh));
            break;
        default:
            break;
        }
        const int cols = std::clamp(int(std::floor(bw / 11)), 1, 4);
        const int rows = std::clamp(int(std::floor(bh / 13)), 1, 6);
        const double cw = bw / (2 * cols + 1), rh = bh / (2 * rows + 1);
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < cols; ++k) {
                p.setBrush((5 * i + 3 * j + k) % 4 == 0 ? dark : lit);
                p.drawRect(QRectF(r.left() + (2 * k + 1) * cw, r.top() + (2 * j + 1) * rh, cw, rh));
            }
    }
}

// Source 2: two gers; a pipeline in their place of pipes once fixed.
AirSourcePoints gers(QPainter* p, const Frame& f, int status)
{
    const double G = f.G;
    AirSourcePoints out;
    out.mark = QPointF(0.862 * f.W, G - 0.0936 * f.W - 0.085 * f.H);
    const double centres[] = {0.76 * f.W, 0.862 * f.W};
    const double widths[] = {0.084 * f.W, 0.13 * f.W};
    for (int g = 0; g < 2; ++g) {
        const double x = centres[g], w = widths[g];
        const double wallTop = G - 0.4 * w;
        if (status != 2) {
            const double pw = 0.085 * w, px = x + 0.16 * w;
            const double top = wallTop - 0.82 * w, bottom = wallTop - 0.112 * w;
            if (p) {
                p->setPen(Qt::NoPen);
                p->setBrush(airTone(0xFF5B5350, status));
                p->drawRect(QRectF(px - pw / 2, top, pw, bottom - top));
                p->setBrush(airTone(0xFF473F39, status));
                const double cw = 1.7 * pw, ch = 0.55 * pw;
                p->drawRect(QRectF(px - cw / 2, top - ch, cw, ch));
            }
            if (g == 1 && status == 0)
                out.exhaust = QPointF(px, top);
        }
        if (!p)
            continue;
        p->setPen(Qt::NoPen);
        p->setBrush(airTone(0xFFF2E8D8, status));
        p->drawRect(QRectF(x - w / 2, wallTop, w, 0.4 * w));
        p->setBrush(airTone(0xFFD8CBB4, status));
        p->drawRect(QRectF(x - w / 2, wallTop, w, 0.18 * 0.4 * w));
        const double eave = 0.07 * w, peak = 0.32 * w;
        QPainterPath roof;
        roof.moveTo(x - w / 2 - eave, wallTop);
        roof.quadTo(x - 0.24 * w, wallTop - 0.86 * peak, x, wallTop - peak);
        roof.quadTo(x + 0.24 * w, wallTop - 0.86 * peak, x + w / 2 + eave, wallTop);
        roof.closeSubpath();
        p->setPen(QPen(alpha(kInk, 0.3), 1.1));
        p->drawPath(roof);
        p->setPen(Qt::NoPen);
        p->setBrush(airTone(0xFFC7563B, status));
        const double dh = 0.64 * 0.4 * w;
        p->drawRoundedRect(QRectF(x - 0.1 * w, G - dh, 0.2 * w, dh), 0.04 * w, 0.04 * w);
    }
    if (p && status == 2) {
        const double d = 0.022 * f.H, top = G - 0.052 * f.H;
        QPen post(argb(0xFF77695C), std::max(0.32 * d, 2.0));
        post.setCapStyle(Qt::RoundCap);
        p->setPen(post);
        for (double x : {0.745, 0.845, 0.955})
            p->drawLine(QPointF(x * f.W, top + d), QPointF(x * f.W, G));
        p->setPen(QPen(alpha(kInk, 0.4), 1.2));
        p->setBrush(argb(0xFFB9C4CC));
        p->drawRoundedRect(QRectF(0.716 * f.W, top, 0.276 * f.W, d), d / 2, d / 2);
        p->setPen(Qt::NoPen);
        p->setBrush(argb(0xFFE0762F));
        for (double x : {0.775, 0.905})
            p->drawRect(QRectF(x * f.W - 0.0055 * f.W, top, 0.011 * f.W, d));
        p->setBrush(argb(0xFFC7563B));
        p->drawEllipse(QPointF(0.845 * f.W, top - 0.35 * d), 0.42 * d, 0.42 * d);
    }
    return out;
}

void street(QPainter& p, const Frame& f)
{
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, f.G, f.W, f.H - f.G), f.blend(0xFF6B6056, 0xFF7FB763));
    p.fillRect(QRectF(0, 0.872 * f.H, f.W, 0.013 * f.H), f.blend(0xFF847A6E, 0xFFEADFC8));
    p.fillRect(QRectF(0, 0.885 * f.H, f.W, 0.082 * f.H), argb(0xFF544B45));
    const double mid = (0.885 + 0.041) * f.H;
    const QColor dash = alpha(0xFFF2E3C6, 0.75);
    for (double x = 0.02 * f.W; x < f.W; x += 0.09 * f.W)
        p.fillRect(QRectF(x, mid - 1, 0.042 * f.W, 2), dash);
}

void cars(QPainter& p, const Frame& f)
{
    struct Car {
        double offset;
        bool reversed;
        QColor colour;
    };
    const Car list[] = {{0.0, false, f.under(0xFFF0662B)},
                        {0.52, false, f.under(0xFF3D84C6)},
                        {0.28, true, f.under(f.blend(0xFF8A8272, 0xFF1A936F))}};
    const double L = 0.052 * f.W, g = 0.024 * f.H;
    p.setPen(Qt::NoPen);
    // Each car drives as one kept image per eighth of a pixel it falls on.
    for (const Car& car : list) {
        const double u = frac(f.t + car.offset) * 1.16 - 0.08;
        const double base = (car.reversed ? 0.916 : 0.955) * f.H;
        const QPointF at = platform::ui::nearestEighth(
            p, QPointF((car.reversed ? 1 - u : u) * f.W - L / 2, base));
        const double left = at.x();
        const double key[] = {L, g, double(car.colour.rgba()), double(car.reversed), f.wash};
        platform::ui::paintPart(p, key, at, QRectF(left - 1, base - 1.6 * g - 1, L + 2, 1.94 * g + 2),
                                [&](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(car.colour);
            q.drawRoundedRect(QRectF(left, base - g, L, g), 0.45 * g, 0.45 * g);
            const QRectF cabin(left + (car.reversed ? 0.14 : 0.32) * L, base - 1.6 * g, 0.54 * L,
                               0.78 * g);
            q.drawRoundedRect(cabin, 0.42 * g, 0.42 * g);
            q.setBrush(f.under(0xFFD3E9F6));
            q.drawRoundedRect(cabin.adjusted(0.18 * g, 0.18 * g, -0.18 * g, -0.18 * g), 0.3 * g,
                              0.3 * g);
            q.setBrush(f.under(0xFF2A2320));
            for (double k : {0.22, 0.78})
                q.drawEllipse(QPointF(left + k * L, base), 0.34 * g, 0.34 * g);
        });
    }
}

void trees(QPainter& p, const Frame& f)
{
    const double e = 0.052 * f.H, base = 0.878 * f.H;
    const QColor crown = f.under(f.blend(0xFF8A8272, 0xFF4F9E53));
    p.setPen(Qt::NoPen);
    int i = 0;
    for (double fx : {0.212, 0.706}) {
        const double x = fx * f.W;
        const double s = 0.08 * e * wave(f.t + 0.5 * i);
        p.setBrush(f.under(0xFF7B5B45));
        p.drawRect(QRectF(x - 0.1 * e, base - 1.05 * e, 0.2 * e, 1.05 * e));
        // The crown sways as one kept image per eighth of a pixel it falls on.
        const QPointF at = platform::ui::nearestEighth(p, QPointF(x + s, base));
        const double key[] = {e, double(crown.rgba()), f.wash};
        platform::ui::paintPart(p, key, at, QRectF(at.x() - 0.93 * e - 1, base - 1.9 * e - 1, 1.86 * e + 2, 1.2 * e + 2),
                                [&](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(crown);
            q.drawEllipse(QPointF(at.x(), base - 1.38 * e), 0.52 * e, 0.52 * e);
            q.drawEllipse(QPointF(at.x() - 0.4 * e, base - 1.1 * e), 0.38 * e, 0.38 * e);
            q.drawEllipse(QPointF(at.x() + 0.4 * e, base - 1.12 * e), 0.4 * e, 0.4 * e);
        });
        ++i;
    }
}

// Source 0: the house with the coal stove.
AirSourcePoints house(QPainter* p, const Frame& f, int status)
{
    const double left = 0.045 * f.W, b = 0.095 * f.W, h = 0.15 * f.H;
    const double base = 0.878 * f.H, top = base - h;
    const double chimneyLeft = left + 0.62 * b, chimneyTop = top - 0.78 * h;
    const QPointF chimneyTopCentre(chimneyLeft + 0.1 * b, chimneyTop);
    AirSourcePoints out;
    if (status == 0)
        out.exhaust = chimneyTopCentre;
    out.mark = chimneyTopCentre - QPointF(0, 0.35 * h);
    if (!p)
        return out;
    p->setPen(Qt::NoPen);
    p->setBrush(f.under(airTone(0xFF7B5545, status)));
    p->drawRect(QRectF(chimneyLeft, chimneyTop, 0.2 * b, 0.6 * h));
    p->setBrush(f.under(airTone(0xFFDCC49C, status)));
    p->drawRect(QRectF(left, top, b, h));
    p->setBrush(f.under(airTone(0xFF9B5B3E, status)));
    p->drawPolygon(QPolygonF{QPointF(left - 0.14 * b, top), QPointF(left + 0.5 * b, top - 0.55 * h),
                             QPointF(left + 1.14 * b, top)});
    p->setBrush(f.under(status == 0 ? 0xFF5B5048 : 0xFFFFE3A0));
    p->drawRect(QRectF(left + 0.22 * b, top + 0.3 * h, 0.3 * b, 0.32 * h));
    if (status == 2) {
        const double bw = 0.34 * b, bh = 0.15 * h, x0 = left + 1.12 * b;
        const QPointF at[] = {{0, 0}, {1.08, 0}, {0.54, 1.1}};
        for (const QPointF& q : at) {
            const QRectF brick(x0 + q.x() * bw, base - (q.y() + 1) * bh, bw, bh);
            p->setBrush(f.under(0xFF3A332E));
            p->drawRoundedRect(brick, 0.4 * bh, 0.4 * bh);
            p->setBrush(f.under(0xFF5C544D));
            for (double k : {0.25, 0.5, 0.75})
                p->drawEllipse(QPointF(brick.left() + k * bw, brick.center().y()), 0.16 * bh,
                               0.16 * bh);
        }
        p->setBrush(f.under(0xFF2FA36B));
        p->drawRoundedRect(QRectF(chimneyLeft - 0.06 * b, chimneyTop - 0.09 * h, 0.32 * b, 0.11 * h),
                           0.05 * h, 0.05 * h);
    }
    return out;
}

// Source 3: the open trash fire, or the garbage truck once fixed.
AirSourcePoints fire(QPainter* p, const Frame& f, int status)
{
    const double x = 0.565 * f.W, base = 0.878 * f.H, W = f.W, H = f.H;
    AirSourcePoints out;
    out.mark = QPointF(x, 0.713 * H);
    if (status == 0)
        out.exhaust = QPointF(x, base - 0.14 * H);
    if (!p)
        return out;
    p->setPen(Qt::NoPen);
    if (status != 2) {
        QPainterPath heap;
        heap.moveTo(x - 0.042 * W, base);
        heap.quadTo(x, base - 0.075 * H, x + 0.042 * W, base);
        heap.closeSubpath();
        p->setBrush(f.under(airTone(0xFF8C7B63, status)));
        p->drawPath(heap);
    }
    if (status == 0) {
        const double s = 0.85 + 0.15 * wave(2 * f.t);
        const auto flame = [&](double half, double ctrl, double ctrlY, double tip, quint32 c) {
            QPainterPath path;
            path.moveTo(x - half * W, base - 0.02 * H);
            path.quadTo(x - ctrl * W, base - ctrlY * H * s, x, base - tip * H * s);
            path.quadTo(x + ctrl * W, base - ctrlY * H * s, x + half * W, base - 0.02 * H);
            path.closeSubpath();
            p->setBrush(f.under(c));
            p->drawPath(path);
        };
        flame(0.018, 0.028, 0.09, 0.135, 0xFFF0873A);
        flame(0.009, 0.014, 0.055, 0.085, 0xFFFFD84D);
    }
    if (status == 2) {
        const double U = 0.088 * W, V = 0.052 * H;
        const QRectF body(x - 0.52 * U, base - 1.6 * V, 0.62 * U, 1.15 * V);
        p->setBrush(f.under(0xFF2FA36B));
        p->drawRoundedRect(body, 0.22 * V, 0.22 * V);
        p->setPen(QPen(f.under(alpha(kInk, 0.35)), 1.2));
        for (double k : {1.0 / 3, 2.0 / 3})
            p->drawLine(QPointF(body.left() + k * body.width(), body.top() + 2),
                        QPointF(body.left() + k * body.width(), body.bottom() - 2));
        p->setPen(Qt::NoPen);
        const QRectF cab(body.right() + 0.015 * U, base - 1.05 * V, 0.3 * U, 0.6 * V);
        p->setBrush(f.under(0xFF3D84C6));
        p->drawRoundedRect(cab, 0.18 * V, 0.18 * V);
        p->setBrush(f.under(0xFFD3E9F6));
        p->drawRect(QRectF(cab.left() + 0.18 * cab.width(), cab.top() + 0.16 * cab.height(),
                           0.5 * cab.width(), 0.42 * cab.height()));
        p->setBrush(f.under(0xFF2A2320));
        for (double wx : {body.left() + 0.12 * U, body.left() + 0.4 * U, cab.left() + 0.15 * U})
            p->drawEllipse(QPointF(wx, base - 0.3 * V), 0.3 * V, 0.3 * V);
    }
    return out;
}

// Source 1: the bus.
AirSourcePoints bus(QPainter* p, const Frame& f, int status)
{
    const double left = 0.285 * f.W, b = 0.125 * f.W, e = 0.082 * f.H;
    const double bottom = 0.942 * f.H, top = bottom - e, cx = left + b / 2;
    AirSourcePoints out;
    out.mark = QPointF(cx, top - 0.75 * e);
    if (status == 0)
        out.exhaust = QPointF(left - 0.006 * f.W, bottom - 0.24 * e);
    if (!p)
        return out;
    p->setPen(Qt::NoPen);
    p->setBrush(f.under(status == 2 ? argb(0xFF2FA36B) : airTone(0xFFE0A83C, status)));
    p->drawRoundedRect(QRectF(left, top, b, e), 0.3 * e, 0.3 * e);
    p->setBrush(f.under(0xFFD3E9F6));
    for (int k = 0; k < 3; ++k)
        p->drawRect(QRectF(left + (0.1 + 0.25 * k) * b, top + 0.2 * e, 0.17 * b, 0.3 * e));
    p->setBrush(f.under(0xFF2A2320));
    for (double k : {0.24, 0.78})
        p->drawEllipse(QPointF(left + k * b, bottom), 0.2 * e, 0.2 * e);
    if (status == 2) {
        p->setBrush(f.under(0xFFFFD84D));
        p->drawPolygon(QPolygonF{QPointF(cx + 0.02 * b, top + 0.62 * e),
                                 QPointF(cx - 0.05 * b, bottom - 0.06 * e),
                                 QPointF(cx + 0.01 * b, bottom - 0.12 * e),
                                 QPointF(cx - 0.03 * b, bottom + 0.04 * e),
                                 QPointF(cx + 0.08 * b, top + 0.72 * e)});
    }
    return out;
}

// The smog's reach: the rows its bands can cover (their waving top edge from 0.16 H − 1.4 ×
// 0.018 H, their flat bottom at 0.46 H + 0.085 H) and the whole width, with the blur's margin
// around them; and the image it is blurred on, a quarter of that.
struct SmogReach {
    QRectF target;
    QSize small;
};

SmogReach smogReach(double W, double H)
{
    const double margin = 3 * kSmogSigma;
    const double top = 0.1348 * H - margin, bottom = 0.545 * H + margin;
    const QRectF target(-margin, top, W + 2 * margin, bottom - top);
    return {target, QSize(std::max(1, int(std::ceil(target.width() * kSmogScale))),
                          std::max(1, int(std::ceil(target.height() * kSmogScale))))};
}

// The share of a unit Gaussian below z: tabulated in 1/64ths over ±5 and read linearly, which
// is within a millionth of it.
float normalBelow(float z)
{
    constexpr int kSteps = 640;
    static const std::array<float, kSteps + 2> table = [] {
        std::array<float, kSteps + 2> out{};
        for (int i = 0; i <= kSteps + 1; ++i)
            out[size_t(i)] = float(0.5 * std::erfc(-(i / 64.0 - 5) / std::sqrt(2.0)));
        return out;
    }();
    const float u = (std::clamp(z, -5.0f, 5.0f) + 5.0f) * 64.0f;
    const int i = std::min(int(u), kSteps);
    return table[size_t(i)] + (u - float(i)) * (table[size_t(i) + 1] - table[size_t(i)]);
}

// How much the three waving bands at phase t and full pollution cover each pixel once blurred
// with σ 9 (they are all of kSmogColour), on a quarter of the canvas's resolution. Each band is
// a polygon: a wavy top of 14 straight lines, a flat bottom and upright ends. A band blurred
// is, across each of its edges, the normal distribution of the distance to that edge (exact for
// a straight edge), so each pixel is worked out from its distances instead of drawing the bands
// and blurring them: a blur of this image cost more than a whole frame. The bands do not
// overlap, so their blurs add up. The deviation takes in the quarter-size pixel's own width, as
// a band drawn at that size and blurred would.
QImage smogMask(double W, double H, double t)
{
    const SmogReach reach = smogReach(W, H);
    const int w = reach.small.width(), h = reach.small.height();
    const double pixel = 1 / kSmogScale;
    const double sigma = std::sqrt(kSmogSigma * kSmogSigma + pixel * pixel / 12);
    // Beyond 4 deviations from an edge a band adds less than a hundredth of a level.
    constexpr double kReach = 4;
    std::vector<float> alphaOf(size_t(w) * size_t(h), 0.0f);
    std::vector<float> edge(size_t(w), 0.0f), toTop(size_t(w), 0.0f), ends(size_t(w), 0.0f);
    const double x0 = -0.05 * W, span = 1.1 * W / 14, x1 = 1.05 * W;
    for (int i = 0; i < 3; ++i) {
        const double y0 = (0.16 + 0.15 * i) * H, m = (0.018 + 0.01 * i) * H;
        std::array<double, 15> top{};
        for (int j = 0; j <= 14; ++j)
            top[size_t(j)] = y0 + m * wave(3.0 * j / 14 + t + 0.37 * i)
                             + 0.4 * m * wave(7.0 * j / 14 - 2 * t + i);
        const double bottom = y0 + 0.085 * H;
        // Each column's top edge, the scale of its distance across that edge, and the fading of
        // the band's upright ends (far outside the canvas but for the smallest ones).
        double from = bottom;
        for (int cx = 0; cx < w; ++cx) {
            const double x = reach.target.left() + (cx + 0.5) * pixel;
            const double along = std::clamp((x - x0) / span, 0.0, 14.0);
            const int j = std::min(int(along), 13);
            const double rise = top[size_t(j) + 1] - top[size_t(j)];
            const double stretch = std::sqrt(1 + (rise / span) * (rise / span));
            edge[size_t(cx)] = float(top[size_t(j)] + (along - j) * rise);
            toTop[size_t(cx)] = float(1 / (sigma * stretch));
            ends[size_t(cx)] = std::max(0.0f, normalBelow(float((x - x0) / sigma))
                                                  + normalBelow(float((x1 - x) / sigma)) - 1);
            from = std::min(from, edge[size_t(cx)] - kReach * sigma * stretch);
        }
        const float opacity = float(0.3 - 0.05 * i);
        const int first = std::max(0, int(std::floor((from - reach.target.top()) / pixel)));
        const int last =
            std::min(h - 1, int(std::ceil((bottom + kReach * sigma - reach.target.top()) / pixel)));
        for (int cy = first; cy <= last; ++cy) {
            const float y = float(reach.target.top() + (cy + 0.5) * pixel);
            const float below = normalBelow(float((bottom - y) / sigma)) - 1;
            float* out = alphaOf.data() + size_t(cy) * size_t(w);
            for (int cx = 0; cx < w; ++cx) {
                const float inside =
                    normalBelow((y - edge[size_t(cx)]) * toTop[size_t(cx)]) + below;
                if (inside > 0)
                    out[cx] += opacity * ends[size_t(cx)] * inside;
            }
        }
    }
    QImage mask(reach.small, QImage::Format_Alpha8);
    for (int cy = 0; cy < h; ++cy) {
        uchar* row = mask.scanLine(cy);
        const float* in = alphaOf.data() + size_t(cy) * size_t(w);
        for (int cx = 0; cx < w; ++cx)
            row[cx] = uchar(255 * std::min(in[cx], 1.0f) + 0.5f);
    }
    return mask;
}

// The smog at each of kSmogSteps phases of its loop, made once and kept for the canvas size last
// asked (a new size starts afresh); about 3.5 MB at 1280 × 720. Phases lie 1/120 of the 4 s
// loop apart, so an edge stands at most a pixel and a half from where the exact phase puts it,
// and at 60 frames a second two frames in a row show the same smog, which its layer then keeps
// (LastSmogLayer). Made at full pollution: a lower pollution draws the same smog fainter, since
// the bands' opacity and so the blurred coverage scale with it.
constexpr int kSmogSteps = 120;

class KeptSmog {
public:
    KeptSmog()
    {
        platform::ui::CacheRegistry::add([this] {
            std::lock_guard lock(m_mutex);
            m_phases.clear();
            m_size = QSizeF();
        });
    }

    QImage get(double W, double H, double t)
    {
        const int step = int(std::lround(frac(t) * kSmogSteps)) % kSmogSteps;
        {
            std::lock_guard lock(m_mutex);
            if (m_size != QSizeF(W, H)) {
                m_size = QSizeF(W, H);
                m_phases.assign(size_t(kSmogSteps), QImage());
            }
            if (!m_phases[size_t(step)].isNull())
                return m_phases[size_t(step)];
        }
        QImage made = smogMask(W, H, double(step) / kSmogSteps);
        std::lock_guard lock(m_mutex);
        if (m_size == QSizeF(W, H))
            m_phases[size_t(step)] = made;
        return made;
    }

private:
    std::mutex m_mutex;
    QSizeF m_size;
    std::vector<QImage> m_phases;
};

// A premultiplied pixel times a / 255, rounded as Qt's raster engine rounds it.
quint32 byteMul(quint32 x, int a)
{
    quint32 t = (x & 0xff00ff) * quint32(a);
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * quint32(a);
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// The last smog layer, kept for the next frame: the smog takes a new phase every other frame.
struct SmogLayerKey {
    qint64 small = 0;
    QTransform toLayer;
    QSize size;
    QRgb ink = 0;
    int smogAlpha = -1;
    bool operator==(const SmogLayerKey&) const = default;
};

class LastSmogLayer {
public:
    LastSmogLayer()
    {
        platform::ui::CacheRegistry::add([this] {
            std::lock_guard lock(m_mutex);
            m_images[0] = m_images[1] = QImage();
            m_key = SmogLayerKey();
        });
    }
    // The layer made for `key`: the kept one, or one `make` fills anew. A frame's recording may
    // still hold the last layer, so a new one is written into whichever of two it no longer holds.
    QImage get(const SmogLayerKey& key, const std::function<void(QImage&)>& make)
    {
        std::lock_guard lock(m_mutex);
        if (key == m_key && !m_images[m_last].isNull())
            return m_images[m_last];
        const int next = 1 - m_last;
        QImage& image = m_images[next];
        if (image.size() != key.size || !image.isDetached())
            image = QImage(key.size, QImage::Format_ARGB32_Premultiplied);
        make(image);
        m_key = key;
        m_last = next;
        return image;
    }

private:
    std::mutex m_mutex;
    SmogLayerKey m_key;
    QImage m_images[2];
    int m_last = 0;
};

// The smog the city keeps between frames, for the one scene the process draws: its phases and
// the last layer written from one.
struct KeptCitySmog {
    KeptSmog phases;
    LastSmogLayer layer;

    static KeptCitySmog& instance()
    {
        static KeptCitySmog* kept = new KeptCitySmog;
        return *kept;
    }
};

// The smog's rows on the canvas, on whole device pixels (its layer covers exactly these).
QRectF smogRows(const QPainter& p, const Frame& f, const SmogReach& reach)
{
    const QTransform device = p.deviceTransform();
    const QRectF area = reach.target & QRectF(0, 0, f.W, f.H);
    return device.inverted().mapRect(QRectF(device.mapRect(area).toAlignedRect()));
}

// Writes the smog in `ink` at `smogAlpha` over the device pixels of `layer` (whose pixels
// `toLayer` maps the painter's coordinates to).
void writeSmog(QImage& layer, const QTransform& toLayer, const QImage& small,
               const SmogReach& reach, QRgb ink, int smogAlpha)
{
    // Each level of the smog's coverage as the layer's pixel.
    std::array<quint32, 256> shade{};
    for (int a = 0; a < 256; ++a)
        shade[size_t(a)] =
            byteMul(qPremultiply(qRgba(qRed(ink), qGreen(ink), qBlue(ink), a)), smogAlpha);
    const QTransform fromLayer = toLayer.inverted();
    const int w = layer.width(), h = layer.height();
    // The runs of columns that take one pixel of the small image each.
    struct Run {
        int from, count, source;
    };
    std::vector<Run> runs;
    for (int x = 0; x < w; ++x) {
        const double at = fromLayer.map(QPointF(x + 0.5, 0)).x();
        const int source = std::clamp(int(std::floor((at - reach.target.left()) * kSmogScale)),
                                      0, small.width() - 1);
        if (runs.empty() || runs.back().source != source)
            runs.push_back({x, 1, source});
        else
            ++runs.back().count;
    }
    int from = -1;
    for (int y = 0; y < h; ++y) {
        const double at = fromLayer.map(QPointF(0, y + 0.5)).y();
        const int sy = std::clamp(int(std::floor((at - reach.target.top()) * kSmogScale)), 0,
                                  small.height() - 1);
        auto* out = reinterpret_cast<quint32*>(layer.scanLine(y));
        if (sy == from && y > 0) {
            std::memcpy(out, layer.constScanLine(y - 1), size_t(w) * 4);
            continue;
        }
        from = sy;
        const uchar* in = small.constScanLine(sy);
        for (const Run& run : runs)
            std::fill_n(out + run.from, run.count, shade[in[run.source]]);
    }
}

// The smog on one layer, written pixel by pixel. Each pixel of the small blurred coverage
// covers its block of the layer as it is (nearest, not smoothed: blurred as it is, it changes by
// a fraction of a level from one of its pixels to the next), so a row of blocks is worked out
// once and copied to the rows below it. Smoothing the scale-up cost more than the rest of the
// frame. The layer is laid as paintOnLayerHere lays one, and kept for the next frame. False
// where no layer fits (a recording for tests, a turned view).
bool smogLayer(QPainter& p, LastSmogLayer& kept, const QRectF& rows, const QImage& small,
               const SmogReach& reach, double smogOpacity, const QColor& ink)
{
    if (rows.isEmpty())
        return true;
    if (platform::ui::isRecording(&p) || !p.device())
        return false;
    const qreal dpr = platform::ui::PaintSteps::targetPixelRatio(p);
    const qreal scale = dpr / p.device()->devicePixelRatioF();
    const QTransform toDevice = p.deviceTransform() * QTransform::fromScale(scale, scale);
    const QRect area = toDevice.mapRect(rows).toAlignedRect();
    if (toDevice.type() > QTransform::TxScale || area.isEmpty() || area.width() > 4096
        || area.height() > 4096)
        return false;
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-area.left(), -area.top());
    const int smogAlpha = int(std::lround(255 * std::clamp(smogOpacity, 0.0, 1.0)));
    const SmogLayerKey key{small.cacheKey(), toLayer, area.size(), ink.rgba(), smogAlpha};
    QImage layer = kept.get(key, [&](QImage& out) {
        writeSmog(out, toLayer, small, reach, ink.rgba(), smogAlpha);
        out.setDevicePixelRatio(dpr);
    });
    layer.setDevicePixelRatio(dpr);
    p.save();
    p.resetTransform();
    p.setOpacity(1);
    p.scale(1 / dpr, 1 / dpr);
    platform::ui::drawImageInBands(p, QRectF(area), layer);
    p.restore();
    return true;
}

void smog(QPainter& p, const Frame& f)
{
    const double pol = f.in.pollution;
    if (pol <= 0.02)
        return;
    const SmogReach reach = smogReach(f.W, f.H);
    KeptCitySmog& kept = KeptCitySmog::instance();
    const QImage mask = kept.phases.get(f.W, f.H, f.t);
    // The smog lies under the wash: it takes the colour it shows through the wash, which the
    // picture under it already has.
    const QColor ink = washed(argb(kSmogColour), f.wash);
    p.save();
    const QRectF area = smogRows(p, f, reach);
    if (!platform::ui::isRecording(&p)
        && smogLayer(p, kept.layer, area, mask, reach, clamp01(pol) * p.opacity(), ink)) {
        p.restore();
        return;
    }
    // A recording for tests keeps the image; a turned view draws it.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setOpacity(p.opacity() * clamp01(pol));
    p.drawImage(reach.target, platform::ui::colourMask(mask, ink),
                QRectF(QPointF(0, 0), reach.target.size() * kSmogScale));
    p.restore();
}

void puffs(QPainter& p, const Frame& f, QPointF point, double strength, double offset, double rise)
{
    const double s = strength * (0.55 * f.in.pollution + 0.45);
    if (s <= 0.02)
        return;
    struct Puff {
        QPointF centre;
        double r, a;
    };
    std::array<Puff, 5> list;
    QRectF reach;
    for (int i = 0; i < 5; ++i) {
        const double u = frac(f.t + offset + 0.2 * i);
        const double x = point.x()
                         + (wave(2 * u + offset) + 0.45 * wave(5 * u - f.t + 0.3 * i)) * f.H
                               * rise * 0.09;
        const double y = point.y() - u * f.H * rise;
        const double r = (u * rise * 0.16 + 0.013) * f.H * (1 + 0.13 * wave(0.4 * i + 3 * f.t));
        list[size_t(i)] = {QPointF(x, y), r, (1 - u) * 0.5 * s};
        reach |= QRectF(x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2);
    }
    const auto outer = [](double a) { return alpha(0xFF574C42, a); };
    const auto inner = [](double a) { return alpha(0xFF6E6255, 0.7 * a); };
    const auto inset = [](const Puff& puff) {
        return puff.centre - QPointF(0.25 * puff.r, 0.2 * puff.r);
    };
    // Twenty large soft discs a frame, each of a new size and opacity: written straight into a
    // layer's pixels by their distance from the centre, where Qt would outline and fill each.
    const QTransform device = p.deviceTransform();
    const bool even = device.type() <= QTransform::TxScale
                      && std::abs(std::abs(device.m11()) - std::abs(device.m22()))
                             <= 1e-9 * std::abs(device.m11());
    const double opacity = p.opacity();
    if (even && !platform::ui::isRecording(&p)
        && platform::ui::paintOnLayerHere(p, reach, [&](QPainter& q, const QRectF&, QImage& layer) {
               const QTransform toLayer = q.deviceTransform();
               const double k = std::abs(toLayer.m11());
               using Mark = platform::ui::RoundMark;
               for (const Puff& puff : list) {
                   const Mark body{Mark::Kind::disc, outer(puff.a * opacity), k * puff.r};
                   platform::ui::paintRoundMarks(layer, toLayer.map(puff.centre), {&body, 1});
                   const Mark core{Mark::Kind::disc, inner(puff.a * opacity), k * 0.55 * puff.r};
                   platform::ui::paintRoundMarks(layer, toLayer.map(inset(puff)), {&core, 1});
               }
           }))
        return;
    p.setPen(Qt::NoPen);
    for (const Puff& puff : list) {
        p.setBrush(outer(puff.a));
        p.drawEllipse(puff.centre, puff.r, puff.r);
        p.setBrush(inner(puff.a));
        p.drawEllipse(inset(puff), 0.55 * puff.r, 0.55 * puff.r);
    }
}

void birds(QPainter& p, const Frame& f)
{
    const double v = clamp01((f.C - 0.55) / 0.45);
    if (v <= 0.01)
        return;
    QPen pen(alpha(kInk, 0.5 * v), 1.7);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double u = frac(0.33 * i + f.t);
        const double x = (0.26 + 0.56 * u) * f.W + 0.02 * i * f.W;
        const double y = (0.12 + 0.05 * i) * f.H + 0.012 * f.H * wave(f.t);
        const double g = 0.022 * f.H;
        const QPointF body(x, y - (0.35 + 0.4 * (0.5 + 0.5 * wave(0.5 * i + 4 * f.t))) * g);
        p.drawPolyline(QPolygonF{QPointF(x - g, y), body, QPointF(x + g, y)});
    }
}

void mark(QPainter& p, const Frame& f, int i, int status, QPointF at)
{
    const double r = airMarkRadius({f.W, f.H});
    const double prog = f.in.fxProgress;
    if (i == f.in.fxIndex && prog > 0 && prog < 1) {
        const double t = platform::time::curves::easeOutCubic(prog);
        const bool fix = f.in.fxKind == 1;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(alpha(fix ? 0xFF1A936F : 0xFF8D8073, 0.85 * (1 - t)),
                      std::max(0.3 * r * (1 - t) + 0.8, 1.5)));
        const double ring = (0.6 + 3.2 * t) * r;
        p.drawEllipse(at, ring, ring);
        if (fix) {
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(0xFFFFD166, 1 - t));
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3 + 0.8 * t;
                const double d = (1.1 + 2.6 * t) * r, sr = 0.18 * r * (1 - t) + 0.6;
                p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * d, sr, sr);
            }
        }
    }
    if (status != 2)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(0xFF1A936F, 0.45 * (0.35 + 0.25 * wave(2 * f.t + 0.25 * i))));
    p.drawEllipse(at, 1.75 * r, 1.75 * r);
    p.setBrush(argb(0xFF1A936F));
    p.setPen(QPen(alpha(kInk, 0.55), 1.6));
    p.drawEllipse(at, r, r);
    QPen check(Qt::white, std::max(0.3 * r, 1.8));
    check.setCapStyle(Qt::RoundCap);
    check.setJoinStyle(Qt::RoundJoin);
    p.setPen(check);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{at + QPointF(-0.42 * r, 0.02 * r), at + QPointF(-0.1 * r, 0.34 * r),
                             at + QPointF(0.46 * r, -0.3 * r)});
}

}  // namespace

QColor airTone(quint32 colour, int status)
{
    if (status == 2)
        return argb(colour);
    if (status == 1)
        return platform::ui::lerpColor(argb(colour), argb(0xFFA79E95), 0.45);
    return platform::ui::lerpColor(argb(colour), argb(0xFF473F39), 0.34);
}

double airMarkRadius(QSizeF size)
{
    return std::max(0.034 * size.height(), 6.0);
}

AirSourcePoints airSourcePoints(int source, int status, QSizeF size)
{
    const AirCityInputs in;
    const Frame f{size.width(), size.height(), 0, 0.78 * size.height(), 0, in};
    switch (source) {
    case 0: return house(nullptr, f, status);
    case 1: return bus(nullptr, f, status);
    case 2: return gers(nullptr, f, status);
    default: return fire(nullptr, f, status);
    }
}

bool AirCityPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const AirCityPainter&>(old).m_in != m_in;
}

void AirCityPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // The smog's wash lies over the whole picture: drawn with the landscape, it is kept in the
    // still face, and what is drawn over it until the smog takes its colours as seen through it.
    const double pollution = m_in.pollution;
    const QColor wash = alpha(kWash, 0.26 * pollution);
    const double washOpacity = pollution > 0.02 ? wash.alphaF() * p.opacity() : 0;
    const Frame f{size.width(), size.height(), 1 - clamp01(pollution), 0.78 * size.height(),
                  m_in.phase, m_in, washOpacity};
    const QRectF canvas(QPointF(0, 0), size);
    const auto st = [this](int i) { return std::clamp(m_in.status[size_t(i)], 0, 2); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The landscape behind the street comes first and without what moves in it, so it is kept
    // as one image between frames (the still face). What moves within it is drawn after: the
    // mast lights over it (nothing of the landscape lies over them), and the sun's rays and the
    // clouds, which pass behind the towers and ridge, by drawing the whole landscape again with
    // them, only within their box.
    const auto landscape = [&](bool moving, const QRectF* within) {
        sky(p, f);
        sun(p, f, moving);
        if (moving)
            clouds(p, f);
        ridge(p, f);
        farSkyline(p, f);
        skyline(p, f, moving, within);
        gers(&p, f, st(2));
        street(p, f);
    };
    landscape(false, nullptr);
    if (f.wash > 0)
        p.fillRect(canvas, wash);
    for (int i = 0; i < 10; ++i)
        if (kSkyline[i].roof == 1)
            mastLight(p, f, i, true);
    std::vector<QRectF> boxes;
    if (const auto s = sunShape(f)) {
        const double reach = s->outer + s->pen;
        boxes.push_back(QRectF(s->centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
    }
    for (int i = 0; i < 2; ++i)
        if (const auto c = cloud(f, i))
            boxes.push_back(cloudBox(*c));
    for (const QRectF& box : boxes) {
        // Whole device pixels, so the clip cuts the new drawing exactly where the face's ends.
        const QTransform& device = p.deviceTransform();
        const QRectF pixels = QRectF(device.mapRect(box).toAlignedRect());
        const QRectF within = device.inverted().mapRect(pixels);
        p.save();
        p.setClipRect(within);
        landscape(true, &within);
        if (f.wash > 0)
            p.fillRect(within, wash);
        p.restore();
    }
    const AirSourcePoints gerPoints = airSourcePoints(2, st(2), size);
    cars(p, f);
    trees(p, f);
    const AirSourcePoints housePoints = house(&p, f, st(0));
    const AirSourcePoints firePoints = fire(&p, f, st(3));
    const AirSourcePoints busPoints = bus(&p, f, st(1));
    smog(p, f);
    if (housePoints.exhaust)
        puffs(p, f, *housePoints.exhaust, 1.0, 0.0, 0.3);
    if (busPoints.exhaust)
        puffs(p, f, *busPoints.exhaust, 0.8, 0.38, 0.16);
    if (gerPoints.exhaust)
        puffs(p, f, *gerPoints.exhaust, 1.1, 0.62, 0.3);
    if (firePoints.exhaust)
        puffs(p, f, *firePoints.exhaust, 0.95, 0.16, 0.26);
    birds(p, f);
    mark(p, f, 0, st(0), housePoints.mark);
    mark(p, f, 1, st(1), busPoints.mark);
    mark(p, f, 2, st(2), gerPoints.mark);
    mark(p, f, 3, st(3), firePoints.mark);
    p.restore();
}

void AirDashedFrame::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), 16, 16);
    QPen pen(m_colour, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(platform::ui::dashPath(outline, {6, 5}));
    p.restore();
}

bool AirDashedFrame::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const AirDashedFrame&>(old).m_colour != m_colour;
}

}  // namespace zirvel::eco
