#include "app/features/labs/soda/view/soda_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/disc_sprites.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::soda {

namespace {

using platform::time::CubicBezier;
using platform::time::interval;

constexpr quint32 kInk = lab_kit::kInk;
constexpr quint32 kFloor = 0xFFEFE2CF;
constexpr quint32 kGlass = 0x55FFFFFF;
constexpr quint32 kFoam = 0xFFFFF8E8;
constexpr quint32 kFoamTan = 0xFFD8C3A0;
constexpr quint32 kBubbleBlue = 0xFF6FB3E0;
constexpr quint32 kGasFill = 0xFFDDEFFB;
constexpr quint32 kGasText = 0xFF2F6FA8;
constexpr quint32 kCylinder = 0xFF9AA7B4;
constexpr quint32 kCapRed = 0xFFD94B3D;
constexpr quint32 kValve = 0xFF5A3E2B;

// The droplets the pop throws out of the neck: their travel in bottle units over the spray.
constexpr QPointF kSpray[] = {{-60, -70}, {-36, -104}, {-12, -120}, {14, -116},
                              {40, -100}, {64, -66},   {-78, -34},  {80, -30}};
constexpr double kSprayTime = 0.75;  // s

QColor rgba(quint32 c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * std::clamp(alpha, 0.0, 1.0));
    return q;
}

double hash(int i, double salt)
{
    return fractSinHash(i * 12.9898 + salt);
}

// Where the cap rests after flying off: up and to the right, or straight up when there is no
// room to the right of the bottle.
QPointF capRest(const SodaStageGeo& g)
{
    const QRectF cap = g.capRect();
    const double room = g.size.width() - cap.right() - 16;
    const double dx = room >= 175 * g.u ? 150 * g.u : 0;
    return {cap.center().x() + dx, std::max(18.0, cap.center().y() - 120 * g.u)};
}

}  // namespace

quint32 sodaBubbleRing(quint32 liquid)
{
    return molLuminance(QColor::fromRgba(liquid)) > 0.45 ? kBubbleBlue : 0xFFFFFFFF;
}

SodaStagePainter::SodaStagePainter(SodaStageGeo geo, SodaStageView view, SodaStageTimes times)
    : m_geo(geo)
    , m_view(view)
    , m_times(times)
{
}

bool SodaStagePainter::shouldRepaint(const Painter&) const
{
    return true;
}

double SodaStagePainter::sinceOpening() const
{
    return m_view.opened ? std::max(0.0, m_times.clock - m_view.openedAt) : -1;
}

SodaStagePainter::Show SodaStagePainter::show() const
{
    Show out;
    // A hair of slack so that a clock value that lands on a start time counts as reaching it.
    const double s = sinceOpening() + 1e-9;
    const SodaStageGeo& g = m_geo;
    if (!m_view.opened)
        out.agitation = std::min(m_view.shakes, 4) * 4;
    if (m_view.opened && m_view.foam > 0) {
        out.foamHead = s >= 0.12;
        for (int i = 0; i < 5; ++i)
            out.drips += s >= 0.55 + 0.18 * i ? 1 : 0;
        if (s < 4)
            for (int i = 0; i < 14; ++i)
                out.geyser += (s >= 0.05 * i && s < 1.2 + 0.05 * i + 2.5) ? 1 : 0;
        if (s < kSprayTime)
            out.spray = int(std::size(kSpray));
    }
    if (m_view.opened && m_view.gasPuffs > 0)
        for (int i = 0; i < m_view.gasPuffs; ++i)
            out.escaping += s >= 0.5 + 0.35 * i ? 1 : 0;
    const QPointF onBottle = g.capRect().center();
    if (!m_view.opened) {
        out.cap = onBottle;
    } else {
        const double k = CubicBezier(0.2, 0.9, 0.3, 1.0)(std::clamp(s / 1.1, 0.0, 1.0));
        const QPointF rest = capRest(g);
        out.cap = onBottle + (rest - onBottle) * k;
        out.capAngle = -430 * k;
    }
    return out;
}

