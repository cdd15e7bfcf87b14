#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

const BkShapes& bhHeadFrontSilShapes()
{
    static const BkShapes shapes(
        "_bhHeadFrontSil",
        {
            "M-21.6,0 L-21.6,-40 Q-36,-52 -40,-80 L-48.8,-84 Q-48.8,-100 -44,-104 Q-46,-168.6 "
            "0,-168.6 Q46,-168.6 44,-104 Q48.8,-100 48.8,-84 L40,-80 Q36,-52 21.6,-40 L21.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhHeadFrontClipShapes()
{
    static const BkShapes shapes(
        "_bhHeadFrontClip",
        {
            "M-21.6,0 L-21.6,-40 Q-36,-52 -40,-80 L-48.8,-84 Q-48.8,-100 -44,-104 Q-46,-168.6 "
            "0,-168.6 Q46,-168.6 44,-104 Q48.8,-100 48.8,-84 L40,-80 Q36,-52 21.6,-40 L21.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhHeadFrontShapes()
{
    static const BkShapes shapes(
        "_bhHeadFront",
        {
            "M-21.6,-12 L-21.6,-40 Q-36,-52 -40,-80 L-48.8,-84 Q-48.8,-100 -44,-104 Q-46,-168.6 "
            "0,-168.6 Q46,-168.6 44,-104 Q48.8,-100 48.8,-84 L40,-80 Q36,-52 21.6,-40 L21.6,-12",
            "M-30,-120 Q-30,-150 -12,-158",
            "M-30,-62 Q0,-44 30,-62 M-44,-96 Q-42,-90 -44,-86 M44,-96 Q42,-90 44,-86",
        });
    return shapes;
}

const BkShapes& bhTorsoSilShapes()
{
    static const BkShapes shapes(
        "_bhTorsoSil",
        {
            "M-11.5,-213 L11.5,-213 Q14,-196 40,-190 Q62,-184 65.6,-160 L65.6,-120 L46,-118 "
            "L44,-60 Q50,-30 48,0 L6,0 L0,-12 L-6,0 L-48,0 Q-50,-30 -44,-60 L-46,-118 L-65.6,-120 "
            "L-65.6,-160 Q-62,-184 -40,-190 Q-14,-196 -11.5,-213 Z",
        });
    return shapes;
}

const BkShapes& bhTorsoClipShapes()
{
    static const BkShapes shapes(
        "_bhTorsoClip",
        {
            "M-11.5,-213 L11.5,-213 Q14,-196 40,-190 Q62,-184 65.6,-160 L65.6,-120 L46,-118 "
            "L44,-60 Q50,-30 48,0 L6,0 L0,-12 L-6,0 L-48,0 Q-50,-30 -44,-60 L-46,-118 L-65.6,-120 "
            "L-65.6,-160 Q-62,-184 -40,-190 Q-14,-196 -11.5,-213 Z",
        });
    return shapes;
}

const BkShapes& bhTorsoShapes()
{
    static const BkShapes shapes(
        "_bhTorso", {
                        "M6,0 L0,-12 L-6,0 M-11.5,-213 Q-14,-196 -40,-190 Q-62,-184 -65.6,-160 "
                        "M-65.6,-120 L-46,-118 L-44,-60 Q-50,-30 -48,0 M11.5,-213 Q14,-196 40,-190 "
                        "Q62,-184 65.6,-160 M65.6,-120 L46,-118 L44,-60 Q50,-30 48,0",
                        "M-36,-176 Q-40,-150 -36,-124",
                    });
    return shapes;
}

const BkShapes& bhHeadSideSilShapes()
{
    static const BkShapes shapes(
        "_bhHeadSideSil",
        {
            "M-21.6,0 L-21.6,-44 Q-40,-50 -52,-60 L-60,-84 L-70.4,-96 L-60,-104 Q-62,-168.6 "
            "-10,-168.6 Q41.6,-168.6 41.6,-110 Q41.6,-70 21.6,-44 L21.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhHeadSideClipShapes()
{
    static const BkShapes shapes(
        "_bhHeadSideClip",
        {
            "M-21.6,0 L-21.6,-44 Q-40,-50 -52,-60 L-60,-84 L-70.4,-96 L-60,-104 Q-62,-168.6 "
            "-10,-168.6 Q41.6,-168.6 41.6,-110 Q41.6,-70 21.6,-44 L21.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhHeadSideShapes()
{
    static const BkShapes shapes(
        "_bhHeadSide",
        {
            "M-21.6,0 L-21.6,-44 Q-40,-50 -52,-60 L-60,-84 L-70.4,-96 L-60,-104 Q-62,-168.6 "
            "-10,-168.6 Q41.6,-168.6 41.6,-110 Q41.6,-70 21.6,-44 L21.6,0",
            "M-40,-130 Q-30,-156 -8,-160",
        });
    return shapes;
}

const BkShapes& bhFigureSilShapes()
{
    static const BkShapes shapes(
        "_bhFigureSil",
        {
            "M0,-240 Q18,-240 18,-218 Q18,-200 8,-196 L8,-190 Q40,-188 44,-170 L52,-100 Q55.9,-90 "
            "52,-84 Q48,-80 44,-86 L38,-150 L34,-150 L34,-110 L30,0 L6,0 L2,-100 L-2,-100 L-6,0 "
            "L-30,0 L-34,-110 L-34,-150 L-38,-150 L-44,-86 Q-48,-80 -52,-84 Q-55.9,-90 -52,-100 "
            "L-44,-170 Q-40,-188 -8,-190 L-8,-196 Q-18,-200 -18,-218 Q-18,-240 0,-240 Z",
        });
    return shapes;
}

const BkShapes& bhFigureClipShapes()
{
    static const BkShapes shapes(
        "_bhFigureClip",
        {
            "M0,-240 Q18,-240 18,-218 Q18,-200 8,-196 L8,-190 Q40,-188 44,-170 L52,-100 Q55.9,-90 "
            "52,-84 Q48,-80 44,-86 L38,-150 L34,-150 L34,-110 L30,0 L6,0 L2,-100 L-2,-100 L-6,0 "
            "L-30,0 L-34,-110 L-34,-150 L-38,-150 L-44,-86 Q-48,-80 -52,-84 Q-55.9,-90 -52,-100 "
            "L-44,-170 Q-40,-188 -8,-190 L-8,-196 Q-18,-200 -18,-218 Q-18,-240 0,-240 Z",
        });
    return shapes;
}

const BkShapes& bhFigureShapes()
{
    static const BkShapes shapes(
        "_bhFigure",
        {
            "M-28,-160 Q-30,-130 -28,-112 M-24,-90 L-22,-10",
            "M-52,-92 l2,6 M-50,-94 l2,7 M-48,-95 l2,7 M52,-92 l-2,6 M50,-94 l-2,7 M48,-95 l-2,7",
        });
    return shapes;
}

const BkShapes& bhRunTrunkSilShapes()
{
    static const BkShapes shapes(
        "_bhRunTrunkSil",
        {
            "M-10,-119.1 Q4,-119.1 4,-106 Q4,-96 -2,-94 L8,-80 Q14.8,-60 12,-30 L10,10.7 L-14,10.7 "
            "L-20,-40 Q-30,-70 -24,-88 Q-22,-92 -18,-94 Q-24,-98 -24,-106 Q-24,-119.1 -10,-119.1 Z",
        });
    return shapes;
}

const BkShapes& bhRunTrunkClipShapes()
{
    static const BkShapes shapes(
        "_bhRunTrunkClip",
        {
            "M-10,-119.1 Q4,-119.1 4,-106 Q4,-96 -2,-94 L8,-80 Q14.8,-60 12,-30 L10,10.7 L-14,10.7 "
            "L-20,-40 Q-30,-70 -24,-88 Q-22,-92 -18,-94 Q-24,-98 -24,-106 Q-24,-119.1 -10,-119.1 Z",
        });
    return shapes;
}

const BkShapes& bhRunTrunkShapes()
{
    static const BkShapes shapes("_bhRunTrunk", {
                                                    "M6,-76 Q12,-56 10,-30",
                                                });
    return shapes;
}

const BkShapes& bhSegUpperarmSilShapes()
{
    static const BkShapes shapes(
        "_bhSegUpperarmSil",
        {
            "M9,0 C8.1,-2.1 7.9,-4.9 6.4,-6.4 C4.9,-7.9 2.1,-9 0,-9 C-2.1,-9 -4.9,-7.9 -6.4,-6.4 "
            "C-7.9,-4.9 -8.1,-2.1 -9,0 C-8.9,3.3 -8.8,6.3 -8.6,10 C-8.4,13.7 -8.1,18 -7.8,22 "
            "C-7.5,26 -7,30.3 -6.6,34 C-6.2,37.7 -6,41.7 -5.6,44 C-5.2,46.3 -4.9,47.1 -4,48 "
            "C-3.1,48.9 -1.3,49.6 0,49.6 C1.3,49.6 3.1,48.9 4,48 C4.9,47.1 5.3,45.7 5.6,44 "
            "C5.9,42.3 5.7,41 6,38 C6.3,35 7.2,30.3 7.6,26 C8,21.7 8.4,16.3 8.6,12 C8.8,7.7 8.9,4 "
            "9,0 Z",
        });
    return shapes;
}

const BkShapes& bhSegUpperarmClipShapes()
{
    static const BkShapes shapes(
        "_bhSegUpperarmClip",
        {
            "M9,0 C8.1,-2.1 7.9,-4.9 6.4,-6.4 C4.9,-7.9 2.1,-9 0,-9 C-2.1,-9 -4.9,-7.9 -6.4,-6.4 "
            "C-7.9,-4.9 -8.1,-2.1 -9,0 C-8.9,3.3 -8.8,6.3 -8.6,10 C-8.4,13.7 -8.1,18 -7.8,22 "
            "C-7.5,26 -7,30.3 -6.6,34 C-6.2,37.7 -6,41.7 -5.6,44 C-5.2,46.3 -4.9,47.1 -4,48 "
            "C-3.1,48.9 -1.3,49.6 0,49.6 C1.3,49.6 3.1,48.9 4,48 C4.9,47.1 5.3,45.7 5.6,44 "
            "C5.9,42.3 5.7,41 6,38 C6.3,35 7.2,30.3 7.6,26 C8,21.7 8.4,16.3 8.6,12 C8.8,7.7 8.9,4 "
            "9,0 Z",
        });
    return shapes;
}

const BkShapes& bhSegUpperarmShapes()
{
    static const BkShapes shapes(
        "_bhSegUpperarm",
        {
            "M-9,0 C-8.9,3.3 -8.8,6.3 -8.6,10 C-8.4,13.7 -8.1,18 -7.8,22 C-7.5,26 -7,30.3 -6.6,34 "
            "C-6.2,37.7 -6,41.7 -5.6,44 C-5.2,46.3 -4.9,47.1 -4,48 C-3.1,48.9 -1.3,49.6 0,49.6 "
            "C1.3,49.6 3.1,48.9 4,48 C4.9,47.1 5.3,45.7 5.6,44 C5.9,42.3 5.7,41 6,38 C6.3,35 "
            "7.2,30.3 7.6,26 C8,21.7 8.4,16.3 8.6,12 C8.8,7.7 8.9,4 9,0",
            "M-5.6,8 C-5.8,20 -5,30 -3.8,38",
        });
    return shapes;
}

const BkShapes& bhSegForearmFistSilShapes()
{
    static const BkShapes shapes(
        "_bhSegForearmFistSil",
        {
            "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.4,40 Q-5.6,44 "
            "-5.6,48 Q-5.6,53.6 0,53.6 Q5.6,53.6 5.6,48 Q5.6,44 4.4,40 L5.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhSegForearmFistClipShapes()
{
    static const BkShapes shapes(
        "_bhSegForearmFistClip",
        {
            "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.4,40 Q-5.6,44 "
            "-5.6,48 Q-5.6,53.6 0,53.6 Q5.6,53.6 5.6,48 Q5.6,44 4.4,40 L5.6,0 Z",
        });
    return shapes;
}

const BkShapes& bhSegForearmFistShapes()
{
    static const BkShapes shapes("_bhSegForearmFist",
                                 {
                                     "M-5.6,0 L-4.4,40 Q-5.6,44 -5.6,48 Q-5.6,53.6 0,53.6 "
                                     "Q5.6,53.6 5.6,48 Q5.6,44 4.4,40 L5.6,0",
                                     "M-5,46 h4 M1,46 h4",
                                 });
    return shapes;
}

const BkShapes& bhSegThighSilShapes()
{
    static const BkShapes shapes(
        "_bhSegThighSil", {
                              "M11.5,0 C11.5,-6.35 6.35,-11.5 0,-11.5 C-6.35,-11.5 -11.5,-6.35 "
                              "-11.5,0 L-9,60 Q-8,66.5 0,66.5 Q8,66.5 9,60 L11.5,0 Z",
                          });
    return shapes;
}

const BkShapes& bhSegThighClipShapes()
{
    static const BkShapes shapes(
        "_bhSegThighClip", {
                               "M11.5,0 C11.5,-6.35 6.35,-11.5 0,-11.5 C-6.35,-11.5 -11.5,-6.35 "
                               "-11.5,0 L-9,60 Q-8,66.5 0,66.5 Q8,66.5 9,60 L11.5,0 Z",
                           });
    return shapes;
}

const BkShapes& bhSegThighShapes()
{
    static const BkShapes shapes("_bhSegThigh",
                                 {
                                     "M-11.5,0 L-9,60 Q-8,66.5 0,66.5 Q8,66.5 9,60 L11.5,0",
                                     "M-8,8 L-6.5,50",
                                 });
    return shapes;
}

const BkShapes& bhSegShinSilShapes()
{
    static const BkShapes shapes(
        "_bhSegShinSil", {
                             "M7.5,0 C7.5,-4.14 4.14,-7.5 0,-7.5 C-4.14,-7.5 -7.5,-4.14 -7.5,0 "
                             "L-6,54 Q-20,56 -28,60 Q-31.1,63.5 -28,67 L7,67 Q7.5,60 6,54 L7.5,0 Z",
                         });
    return shapes;
}

const BkShapes& bhSegShinClipShapes()
{
    static const BkShapes shapes(
        "_bhSegShinClip",
        {
            "M7.5,0 C7.5,-4.14 4.14,-7.5 0,-7.5 C-4.14,-7.5 -7.5,-4.14 -7.5,0 "
            "L-6,54 Q-20,56 -28,60 Q-31.1,63.5 -28,67 L7,67 Q7.5,60 6,54 L7.5,0 Z",
        });
    return shapes;
}

const BkShapes& bhSegShinShapes()
{
    static const BkShapes shapes(
        "_bhSegShin",
        {
            "M-7.5,0 L-6,54 Q-20,56 -28,60 Q-31.1,63.5 -28,67 L7,67 Q7.5,60 6,54 L7.5,0",
            "M-4.5,8 L-3.5,48",
        });
    return shapes;
}

const BkShapes& bhHandPressSilShapes()
{
    static const BkShapes shapes(
        "_bhHandPressSil", {
                               "M-30,-212 L-32,-120 Q-43.5,-100 -40,-70 L-14,-40 L-14,-4 Q-14,0.6 "
                               "-8,0.6 Q-2,0.6 -2,-4 L-2,-30 L2,-30 L2,-4 Q2,0.6 8,0.6 Q14,0.6 "
                               "14,-4 L14,-40 L38,-70 Q41.7,-100 32,-120 L30,-212 Z",
                           });
    return shapes;
}

const BkShapes& bhHandPressClipShapes()
{
    static const BkShapes shapes(
        "_bhHandPressClip", {
                                "M-30,-212 L-32,-120 Q-43.5,-100 -40,-70 L-14,-40 L-14,-4 Q-14,0.6 "
                                "-8,0.6 Q-2,0.6 -2,-4 L-2,-30 L2,-30 L2,-4 Q2,0.6 8,0.6 Q14,0.6 "
                                "14,-4 L14,-40 L38,-70 Q41.7,-100 32,-120 L30,-212 Z",
                            });
    return shapes;
}

const BkShapes& bhHandPressShapes()
{
    static const BkShapes shapes(
        "_bhHandPress", {
                            "M-30,-212 L-32,-120 Q-43.5,-100 -40,-70 L-14,-40 L-14,-4 Q-14,0.6 "
                            "-8,0.6 Q-2,0.6 -2,-4 L-2,-30 L2,-30 L2,-4 Q2,0.6 8,0.6 Q14,0.6 14,-4 "
                            "L14,-40 L38,-70 Q41.7,-100 32,-120 L30,-212",
                            "M-26,-190 L-28,-124",
                            "R4 -8 8 6 2 2",
                            "R-12 -8 8 6 2 2",
                            "M-13,-30 h10 M3,-30 h10 M-13,-18 h10 M3,-18 h10 M-30,-78 h8 M-24,-72 "
                            "h8 M22,-78 h8 M16,-72 h8",
                        });
    return shapes;
}

const BkShapes& bhForearmPalmSilShapes()
{
    static const BkShapes shapes(
        "_bhForearmPalmSil",
        {
            "M-124,-16 L40,-20 Q60,-40 80,-44 L100,-63.9 Q108,-63.9 106,-54 L96,-40 L136,-36 "
            "Q143.1,-32 136,-26 L100,-24 L140,-12 Q143.1,-6 136,-2 L100,-4 L136,10 Q140,16 132,18 "
            "L98,14 L120,28 Q122,36.5 114,34 L80,24 Q56,26 40,18 L-124,16 Z",
        });
    return shapes;
}

const BkShapes& bhForearmPalmClipShapes()
{
    static const BkShapes shapes(
        "_bhForearmPalmClip",
        {
            "M-124,-16 L40,-20 Q60,-40 80,-44 L100,-63.9 Q108,-63.9 106,-54 L96,-40 L136,-36 "
            "Q143.1,-32 136,-26 L100,-24 L140,-12 Q143.1,-6 136,-2 L100,-4 L136,10 Q140,16 132,18 "
            "L98,14 L120,28 Q122,36.5 114,34 L80,24 Q56,26 40,18 L-124,16 Z",
        });
    return shapes;
}

const BkShapes& bhForearmPalmShapes()
{
    static const BkShapes shapes(
        "_bhForearmPalm",
        {
            "M-124,-16 L40,-20 Q60,-40 80,-44 L100,-63.9 Q108,-63.9 106,-54 L96,-40 L136,-36 "
            "Q143.1,-32 136,-26 L100,-24 L140,-12 Q143.1,-6 136,-2 L100,-4 L136,10 Q140,16 132,18 "
            "L98,14 L120,28 Q122,36.5 114,34 L80,24 Q56,26 40,18 L-124,16",
            "M-110,-10 L30,-14",
            "M108,-36 v6 M120,-35 v6 M112,-20 v6 M124,-17 v6 M112,-6 v6 M124,-4 v6 M110,8 v6 "
            "M120,12 v5 M96,-56 l4,4",
            "M60,-20 Q70,-10 80,-16 M58,-4 Q72,4 86,0 M60,10 Q70,16 82,14 M40,-18 Q44,0 40,16",
        });
    return shapes;
}

}  // namespace

const QPainterPath& bhHeadFrontClip()
{
    return bhHeadFrontClipShapes()[0];
}

const QPainterPath& bhHeadFrontSil()
{
    return bhHeadFrontSilShapes()[0];
}

const QPainterPath& bhTorsoClip()
{
    return bhTorsoClipShapes()[0];
}

const QPainterPath& bhTorsoSil()
{
    return bhTorsoSilShapes()[0];
}

const QPainterPath& bhHeadSideClip()
{
    return bhHeadSideClipShapes()[0];
}

const QPainterPath& bhHeadSideSil()
{
    return bhHeadSideSilShapes()[0];
}

const QPainterPath& bhFigureClip()
{
    return bhFigureClipShapes()[0];
}

const QPainterPath& bhFigureSil()
{
    return bhFigureSilShapes()[0];
}

const QPainterPath& bhRunTrunkClip()
{
    return bhRunTrunkClipShapes()[0];
}

const QPainterPath& bhRunTrunkSil()
{
    return bhRunTrunkSilShapes()[0];
}

const QPainterPath& bhSegUpperarmClip()
{
    return bhSegUpperarmClipShapes()[0];
}

const QPainterPath& bhSegUpperarmSil()
{
    return bhSegUpperarmSilShapes()[0];
}

const QPainterPath& bhSegForearmFistClip()
{
    return bhSegForearmFistClipShapes()[0];
}

const QPainterPath& bhSegForearmFistSil()
{
    return bhSegForearmFistSilShapes()[0];
}

const QPainterPath& bhSegThighClip()
{
    return bhSegThighClipShapes()[0];
}

const QPainterPath& bhSegThighSil()
{
    return bhSegThighSilShapes()[0];
}

const QPainterPath& bhSegShinClip()
{
    return bhSegShinClipShapes()[0];
}

const QPainterPath& bhSegShinSil()
{
    return bhSegShinSilShapes()[0];
}

const QPainterPath& bhHandPressClip()
{
    return bhHandPressClipShapes()[0];
}

const QPainterPath& bhHandPressSil()
{
    return bhHandPressSilShapes()[0];
}

const QPainterPath& bhForearmPalmClip()
{
    return bhForearmPalmClipShapes()[0];
}

const QPainterPath& bhForearmPalmSil()
{
    return bhForearmPalmSilShapes()[0];
}

void paintBhHeadFront(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhHeadFrontSil();
    const BkShapes& s = bhHeadFrontShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhHeadFrontClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 9, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-48.8, -168.6), QPointF(48.8, 0)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.6, 0.5, bk_style::round);
}

void paintBhTorso(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhTorsoSil();
    const BkShapes& s = bhTorsoShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhTorsoClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 10, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-65.6, -213), QPointF(65.6, 0)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
}

void paintBhHeadSide(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhHeadSideSil();
    const BkShapes& s = bhHeadSideShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhHeadSideClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 9, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-70.4, -168.6), QPointF(41.6, 0)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
}

void paintBhFigure(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const QPainterPath& sil = bhFigureSil();
    const BkShapes& s = bhFigureShapes();
    p.save();
    p.scale(0.36, 0.9);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, sil, colour);
    p.save();
    p.setClipPath(bhFigureClip(), Qt::IntersectClip);
    bkStroke(p, look, sil, 0x211B3A4B, 8, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-53.95, -240), QPointF(53.95, 0)));
    bkStroke(p, look, s[0], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, sil, 2.4, 1, bk_style::round);
    bkInk(p, look, s[1], 1.2, 0.6, bk_style::round);
}

void paintBhRunTrunk(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhRunTrunkSil();
    const BkShapes& s = bhRunTrunkShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhRunTrunkClip(), Qt::IntersectClip);
    bkStroke(p, look, sil, 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-26.25, -119.1), QPointF(12.8, 10.7)));
    bkStroke(p, look, s[0], 0xBFFFFFFF, 2.4, bk_style::roundCap);
    bkInk(p, look, sil, 2.4, 1, bk_style::round);
}

void PaintBhSegUpperarm::operator()(QPainter& p, const BioKitLook& look,
                                    BhBodyColours colours) const
{
    const QPainterPath& sil = bhSegUpperarmSil();
    const BkShapes& s = bhSegUpperarmShapes();
    bkFill(p, look, sil, colours.body);
    p.save();
    p.setClipPath(bhSegUpperarmClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-9, -9), QPointF(9, 49.6)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 2.4, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
}

void paintBhSegForearmFist(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const QPainterPath& sil = bhSegForearmFistSil();
    const BkShapes& s = bhSegForearmFistShapes();
    bkFill(p, look, sil, colour);
    p.save();
    p.setClipPath(bhSegForearmFistClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-5.6, -5.6), QPointF(5.6, 53.6)));
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[1], 1.2, 0.5, bk_style::round);
}

void paintBhSegThigh(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const QPainterPath& sil = bhSegThighSil();
    const BkShapes& s = bhSegThighShapes();
    bkFill(p, look, sil, colour);
    p.save();
    p.setClipPath(bhSegThighClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-11.5, -11.5), QPointF(11.5, 66.5)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 2.4, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
}

void PaintBhSegShin::operator()(QPainter& p, const BioKitLook& look, BhBodyColours colours) const
{
    const QPainterPath& sil = bhSegShinSil();
    const BkShapes& s = bhSegShinShapes();
    bkFill(p, look, sil, colours.body);
    p.save();
    p.setClipPath(bhSegShinClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 6, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-29.55, -7.5), QPointF(7.5, 67)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 2.4, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
}

void paintBhHandPress(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhHandPressSil();
    const BkShapes& s = bhHandPressShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhHandPressClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 9, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-40.8125, -212), QPointF(39.0125, 0.6)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkFill(p, look, s[2], 0xD9F7FAFC);
    bkInk(p, look, s[2], 1.4, 0.5, bk_style::butt);
    bkFill(p, look, s[3], 0xD9F7FAFC);
    bkInk(p, look, s[3], 1.4, 0.5, bk_style::butt);
    bkInk(p, look, s[4], 1.4, 0.45, bk_style::round);
}

