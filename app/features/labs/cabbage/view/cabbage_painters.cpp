#include "app/features/labs/cabbage/view/cabbage_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace zirvel::labs::cabbage {

namespace {

using platform::time::CubicBezier;
namespace curves = platform::time::curves;

constexpr quint32 kGlass = 0xFFF4FAFD;
constexpr quint32 kPurple = 0xFF9C36B5;
constexpr quint32 kLeaf = 0xFF6B3FA0;

using platform::ui::scaleAlpha;

QColor colour(quint32 c, double opacity = 1)
{
    return scaleAlpha(QColor::fromRgba(c), std::clamp(opacity, 0.0, 1.0));
}

QColor faded(const QColor& c, double opacity)
{
    return scaleAlpha(c, std::clamp(opacity, 0.0, 1.0));
}

// The colours and fixed shapes, made once and shared by every painter.
struct Shared {
    QColor lemonJuice, popRing, leafLight, leafVein;
    QPainterPath swirl, mixGlass, cupGlass, cupLiquid;
};

const Shared& shared()
{
    static const Shared s = [] {
        Shared out;
        const auto look = [](const std::vector<ChemNamedLook>& table, const char* key, quint32 fallback) {
            const auto a = chemNamedLook(table, QString::fromLatin1(key));
            return a ? a->color() : QColor::fromRgba(fallback);
        };
        out.lemonJuice = look(funLabChem(), "lemonJuice", 0xFFF7E58A);
        out.popRing = platform::ui::lerpColor(look(kitchenChem(), "water", 0xFFCDE8F6),
                                              QColor::fromRgba(lab_kit::kInk), 0.06);
        out.leafLight = platform::ui::lerpColor(QColor::fromRgba(kLeaf), Qt::white, 0.12);
        out.leafVein = platform::ui::lerpColor(QColor::fromRgba(kLeaf), Qt::white, 0.75);
        out.swirl.moveTo(-30, -10);
        out.swirl.quadTo(-16, -26, 2, -16);
        out.swirl.moveTo(30, 10);
        out.swirl.quadTo(16, 26, -2, 16);
        const auto vessel = [](QPainterPath& p, QPointF a, QPointF b, QPointF c, QPointF q1, QPointF d,
                               QPointF e, QPointF q2, QPointF f) {
            p.moveTo(a);
            p.lineTo(b);
            p.lineTo(c);
            p.quadTo(q1, d);
            p.lineTo(e);
            p.quadTo(q2, f);
            p.closeSubpath();
        };
        vessel(out.mixGlass, {188, 126}, {292, 126}, {282, 262}, {280, 272}, {270, 272}, {210, 272},
               {200, 272}, {198, 262});
        vessel(out.cupGlass, {6, 10}, {52, 10}, {46, 88}, {45, 92}, {41, 92}, {17, 92}, {13, 92},
               {12, 88});
        vessel(out.cupLiquid, {9, 34}, {49, 34}, {46, 86}, {45, 89}, {41, 89}, {17, 89}, {13, 89},
               {12, 86});
        return out;
    }();
    return s;
}

QPen ink(double width)
{
    return labStroke(width);
}

void enterDesign(QPainter& p, const CabbageStageGeo& g)
{
    p.translate(g.cx, g.base);
    p.scale(g.u, g.u);
    p.translate(-240, -272);
}

QPainterPath dropPath(QPointF tip, double n)
{
    const double x = tip.x(), y = tip.y();
    QPainterPath d;
    d.moveTo(tip);
    d.cubicTo(x - 0.45 * n, y + 0.6 * n, x - 0.4 * n, y + n, x, y + n);
    d.cubicTo(x + 0.4 * n, y + n, x + 0.45 * n, y + 0.6 * n, x, y);
    d.closeSubpath();
    return d;
}

void paintFallingDrop(QPainter& p, QPointF target, const QColor& c, double t, double n, double w)
{
    const auto fall = cabbageDropFall(t);
    if (!fall)
        return;
    const QPainterPath d = dropPath(target - QPointF(0, fall->lift), n);
    p.fillPath(d, faded(c, fall->opacity));
    QPen pen = labStroke(w);
    pen.setColor(faded(pen.color(), fall->opacity));
    p.strokePath(d, pen);
}

void paintSplash(QPainter& p, QPointF centre, QSizeF size, const QColor& c, double t, double ringW,
                 double dropR, double s)
{
    const auto splash = cabbageSplash(t);
    if (!splash)
        return;
    const double a = splash->a;
    const double e = splash->grown;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faded(Qt::white, 1 - a), cabbageStrokeWidth(ringW, s) * e));
    p.drawEllipse(centre, size.width() * e / 2, size.height() * e / 2);
    static const struct {
        double kx, y0, dx, dy, f;
    } drops[] = {{-3, -2, -11, -16, 1.0}, {0, -3, 1, -20, 0.9}, {3, -2, 12, -14, 1.0}};
    const double outlineW = cabbageStrokeWidth(1.5, s);
    for (const auto& d : drops) {
        const QPointF at(centre.x() + d.kx * dropR / 2 + d.dx * a, centre.y() + d.y0 + d.dy * a);
        platform::ui::paintDisc(p, at,
                                {.radius = dropR * d.f,
                                 .fill = c,
                                 .outline = QColor::fromRgba(lab_kit::kInk),
                                 .outlineWidth = outlineW},
                                1 - a);
    }
}

