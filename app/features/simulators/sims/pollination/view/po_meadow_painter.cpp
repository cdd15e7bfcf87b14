#include "app/features/simulators/sims/pollination/view/po_meadow_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/pollination/model/po_meadow_geom.h"
#include "app/features/simulators/sims/pollination/view/po_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

using bio::BioKitLook;

namespace {

using namespace paint;

void petal(QPainter& p, QPointF at, QRgb fillColour, QRgb vein, double L, double angle, double u)
{
    p.save();
    p.translate(at);
    if (angle != 0)
        p.rotate(angle * 180 / std::numbers::pi);
    QPainterPath outline(QPointF(0, L));
    outline.cubicTo(-0.247 * L, 0.551 * L, -0.494 * L, -0.151 * L, -0.381 * L, -0.619 * L);
    outline.cubicTo(-0.269 * L, -1.019 * L, -0.064 * L, -L, 0, -0.84 * L);
    outline.cubicTo(0.064 * L, -L, 0.269 * L, -1.019 * L, 0.381 * L, -0.619 * L);
    outline.cubicTo(0.494 * L, -0.151 * L, 0.247 * L, 0.551 * L, 0, L);
    outline.closeSubpath();
    fill(p, outline, fillColour);
    QPainterPath veins(QPointF(0, 0.849 * L));
    veins.lineTo(0, -0.619 * L);
    for (double s : {-1.0, 1.0}) {
        veins.moveTo(0, 0.551 * L);
        veins.quadTo(s * 0.202 * L, 0.051 * L, s * 0.247 * L, -0.5 * L);
    }
    stroke(p, veins, vein, std::max(0.9 * u, 0.45), 0.55);
    QPainterPath shine(QPointF(-0.247 * L, 0.099 * L));
    shine.quadTo(-0.324 * L, -0.301 * L, -0.224 * L, -0.699 * L);
    stroke(p, shine, 0xFFFFFFFF, std::max(1.28 * u, 0.6), 0.6);
    ink(p, outline, std::max(1.47 * u, 0.85));
    p.restore();
}

void anther(QPainter& p, QPointF at, QRgb colour, double hw, double hh, double angle, double u)
{
    p.save();
    p.translate(at);
    if (angle != 0)
        p.rotate(angle * 180 / std::numbers::pi);
    const QPainterPath body = oval({0, 0}, 2 * hw, 2 * hh);
    fill(p, body, colour);
    ink(p, body, std::max(1.15 * u, 0.7));
    stroke(p, line({0, -0.8 * hh}, {0, 0.8 * hh}), 0xFFB8901A, std::max(0.83 * u, 0.45), 0.8);
    fill(p, oval({-0.39 * hw, -0.35 * hh}, 0.5 * hw, 0.44 * hh), 0x8CFFFFFF);
    p.restore();
}

void otherFlower(QPainter& p, QPointF base, QRgb colour, double S)
{
    const double v = S / 51;
    const QPointF head = base - QPointF(0, 0.75 * S);
    const QPainterPath stem = line(base, head);
    ink(p, stem, std::max(3.6 * v, 1.5));
    stroke(p, stem, 0xFF5E9A3E, std::max(2 * v, 0.8));
    for (int k = 0; k < 12; ++k) {
        QTransform t;
        t.translate(head.x(), head.y());
        t.scale(1, 0.8);
        t.rotate(k * 30.0);
        const QPainterPath leaf = t.map(oval({0, -0.17 * S}, 0.11 * S, 0.216 * S));
        fill(p, leaf, colour);
        ink(p, leaf, std::max(v, 0.7));
    }
    const QPainterPath centre = circle(head, 0.08 * S);
    fill(p, centre, 0xFFC9961A);
    ink(p, centre, std::max(1.2 * v, 0.8));
}

void pollenGrain(QPainter& p, QPointF at, double scale)
{
    bio::bioKitPlace(p, BioKitLook::standard(), at, bio::paintBpPollen, scale);
}

void steppe(QPainter& p, QSizeF size, double baseY)
{
    const double w = size.width();
    const double h = size.height();
    const QString key =
        QStringLiteral("po-meadow-steppe:%1x%2:%3").arg(std::lround(w)).arg(std::lround(h)).arg(std::lround(baseY));
    bio::bkCached(p, BioKitLook::standard(), key, [w, h, baseY](QPainter& q, const BioKitLook& look) {
        q.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(0xFFD6E7F3));
        const double k = h * 0.8834 / 300;
        for (double x = 0; x < w; x += 600 * k)
            bio::bioKitPlace(q, look, {x, baseY}, bio::paintBsSteppe, k);
    });
}