void SodaStagePainter::paint(QPainter& p, QSizeF size) const
{
    const SodaStageGeo& g = m_geo;
    const SodaStageView& v = m_view;
    const double u = g.u;
    p.setRenderHint(QPainter::Antialiasing);
    const Show sh = show();
    const double s = sinceOpening();

    // Floor.
    paintLabFloor(p, size, g.floorTop, kFloor);

    // Cylinder and hose (gas step).
    if (g.step == SodaStep::gas) {
        const QRectF cyl = g.cylRect();
        // The valve on top, square where it meets the cylinder.
        QPainterPath valve;
        valve.addRoundedRect(QRectF(cyl.center().x() - 13 * u, cyl.top() - 16 * u, 26 * u, 17 * u), 6 * u,
                             6 * u);
        valve.addRect(QRectF(cyl.center().x() - 13 * u, cyl.top() - 8 * u, 26 * u, 9 * u));
        p.setBrush(rgba(kValve));
        p.setPen(labStroke(2.5));
        p.drawPath(valve.simplified());
        p.setBrush(rgba(kCylinder));
        p.drawRoundedRect(cyl, 18 * u, 18 * u);
        // The label says what the cylinder holds.
        QFont font = p.font();
        font.setPixelSize(int(std::clamp(15 * u, 12.5, 16.0)));
        font.setWeight(QFont::Black);
        const QString label = QStringLiteral("CO₂");
        const QFontMetricsF metrics(font);
        const QSizeF text(metrics.horizontalAdvance(label), metrics.height());
        const QRectF pill(cyl.center().x() - (text.width() + 14 * u) / 2,
                          cyl.center().y() - (text.height() + 6 * u) / 2, text.width() + 14 * u,
                          text.height() + 6 * u);
        p.setBrush(rgba(0xFFFFFFFF));
        p.setPen(labStroke(2.5));
        p.drawRoundedRect(pill, 7 * u, 7 * u);
        p.setFont(font);
        p.setPen(QColor::fromRgba(kInk));
        p.drawText(pill, Qt::AlignCenter, label);
        QPainterPath hose;
        hose.moveTo(cyl.center().x(), cyl.top() - 16 * u);
        hose.cubicTo(cyl.center().x(), cyl.top() - 50 * u, g.cx, g.capTop() - 50 * u, g.cx,
                     g.capTop());
        p.setBrush(Qt::NoBrush);
        p.setPen(labStroke(5, 0xFF5C6670));
        p.drawPath(hose);
    }

    // Bottle, wiggling after a shake.
    p.save();
    const double wig = v.opened ? 0 : std::sin(v.shakes > 0 ? m_times.wiggle * M_PI * 3 : 0)
            * (1 - m_times.wiggle) * 7;
    p.translate(g.cx, g.bottom());
    p.rotate(wig);
    p.translate(-g.cx, -g.bottom());
    QPainterPath body;
    const QRectF br = g.bodyRect();
    body.addRoundedRect(br, g.bodyTopRadius(), g.bodyBottomRadius());
    QPainterPath neck;
    neck.addRoundedRect(g.neckRect(), 6 * u, 6 * u);
    // The bottle's outline, joined once per layout: the painter is made anew every frame.
    static thread_local struct {
        QRectF body, neck;
        QPainterPath glass;
    } joined;
    if (joined.body != br || joined.neck != g.neckRect()) {
        joined = {br, g.neckRect(), body.united(neck)};
    }
    const QPainterPath& glass = joined.glass;
    p.fillPath(glass, rgba(kGlass));

    // Liquid.
    // The drink sinks by what foamed away, over the first second after opening.
    const double sink = v.opened ? v.levelDrop * std::clamp(s / 1.0, 0.0, 1.0) : 0;
    const double surface = br.top() + 40 * u + sink * u;
    p.save();
    // Below the surface the drink takes the body's shape: the body filled under a rectangular
    // clip (cheap, unlike a clip to the rounded body), the wave band above that drawn on its own.
    // The surface lies where the body's sides are already upright, so the band needs no clip.
    const bool wavy = g.step == SodaStep::open;
    const double band = wavy ? 9 * u : 0;
    p.save();
    p.setClipRect(QRectF(br.left() - 4, surface + band, br.width() + 8, br.bottom() - surface + 4));
    p.fillPath(body, rgba(v.liquid));
    p.restore();
    if (wavy) {
        const double slosh = (v.opened ? -1 : (v.shakes % 2 ? 1 : -1)) * 5 * u
            * std::sin(m_times.loop * 2 * M_PI);
        QPolygonF wave;
        for (int i = 0; i <= 16; ++i) {
            const double x = br.left() + 1.5 * u + (br.width() - 3 * u) * i / 16.0;
            const double k = std::clamp(slosh * (i / 8.0 - 1), -5 * u, 5 * u);
            wave << QPointF(x, surface + std::sin(i / 16.0 * 2 * M_PI + m_times.loop * 2 * M_PI) * 3 * u
                                   + k * 0.7);
        }
        QPolygonF fill = wave;
        fill << QPointF(br.right() - 1.5 * u, surface + band + 0.5)
             << QPointF(br.left() + 1.5 * u, surface + band + 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(v.liquid));
        p.drawPolygon(fill);
        p.setPen(labStroke(2.5, v.liquidDeep));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(wave);
    } else {
        p.setPen(labStroke(2.5, v.liquidDeep));
        p.drawLine(QPointF(br.left() + 1.5 * u, surface), QPointF(br.right() - 1.5 * u, surface));
    }

    // Rising bubbles: blue-ringed in a light liquid, white rings in a dark one.
    const quint32 ring = sodaBubbleRing(v.liquid);
    const bool light = ring == kBubbleBlue;
    // Each bubble's look is kept as sprites and blitted at its opacity.
    const auto bubble = [&](QPointF c, double r, double alpha) {
        if (alpha <= 0.01)
            return;
        platform::ui::paintDisc(p, c,
                                {.radius = r,
                                 .fill = light ? rgba(0xFFFFFFFF, 0.8) : QColor(Qt::transparent),
                                 .outline = QColor::fromRgba(ring),
                                 .outlineWidth = 1.6},
                                alpha);
    };
    const int rising = std::min(v.bubbles, 12);
    for (int i = 0; i < rising; ++i) {
        const double phase = std::fmod(m_times.loop + hash(i, 1.7), 1.0);
        const double x = br.left() + (0.15 + 0.7 * hash(i, 3.1)) * br.width();
        const double y = br.bottom() - 8 * u - phase * (br.bottom() - surface - 10 * u);
        bubble(QPointF(x, y), (3 + 3 * hash(i, 5.3)) * u, 1 - phase * 0.6);
    }
    // Bubbles a shake stirred up, four per shake (at most sixteen).
    for (int i = 0; i < sh.agitation; ++i) {
        const double since = std::max(0.0, m_times.clock - v.shakeAt);
        const double phase = std::fmod(since / 1.4 + hash(i, 8.9), 1.0);
        const double x = br.left() + (0.1 + 0.8 * hash(i, 9.7)) * br.width();
        const double y = br.bottom() - 6 * u - phase * (br.bottom() - surface - 8 * u);
        bubble(QPointF(x, y), (2 + 2 * hash(i, 4.4)) * u, 0.9);
    }
    // The burst in the liquid after opening, gone after 4 s.
    if (s >= 0 && s < 4) {
        const double f = 1 - interval(s, 3.0, 4.0);
        for (int i = 0; i < 18; ++i) {
            if (s < 0.04 * i)
                continue;
            const double phase = std::fmod((s - 0.04 * i) / 0.9 + hash(i, 2.2), 1.0);
            const double x = br.left() + (0.1 + 0.8 * hash(i, 6.6)) * br.width();
            const double y = br.bottom() - 6 * u - phase * (br.bottom() - surface);
            bubble(QPointF(x, y), (2 + 3 * hash(i, 7.7)) * u, f * (1 - phase));
        }
    }
    // Ice cubes floating at the surface.
    if (v.ice) {
        p.setPen(labStroke(2, 0xFF7FBFE6));
        p.setBrush(rgba(0xFFF2FAFF, 0.9));
        p.drawRoundedRect(QRectF(br.left() + 24 * u, surface - 10 * u, 30 * u, 26 * u), 5 * u, 5 * u);
        p.drawRoundedRect(QRectF(br.left() + 66 * u, surface - 6 * u, 26 * u, 24 * u), 5 * u, 5 * u);
    }
    p.restore();

    // Glass outline; red above the safe pressure.
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(3, v.overPressure ? lab_kit::kRed : kInk));
    p.drawPath(glass);
    p.setPen(labStroke(4, 0xCCFFFFFF));
    p.drawLine(QPointF(br.left() + 14 * u, br.top() + 30 * u), QPointF(br.left() + 14 * u, br.top() + 90 * u));
    p.restore();

    // Foam head, geyser and drips.
    if (v.opened && v.foam > 0) {
        const QRectF neckR = g.neckRect();
        if (sh.foamHead) {
            const double grow = CubicBezier(0.2, 0.8, 0.3, 1)(std::clamp((s - 0.12) / 0.5, 0.0, 1.0));
            const double breathe = 1 + 0.04 * std::sin(m_times.loop * 2 * M_PI);
            const double r = 34 * u * v.foamScale * grow * breathe;
            // The puffs outlined together: all drawn with a doubled outline, then all filled,
            // so only the outer edge keeps its ink.
            const auto puff = [&](int i) {
                return QRectF(g.cx + (i - 2) * 0.45 * r - 0.55 * r,
                              g.neckTop() - 0.35 * r - (i % 2) * 0.25 * r - 0.5 * r, 1.1 * r, r);
            };
            p.setBrush(rgba(kFoam));
            p.setPen(labStroke(5));
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(puff(i));
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(puff(i));
        }
        for (int i = 0; i < sh.drips; ++i) {
            const double gr = CubicBezier(0.3, 0.7, 0.3, 1)(std::clamp((s - 0.55 - 0.18 * i) / 1.5, 0.0, 1.0));
            const double x = (i % 2 ? neckR.right() - 10 * u : neckR.left() + 2 * u) + (i / 2) * 6 * u
                * (i % 2 ? -1 : 1);
            const double len = (30 + 22 * hash(i, 11.1)) * u * gr;
            p.setBrush(rgba(kFoam));
            p.setPen(labStroke(2.5));
            p.drawRoundedRect(QRectF(x, neckR.top(), 8 * u, std::max(len, 1.0)), 4 * u,
                              std::min(4 * u, len / 2));
        }
        if (s < 4) {
            const double fade = 1 - interval(s, 3.2, 4.0);
            for (int i = 0; i < 14; ++i) {
                const double p0 = s - 0.05 * i;
                if (p0 < 0)
                    continue;
                const double ph = std::fmod(p0 / 1.2, 1.0);
                double lift, alpha;
                if (ph < 0.52) {
                    lift = CubicBezier(0.15, 0.85, 0.4, 1.0)(ph / 0.52);
                    alpha = 1;
                } else {
                    const double k = CubicBezier(0.6, 0, 0.85, 0.4)((ph - 0.52) / 0.48);
                    lift = 1 - k * 0.9;
                    alpha = 1 - k;
                }
                alpha *= fade;
                if (alpha <= 0.01)
                    continue;
                const double dx = (hash(i, 13.3) - 0.5) * 120 * u * ph;
                const double dy = (110 + 60 * hash(i, 14.4)) * u * v.geyserScale;
                const double r = (5 + 5 * hash(i, 15.5)) * u;
                p.setBrush(rgba(kFoam, alpha));
                p.setPen(QPen(rgba(kInk, alpha), 2));
                p.drawEllipse(QPointF(g.cx + dx, g.neckTop() - lift * dy), r, r * v.geyserScale);
            }
        }
        // Trailing foam bubbles once the geyser has calmed.
        const double a = std::clamp(s - 2.4, 0.0, 1.0);
        for (int i = 0; a > 0 && i < 6; ++i) {
            const double q = std::fmod((s - 0.3 * i) / 2.2, 1.0);
            const double alpha = (q < 0.15 ? q / 0.15 * 0.95 : 0.95 * (1 - (q - 0.15) / 0.85)) * a;
            if (alpha <= 0.01)
                continue;
            platform::ui::paintDisc(
                p, QPointF(g.cx + (hash(i, 16.6) - 0.5) * 60 * u, g.neckTop() - 20 * u - 96 * q * u),
                {.radius = std::max(1.5, 4 * u), .outline = rgba(kFoamTan), .outlineWidth = 2}, alpha);
        }
    }

    // Cap: on the neck, or flying to its resting place.
    if (v.capOn || v.opened) {
        p.save();
        p.translate(sh.cap);
        p.rotate(sh.capAngle);
        p.setBrush(rgba(kCapRed));
        p.setPen(labStroke(2.5));
        p.drawRoundedRect(QRectF(-g.capW() / 2, -g.capH() / 2 - u, g.capW(), 24 * u), 6 * u, 6 * u);
        p.restore();
        // Foam droplets thrown out by the pop, fading as they fly.
        if (v.opened && v.foam > 0 && s < kSprayTime) {
            const double e = CubicBezier(0, 0, 0.58, 1)(s / kSprayTime);
            for (int i = 0; i < int(std::size(kSpray)); ++i) {
                const QPointF start(g.cx + (-4 + std::round(8 * hash(i, 19))) * u, g.neckTop() - 6 * u);
                p.setBrush(rgba(kFoam, 1 - e));
                p.setPen(QPen(rgba(kInk, 1 - e), 1.5));
                p.drawEllipse(start + kSpray[i] * u * e, (2 + 1.5 * hash(i, 20)) * u, (2 + 1.5 * hash(i, 20)) * u);
            }
        }
        // Pop rings right after opening.
        if (v.opened && s < 0.6) {
            for (int i = 0; i < 2; ++i) {
                const double k = std::clamp((s - 0.08 * i) / 0.5, 0.0, 1.0);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(rgba(i ? kBubbleBlue : 0xFFFFFFFF, 1 - k), 3));
                p.drawEllipse(g.capRect().center(), (20 + 50 * k) * u, (12 + 30 * k) * u);
            }
        }
    }

    // Escaping CO₂ bubbles, fading out before they touch the foam chip.
    if (v.opened && v.gasPuffs > 0) {
        for (int i = 0; i < sh.escaping; ++i) {
            const double f = std::fmod((s - 0.5 - 0.35 * i) / 3.0, 1.0);
            const double e = platform::time::curves::easeOut(f);
            double alpha = f < 0.12 ? f / 0.12 : 1 - (f - 0.12) / 0.88;
            const bool labelled = i % 3 == 0;
            const double r = std::max(labelled ? 14.0 : 0.0, (7 + 6 * hash(i, 17.7)) * u);
            const QPointF c(g.cx + (hash(i, 18.8) - 0.5) * 140 * u + (hash(i, 19.9) - 0.5) * 80 * u * e,
                            g.neckTop() - 30 * u - 128 * u * e);
            if (c.x() - r < 2 || c.x() + r > size.width() - 2)
                continue;
            if (!v.chipRect.isEmpty()) {
                const double dx = std::max({v.chipRect.left() - c.x(), 0.0, c.x() - v.chipRect.right()});
                const double dy = std::max({v.chipRect.top() - c.y(), 0.0, c.y() - v.chipRect.bottom()});
                alpha *= std::clamp((std::hypot(dx, dy) - r - 3) / 10, 0.0, 1.0);
            }
            if (alpha <= 0.01)
                continue;
            p.setBrush(rgba(kGasFill, alpha));
            p.setPen(QPen(rgba(kBubbleBlue, alpha), labelled ? 2.5 : 2));
            p.drawEllipse(c, r, r);
            if (labelled) {
                QFont font = p.font();
                font.setPixelSize(int(std::max(12.5, 0.8 * r)));
                font.setWeight(QFont::Black);
                p.setFont(font);
                p.setPen(rgba(kGasText, alpha));
                p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                           QStringLiteral("CO₂"));
            }
        }
    }

    // Zoom window with dissolved CO₂ (gas step).
    if (g.step == SodaStep::gas) {
        const QPointF zc = g.zoomC();
        p.setBrush(rgba(0xFFEAF6FD));
        p.setPen(labStroke(3));
        p.drawEllipse(zc, g.zoomR, g.zoomR);
        const int dots = std::min(v.zoomDots, 9);
        for (int i = 0; i < dots; ++i) {
            const double a = 2 * M_PI * hash(i, 21.1) + m_times.loop * 2 * M_PI * (i % 2 ? 1 : -1) * 0.2;
            const double d = g.zoomR * (0.2 + 0.55 * hash(i, 22.2));
            const QPointF c = zc + QPointF(std::cos(a) * d, std::sin(a) * d);
            p.setBrush(rgba(0xFF555555));
            p.setPen(labStroke(1.5));
            p.drawEllipse(c, 5, 5);
            p.setBrush(rgba(0xFFE04848));
            p.drawEllipse(c + QPointF(-8, 0), 4, 4);
            p.drawEllipse(c + QPointF(8, 0), 4, 4);
        }
    }

    // Thermometer (water step).
    if (g.step == SodaStep::water)
        paintThermometer(&p, g.thermoTube(), QColor::fromRgba(0xFFE0503F), v.thermo);
}

