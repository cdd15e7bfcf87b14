// The figures of bio_kit_figure.h for the seated subject, the pupil at the desk, the hands of the
// ruler drop and the forearm skin.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

// The file's shape lists, one per figure or part of one.
enum class Seated {
    pupilSil,
    pupilClip,
    pupil,
    desk,
    segForearmSil,
    segForearmClip,
    segForearm,
    seatedSil,
    seatedClip,
    seated,
    stool,
    handReadyFront,
    handCaughtFront,
    handReadyBackSil,
    handReadyBackClip,
    handReadyBack,
    handCaughtBackSil,
    handCaughtBackClip,
    handCaughtBack,
    handPinchFront,
    handPinchBackSil,
    handPinchBackClip,
    handPinchBack,
    armForeSil,
    armForeClip,
    armFore,
    count
};

const BkShapes& seatedShapes(Seated list)
{
    static const BkShapes lists[int(Seated::count)] = {
        {"_bhPupilSil",
         {
             "M-20,-47 L-20,-58 Q-20,-66 -10,-68 L-6,-69 L-6,-72 Q-12,-76 -12,-82 Q-12,-93 0,-93 "
             "Q12,-93 12,-82 Q12,-76 6,-72 L6,-69 L10,-68 Q20,-66 20,-58 L20,-47 Z",
         }},
        {"_bhPupilClip",
         {
             "M-20,-47 L-20,-58 Q-20,-66 -10,-68 L-6,-69 L-6,-72 Q-12,-76 -12,-82 Q-12,-93 0,-93 "
             "Q12,-93 12,-82 Q12,-76 6,-72 L6,-69 L10,-68 Q20,-66 20,-58 L20,-47 Z",
         }},
        {"_bhPupil",
         {
             "M-14,-62 L-15,-50 M14,-62 L15,-50",
             "M-26,-55 L-6,-55 Q-3,-55 -3,-52 Q-3,-49 -6,-49 L-26,-49 Z",
             "M-26,-55 L-6,-55 Q-3,-55 -3,-52 Q-3,-49 -6,-49 L-26,-49",
             "M26,-55 L6,-55 Q3,-55 3,-52 Q3,-49 6,-49 L26,-49 Z",
             "M26,-55 L6,-55 Q3,-55 3,-52 Q3,-49 6,-49 L26,-49",
         }},
        {"_bhDesk",
         {
             "M-31,-48 V-1 M31,-48 V-1",
             "R-28 -48 56 34 0 0",
             "M-24,-44 H24",
             "M-32.5,-56.5 H32.5 L35.5,-51 H-35.5 Z",
             "R-35.5 -51 71 4.4 1.2 1.2",
         }},
        {"_bhSegForearmSil",
         {
             "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.6,40 Q-6.8,46 "
             "-6.2,54 Q-5,62.6 0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 Z",
         }},
        {"_bhSegForearmClip",
         {
             "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.6,40 Q-6.8,46 "
             "-6.2,54 Q-5,62.6 0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 Z",
         }},
        {"_bhSegForearm",
         {
             "M-5.6,0 L-4.6,40 Q-6.8,46 -6.2,54 Q-5,62.6 "
             "0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 L5.6,0",
             "M-4,52 h3 M1,53 h3",
         }},
        {"_bhSeatedSil",
         {
             "M-6,-205 Q10,-205 12,-190 Q14,-176 6,-172 L8,-166 Q26,-160 28.7,-140 L26,-100 "
             "Q24,-80 "
             "10,-80 L-46,-80 Q-53.5,-80 -53.5,-88 Q-53.5,-96 -46,-98 L-12,-104 L-8,-160 L-10,-172 "
             "Q-22,-176 -22,-190 Q-22,-205 -6,-205 Z",
         }},
        {"_bhSeatedClip",
         {
             "M-6,-205 Q10,-205 12,-190 Q14,-176 6,-172 L8,-166 Q26,-160 28.7,-140 L26,-100 "
             "Q24,-80 "
             "10,-80 L-46,-80 Q-53.5,-80 -53.5,-88 Q-53.5,-96 -46,-98 L-12,-104 L-8,-160 L-10,-172 "
             "Q-22,-176 -22,-190 Q-22,-205 -6,-205 Z",
         }},
        {"_bhSeated",
         {
             "M-40,-93 C-30,-95.4 -20,-97 -12,-98 M-7,-126 C-7.6,-136 -6.6,-144 -4.6,-150",
         }},
        {"_bhStool",
         {
             "M-3,-74 L-4,-1 M3,-74 L4,-1",
             "M-17,-74 L-25.5,-1.5 M17,-74 L25.5,-1.5",
             "M-22,-30 L22,-30",
             "R-26 -80 52 7 3.4 3.4",
             "M-22,-78.2 H20",
         }},
        {"_bhHandReadyFront",
         {
             "M-95.8,-20 Q-80,-48.7 -50,-44 Q-20,-40 3.5,-20 Q3.5,0.4 -10,0.4 "
             "L-90,0.4 Q-95.8,0 -95.8,-20 Z",
             "M-90,0.4 Q-95.8,0 -95.8,-20 Q-80,-48.7 -50,-44 Q-20,-40 3.5,-20",
             "M-40,-30 Q-30,-26 -20,-28",
         }},
        {"_bhHandCaughtFront",
         {
             "M-95.1,-14 Q-80,-37.2 -50,-34 Q-20,-30 3.6,-14 Q3.6,1.2 -10,1.2 "
             "L-88,1.2 Q-95.1,0 -95.1,-14 Z",
             "M-88,1.2 Q-95.1,0 -95.1,-14 Q-80,-37.2 -50,-34 Q-20,-30 3.6,-14",
             "M-40,-22 Q-30,-18 -20,-20",
         }},
        {"_bhHandReadyBackSil",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
         }},
        {"_bhHandReadyBackClip",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
         }},
        {"_bhHandReadyBack",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36",
             "M-236,-12 C-190,-13 -150,-12 -112,-11",
             "M-49.47,41.67 L-26.96,19.6 L-18.96,27.6 L-41.47,49.67 Z",
             "M-41.47,49.67 L-49.47,41.67 L-26.96,19.6 L-18.96,27.6",
             "M-46.22,34.62 L-16.99,6.6 L-8.99,14.6 L-38.22,42.62 Z",
             "M-38.22,42.62 L-46.22,34.62 L-16.99,6.6 L-8.99,14.6",
             "M-44.64,23.1 L-10.5,-7.1 L-2.5,0.9 L-36.64,31.1 Z",
             "M-36.64,31.1 L-44.64,23.1 L-10.5,-7.1 L-2.5,0.9",
             "M-44.51,-2.17 L-0.2,-21.1 L7.8,-13.1 L-36.51,5.83 Z",
             "M-36.51,5.83 L-44.51,-2.17 L-0.2,-21.1 L7.8,-13.1",
             "M-44,28 l4,-2 M-42,15 l4,-2 M-41,2 l4,-2 M-41,-12 l4,-2 M-200,6 L-120,8",
         }},
        {"_bhHandCaughtBackSil",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
         }},
        {"_bhHandCaughtBackClip",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
         }},
        {"_bhHandCaughtBack",
         {
             "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36",
             "M-236,-12 C-190,-13 -150,-12 -112,-11",
             "M-49.03,38.71 L-30.9,19.7 L-22.9,27.7 L-41.03,46.71 Z",
             "M-41.03,46.71 L-49.03,38.71 L-30.9,19.7 L-22.9,27.7",
             "M-45.81,31.71 L-20.99,6.7 L-12.99,14.7 L-37.81,39.71 Z",
             "M-37.81,39.71 L-45.81,31.71 L-20.99,6.7 L-12.99,14.7",
             "M-44.18,20.08 L-15.56,-7 L-7.56,1 L-36.18,28.08 Z",
             "M-36.18,28.08 L-44.18,20.08 L-15.56,-7 L-7.56,1",
             "M-44,-10.29 L-2.27,-21.1 L5.73,-13.1 L-36,-2.29 Z",
             "M-36,-2.29 L-44,-10.29 L-2.27,-21.1 L5.73,-13.1",
             "M-44,28 l4,-2 M-42,15 l4,-2 M-41,2 l4,-2 M-41,-12 l4,-2 M-200,6 L-120,8",
         }},
        {"_bhHandPinchFront",
         {
             "M-2.5,0 Q-2.5,-20 20,-40 Q50,-59.2 81.4,-50 L81.4,-30 "
             "Q50,-34 30,-20 Q14,-8 12,0.8 Q4,0.8 -2.5,0 Z",
             "M81.4,-30 Q50,-34 30,-20 Q14,-8 12,0.8 Q4,0.8 -2.5,0 "
             "Q-2.5,-20 20,-40 Q50,-59.2 81.4,-50",
             "O6 -6 4 2.5",
             "M30,-40 q4,3 8,2",
         }},
        {"_bhHandPinchBackSil",
         {
             "M-19.3,0 Q-19.3,-30 10,-50 L200,-121.6 L284.4,-121.6 "
             "L284.4,-60 L60,-10 Q30,1.2 0,1.2 Q-19.3,1.2 -19.3,0 Z",
         }},
        {"_bhHandPinchBackClip",
         {
             "M-19.3,0 Q-19.3,-30 10,-50 L200,-121.6 L284.4,-121.6 "
             "L284.4,-60 L60,-10 Q30,1.2 0,1.2 Q-19.3,1.2 -19.3,0 Z",
         }},
        {"_bhHandPinchBack",
         {
             "M284.4,-121.6 L200,-121.6 L10,-50 Q-19.3,-30 -19.3,0 "
             "Q-19.3,1.2 0,1.2 Q30,1.2 60,-10 L284.4,-60",
             "M20,-30 q6,-4 12,-2 M40,-36 q6,-4 12,-2",
         }},
        {"_bhArmForeSil",
         {
             "M0,-16 C-3.8,-14.4 -8.6,-14 -11.3,-11.3 C-14,-8.6 -16,-3.8 -16,0 C-16,3.8 -14,8.6 "
             "-11.3,11.3 C-8.6,14 -3.8,14.4 0,16 C10,16.7 18.3,18.3 30,18 C41.7,17.7 54.7,15.3 "
             "70,14 C85.3,12.7 108.7,10.9 122,10 C135.3,9.1 141,9.3 150,8.6 C159,7.9 168.3,6.8 "
             "176,6 C183.7,5.2 190.3,4.7 196,4 C201.7,3.3 206.8,2.9 210,1.8 C213.2,0.7 214.7,-0.9 "
             "215.4,-2.4 C216.1,-3.9 215.2,-6 214,-7 C212.8,-8 211,-8.3 208,-8.6 C205,-8.9 "
             "200.3,-8.8 196,-8.8 C191.7,-8.8 188,-8.7 182,-8.8 C176,-8.9 167,-9.2 160,-9.4 "
             "C153,-9.6 146,-9.7 140,-9.8 C134,-9.9 132.3,-9.1 124,-9.8 C115.7,-10.5 102.3,-12.4 "
             "90,-14 C77.7,-15.6 61.7,-18.6 50,-19.4 C38.3,-20.2 28.3,-19.2 20,-18.6 C11.7,-18 "
             "6.7,-16.9 0,-16 Z",
         }},
        {"_bhArmForeClip",
         {
             "M0,-16 C-3.8,-14.4 -8.6,-14 -11.3,-11.3 C-14,-8.6 -16,-3.8 -16,0 C-16,3.8 -14,8.6 "
             "-11.3,11.3 C-8.6,14 -3.8,14.4 0,16 C10,16.7 18.3,18.3 30,18 C41.7,17.7 54.7,15.3 "
             "70,14 C85.3,12.7 108.7,10.9 122,10 C135.3,9.1 141,9.3 150,8.6 C159,7.9 168.3,6.8 "
             "176,6 C183.7,5.2 190.3,4.7 196,4 C201.7,3.3 206.8,2.9 210,1.8 C213.2,0.7 214.7,-0.9 "
             "215.4,-2.4 C216.1,-3.9 215.2,-6 214,-7 C212.8,-8 211,-8.3 208,-8.6 C205,-8.9 "
             "200.3,-8.8 196,-8.8 C191.7,-8.8 188,-8.7 182,-8.8 C176,-8.9 167,-9.2 160,-9.4 "
             "C153,-9.6 146,-9.7 140,-9.8 C134,-9.9 132.3,-9.1 124,-9.8 C115.7,-10.5 102.3,-12.4 "
             "90,-14 C77.7,-15.6 61.7,-18.6 50,-19.4 C38.3,-20.2 28.3,-19.2 20,-18.6 C11.7,-18 "
             "6.7,-16.9 0,-16 Z",
         }},
        {"_bhArmFore",
         {
             "M0,16 C10,16.7 18.3,18.3 30,18 C41.7,17.7 54.7,15.3 70,14 C85.3,12.7 108.7,10.9 "
             "122,10 C135.3,9.1 141,9.3 150,8.6 C159,7.9 168.3,6.8 176,6 C183.7,5.2 190.3,4.7 "
             "196,4 "
             "C201.7,3.3 206.8,2.9 210,1.8 C213.2,0.7 214.7,-0.9 215.4,-2.4 C216.1,-3.9 215.2,-6 "
             "214,-7 C212.8,-8 211,-8.3 208,-8.6 C205,-8.9 200.3,-8.8 196,-8.8 C191.7,-8.8 "
             "188,-8.7 "
             "182,-8.8 C176,-8.9 167,-9.2 160,-9.4 C153,-9.6 146,-9.7 140,-9.8 C134,-9.9 "
             "132.3,-9.1 "
             "124,-9.8 C115.7,-10.5 102.3,-12.4 90,-14 C77.7,-15.6 61.7,-18.6 50,-19.4 C38.3,-20.2 "
             "28.3,-19.2 20,-18.6 C11.7,-18 6.7,-16.9 0,-16",
             "M30,-13 C60,-14 90,-11 118,-7",
             "M182,-2.6 C192,-3.4 202,-3.6 210,-3.2",
             "M132,-9 Q150,-16 175,-12 Q182,-9 180,-4 Q170,4.7 150,2 Q136,0 132,-9 Z",
             "M132,-9 Q150,-16 175,-12 Q182,-9 180,-4 Q170,4.7 150,2",
         }},
    };
    return lists[int(list)];
}

