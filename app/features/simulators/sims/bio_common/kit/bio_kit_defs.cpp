#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/common/model/lab_numerals.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

const BkShapes& bkBackShapes()
{
    static const BkShapes shapes(
        "_bkBack", {
                       "M-59,-140 L-59,-18 Q-59,0 -41,0 L41,0 Q59,0 59,-18 L59,-140 Z",
                       "O0 -140 59 8",
                       "M-59,-140 A59,8 0 0 1 59,-140",
                   });
    return shapes;
}

const BkShapes& bkFrontShapes()
{
    static const BkShapes shapes(
        "_bkFront", {
                        "M-55,-140 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-140 Z",
                        "M-48,-124 Q-51,-78 -48,-30",
                        "M-39,-118 L-39,-56",
                        "M49,-116 L49,-36",
                        "M-55,-140 L-55,-19 Q-55,-4 -40,-4 L40,-4 Q55,-4 55,-19 L55,-140",
                        "M-59,-140 L-59,-18 Q-59,0 -41,0 L41,0 Q59,0 59,-18 L59,-140",
                        "M-59,-140 A59,8 0 0 0 59,-140",
                        "M-58,-141 q-8,-2 -10,-7 q7,0 12,4",
                    });
    return shapes;
}

const BkShapes& bkTicksShapes()
{
    static const BkShapes shapes("_bkTicks",
                                 {"M16,-30 h18 M22,-52 h12 M16,-74 h18 M22,-96 h12 M16,-118 h18"});
    return shapes;
}

const BkShapes& bkClipShapes()
{
    static const BkShapes shapes(
        "_bkClip", {"M-55,-146 L-55,-18 Q-55,-4 -41,-4 L41,-4 Q55,-4 55,-18 L55,-146 Z"});
    return shapes;
}

const BkShapes& hpPlateShapes()
{
    static const BkShapes shapes("_hpPlate", {
                                                 "R-62 -4 12 5 2 2",
                                                 "R50 -4 12 5 2 2",
                                                 "R-72 -26 144 23 6 6",
                                                 "M-64,-21 h128",
                                                 "R-64 -34 128 9 3 3",
                                                 "O-50 -14 6.5 6.5",
                                                 "M-50,-14 l3.5,-4",
                                                 "O52 -14 3.2 3.2",
                                             });
    return shapes;
}

const BkShapes& nkSteamShapes()
{
    static const BkShapes shapes("_nkSteam",
                                 {
                                     "M-3,-20 q-4,-6 0,-12 q4,-6 0,-12 M8,-38 q-4,-6 0,-12 q4,-6 "
                                     "0,-12 M-12,-40 q-3,-5 0,-10 q3,-5 0,-10",
                                 });
    return shapes;
}

const BkShapes& nkThermoShapes()
{
    static const BkShapes shapes(
        "_nkThermo",
        {
            "R-4.5 -132 9 122 4.5 4.5",
            "M5,-120 h5 M5,-106 h3.5 M5,-92 h5 M5,-78 h3.5 M5,-64 h5 M5,-50 h3.5 M5,-36 h5",
            "O0 -8 8 8",
            "O-2.5 -10.5 2 2",
        });
    return shapes;
}

const BkShapes& nkBubShapes()
{
    static const BkShapes shapes("_nkBub", {
                                               "O0 0 4 4",
                                               "M-2.6,-0.8 A2.7,2.7 0 0 1 0.8,-2.6",
                                           });
    return shapes;
}

const BkShapes& nkDropShapes()
{
    static const BkShapes shapes(
        "_nkDrop", {
                       "M0,-13 C1.5,-9 5,-5.5 5,-2 A5,5 0 0 1 -5,-2 C-5,-5.5 -1.5,-9 0,-13 Z",
                       "M-2.8,-2.5 A2.8,2.8 0 0 0 -0.6,0.8",
                   });
    return shapes;
}

const BkShapes& nkSedShapes()
{
    static const BkShapes shapes("_nkSed",
                                 {
                                     "M-55,2 L-55,-12 Q-46,-20 -36,-14 Q-26,-9 -16,-15 Q-6,-20 "
                                     "4,-14 Q14,-9 24,-15 Q34,-20 44,-14 Q50,-11 55,-13 L55,2 Z",
                                     "O-42 -5 1.2 1.2",
                                     "O-27 -2 1 1",
                                     "O-12 -7 1.1 1.1",
                                     "O2 -3 1.2 1.2",
                                     "O17 -6 1 1",
                                     "O31 -2 1.1 1.1",
                                     "O45 -6 1.2 1.2",
                                     "M-34,-9 l4,-1.2 M-4,-10 l4,-1.2 M28,-9 l4,-1.2",
                                 });
    return shapes;
}

