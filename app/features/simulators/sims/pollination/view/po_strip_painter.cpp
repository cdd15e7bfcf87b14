#include "app/features/simulators/sims/pollination/view/po_strip_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/pollination/model/po_strip_geom.h"
#include "app/features/simulators/sims/pollination/view/po_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

using bio::BioKitLook;
using namespace paint;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr QRgb kBark = 0xFF7A5230;
constexpr QRgb kLeaf = 0xFF5E8F4E;
constexpr QRgb kHighlight = 0x73FFFFFF;

QPainterPath quad(QPointF from, QPointF control, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

void berry(QPainter& p, QPointF c, double r, double outline)
{
    const QPainterPath disc = circle(c, r);
    fill(p, disc, 0xFFF39A2B);
    ink(p, disc, outline);
    fill(p, circle(c + QPointF(-0.35 * r, -0.35 * r), 0.28 * r), 0xB2FFFFFF);
}

void burrHead(QPainter& p, QPointF c, double r, double outline)
{
    const double k = r / 5.8;
    QPainterPath spines;
    for (int i = 0; i < 12; ++i) {
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotateRadians(i * kPi / 6);
        turn.scale(k, k);
        QPainterPath spine(QPointF(5.4, 0));
        spine.lineTo(9, 0);
        spine.quadTo(9.9, 0, 8.4, 1.7);
        spines.addPath(turn.map(spine));
    }
    stroke(p, spines, 0xFF5D4037, std::max(k, 0.6));
    const QPainterPath head = circle(c, r);
    fill(p, head, 0xFF8D6E63);
    ink(p, head, outline);
    fill(p, circle(c + QPointF(-0.31 * r, -0.31 * r), 0.28 * r), kHighlight);
}

void ovalAt(QPainter& p, QPointF c, QRgb colour, double rx, double ry, double outline, double angle = 0)
{
    p.save();
    p.translate(c);
    if (angle != 0)
        p.rotate(angle * 180 / kPi);
    const QPainterPath shape = oval({}, 2 * rx, 2 * ry);
    fill(p, shape, colour);
    if (outline > 0)
        ink(p, shape, outline);
    p.restore();
}

void woodyStem(QPainter& p, QPointF from, QPointF control, QPointF to, double inkWidth, double barkWidth)
{
    const QPainterPath stem = quad(from, control, to);
    ink(p, stem, inkWidth);
    stroke(p, stem, kBark, barkWidth);
}

void sprout(QPainter& p, QPointF b, bool upright, double s)
{
    const double a = std::max(0.06 * s, 1.4);
    const double c = std::max(0.028 * s, 0.8);
    const QPointF t = upright ? QPointF(b.x(), b.y() - s) : QPointF(b.x() + 0.1 * s, b.y() - 0.62 * s);
    const QPainterPath stem = quad(b, {upright ? b.x() + a : b.x(), b.y() - 0.55 * s}, t);
    ink(p, stem, 2 * c + a);
    stroke(p, stem, upright ? 0xFF5E9A3E : 0xFFB8A48C, a);
    for (double sg : {-1.0, 1.0}) {
        QPainterPath leaf(t);
        if (upright) {
            const QPointF tip(t.x() + 0.42 * sg * s, t.y() - 0.1 * s);
            leaf.quadTo(t.x() + 0.16 * sg * s, t.y() - 0.24 * s, tip.x(), tip.y());
            leaf.quadTo(t.x() + 0.22 * sg * s, t.y() + a, t.x(), t.y());
            fill(p, leaf, 0xFF6BAA45);
            ink(p, leaf, c);
            const QPointF mid = (t + tip) / 2 - QPointF(0, 0.03 * s);
            ink(p, quad(t, mid, {tip.x() - 0.05 * sg * s, tip.y() + 0.005 * s}), 0.8 * c, 0.3);
        } else {
            leaf.quadTo(t.x() + 0.16 * sg * s, t.y() + a, t.x() + 0.12 * sg * s, t.y() + 0.3 * s);
            leaf.quadTo(t.x(), t.y() + 0.22 * s, t.x(), t.y());
            fill(p, leaf, 0xFFB8A48C);
            ink(p, leaf, c);
        }
    }
}

void dandelionPlant(QPainter& p)
{
    struct Leaf {
        double side, length;
    };
    for (const Leaf& l : {Leaf{-1, 34}, Leaf{1, 38}, Leaf{-1, 24}, Leaf{1, 22}}) {
        const double sg = l.side;
        QPainterPath leaf(QPointF(0, 0));
        leaf.quadTo(0.4 * sg * l.length, -12, sg * l.length, -6);
        QPointF at(sg * l.length, -6);
        for (QPointF step : {QPointF(-5 * sg, 4), QPointF(-2 * sg, -5), QPointF(-6 * sg, 5), QPointF(-2 * sg, -5),
                             QPointF(-6 * sg, 5)}) {
            at += step;
            leaf.lineTo(at);
        }
        leaf.quadTo(0.3 * sg * l.length, -1, 0, 0);
        leaf.closeSubpath();
        fill(p, leaf, kLeaf);
        ink(p, leaf, 1.8);
    }
    const QPointF head(0, -135.7);
    const QPainterPath stalk = quad({0, 0}, {3, -69.6}, head);
    ink(p, stalk, 5);
    stroke(p, stalk, 0xFF9BC47A, 2.6);
    fill(p, circle(head, 24.4), 0xCCFFFFFF);
    QPainterPath rays;
    for (int i = 0; i < 36; ++i) {
        const double a = i * kPi / 18;
        const QPointF d(std::cos(a), std::sin(a));
        rays.moveTo(head + 3 * d);
        rays.lineTo(head + 24.4 * d);
    }
    stroke(p, rays, 0xFFB9B2A4, 1);
    const QPainterPath centre = circle(head, 4);
    fill(p, centre, 0xFF8D6E63);
    ink(p, centre, 1.4);
}

void burdockPlant(QPainter& p)
{
    const QPainterPath stalk = quad({0, 0}, {-4, -75}, {2, -150});
    ink(p, stalk, 6);
    stroke(p, stalk, 0xFF6E8F4A, 3.4);
    struct Leaf {
        QPointF a, c1, c2, tip, c3, c4, veinControl, veinEnd;
    };
    static constexpr std::array<Leaf, 4> kLeaves{{
        {{0, -37.5}, {-13.8, -58.2}, {-46, -55.9}, {-48.3, -39.8}, {-41.4, -26}, {-16.1, -28.3}, {-23, -46.7},
         {-43.7, -43}},
        {{0, -63}, {12.6, -81.9}, {42, -79.8}, {44.1, -65.1}, {37.8, -52.5}, {14.7, -54.6}, {21, -71.4},
         {39.9, -68}},
        {{0, -90}, {-10.2, -105.3}, {-34, -103.6}, {-35.7, -91.7}, {-30.6, -81.5}, {-11.9, -83.2}, {-17, -96.8},
         {-32.3, -94.1}},
        {{1, -111}, {9.4, -123.6}, {29, -122.2}, {30.4, -112.4}, {26.2, -104}, {10.8, -105.4}, {15, -116.6},
         {27.6, -114.4}},
    }};
    for (const Leaf& l : kLeaves) {
        QPainterPath leaf(l.a);
        leaf.cubicTo(l.c1, l.c2, l.tip);
        leaf.cubicTo(l.c3, l.c4, l.a);
        leaf.closeSubpath();
        fill(p, leaf, kLeaf);
        ink(p, leaf, 1.8);
        ink(p, quad(l.a, l.veinControl, l.veinEnd), 1.1, 0.3);
    }
    for (QPointF at : {QPointF(2, -154), QPointF(-12, -142), QPointF(15, -140), QPointF(-4, -130)})
        burrHead(p, at, 5.8, 1.1);
}

void caraganaPlant(QPainter& p)
{
    struct Stem {
        QPointF from, control, to;
    };
    const std::array<Stem, 3> stems{{{{-3, 0}, {-12, -50}, {-22, -100}},
                                     {{0, 0}, {1, -65}, {3, -128}},
                                     {{3, 0}, {15, -48}, {26, -96}}}};
    for (const Stem& s : stems)
        woodyStem(p, s.from, s.control, s.to, 5, 3);
    for (const Stem& s : stems) {
        for (double t : {0.4, 0.6, 0.8, 0.95}) {
            const QPointF q = (1 - t) * (1 - t) * s.from + 2 * (1 - t) * t * s.control + t * t * s.to;
            const QPointF d = 2 * (1 - t) * (s.control - s.from) + 2 * t * (s.to - s.control);
            const double theta = std::atan2(d.y(), d.x());
            for (double sg : {-1.0, 1.0}) {
                const double phi = theta + 1.1 * sg;
                ovalAt(p, q + 6 * QPointF(std::cos(phi), std::sin(phi)), kLeaf, 4.2, 2.2, 1, phi);
            }
        }
    }
    poPaintSeed(p, PoSeed::caragana, {-26, -84}, 26);
    poPaintSeed(p, PoSeed::caragana, {10, -108}, 26);
    poPaintSeed(p, PoSeed::caragana, {30, -76}, 24);
    poPaintSeed(p, PoSeed::caragana, {-12, -56}, 22);
}

void buckthornPlant(QPainter& p, const BioKitLook& look)
{
    woodyStem(p, {-4.2, 0}, {-17.6, -60}, {-26, -120}, 6.4, 3.8);
    woodyStem(p, {0, 0}, {1.2, -75}, {4, -150}, 6.4, 3.8);
    woodyStem(p, {4.8, 0}, {20.2, -56}, {30, -112}, 6.4, 3.8);
    struct Sprig {
        QPointF at;
        double scale, degrees;
    };
    for (const Sprig& s : {Sprig{{-24, -112}, 0.42, -120}, Sprig{{4, -136}, 0.45, -75}, Sprig{{30, -98}, 0.42, -30},
                           Sprig{{-6, -70}, 0.36, -100}})
        bio::bioKitPlace(p, look, s.at, bio::paintBpBuckthorn, s.scale, false, s.degrees * kPi / 180);
}

// The seed's parent plant with its foot at the origin, in strip units.
void parentPlant(QPainter& p, const BioKitLook& look, PoSeed seed)
{
    switch (seed) {
    case PoSeed::dandelion: dandelionPlant(p); break;
    case PoSeed::birch: bio::bioKitPlace(p, look, {0, 2}, bio::paintBpBirch, 0.72); break;
    case PoSeed::buckthorn: buckthornPlant(p, look); break;
    case PoSeed::burr: burdockPlant(p); break;
    case PoSeed::pineNut: bio::bioKitPlace(p, look, {0, 2}, bio::paintBpPine, 0.77); break;
    case PoSeed::caragana: caraganaPlant(p); break;
    }
}

struct Pebble {
    double x, depth, rx, ry;
};
constexpr std::array<Pebble, 12> kPebbles{{{0.2409, 54.5, 3.3, 1.6},
                                           {0.0747, 14.0, 4.3, 2.2},
                                           {0.7602, 55.1, 3.6, 1.7},
                                           {0.1789, 12.5, 2.9, 2.3},
                                           {0.8226, 58.0, 4.1, 1.6},
                                           {0.3134, 15.1, 4.0, 2.3},
                                           {0.8728, 54.4, 3.7, 2.1},
                                           {0.5058, 12.9, 3.4, 1.5},
                                           {0.9264, 58.3, 3.6, 1.7},
                                           {0.9011, 14.9, 4.3, 2.2},
                                           {0.5083, 56.1, 3.7, 1.8},
                                           {0.1677, 13.5, 4.1, 1.4}}};

void stillScene(QPainter& p, const BioKitLook& look, double w, double h, PoSeed seed)
{
    const double u = h / 300;
    const double g = kPoGroundLine * h;
    p.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(0xFFD6E7F3));
    const double k = 0.8834 * h / 300;
    for (double x = 0; x < w; x += 600 * k)
        bio::bioKitPlace(p, look, {x, g + 8 * u}, bio::paintBsSteppe, k);
    p.fillRect(QRectF(0, g, w, h - g), QColor::fromRgba(0xFFC9A77C));
    p.fillRect(QRectF(0, g, w, 10 * u), QColor::fromRgba(0x598A6A4A));
    for (const Pebble& b : kPebbles) {
        const QPainterPath pebble = oval({b.x * w, g + b.depth * u}, 2 * b.rx * u, 2 * b.ry * u);
        fill(p, pebble, 0xFFA8A29A);
        ink(p, pebble, 0.8 * u, 0.35);
    }
    stroke(p, line({0, g}, {w, g}), kInk, 2.2 * u, 1, Qt::FlatCap);
    for (double share : {0.22, 0.46, 0.73}) {
        QPainterPath dashes;
        const double x = share * w;
        for (double y = g - 10 * u; y < h; y += 8 * u) {
            dashes.moveTo(x, y);
            dashes.lineTo(x, std::min(y + 4 * u, h));
        }
        stroke(p, dashes, kInk, 1.4 * u, 0.55, Qt::FlatCap);
    }
    p.save();
    p.translate(kPoParentFoot * w, g);
    p.scale(u, u);
    parentPlant(p, look, seed);
    p.restore();
}

