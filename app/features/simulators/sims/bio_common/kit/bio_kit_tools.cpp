#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_box.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

using namespace bk_style;

const BkGradient& btWood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFE7BE86, 0xFFC99A5E}, {0, 1}};
    return g;
}

void groundShadow(QPainter& p, const BioKitLook& look, double sx, double sy)
{
    p.save();
    p.scale(sx, sy);
    bkGroundShadow(p, look);
    p.restore();
}

const BkShapes& btLightCone()
{
    static const BkShapes shapes("_btLightCone", {
                                                     "M0,-30 L300,-132 L300,132 L0,30 Z",
                                                     "M0,-30 L180,-91.2 L180,91.2 L0,30 Z",
                                                     "M0,-30 L84,-58.6 L84,58.6 L0,30 Z",
                                                 });
    return shapes;
}

#define BT_LAMP_HEAD_SHAPES                                                                        \
    "M-3,-14 Q-3,-20 4,-22 L40,-36 L66,-36 L66,36 L40,36 L4,22 Q-3,20 -3,14 Z",                    \
        "M4,-12 L40,-30 L46,-30 L10,-8 Z", "M40,-36 L40,36", "O66 0 8 36", "O67 0 4.5 26"

const BkShapes& btLampHeadOff()
{
    static const BkShapes shapes("_btLampHeadOff", {BT_LAMP_HEAD_SHAPES});
    return shapes;
}

const BkShapes& btLampHeadOn()
{
    static const BkShapes shapes("_btLampHeadOn", {BT_LAMP_HEAD_SHAPES});
    return shapes;
}

#undef BT_LAMP_HEAD_SHAPES

const BkShapes& btFieldBrush()
{
    static const BkShapes shapes(
        "_btFieldBrush",
        {
            "M-19,0 L-16,-40 L16,-40 L19,0 Z",
            "M-12,-4 L-11,-36 M-6,-4 L-5.5,-36 M0,-4 L0,-36 M6,-4 L5.5,-36 M12,-4 L11,-36",
            "R-15 -62 30 22 2 2",
            "M-15,-54 H15 M-15,-48 H15",
            "M-9,-62 L-11,-160 Q-11,-172 0,-172 Q11,-172 11,-160 L9,-62 Z",
            "M-5,-70 L-6,-150",
            "O0 -158 3.5 3.5",
        });
    return shapes;
}

const BkShapes& btPhmeter()
{
    static const BkShapes shapes("_btPhmeter",
                                 {
                                     "R-8 -142 16 12 3 3",
                                     "R-40 -132 80 132 12 12",
                                     "M-40,-16 L40,-16 L40,-12 Q40,0 28,0 L-28,0 Q-40,0 -40,-12 Z",
                                     "M-33,-118 L-33,-30",
                                     "M-40,-16 H40",
                                     "R-29 -115 58 38 5 5",
                                     "R-24 -110 48 28 2 2",
                                     "M-20,-105 L-8,-105",
                                     "O-14 -58 8 8",
                                     "O14 -58 8 8",
                                     "M-18,-61 Q-14,-64 -10,-61 M10,-61 Q14,-64 18,-61",
                                     "R-26 -38 52 10 3 3",
                                 });
    return shapes;
}

const BkShapes& btPhProbe()
{
    static const BkShapes shapes("_btPhProbe", {
                                                   "R-4 -186 8 14 2 2",
                                                   "R-9 -172 18 40 4 4",
                                                   "M-4,-166 L-4,-140",
                                                   "M-6,-132 L-6,-10 L6,-10 L6,-132 Z",
                                                   "M0,-128 L0,-16",
                                                   "M-3.5,-126 L-3.5,-24",
                                                   "M-6,-10 L-6,-132 L6,-132 L6,-10",
                                                   "O0 -6 6 6",
                                                   "M-3.2,-7.6 L-1,-10.6",
                                                   "R-3 -30 6 4 1 1",
                                               });
    return shapes;
}

#define BT_QUADRAT_GRID                                                                            \
    "M-97.6,-42 L-136.6,40 M-73.2,-42 L-102.5,40 M-48.8,-42 L-68.3,40 M-24.4,-42 L-34.2,40 "       \
    "M0,-42 L0,40 M24.4,-42 L34.2,40 M48.8,-42 L68.3,40 M73.2,-42 L102.5,40 M97.6,-42 L136.6,40 "  \
    "M-127,-33.6 H127 M-132,-25.2 H132 M-137,-16.8 H137 M-142,-8.4 H142 M-147,0 H147 "             \
    "M-152,8.4 H152 M-157,16.8 H157 M-162,25.2 H162 M-167,33.6 H167"

