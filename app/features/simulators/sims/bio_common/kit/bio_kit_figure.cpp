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

namespace {

const BkShapes& bhPupilSilShapes()
{
    static const BkShapes shapes(
        "_bhPupilSil",
        {
            "M-20,-47 L-20,-58 Q-20,-66 -10,-68 L-6,-69 L-6,-72 Q-12,-76 -12,-82 Q-12,-93 0,-93 "
            "Q12,-93 12,-82 Q12,-76 6,-72 L6,-69 L10,-68 Q20,-66 20,-58 L20,-47 Z",
        });
    return shapes;
}

const BkShapes& bhPupilClipShapes()
{
    static const BkShapes shapes(
        "_bhPupilClip",
        {
            "M-20,-47 L-20,-58 Q-20,-66 -10,-68 L-6,-69 L-6,-72 Q-12,-76 -12,-82 Q-12,-93 0,-93 "
            "Q12,-93 12,-82 Q12,-76 6,-72 L6,-69 L10,-68 Q20,-66 20,-58 L20,-47 Z",
        });
    return shapes;
}

const BkShapes& bhPupilShapes()
{
    static const BkShapes shapes("_bhPupil",
                                 {
                                     "M-14,-62 L-15,-50 M14,-62 L15,-50",
                                     "M-26,-55 L-6,-55 Q-3,-55 -3,-52 Q-3,-49 -6,-49 L-26,-49 Z",
                                     "M-26,-55 L-6,-55 Q-3,-55 -3,-52 Q-3,-49 -6,-49 L-26,-49",
                                     "M26,-55 L6,-55 Q3,-55 3,-52 Q3,-49 6,-49 L26,-49 Z",
                                     "M26,-55 L6,-55 Q3,-55 3,-52 Q3,-49 6,-49 L26,-49",
                                 });
    return shapes;
}

const BkShapes& bhDeskShapes()
{
    static const BkShapes shapes("_bhDesk", {
                                                "M-31,-48 V-1 M31,-48 V-1",
                                                "R-28 -48 56 34 0 0",
                                                "M-24,-44 H24",
                                                "M-32.5,-56.5 H32.5 L35.5,-51 H-35.5 Z",
                                                "R-35.5 -51 71 4.4 1.2 1.2",
                                            });
    return shapes;
}

const BkShapes& bhSegForearmSilShapes()
{
    static const BkShapes shapes(
        "_bhSegForearmSil",
        {
            "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.6,40 Q-6.8,46 "
            "-6.2,54 Q-5,62.6 0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 Z",
        });
    return shapes;
}

const BkShapes& bhSegForearmClipShapes()
{
    static const BkShapes shapes(
        "_bhSegForearmClip",
        {
            "M5.6,0 C5.6,-3.09 3.09,-5.6 0,-5.6 C-3.09,-5.6 -5.6,-3.09 -5.6,0 L-4.6,40 Q-6.8,46 "
            "-6.2,54 Q-5,62.6 0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 Z",
        });
    return shapes;
}

const BkShapes& bhSegForearmShapes()
{
    static const BkShapes shapes("_bhSegForearm", {
                                                      "M-5.6,0 L-4.6,40 Q-6.8,46 -6.2,54 Q-5,62.6 "
                                                      "0,62.6 Q5,62.6 5.8,54 Q6.2,46 4.4,40 L5.6,0",
                                                      "M-4,52 h3 M1,53 h3",
                                                  });
    return shapes;
}

const BkShapes& bhSeatedSilShapes()
{
    static const BkShapes shapes(
        "_bhSeatedSil",
        {
            "M-6,-205 Q10,-205 12,-190 Q14,-176 6,-172 L8,-166 Q26,-160 28.7,-140 L26,-100 Q24,-80 "
            "10,-80 L-46,-80 Q-53.5,-80 -53.5,-88 Q-53.5,-96 -46,-98 L-12,-104 L-8,-160 L-10,-172 "
            "Q-22,-176 -22,-190 Q-22,-205 -6,-205 Z",
        });
    return shapes;
}

const BkShapes& bhSeatedClipShapes()
{
    static const BkShapes shapes(
        "_bhSeatedClip",
        {
            "M-6,-205 Q10,-205 12,-190 Q14,-176 6,-172 L8,-166 Q26,-160 28.7,-140 L26,-100 Q24,-80 "
            "10,-80 L-46,-80 Q-53.5,-80 -53.5,-88 Q-53.5,-96 -46,-98 L-12,-104 L-8,-160 L-10,-172 "
            "Q-22,-176 -22,-190 Q-22,-205 -6,-205 Z",
        });
    return shapes;
}

const BkShapes& bhSeatedShapes()
{
    static const BkShapes shapes(
        "_bhSeated",
        {
            "M-40,-93 C-30,-95.4 -20,-97 -12,-98 M-7,-126 C-7.6,-136 -6.6,-144 -4.6,-150",
        });
    return shapes;
}

const BkShapes& bhStoolShapes()
{
    static const BkShapes shapes("_bhStool", {
                                                 "M-3,-74 L-4,-1 M3,-74 L4,-1",
                                                 "M-17,-74 L-25.5,-1.5 M17,-74 L25.5,-1.5",
                                                 "M-22,-30 L22,-30",
                                                 "R-26 -80 52 7 3.4 3.4",
                                                 "M-22,-78.2 H20",
                                             });
    return shapes;
}

const BkShapes& bhHandReadyFrontShapes()
{
    static const BkShapes shapes(
        "_bhHandReadyFront", {
                                 "M-95.8,-20 Q-80,-48.7 -50,-44 Q-20,-40 3.5,-20 Q3.5,0.4 -10,0.4 "
                                 "L-90,0.4 Q-95.8,0 -95.8,-20 Z",
                                 "M-90,0.4 Q-95.8,0 -95.8,-20 Q-80,-48.7 -50,-44 Q-20,-40 3.5,-20",
                                 "M-40,-30 Q-30,-26 -20,-28",
                             });
    return shapes;
}

const BkShapes& bhHandCaughtFrontShapes()
{
    static const BkShapes shapes(
        "_bhHandCaughtFront", {
                                  "M-95.1,-14 Q-80,-37.2 -50,-34 Q-20,-30 3.6,-14 Q3.6,1.2 -10,1.2 "
                                  "L-88,1.2 Q-95.1,0 -95.1,-14 Z",
                                  "M-88,1.2 Q-95.1,0 -95.1,-14 Q-80,-37.2 -50,-34 Q-20,-30 3.6,-14",
                                  "M-40,-22 Q-30,-18 -20,-20",
                              });
    return shapes;
}

const BkShapes& bhHandReadyBackSilShapes()
{
    static const BkShapes shapes("_bhHandReadyBackSil",
                                 {
                                     "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandReadyBackClipShapes()
{
    static const BkShapes shapes("_bhHandReadyBackClip",
                                 {
                                     "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandReadyBackShapes()
{
    static const BkShapes shapes(
        "_bhHandReadyBack",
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
        });
    return shapes;
}

const BkShapes& bhHandCaughtBackSilShapes()
{
    static const BkShapes shapes("_bhHandCaughtBackSil",
                                 {
                                     "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandCaughtBackClipShapes()
{
    static const BkShapes shapes("_bhHandCaughtBackClip",
                                 {
                                     "M-250,-24 L-60,-24 Q-34,-22 -34,10 Q-34,42 -60,42 L-250,36 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandCaughtBackShapes()
{
    static const BkShapes shapes(
        "_bhHandCaughtBack",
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
        });
    return shapes;
}

const BkShapes& bhHandPinchFrontShapes()
{
    static const BkShapes shapes("_bhHandPinchFront",
                                 {
                                     "M-2.5,0 Q-2.5,-20 20,-40 Q50,-59.2 81.4,-50 L81.4,-30 "
                                     "Q50,-34 30,-20 Q14,-8 12,0.8 Q4,0.8 -2.5,0 Z",
                                     "M81.4,-30 Q50,-34 30,-20 Q14,-8 12,0.8 Q4,0.8 -2.5,0 "
                                     "Q-2.5,-20 20,-40 Q50,-59.2 81.4,-50",
                                     "O6 -6 4 2.5",
                                     "M30,-40 q4,3 8,2",
                                 });
    return shapes;
}

const BkShapes& bhHandPinchBackSilShapes()
{
    static const BkShapes shapes("_bhHandPinchBackSil",
                                 {
                                     "M-19.3,0 Q-19.3,-30 10,-50 L200,-121.6 L284.4,-121.6 "
                                     "L284.4,-60 L60,-10 Q30,1.2 0,1.2 Q-19.3,1.2 -19.3,0 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandPinchBackClipShapes()
{
    static const BkShapes shapes("_bhHandPinchBackClip",
                                 {
                                     "M-19.3,0 Q-19.3,-30 10,-50 L200,-121.6 L284.4,-121.6 "
                                     "L284.4,-60 L60,-10 Q30,1.2 0,1.2 Q-19.3,1.2 -19.3,0 Z",
                                 });
    return shapes;
}

const BkShapes& bhHandPinchBackShapes()
{
    static const BkShapes shapes("_bhHandPinchBack",
                                 {
                                     "M284.4,-121.6 L200,-121.6 L10,-50 Q-19.3,-30 -19.3,0 "
                                     "Q-19.3,1.2 0,1.2 Q30,1.2 60,-10 L284.4,-60",
                                     "M20,-30 q6,-4 12,-2 M40,-36 q6,-4 12,-2",
                                 });
    return shapes;
}

const BkShapes& bhArmForeSilShapes()
{
    static const BkShapes shapes(
        "_bhArmForeSil",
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
        });
    return shapes;
}

const BkShapes& bhArmForeClipShapes()
{
    static const BkShapes shapes(
        "_bhArmForeClip",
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
        });
    return shapes;
}

const BkShapes& bhArmForeShapes()
{
    static const BkShapes shapes(
        "_bhArmFore",
        {
            "M0,16 C10,16.7 18.3,18.3 30,18 C41.7,17.7 54.7,15.3 70,14 C85.3,12.7 108.7,10.9 "
            "122,10 C135.3,9.1 141,9.3 150,8.6 C159,7.9 168.3,6.8 176,6 C183.7,5.2 190.3,4.7 196,4 "
            "C201.7,3.3 206.8,2.9 210,1.8 C213.2,0.7 214.7,-0.9 215.4,-2.4 C216.1,-3.9 215.2,-6 "
            "214,-7 C212.8,-8 211,-8.3 208,-8.6 C205,-8.9 200.3,-8.8 196,-8.8 C191.7,-8.8 188,-8.7 "
            "182,-8.8 C176,-8.9 167,-9.2 160,-9.4 C153,-9.6 146,-9.7 140,-9.8 C134,-9.9 132.3,-9.1 "
            "124,-9.8 C115.7,-10.5 102.3,-12.4 90,-14 C77.7,-15.6 61.7,-18.6 50,-19.4 C38.3,-20.2 "
            "28.3,-19.2 20,-18.6 C11.7,-18 6.7,-16.9 0,-16",
            "M30,-13 C60,-14 90,-11 118,-7",
            "M182,-2.6 C192,-3.4 202,-3.6 210,-3.2",
            "M132,-9 Q150,-16 175,-12 Q182,-9 180,-4 Q170,4.7 150,2 Q136,0 132,-9 Z",
            "M132,-9 Q150,-16 175,-12 Q182,-9 180,-4 Q170,4.7 150,2",
        });
    return shapes;
}

const BkGradient& bhStoolWood()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFE7BE86, 0xFFC99A5E}, {0, 1}};
    return g;
}

}  // namespace

const QPainterPath& bhPupilSil()
{
    return bhPupilSilShapes()[0];
}

const QPainterPath& bhPupilClip()
{
    return bhPupilClipShapes()[0];
}

const QPainterPath& bhSegForearmSil()
{
    return bhSegForearmSilShapes()[0];
}

const QPainterPath& bhSegForearmClip()
{
    return bhSegForearmClipShapes()[0];
}

const QPainterPath& bhSeatedSil()
{
    return bhSeatedSilShapes()[0];
}

const QPainterPath& bhSeatedClip()
{
    return bhSeatedClipShapes()[0];
}

const QPainterPath& bhHandReadyBackSil()
{
    return bhHandReadyBackSilShapes()[0];
}

const QPainterPath& bhHandReadyBackClip()
{
    return bhHandReadyBackClipShapes()[0];
}

const QPainterPath& bhHandCaughtBackSil()
{
    return bhHandCaughtBackSilShapes()[0];
}

const QPainterPath& bhHandCaughtBackClip()
{
    return bhHandCaughtBackClipShapes()[0];
}

const QPainterPath& bhHandPinchBackSil()
{
    return bhHandPinchBackSilShapes()[0];
}

const QPainterPath& bhHandPinchBackClip()
{
    return bhHandPinchBackClipShapes()[0];
}

const QPainterPath& bhArmForeSil()
{
    return bhArmForeSilShapes()[0];
}

const QPainterPath& bhArmForeClip()
{
    return bhArmForeClipShapes()[0];
}

void paintBhPupil(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const QPainterPath& sil = bhPupilSil();
    const BkShapes& s = bhPupilShapes();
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
    const BkShapes& s = bhDeskShapes();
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
    const BkShapes& s = bhSegForearmShapes();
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
    const BkShapes& s = bhSeatedShapes();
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
    const BkShapes& s = bhStoolShapes();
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

void bh_detail::drawBhHandReadyFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = bhHandReadyFrontShapes();
    bkFill(p, look, s[0], body);
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-95.8, -48.7815), QPointF(3.525, 0.4)));
    bkInk(p, look, s[1], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::round);
}

void bh_detail::drawBhHandCaughtFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = bhHandCaughtFrontShapes();
    bkFill(p, look, s[0], body);
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-95.1007, -37.2497), QPointF(3.5531, 1.2)));
    bkInk(p, look, s[1], 2.4, 1, bk_style::round);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::round);
}