const bio::BkShapes& birdShapes()
{
    static const bio::BkShapes shapes(
        "po-bird",
        {"M-26,0 L-44,-6 L-46,4 Z",
         "M2,-8 Q-2,-30 -14,-46 Q-4,-42 4,-34 Q8,-24 10,-10 Z",
         "M-28,2 Q-10,-14 14,-10 Q28,-8 30,2 Q24,14 2,14 Q-18,14 -28,2 Z",
         "M-14,8 Q4,14 22,6 Q12,13 -4,13 Z",
         "M-10,-4 l4,2 M-2,-6 l4,2 M6,-6 l4,2",
         "M14,-6 Q6,-26 -10,-44 Q-24,-56 -40,-58 L-34,-50 L-42,-46 L-34,-40 L-40,-34 L-30,-30 L-34,-23 L-22,-20 "
         "Q-10,-12 -6,-4 Z",
         "M8,-10 Q-2,-30 -24,-46 M2,-6 Q-12,-20 -28,-28",
         "M10,-12 Q2,-28 -12,-40",
         "M18,-10 Q26,-18 34,-12 Q38,-6 34,0 Q28,4 22,2 Z",
         "M22,-12 Q28,-18 34,-12",
         "M34,-6 L42,-4 L34,-2 Z",
         "O29 -7 1.8 1.8",
         "O28.4 -7.6 .6 .6",
         "M-2,13 L-6,20 M4,13 L2,20"});
    return shapes;
}

}  // namespace

