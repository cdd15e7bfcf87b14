#include "app/features/simulators/sims/lungs/view/ln_chest_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"

#include <QPainterPath>
#include <algorithm>

namespace zirvel::lungs {

using namespace zirvel::bio;

namespace {

constexpr QRgb kBone = 0xFFEFE3CF;
constexpr QRgb kCartilage = 0xFFF6F3EC;
constexpr QRgb kTendon = 0xFFF1E3D3;
constexpr QRgb kAirColumn = 0xFFBFD7EA;
constexpr QRgb kRing = 0xFF7FA3BF;
constexpr QRgb kSpine = 0xFFE3D3B8;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The clavicles (design frame), the sternum with its highlight and the joint below its top bone
// (torso units), and the trachea's cartilage rings (lung frame).
const BkShapes& chestShapes()
{
    static const BkShapes shapes("_lnChest", {
                                                 "M253,66 C230,60 200,53 171.9,57",
                                                 "M277,66 C300,60 330,53 358.1,57",
                                                 "M-3.6,-191 L3.6,-191 L4.6,-160 L3.8,-137 L0,-133.5 "
                                                 "L-3.8,-137 L-4.6,-160 Z",
                                                 "M-1.2,-188 L-1.4,-140",
                                                 "M-4.2,-179 L4.2,-179",
                                                 "M-10,-134 Q0,-130 10,-134 M-10,-142 Q0,-138 10,-142 "
                                                 "M-10,-150 Q0,-146 10,-150 M-10,-158 Q0,-154 10,-158",
                                             });
    return shapes;
}

const QPainterPath& spine()
{
    static const QPainterPath path = [] {
        QPainterPath vertebra;
        vertebra.addRoundedRect(QRectF(QPointF(254.71, 35.55), QPointF(275.29, 49.27)), 4, 4);
        QPainterPath all;
        for (int i = 0; i < 11; ++i)
            all.addPath(vertebra.translated(0, 18.13 * i));
        return all;
    }();
    return path;
}

// Strokes a path as a bone: an ink edge, the bone's colour and a gloss along its top.
void bone(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour, double width)
{
    bkStroke(p, look, path, look.ink(), width + 3.2 * look.inkScale(), bk_style::round);
    bkStroke(p, look, path, colour, width, bk_style::round);
    bkStroke(p, look, path.translated(0, -1), bkA(kWhite, 0.55), 1.3, bk_style::round);
}

QPainterPath diaphragmCurve(const std::array<QPointF, 14>& d)
{
    QPainterPath path(d[0]);
    path.cubicTo(d[1], d[2], d[3]);
    path.cubicTo(d[4], d[5], d[6]);
    path.lineTo(d[7]);
    path.cubicTo(d[8], d[9], d[10]);
    path.cubicTo(d[11], d[12], d[13]);
    return path;
}

}  // namespace

LnChestPainter::LnChestPainter(double diaphragm, bool diaphragmActive, double ribLift, LnRibs ribs, double lungFill,
                               LnFlow flow, double phase)
    : diaphragm(diaphragm)
    , diaphragmActive(diaphragmActive)
    , ribLift(ribLift)
    , ribs(ribs)
    , lungFill(lungFill)
    , flow(flow)
    , phase(phase)
{
}

LnChestPainter LnChestPainter::of(const LnChest& chest, double time)
{
    return LnChestPainter(chest.diaphragm, chest.diaphragm > 0.05, chest.ribLift, chest.ribs, chest.lungGauge(),
                          chest.flowDir(), 2 * time);
}

bool LnChestPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const LnChestPainter&>(old);
    return diaphragm != o.diaphragm || diaphragmActive != o.diaphragmActive || ribLift != o.ribLift || ribs != o.ribs
           || lungFill != o.lungFill || flow != o.flow || phase != o.phase;
}