const BkShapes& ttBackShapes()
{
    static const BkShapes shapes("_ttBack", {
                                                "M-15,-128 L-15,-15 A15,15 0 0 0 15,-15 L15,-128 Z",
                                                "M-17,-128 A17,3.5 0 0 1 17,-128",
                                            });
    return shapes;
}

const BkShapes& ttFrontShapes()
{
    static const BkShapes shapes("_ttFront",
                                 {
                                     "M-12,-128 L-12,-15 A12,12 0 0 0 12,-15 L12,-128 Z",
                                     "M-8,-116 L-8,-24",
                                     "M9,-104 L9,-30",
                                     "M-15,-128 L-15,-15 A15,15 0 0 0 15,-15 L15,-128",
                                     "M-17,-128 A17,3.5 0 0 0 17,-128",
                                 });
    return shapes;
}

const BkShapes& stStandShapes()
{
    static const BkShapes shapes("_stStand", {
                                                 "R-55 -340 6 332 0 0",
                                                 "R-80 -10 160 10 3 3",
                                                 "M-74,-7 h148",
                                             });
    return shapes;
}

const BkShapes& stClampShapes()
{
    static const BkShapes shapes("_stClamp", {
                                                 "R-44 -3 34 6 2 2",
                                                 "R-61 -9 18 18 3.5 3.5",
                                                 "O-52 0 2.6 2.6",
                                                 "R-13 -5.5 26 11 5.5 5.5",
                                             });
    return shapes;
}

const BkShapes& flBackShapes()
{
    static const BkShapes shapes(
        "_flBack",
        {
            "M-17,-150 L-17,-113 Q-17,-104 -22,-94 L-55,-26 Q-60.5,-12 -53,-4 Q-49,0 -41,0 L41,0 "
            "Q49,0 53,-4 Q60.5,-12 55,-26 L22,-94 Q17,-104 17,-113 L17,-150 Z",
            "M-19,-150 A19,4 0 0 1 19,-150",
        });
    return shapes;
}

const BkShapes& flFrontShapes()
{
    static const BkShapes shapes(
        "_flFront",
        {
            "M-13,-150 L-13,-113 Q-13,-105 -18,-96 L-51,-25 Q-56,-12 -49,-7 Q-46,-4 -39,-4 L39,-4 "
            "Q46,-4 49,-7 Q56,-12 51,-25 L18,-96 Q13,-105 13,-113 L13,-150 Z",
            "M-42,-30 L-20,-78",
            "M-8,-140 L-8,-112",
            "M44,-30 L30,-60",
            "M-17,-150 L-17,-113 Q-17,-104 -22,-94 L-55,-26 Q-60.5,-12 -53,-4 Q-49,0 -41,0 L41,0 "
            "Q49,0 53,-4 Q60.5,-12 55,-26 L22,-94 Q17,-104 17,-113 L17,-150",
            "M-19,-150 A19,4 0 0 0 19,-150",
            "M-19,-150 l-2,2.5 M19,-150 l2,2.5",
        });
    return shapes;
}

const BkShapes& rkBackShapes()
{
    static const BkShapes shapes("_rkBack", {
                                                "R-74 -10 148 10 2 2",
                                                "R-70 -74 8 66 0 0",
                                                "R62 -74 8 66 0 0",
                                            });
    return shapes;
}

const BkShapes& rkFrontShapes()
{
    static const BkShapes shapes("_rkFront", {
                                                 "R-76 -78 152 11 3 3",
                                                 "M-70,-75 h140",
                                             });
    return shapes;
}

const BkShapes& trBackShapes()
{
    static const BkShapes shapes(
        "_trBack", {
                       "M-114,-70 L-108,-11 Q-107,0 -96,0 L96,0 Q107,0 108,-11 L114,-70 Z",
                       "O0 -70 114 11",
                       "M-114,-70 A114,11 0 0 1 114,-70",
                   });
    return shapes;
}

const BkShapes& trFrontShapes()
{
    static const BkShapes shapes(
        "_trFront", {
                        "M-110,-70 L-104,-13 Q-103,-4 -94,-4 L94,-4 Q103,-4 104,-13 L110,-70 Z",
                        "M-102,-58 Q-100,-34 -96,-14",
                        "M101,-56 L97,-20",
                        "M-114,-70 L-108,-11 Q-107,0 -96,0 L96,0 Q107,0 108,-11 L114,-70",
                        "M-114,-70 A114,11 0 0 0 114,-70",
                    });
    return shapes;
}