const BkShapes& btQuadratPerspBack()
{
    static const BkShapes shapes("_btQuadratPerspBack",
                                 {
                                     "M-122,-42 L122,-42 L172,42 L-172,42 Z",
                                     "T1 0 0 1 0 1.4;" BT_QUADRAT_GRID,
                                     BT_QUADRAT_GRID,
                                     "M-122,-42 L122,-42 L118,-35 L-118,-35 Z",
                                     "M-122,-42 L-114,-42 L-163,42 L-172,42 Z",
                                     "M122,-42 L114,-42 L163,42 L172,42 Z",
                                     "M-118,-35 L118,-35 L117,-32 L-117,-32 Z",
                                     "M-110,-39.5 L110,-39.5",
                                 });
    return shapes;
}

#undef BT_QUADRAT_GRID

const BkShapes& btQuadratPerspFront()
{
    static const BkShapes shapes("_btQuadratPerspFront",
                                 {
                                     "M-172,42 L172,42 L172,48 L-172,48 Z",
                                     "M-166,36.6 L166,36.6 L172,42 L-172,42 Z",
                                     "M-162,39.3 L162,39.3",
                                     "M-172,42 L-172,48 L172,48 L172,42",
                                     "O-150 45 2 2",
                                     "O150 45 2 2",
                                 });
    return shapes;
}

const BkShapes& btPeg()
{
    static const BkShapes shapes("_btPeg", {
                                               "M-6,0 L-6,-68 L0,-74 L6,-68 L6,0 Z",
                                               "M-6,-68 L0,-74 L6,-68 L6,-56 L-6,-56 Z",
                                               "M-3,-52 V-4",
                                               "M-6,0 L-6,-68 L0,-74 L6,-68 L6,0",
                                               "M-6,-56 H6",
                                               "M-12,1 Q-8,-4 -2,-1 Q4,-4 12,1 Z",
                                           });
    return shapes;
}

void lampHead(QPainter& p, const BioKitLook& look, const BkShapes& s, bool on)
{
    if (on)
        bkSoftOval(p, look, QRectF(QPointF(28, -46), QPointF(120, 46)), 0xBFFFF4C9, 8);
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xFF3B4A4A), bkFillOp(1, 0x24FFFFFF), bkInkOp(0, 2.4), bkInkOp(2, 1.4, 0.6),
        bkFillInkOp(3, on ? 0xFFFFF4C9 : 0xFFC9CED3, 2.2),
        bkFillOp(4, on ? 0xFFFFFFFF : 0xFFEEF5F8), bkInkOp(4, 1.3, 0.5),
    });
    if (on)
        bkSoftOval(p, look, QRectF(QPointF(62, -22), QPointF(74, 22)), 0xD9FFFFFF, 4);
}

}  // namespace

void paintBtLightCone(QPainter& p, const BioKitLook& look, QRgb light)
{
    const BkShapes& s = btLightCone();
    bkSoftFill(p, look, s[0], bkA(light, 0.2), 8);
    bkSoftFill(p, look, s[1], bkA(light, 0.26), 8);
    bkSoftFill(p, look, s[2], bkA(light, 0.32), 8);
}

void paintBtLampHeadOff(QPainter& p, const BioKitLook& look)
{
    lampHead(p, look, btLampHeadOff(), false);
}

void paintBtLampHeadOn(QPainter& p, const BioKitLook& look)
{
    lampHead(p, look, btLampHeadOn(), true);
}

void paintBtFieldBrush(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btFieldBrush();
    static const QRectF ferrule = bkOutlineBox(s[2]), handle = bkOutlineBox(s[4]);
    bkFill(p, look, s[0], 0xFF7A5A3A);
    bkStroke(p, look, s[1], 0xB2C9A27E, 1.3, roundCap);
    bkInk(p, look, s[0], 2.2, 1, round);
    bkGradFill(p, look, s[2], bkMetal(), ferrule);
    bkInk(p, look, s[2], 2.2, 1, round);
    bkInk(p, look, s[3], 1.2, 0.5, round);
    bkGradFill(p, look, s[4], btWood(), handle);
    bkStroke(p, look, s[5], 0x8CFFFFFF, 2, round);
    bkInk(p, look, s[4], 2.2, 1, round);
    bkFill(p, look, s[6], 0xFFFBF3E4);
    bkInk(p, look, s[6], 1.2, 1, round);
}