void poPaintBird(QPainter& p, QPointF at, double scale, double wing)
{
    bio::bioKitPlace(
        p, BioKitLook::standard(), at,
        [wing](QPainter& q, const BioKitLook& look) {
            using namespace bio::bk_style;
            const bio::BkShapes& s = birdShapes();
            const auto inWingFrame = [&](auto draw) {
                q.save();
                q.translate(6, -8);
                q.rotate(0.28 * wing * 180 / kPi);
                q.translate(-6, 8);
                draw();
                q.restore();
            };
            bio::bkStroke(q, look, s[13], 0xFFC9A060, 1.8, roundCap);
            bio::bkFill(q, look, s[0], 0xFF8A6440);
            bio::bkInk(q, look, s[0], 2.2);
            inWingFrame([&] {
                bio::bkFill(q, look, s[1], 0xFF7A5638);
                bio::bkInk(q, look, s[1], 2.2);
            });
            bio::bkFill(q, look, s[2], 0xFFB98B5B);
            bio::bkInk(q, look, s[2], 2.4);
            bio::bkFill(q, look, s[3], 0xFFF3EAD9);
            bio::bkStroke(q, look, s[4], 0xFF6A4A2E, 1.6, roundCap);
            inWingFrame([&] {
                bio::bkFill(q, look, s[5], 0xFFA27A4E);
                bio::bkInk(q, look, s[5], 2.2);
                bio::bkStroke(q, look, s[6], 0xFF6A4A2E, 1.4, roundCap);
                bio::bkStroke(q, look, s[7], kHighlight, 1.6, roundCap);
            });
            bio::bkFill(q, look, s[8], 0xFFB98B5B);
            bio::bkInk(q, look, s[8], 2.2);
            bio::bkFill(q, look, s[9], 0xFF9A5A2E);
            bio::bkFill(q, look, s[10], 0xFFC9A060);
            bio::bkInk(q, look, s[10], 1.6);
            bio::bkFill(q, look, s[11], 0xFF1E1714);
            bio::bkFill(q, look, s[12], 0xFFFFFFFF);
        },
        scale);
}