const BkGradient& bhStoolWood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFE7BE86, 0xFFC99A5E}, {0, 1}};
    return g;
}

}  // namespace

const QPainterPath& bhPupilSil()
{
    return seatedShapes(Seated::pupilSil)[0];
}

const QPainterPath& bhPupilClip()
{
    return seatedShapes(Seated::pupilClip)[0];
}

const QPainterPath& bhSegForearmSil()
{
    return seatedShapes(Seated::segForearmSil)[0];
}

const QPainterPath& bhSegForearmClip()
{
    return seatedShapes(Seated::segForearmClip)[0];
}

const QPainterPath& bhSeatedSil()
{
    return seatedShapes(Seated::seatedSil)[0];
}

const QPainterPath& bhSeatedClip()
{
    return seatedShapes(Seated::seatedClip)[0];
}

const QPainterPath& bhHandReadyBackSil()
{
    return seatedShapes(Seated::handReadyBackSil)[0];
}

const QPainterPath& bhHandReadyBackClip()
{
    return seatedShapes(Seated::handReadyBackClip)[0];
}

const QPainterPath& bhHandCaughtBackSil()
{
    return seatedShapes(Seated::handCaughtBackSil)[0];
}

const QPainterPath& bhHandCaughtBackClip()
{
    return seatedShapes(Seated::handCaughtBackClip)[0];
}