void bh_detail::drawBhHandReadyBack(QPainter& p, const BioKitLook& look, QRgb body)
{
    const QPainterPath& sil = bhHandReadyBackSil();
    const BkShapes& s = bhHandReadyBackShapes();
    bkFill(p, look, sil, body);
    p.save();
    p.setClipPath(bhHandReadyBackClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 10, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-250, -24.1125), QPointF(-33.9515, 42)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkFill(p, look, s[2], body);
    bkGradFill(p, look, s[2], bkSheen(),
               QRectF(QPointF(-49.9671, 19.1), QPointF(-18.4608, 50.175)));
    bkInk(p, look, s[3], 2.2, 1, bk_style::round);
    bkFill(p, look, s[4], body);
    bkGradFill(p, look, s[4], bkSheen(), QRectF(QPointF(-46.7208, 6.1), QPointF(-8.4894, 43.1197)));
    bkInk(p, look, s[5], 2.2, 1, bk_style::round);
    bkFill(p, look, s[6], body);
    bkGradFill(p, look, s[6], bkSheen(),
               QRectF(QPointF(-45.1403, -7.6), QPointF(-1.9969, 31.5969)));
    bkInk(p, look, s[7], 2.2, 1, bk_style::round);
    bkFill(p, look, s[8], body);
    bkGradFill(p, look, s[8], bkSheen(), QRectF(QPointF(-45.0071, -21.6), QPointF(8.2969, 6.325)));
    bkInk(p, look, s[9], 2.2, 1, bk_style::round);
    bkInk(p, look, s[10], 1.4, 0.42, bk_style::round);
}