void paintBhForearmPalm(QPainter& p, const BioKitLook& look)
{
    const QPainterPath& sil = bhForearmPalmSil();
    const BkShapes& s = bhForearmPalmShapes();
    bkFill(p, look, sil, kBhBody);
    p.save();
    p.setClipPath(bhForearmPalmClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 10, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-124, -63.9), QPointF(140.9125, 34.5625)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.4, 0.42, bk_style::round);
    bkInk(p, look, s[3], 1.6, 0.38, bk_style::round);
}

std::vector<const BkShapes*> bhShapeLists()
{
    std::vector<const BkShapes*> out{
        &bhHeadFrontSilShapes(),      &bhHeadFrontClipShapes(),      &bhHeadFrontShapes(),
        &bhTorsoSilShapes(),          &bhTorsoClipShapes(),          &bhTorsoShapes(),
        &bhHeadSideSilShapes(),       &bhHeadSideClipShapes(),       &bhHeadSideShapes(),
        &bhFigureSilShapes(),         &bhFigureClipShapes(),         &bhFigureShapes(),
        &bhRunTrunkSilShapes(),       &bhRunTrunkClipShapes(),       &bhRunTrunkShapes(),
        &bhSegUpperarmSilShapes(),    &bhSegUpperarmClipShapes(),    &bhSegUpperarmShapes(),
        &bhSegForearmFistSilShapes(), &bhSegForearmFistClipShapes(), &bhSegForearmFistShapes(),
        &bhSegThighSilShapes(),       &bhSegThighClipShapes(),       &bhSegThighShapes(),
        &bhSegShinSilShapes(),        &bhSegShinClipShapes(),        &bhSegShinShapes(),
        &bhHandPressSilShapes(),      &bhHandPressClipShapes(),      &bhHandPressShapes(),
        &bhForearmPalmSilShapes(),    &bhForearmPalmClipShapes(),    &bhForearmPalmShapes()};
    const auto more = bhSeatedShapeLists();
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

}  // namespace zirvel::bio