const QPainterPath& bhHandPinchBackSil()
{
    return seatedShapes(Seated::handPinchBackSil)[0];
}

const QPainterPath& bhHandPinchBackClip()
{
    return seatedShapes(Seated::handPinchBackClip)[0];
}

const QPainterPath& bhArmForeSil()
{
    return seatedShapes(Seated::armForeSil)[0];
}

const QPainterPath& bhArmForeClip()
{
    return seatedShapes(Seated::armForeClip)[0];
}

void paintBhPupil(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const QPainterPath& sil = bhPupilSil();
    const BkShapes& s = seatedShapes(Seated::pupil);
    bkFill(p, look, sil, colour);
    p.save();
    p.setClipPath(bhPupilClip(), Qt::IntersectClip);
    bkStroke(p, look, sil, 0x241B3A4B, 5, bk_style::butt);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-20.2444, -93), QPointF(20.2444, -47)));
    bkInk(p, look, sil, 2, 1, bk_style::round);
    bkInk(p, look, s[0], 1.4, 0.5, bk_style::round);
    paintBhDesk(p, look);
    bkFill(p, look, s[1], colour);
    bkInk(p, look, s[2], 1.8, 1, bk_style::round);
    bkFill(p, look, s[3], colour);
    bkInk(p, look, s[4], 1.8, 1, bk_style::round);
}

