#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::lungs {

using namespace zirvel::bio;

namespace {

constexpr QRgb kSheet = 0xFFC0504D;
constexpr QRgb kHoleInside = 0xFFFFFDF8;
constexpr QRgb kHoleRing = 0xFFD94B3D;
constexpr QRgb kKnob = 0xFF59626A;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The posts, their highlights, the gloss and shade of the pulled sheet and the pushed dome, and
// the jar's mouth, in the jar frame.
const BkShapes& jarShapes()
{
    static const BkShapes shapes("_lnJar", {
                                               "R -106 -94 28 94 3 3",
                                               "R 78 -94 28 94 3 3",
                                               "M-100,-88 L-100,-8",
                                               "M84,-88 L84,-8",
                                               "M-96,-12 C-70,14 -30,56 0,62 C30,56 70,14 96,-12 "
                                               "C60,2 30,8 0,8 C-30,8 -60,2 -96,-12 Z",
                                               "M-70,0 C-50,22 -28,40 -10,48",
                                               "M-64,-22 C-48,-42 -26,-56 -8,-60",
                                               "M8,-62 C34,-56 62,-38 92,-14 C70,-20 40,-28 8,-30 Z",
                                               "O 0 -12 104 12",
                                           });
    return shapes;
}

const BkGradient& wood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFD9A96B, 0xFFA8743F}, {0, 1}};
    return g;
}

// The near (lower) half of the jar mouth from the left end to the right end.
void nearRim(QPainterPath& path)
{
    path.arcTo(QRectF(-104, -24, 208, 24), 180, 180);
}

void paintKnob(QPainter& p, const BioKitLook& look, double top, double y)
{
    QPainterPath stalk(QPointF(0, top));
    stalk.lineTo(0, y - 4);
    bkInk(p, look, stalk, 4, 1.0, bk_style::round);
    QPainterPath disc;
    disc.addEllipse(QPointF(0, y), 6, 6);
    bkFill(p, look, disc, kKnob);
    bkInk(p, look, disc, 1);
    QPainterPath glint;
    glint.addEllipse(QPointF(-2, y - 2), 1.6, 1.6);
    bkFill(p, look, glint, bkA(kWhite, 0.6));
}

// The jar's still parts are blitted from kept images (tests compare them with the jar drawn in
// full).
bool g_keepJarParts = true;

BkImageShelf& jarShelf()
{
    static BkImageShelf shelf(4);
    return shelf;
}

}  // namespace

void lnKeepJarParts(bool keep)
{
    g_keepJarParts = keep;
}

BioKitLook lnLookFor(const QPainter& p)
{
    return BioKitLook::standard().withInkScale(bioKitInkScale(bioKitCanvasScale(p)));
}

void lnPaintArrow(QPainter& p, const BioKitLook& look, QPointF from, QPointF to, QRgb colour, bool halo, double width)
{
    const std::optional<LnArrow> a = lnArrow(from, to);
    if (!a)
        return;
    QPainterPath path(a->from);
    path.lineTo(a->to);
    path.moveTo(a->headLeft);
    path.lineTo(a->to);
    path.lineTo(a->headRight);
    if (halo)
        bkStroke(p, look, path, bkA(kWhite, 0.9), width + 2.6, bk_style::round);
    bkStroke(p, look, path, colour, width, bk_style::round);
}

void lnPaintAirArrow(QPainter& p, const BioKitLook& look, QPointF at, LnFlow flow, double phase)
{
    const std::optional<LnArrow> a = lnAirArrow(at, flow, phase);
    if (!a)
        return;
    lnPaintArrow(p, look, a->from, a->to, flow == LnFlow::inward ? kLnAirIn : kLnAirOut, true, 3);
}

LnJarPainter::LnJarPainter(double sheet, double balloonVolume, bool hole, LnFlow flow, LnFlow holeFlow, double phase,
                           double benchBleed)
    : sheet(sheet)
    , balloonVolume(balloonVolume)
    , hole(hole)
    , flow(flow)
    , holeFlow(holeFlow)
    , phase(phase)
    , benchBleed(benchBleed)
{
}

LnJarPainter LnJarPainter::of(const LnJar& jar, double time)
{
    return LnJarPainter(jar.sheet, jar.balloonVolume, jar.hole, jar.flowDir(), jar.holeFlow(), 2 * time, 1.5);
}