void paintBtPhmeter(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btPhmeter();
    static const QRectF body = bkOutlineBox(s[1]);
    groundShadow(p, look, 0.66, 1);
    bkFill(p, look, s[0], 0xFF3A3F45);
    bkInk(p, look, s[0], 1.8, 1, round);
    bkFill(p, look, s[1], 0xFFEEF1F3);
    bkGradFill(p, look, s[1], bkSheen(), body, 0.6);
    bkPaintOps(p, look, s, {
        bkFillOp(2, 0xFF3D84C6), bkStrokeOp(3, 0xE6FFFFFF, 2.4, round), bkInkOp(1, 2.6),
        bkInkOp(4, 1.6, 0.5), bkFillInkOp(5, 0xFF2F3438, 2), bkFillOp(6, 0xFFD7E4C8),
        bkStrokeOp(7, 0x8CFFFFFF, 2, roundCap), bkFillInkOp(8, 0xFF59626A, 1.8),
        bkFillInkOp(9, 0xFF59626A, 1.8), bkStrokeOp(10, 0x80FFFFFF, 1.4, roundCap),
        bkFillInkOp(11, 0xFF3D84C6, 1.8),
    });
}

void paintBtPhProbe(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btPhProbe();
    static const QRectF shaft = bkOutlineBox(s[3]);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF2F3438, 1.4), bkFillInkOp(1, 0xFF3A3F45, 2),
        bkStrokeOp(2, 0x4CFFFFFF, 1.6, round), bkFillOp(3, 0xD9EAF5FA),
    });
    bkGradFill(p, look, s[3], bkSheen(), shaft);
    bkPaintOps(p, look, s, {
        bkStrokeOp(4, 0xCC8C939A, 1.6, round), bkStrokeOp(5, 0xD9FFFFFF, 2, round), bkInkOp(6, 2),
        bkFillInkOp(7, 0xFFDDEEF6, 1.8), bkStrokeOp(8, 0xFFFFFFFF, 1.3, roundCap),
        bkFillOp(9, 0xFFC9B9A6), bkInkOp(9, 0.9, 0.6),
    });
}

void paintBtQuadratPerspBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btQuadratPerspBack();
    p.save();
    p.translate(2, 4);
    bkSoftFill(p, look, s[0], 0x1F2A1F1D, 4);
    p.restore();
    bkPaintOps(p, look, s, {
        bkStrokeOp(1, 0x382A1F1D, 2.2), bkStrokeOp(2, 0xFFF4EFE2, 1.5), bkFillOp(3, 0xFFC9A46A),
        bkFillOp(4, 0xFFC9A46A), bkFillOp(5, 0xFFC9A46A), bkFillOp(6, 0xFFA8854F),
        bkStrokeOp(7, 0x8CFFFFFF, 1.8, round), bkInkOp(3, 2.2), bkInkOp(4, 2.2), bkInkOp(5, 2.2),
    });
}

void paintBtQuadratPerspFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btQuadratPerspFront();
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xFFA8854F), bkFillOp(1, 0xFFC9A46A), bkStrokeOp(2, 0x80FFFFFF, 1.8, round),
        bkInkOp(3, 2.2), bkInkOp(1, 2.2), bkFillOp(4, 0xFF59626A), bkFillOp(5, 0xFF59626A),
    });
}

void paintBtPeg(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btPeg();
    bkSoftOval(p, look, QRectF(QPointF(-11, -2.4), QPointF(15, 4.4)), 0x332A1F1D, 2);
    bkGradFill(p, look, s[0], btWood(), QRectF(QPointF(-6, -74), QPointF(6, 0)));
    bkPaintOps(p, look, s, {
        bkFillOp(1, 0xFFF0662B), bkStrokeOp(2, 0x80FFFFFF, 1.8, round), bkInkOp(3, 2.2),
        bkInkOp(4, 1.3, 0.7), bkFillOp(5, 0xFFB9A27E), bkInkOp(5, 1.2, 0.5, roundJoin),
    });
}

std::vector<const BkShapes*> bkToolsShapeLists()
{
    return {&btLightCone(),        &btLampHeadOff(),       &btLampHeadOn(),
            &btFieldBrush(),       &btPhmeter(),           &btPhProbe(),
            &btQuadratPerspBack(), &btQuadratPerspFront(), &btPeg()};
}

}  // namespace zirvel::bio