void paintBhDesk(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = seatedShapes(Seated::desk);
    p.save();
    p.scale(0.6, 0.7);
    bkGroundShadow(p, look);
    p.restore();
    bkInk(p, look, s[0], 5, 1, bk_style::roundCap);
    bkStroke(p, look, s[0], 0xFFAEB6BE, 1.6, bk_style::roundCap);
    bkFill(p, look, s[1], 0xFFD9BC94);
    bkInk(p, look, s[1], 2, 1, bk_style::roundJoin);
    bkStroke(p, look, s[2], 0x73FFFFFF, 1.6, bk_style::roundCap);
    bkFill(p, look, s[3], 0xFFE4CBA5);
    bkInk(p, look, s[3], 2, 1, bk_style::roundJoin);
    bkFill(p, look, s[4], 0xFFC9A27A);
    bkInk(p, look, s[4], 2, 1, bk_style::roundJoin);
}

void bh_detail::drawBhSegForearm(QPainter& p, const BioKitLook& look, QRgb body)
{
    const QPainterPath& sil = bhSegForearmSil();
    const BkShapes& s = seatedShapes(Seated::segForearm);
    bkFill(p, look, sil, body);
    p.save();
    p.setClipPath(bhSegForearmClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-6.8, -5.6), QPointF(6.213, 62.6146)));
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[1], 1.2, 0.5, bk_style::round);
}