void bh_detail::drawBhHandCaughtBack(QPainter& p, const BioKitLook& look, QRgb body)
{
    const QPainterPath& sil = bhHandCaughtBackSil();
    const BkShapes& s = bhHandCaughtBackShapes();
    bkFill(p, look, sil, body);
    p.save();
    p.setClipPath(bhHandCaughtBackClip(), Qt::IntersectClip);
    bkStroke(p, look, s[0], 0x211B3A4B, 10, bk_style::roundJoin);
    p.restore();
    bkGradFill(p, look, sil, bkSheen(), QRectF(QPointF(-250, -24.1125), QPointF(-33.9515, 42)));
    bkStroke(p, look, s[1], 0xBFFFFFFF, 3, bk_style::roundCap);
    bkInk(p, look, s[0], 2.4, 1, bk_style::round);
    bkFill(p, look, s[2], body);
    bkGradFill(p, look, s[2], bkSheen(), QRectF(QPointF(-49.5297, 19.2), QPointF(-22.4, 47.2127)));
    bkInk(p, look, s[3], 2.2, 1, bk_style::round);
    bkFill(p, look, s[4], body);
    bkGradFill(p, look, s[4], bkSheen(),
               QRectF(QPointF(-46.3078, 6.2), QPointF(-12.4924, 40.2106)));
    bkInk(p, look, s[5], 2.2, 1, bk_style::round);
    bkFill(p, look, s[6], body);
    bkGradFill(p, look, s[6], bkSheen(),
               QRectF(QPointF(-44.6782, -7.5), QPointF(-7.0643, 28.5778)));
    bkInk(p, look, s[7], 2.2, 1, bk_style::round);
    bkFill(p, look, s[8], body);
    bkGradFill(p, look, s[8], bkSheen(), QRectF(QPointF(-44.5, -21.6), QPointF(6.2323, -1.7926)));
    bkInk(p, look, s[9], 2.2, 1, bk_style::round);
    bkInk(p, look, s[10], 1.4, 0.42, bk_style::round);
}