void poPaintSeed(QPainter& p, PoSeed seed, QPointF c, double s)
{
    const double b = std::max(0.07 * s, 0.8);
    const double thin = 0.8 * b;
    const auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    switch (seed) {
    case PoSeed::dandelion: {
        const QPointF hub = at(0, -0.1);
        QPainterPath rays, barbs;
        for (int i = 0; i <= 10; ++i) {
            const double a = -kPi / 2 + (i - 5) * 0.27;
            const QPointF d(std::cos(a), std::sin(a));
            rays.moveTo(hub);
            rays.lineTo(hub + 0.4 * s * d);
            if (s >= 22) {
                for (double f : {0.55, 0.8}) {
                    const QPointF from = hub + f * 0.4 * s * d;
                    for (double turn : {-2.5, 2.5}) {
                        barbs.moveTo(from);
                        barbs.lineTo(from + 0.055 * s * QPointF(std::cos(a + turn), std::sin(a + turn)));
                    }
                }
            }
        }
        if (!barbs.isEmpty())
            stroke(p, barbs, 0xFF9A9184, std::max(0.025 * s, 0.45));
        stroke(p, rays, 0xFF9A9184, std::max(0.04 * s, 0.6));
        stroke(p, line(hub, at(0, 0.2)), 0xFF8C7A66, std::max(0.06 * s, 0.7));
        QPainterPath body(at(0, 0.18));
        body.quadTo(at(0.13, 0.32), at(0, 0.48));
        body.quadTo(at(-0.13, 0.32), at(0, 0.18));
        body.closeSubpath();
        fill(p, body, 0xFF8D6E63);
        ink(p, body, b);
        break;
    }
    case PoSeed::birch: {
        ovalAt(p, at(-0.24, 0), 0xFFE8D9A8, 0.24 * s, 0.17 * s, thin);
        ovalAt(p, at(0.24, 0), 0xFFE8D9A8, 0.24 * s, 0.17 * s, thin);
        const QPainterPath nut = oval(c, 0.2 * s, 0.36 * s);
        fill(p, nut, 0xFF8D6E63);
        ink(p, nut, b);
        fill(p, circle(at(-0.03, -0.07), 0.03 * s), kHighlight);
        ink(p, line(at(-0.03, -0.17), at(-0.08, -0.29)), thin);
        ink(p, line(at(0.03, -0.17), at(0.08, -0.29)), thin);
        break;
    }
    case PoSeed::buckthorn: {
        const QPainterPath twig = line(at(-0.45, -0.35), at(0.45, 0.1));
        ink(p, twig, 2.6 * b);
        stroke(p, twig, kBark, 1.3 * b);
        for (QPointF o : {QPointF(-0.22, -0.12), QPointF(0.06, 0.02), QPointF(-0.05, 0.28), QPointF(0.26, 0.24)})
            berry(p, at(o.x(), o.y()), 0.17 * s, thin);
        break;
    }
    case PoSeed::burr: burrHead(p, c, 0.3 * s, thin); break;
    case PoSeed::pineNut: {
        QPainterPath nut(at(0, -0.38));
        nut.quadTo(at(0.3, 0), at(0, 0.36));
        nut.quadTo(at(-0.3, 0), at(0, -0.38));
        nut.closeSubpath();
        fill(p, nut, 0xFF6D4C41);
        stroke(p, quad(at(-0.05, -0.21), at(-0.08, 0), at(-0.05, 0.18)), kHighlight, std::max(0.05 * s, 0.5));
        ink(p, nut, b);
        break;
    }
    case PoSeed::caragana: {
        ink(p, line(at(-0.48, 0.2), at(-0.5, 0.32)), b);
        QPainterPath pod(at(-0.48, 0.2));
        pod.quadTo(at(0, -0.42), at(0.48, -0.12));
        pod.quadTo(at(0, -0.08), at(-0.48, 0.2));
        pod.closeSubpath();
        fill(p, pod, 0xFF7B5E45);
        for (double v : {-0.22, 0.0, 0.22}) {
            const QPainterPath seedDisc = circle(at(v, -0.07 - 0.4 * v), 0.065 * s);
            fill(p, seedDisc, 0xFFE0B98A);
            ink(p, seedDisc, std::max(0.5 * b, 0.4), 0.6);
        }
        stroke(p, quad(at(-0.3, 0.02), at(0, -0.26), at(0.3, -0.18)), kHighlight, std::max(0.04 * s, 0.5));
        ink(p, pod, b);
        break;
    }
    }
}

