#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

const BkShapes& bgJarBackShapes()
{
    static const BkShapes shapes(
        "_bgJarBack", {
                          "M-50,-160 L-50,-146 C-50,-138 -58,-136 -58,-126 L-58,-14 Q-58,0 -44,0 "
                          "L44,0 Q58,0 58,-14 L58,-126 C58,-136 50,-138 50,-146 L50,-160 Z",
                          "O0 -160 50 6.5",
                          "M-50,-160 A50,6.5 0 0 1 50,-160",
                      });
    return shapes;
}

const BkShapes& bgJarClipShapes()
{
    static const BkShapes shapes(
        "_bgJarClip",
        {
            "M-46.5,-166 L-46.5,-146 C-46.5,-140 -54.5,-137 -54.5,-126 L-54.5,-16 Q-54.5,-4 -42,-4 "
            "L42,-4 Q54.5,-4 54.5,-16 L54.5,-126 C54.5,-137 46.5,-140 46.5,-146 L46.5,-166 Z",
        });
    return shapes;
}

const BkShapes& bgJarFrontShapes()
{
    static const BkShapes shapes(
        "_bgJarFront",
        {
            "M-46.5,-160 L-46.5,-146 C-46.5,-140 -54.5,-137 -54.5,-126 L-54.5,-16 Q-54.5,-4 -42,-4 "
            "L42,-4 Q54.5,-4 54.5,-16 L54.5,-126 C54.5,-137 46.5,-140 46.5,-146 L46.5,-160 Z",
            "M-48,-118 Q-51,-72 -48,-24",
            "M-40,-110 L-40,-56",
            "M49,-112 L49,-30",
            "M-50,-153 Q0,-145 50,-155 M-50,-147 Q0,-139 46,-148",
            "M-50,-160 L-50,-146 C-50,-138 -58,-136 -58,-126 L-58,-14 Q-58,0 -44,0 L44,0 Q58,0 "
            "58,-14 L58,-126 C58,-136 50,-138 50,-146 L50,-160",
            "M-50,-160 A50,6.5 0 0 0 50,-160",
        });
    return shapes;
}

const BkShapes& bgJarLidShapes()
{
    static const BkShapes shapes(
        "_bgJarLid", {
                         "M-53,-176 L-53,-158 Q-53,-152 0,-151 Q53,-152 53,-158 L53,-176 Z",
                         "M30,-176 L30,-151.6 Q48,-152.6 53,-158 L53,-176 Z",
                         "M-40,-172 V-155 M-28,-172 V-153 M-16,-172 V-152 M-4,-172 V-152 M8,-172 "
                         "V-152 M20,-172 V-152 M32,-172 V-153 M44,-172 V-155",
                         "M-46,-168 V-158",
                         "M-53,-176 L-53,-158 Q-53,-152 0,-151 Q53,-152 53,-158 L53,-176",
                         "O0 -176 53 7",
                     });
    return shapes;
}

const BkShapes& bgSpotShapes()
{
    static const BkShapes shapes("_bgSpot", {
                                                "R-66 -76 140 168 9 9",
                                                "R-70 -78 140 168 9 9",
                                                "R-70 -84 140 168 9 9",
                                                "M-60,-82 H60",
                                                "M-68,-72 V72",
                                                "M-70,81 Q-70,90 -61,90 L61,90 Q70,90 70,81",
                                            });
    return shapes;
}

const BkShapes& bgSpotWellShapes()
{
    static const BkShapes shapes("_bgSpotWell", {
                                                    "O0 0 10.5 10.5",
                                                    "M-9.6,0 A9.6,9.6 0 0 1 0,-9.6",
                                                    "M8,0 A8,8 0 0 1 0,8",
                                                });
    return shapes;
}

const BkShapes& bgSpotDropShapes()
{
    static const BkShapes shapes(
        "_bgSpotDrop", {
                           "O0 0 8.6 8.6",
                           "T0.81915 -0.57358 0.57358 0.81915 1.40762 -2.33563;O-3 -3.4 2.6 1.5",
                       });
    return shapes;
}

const BkShapes& bgBungShapes()
{
    static const BkShapes shapes("_bgBung", {
                                                "M-19,-13 L-13,20 Q0,26 13,20 L19,-13 Z",
                                                "M8,-13 L19,-13 L13,20 Q11,21 9,21.5 Z",
                                                "M-14,-6 L-10,15",
                                                "M-19,-13 L-13,20 Q0,26 13,20 L19,-13",
                                                "O0 -13 19 4",
                                            });
    return shapes;
}