void LnChestPainter::paint(QPainter& p, QSizeF size) const
{
    const LnFrame design = lnChestDesign(size);
    if (!(design.scale > 0))
        return;
    const double c = ribLift;
    p.save();
    p.translate(design.offset);
    p.scale(design.scale, design.scale);
    const BioKitLook look = lnLookFor(p);
    const BkShapes& shapes = chestShapes();

    // 1. The torso, from the picture cache.
    p.save();
    p.translate(265, 528);
    p.scale(2.45, 2.45);
    bkCached(p, look, QStringLiteral("ln-torso"), paintBhTorso);
    p.restore();

    // 2–3. Spine and lungs, clipped to the chest above the diaphragm.
    const std::array<QPointF, 14> d = lnDiaphragm(diaphragm, c);
    const QPainterPath curve = diaphragmCurve(d);
    QPainterPath thorax(QPointF(40, -40));
    thorax.lineTo(40, d[0].y());
    thorax.lineTo(d[0]);
    thorax.connectPath(curve);
    thorax.lineTo(490, d[13].y());
    thorax.lineTo(490, -40);
    thorax.closeSubpath();
    p.save();
    p.setClipPath(thorax, Qt::IntersectClip);
    bkFill(p, look, spine(), bkA(kSpine, 0.55));
    bkInk(p, look, spine(), 1, 0.18);
    p.save();
    p.translate(265, 143.35);
    p.scale(0.83, 0.83);
    const double f = lnLungScale(lungFill);
    for (const auto& [anchor, figure] : {std::pair{QPointF(-30, -14), &paintBoLungRight}, std::pair{QPointF(34, -12), &paintBoLungLeft}}) {
        p.save();
        p.translate(anchor);
        p.scale(f, f);
        p.translate(-anchor);
        figure(p, look);
        p.restore();
    }
    paintBoBronchi(p, look);
    p.restore();
    p.restore();

    // 4. The trachea and the air column up to the neck.
    p.save();
    p.translate(265, 143.35);
    p.scale(0.83, 0.83);
    paintBoTrachea(p, look);
    QPainterPath column(QPointF(0, -128));
    column.lineTo(0, -165.30);
    bkStroke(p, look, column, look.ink(), 20 + 4.8 * look.inkScale(), bk_style::butt);
    bkStroke(p, look, column, kAirColumn, 20, bk_style::butt);
    bkStroke(p, look, shapes[5], kRing, 2.2, bk_style::roundCap);
    QPainterPath shine(QPointF(-5, -164.30));
    shine.lineTo(-5, -130);
    bkStroke(p, look, shine, bkA(kWhite, 0.45), 3);
    p.restore();

    // 5. Ribs, then each side's clavicle.
    for (int side : {-1, 1}) {
        for (const LnRib& rib : lnRibsFor(c, side)) {
            QPainterPath bony(rib.start);
            bony.cubicTo(rib.control1, rib.control2, rib.end);
            bone(p, look, bony, kBone, 4.6);
            QPainterPath cartilage(rib.sternalEnd);
            cartilage.lineTo(rib.start);
            bone(p, look, cartilage, kCartilage, 4);
        }
        bone(p, look, shapes[side < 0 ? 0 : 1], kBone, 6);
    }

    // 6. The sternum, lowered with the ribs.
    p.save();
    p.translate(265, 528 + lnSternumDrop(c));
    p.scale(2.45, 2.45);
    bkFill(p, look, shapes[2], kBone);
    bkStroke(p, look, shapes[3], bkA(kWhite, 0.6), 1, bk_style::roundCap);
    bkStroke(p, look, shapes[4], bkA(look.ink(), 0.3), 0.6);
    bkInk(p, look, shapes[2], 0.9, 1.0, bk_style::roundJoin);
    p.restore();

    // 7. The working rib muscles and the way they move the ribs.
    const std::vector<QLineF> fibres = lnFibres(c, ribs);
    if (!fibres.empty()) {
        QPainterPath path;
        for (const QLineF& line : fibres) {
            path.moveTo(line.p1());
            path.lineTo(line.p2());
        }
        bkStroke(p, look, path, kLnMuscle, 2.6, bk_style::roundCap);
        for (double x : {89.0, 441.0}) {
            if (ribs == LnRibs::external)
                lnPaintArrow(p, look, QPointF(x, 150), QPointF(x, 118), kLnMoveArrow, false, 2.6);
            else
                lnPaintArrow(p, look, QPointF(x, 118), QPointF(x, 150), kLnMoveArrow, false, 2.6);
        }
    }

    // 8. The diaphragm with its central tendon and gloss.
    bkStroke(p, look, curve, look.ink(), 8 + 4.4 * look.inkScale(), bk_style::round);
    bkStroke(p, look, curve, diaphragmActive ? kLnDiaphragmActive : kLnDiaphragmRest, 8, bk_style::round);
    QPainterPath tendon(d[6]);
    tendon.lineTo(d[7]);
    bkStroke(p, look, tendon, kTendon, 8, bk_style::butt);
    bkStroke(p, look, curve.translated(0, -2), bkA(kWhite, 0.35), 2);

    // 9. Arrows below the tendon while it pulls down.
    if (diaphragmActive) {
        for (double x : {206.2, 265.0, 323.8})
            lnPaintArrow(p, look, QPointF(x, d[6].y() + 18.25), QPointF(x, d[6].y() + 36.25), kLnMoveArrow, false, 2.6);
    }

    // 10. Air in or out at the neck.
    lnPaintAirArrow(p, look, QPointF(265, 2), flow, phase);
    p.restore();
}

}  // namespace zirvel::lungs