void bh_detail::drawBhHandPinchFront(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = bhHandPinchFrontShapes();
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
    const BkShapes& s = bhHandPinchBackShapes();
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
    const BkShapes& s = bhArmForeShapes();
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

std::vector<const BkShapes*> bhShapeLists()
{
    return {&bhHeadFrontSilShapes(),
            &bhHeadFrontClipShapes(),
            &bhHeadFrontShapes(),
            &bhTorsoSilShapes(),
            &bhTorsoClipShapes(),
            &bhTorsoShapes(),
            &bhHeadSideSilShapes(),
            &bhHeadSideClipShapes(),
            &bhHeadSideShapes(),
            &bhFigureSilShapes(),
            &bhFigureClipShapes(),
            &bhFigureShapes(),
            &bhRunTrunkSilShapes(),
            &bhRunTrunkClipShapes(),
            &bhRunTrunkShapes(),
            &bhSegUpperarmSilShapes(),
            &bhSegUpperarmClipShapes(),
            &bhSegUpperarmShapes(),
            &bhSegForearmFistSilShapes(),
            &bhSegForearmFistClipShapes(),
            &bhSegForearmFistShapes(),
            &bhSegThighSilShapes(),
            &bhSegThighClipShapes(),
            &bhSegThighShapes(),
            &bhSegShinSilShapes(),
            &bhSegShinClipShapes(),
            &bhSegShinShapes(),
            &bhHandPressSilShapes(),
            &bhHandPressClipShapes(),
            &bhHandPressShapes(),
            &bhForearmPalmSilShapes(),
            &bhForearmPalmClipShapes(),
            &bhForearmPalmShapes(),
            &bhPupilSilShapes(),
            &bhPupilClipShapes(),
            &bhPupilShapes(),
            &bhDeskShapes(),
            &bhSegForearmSilShapes(),
            &bhSegForearmClipShapes(),
            &bhSegForearmShapes(),
            &bhSeatedSilShapes(),
            &bhSeatedClipShapes(),
            &bhSeatedShapes(),
            &bhStoolShapes(),
            &bhHandReadyFrontShapes(),
            &bhHandCaughtFrontShapes(),
            &bhHandReadyBackSilShapes(),
            &bhHandReadyBackClipShapes(),
            &bhHandReadyBackShapes(),
            &bhHandCaughtBackSilShapes(),
            &bhHandCaughtBackClipShapes(),
            &bhHandCaughtBackShapes(),
            &bhHandPinchFrontShapes(),
            &bhHandPinchBackSilShapes(),
            &bhHandPinchBackClipShapes(),
            &bhHandPinchBackShapes(),
            &bhArmForeSilShapes(),
            &bhArmForeClipShapes(),
            &bhArmForeShapes()};
}

}  // namespace zirvel::bio