bool LnJarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const LnJarPainter&>(old);
    return sheet != o.sheet || balloonVolume != o.balloonVolume || hole != o.hole || flow != o.flow
           || holeFlow != o.holeFlow || phase != o.phase || benchBleed != o.benchBleed;
}

void LnJarPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintJar(p, size);
    p.restore();
}

void LnJarPainter::paintJar(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const LnFrame design = lnJarDesign(size);
    const double s = design.scale;
    if (!(s > 0))
        return;
    const BioKitLook look = [&] {
        p.save();
        p.translate(design.offset);
        p.scale(s, s);
        p.translate(kLnJarOrigin);
        p.scale(kLnJarScale, kLnJarScale);
        const BioKitLook inJar = lnLookFor(p);
        p.restore();
        return inJar;
    }();
    // Into the jar's own frame, where its shapes are drawn.
    const auto intoJar = [&](QPainter& q) {
        q.translate(design.offset);
        q.scale(s, s);
        q.translate(kLnJarOrigin);
        q.scale(kLnJarScale, kLnJarScale);
    };
    const BkShapes& shapes = jarShapes();
    // The bench, in canvas pixels (its top edge is the line the jar stands on), is drawn anew:
    // under the see-through parts kept over a transparent ground, its edge would take a rounding
    // more than the rest.
    const double b = benchBleed;
    bkBench(p, BioKitLook::standard(), QRectF(QPointF(-b, h - 14 * s), QPointF(w + b, h + b)), b > 0 ? 13.5 : 0);
    // What stands still behind the sheet and the balloons: the posts, the jar's shadow and back
    // and the tube.
    const auto behind = [&](QPainter& q, const BioKitLook&) {
        q.save();
        intoJar(q);
        for (int post : {0, 1}) {
            const QPainterPath& path = shapes[post];
            bkGradFill(q, look, path, wood(), path.boundingRect());
            bkInk(q, look, path, 2.4);
            bkStroke(q, look, shapes[post + 2], bkA(kWhite, 0.3), 2.4, bk_style::round);
        }
        q.save();
        q.scale(1.6, 1);
        paintNkShadow(q, look);
        q.restore();
        q.translate(0, -94);
        paintBgBjBack(q, look);
        q.translate(0, -276);
        paintBgYtube(q, look);
        q.restore();
    };
    // What stands still in front of them: the cork, the jar's front and the sheet's band.
    const auto before = [&](QPainter& q, const BioKitLook&) {
        q.save();
        intoJar(q);
        q.translate(0, -94);
        q.save();
        q.translate(0, -262);
        q.scale(1.1, 1.1);
        paintBgCork1h(q, look);
        q.restore();
        paintBgBjFront(q, look);
        paintBgSheetBand(q, look);
        q.restore();
    };
    const QString key = QStringLiteral("%1/%2/%3").arg(w).arg(h).arg(benchBleed);
    const QRectF whole(QPointF(-benchBleed - 2, -2), QPointF(w + benchBleed + 2, h + benchBleed + 2));
    if (g_keepJarParts)
        bkShelved(p, {}, jarShelf(), QStringLiteral("ln-jar-behind/") + key, whole, behind);
    else
        behind(p, {});

    p.save();
    intoJar(p);
    p.translate(0, -94);
    paintSheet(p, look);
    paintBalloons(p, look);
    p.restore();
    if (g_keepJarParts)
        bkShelved(p, {}, jarShelf(), QStringLiteral("ln-jar-before/") + key, whole, before);
    else
        before(p, {});
    p.save();
    intoJar(p);
    p.translate(0, -94);
    if (hole)
        paintHole(p, look);
    p.restore();

    p.save();
    p.translate(design.offset);
    p.scale(s, s);
    // Back in the design frame: the air at the tube's top and at the hole.
    const BioKitLook designLook = lnLookFor(p);
    lnPaintAirArrow(p, designLook, QPointF(265, 4), flow, phase);
    if (hole && holeFlow != LnFlow::none) {
        const QPointF left(163.04, 155.52);
        const QPointF right(193.04, 155.52);
        if (holeFlow == LnFlow::inward)
            lnPaintArrow(p, designLook, left, right, kLnAirIn);
        else
            lnPaintArrow(p, designLook, right, left, kLnAirOut);
    }
    p.restore();
}