const BkShapes& bgBung1hShapes()
{
    static const BkShapes shapes("_bgBung1h", {
                                                  "M0,14 L0,38",
                                                  "M-1.6,16 L-1.6,36",
                                                  "O0 -13 5.4 1.7",
                                              });
    return shapes;
}

const BkShapes& bgJointShapes()
{
    static const BkShapes shapes("_bgJoint", {
                                                 "R-13 -7 26 14 4 4",
                                                 "R-13 1 26 6 3 3",
                                                 "M-10,-3.4 H10",
                                             });
    return shapes;
}

const BkShapes& bgGsBackShapes()
{
    static const BkShapes shapes(
        "_bgGsBack", {
                         "M0,-4.5 L16,-4.5 L16,-17 L200,-17 L200,17 L16,17 L16,4.5 L0,4.5 Z",
                     });
    return shapes;
}

const BkShapes& bgGsPlungerShapes()
{
    static const BkShapes shapes("_bgGsPlunger", {
                                                     "R0 -13 176 26 0 0",
                                                     "R0 -13 9 26 2 2",
                                                     "M14,-8 H170",
                                                     "M9,-13 V13",
                                                     "R176 -4 9 8 0 0",
                                                     "R184 -18 10 36 4 4",
                                                     "M187,-13 V13",
                                                 });
    return shapes;
}

const BkShapes& bgGsFrontShapes()
{
    static const BkShapes shapes(
        "_bgGsFront",
        {
            "R29 -14 169 28 0 0",
            "M34,-10 H190",
            "M2,-2.5 H14",
            "M40,11 H186",
            "M16,-14 H198 M16,14 H198",
            "M32,-17 v11 M62,-17 v11 M92,-17 v11 M122,-17 v11 M152,-17 v11 M182,-17 v11",
            "M47,-17 v6 M77,-17 v6 M107,-17 v6 M137,-17 v6 M167,-17 v6",
            "M0,-4.5 L16,-4.5 L16,-17 L200,-17 M0,4.5 L16,4.5 L16,17 L200,17",
            "O0 0 1.6 4.5",
            "R198 -22 8 44 3 3",
        });
    return shapes;
}

const BkShapes& bgThBackShapes()
{
    static const BkShapes shapes("_bgThBack",
                                 {
                                     "M-16,0 L-16,-24 Q-46,-30 -46,-60 L-46,-160 Q-46,-204 0,-204 "
                                     "Q46,-204 46,-160 L46,-60 Q46,-30 16,-24 L16,0 Z",
                                     "M-10,-2 L-10,-26 Q-39,-32 -39,-60 L-39,-160 Q-39,-197 0,-197 "
                                     "Q39,-197 39,-160 L39,-60 Q39,-32 10,-26 L10,-2 Z",
                                 });
    return shapes;
}

const BkShapes& bgThClipShapes()
{
    static const BkShapes shapes("_bgThClip",
                                 {
                                     "M-10,-2 L-10,-26 Q-39,-32 -39,-60 L-39,-160 Q-39,-197 0,-197 "
                                     "Q39,-197 39,-160 L39,-60 Q39,-32 10,-26 L10,-2 Z",
                                 });
    return shapes;
}

const BkShapes& bgThFrontShapes()
{
    static const BkShapes shapes("_bgThFront",
                                 {
                                     "M-16,0 L-16,-24 Q-46,-30 -46,-60 L-46,-160 Q-46,-204 0,-204 "
                                     "Q46,-204 46,-160 L46,-60 Q46,-30 16,-24 L16,0 Z",
                                     "M-10,-2 L-10,-26 Q-39,-32 -39,-60 L-39,-160 Q-39,-197 0,-197 "
                                     "Q39,-197 39,-160 L39,-60 Q39,-32 10,-26 L10,-2 Z",
                                     "M-42,-70 L-42,-150",
                                     "M-28,-186 Q-16,-194 -4,-196",
                                     "M-12,-6 L-12,-20",
                                     "M-10,-2 L-10,-26 Q-39,-32 -39,-60 L-39,-160 Q-39,-197 0,-197 "
                                     "Q39,-197 39,-160 L39,-60 Q39,-32 10,-26 L10,-2",
                                     "M-16,0 L-16,-24 Q-46,-30 -46,-60 L-46,-160 Q-46,-204 0,-204 "
                                     "Q46,-204 46,-160 L46,-60 Q46,-30 16,-24 L16,0",
                                     "M-16,0 A16,4 0 0 0 16,0 Z",
                                 });
    return shapes;
}