const BkShapes& ttClipShapes()
{
    static const BkShapes shapes("_ttClip", {
                                                "M-12,-134 L-12,-15 A12,12 0 0 0 12,-15 L12,-134 Z",
                                            });
    return shapes;
}

const BkShapes& flClipShapes()
{
    static const BkShapes shapes(
        "_flClip",
        {
            "M-13,-156 L-13,-113 Q-13,-105 -18,-96 L-51,-25 Q-56,-12 -49,-7 Q-46,-4 -39,-4 L39,-4 "
            "Q46,-4 49,-7 Q56,-12 51,-25 L18,-96 Q13,-105 13,-113 L13,-156 Z",
        });
    return shapes;
}

const BkShapes& trClipShapes()
{
    static const BkShapes shapes(
        "_trClip", {
                       "M-110,-78 L-104,-13 Q-103,-4 -94,-4 L94,-4 Q103,-4 104,-13 L110,-78 Z",
                   });
    return shapes;
}

const BkGradient& nkBubble()
{
    static const BkGradient g{true,        0.5, 0.5, 0.5, 0, {0x1AFFFFFF, 0x38FFFFFF, 0xD9FFFFFF},
                              {0, 0.72, 1}};
    return g;
}

const BkGradient& rkWood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFE7BE86, 0xFFC99A5E}, {0, 1}};
    return g;
}

}  // namespace

void bkGroundShadow(QPainter& p, const BioKitLook& look)
{
    bkSoftOval(p, look, QRectF(QPointF(-64, -4), QPointF(64, 8)), 0x332A1F1D, 4);
}

void paintBkBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bkBackShapes();
    bkGroundShadow(p, look);
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkFill(p, look, s[1], 0x8CEAF5FA);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::butt);
}

void paintBkFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bkFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-55, -140), QPointF(55, -4)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0x73FFFFFF, 2, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, s[4], 1, 0.16, bk_style::butt);
    bkInk(p, look, s[5], 2.6, 1, bk_style::round);
    bkInk(p, look, s[6], 2.4, 1, bk_style::butt);
    bkFill(p, look, s[7], 0xFFEAF5FA);
    bkInk(p, look, s[7], 2.2, 1, bk_style::roundJoin);
}

void paintBkTicks(QPainter& p, const BioKitLook& look)
{
    bkInk(p, look, bkTicksShapes()[0], 1.3, 0.55, bk_style::roundCap);
}

const QPainterPath& bkClip()
{
    return bkClipShapes()[0];
}

void paintHpPlate(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = hpPlateShapes();
    p.save();
    p.scale(1.25, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], kBkInk);
    bkFill(p, look, s[1], kBkInk);
    bkFill(p, look, s[2], 0xFFEEF1F3);
    bkInk(p, look, s[2], 2.4, 1, bk_style::butt);
    bkStroke(p, look, s[3], 0xFFFFFFFF, 2, bk_style::roundCap);
    bkFill(p, look, s[4], 0xFF3A3F45);
    bkInk(p, look, s[4], 2.2, 1, bk_style::butt);
    bkFill(p, look, s[5], 0xFF59626A);
    bkInk(p, look, s[5], 1.8, 1, bk_style::butt);
    bkStroke(p, look, s[6], 0xFFFFFFFF, 1.6, bk_style::roundCap);
    bkFill(p, look, s[7], 0xFFF0662B);
    bkInk(p, look, s[7], 1.4, 1, bk_style::butt);
}

void paintNkShadow(QPainter& p, const BioKitLook& look)
{
    bkGroundShadow(p, look);
}

void paintNkSmoke(QPainter& p, const BioKitLook& look)
{
    bkSoftOval(p, look, QRectF(QPointF(-8, -18), QPointF(8, -2)), 0xB28C939A, 4);
    bkSoftOval(p, look, QRectF(QPointF(-5, -38), QPointF(19, -18)), 0x8C8C939A, 4);
    bkSoftOval(p, look, QRectF(QPointF(-20, -60), QPointF(12, -36)), 0x668C939A, 4);
    bkSoftOval(p, look, QRectF(QPointF(-11, -80), QPointF(27, -56)), 0x408C939A, 4);
}