void bh_detail::drawBhSeated(QPainter& p, const BioKitLook& look, QRgb body)
{
    const QPainterPath& sil = bhSeatedSil();
    const BkShapes& s = seatedShapes(Seated::seated);
    bkFill(p, look, sil, body);
    p.save();
    p.setClipPath(bhSeatedClip(), Qt::IntersectClip);
    bkStroke(p, look, sil, 0x211B3A4B, 7, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-53.5, -205), QPointF(28.725, -80)));
    bkStroke(p, look, s[0], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, sil, 2.4, 1, bk_style::round);
}

void paintBhStool(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = seatedShapes(Seated::stool);
    p.save();
    p.scale(0.48, 0.9);
    bkGroundShadow(p, look);
    p.restore();
    bkInk(p, look, s[0], 3.6, 0.45, bk_style::roundCap);
    bkInk(p, look, s[1], 6.4, 1, bk_style::roundCap);
    bkGradStroke(p, look, s[1], bkMetal(), QRectF(QPointF(-25.5, -74), QPointF(25.5, -1.5)),
                 bk_style::roundCap, 2.8);
    bkInk(p, look, s[2], 5.2, 1, bk_style::roundCap);
    bkStroke(p, look, s[2], 0xFFC9CED4, 1.8, bk_style::roundCap);
    bkFill(p, look, s[3], 0xFFC9B9A6);
    bkGradFill(p, look, s[3], bhStoolWood(), QRectF(QPointF(-26, -80), QPointF(26, -73)), 0.35);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 1.6, bk_style::roundCap);
    bkInk(p, look, s[3], 2.4, 1, bk_style::butt);
}

namespace {

// A hand seen from the front: filled, sheened over `sheen`, outlined, with a crease.
void drawFrontHand(QPainter& p, const BioKitLook& look, QRgb body, Seated list, const QRectF& sheen)
{
    const BkShapes& s = seatedShapes(list);
    bkFill(p, look, s[0], body);
    bkGradFill(p, look, s[0], bkSheen(), sheen);
    bkInk(p, look, s[1], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::round);
}

// The back of a hand round the ruler: its silhouette, shaded inside its clip and sheened, then
// four fingers, each filled, sheened over its box in `fingers` and outlined.
void drawBackHand(QPainter& p, const BioKitLook& look, QRgb body, Seated sil, Seated clip,
                  Seated list, const QRectF (&fingers)[4])
{
    const QPainterPath& outline = seatedShapes(sil)[0];
    const BkShapes& s = seatedShapes(list);
    bkFill(p, look, outline, body);
    p.save();
    p.setClipPath(seatedShapes(clip)[0], Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 10, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, outline, bkSheen(), QRectF(QPointF(-250, -24.1125), QPointF(-33.9515, 42)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    for (int finger = 0; finger < 4; ++finger) {
        const int shape = 2 + 2 * finger;
        bkFill(p, look, s[shape], body);
        bkGradFill(p, look, s[shape], bkSheen(), fingers[finger]);
        bkInk(p, look, s[shape + 1], 2.2, 1, bk_style::round);
    }
    bkInk(p, look, s[10], 1.4, 0.42, bk_style::round);
}

}  // namespace

void bh_detail::drawBhHandReadyFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    drawFrontHand(p, look, body, Seated::handReadyFront,
                  QRectF(QPointF(-95.8, -48.7815), QPointF(3.525, 0.4)));
}

void bh_detail::drawBhHandCaughtFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    drawFrontHand(p, look, body, Seated::handCaughtFront,
                  QRectF(QPointF(-95.1007, -37.2497), QPointF(3.5531, 1.2)));
}

