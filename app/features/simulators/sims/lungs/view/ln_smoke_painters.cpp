#include "app/features/simulators/sims/lungs/view/ln_smoke_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::lungs {

using namespace zirvel::bio;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kMucus[2] = {0xFFDDEBC4, 0xFFC9CF8E};
constexpr QRgb kMucusLine[2] = {0xFFA9C38A, 0xFF9DA35E};
constexpr QRgb kWatery = 0xFFEAF3F8;
constexpr QRgb kCiliated = 0xFFF6B9A8;
constexpr QRgb kGoblet = 0xFFF4EFD8;
constexpr QRgb kNucleus = 0xFF8E6BB8;
constexpr QRgb kTar = 0xFF6B4A2B;
constexpr QRgb kMembrane = 0xFFF2D4C4;
constexpr QRgb kMembraneLine = 0xFFB98A7C;
constexpr QRgb kGranuleEdge = 0xFFC9BE92;
constexpr QRgb kWall = 0xFFC86A7C;
constexpr QRgb kAirSpace = 0xFFFBE3E6;
constexpr QRgb kBronchioleAir = 0xFFBFD7EA;

// The arrows of the mucus carried up and left, the smoker's tar clump and its gloss.
const BkShapes& airwayShapes()
{
    static const BkShapes shapes("_lnAirway", {
                                                  "M60,26 L42,14 M42,14 L49,13 M42,14 L44,21 "
                                                  "M120,26 L102,14 M102,14 L109,13 M102,14 L104,21 "
                                                  "M180,26 L162,14 M162,14 L169,13 M162,14 L164,21",
                                                  "M24,48 C22,38 32,30 44,32 C54,28 68,34 70,44 C72,54 62,60 50,58 "
                                                  "C40,62 26,58 24,48 Z",
                                                  "M32,42 C36,36 44,35 50,37",
                                              });
    return shapes;
}

// The walls between healthy neighbours, the short walls joining each survivor to the large sac, and
// the broken remnants inside it.
const BkShapes& alveoliShapes()
{
    static const BkShapes shapes("_lnAlveoli", {
                                                   "M79,69 L83,83 M117,69 L121,83 M66,100 L76,98 M134,100 L124,98 "
                                                   "M100,106 L100,126 M63,114 L69,124 M137,114 L131,124",
                                                   "M57.1,84.3 L61.1,77.3 M142.9,84.3 L138.9,77.3",
                                                   "M78,120 L86,129 M112,90 L119,84 M103,136 L111,143",
                                               });
    return shapes;
}

QPainterPath quadPath(const std::vector<LnQuad>& quads)
{
    QPainterPath path;
    for (const LnQuad& q : quads) {
        path.moveTo(q.from);
        path.quadTo(q.control, q.to);
    }
    return path;
}

// The shading across a cell: light on the left, clear in the middle, dark on the right.
const BkGradient& cellShade()
{
    static const BkGradient g{false, 0, 0, 1, 0, {0x40FFFFFF, 0x00FFFFFF, 0x1A2A1F1D}, {0, 0.5, 1}};
    return g;
}

const BkGradient& sacGloss()
{
    static const BkGradient g{true, 0.3, 0.3, 0.8, 0, {0x99FFFFFF, 0x33F6C9D0}, {0, 1}};
    return g;
}

void paintBack(QPainter& p, const BioKitLook& look, bool smoker)
{
    const double m = lnMucusTop(smoker);
    QPainterPath surface(QPointF(0, m));
    surface.cubicTo(QPointF(30, m - 3), QPointF(60, m + 3), QPointF(100, m));
    surface.cubicTo(QPointF(140, m - 3), QPointF(170, m + 3), QPointF(200, m));
    QPainterPath layer = surface;
    layer.lineTo(200, 80);
    layer.lineTo(0, 80);
    layer.closeSubpath();
    bkFill(p, look, layer, kMucus[smoker]);
    bkStroke(p, look, surface, kMucusLine[smoker], 1.6);
    QPainterPath gloss(QPointF(6, m + 4));
    gloss.cubicTo(QPointF(40, m + 1), QPointF(70, m + 6), QPointF(104, m + 3));
    bkStroke(p, look, gloss, bkA(kWhite, 0.55), 1.6, bk_style::roundCap);
    QPainterPath watery;
    watery.addRect(QRectF(QPointF(0, 78), QPointF(200, 106)));
    bkFill(p, look, watery, kWatery);
    if (smoker)
        bkStroke(p, look, quadPath(lnStubs()), kLnStub, 1.8, bk_style::roundCap);
}

