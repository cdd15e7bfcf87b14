#include "app/features/simulators/sims/eco_cycle/view/eco_river_painter.h"

#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/round_strokes.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::eco {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x, y;
};

constexpr std::array<Pt, 9> kFarRidge{{{0, 0.4}, {0.1, 0.295}, {0.2, 0.365}, {0.33, 0.215},
                                       {0.45, 0.345}, {0.58, 0.27}, {0.72, 0.36}, {0.84, 0.315},
                                       {1, 0.4}}};
constexpr std::array<Pt, 8> kNearRidge{{{0, 0.5}, {0.08, 0.405}, {0.18, 0.465}, {0.3, 0.33},
                                        {0.42, 0.46}, {0.52, 0.41}, {0.64, 0.5}, {1, 0.52}}};

struct Building {
    double x, w, top;
};
constexpr std::array<Building, 6> kTown{{{0.66, 0.05, 0.47}, {0.716, 0.058, 0.425},
                                         {0.78, 0.046, 0.482}, {0.832, 0.052, 0.445},
                                         {0.892, 0.07, 0.4}, {0.968, 0.046, 0.472}}};

struct Litter {
    double dx, dy, angle;
};
constexpr std::array<Litter, 6> kLitter{{{-0.072, 0.02, 0.5}, {0.056, 0.045, 1.2},
                                         {-0.019, 0.062, 2.1}, {0.088, -0.005, 0.9},
                                         {-0.099, 0.055, 1.7}, {0.022, -0.018, 2.6}}};
constexpr std::array<quint32, 4> kLitterColours{0xFF9FB6C4, 0xFFD8A0B0, 0xFFB0A89A, 0xFF8FA6D0};

struct Flower {
    double x, y, threshold;
    int colour;
};
constexpr std::array<Flower, 7> kFlowers{{{0.055, 0.72, 0.18, 0}, {0.3, 0.755, 0.3, 1},
                                          {0.235, 0.9, 0.42, 2}, {0.62, 0.9, 0.55, 0},
                                          {0.73, 0.655, 0.67, 1}, {0.815, 0.745, 0.8, 0},
                                          {0.93, 0.755, 0.92, 1}}};
constexpr std::array<quint32, 3> kFlowerColours{0xFFE95A8F, 0xFFFFD166, 0xFFFFFFFF};
constexpr std::array<quint32, 5> kRainbow{0xFFE85C4A, 0xFFFF9A3D, 0xFFFFD166, 0xFF6BBF6E,
                                          0xFF5FA8E8};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Whether the painter only moves and scales, alike on both axes (marks written into pixels need it).
bool evenScale(const QPainter& p)
{
    const QTransform device = p.deviceTransform();
    return device.type() <= QTransform::TxScale
           && std::abs(std::abs(device.m11()) - std::abs(device.m22()))
                  <= 1e-9 * std::abs(device.m11());
}

// A filled disc with no outline. On a layer of its own it is written straight into the pixels by
// each pixel's distance from the centre, where Qt would outline and fill a new shape for every
// size; elsewhere it is Qt's ellipse (so a kept frame and a frame drawn whole draw it alike).
void disc(QPainter& q, QPointF centre, double r, const QColor& colour, bool onLayer)
{
    if (QImage* image = onLayer ? platform::ui::paintedImage(q) : nullptr) {
        const QTransform device = q.deviceTransform();
        const platform::ui::RoundMark mark{platform::ui::RoundMark::Kind::disc,
                                           platform::ui::withAlpha(colour, colour.alphaF() * q.opacity()),
                                           std::abs(device.m11()) * r};
        platform::ui::paintRoundMarks(*image, device.map(centre), {&mark, 1});
        return;
    }
    q.save();
    q.setPen(Qt::NoPen);
    q.setBrush(colour);
    q.drawEllipse(centre, r, r);
    q.restore();
}

QColor argb(quint32 c) { return QColor::fromRgba(c); }