bool PoStripPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PoStripPainter&>(old);
    return o.m_seed != m_seed || o.m_dispersal != m_dispersal || o.m_progress != m_progress || o.m_phase != m_phase;
}

void PoStripPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    const double u = h / 300;
    const double g = kPoGroundLine * h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    const PoSeed seed = m_seed;
    const QString key = QStringLiteral("po-strip:%1x%2:%3").arg(std::lround(w)).arg(std::lround(h)).arg(int(seed));
    bio::bkCached(p, BioKitLook::standard(), key,
                  [w, h, seed](QPainter& q, const BioKitLook& look) { stillScene(q, look, w, h, seed); });

    if (m_dispersal) {
        const PoDispersal& d = *m_dispersal;
        const QPointF landing = poSeedLanding(size, d);
        const QPointF start = poSeedStart(size);
        const double t = std::clamp(m_progress, 0.0, 1.0);
        QPointF at = poSeedPath(d, start, landing, h, t);
        const double wing = std::sin(m_phase * 2 * kPi * 3);
        double seedSize = 0.1 * h;
        const bool flying = t < 1;
        const bool riding = poSeedRides(d, t);
        std::optional<QPointF> ridingAt;
        switch (d.carrier()) {
        case PoCarrier::wind: {
            for (int i = 0; i < 3; ++i) {
                const QPointF from(std::fmod(0.3 * i + m_phase, 1.0) * w, (0.12 + 0.1 * i) * h);
                QPainterPath gust(from);
                const QPointF mid = from + QPointF(0.12 * w, 0);
                gust.quadTo(from + QPointF(0.06 * w, -5 * u), mid);
                gust.quadTo(mid + QPointF(15.9 * u, 3 * u), mid + QPointF(13.2 * u, -6 * u));
                stroke(p, gust, 0xFF8A9A6E, std::max(2 * u, 1.4), 0.8);
            }
            break;
        }
        case PoCarrier::bird: {
            const double b = 1.1 * u;
            if (flying && d.matched())
                poPaintBird(p, at + QPointF(-50 * u, 3.1 * u), b, wing);
            else if (flying)
                poPaintBird(p, {(0.8 * t + 0.2) * w, 0.14 * h + 18 * u}, 0.9 * b, wing);
            break;
        }
        case PoCarrier::wool: {
            if (flying) {
                const double x = d.matched() ? at.x() + 6 * u : (0.85 * t + 0.15) * w;
                bio::bioKitPlace(
                    p, BioKitLook::standard(), {x, g + 4 * u},
                    [](QPainter& q, const BioKitLook& look) { bio::paintBaSheep(q, look, {.coat = 0xFFF2EEE6}); },
                    0.5 * u, true);
            }
            if (riding) {
                ridingAt = QPointF(at.x(), g - 40 * u);
                seedSize = 0.06 * h;
            }
            break;
        }
        case PoCarrier::squirrel: {
            if (flying) {
                const double x = d.matched() ? at.x() - 18.6 * u : (0.8 * t + 0.18) * w;
                bio::bioKitPlace(p, BioKitLook::standard(), {x, g + 2 * u}, bio::paintBaSquirrel, 0.62 * u, true);
            }
            if (riding) {
                ridingAt = QPointF(at.x(), g - 14.1 * u);
                seedSize = 0.05 * h;
            }
            break;
        }
        case PoCarrier::pod: {
            if (d.matched() && t < 0.4) {
                QPainterPath burst;
                for (int i = 0; i < 5; ++i) {
                    const double a = -kPi / 2 + (i - 2) * 0.5;
                    const QPointF dir(std::cos(a), std::sin(a));
                    burst.moveTo(start + 8 * dir);
                    burst.lineTo(start + 16 * dir);
                }
                ink(p, burst, 1.4);
            }
            break;
        }
        }
        if (ridingAt)
            at = t < 0.25 ? start + (*ridingAt - start) * (t / 0.25) : *ridingAt;
        if (d.seed() == PoSeed::buckthorn)
            berry(p, at, 0.2 * seedSize, std::max(1.8 * u, 1.0));
        else
            poPaintSeed(p, d.seed(), at, seedSize);

        if (t >= 1) {
            for (const PoSeedling& s : poSeedlings(size, d))
                sprout(p, s.base, s.upright, 0.13 * h);
        }
    }
    p.restore();
}

void PoSeedIconPainter::paint(QPainter& p, QSizeF size) const
{
    const double s = std::min(size.width(), size.height());
    if (!(s > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    poPaintSeed(p, m_seed, {size.width() / 2, size.height() / 2}, s);
    p.restore();
}

}  // namespace zirvel::pollination