const bio::BkShapes& beeShapes()
{
    static const bio::BkShapes shapes(
        "po-bee",
        {"M-10,6 L-16,16 L-20,22 M-2,6 L0,16 L-2,24", "M0,-10 Q14,-26 32,-24 Q36,-20 30,-16 Q14,-10 2,-8 Z",
         "M-2,-6 Q14,-16 30,-10 Q40,-4 38,4 Q34,14 18,14 Q4,12 -2,4 Z",
         "M8,-11 Q12,0 8,12 M18,-12 Q22,0 18,14 M28,-10 Q32,0 28,12", "M36,2 L42,4",
         "M-16,-12 Q-6,-18 2,-10 Q6,-2 2,6 Q-6,12 -14,6 Q-20,-2 -16,-12 Z",
         "M-14,-6 l-2,-2 M-8,-12 l-1,-3 M-2,-10 l1,-3 M0,0 l3,-1",
         "M-18,-8 Q-28,-12 -32,-2 Q-32,8 -24,10 Q-16,10 -14,2 Z", "O-22 0 4 6", "O-23 -2 1.2 1.2",
         "M-26,-8 L-30,-18 L-38,-20", "M-12,4 L-22,12 L-26,20 M-4,6 L-6,16 L-10,24 M2,4 L10,14 L14,24",
         "O11 17 4.5 3.5", "M-6,-14 Q12,-36 40,-34 Q48,-30 40,-24 Q18,-14 -2,-10 Z",
         "M2,-14 Q18,-26 36,-28 M10,-18 L18,-22", "M6,-20 Q18,-30 34,-31",
         "O-9 1 2.4 2.4|O-2 5 2.4 2.4|O4 -1 2.2 2.2"});
    return shapes;
}

}  // namespace