void paintNkSteam(QPainter& p, const BioKitLook& look)
{
    paintNkSteamOvals(p, look, [&](const QRectF&, const std::function<void(QPainter&)>& draw) { draw(p); });
}

void paintNkSteamOvals(QPainter& p, const BioKitLook& look, const NkOvalSink& oval)
{
    const BkShapes& s = nkSteamShapes();
    const struct {
        QRectF rect;
        QRgb colour;
    } ovals[] = {
        {QRectF(QPointF(-11, -18), QPointF(7, -2)), 0xE6FFFFFF},
        {QRectF(QPointF(-6, -36), QPointF(18, -16)), 0xBFFFFFFF},
        {QRectF(QPointF(-20, -55), QPointF(10, -33)), 0x8CFFFFFF},
        {QRectF(QPointF(-11, -73), QPointF(23, -51)), 0x52FFFFFF},
    };
    constexpr double kBlur = 4;
    for (const auto& o : ovals)
        oval(o.rect.adjusted(-2 * kBlur - 1, -2 * kBlur - 1, 2 * kBlur + 1, 2 * kBlur + 1),
             [&](QPainter& q) { bkSoftOval(q, look, o.rect, o.colour, kBlur); });
    bkSoftStroke(p, look, s[0], 0x598FA9B8, 1.4, 2, bk_style::roundCap);
}

void paintNkThermo(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = nkThermoShapes();
    bkFill(p, look, s[0], 0xFFF4FAFD);
    bkInk(p, look, s[0], 2, 1, bk_style::butt);
    bkInk(p, look, s[1], 1.2, 0.55, bk_style::roundCap);
    bkFill(p, look, s[2], 0xFFD94B3D);
    bkInk(p, look, s[2], 2, 1, bk_style::butt);
    bkFill(p, look, s[3], 0xB2FFFFFF);
}

void paintNkBub(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = nkBubShapes();
    bkGradFill(p, look, s[0], nkBubble(), QRectF(QPointF(-4, -4), QPointF(4, 4)));
    bkStroke(p, look, s[0], 0x612A1F1D, 0.9, bk_style::butt);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 1.1, bk_style::roundCap);
}

void paintNkDrop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = nkDropShapes();
    bkInkFill(p, look, s[0]);
    bkStroke(p, look, s[0], 0x802A1F1D, 1, bk_style::butt);
    bkStroke(p, look, s[1], 0xCCFFFFFF, 1.1, bk_style::roundCap);
}

void paintNkSed(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = nkSedShapes();
    bkInkFill(p, look, s[0]);
    bkStroke(p, look, s[0], 0x472A1F1D, 1, bk_style::butt);
    bkFill(p, look, s[1], 0x292A1F1D);
    bkFill(p, look, s[2], 0x292A1F1D);
    bkFill(p, look, s[3], 0x292A1F1D);
    bkFill(p, look, s[4], 0x292A1F1D);
    bkFill(p, look, s[5], 0x292A1F1D);
    bkFill(p, look, s[6], 0x292A1F1D);
    bkFill(p, look, s[7], 0x292A1F1D);
    bkStroke(p, look, s[8], 0x80FFFFFF, 1.2, bk_style::roundCap);
}

void paintTtBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = ttBackShapes();
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkInk(p, look, s[1], 1.2, 0.45, bk_style::butt);
}

void paintTtFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = ttFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-12, -128), QPointF(12, -3)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 3, bk_style::roundCap);
    bkStroke(p, look, s[2], 0x596FA6C0, 2, bk_style::roundCap);
    bkInk(p, look, s[3], 2.4, 1, bk_style::round);
    bkInk(p, look, s[4], 2.2, 1, bk_style::roundCap);
}

void paintStStand(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = stStandShapes();
    bkSoftOval(p, look, QRectF(QPointF(-86, -4), QPointF(86, 8)), 0x332A1F1D, 4);
    bkGradFill(p, look, s[0], bkMetal(), QRectF(QPointF(-55, -340), QPointF(-49, -8)));
    bkInk(p, look, s[0], 2, 1, bk_style::butt);
    bkFill(p, look, s[1], 0xFF59626A);
    bkInk(p, look, s[1], 2.4, 1, bk_style::butt);
    bkStroke(p, look, s[2], 0x47FFFFFF, 1.6, bk_style::roundCap);
}