void paintBloom(QPainter& p, QPointF centre, const QColor& c, double t, double discR, double ringR,
                double ringW)
{
    if (const double k = cabbageBloomDisc(t); k > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(centre, discR * k, discR * k);
    }
    if (const auto ring = cabbageBloomRing(t)) {
        const double k = *ring;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faded(Qt::white, 0.9 * (1 - k)), ringW * 1.1 * k));
        p.drawEllipse(centre, ringR * 1.1 * k, ringR * 1.1 * k);
    }
}

}  // namespace

QColor cabbageJuiceColor(double strength)
{
    return platform::ui::lerpColor(QColor::fromRgba(0xFFEFE7F7), QColor::fromRgba(kPurple),
                                   std::clamp(strength, 0.0, 1.0));
}

void CabbageJuicePainter::paint(QPainter& p, QSizeF size) const
{
    const CabbageStageGeo& g = m_geo;
    const double u = g.u;
    p.setRenderHint(QPainter::Antialiasing);
    paintLabFloor(p, size, g.floorTop);
    p.save();
    enterDesign(p, g);

    // Steam: three wisps rising 10 units and fading in and out once a loop.
    const QPointF wisps[] = {{196, 92}, {240, 84}, {284, 92}};
    for (int i = 0; i < 3; ++i) {
        const double m = labFract(0.33 * i + m_loop);
        const double x = wisps[i].x();
        const double y0 = wisps[i].y() - 10 * m;
        QPainterPath w;
        w.moveTo(x, y0);
        w.quadTo(x - 10, y0 - 14, x, y0 - 28);
        w.quadTo(x + 10, y0 - 42, x, y0 - 56);
        QPen pen = labStroke(4, 0xFFC9BBA9);
        pen.setColor(faded(pen.color(), 0.25 + 0.75 * std::sin(M_PI * m)));
        p.strokePath(w, pen);
    }

    // The pot, and the water in it.
    QPainterPath pot;
    pot.moveTo(128, 112);
    pot.lineTo(352, 112);
    pot.lineTo(334, 252);
    pot.quadTo(330, 272, 310, 272);
    pot.lineTo(170, 272);
    pot.quadTo(150, 272, 146, 252);
    pot.closeSubpath();
    p.fillPath(pot, colour(kGlass));
    p.strokePath(pot, ink(cabbageStrokeWidth(3.5, u)));
    QPainterPath water;
    water.moveTo(134, 140);
    water.lineTo(346, 140);
    water.lineTo(334, 252);
    water.quadTo(330, 268, 310, 268);
    water.lineTo(170, 268);
    water.quadTo(150, 268, 146, 252);
    water.closeSubpath();
    p.fillPath(water, m_juice);

    // The cabbage pieces, swaying with each stir.
    static const struct {
        QPointF start, a, b, c;
        bool light;
        bool vein;
        QPointF veinStart, control, end;
    } pieces[] = {
        {{170, 150}, {26, -8}, {8, 18}, {-24, 10}, false, true, {176, 152}, {10, 2}, {18, -4}},
        {{226, 162}, {30, -4}, {2, 20}, {-28, 4}, true, true, {232, 166}, {10, 0}, {20, -4}},
        {{282, 148}, {24, 6}, {-6, 20}, {-24, -6}, false, false, {}, {}, {}},
        {{196, 196}, {28, 2}, {-4, 20}, {-26, -4}, true, false, {}, {}, {}},
        {{262, 206}, {26, -6}, {6, 18}, {-26, 8}, false, true, {268, 210}, {8, -2}, {16, -6}},
    };
    const double sway = 9 * std::sin(2 * M_PI * m_stir) * (1 - m_stir);
    const Shared& sh = shared();
    for (int j = 0; j < 5; ++j) {
        const auto& pc = pieces[j];
        p.save();
        p.translate(j % 2 ? -sway : sway, 1.5 * std::sin(2 * M_PI * (0.2 * j + m_loop)));
        QPainterPath leaf;
        leaf.moveTo(pc.start);
        leaf.lineTo(pc.start + pc.a);
        leaf.lineTo(pc.start + pc.a + pc.b);
        leaf.lineTo(pc.start + pc.a + pc.b + pc.c);
        leaf.closeSubpath();
        p.fillPath(leaf, pc.light ? sh.leafLight : colour(kLeaf));
        p.strokePath(leaf, ink(cabbageStrokeWidth(2.5, u)));
        if (pc.vein) {
            QPainterPath vein;
            vein.moveTo(pc.veinStart);
            vein.quadTo(pc.veinStart + pc.control, pc.veinStart + pc.end);
            QPen pen(sh.leafVein, 2);
            pen.setCapStyle(Qt::RoundCap);
            p.strokePath(vein, pen);
        }
        p.restore();
    }

    // The stirring rod: leaning at −6°, swung up to +10° and back by a stir.
    p.save();
    p.translate(320, 96);
    p.rotate(16 * std::sin(M_PI * m_stir) - 6);
    p.setPen(labStroke(9));
    p.drawLine(QPointF(0, 0), QPointF(-58, 120));
    p.setPen(labStroke(4.5, 0xFFD7D3CE));
    p.drawLine(QPointF(0, 0), QPointF(-58, 120));
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xFFFFFFFF, 0.75));
    p.drawRoundedRect(QRectF(QPointF(140, 118), QPointF(147, 238)), 3.5, 3.5);
    p.restore();
}