void poPaintFlower(QPainter& p, QPointF B, PoFlower flower, double size, bool pollenCloud)
{
    const QPointF H = B - QPointF(0, size);
    const double u = size / 100;
    const double t = std::max(1.22 * u, 0.75);
    const auto W = [&](PoTrait trait) { return flower.isWind(trait); };

    QPainterPath stem(B);
    stem.quadTo(B.x() + 2 * u, B.y() - 0.5 * size, B.x(), H.y() + 6 * u);
    ink(p, stem, 2 * std::max(1.15 * u, 0.7) + std::max(3.8 * u, 1.3));
    stroke(p, stem, 0xFF5E9A3E, std::max(3.8 * u, 1.3));

    QPainterPath leaf(QPointF(B.x(), B.y() - 0.35 * size));
    leaf.quadTo(B.x() + 22 * u, B.y() - 0.58 * size, B.x() + 32 * u, B.y() - 0.42 * size);
    leaf.quadTo(B.x() + 16 * u, B.y() - 0.28 * size, B.x(), B.y() - 0.35 * size);
    leaf.closeSubpath();
    fill(p, leaf, 0xFF6BAA45);
    ink(p, leaf, t);
    QPainterPath vein(QPointF(B.x() + 2 * u, B.y() - 0.355 * size));
    vein.quadTo(B.x() + 16 * u, B.y() - 0.43 * size, B.x() + 29 * u, B.y() - 0.42 * size);
    ink(p, vein, std::max(0.9 * u, 0.5), 0.3);

    if (W(PoTrait::anthers)) {
        for (double s : {-1.0, 1.0}) {
            QPainterPath filament(H);
            filament.quadTo(H.x() + 26 * u * s, H.y() - 4 * u, H.x() + 24 * u * s, H.y() + 20 * u);
            stroke(p, filament, kPoInk, std::max(2.4 * u, 1.0), 0.55);
            stroke(p, filament, 0xFFF5EBC0, std::max(1.47 * u, 0.55));
            anther(p, {H.x() + 24 * u * s, H.y() + 26 * u}, 0xFFEEE3A0, 3.6 * u, 7 * u, 0, u);
        }
    }
    for (double s : {-1.0, 1.0}) {
        QPainterPath sepal(QPointF(H.x(), H.y() + 6 * u));
        sepal.quadTo(H.x() + 14 * u * s, H.y() + 4 * u, H.x() + 19 * u * s, H.y() - 3 * u);
        sepal.quadTo(H.x() + 8 * u * s, H.y() + u, H.x(), H.y() + 6 * u);
        sepal.closeSubpath();
        fill(p, sepal, 0xFF6BAA45);
        ink(p, sepal, t);
    }
    if (W(PoTrait::petals)) {
        for (int k = -1; k <= 1; ++k) {
            const double x = H.x() + 7 * u * k;
            QPainterPath bract(QPointF(x - 5 * u, H.y() + 2 * u));
            bract.quadTo(x - u, H.y() - 5 * u, x, H.y() - 12 * u);
            bract.quadTo(x + u, H.y() - 5 * u, x + 5 * u, H.y() + 2 * u);
            bract.closeSubpath();
            fill(p, bract, 0xFF9CB58A);
            ink(p, bract, t);
        }
    } else {
        petal(p, H - QPointF(0, 20 * u), 0xFFE95A8F, 0xFFB8306A, 20 * u, 0, u);
        petal(p, H + QPointF(-17 * u, -16 * u), 0xFFF09ABD, 0xFFE95A8F, 22 * u, -0.75, u);
        petal(p, H + QPointF(17 * u, -16 * u), 0xFFF09ABD, 0xFFE95A8F, 22 * u, 0.75, u);
    }
    if (!W(PoTrait::scent)) {
        for (double s : {-1.0, 1.0}) {
            fill(p, oval({H.x() + 6 * u * s, H.y() + u}, 6 * u, 4.4 * u), 0xFFF4A261);
            const double x = B.x() + 27 * u * s;
            QPainterPath wisp(QPointF(x, H.y() - 30 * u));
            wisp.cubicTo(x - 5 * u, H.y() - 34 * u, x + 5 * u, H.y() - 38 * u, x, H.y() - 42 * u);
            stroke(p, wisp, 0xFFE95A8F, std::max(1.47 * u, 0.8), 0.6);
        }
    }
    if (!W(PoTrait::anthers)) {
        for (double s : {-1.0, 1.0}) {
            const QPointF end(H.x() + 8 * u * s, H.y() - 18 * u);
            const QPainterPath filament = line(H, end);
            stroke(p, filament, kPoInk, std::max(2.5 * u, 1.0), 0.55);
            stroke(p, filament, 0xFFF5EBC0, std::max(1.47 * u, 0.55));
            anther(p, end, 0xFFF4C430, 2.8 * u, 4.6 * u, 0.175 * s, u);
        }
    }
    if (W(PoTrait::stigma)) {
        QPainterPath barbs;
        for (double s : {-1.0, 1.0}) {
            const QPointF a(H.x(), H.y() - 6 * u);
            const QPointF b(H.x() + 14 * u * s, H.y() - 34 * u);
            stroke(p, line(a, b), 0xFF8F887A, std::max(1.6 * u, 0.8));
            for (int k = 1; k <= 6; ++k) {
                const QPointF at = a + (b - a) * (k / 7.0);
                barbs.moveTo(at + QPointF(-5 * u, -3 * u));
                barbs.lineTo(at);
                barbs.lineTo(at + QPointF(5 * u, -3 * u));
            }
        }
        stroke(p, barbs, 0xFFBDB7A8, std::max(1.2 * u, 0.6));
    } else {
        const QPainterPath style = line(H, H - QPointF(0, 13 * u));
        ink(p, style, std::max(3 * u, 1.3));
        stroke(p, style, 0xFFF7B7CE, std::max(1.8 * u, 0.7));
        const QPointF knobAt = H - QPointF(0, 14 * u);
        const QPainterPath knob = circle(knobAt, 3.4 * u);
        fill(p, knob, 0xFFD94B8F);
        ink(p, knob, std::max(1.15 * u, 0.7));
        fill(p, circle(knobAt + QPointF(-1.1 * u, -1.2 * u), std::max(u, 0.4)), 0xFFFFFFFF, 0.6);
    }
    if (!pollenCloud)
        return;
    if (W(PoTrait::pollen)) {
        const double dy = W(PoTrait::anthers) ? 20 * u : -14 * u;
        for (int j = 0; j < 9; ++j) {
            const double a = j * 2.39996;
            const double R = (10 + 5 * (j % 3)) * u;
            const QPainterPath grain =
                circle({H.x() + R * std::cos(a), H.y() + dy + 0.6 * R * std::sin(a)}, std::max(1.4 * u, 0.8));
            fill(p, grain, 0xFFEEE3A0);
            ink(p, grain, std::max(0.32 * u, 0.4), 0.3);
        }
    } else {
        const double dy = W(PoTrait::anthers) ? 34 * u : -26 * u;
        for (int j = 0; j < 3; ++j)
            pollenGrain(p, {H.x() + (7 * j - 7) * u, H.y() + dy - (j == 1 ? 3 * u : 0)}, 0.115 * u);
    }
}