void paintFront(QPainter& p, const BioKitLook& look, bool smoker)
{
    const std::vector<LnGoblet> goblets = lnGoblets(smoker);
    for (int i = 0; i < 6; ++i) {
        const auto goblet = std::find_if(goblets.begin(), goblets.end(), [i](const LnGoblet& g) { return g.position == i; });
        if (goblet == goblets.end()) {
            const double x0 = 33 * i + 1;
            const double a = lnCellApex(i);
            const double n = i % 2 == 0 ? 137 : 140;
            QPainterPath cell(QPointF(x0, 160));
            cell.lineTo(x0, a + 8);
            cell.cubicTo(QPointF(x0, a + 2), QPointF(x0 + 4, a), QPointF(x0 + 9, a));
            cell.lineTo(x0 + 23, a);
            cell.cubicTo(QPointF(x0 + 28, a), QPointF(x0 + 32, a + 2), QPointF(x0 + 32, a + 8));
            cell.lineTo(x0 + 32, 160);
            cell.closeSubpath();
            bkFill(p, look, cell, kCiliated);
            bkGradFill(p, look, cell, cellShade(), QRectF(QPointF(x0, a), QPointF(x0 + 32, 160)));
            QPainterPath nucleus;
            nucleus.addEllipse(QPointF(x0 + 16, n), 5.4, 7.6);
            bkFill(p, look, nucleus, kNucleus);
            QPainterPath glint;
            glint.addEllipse(QPointF(x0 + 14.5, n - 3), 1.6, 2.4);
            bkFill(p, look, glint, bkA(kWhite, 0.45));
            bkInk(p, look, cell, 1.5, 1.0, bk_style::roundJoin);
            continue;
        }
        const double c = 33 * i + 17;
        const double o = goblet->offset;
        QPainterPath cell(QPointF(c - 7, 160));
        cell.lineTo(c - 7, o + 133);
        cell.cubicTo(QPointF(c - 14, o + 125), QPointF(c - 15, o + 111), QPointF(c - 10, o + 105));
        cell.cubicTo(QPointF(c - 4, o + 100), QPointF(c + 4, o + 100), QPointF(c + 10, o + 105));
        cell.cubicTo(QPointF(c + 15, o + 111), QPointF(c + 14, o + 125), QPointF(c + 7, o + 133));
        cell.lineTo(c + 7, 160);
        cell.closeSubpath();
        bkFill(p, look, cell, kGoblet);
        bkGradFill(p, look, cell, cellShade(), QRectF(QPointF(c - 15, o + 100), QPointF(c + 15, 160)));
        for (const QPointF& g : {QPointF(-5, 112), QPointF(2, 110), QPointF(8, 114), QPointF(-2, 119), QPointF(5, 121),
                                 QPointF(0, 128)}) {
            QPainterPath granule;
            granule.addEllipse(QPointF(c + g.x(), o + g.y()), 2.6, 2.6);
            bkFill(p, look, granule, bkA(kWhite, 0.8));
            bkStroke(p, look, granule, kGranuleEdge, 0.8);
        }
        QPainterPath nucleus;
        nucleus.addEllipse(QRectF(QPointF(c - 5, 146), QPointF(c + 5, 154)));
        bkFill(p, look, nucleus, kNucleus);
        bkInk(p, look, cell, 1.5);
    }
    QPainterPath membrane;
    membrane.addRect(QRectF(QPointF(0, 160), QPointF(200, 170)));
    bkFill(p, look, membrane, kMembrane);
    QPainterPath edge(QPointF(0, 160.5));
    edge.lineTo(200, 160.5);
    bkStroke(p, look, edge, kMembraneLine, 1.6);
    const BkShapes& shapes = airwayShapes();
    if (smoker) {
        bkFill(p, look, shapes[1], kTar);
        bkStroke(p, look, shapes[2], bkA(kWhite, 0.35), 2, bk_style::roundCap);
        bkInk(p, look, shapes[1], 1.4);
    } else {
        bkStroke(p, look, shapes[0], look.ink(), 1.8, bk_style::round);
    }
}

void stem(QPainter& p, const BioKitLook& look, double bottom, bool lumenOnly)
{
    if (!lumenOnly) {
        QPainterPath wall(QPointF(100, 0));
        wall.lineTo(100, bottom);
        bkStroke(p, look, wall, look.ink(), 11.4, bk_style::butt);
        bkStroke(p, look, wall, kWall, 9, bk_style::butt);
    }
    QPainterPath air(QPointF(100, lumenOnly ? 30 : 0));
    air.lineTo(100, bottom + 1);
    bkStroke(p, look, air, kBronchioleAir, 5, bk_style::butt);
}

void sacs(QPainter& p, const BioKitLook& look, const std::vector<LnSac>& all)
{
    for (const LnSac& s : all) {
        QPainterPath d;
        d.addEllipse(s.centre, s.radius + 1.3, s.radius + 1.3);
        bkInkFill(p, look, d);
    }
    for (const LnSac& s : all) {
        QPainterPath d;
        d.addEllipse(s.centre, s.radius, s.radius);
        bkFill(p, look, d, kWall);
    }
    for (const LnSac& s : all) {
        QPainterPath d;
        d.addEllipse(s.centre, s.radius - 1.8, s.radius - 1.8);
        bkFill(p, look, d, kAirSpace);
    }
    for (const LnSac& s : all) {
        QPainterPath d;
        d.addEllipse(s.centre, s.radius - 1.8, s.radius - 1.8);
        bkGradFill(p, look, d, sacGloss(), d.boundingRect());
    }
}

