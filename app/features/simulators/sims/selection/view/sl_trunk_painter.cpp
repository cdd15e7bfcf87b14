#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/selection/view/sl_figure_images.h"
#include "platform/app/random.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::selection {

using namespace zirvel::bio;

namespace {

constexpr QRgb kDarkMoth = 0xFF3E3A39;
constexpr QRgb kLightMoth = 0xFFEDE8DA;
constexpr QRgb kDarkSpeck = 0xFF221D1C;
constexpr QRgb kDarkMothInk = 0xFF221D1C;
constexpr QRgb kLightMothInk = 0xFF8C8577;
constexpr QRgb kRing = 0xFFD94B3D;
constexpr QRgb kCross = 0xFFF0662B;
constexpr double kMothLength = 112;  // kit units from wing tip to wing tip
constexpr double kMothReach = 64;    // the farthest wing point from the body's centre
constexpr double kMothTilt = 0.35;   // a moth rests tilted by at most this much either way
constexpr int kMothTurns = 29;       // drawn at tilts 0.025 radians apart

constexpr double kTau = 2 * std::numbers::pi;

QPainterPath lens(double x, double y, double length, double thickness)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.quadTo(x + length / 2, y - thickness, x + length, y);
    path.quadTo(x + length / 2, y + thickness, x, y);
    path.closeSubpath();
    return path;
}

// Ten lobes round `centre`, squeezed to 0.9 upright.
QPainterPath lichenPath(platform::app::RandomSource& rng, QPointF centre, double r)
{
    const double a0 = kTau * rng.nextDouble();
    double theta[10], radius[10];
    for (int i = 0; i < 10; ++i) {
        theta[i] = kTau * i / 10 + a0 + (rng.nextDouble() - 0.5) * 0.3;
        radius[i] = (0.72 + 0.2 * rng.nextDouble()) * r;
    }
    const auto at = [&](double angle, double rr) {
        return centre + QPointF(std::cos(angle) * rr, 0.9 * std::sin(angle) * rr);
    };
    QPainterPath path;
    path.moveTo(at(theta[0], radius[0]));
    for (int i = 0; i < 10; ++i) {
        const int j = (i + 1) % 10;
        const double tj = j == 0 ? theta[0] + kTau : theta[j];
        const double control = (1 + 0.18 * rng.nextDouble()) * r;
        path.quadTo(at((theta[i] + tj) / 2, control), at(tj, radius[j]));
    }
    path.closeSubpath();
    return path;
}

const QPen& crossPen()
{
    static const QPen pen = [] {
        QPen made(QColor::fromRgba(kCross), 3.2);
        made.setCapStyle(Qt::RoundCap);
        return made;
    }();
    return pen;
}

QPen ringPen(double alpha)
{
    static const QPen pen(QColor::fromRgba(kRing), 2.2);
    QPen made = pen;
    made.setColor(QColor::fromRgba(bkA(kRing, alpha)));
    return made;
}

const SlFigureKind& mothKind(bool dark)
{
    static const SlFigureKind kinds[2] = {
        {QStringLiteral("sl-moth|light"), kMothReach, BioKitLook::standard().tinted(kLightMothInk),
         [](QPainter& p, const BioKitLook& look) { paintBaMoth(p, look, kLightMoth); }, -kMothTilt, 2 * kMothTilt,
         kMothTurns},
        {QStringLiteral("sl-moth|dark"), kMothReach, BioKitLook::standard().tinted(kDarkMothInk),
         [](QPainter& p, const BioKitLook& look) { paintBaMoth(p, look, kDarkMoth, {kDarkSpeck}); }, -kMothTilt,
         2 * kMothTilt, kMothTurns},
    };
    return kinds[dark ? 1 : 0];
}

}  // namespace

double slMothSpan(QSizeF size, int n)
{
    const double area = std::max(0.0, size.width()) * std::max(0.0, size.height());
    return std::clamp(0.62 * std::sqrt(area / std::max(1, n)), 18.0, 44.0);
}

BioKitFigure slPaintMoth(bool dark, double opacity)
{
    const SlFigureKind& kind = mothKind(dark);
    if (opacity >= 1) {
        return [&kind](QPainter& p, const BioKitLook& look) {
            bkCached(p, look.tinted(kind.look.ink()), kind.name, kind.figure);
        };
    }
    return [&kind, opacity](QPainter& p, const BioKitLook& look) {
        kind.figure(p, look.tinted(kind.look.ink()).faded(opacity));
    };
}