double SodaGaugePainter::needleAngle(double value)
{
    return M_PI + std::clamp(value, 0.0, 6.3) / 6 * M_PI;
}

void SodaGaugePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2, size.height() - 2);
    const double r = std::min(size.width() / 2, size.height()) - 3;
    const double b = 0.34 * r;
    const struct {
        double from, to;
        quint32 colour;
    } zones[] = {{0, 3, 0xFFEFE6DA}, {3, 4, 0xFF7CD3B5}, {4, 5, 0xFFFFD166}, {5, 6, 0xFFF28B7F}};
    const double mid = r - b / 2;
    const QRectF arcBox(c.x() - mid, c.y() - mid, 2 * mid, 2 * mid);
    for (const auto& z : zones) {
        QPen pen(QColor::fromRgba(z.colour), b);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        // Qt angles run counter-clockwise from 3 o'clock in 1/16 degrees.
        const double start = 180 - z.from / 6 * 180;
        const double span = -(z.to - z.from) / 6 * 180;
        p.drawArc(arcBox, int(start * 16), int(span * 16));
    }
    p.setPen(labStroke(3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p.drawArc(QRectF(c.x() - (r - b), c.y() - (r - b), 2 * (r - b), 2 * (r - b)), 0, 180 * 16);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() - r + b, c.y()));
    p.drawLine(QPointF(c.x() + r - b, c.y()), QPointF(c.x() + r, c.y()));
    const double a = needleAngle(m_value);
    p.setPen(labStroke(4));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (r - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kInk));
    p.drawEllipse(c, 7, 7);
}