void paintStClamp(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = stClampShapes();
    bkGradFill(p, look, s[0], bkMetal(), QRectF(QPointF(-44, -3), QPointF(-10, 3)));
    bkInk(p, look, s[0], 1.8, 1, bk_style::butt);
    bkFill(p, look, s[1], 0xFF59626A);
    bkInk(p, look, s[1], 2, 1, bk_style::butt);
    bkFill(p, look, s[2], 0xFFC9CED3);
    bkInk(p, look, s[2], 1.2, 1, bk_style::butt);
    bkGradFill(p, look, s[3], bkMetal(), QRectF(QPointF(-13, -5.5), QPointF(13, 5.5)));
    bkInk(p, look, s[3], 2, 1, bk_style::butt);
}

void paintFlBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = flBackShapes();
    bkGroundShadow(p, look);
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkInk(p, look, s[1], 1.3, 0.45, bk_style::butt);
}

void paintFlFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = flFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-53.0625, -150), QPointF(53.0625, -4)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xB2FFFFFF, 2.5, bk_style::roundCap);
    bkStroke(p, look, s[3], 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, s[4], 2.6, 1, bk_style::round);
    bkInk(p, look, s[5], 2.4, 1, bk_style::butt);
    bkInk(p, look, s[6], 2.4, 1, bk_style::roundCap);
}

void paintRkBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = rkBackShapes();
    bkSoftOval(p, look, QRectF(QPointF(-80, -3), QPointF(80, 7)), 0x2E2A1F1D, 4);
    bkGradFill(p, look, s[0], rkWood(), QRectF(QPointF(-74, -10), QPointF(74, 0)));
    bkInk(p, look, s[0], 2.2, 1, bk_style::butt);
    bkGradFill(p, look, s[1], rkWood(), QRectF(QPointF(-70, -74), QPointF(-62, -8)));
    bkInk(p, look, s[1], 2, 1, bk_style::butt);
    bkGradFill(p, look, s[2], rkWood(), QRectF(QPointF(62, -74), QPointF(70, -8)));
    bkInk(p, look, s[2], 2, 1, bk_style::butt);
}

void paintRkFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = rkFrontShapes();
    bkGradFill(p, look, s[0], rkWood(), QRectF(QPointF(-76, -78), QPointF(76, -67)));
    bkInk(p, look, s[0], 2.2, 1, bk_style::butt);
    bkStroke(p, look, s[1], 0x73FFFFFF, 2, bk_style::roundCap);
}

void paintTrBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = trBackShapes();
    p.save();
    p.scale(1.85, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkFill(p, look, s[1], 0x80EAF5FA);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::butt);
}

void paintTrFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = trFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-110, -70), QPointF(110, -4)), 0.8);
    bkStroke(p, look, s[1], 0xD9FFFFFF, 5, bk_style::roundCap);
    bkStroke(p, look, s[2], 0x596FA6C0, 3, bk_style::roundCap);
    bkInk(p, look, s[3], 2.6, 1, bk_style::round);
    bkInk(p, look, s[4], 2.4, 1, bk_style::butt);
}

const QPainterPath& ttClip()
{
    return ttClipShapes()[0];
}

const QPainterPath& flClip()
{
    return flClipShapes()[0];
}

const QPainterPath& trClip()
{
    return trClipShapes()[0];
}

void bkNumeral(QPainter& p, const BioKitLook& look, const QString& text, QRgb colour, double x)
{
    const double s = bioKitCanvasScale(p);
    const double onScreen = 7 * s;
    if (!(onScreen > 0) || 1.5 * onScreen < 12.5)
        return;
    const LabNumeral numeral =
        labNumeral(text, bkA(colour, look.alpha()), std::max(onScreen, 12.5));
    p.save();
    p.translate(x, 20.5);
    p.scale(1 / s, 1 / s);
    numeral->box.paint(&p, QPointF(-numeral->box.size().width() / 2, -numeral->box.firstBaseline()),
                       numeral->color);
    p.restore();
}

std::vector<const BkShapes*> bkDefsShapeLists()
{
    return {&bkBackShapes(),  &bkFrontShapes(), &bkTicksShapes(),  &bkClipShapes(),
            &hpPlateShapes(), &nkSteamShapes(), &nkThermoShapes(), &nkBubShapes(),
            &nkDropShapes(),  &nkSedShapes(),   &ttBackShapes(),   &ttFrontShapes(),
            &stStandShapes(), &stClampShapes(), &flBackShapes(),   &flFrontShapes(),
            &rkBackShapes(),  &rkFrontShapes(), &trBackShapes(),   &trFrontShapes(),
            &ttClipShapes(),  &flClipShapes(),  &trClipShapes()};
}

}  // namespace zirvel::bio