void slPaintBark(QPainter& p, const BioKitLook& look, QSizeF size, SlBark bark)
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const bool sooty = bark == SlBark::sooty;
    const double area = w * h / 159000;
    const double s = std::clamp(std::sqrt(area), 0.4, 1.8);
    const double per = area / (s * s);
    const auto count = [&](double k) { return std::max(1, int(std::lround(k * per))); };
    platform::app::SeededRandom rng(sooty ? 18 : 10);
    const auto u = [&] { return rng.nextDouble(); };

    p.save();
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    QPainterPath ground;
    ground.addRect(0, 0, w, h);
    bkFill(p, look, ground, sooty ? 0xFF3B3431 : 0xFFE9E5D7);

    if (sooty) {
        const int n = std::max(2, int(std::lround(w * 7 / 530 / s)));
        for (int i = 0; i < n; ++i) {
            const double x0 = (i + 0.2 + 0.6 * u()) * w / n;
            const double width = (19 + 31 * u()) * s;
            QPainterPath streak;
            streak.moveTo(x0, -5);
            const double cx = x0 + (u() - 0.5) * 24 * s;
            const double ex = x0 + (u() - 0.5) * 8 * s;
            streak.quadTo(cx, h / 2, ex, h + 5);
            bkStroke(p, look, streak, bkA(0xFF2B2523, 0.55), width, bk_style::roundCap);
        }
    }

    QPainterPath grain;
    for (int i = 0, n = count(26); i < n; ++i) {
        const double x = u() * w, y = u() * h;
        grain.moveTo(x, y);
        grain.lineTo(x + (18 + 46 * u()) * s, y);
    }
    bkStroke(p, look, grain, sooty ? 0xFF4A423E : 0xFFC9C2B0, std::max(1.0, 1.6 * s), bk_style::roundCap);

    const auto lenses = [&](int n, double length0, double length1, double thick0, double thick1) {
        QPainterPath all;
        for (int i = 0; i < n; ++i) {
            const double x = u() * w - 10 * s, y = u() * h;
            const double length = (length0 + length1 * u()) * s;
            const double thickness = (thick0 + thick1 * u()) * s;
            all.addPath(lens(x, y, length, thickness));
        }
        return all;
    };
    if (!sooty)
        bkFill(p, look, lenses(count(7), 20, 30, 2.5, 2), bkA(0xFFFFFFFF, 0.6));
    bkFill(p, look, lenses(count(34), 4, 30, 1, 2), sooty ? bkA(0xFF2B2523, 0.9) : 0xFF2A1F1D);

    QPainterPath knots;
    for (int i = 0; i < 2; ++i) {
        const double x = (0.1 + 0.8 * u()) * w, y = (0.1 + 0.8 * u()) * h;
        const double k = (0.75 + 0.15 * u()) * s;
        knots.moveTo(x - 18 * k, y + 12 * k);
        knots.quadTo(x + 2 * k, y + 2 * k, x + 22 * k, y + 12 * k);
        knots.quadTo(x + 2 * k, y + 7 * k, x - 18 * k, y + 12 * k);
        knots.closeSubpath();
    }
    bkFill(p, look, knots, sooty ? 0xFF221D1C : 0xFF2A1F1D);

    if (!sooty) {
        QPointF previous;
        for (int i = 0, n = count(10); i < n; ++i) {
            const double r = (17 + 11 * u()) * s;
            QPointF centre;
            if (i == 0 || u() >= 0.3) {
                const double x = u() * w;
                centre = {x, u() * h};
            } else {
                const double dx = (u() - 0.5) * 2.4 * r;
                centre = previous + QPointF(dx, (u() - 0.5) * 1.6 * r);
            }
            previous = centre;
            const QPainterPath patch = lichenPath(rng, centre, r);
            bkFill(p, look, patch, 0xFFB8C6AE);
            bkStroke(p, look, patch, 0xFF97A88C, std::max(1.0, 1.6 * s), bk_style::roundJoin);
            const QPainterPath inner = lichenPath(rng, centre + QPointF(0.08 * r, 0.06 * r), 0.5 * r);
            bkFill(p, look, inner, bkA(0xFF97A88C, 0.6));
        }
    } else {
        bkFill(p, look, lenses(count(8), 14, 32, 1, 1.5), 0x805A504B);
    }

    static const BkGradient shade{false, 0, 0, 1, 0,
                                  {0x382A1F1D, 0x002A1F1D, 0x29FFFFFF, 0x00FFFFFF, 0x002A1F1D, 0x422A1F1D},
                                  {0, 0.12, 0.34, 0.5, 0.86, 1}};
    bkGradRect(p, look, QRectF(0, 0, w, h), shade);
    p.restore();
}

SlTrunkPainter::SlTrunkPainter(const SlMothPop& pop, SlBark bark, double fade)
    : m_pop(pop), m_bark(bark), m_fade(fade)
{
}

void SlTrunkPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const SlBark bark = m_bark;
    const QString barkKey = QStringLiteral("sl-bark|%1|%2|%3")
                                .arg(bark == SlBark::sooty ? 1 : 0)
                                .arg(std::lround(w))
                                .arg(std::lround(h));
    const QSizeF barkSize(double(std::lround(w)), double(std::lround(h)));
    bkCached(p, look, barkKey,
             [bark, barkSize](QPainter& q, const BioKitLook& l) { slPaintBark(q, l, barkSize, bark); });

    const double span = slMothSpan(size, std::max(m_pop.size, int(m_pop.moths.size())));
    const double scale = span / kMothLength;
    const auto place = [&](const SlMoth& moth) { return QPointF(moth.pos.x() * w, moth.pos.y() * h); };

    const double fade = std::clamp(m_fade, 0.0, 1.0);
    if (fade > 0) {
        const QPen ring = ringPen(0.8 * fade);
        for (const SlMoth& moth : m_pop.lastCaught) {
            const QPointF at = place(moth);
            slPlaceFigure(p, mothKind(moth.dark), at, moth.angle, scale, 0.3 * fade);
            p.setPen(ring);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 0.42 * span, 0.42 * span);
        }
    }
    const double e = 0.2 * span;
    for (const SlMoth& moth : m_pop.moths) {
        const QPointF at = place(moth);
        if (moth.caught) {
            p.setPen(crossPen());
            p.drawLine(at + QPointF(-e, -e), at + QPointF(e, e));
            p.drawLine(at + QPointF(-e, e), at + QPointF(e, -e));
        } else {
            slPlaceFigure(p, mothKind(moth.dark), at, moth.angle, scale);
        }
    }
}

}  // namespace zirvel::selection