bool SodaGaugePainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const SodaGaugePainter&>(old).m_value != m_value;
}

void SodaMarkerPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tri;
    tri.moveTo(0, 0);
    tri.lineTo(size.width(), 0);
    tri.lineTo(size.width() / 2, size.height());
    tri.closeSubpath();
    p.fillPath(tri, QColor::fromRgba(kInk));
}

void SodaCaramelPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const auto at = [&](double x, double y) { return QPointF(x * w, y * h); };
    QPainterPath drop;
    drop.moveTo(at(0.5, 0.06));
    drop.cubicTo(at(0.62, 0.30), at(0.86, 0.48), at(0.86, 0.66));
    drop.cubicTo(at(0.86, 0.86), at(0.70, 0.96), at(0.5, 0.96));
    drop.cubicTo(at(0.30, 0.96), at(0.14, 0.86), at(0.14, 0.66));
    drop.cubicTo(at(0.14, 0.48), at(0.38, 0.30), at(0.5, 0.06));
    drop.closeSubpath();
    p.fillPath(drop, QColor::fromRgba(0xFF8B4A1C));
    p.setPen(labStroke(2.2));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 153));
    p.drawEllipse(QPointF(0.38 * w, 0.62 * h), 0.08 * w, 0.08 * w);
}

QRectF SodaGlassPainter::glassRect(QSizeF size)
{
    // A tumbler 0.62 as wide as high, as large as the box allows with room for the straw above.
    const double h = std::min(size.height() * 0.84, size.width() / 0.62 * 0.9);
    const double w = h * 0.62;
    return {(size.width() - w) / 2, size.height() - h - size.height() * 0.04, w, h};
}