void poPaintPollinatedMark(QPainter& p, QPointF base, PoFlower flower, double size)
{
    const QPointF at = poStigmaAt(base, flower, size);
    const double s = size / 100;
    const double a = std::max(2 * s, 1.4);
    const QPainterPath ring = circle(at, 9 * s);
    stroke(p, ring, 0xCCFFFFFF, 1.6 + a);
    stroke(p, ring, kPoMarkGreen, a);
    pollenGrain(p, at, std::max(0.11 * s, 0.08292682926829269));
}

void poPaintBee(QPainter& p, QPointF at, bool mirror, bool pollen, double scale, double wingPhase)
{
    const double wingAngle = wingPhase * 0.32 - 0.18;
    bio::bioKitPlace(
        p, BioKitLook::standard(), at,
        [pollen, wingAngle](QPainter& q, const BioKitLook& look) {
            const bio::BkShapes& s = beeShapes();
            const auto wings = [&](auto draw) {
                q.save();
                q.translate(-2, -11);
                q.rotate(wingAngle * 180 / std::numbers::pi);
                q.translate(2, 11);
                draw();
                q.restore();
            };
            bio::bkInk(q, look, s[0], 4);
            bio::bkStroke(q, look, s[0], 0xFF3A2A1E, 1.8, 5);
            wings([&] {
                bio::bkFill(q, look, s[1], 0xB2E3EEF5);
                bio::bkInk(q, look, s[1], 1.6);
            });
            bio::bkFill(q, look, s[2], 0xFFF6C744);
            bio::bkInk(q, look, s[2], 2.4);
            bio::bkStroke(q, look, s[3], 0xFF3A2A1E, 4.5, 1);
            bio::bkInk(q, look, s[4], 1.8);
            bio::bkInk(q, look, s[2], 2.4);
            bio::bkFill(q, look, s[5], 0xFFB8862E);
            bio::bkInk(q, look, s[5], 2.4);
            bio::bkStroke(q, look, s[6], 0xFF7A5A22, 1.5, 1);
            bio::bkFill(q, look, s[7], 0xFF3A2A1E);
            bio::bkInk(q, look, s[7], 2.4);
            bio::bkFill(q, look, s[8], 0xFF5E4A36);
            bio::bkFill(q, look, s[9], 0xFFFFFFFF);
            bio::bkInk(q, look, s[10], 1.8);
            bio::bkInk(q, look, s[11], 4);
            bio::bkStroke(q, look, s[11], 0xFF3A2A1E, 1.8, 5);
            if (pollen) {
                bio::bkFill(q, look, s[12], 0xFFF2A33A);
                bio::bkInk(q, look, s[12], 1.6, 1, 0);
                bio::bkFill(q, look, s[16], 0xFFF4C430);
                bio::bkInk(q, look, s[16], 1.2);
            }
            wings([&] {
                bio::bkFill(q, look, s[13], 0x8CE3EEF5);
                bio::bkInk(q, look, s[13], 1.8);
                bio::bkStroke(q, look, s[14], 0x592A1F1D, 1.2, 1);
                bio::bkStroke(q, look, s[15], 0xCCFFFFFF, 2.0, 1);
            });
        },
        scale, mirror);
}