const BkShapes& bgCupBackShapes()
{
    static const BkShapes shapes("_bgCupBack", {
                                                   "M-62,-150 L-43,0 L43,0 L62,-150 Z",
                                                   "O0 -150 62 8",
                                                   "M-62,-150 A62,8 0 0 1 62,-150",
                                                   "M-43,-5 A43,5 0 0 1 43,-5",
                                               });
    return shapes;
}

const BkShapes& bgCupClipShapes()
{
    static const BkShapes shapes("_bgCupClip", {
                                                   "M-61.4,-158 L-41.9,-4 L41.9,-4 L61.4,-158 Z",
                                               });
    return shapes;
}

const BkShapes& bgCupFrontShapes()
{
    static const BkShapes shapes("_bgCupFront", {
                                                    "M-60.4,-150 L-41.9,-4 L41.9,-4 L60.4,-150 Z",
                                                    "M-52,-130 L-40,-24",
                                                    "M-42,-126 L-36,-80",
                                                    "M52,-126 L42,-36",
                                                    "M-60.2,-136 A60.2,7.5 0 0 0 60.2,-136",
                                                    "M-43,-5 A43,5 0 0 0 43,-5",
                                                    "M-62,-150 L-43,0 L43,0 L62,-150",
                                                    "M-40,-143 Q0,-139 40,-143",
                                                    "M-64.5,-150 A64.5,9 0 0 0 64.5,-150",
                                                    "M-64.5,-150 A64.5,9 0 0 1 64.5,-150",
                                                });
    return shapes;
}

const BkShapes& bgCottonPlugShapes()
{
    static const BkShapes shapes("_bgCottonPlug",
                                 {
                                     "M-12,25 L-12,6 Q-19.8,4 -19,-6 Q-18,-18 -6,-21 Q4,-22.8 "
                                     "12,-18 Q21.6,-12 20,0 Q19,6 12,6 L12,25 Z",
                                     "R-12 6 24 19 0 0",
                                     "M10,-12 Q16,-8 14,0",
                                     "M-12,-10 q4,-4 8,0 M-4,-2 q4,-4 8,0 M-14,2 q3,-3 6,0",
                                 });
    return shapes;
}

const BkGradient& bgSheenDown()
{
    static const BkGradient g{
        false, 0, 0, 0, 1, {0x4CFFFFFF, 0x14FFFFFF, 0x001B3A4B, 0x331B3A4B}, {0, 0.18, 0.62, 1.0}};
    return g;
}

const BkGradient& bgTileFace()
{
    static const BkGradient g{false,       0, 0, 1, 1, {0xFFFFFFFF, 0xFFF3F1EC, 0xFFC9CCD1},
                              {0, 0.55, 1}};
    return g;
}

// Silver at both walls, clear between them.
const BkGradient& bgSilveredWall()
{
    static const BkGradient g{false,
                              0,
                              0,
                              1,
                              0,
                              {0xD96E7A83, 0xCCE4E9EC, 0xB2AEB8C0, 0x00FFFFFF, 0x00FFFFFF,
                               0xB2B8C2C9, 0xBFD3DADF, 0xE65F6B74},
                              {0, 0.1, 0.22, 0.3, 0.7, 0.78, 0.9, 1}};
    return g;
}

}  // namespace

const QPainterPath& bgJarClip()
{
    return bgJarClipShapes()[0];
}

const QPainterPath& bgThClip()
{
    return bgThClipShapes()[0];
}

const QPainterPath& bgCupClip()
{
    return bgCupClipShapes()[0];
}

QPointF bgSpotWellCentre(int i)
{
    return QPointF(28 * (i % 4) - 42, 28 * (i / 4) - 56);
}

void paintBgJarBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgJarBackShapes();
    bkGroundShadow(p, look);
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkFill(p, look, s[1], 0x8CEAF5FA);
    bkInk(p, look, s[2], 1.3, 0.45, bk_style::butt);
}

void paintBgJarFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgJarFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-54.5, -160), QPointF(54.5, -4)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0x73FFFFFF, 2, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, s[4], 1.4, 0.35, bk_style::roundCap);
    bkInk(p, look, s[5], 2.6, 1, bk_style::round);
    bkInk(p, look, s[6], 2.4, 1, bk_style::butt);
}