double SodaGlassPainter::drinkTop(QSizeF size)
{
    const QRectF g = glassRect(size);
    return g.top() + g.height() * 0.2;
}

void SodaGlassPainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF g = glassRect(size);
    if (g.width() < 8 || g.height() < 8)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double u = g.height() / 100;
    const double taper = g.width() * 0.09;  // the foot is narrower than the rim
    const auto edgeAt = [&](double y, bool left) {
        const double t = (y - g.top()) / g.height();
        return left ? g.left() + taper * t : g.right() - taper * t;
    };
    QPainterPath glass;
    glass.moveTo(g.left(), g.top());
    glass.lineTo(g.right(), g.top());
    glass.lineTo(g.right() - taper, g.bottom() - 6 * u);
    glass.quadTo(g.right() - taper, g.bottom(), g.right() - taper - 6 * u, g.bottom());
    glass.lineTo(g.left() + taper + 6 * u, g.bottom());
    glass.quadTo(g.left() + taper, g.bottom(), g.left() + taper, g.bottom() - 6 * u);
    glass.closeSubpath();

    const double top = drinkTop(size);
    const double foamH = std::clamp(m_view.foam, 0.0, 1.0) * 12 * u;
    // The straw behind the drink, leaning out over the rim.
    if (m_view.straw) {
        p.setPen(QPen(QColor::fromRgba(kCapRed), 5 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(g.center().x() - 4 * u, g.bottom() - 12 * u),
                   QPointF(g.center().x() + 16 * u, g.top() - 14 * u));
        p.drawLine(QPointF(g.center().x() + 16 * u, g.top() - 14 * u),
                   QPointF(g.center().x() + 28 * u, g.top() - 16 * u));
    }
    p.fillPath(glass, rgba(0xFFF4FAFD));
    p.save();
    p.setClipPath(glass);
    QLinearGradient shade(g.topLeft(), g.topRight());
    shade.setColorAt(0, QColor::fromRgba(m_view.look.liquid));
    shade.setColorAt(1, QColor::fromRgba(m_view.look.liquidDeep));
    p.fillRect(QRectF(g.left(), top, g.width(), g.bottom() - top), shade);
    const quint32 ring = sodaBubbleRing(m_view.look.liquid);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_view.bubbles; ++i) {
        const double y = top + foamH + 4 * u + hash(i, 21.3) * (g.bottom() - top - foamH - 10 * u);
        const double l = edgeAt(y, true) + 5 * u, r = edgeAt(y, false) - 5 * u;
        const double x = l + hash(i, 22.7) * std::max(0.0, r - l);
        p.setPen(labStroke(1.8 * u, ring));
        p.drawEllipse(QPointF(x, y), (1.6 + 1.6 * hash(i, 23.9)) * u, (1.6 + 1.6 * hash(i, 23.9)) * u);
    }
    if (foamH > 0.5) {
        QPainterPath head;
        head.addRect(QRectF(g.left(), top - 2 * u, g.width(), foamH + 2 * u));
        for (int i = 0; i < 5; ++i) {
            const double r = foamH * (0.45 + 0.25 * hash(i, 24.1)) + 3 * u;
            head.addEllipse(QPointF(g.left() + g.width() * (0.1 + 0.2 * i), top), r, r * 0.8);
        }
        p.fillPath(head.simplified(), rgba(kFoam));
        p.setPen(labStroke(1.5 * u, kFoamTan));
        p.drawLine(QPointF(g.left(), top + foamH), QPointF(g.right(), top + foamH));
    }
    p.restore();
    // The rim and the shine.
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(std::max(2.0, 3.2 * u)));
    p.drawPath(glass);
    p.setPen(QPen(rgba(0xFFFFFFFF, 0.7), 3 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(g.left() + 9 * u, g.top() + 12 * u), QPointF(g.left() + 9 * u + taper * 0.6, g.bottom() - 16 * u));
}

bool SodaGlassPainter::shouldRepaint(const Painter& old) const
{
    const auto* was = dynamic_cast<const SodaGlassPainter*>(&old);
    return !was || !(was->m_view == m_view);
}

}  // namespace zirvel::labs::soda