void capillaries(QPainter& p, const BioKitLook& look, bool emphysema)
{
    const std::vector<LnCapArc> arcs = lnCapArcs(emphysema);
    for (bool inkPass : {true, false}) {
        for (const LnCapArc& a : arcs) {
            const QRectF box(a.centre - QPointF(a.radius, a.radius), QSizeF(2 * a.radius, 2 * a.radius));
            // Canvas angles run toward positive y; Qt's arcs run the other way.
            QPainterPath arc;
            arc.arcMoveTo(box, -a.startDeg);
            arc.arcTo(box, -a.startDeg, -a.sweepDeg);
            if (inkPass)
                bkStroke(p, look, arc, look.ink(), 4.4, bk_style::roundCap);
            else
                bkStroke(p, look, arc, kLnCapillary[a.colour], 2.4, bk_style::roundCap);
        }
    }
}

void shine(QPainter& p, const BioKitLook& look, QPointF c, double k)
{
    QPainterPath path(QPointF(c.x() - 12.1 * k, c.y() - 7.7 * k));
    path.quadTo(QPointF(c.x() - 8.8 * k, c.y() - 13.64 * k), QPointF(c.x() - 1.76 * k, c.y() - 14.52 * k));
    bkStroke(p, look, path, bkA(kWhite, 0.75), 2, bk_style::roundCap);
}

void bloodCell(QPainter& p, const BioKitLook& look, QPointF at)
{
    p.save();
    p.translate(at);
    p.rotate(-35);
    QPainterPath cell;
    cell.addEllipse(QPointF(0, 0), 2.6, 1.8);
    bkFill(p, look, cell, kLnBloodCell);
    p.restore();
}

void paintAlveoli(QPainter& p, const BioKitLook& look, bool emphysema)
{
    const std::vector<LnSac> all = lnSacs(emphysema);
    capillaries(p, look, emphysema);
    const double bottom = emphysema ? 104 - (all[2].radius - 1.8) + 2.2 : 52;
    stem(p, look, bottom, false);
    sacs(p, look, all);
    stem(p, look, bottom, true);
    const BkShapes& shapes = alveoliShapes();
    if (emphysema) {
        bkStroke(p, look, shapes[1], kWall, 2.4, bk_style::roundCap);
        bkStroke(p, look, shapes[2], bkA(kWall, 0.75), 2.2, bk_style::roundCap);
    } else {
        bkStroke(p, look, shapes[0], kWall, 2.4, bk_style::roundCap);
    }
    for (const LnSac& s : all)
        shine(p, look, s.centre, s.radius / 22);
    for (const QPointF& at : lnBloodCells(emphysema))
        bloodCell(p, look, at);
}

void fit(QPainter& p, QSizeF size)
{
    const LnFrame f = lnSmokeFit(size);
    p.translate(f.offset);
    p.scale(f.scale, f.scale);
}

}  // namespace

LnAirwayPainter::LnAirwayPainter(bool smoker, double time, std::vector<LnDust> dust)
    : smoker(smoker)
    , time(time)
    , dust(std::move(dust))
{
}

void LnAirwayPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    fit(p, size);
    const bool s = smoker;
    bkCached(p, look, s ? QStringLiteral("ln-aw-back-true") : QStringLiteral("ln-aw-back-false"),
             [s](QPainter& q, const BioKitLook& l) { paintBack(q, l, s); });
    if (!smoker) {
        // One path refilled every frame with the beating cilia.
        static QPainterPath cilia;
        cilia.clear();
        for (const LnQuad& q : lnCilia(time)) {
            cilia.moveTo(q.from);
            cilia.quadTo(q.control, q.to);
        }
        bkStroke(p, look, cilia, kLnCilia, 1.8, bk_style::roundCap);
    }
    bkCached(p, look, s ? QStringLiteral("ln-aw-front-true") : QStringLiteral("ln-aw-front-false"),
             [s](QPainter& q, const BioKitLook& l) { paintFront(q, l, s); });
    for (const LnDust& d : dust) {
        const std::optional<QPointF> at = lnDustAt(d, smoker);
        if (!at)
            continue;
        QPainterPath grain;
        grain.addEllipse(*at, 3, 3);
        bkFill(p, look, grain, kLnDustGrain);
        QPainterPath glint;
        glint.addEllipse(*at - QPointF(0.9, 0.9), 0.9, 0.9);
        bkFill(p, look, glint, bkA(kWhite, 0.5));
    }
    p.restore();
}

LnAlveoliPainter::LnAlveoliPainter(bool emphysema)
    : emphysema(emphysema)
{
}

bool LnAlveoliPainter::shouldRepaint(const Painter& old) const
{
    return emphysema != static_cast<const LnAlveoliPainter&>(old).emphysema;
}

void LnAlveoliPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    fit(p, size);
    const bool e = emphysema;
    bkCached(p, look, e ? QStringLiteral("ln-alv-true") : QStringLiteral("ln-alv-false"),
             [e](QPainter& q, const BioKitLook& l) { paintAlveoli(q, l, e); });
    p.restore();
}

}  // namespace zirvel::lungs