void paintBgJarLid(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const BkShapes& s = bgJarLidShapes();
    bkFill(p, look, s[0], colour);
    bkFill(p, look, s[1], 0x332A1F1D);
    bkStroke(p, look, s[2], 0x402A1F1D, 1.6, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x66FFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[4], 2.4, 1, bk_style::roundJoin);
    bkFill(p, look, s[5], colour);
    bkFill(p, look, s[5], 0x38FFFFFF);
    bkInk(p, look, s[5], 2.4, 1, bk_style::butt);
}

void paintBgSpot(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgSpotShapes();
    bkSoftFill(p, look, s[0], 0x292A1F1D, 4);
    bkFill(p, look, s[1], 0xFFC9CCD1);
    bkGradFill(p, look, s[2], bgTileFace(), QRectF(QPointF(-70, -84), QPointF(70, 84)));
    bkFill(p, look, s[2], 0x8CF4F6F8);
    bkStroke(p, look, s[3], 0xFFFFFFFF, 3, bk_style::roundCap);
    bkStroke(p, look, s[4], 0xCCFFFFFF, 2.4, bk_style::roundCap);
    // Row by row from the top: well i = 4r + c, the grid callers place their drops on.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            p.save();
            p.translate(bgSpotWellCentre(4 * r + c));
            paintBgSpotWell(p, look);
            p.restore();
        }
    }
    bkInk(p, look, s[5], 2.4, 1, bk_style::roundJoin);
    bkInk(p, look, s[2], 2.4, 1, bk_style::butt);
}

void paintBgSpotWell(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgSpotWellShapes();
    bkFill(p, look, s[0], 0xFFE6EAEE);
    bkStroke(p, look, s[1], 0x999AA3AB, 3.6, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xFFFFFFFF, 2.2, bk_style::roundCap);
    bkInk(p, look, s[0], 1.4, 0.5, bk_style::butt);
}

void paintBgSpotDrop(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const BkShapes& s = bgSpotDropShapes();
    bkFill(p, look, s[0], bkA(colour, 0.95));
    bkStroke(p, look, s[0], 0x59FFFFFF, 1.4, bk_style::butt);
    bkFill(p, look, s[1], 0xBFFFFFFF);
}

void paintBgBung(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const BkShapes& s = bgBungShapes();
    bkFill(p, look, s[0], colour);
    bkFill(p, look, s[1], 0x332A1F1D);
    bkStroke(p, look, s[2], 0x4CFFFFFF, 2.6, bk_style::roundCap);
    bkInk(p, look, s[3], 2.4, 1, bk_style::roundJoin);
    bkFill(p, look, s[4], colour);
    bkFill(p, look, s[4], 0x33FFFFFF);
    bkInk(p, look, s[4], 2.2, 1, bk_style::butt);
}

void PaintBgBung1h::operator()(QPainter& p, const BioKitLook& look, BgBung1hColours colours) const
{
    const BkShapes& s = bgBung1hShapes();
    bkInk(p, look, s[0], 10, 1, bk_style::roundCap);
    bkStroke(p, look, s[0], 0xFFE3F1F8, 6, bk_style::roundCap);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 1.3, bk_style::roundCap);
    paintBgBung(p, look, colours.bung);
    bkFill(p, look, s[2], 0xBF2A1F1D);
}

void PaintBgJoint::operator()(QPainter& p, const BioKitLook& look, BgJointColours colours) const
{
    const BkShapes& s = bgJointShapes();
    bkFill(p, look, s[0], colours.rubber);
    bkFill(p, look, s[1], 0x2E2A1F1D);
    bkStroke(p, look, s[2], 0x66FFFFFF, 2, bk_style::roundCap);
    bkInk(p, look, s[0], 2.2, 1, bk_style::butt);
}

void paintBgGsBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgGsBackShapes();
    bkFill(p, look, s[0], 0x57CFE6F1);
}

void paintBgGsPlunger(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgGsPlungerShapes();
    bkFill(p, look, s[0], 0xEBE3ECF0);
    bkGradFill(p, look, s[0], bgSheenDown(), QRectF(QPointF(0, -13), QPointF(176, 13)));
    bkFill(p, look, s[1], 0xFFC3D2DA);
    bkStroke(p, look, s[2], 0xBFFFFFFF, 2.2, bk_style::roundCap);
    bkInk(p, look, s[3], 1, 0.3, bk_style::butt);
    bkInk(p, look, s[0], 1.8, 1, bk_style::butt);
    bkFill(p, look, s[4], 0xFFE3ECF0);
    bkInk(p, look, s[4], 1.8, 1, bk_style::butt);
    bkFill(p, look, s[5], 0xFFDCEEF6);
    bkInk(p, look, s[5], 2.2, 1, bk_style::butt);
    bkStroke(p, look, s[6], 0xCCFFFFFF, 1.6, bk_style::roundCap);
}

void paintBgGsFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgGsFrontShapes();
    bkGradFill(p, look, s[0], bgSheenDown(), QRectF(QPointF(29, -14), QPointF(198, 14)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 3.5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xCCFFFFFF, 1.4, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x596FA6C0, 2.5, bk_style::roundCap);
    bkInk(p, look, s[4], 1, 0.16, bk_style::butt);
    bkInk(p, look, s[5], 1.3, 0.6, bk_style::roundCap);
    bkInk(p, look, s[6], 1.1, 0.45, bk_style::roundCap);
    bkInk(p, look, s[7], 2.4, 1, bk_style::round);
    bkFill(p, look, s[8], 0xFFEAF5FA);
    bkInk(p, look, s[8], 1.6, 1, bk_style::butt);
    bkFill(p, look, s[9], 0x8CDCEEF6);
    bkInk(p, look, s[9], 2.2, 1, bk_style::butt);
}

void paintBgThBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgThBackShapes();
    bkFill(p, look, s[0], 0x4CCFE6F1);
    bkFill(p, look, s[1], 0x73F7F8F4);
}

void paintBgThFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgThFrontShapes();
    bkGradFill(p, look, s[0], bgSilveredWall(), QRectF(QPointF(-46, -204), QPointF(46, 0)));
    bkGradFill(p, look, s[1], bkSheen(), QRectF(QPointF(-39, -197), QPointF(39, -2)), 0.55);
    bkStroke(p, look, s[2], 0xE6FFFFFF, 3.5, bk_style::roundCap);
    bkStroke(p, look, s[3], 0xB2FFFFFF, 2.4, bk_style::roundCap);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 2, bk_style::roundCap);
    bkInk(p, look, s[5], 1.6, 0.55, bk_style::roundJoin);
    bkInk(p, look, s[6], 2.6, 1, bk_style::roundJoin);
    bkFill(p, look, s[7], 0xFFE6EDF1);
    bkInk(p, look, s[7], 2.4, 1, bk_style::butt);
}

void PaintBgCupBack::operator()(QPainter& p, const BioKitLook& look, BgCupColours colours) const
{
    const BkShapes& s = bgCupBackShapes();
    p.save();
    p.scale(0.85, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], bkA(colours.cup, 0.55));
    bkFill(p, look, s[1], 0x99F6FBFD);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::butt);
    bkInk(p, look, s[3], 1, 0.2, bk_style::butt);
}

void paintBgCupFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgCupFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-60.4, -150), QPointF(60.4, -4)), 0.75);
    bkStroke(p, look, s[1], 0xD9FFFFFF, 4.5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0x66FFFFFF, 2, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, s[4], 1.2, 0.22, bk_style::butt);
    bkInk(p, look, s[5], 1.1, 0.25, bk_style::butt);
    bkInk(p, look, s[6], 2.4, 1, bk_style::round);
    bkStroke(p, look, s[7], 0xB2FFFFFF, 3.6, bk_style::butt);
    bkInk(p, look, s[8], 2.4, 1, bk_style::butt);
    bkInk(p, look, s[9], 1.8, 1, bk_style::butt);
}

void paintBgCottonPlug(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgCottonPlugShapes();
    bkFill(p, look, s[0], 0xFFFFFFFF);
    bkFill(p, look, s[1], 0x59B9C9D1);
    bkStroke(p, look, s[2], 0xCCB9C9D1, 2, bk_style::roundCap);
    bkStroke(p, look, s[3], 0xB2B9C9D1, 1.4, bk_style::roundCap);
    bkInk(p, look, s[0], 2, 1, bk_style::roundJoin);
}

std::vector<const BkShapes*> bgShapeLists()
{
    std::vector<const BkShapes*> out{
        &bgJarBackShapes(), &bgJarClipShapes(),  &bgJarFrontShapes(), &bgJarLidShapes(),
        &bgSpotShapes(),    &bgSpotWellShapes(), &bgSpotDropShapes(), &bgBungShapes(),
        &bgBung1hShapes(),  &bgJointShapes(),    &bgGsBackShapes(),   &bgGsPlungerShapes(),
        &bgGsFrontShapes(), &bgThBackShapes(),   &bgThClipShapes(),   &bgThFrontShapes(),
        &bgCupBackShapes(), &bgCupClipShapes(),  &bgCupFrontShapes(), &bgCottonPlugShapes()};
    const auto more = bgBenchShapeLists();
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

}  // namespace zirvel::bio