void bh_detail::drawBhHandReadyBack(QPainter& p, const BioKitLook& look, QRgb body)
{
    drawBackHand(p, look, body, Seated::handReadyBackSil, Seated::handReadyBackClip,
                 Seated::handReadyBack,
                 {QRectF(QPointF(-49.9671, 19.1), QPointF(-18.4608, 50.175)),
                  QRectF(QPointF(-46.7208, 6.1), QPointF(-8.4894, 43.1197)),
                  QRectF(QPointF(-45.1403, -7.6), QPointF(-1.9969, 31.5969)),
                  QRectF(QPointF(-45.0071, -21.6), QPointF(8.2969, 6.325))});
}

void bh_detail::drawBhHandCaughtBack(QPainter& p, const BioKitLook& look, QRgb body)
{
    drawBackHand(p, look, body, Seated::handCaughtBackSil, Seated::handCaughtBackClip,
                 Seated::handCaughtBack,
                 {QRectF(QPointF(-49.5297, 19.2), QPointF(-22.4, 47.2127)),
                  QRectF(QPointF(-46.3078, 6.2), QPointF(-12.4924, 40.2106)),
                  QRectF(QPointF(-44.6782, -7.5), QPointF(-7.0643, 28.5778)),
                  QRectF(QPointF(-44.5, -21.6), QPointF(6.2323, -1.7926))});
}

void bh_detail::drawBhHandPinchFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = seatedShapes(Seated::handPinchFront);
    bkFill(p, look, s[0], body);
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-2.5478, -59.2), QPointF(81.4306, 0.825)));
    bkInk(p, look, s[1], 2.4, 1, bk_style::round);
    bkFill(p, look, s[2], 0xD9F7FAFC);
    bkInk(p, look, s[2], 1.4, 0.5, bk_style::butt);
    bkInk(p, look, s[3], 1.4, 0.45, bk_style::round);
}

void bh_detail::drawBhHandPinchBack(QPainter& p, const BioKitLook& look, QRgb body)
{
    const QPainterPath& sil = bhHandPinchBackSil();
    const BkShapes& s = seatedShapes(Seated::handPinchBack);
    bkFill(p, look, sil, body);
    p.save();
    p.setClipPath(bhHandPinchBackClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 9, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-19.3296, -121.6), QPointF(284.4, 1.2197)));
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[1], 1.4, 0.42, bk_style::round);
}

void paintBhArmFore(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhArmForeSil();
    const BkShapes& s = seatedShapes(Seated::armFore);
    bkFill(p, look, sil, 0xFFEEF2F4);
    p.save();
    p.setClipPath(bhArmForeClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 8, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-16, -19.6969), QPointF(215.6453, 18.037)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.3, 0.45, bk_style::round);
    bkFill(p, look, s[3], 0xFFEEF2F4);
    bkGradFill(p, look, s[3], bkSheen(), QRectF(QPointF(131.8986, -16), QPointF(182.0147, 4.7)));
    bkInk(p, look, s[4], 2, 1, bk_style::round);
}

std::vector<const BkShapes*> bhSeatedShapeLists()
{
    std::vector<const BkShapes*> out;
    for (int i = 0; i < int(Seated::count); ++i)
        out.push_back(&seatedShapes(Seated(i)));
    return out;
}

}  // namespace zirvel::bio