void CabbageMixPainter::paint(QPainter& p, QSizeF size) const
{
    const CabbageStageGeo& g = m_geo;
    const CabbageMixLook& v = m_look;
    const double u = g.u;
    const Shared& sh = shared();
    p.setRenderHint(QPainter::Antialiasing);
    const bool squeezing = v.squeezing && v.squeeze < 1;
    const double t = 1.4 * v.squeeze;
    const double S = cabbageSurface(v.lemonMl);
    const QPointF landing(240, S + 2);
    const double T = v.clock;
    const double squash = squeezing && t < 0.5 ? cabbageThere(t / 0.5) : 0;
    paintLabFloor(p, size, g.floorTop);
    p.save();
    enterDesign(p, g);

    // The lemon, squashing for the first half second of a drip.
    p.save();
    p.translate(286, 34);
    p.rotate(28 + 6 * squash);
    p.scale(1 + 0.05 * squash, 1 - 0.1 * squash);
    p.setBrush(colour(0xFFF7D84A));
    p.setPen(ink(cabbageStrokeWidth(3, u)));
    p.drawEllipse(QPointF(0, 0), 40, 27);
    QPainterPath tip;
    tip.moveTo(-40, 0);
    tip.quadTo(-50, 0, -54, -4);
    p.strokePath(tip, ink(3));
    p.setPen(ink(3));
    p.drawLine(QPointF(40, 0), QPointF(52, 0));
    QPainterPath shine;
    shine.moveTo(-18, -10);
    shine.quadTo(-6, -18, 8, -14);
    p.strokePath(shine, labStroke(3.5, 0xFFFFFFFF));
    p.restore();

    // A steady drip from the lemon while the soda still takes it, passing behind the glass.
    // Each drop is the same shape at a new height: kept as an image for each eighth of a pixel.
    if (v.dripping) {
        for (int i = 0; i < 2; ++i) {
            const double k = curves::easeIn(labFract(0.5 * i + 2 * v.loop));
            const QPointF tip = platform::ui::nearestEighth(p, QPointF(240, 76 + k * (S - 92)));
            const double key[] = {13, 2, double(sh.lemonJuice.rgba())};
            const QRectF reach = QRectF(tip - QPointF(8, 2), QSizeF(16, 17));
            platform::ui::paintPart(p, key, tip, reach, [&](QPainter& q) {
                const QPainterPath d = dropPath(tip, 13);
                q.fillPath(d, sh.lemonJuice);
                q.strokePath(d, ink(2));
            });
        }
    }

    p.fillPath(sh.mixGlass, colour(kGlass));
    p.save();
    p.setClipPath(sh.mixGlass, Qt::IntersectClip);
    const QRectF liquid(QPointF(180, S), QPointF(300, 280));
    p.fillRect(liquid, squeezing ? v.from : v.mix);
    // The bloom stays in the liquid. Its clip is kept for the swirl, which lies well inside the
    // liquid: a painter restored to an outer clip could not be kept as steps, and the stage would
    // lose its still face.
    if (squeezing) {
        p.setClipRect(liquid, Qt::IntersectClip);
        paintBloom(p, landing, v.mix, t, 150, 130, 5);
    }
    if (v.fizzing) {
        p.save();
        p.translate(242, S + 60);
        p.rotate(360 * labFract(T / 7));
        QPen swirl(colour(0xFFFFFFFF, 0.28), 3);
        swirl.setCapStyle(Qt::RoundCap);
        p.strokePath(sh.swirl, swirl);
        p.restore();
    }
    p.restore();
    // The rising bubbles lie well inside the glass, so they need not its clip: unclipped, each
    // ring comes from a kept sprite at its opacity.
    if (v.fizzing) {
        const double ringW = cabbageStrokeWidth(2.5, u);
        for (const CabbageBubble& b : cabbagePlume()) {
            const double q = labFract((T - b.phase) / b.period);
            const double alpha = q < 0.12 ? q / 0.12 : 1 - (q - 0.12) / 0.88;
            platform::ui::paintDisc(p, QPointF(b.x, S + b.depth * (1 - q)),
                                    {.radius = b.radius, .outline = Qt::white, .outlineWidth = ringW},
                                    alpha);
        }
    }

    // The foam head, breathing, with its popping rings.
    if (v.fizz > 0.01) {
        const double pulse = cabbageThere(labFract(T / 1.8));
        p.save();
        p.translate(237, S + 8);
        p.scale((1 + 0.04 * pulse) * v.fizz, (1 + 0.08 * pulse) * v.fizz);
        p.translate(-237, -(S + 8));
        static const struct {
            double x, dy, r;
        } circles[] = {{206, -1, 5}, {268, -1, 5}, {216, -3, 9}, {258, -3, 9},
                       {226, -9, 6}, {248, -10, 6}, {236, -3, 11}};
        p.setBrush(Qt::white);
        p.setPen(ink(2));
        for (const auto& c : circles)
            p.drawEllipse(QPointF(c.x, S + c.dy), c.r, c.r);
        static const struct {
            double x, dy, r, phase;
        } pops[] = {{232, -7, 3, 0.0}, {252, -4, 2.5, 0.5}, {218, -4, 2.5, 0.9}};
        p.setBrush(Qt::NoBrush);
        for (const auto& r : pops) {
            const double z = labFract((T - r.phase) / 1.3);
            double scale, alpha;
            if (z < 0.35) {
                const double e = curves::easeOut(z / 0.35);
                scale = 0.2 + 0.8 * e;
                alpha = e;
            } else if (z < 0.8) {
                const double e = curves::easeOut((z - 0.35) / 0.45);
                scale = 1 + 0.6 * e;
                alpha = 1 - e;
            } else {
                continue;
            }
            p.setPen(QPen(faded(sh.popRing, alpha), 2));
            p.drawEllipse(QPointF(r.x, S + r.dy), r.r * scale, r.r * scale);
        }
        p.restore();
    }

    if (squeezing) {
        paintFallingDrop(p, QPointF(240, S - 14), sh.lemonJuice, t, 15, cabbageStrokeWidth(2, u));
        paintSplash(p, landing, QSizeF(28, 10), sh.lemonJuice, t, 2.5, 2.1, u);
    }

    p.strokePath(sh.mixGlass, ink(cabbageStrokeWidth(3.5, u)));
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xFFFFFFFF, 0.7));
    p.drawRoundedRect(QRectF(QPointF(196, 132), QPointF(202, 242)), 3, 3);
    p.restore();
}

void CabbageCupPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = size.width() / 58;
    if (!(k > 0))
        return;
    const Shared& sh = shared();
    const double v = m_drop.value_or(1);
    const bool dropping = m_juice && m_drop && v < 1;
    const double t = 1.45 * v;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.scale(k, k);
    p.fillPath(sh.cupGlass, colour(kGlass));
    p.fillPath(sh.cupLiquid, dropping || !m_juice ? colour(kPurple) : *m_juice);
    if (dropping) {
        p.save();
        p.setClipPath(sh.cupLiquid, Qt::IntersectClip);
        paintBloom(p, QPointF(29, 36), *m_juice, t, 66, 60, 4);
        p.restore();
        paintSplash(p, QPointF(29, 36), QSizeF(24, 8), m_liquid, t, 2, 2, k);
        paintFallingDrop(p, QPointF(29, 23), m_liquid, t, 11, cabbageStrokeWidth(1.8, k));
    }
    p.strokePath(sh.cupGlass, ink(cabbageStrokeWidth(3, k)));
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xFFFFFFFF, 0.7));
    p.drawRoundedRect(QRectF(QPointF(13, 16), QPointF(17, 76)), 2, 2);
    p.restore();
}

bool CabbageCupPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CabbageCupPainter&>(old);
    return o.m_juice != m_juice || o.m_liquid != m_liquid || o.m_drop != m_drop;
}