bool PoMeadowPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PoMeadowPainter&>(old);
    return o.m_flower != m_flower || o.m_agent != m_agent || o.m_run != m_run || o.m_progress != m_progress ||
           o.m_phase != m_phase;
}

void PoMeadowPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    steppe(p, size, h);

    if (m_agent == PoAgent::wind) {
        const double c = h / 300;
        for (int i = 0; i < 4; ++i) {
            const double x0 = std::fmod(0.27 * i + m_phase, 1.0) * 1.2 * w - 0.25 * w;
            const double y0 = (0.16 + 0.12 * i) * h;
            const double g = 0.18 * w;
            QPainterPath streak(QPointF(x0, y0));
            streak.cubicTo(x0 + g / 3, y0 - 6 * c, x0 + 0.556 * g, y0 + 6 * c, x0 + g, y0);
            streak.quadTo(x0 + g + 0.167 * g, y0 - 4 * c, x0 + g + 0.111 * g, y0 - 10 * c);
            stroke(p, streak, 0xFF8A9A6E, std::max(2 * c, 1.4), 0.75);
        }
    }

    const PoFlower flower = m_flower;
    const QString key = QStringLiteral("po-meadow-flowers:%1x%2:%3")
                            .arg(std::lround(w))
                            .arg(std::lround(h))
                            .arg(flower.mask());
    bio::bkCached(p, BioKitLook::standard(), key, [size, flower, h](QPainter& q, const BioKitLook&) {
        q.setRenderHint(QPainter::Antialiasing);
        otherFlower(q, poAt(size, kPoForeignBases[0]), 0xFFF3D35A, kPoSpotSize * h);
        otherFlower(q, poAt(size, kPoForeignBases[1]), 0xFFB79BE0, kPoSpotSize * h);
        for (const QPointF& spot : kPoSpots)
            poPaintFlower(q, poAt(size, spot), flower, kPoSpotSize * h, false);
        poPaintFlower(q, poAt(size, kPoOwnBase), flower, kPoOwnSize * h, true);
    });

    if (m_run) {
        const int n = m_run->pollinated();
        for (int i = 0; i < int(kPoSpots.size()); ++i) {
            if (poSpotMarked(i, n, m_progress))
                poPaintPollinatedMark(p, poAt(size, kPoSpots[size_t(i)]), m_flower, kPoSpotSize * h);
        }
        if (m_agent == PoAgent::bee)
            paintBee(p, size);
        else
            paintWindPollen(p, size);
    }
    p.restore();
}

void PoMeadowPainter::paintBee(QPainter& p, QSizeF size) const
{
    const PoAlong along = poAlongKnots(poBeeKnots(size, m_run->pollinated()), m_progress);
    poPaintBee(p, along.at, along.direction > 0, poBeeCarriesPollen(m_flower), 0.52 * size.height() / 300,
               std::sin(m_phase * 6 * 2 * std::numbers::pi));
}

void PoMeadowPainter::paintWindPollen(QPainter& p, QSizeF size) const
{
    const PoWindPollen cloud = poWindPollen(size, m_flower);
    const QRgb colour = cloud.light ? 0xFFEEE3A0 : 0xFFF4C430;
    const double outline = cloud.light ? 0.7 : 0.6;
    const auto grain = [&](QPointF at) {
        const QPainterPath g = circle(at, cloud.radius);
        fill(p, g, colour);
        ink(p, g, outline, 0.4);
    };
    for (const QPointF& at : poWindCloud(size, m_flower, m_progress))
        grain(at);
    for (const QPointF& at : poWindFlights(size, *m_run, m_progress))
        grain(at);
}

}  // namespace zirvel::pollination