QColor alpha(quint32 c, double a) { return platform::ui::withAlpha(argb(c), clamp01(a)); }

void ridge(QPainterPath& path, const Pt* pts, size_t n, QSizeF s, double base)
{
    path = QPainterPath();
    path.moveTo(pts[0].x * s.width(), pts[0].y * s.height());
    for (size_t i = 1; i < n; ++i)
        path.lineTo(pts[i].x * s.width(), pts[i].y * s.height());
    path.lineTo(s.width(), base * s.height());
    path.lineTo(0, base * s.height());
    path.closeSubpath();
}

}  // namespace

double ecoRiverCenter(double x)
{
    return 0.4 * x * x + 0.52 + 0.045 * std::sin(3 * kPi * x);
}

double ecoRiverHalf(double x)
{
    return 0.055 + 0.028 * x;
}

double ecoRiverSlope(double x)
{
    return 0.8 * x + 0.135 * kPi * std::cos(3 * kPi * x);
}

void EcoRiverGeom::ensure(QSizeF size)
{
    if (size == m_size)
        return;
    m_size = size;
    ++m_builds;
    const double w = size.width(), h = size.height();
    river = QPainterPath();
    upperBank = QPainterPath();
    lowerBank = QPainterPath();
    for (int i = 0; i <= 24; ++i) {
        const double x = i / 24.0;
        const QPointF up(x * w, (ecoRiverCenter(x) - ecoRiverHalf(x)) * h);
        const QPointF down(x * w, (ecoRiverCenter(x) + ecoRiverHalf(x)) * h);
        if (i == 0) {
            river.moveTo(up);
            upperBank.moveTo(up);
            lowerBank.moveTo(down);
        } else {
            river.lineTo(up);
            upperBank.lineTo(up);
            lowerBank.lineTo(down);
        }
    }
    for (int i = 24; i >= 0; --i) {
        const double x = i / 24.0;
        river.lineTo(x * w, (ecoRiverCenter(x) + ecoRiverHalf(x)) * h);
    }
    river.closeSubpath();
    ridge(farRidge, kFarRidge.data(), kFarRidge.size(), size, 0.52);
    ridge(nearRidge, kNearRidge.data(), kNearRidge.size(), size, 0.56);
}

const QImage& EcoRiverGeom::mask(const QTransform& device, QRect* at)
{
    // Kept for the device transform less its whole pixels: a stage moved by whole pixels keeps it.
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    const QTransform key = device * QTransform::fromTranslate(-whole.x(), -whole.y());
    if (m_mask.isNull() || key != m_maskKey || m_maskSize != m_size) {
        m_maskKey = key;
        m_maskSize = m_size;
        ++m_maskBuilds;
        m_maskAt = key.mapRect(river.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        m_mask = QImage(m_maskAt.size(), QImage::Format_ARGB32_Premultiplied);
        m_mask.fill(Qt::transparent);
        QPainter q(&m_mask);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setTransform(key * QTransform::fromTranslate(-m_maskAt.left(), -m_maskAt.top()));
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        q.drawPath(river);
    }
    *at = m_maskAt.translated(whole);
    return m_mask;
}

bool EcoRiverPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const EcoRiverPainter&>(old).m_in != m_in;
}

void EcoRiverPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W <= 0 || H <= 0)
        return;
    m_geom->ensure(size);
    const EcoRiverGeom& g = *m_geom;
    const double h = clamp01(m_in.health);
    const double t = m_in.phase;
    const double c = clamp01(m_in.celebrate);
    const auto l = [h](quint32 a, quint32 b) {
        return platform::ui::lerpColor(argb(a), argb(b), h);
    };
    const auto pt = [W, H](double x, double y) { return QPointF(x * W, y * H); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    // Sky.
    {
        QLinearGradient sky(0, 0, 0, 0.62 * H);
        sky.setColorAt(0, l(0xFF9A8C74, 0xFF64B5E6));
        sky.setColorAt(1, l(0xFFCDBEA3, 0xFFFFF1DB));
        p.fillRect(QRectF(0, 0, W, 0.62 * H), sky);
    }
    // Rainbow.
    if (c > 0.01) {
        const QPointF centre = pt(0.47, 0.64);
        const double R = std::min(0.56 * H, 0.24 * W);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            const double r = R - 0.062 * R * i;
            QPen pen(alpha(kRainbow[size_t(i)], 0.6 * c), 0.062 * R);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Qt's angles run anticlockwise in 1/16 degrees; the arc spans the upper half less
            // 0.2 radians at each end.
            const double startDeg = -(kPi + 0.2) * 180 / kPi;
            const double spanDeg = -(kPi - 0.4) * 180 / kPi;
            p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                      int(std::lround(startDeg * 16)), int(std::lround(spanDeg * 16)));
        }
        p.setPen(Qt::NoPen);
    }
    // Sun.
    const QPointF sunCentre = pt(0.09, 0.15);
    const double sunR = std::min(0.08 * H, 17.0);
    const auto rays = [&] {
        if (h > 0.45) {
            const double gr = clamp01((h - 0.45) / 0.55);
            QPen pen(alpha(0xFFFFD166, std::min(1.0, 0.85 * gr + 0.15 * c)), 2);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4 + t * kPi / 2;
                const QPointF d(std::cos(a), std::sin(a));
                p.drawLine(sunCentre + d * (sunR + 3), sunCentre + d * (sunR + 8 + 3 * c));
            }
            p.setPen(Qt::NoPen);
        }
    };
    // The rays reach the far ridge only on a canvas lower than 180 px; there they go under it.
    const bool raysUnderRidge = 0.15 * H + sunR + 11 >= 0.3055 * H;
    {
        const QPointF centre = sunCentre;
        const double r = std::min(0.08 * H, 17.0);
        p.setBrush(alpha(0xFFFFD166, 0.08 + 0.1 * h + 0.18 * c));
        const double glow = (2 + 0.9 * c) * r;
        p.drawEllipse(centre, glow, glow);
        p.setBrush(l(0xFFC9B98F, 0xFFFFD166));
        p.drawEllipse(centre, r, r);
    }
    if (raysUnderRidge)
        rays();
    // What moves frame by frame comes after the still landscape, so the landscape is kept as
    // one image between frames: clouds and birds stay above the ridges, and the trees stand
    // above the bank line, so drawing them later changes nothing of the picture. The heap,
    // litter, flowers and the field's wash are still too and lie clear of all that moves, so
    // they join the landscape; only the sewage pipe (over the trees) and the veil stay after.
    // Ridges.
    p.setBrush(l(0xFFA79A80, 0xFFA9C6DC));
    p.drawPath(g.farRidge);
    p.setBrush(l(0xFF94866B, 0xFF7FA7C4));
    p.drawPath(g.nearRidge);
    // Snow caps.
    if (h > 0.35) {
        p.setBrush(alpha(0xFFFFFFFF, 0.9 * clamp01((h - 0.35) / 0.65)));
        p.drawPolygon(QPolygonF{pt(0.33, 0.215), pt(0.3, 0.27), pt(0.36, 0.27)});
        p.drawPolygon(QPolygonF{pt(0.3, 0.33), pt(0.272, 0.385), pt(0.328, 0.385)});
    }
    // Ground.
    {
        QLinearGradient ground(0, 0.44 * H, 0, H);
        ground.setColorAt(0, l(0xFFB5A67B, 0xFF8CC46E));
        ground.setColorAt(1, l(0xFF93855C, 0xFF55A24A));
        p.fillRect(QRectF(0, 0.44 * H, W, 0.56 * H), ground);
    }
    // Horizon haze.
    {
        QColor haze = l(0xFFC2B48A, 0xFFB8DCA0);
        haze.setAlphaF(0.55f);
        p.setBrush(haze);
        p.drawEllipse(pt(0.4, 0.455), 0.55 * W, 0.03 * H);
    }
    // Town.
    {
        QColor window = alpha(0xFFFFD166, 0.3 + 0.55 * h);
        for (size_t i = 0; i < kTown.size(); ++i) {
            const Building& b = kTown[i];
            const double left = (b.x - b.w / 2) * W, top = b.top * H, bw = b.w * W;
            p.setBrush(i % 2 == 0 ? l(0xFF8A8073, 0xFFCBBFA8) : l(0xFF6E655A, 0xFFA79B88));
            p.drawRect(QRectF(left, top, bw, 0.58 * H - top));
            p.setBrush(l(0xFF7A6E60, 0xFFE05A24));
            p.drawPolygon(QPolygonF{QPointF(b.x * W, top - 0.045 * H),
                                    QPointF((b.x - 0.62 * b.w) * W, top),
                                    QPointF((b.x + 0.62 * b.w) * W, top)});
            p.setBrush(window);
            for (int row = 0; row < 2; ++row) {
                const double y = top + 0.03 * H + row * 0.052 * H;
                if (y + 0.028 * H > 0.575 * H)
                    break;
                for (double dx : {-0.3, 0.08})
                    p.drawRect(QRectF((b.x + dx * b.w) * W, y, 0.22 * bw, 0.028 * H));
            }
        }
    }
    // Field and furrows.
    {
        const QPointF c1 = pt(0.765, 0.615), c2 = pt(0.995, 0.6), c3 = pt(0.985, 0.72),
                      c4 = pt(0.795, 0.71);
        p.setBrush(l(0xFFB09468, 0xFF7FB55C));
        p.drawPolygon(QPolygonF{c1, c2, c3, c4});
        p.setPen(QPen(l(0xFF8A6E48, 0xFF5E9142), 0.006 * H));
        for (int k = 1; k <= 4; ++k) {
            const double f = k / 5.0;
            p.drawLine(c1 + (c4 - c1) * f, c2 + (c3 - c2) * f);
        }
        p.setPen(Qt::NoPen);
    }
    // River and banks.
    {
        QLinearGradient water(0, 0.42 * H, 0, 1.02 * H);
        water.setColorAt(0, l(0xFF6B4E30, 0xFF2E6FA9));
        water.setColorAt(1, l(0xFF8A6A45, 0xFF5AA7E0));
        p.setBrush(water);
        p.drawPath(g.river);
        p.setBrush(Qt::NoBrush);
        QColor bank = l(0xFF8A7350, 0xFFE3D2A8);
        bank.setAlphaF(0.85f);
        p.setPen(QPen(bank, 0.012 * H));
        p.drawPath(g.upperBank);
        p.drawPath(g.lowerBank);
        p.setPen(Qt::NoPen);
    }
    // The rubbish dump's heap.
    if (m_in.dump > 0.005) {
        p.setBrush(alpha(0xFF55432E, 0.4 * m_in.dump));
        p.drawEllipse(pt(0.52, 0.845), 0.055 * W, 0.025 * H);
    }
    // Litter.
    if (m_in.litter > 0.005) {
        for (size_t j = 0; j < kLitter.size(); ++j) {
            const Litter& piece = kLitter[j];
            p.save();
            p.translate((0.11 + piece.dx) * W, (0.865 + piece.dy) * H);
            p.rotate(piece.angle * 180 / kPi);
            p.setBrush(alpha(kLitterColours[j % 4], 0.9 * m_in.litter));
            p.drawRect(QRectF(-0.0055 * W, -0.007 * H, 0.011 * W, 0.014 * H));
            p.restore();
        }
    }
    // Flowers.
    for (const Flower& f : kFlowers) {
        const double gf = clamp01((h - f.threshold) / 0.12);
        if (gf <= 0.01)
            continue;
        const double v = 0.013 * H * (0.5 + 0.5 * gf);
        const QPointF o = pt(f.x, f.y);
        p.save();
        p.setOpacity(p.opacity() * gf);
        p.setPen(QPen(argb(0xFF3E7D3A), 1.4));
        p.drawLine(o + QPointF(0, 2.4 * v), o + QPointF(0, 0.6 * v));
        p.setPen(Qt::NoPen);
        p.setBrush(argb(kFlowerColours[size_t(f.colour)]));
        for (int k = 0; k < 5; ++k) {
            const double a = -kPi / 2 + 2 * kPi * k / 5;
            p.drawEllipse(o + QPointF(std::cos(a), std::sin(a)) * v, 0.62 * v, 0.62 * v);
        }
        p.setBrush(argb(0xFFB8860B));
        p.drawEllipse(o, 0.5 * v, 0.5 * v);
        p.restore();
    }
    // The fertilizer's wash on the field.
    if (m_in.fertilizer > 0.005) {
        p.setBrush(alpha(0xFF9CBF52, 0.2 * m_in.fertilizer));
        p.drawEllipse(pt(0.878, 0.655), 0.12 * W, 0.065 * H);
    }
    if (!raysUnderRidge)
        rays();
    // Clouds.
    {
        const double s = std::sin(2 * kPi * t);
        QColor cloud = l(0xFFA39584, 0xFFFFFFFF);
        cloud.setAlphaF(0.9f);
        p.setBrush(cloud);
        // Each cloud drifts as one kept image per eighth of a pixel it falls on.
        const auto puff = [&](QPointF centre, double r) {
            const QPointF c = platform::ui::nearestEighth(p, centre);
            const double key[] = {r, double(cloud.rgba())};
            platform::ui::paintPart(
                p, key, c, QRectF(c.x() - 1.6 * r - 1, c.y() - r - 1, 3.3 * r + 2, 2 * r + 2),
                [&](QPainter& q) {
                    q.setPen(Qt::NoPen);
                    q.setBrush(cloud);
                    q.drawEllipse(c, r, r);
                    q.drawEllipse(c + QPointF(0.9 * r, 0.18 * r), 0.78 * r, 0.78 * r);
                    q.drawEllipse(c + QPointF(-0.9 * r, 0.22 * r), 0.66 * r, 0.66 * r);
                });
        };
        puff(pt(0.3 + 0.03 * s, 0.11), 0.05 * H);
        puff(pt(0.585 - 0.024 * s, 0.185), 0.038 * H);
        puff(pt(0.76 + 0.018 * s, 0.1), 0.03 * H);
    }
    // Birds.
    if (h > 0.68) {
        const double u = clamp01((h - 0.68) / 0.32);
        QPen pen(alpha(0xFF4F3E38, 0.55 * u), 1.5);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        for (int i = 0; i < 3; ++i) {
            const double x = (1.3 * std::fmod(0.33 * i + t, 1.0) - 0.15) * W;
            const double y = (0.09 + 0.045 * i) * H + 0.01 * H * std::sin(4 * kPi * t);
            const double tipY =
                y - (0.35 + 0.65 * (0.5 + 0.5 * std::sin(20 * kPi * t))) * 0.014 * H;
            p.drawLine(QPointF(x - 0.009 * W, tipY), QPointF(x, y));
            p.drawLine(QPointF(x + 0.009 * W, tipY), QPointF(x, y));
        }
        p.setPen(Qt::NoPen);
    }
    // Bank trees, each swaying as one kept image per eighth of a pixel it falls on.
    for (int i = 0; i <= 12; ++i) {
        const double x = 0.02 + 0.05 * i;
        const double s = (0.115 + 0.03 * std::sin(1.7 * i)) * H;
        const double B = (ecoRiverCenter(x) - ecoRiverHalf(x) - 0.012) * H;
        const QPointF foot = platform::ui::nearestEighth(
            p, QPointF(x * W + 0.0012 * W * std::sin(1.3 * i + 2 * kPi * t), B));
        const double X = foot.x();
        const double half = std::max(0.45 * s, 0.0035 * W) + 1;
        const double key[] = {double(i), s, W, h};
        platform::ui::paintPart(p, key, foot, QRectF(X - half, B - s - 1, 2 * half, 1.04 * s + 2),
                                [&](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(l(0xFF6E5B45, 0xFF5A4130));
            q.drawRect(QRectF(X - 0.0035 * W, B - 0.34 * s, 0.007 * W, 0.36 * s));
            const QColor foliage = i % 2 == 1 ? l(0xFF7C7850, 0xFF1F7A42) : l(0xFF8E8A5A, 0xFF2F9152);
            if (i % 3 == 2) {
                q.setBrush(l(0xFF98905E, 0xFF43A85C));
                q.drawEllipse(QPointF(X, B - 0.62 * s), 0.34 * s, 0.34 * s);
                q.setBrush(foliage);
                q.drawEllipse(QPointF(X - 0.2 * s, B - 0.48 * s), 0.24 * s, 0.24 * s);
                q.drawEllipse(QPointF(X + 0.2 * s, B - 0.5 * s), 0.23 * s, 0.23 * s);
            } else {
                q.setBrush(foliage);
                q.drawPolygon(QPolygonF{QPointF(X, B - 0.55 * s), QPointF(X - 0.3 * s, B - 0.16 * s),
                                        QPointF(X + 0.3 * s, B - 0.16 * s)});
                q.drawPolygon(QPolygonF{QPointF(X, B - s), QPointF(X - 0.24 * s, B - 0.44 * s),
                                        QPointF(X + 0.24 * s, B - 0.44 * s)});
            }
        });
    }
    // Inside the river. Most of what moves in it lies well within the banks and is drawn as it
    // is; what reaches a bank is drawn on its own small image, cut to the river by the river's
    // kept coverage mask and blitted: a clip to the river would cost more than all drawn in it.
    {
        const auto withinOn = [&](QPainter& on, const QRectF& box, const auto& draw) {
            const QTransform device = on.deviceTransform();
            const bool plain = device.type() <= QTransform::TxScale;
            const auto inside = [&](const QRectF& shape) {
                return plain
                       && g.river.contains(device.inverted().mapRect(
                           device.mapRect(shape).adjusted(-1, -1, 1, 1)));
            };
            if (inside(box)) {
                draw(on);
                return;
            }
            if (!plain) {
                on.save();
                on.setClipPath(g.river, Qt::IntersectClip);
                draw(on);
                on.restore();
                return;
            }
            QRect maskAt;
            const QImage& mask = m_geom->mask(device, &maskAt);
            const QRect area = device.mapRect(box).toAlignedRect().adjusted(-2, -2, 2, 2) & maskAt;
            if (area.isEmpty())
                return;
            QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            {
                QPainter q(&layer);
                q.setRenderHint(QPainter::Antialiasing, true);
                q.setTransform(device * QTransform::fromTranslate(-area.left(), -area.top()));
                q.setPen(on.pen());
                q.setBrush(on.brush());
                draw(q);
                q.resetTransform();
                q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                q.drawImage(QPoint(0, 0), mask, QRect(area.topLeft() - maskAt.topLeft(), area.size()));
            }
            on.save();
            on.setWorldTransform(QTransform());
            const QTransform base = on.deviceTransform();
            layer.setDevicePixelRatio(base.m11());
            on.drawImage(base.inverted().map(QPointF(area.topLeft())), layer);
            on.restore();
        };
        const auto within = [&](const QRectF& box, const auto& draw) { withinOn(p, box, draw); };
        const auto ellipseOn = [&](QPainter& q, QPointF centre, double rx, double ry) {
            withinOn(q, QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry),
                     [&](QPainter& r) { r.drawEllipse(centre, rx, ry); });
        };
        const auto ellipse = [&](QPointF centre, double rx, double ry) {
            within(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry),
                   [&](QPainter& q) { q.drawEllipse(centre, rx, ry); });
        };
        p.save();
        QColor fleck = l(0xFF5E4327, 0xFF9AD1F5);
        fleck.setAlphaF(float(clamp01(0.55 + 0.2 * std::sin(6 * kPi * t))));
        p.setBrush(fleck);
        for (int i = 0; i < 8; ++i) {
            const double pp = std::fmod(i / 8.0 + t, 1.0);
            const double q = i % 2 == 1 ? 0.4 : -0.35;
            const QPointF at(pp * W, (ecoRiverCenter(pp) + q * ecoRiverHalf(pp)) * H);
            QTransform turn;
            turn.translate(at.x(), at.y());
            turn.rotate(std::atan2(ecoRiverSlope(pp) * H, W) * 180 / kPi);
            const QRectF shape(-0.0225 * W, -0.0045 * H, 0.045 * W, 0.009 * H);
            within(turn.mapRect(shape), [&](QPainter& q) {
                q.save();
                q.setTransform(turn, true);
                q.drawEllipse(QPointF(0, 0), 0.0225 * W, 0.0045 * H);
                q.restore();
            });
        }
        if (m_in.sewage > 0.005) {
            const double x = 0.335;
            // The stain stands still, cut to the river: kept as one image while it fades.
            const QColor stain = alpha(0xFF6B4A26, 0.32 * m_in.sewage);
            const QPointF centre = pt(x, ecoRiverCenter(x));
            const double rx = 0.15 * W, ry = 1.3 * ecoRiverHalf(x) * H;
            const double key[] = {double(stain.rgba()), W, H};
            platform::ui::paintPart(p, key, centre,
                                    QRectF(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, 2 * ry + 2),
                                    [&](QPainter& q) {
                                        q.setPen(Qt::NoPen);
                                        q.setBrush(stain);
                                        ellipseOn(q, centre, rx, ry);
                                    });
            // The five blobs drifting down the stream, cut to the river together.
            struct Blob {
                QPointF centre;
                double r;
                QColor colour;
            };
            std::array<Blob, 5> blobs;
            QRectF reach;
            for (int j = 0; j < 5; ++j) {
                const double v = std::fmod(j / 5.0 + 2 * t, 1.0);
                const double bx = 0.215 + 0.27 * v;
                const double r = (0.04 - 0.018 * v) * H;
                blobs[size_t(j)] = {pt(bx, ecoRiverCenter(bx)), r,
                                    alpha(0xFF5A3A1C, (0.7 - 0.5 * v) * m_in.sewage)};
                reach |= QRectF(blobs[size_t(j)].centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            }
            within(reach, [&](QPainter& q) {
                for (const Blob& b : blobs)
                    disc(q, b.centre, b.r, b.colour, &q != &p);
            });
        }
        if (m_in.fertilizer > 0.005) {
            for (int j = 0; j < 4; ++j) {
                const double x = 0.78 + 0.055 * j;
                const double w = std::sin(2 * kPi * (0.7 * j + 2 * t));
                const double q = j % 2 == 1 ? 0.35 : -0.3;
                p.setBrush(alpha(0xFF4F8F2F, (0.38 + 0.1 * w) * m_in.fertilizer));
                ellipse(QPointF((x + 0.004 * w) * W, (ecoRiverCenter(x) + q * ecoRiverHalf(x)) * H),
                        0.0325 * W, 0.55 * ecoRiverHalf(x) * H);
            }
        }
        if (c > 0.01) {
            for (int j = 0; j < 3; ++j) {
                const double x = 0.45 + 0.18 * j;
                const double w = 0.5 + 0.5 * std::sin(2 * kPi * (0.7 * j + 3 * t));
                const double arm = 0.018 * H * (0.6 + 0.4 * w);
                QPen pen(alpha(0xFFFFFFFF, (0.25 + 0.65 * w) * c), 1.6);
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                const QPointF o = pt(x, ecoRiverCenter(x));
                within(QRectF(o.x() - arm - 1, o.y() - arm - 1, 2 * arm + 2, 2 * arm + 2),
                       [&](QPainter& q) {
                           q.drawLine(o - QPointF(arm, 0), o + QPointF(arm, 0));
                           q.drawLine(o - QPointF(0, arm), o + QPointF(0, arm));
                       });
            }
            p.setPen(Qt::NoPen);
        }
        p.restore();
        p.setPen(Qt::NoPen);
    }
    // Sewage pipe.
    if (m_in.sewage > 0.005) {
        const double y0 = (ecoRiverCenter(0.205) - ecoRiverHalf(0.205)) * H;
        p.setBrush(alpha(0xFF6B5140, m_in.sewage));
        p.drawRect(QRectF(0.168 * W, y0 - 0.03 * H, 0.045 * W, 0.026 * H));
        p.setBrush(alpha(0xFF4A3625, m_in.sewage));
        p.drawRect(QRectF(0.206 * W, y0 - 0.034 * H, 0.01 * W, 0.034 * H));
    }
    // The flies over the rubbish dump.
    if (m_in.dump > 0.005) {
        p.setBrush(alpha(0xFF3A2C1E, 0.85 * m_in.dump));
        for (int j = 0; j < 3; ++j) {
            const QPointF fly(0.445 * W + 0.02 * W * std::cos(2 * kPi * (0.33 * j + 4 * t)),
                              0.8 * H + 0.022 * H * std::sin(2 * kPi * (0.41 * j + 6 * t)));
            p.drawEllipse(fly, 1.6, 1.6);
        }
    }
    // The fertilizer's spray and its run into the river.
    if (m_in.fertilizer > 0.005) {
        const double f = m_in.fertilizer;
        std::array<std::pair<QPointF, double>, 6> drops;
        QRectF reach;
        for (int j = 0; j < 6; ++j) {
            const double v = std::fmod(j / 6.0 + 2 * t, 1.0);
            const double r = (0.006 + 0.008 * v) * H;
            drops[size_t(j)] = {pt(0.79 + 0.185 * v, 0.64 - 0.05 * std::sin(kPi * v)), r};
            reach |= QRectF(drops[size_t(j)].first - QPointF(r + 1, r + 1),
                            QSizeF(2 * r + 2, 2 * r + 2));
        }
        const auto spray = [&](QPainter& q, bool onLayer) {
            for (int j = 0; j < 6; ++j) {
                const double v = std::fmod(j / 6.0 + 2 * t, 1.0);
                disc(q, drops[size_t(j)].first, drops[size_t(j)].second,
                     alpha(0xFFB9D96A, 0.65 * (1 - v) * f), onLayer);
            }
        };
        if (!evenScale(p)
            || !platform::ui::paintOnLayerHere(
                p, reach, [&](QPainter& q, const QRectF&, QImage&) { spray(q, true); }))
            spray(p, false);
        QPen run(alpha(0xFF7C9A3C, 0.55 * f), 0.01 * H);
        run.setCapStyle(Qt::RoundCap);
        p.setPen(run);
        p.drawLine(pt(0.806, 0.712), pt(0.815, ecoRiverCenter(0.815) - ecoRiverHalf(0.815)));
        p.setPen(Qt::NoPen);
    }
    // Gloom veil.
    if (h < 0.995) {
        // In bands of rows, which Qt fills on this thread instead of handing them over (a
        // recording for tests keeps the one shape).
        const QRectF canvas(0, 0, W, H);
        const QColor veil = alpha(0xFF8B7355, 0.16 * (1 - h));
        if (platform::ui::isRecording(&p))
            p.fillRect(canvas, veil);
        else
            platform::ui::paintInBands(p, canvas, [&] { p.fillRect(canvas, veil); });
    }
    p.restore();
}

}  // namespace zirvel::eco