std::pair<double, double> CabbageRainbowPainter::cupSpan(int i, QSizeF size)
{
    const double k = std::max(0.0, std::min(size.width() / 440, size.height() / 110));
    const double left = (size.width() - 440 * k) / 2 + (14 + 72.0 * i) * k;
    return {left, left + 48 * k};
}

void CabbageRainbowPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = std::min(size.width() / 440, size.height() / 110);
    if (!(k > 0))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate((size.width() - 440 * k) / 2, (size.height() - 110 * k) / 2);
    p.scale(k, k);
    for (std::size_t i = 0; i < m_colours.size(); ++i) {
        const double x0 = 14 + 72.0 * i;
        QPainterPath cup;
        cup.moveTo(x0, 18);
        cup.lineTo(x0 + 48, 18);
        cup.lineTo(x0 + 42, 98);
        cup.lineTo(x0 + 6, 98);
        cup.closeSubpath();
        p.fillPath(cup, m_colours[i]);
        p.strokePath(cup, ink(cabbageStrokeWidth(3, k)));
        p.setPen(Qt::NoPen);
        p.setBrush(colour(0xFFFFFFFF, 0.6));
        p.drawRoundedRect(QRectF(QPointF(x0 + 6, 24), QPointF(x0 + 10, 80)), 2, 2);
    }
    p.restore();
}

bool CabbageRainbowPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const CabbageRainbowPainter&>(old).m_colours != m_colours;
}

}  // namespace zirvel::labs::cabbage