void LnJarPainter::paintSheet(QPainter& p, const BioKitLook& look) const
{
    const LnSheet g = lnSheet(sheet);
    const double v = g.v;
    const BkShapes& shapes = jarShapes();
    const auto squashed = [&](int index, double k) {
        QPainterPath path = shapes[index];
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF q = lnSquashY(QPointF(path.elementAt(i).x, path.elementAt(i).y), k);
            path.setElementPositionAt(i, q.x(), q.y());
        }
        return path;
    };
    QPainterPath stretch;
    if (!g.dome) {
        // The bag: the near rim, then down to the bottom and back.
        QPainterPath lower(QPointF(104, -12));
        lower.cubicTo(QPointF(80, 18 * v - 12), QPointF(24, 60 * v - 12), QPointF(8, 72 * v - 12));
        lower.quadTo(QPointF(0, 76 * v - 12), QPointF(-8, 72 * v - 12));
        lower.cubicTo(QPointF(-24, 60 * v - 12), QPointF(-80, 18 * v - 12), QPointF(-104, -12));
        QPainterPath bag(QPointF(-104, -12));
        nearRim(bag);
        bag.connectPath(lower);
        bag.closeSubpath();
        bkFill(p, look, bag, kSheet);
        if (g.shaded) {
            bkFill(p, look, squashed(4, v), bkA(look.ink(), 0.16));
            bkStroke(p, look, squashed(5, v), bkA(kWhite, 0.35), 4, bk_style::roundCap);
        }
        bkInk(p, look, lower, 2.4, 1.0, bk_style::roundJoin);
        bkFill(p, look, shapes[8], kSheet);
        stretch.addEllipse(QPointF(0, v - 11), 80 + 10 * v, 8 + v);
        bkFill(p, look, stretch, bkA(look.ink(), g.stretchShade));
        paintKnob(p, look, g.stalkTop, g.knobY);
        return;
    }
    const double u = -v;
    paintKnob(p, look, g.stalkTop, g.knobY);
    bkFill(p, look, shapes[8], kSheet);
    stretch.addEllipse(QPointF(0, -11), 80, 8);
    bkFill(p, look, stretch, bkA(look.ink(), 0.12));
    const double d = g.extreme;
    QPainterPath curve(QPointF(-104, -12));
    curve.cubicTo(QPointF(-80, -12 - 18 * u), QPointF(-42, d), QPointF(0, d));
    curve.cubicTo(QPointF(42, d), QPointF(80, -12 - 18 * u), QPointF(104, -12));
    QPainterPath dome = curve;
    QPainterPath back(QPointF(104, -12));
    back.arcTo(QRectF(-104, -24, 208, 24), 0, -180);
    dome.connectPath(back);
    dome.closeSubpath();
    bkFill(p, look, dome, kSheet);
    if (g.shaded) {
        bkStroke(p, look, squashed(6, u), bkA(kWhite, 0.35), 4, bk_style::roundCap);
        bkFill(p, look, squashed(7, u), bkA(look.ink(), 0.14));
    }
    bkInk(p, look, curve, 2.2, g.domeInk, bk_style::roundJoin);
}

void LnJarPainter::paintBalloons(QPainter& p, const BioKitLook& look) const
{
    const LnBalloon b = lnBalloon(balloonVolume);
    const BioKitFigure figure = b.inflated ? BioKitFigure(paintBgBalloon) : BioKitFigure(paintBgBalloonFlat);
    for (double x : {-26.0, 26.0})
        bioKitPlace(p, look, QPointF(x, -124), figure, b.scale);
}

void LnJarPainter::paintHole(QPainter& p, const BioKitLook& look) const
{
    QPainterPath inside;
    inside.addEllipse(QPointF(-97, -92), 5, 8.5);
    bkFill(p, look, inside, kHoleInside);
    bkStroke(p, look, inside, kHoleRing, 3.4);
    QPainterPath ring;
    ring.addEllipse(QPointF(-97, -92), 7.5, 11);
    bkInk(p, look, ring, 1.4, 0.8);
}

}  // namespace zirvel::lungs
