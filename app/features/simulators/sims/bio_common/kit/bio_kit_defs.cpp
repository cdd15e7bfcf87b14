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
    return {&bkBackShapes(), &bkFrontShapes(), &bkTicksShapes(), &bkClipShapes(), &hpPlateShapes()};
}

}  // namespace zirvel::bio
