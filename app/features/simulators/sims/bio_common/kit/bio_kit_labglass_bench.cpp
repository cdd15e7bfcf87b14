// The bench lab glass of bio_kit_labglass.h: drinking glass, bowl, lung model, membrane chamber,
// Petri dish and its contents, slide, narrow tank, cotton pad and the potometer set.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

const BkShapes& bgTumBackShapes()
{
    static const BkShapes shapes("_bgTumBack", {
                                                   "M-37,-120 L-31,0 L31,0 L37,-120 Z",
                                                   "O0 -120 37 5",
                                                   "M-37,-120 A37,5 0 0 1 37,-120",
                                               });
    return shapes;
}

const BkShapes& bgTumFrontShapes()
{
    static const BkShapes shapes("_bgTumFront", {
                                                    "M-33.5,-120 L-28.4,-12 L28.4,-12 L33.5,-120 Z",
                                                    "M-28.4,-12 L-31,0 L31,0 L28.4,-12 Z",
                                                    "M-27,-108 L-23,-24",
                                                    "M28,-104 L25,-30",
                                                    "M-28.4,-12 L28.4,-12",
                                                    "M-37,-120 L-31,0 L31,0 L37,-120",
                                                    "M-37,-120 A37,5 0 0 0 37,-120",
                                                });
    return shapes;
}

const BkShapes& bgBowlShapes()
{
    static const BkShapes shapes(
        "_bgBowl", {
                       "M-68,-58 Q-66,-20 -30,-8 L-24,0 L24,0 L30,-8 Q66,-20 68,-58 Z",
                       "M-58,-44 Q-50,-26 -34,-18",
                       "M-30,-8 L30,-8",
                       "M-68,-58 Q-66,-20 -30,-8 L-24,0 L24,0 L30,-8 Q66,-20 68,-58",
                       "O0 -58 68 11",
                       "O0 -57 61 8.6",
                   });
    return shapes;
}

const BkShapes& bgBowlFoodShapes()
{
    static const BkShapes shapes("_bgBowlFood",
                                 {
                                     "M-58,-54 Q-40,-78 0,-78 Q40,-78 58,-54 Q0,-44 -58,-54 Z",
                                     "M-36,-66 Q-20,-74 0,-75",
                                     "M-50,-60 Q0,-72 50,-60",
                                 });
    return shapes;
}

const BkShapes& bgBjBackShapes()
{
    static const BkShapes shapes(
        "_bgBjBack", {
                         "M-20,-262 L-20,-232 Q-20,-216 -60,-202 Q-94,-190 -94,-156 L-94,-12 A94,9 "
                         "0 0 0 94,-12 L94,-156 Q94,-190 60,-202 Q20,-216 20,-232 L20,-262 Z",
                         "M-104,-12 A104,12 0 0 1 104,-12",
                         "M-20,-262 A20,4 0 0 1 20,-262",
                     });
    return shapes;
}

const BkShapes& bgBjFrontShapes()
{
    static const BkShapes shapes(
        "_bgBjFront",
        {
            "M-20,-262 L-20,-232 Q-20,-216 -60,-202 Q-94,-190 -94,-156 L-94,-12 Q-94,-3 -85,-3 "
            "L85,-3 Q94,-3 94,-12 L94,-156 Q94,-190 60,-202 Q20,-216 20,-232 L20,-262 Z",
            "M-84,-150 L-84,-30",
            "M-74,-140 L-74,-80",
            "M-70,-190 Q-50,-204 -30,-210",
            "M-14,-255 L-14,-232",
            "M86,-140 L86,-40",
            "M-94,-14 L94,-14",
            "M-20,-262 L-20,-232 Q-20,-216 -60,-202 Q-94,-190 -94,-156 L-94,-12 M94,-12 L94,-156 "
            "Q94,-190 60,-202 Q20,-216 20,-232 L20,-262",
            "M-104,-12 A104,12 0 0 0 104,-12",
            "M-20,-262 A20,4 0 0 0 20,-262",
        });
    return shapes;
}

const BkShapes& bgSheetBandShapes()
{
    static const BkShapes shapes("_bgSheetBand", {
                                                     "R-106 -22 212 22 4 4",
                                                     "M-104,-11 H104",
                                                     "M-100,-18 H100",
                                                     "R-106 -22 212 22 4 4",
                                                 });
    return shapes;
}

const BkShapes& bgYtubeShapes()
{
    static const BkShapes shapes("_bgYtube", {
                                                 "M0,0 L0,110 L-26,152 M0,110 L26,152",
                                                 "M-1.5,4 L-1.5,104",
                                             });
    return shapes;
}

const BkShapes& bgBalloonShapes()
{
    static const BkShapes shapes(
        "_bgBalloon", {
                          "M-3,6 Q-30.5,20 -30.5,50 Q-30.5,90 0,90 Q30.5,90 30.5,50 Q30.5,20 3,6 Z",
                          "O17 58 7 22",
                          "T0.9703 -0.2419 0.2419 0.9703 -8.0972 -1.9524;O-12 32 6 10",
                          "M-3,6 Q-30.5,20 -30.5,50 Q-30.5,90 0,90 Q30.5,90 30.5,50 Q30.5,20 3,6",
                          "M-3,6 L-3,1 M3,6 L3,1",
                          "R-5 -1 10 3 1.5 1.5",
                      });
    return shapes;
}

const BkShapes& bgBalloonFlatShapes()
{
    static const BkShapes shapes(
        "_bgBalloonFlat", {
                              "M-3,6 Q-15.6,24 -12,48 Q-8,68.4 0,68.4 Q10,68 14.1,44 Q14,22 3,6 Z",
                              "O7 42 3 14",
                              "M-8,30 q4,4 8,2 M-6,46 q4,3 8,1",
                              "M-8,22 Q-11,34 -9,44",
                              "M-3,6 Q-15.6,24 -12,48 Q-8,68.4 0,68.4 Q10,68 14.1,44 Q14,22 3,6",
                              "M-3,6 L-3,1 M3,6 L3,1",
                              "R-5 -1 10 3 1.5 1.5",
                          });
    return shapes;
}

const BkShapes& bgCorkShapes()
{
    static const BkShapes shapes(
        "_bgCork", {
                       "M-19,-13 L-13,20 Q0,26 13,20 L19,-13 Z",
                       "M8,-13 L19,-13 L13,20 Q11,21 9,21.5 Z",
                       "M-14,-6 L-10,15",
                       "O-8 0 1.2 1|O-4 10 1 0.8|O4 4 1.2 1|O10 -4 1 0.8|O0 16 1 0.8|O-10 -8 1 0.8",
                       "M-19,-13 L-13,20 Q0,26 13,20 L19,-13",
                       "O0 -13 19 4",
                       "O-8 -13 1.2 0.6|O6 -14 1 0.5|O2 -11.5 1 0.5",
                       "O0 -13 19 4",
                   });
    return shapes;
}

const BkShapes& bgCork1hShapes()
{
    static const BkShapes shapes("_bgCork1h", {
                                                  "M0,14 L0,38",
                                                  "O0 -13 5.4 1.7",
                                              });
    return shapes;
}

const BkShapes& bgDcBackShapes()
{
    static const BkShapes shapes("_bgDcBack", {
                                                  "R-120 -124 240 124 0 0",
                                                  "R-120 -124 240 14 0 0",
                                                  "M-120,-124 L120,-124",
                                                  "M-117,-14 L117,-14",
                                              });
    return shapes;
}

const BkShapes& bgDcFrontShapes()
{
    static const BkShapes shapes("_bgDcFront", {
                                                   "R-117 -110 234 107 0 0",
                                                   "R-120 -124 4 124 0 0|R116 -124 4 124 0 0",
                                                   "M-108,-100 L-108,-14",
                                                   "M-100,-96 L-100,-60",
                                                   "M108,-98 L108,-16",
                                                   "R-11 -126 6 126 0 0|R5 -126 6 126 0 0",
                                                   "M-9,-122 L-9,-4 M7,-122 L7,-4",
                                                   "R-120 -124 240 124 0 0",
                                                   "M-120,-110 L120,-110",
                                               });
    return shapes;
}

const BkShapes& bgPotatoShapes()
{
    static const BkShapes shapes("_bgPotato",
                                 {
                                     "M-7,-84 L-7,-2 Q-7,0 -5,0 L5,0 Q7,0 7,-2 L7,-84 Z",
                                     "R3 -84 4 84 0 0",
                                     "M-4,-78 L-4,-8",
                                     "M-7,-84 L-7,-2 Q-7,0 -5,0 L5,0 Q7,0 7,-2 L7,-84",
                                     "O0 -84 7 2.2",
                                 });
    return shapes;
}

const BkShapes& bgPtBackShapes()
{
    static const BkShapes shapes("_bgPtBack", {
                                                  "O0 0 73 73",
                                              });
    return shapes;
}

const BkShapes& bgPtAgarShapes()
{
    static const BkShapes shapes("_bgPtAgar", {
                                                  "O0 0 70 70",
                                                  "O-20 -24 34 18",
                                                  "O0 0 67.5 67.5",
                                              });
    return shapes;
}

const BkShapes& bgPtLawnShapes()
{
    static const BkShapes shapes(
        "_bgPtLawn",
        {
            "O0 0 70 70",
            "O-18 -22 30 16",
            "O14.9 0.0 1.0 1.0|O-14.8 13.5 1.33 1.33|O2.1 -23.4 1.2 1.2|O16.1 20.9 1.07 "
            "1.07|O-28.4 -5.0 1.4 1.4|O26.2 -16.7 1.27 1.27|O-8.6 31.9 1.13 1.13|O-16.1 -31.0 1.0 "
            "1.0|O34.4 12.6 1.33 1.33|O-35.4 14.6 1.2 1.2|O16.9 -36.1 1.07 1.07|O12.4 39.4 1.4 "
            "1.4|O-37.0 -21.4 1.27 1.27|O43.1 -9.5 1.13 1.13|O-26.1 37.2 1.0 1.0|O-6.0 -46.3 1.33 "
            "1.33|O36.6 30.9 1.2 1.2|O-49.1 2.0 1.07 1.07|O35.6 -35.5 1.4 1.4|O-2.4 51.3 1.27 "
            "1.27|O-33.6 -40.3 1.13 1.13|O53.1 7.1 1.0 1.0|O-44.8 31.2 1.33 1.33|O12.2 -54.3 1.2 "
            "1.2|O28.2 49.1 1.07 1.07|O-54.9 -17.5 1.4 1.4|O53.2 -24.6 1.27 1.27|O-23.0 54.9 1.13 "
            "1.13",
            "O0 0 67.5 67.5",
        });
    return shapes;
}

const BkShapes& bgPtFrontShapes()
{
    static const BkShapes shapes("_bgPtFront", {
                                                   "O0 0 71.5 71.5",
                                                   "M-61.92,-35.75 A71.5,71.5 0 0 1 -24.45,-67.19",
                                                   "O0 0 70 70",
                                                   "O0 0 73 73",
                                               });
    return shapes;
}

const BkShapes& bgPtLidShapes()
{
    static const BkShapes shapes("_bgPtLid", {
                                                 "O0 0 77 77",
                                                 "O0 0 75.5 75.5",
                                                 "M-64.09,-37 A74,74 0 0 1 -25.31,-69.54",
                                                 "M-18.63,-69.55 A72,72 0 0 1 12.5,-70.91",
                                                 "M67.66,24.63 A72,72 0 0 1 36,62.35",
                                                 "O0 0 74 74",
                                                 "O0 0 77 77",
                                             });
    return shapes;
}

const BkShapes& bgTapeShapes()
{
    static const BkShapes shapes("_bgTape",
                                 {
                                     "M-12,-18 L-8,-20 L-4,-18 L0,-20 L4,-18 L8,-20 L12,-18 L12,18 "
                                     "L8,20 L4,18 L0,20 L-4,18 L-8,20 L-12,18 Z",
                                     "M-8,-14 L-8,14",
                                     "M-10,2 L10,-1",
                                     "M-12,-18 L-8,-20 L-4,-18 L0,-20 L4,-18 L8,-20 L12,-18 L12,18 "
                                     "L8,20 L4,18 L0,20 L-4,18 L-8,20 L-12,18 Z",
                                 });
    return shapes;
}

const BkShapes& bgColonyTopShapes()
{
    static const BkShapes shapes("_bgColonyTop", {
                                                     "O0 0 6 6",
                                                     "O0 0 3 3",
                                                     "M-3.5,-2 A4,4 0 0 1 -1,-3.9",
                                                 });
    return shapes;
}

const BkShapes& bgDiscShapes()
{
    static const BkShapes shapes("_bgDisc", {
                                                "O0 0 5 5",
                                                "M-3,-1 l2,0.6 M0,2 l2,-0.5 M1,-2.5 l1.5,0.8",
                                            });
    return shapes;
}

const BkShapes& bgSlideTopShapes()
{
    static const BkShapes shapes("_bgSlideTop", {
                                                    "R-61 -18 128 44 3 3",
                                                    "R-64 -22 128 44 3 3",
                                                    "R42 -22 22 44 0 0",
                                                    "M46,-10 H60 M46,-4 H60 M46,2 H58",
                                                    "R-61 -19 122 38 2 2",
                                                    "M-50,-16 L-30,16 M-40,-16 L-26,6",
                                                    "M42,-22 V22",
                                                    "R-64 -22 128 44 3 3",
                                                });
    return shapes;
}

const BkShapes& bgDropTopShapes()
{
    static const BkShapes shapes(
        "_bgDropTop",
        {
            "M-14,0 Q-14,-13.2 0,-13.2 Q14.1,-13.2 14.1,0 Q14.1,13.2 0,13.2 Q-14,13.2 -14,0 Z",
        });
    return shapes;
}

const BkShapes& bgCoverTopShapes()
{
    static const BkShapes shapes("_bgCoverTop", {
                                                    "R-18.5 -18.5 37 37 1 1",
                                                    "M-14,-10 L-6,-16 M-14,-2 L2,-16",
                                                    "R-18.5 -18.5 37 37 1 1",
                                                });
    return shapes;
}

const BkShapes& bgTanknBackShapes()
{
    static const BkShapes shapes("_bgTanknBack", {
                                                     "R-22 -116 44 116 0 0",
                                                     "R-22 -116 44 12 0 0",
                                                     "M-22,-116 L22,-116",
                                                     "M-19,-13 L19,-13",
                                                 });
    return shapes;
}

const BkShapes& bgTanknFrontShapes()
{
    static const BkShapes shapes("_bgTanknFront", {
                                                      "R-19 -104 38 101 0 0",
                                                      "R-22 -116 3 116 0 0|R19 -116 3 116 0 0",
                                                      "M-14,-96 L-14,-12",
                                                      "M14,-94 L14,-14",
                                                      "R-22 -116 44 116 0 0",
                                                      "M-22,-104 L22,-104",
                                                  });
    return shapes;
}

const BkShapes& bgCottonPadShapes()
{
    static const BkShapes shapes("_bgCottonPad",
                                 {
                                     "M-56,0 L-56,-12 Q-50,-22 -36,-18 Q-24,-24 -10,-19 Q4,-24 "
                                     "18,-19 Q32,-24 44,-18 Q56,-20 56,-10 L56,0 Z",
                                     "R-56 -5 112 5 0 0",
                                     "M-40,-10 q6,-3 12,0 M-6,-12 q6,-3 12,0 M24,-9 q6,-3 12,0",
                                     "M-56,0 L-56,-12 Q-50,-22 -36,-18 Q-24,-24 -10,-19 Q4,-24 "
                                     "18,-19 Q32,-24 44,-18 Q56,-20 56,-10 L56,0 Z",
                                 });
    return shapes;
}

const BkShapes& bgPotShapes()
{
    static const BkShapes shapes(
        "_bgPot", {
                      "M-70,0 L322,0 Q336,0 336,14 L336,96",
                      "M-60,-2.2 L310,-2.2",
                      "M-97,-150 L-97,-70 Q-97,-60 -87,-60 L-81,-60 Q-71,-60 -71,-70 L-71,-150 Z",
                      "R-95 -140 22 78 6 6",
                      "M-92,-140 L-92,-74",
                      "M-97,-150 L-97,-70 Q-97,-60 -87,-60 L-81,-60 Q-71,-60 -71,-70 L-71,-150",
                      "O-84 -150 13 3",
                      "M-48,-58 L-48,-40 L-32,-40 L-32,-58",
                      "R-48 -58 16 18 0 0",
                      "O-40 -58 8 2",
                  });
    return shapes;
}

const BkShapes& bgPotBubbleShapes()
{
    static const BkShapes shapes("_bgPotBubble", {
                                                     "R-10 -2.9 20 5.8 2.9 2.9",
                                                     "M-6,-1.2 H4",
                                                 });
    return shapes;
}

const BkShapes& bgTapShutShapes()
{
    static const BkShapes shapes("_bgTapShut", {
                                                   "O0 0 7.5 7.5",
                                                   "R-24 -4 31 8 0 0",
                                                   "R-30 -9 9 18 2 2",
                                                   "M-20,-2 L2,-2",
                                                   "O0 0 3.4 3.4",
                                               });
    return shapes;
}

const BkShapes& bgTapOpenShapes()
{
    static const BkShapes shapes("_bgTapOpen", {
                                                   "O0 0 7.5 7.5",
                                                   "R-4 -25 8 31 0 0",
                                                   "R-9 -31 18 9 2 2",
                                                   "M-1.6,-20 L-1.6,-6",
                                                   "O0 0 3.4 3.4",
                                               });
    return shapes;
}

const BkShapes& bgResBackShapes()
{
    static const BkShapes shapes(
        "_bgResBack", {
                          "M-15,-108 L-15,-20 L-4,-11 L-4,0 L4,0 L4,-11 L15,-20 L15,-108 Z",
                          "M-15,-108 A15,3 0 0 1 15,-108",
                      });
    return shapes;
}

const BkShapes& bgResFrontShapes()
{
    static const BkShapes shapes(
        "_bgResFront", {
                           "R-13 -108 26 88 0 0",
                           "M-9,-100 L-9,-28",
                           "M10,-98 L10,-30",
                           "M4,-96 h8 M6,-86 h6 M4,-76 h8 M6,-66 h6 M4,-56 h8 M6,-46 h6",
                           "M-15,-108 L-15,-20 L-4,-11 L-4,0 L4,0 L4,-11 L15,-20 L15,-108",
                           "M-15,-108 A15,3 0 0 0 15,-108",
                           "R-26 -112 52 6 2 2",
                       });
    return shapes;
}

const BkShapes& bgBagShapes()
{
    static const BkShapes shapes(
        "_bgBag", {
                      "M-6,0 Q-67.4,-40 -60,-120 Q-50,-186 0,-186 Q50,-186 60,-120 Q67.4,-40 6,0 Z",
                      "M-40,-178 Q0,-186 40,-178",
                      "M-4,-10 L-2,-2 M0,-12 L0,-2 M4,-10 L2,-2",
                      "M-48,-130 Q-52,-90 -40,-50",
                      "M-36,-150 Q-30,-162 -20,-168",
                      "M44,-140 Q50,-90 36,-40",
                      "M-6,0 Q-67.4,-40 -60,-120 Q-50,-186 0,-186 Q50,-186 60,-120 Q67.4,-40 6,0",
                  });
    return shapes;
}

const BkShapes& bgBagDropsShapes()
{
    static const BkShapes shapes(
        "_bgBagDrops", {
                           "O-58 -170 1.8 1.8|O-21 -117 2.4 2.4|O16 -64 3.0 3.0|O53 -149 2.1 "
                           "2.1|O-28 -96 2.7 2.7|O9 -43 1.8 1.8|O46 -128 2.4 2.4|O-35 -75 3.0 "
                           "3.0|O2 -160 2.1 2.1|O39 -107 2.7 2.7|O-42 -54 1.8 1.8|O-5 -139 2.4 "
                           "2.4|O32 -86 3.0 3.0|O-49 -33 2.1 2.1|O-12 -118 2.7 2.7|O25 -65 1.8 1.8",
                       });
    return shapes;
}

const BkShapes& bgBagTieShapes()
{
    static const BkShapes shapes("_bgBagTie", {
                                                  "R-9 -3.5 18 7 2.5 2.5",
                                                  "M-4,-3 L-2,3 M2,-3 L4,3",
                                                  "M-9,1 Q-14,6 -19,11.6 M9,1 Q13,6 18,10",
                                              });
    return shapes;
}

const BkShapes& bgTumClipShapes()
{
    static const BkShapes shapes("_bgTumClip", {
                                                   "M-33.5,-126 L-28.4,-12 L28.4,-12 L33.5,-126 Z",
                                               });
    return shapes;
}

const BkShapes& bgDcClipShapes()
{
    static const BkShapes shapes("_bgDcClip", {
                                                  "R-117 -126 234 123 0 0",
                                              });
    return shapes;
}

const BkShapes& bgPtClipShapes()
{
    static const BkShapes shapes("_bgPtClip", {
                                                  "O0 0 70 70",
                                              });
    return shapes;
}

const BkShapes& bgTanknClipShapes()
{
    static const BkShapes shapes("_bgTanknClip", {
                                                     "R-19 -118 38 115 0 0",
                                                 });
    return shapes;
}

const BkShapes& bgResClipShapes()
{
    static const BkShapes shapes(
        "_bgResClip", {
                          "M-13,-112 L-13,-20 L-3,-12 L-3,2 L3,2 L3,-12 L13,-20 L13,-112 Z",
                      });
    return shapes;
}

const BkShapes& bgZoneShapesList()
{
    static const BkShapes shapes("_bgZone", {
                                                "O0 0 10 10",
                                                "O0 0 9.4 9.4",
                                            });
    return shapes;
}

const BkGradient& bgBowlFace()
{
    static const BkGradient g{false,       0, 0, 1, 1, {0xFFFFFFFF, 0xFFF3F1EC, 0xFFC9CCD1},
                              {0, 0.55, 1}};
    return g;
}

}  // namespace

const QPainterPath& bgTumClip()
{
    return bgTumClipShapes()[0];
}

const QPainterPath& bgDcClip()
{
    return bgDcClipShapes()[0];
}

const QPainterPath& bgPtClip()
{
    return bgPtClipShapes()[0];
}

const QPainterPath& bgTanknClip()
{
    return bgTanknClipShapes()[0];
}

const QPainterPath& bgResClip()
{
    return bgResClipShapes()[0];
}

const BkShapes& bgZoneShapes()
{
    return bgZoneShapesList();
}

void paintBgTumBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTumBackShapes();
    p.save();
    p.scale(0.6, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], 0x57CFE6F1);
    bkFill(p, look, s[1], 0x8CEAF5FA);
    bkInk(p, look, s[2], 1.3, 0.45, bk_style::round);
}

void paintBgTumFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTumFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-33.5, -120), QPointF(33.5, -12)));
    bkFill(p, look, s[1], 0x99DCEEF6);
    bkStroke(p, look, s[2], 0xD9FFFFFF, 4, bk_style::butt);
    bkStroke(p, look, s[3], 0x596FA6C0, 2.5, bk_style::butt);
    bkInk(p, look, s[4], 1.2, 0.3, bk_style::round);
    bkInk(p, look, s[5], 2.6, 1, bk_style::round);
    bkInk(p, look, s[6], 2.4, 1, bk_style::round);
}

void paintBgBowl(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBowlShapes();
    p.save();
    p.scale(0.7, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], 0xFF7FA7C9);
    bkGradFill(p, look, s[0], bgBowlFace(), QRectF(QPointF(-68, -58), QPointF(68, 0)), 0.7);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 3.2, bk_style::butt);
    bkInk(p, look, s[2], 1.3, 0.35, bk_style::round);
    bkInk(p, look, s[3], 2.6, 1, bk_style::round);
    bkFill(p, look, s[4], 0xFF7FA7C9);
    bkInk(p, look, s[4], 2.4, 1, bk_style::round);
    bkFill(p, look, s[5], 0xFFE9E7E1);
}

void paintBgBowlFood(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBowlFoodShapes();
    bkFill(p, look, s[0], 0xFFF7F3EA);
    bkStroke(p, look, s[1], 0x99FFFFFF, 2.6, bk_style::butt);
    bkInk(p, look, s[2], 1.6, 0.5, bk_style::round);
}

void paintBgBjBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBjBackShapes();
    bkFill(p, look, s[0], 0x42CFE6F1);
    bkInk(p, look, s[1], 1.4, 0.45, bk_style::round);
    bkInk(p, look, s[2], 1.2, 0.45, bk_style::round);
}

void paintBgBjFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBjFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-94, -262), QPointF(94, -3)), 0.55);
    bkStroke(p, look, s[1], 0xD9FFFFFF, 6, bk_style::butt);
    bkStroke(p, look, s[2], 0x73FFFFFF, 2.4, bk_style::butt);
    bkStroke(p, look, s[3], 0xCCFFFFFF, 3.5, bk_style::butt);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 2.4, bk_style::butt);
    bkStroke(p, look, s[5], 0x596FA6C0, 4, bk_style::butt);
    bkInk(p, look, s[6], 1.2, 0.3, bk_style::round);
    bkInk(p, look, s[7], 2.6, 1, bk_style::round);
    bkInk(p, look, s[8], 2.4, 1, bk_style::round);
    bkInk(p, look, s[9], 2.2, 1, bk_style::round);
}

void paintBgSheetBand(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgSheetBandShapes();
    bkFill(p, look, s[0], 0xFFC0504D);
    bkStroke(p, look, s[1], 0x592A1F1D, 2, bk_style::butt);
    bkStroke(p, look, s[2], 0x59FFFFFF, 2, bk_style::butt);
    bkInk(p, look, s[3], 2.2, 1, bk_style::round);
}

void paintBgYtube(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgYtubeShapes();
    bkInk(p, look, s[0], 9, 1, bk_style::round);
    bkStroke(p, look, s[0], 0xFFE3F1F8, 5.4, bk_style::round);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 1.2, bk_style::butt);
}

void paintBgBalloon(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBalloonShapes();
    bkFill(p, look, s[0], 0xFFF7A1B5);
    bkFill(p, look, s[1], 0x297A2A3A);
    bkFill(p, look, s[2], 0x8CFFFFFF);
    bkInk(p, look, s[3], 2.4, 1, bk_style::round);
    bkInk(p, look, s[4], 2, 1, bk_style::round);
    bkFill(p, look, s[5], 0xFFF7A1B5);
    bkInk(p, look, s[5], 1.8, 1, bk_style::round);
}

void paintBgBalloonFlat(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBalloonFlatShapes();
    bkFill(p, look, s[0], 0xFFF7A1B5);
    bkFill(p, look, s[1], 0x2E7A2A3A);
    bkStroke(p, look, s[2], 0x667A2A3A, 1.3, bk_style::butt);
    bkStroke(p, look, s[3], 0x8CFFFFFF, 2.2, bk_style::butt);
    bkInk(p, look, s[4], 2.2, 1, bk_style::round);
    bkInk(p, look, s[5], 2, 1, bk_style::round);
    bkFill(p, look, s[6], 0xFFF7A1B5);
    bkInk(p, look, s[6], 1.8, 1, bk_style::round);
}

void paintBgCork(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgCorkShapes();
    bkFill(p, look, s[0], 0xFFB98A5E);
    bkFill(p, look, s[1], 0x2E5A3A1E);
    bkStroke(p, look, s[2], 0x47FFFFFF, 2.6, bk_style::butt);
    bkFill(p, look, s[3], 0x8C6B4526);
    bkInk(p, look, s[4], 2.4, 1, bk_style::round);
    bkFill(p, look, s[5], 0xFFB98A5E);
    bkFill(p, look, s[5], 0x42FFFFFF);
    bkFill(p, look, s[6], 0x806B4526);
    bkInk(p, look, s[7], 2.2, 1, bk_style::round);
}

void paintBgCork1h(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgCork1hShapes();
    bkInk(p, look, s[0], 10, 1, bk_style::round);
    bkStroke(p, look, s[0], 0xFFE3F1F8, 6, bk_style::butt);
    paintBgCork(p, look);
    bkFill(p, look, s[1], 0xBF2A1F1D);
}

void paintBgDcBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgDcBackShapes();
    p.save();
    p.scale(1.95, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], 0x4CCFE6F1);
    bkFill(p, look, s[1], 0x8CEAF5FA);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::round);
    bkInk(p, look, s[3], 1.1, 0.22, bk_style::round);
}

void paintBgDcFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgDcFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-117, -110), QPointF(117, -3)), 0.7);
    bkFill(p, look, s[1], 0x99BFDCE6);
    bkStroke(p, look, s[2], 0xD9FFFFFF, 4.5, bk_style::butt);
    bkStroke(p, look, s[3], 0x73FFFFFF, 2, bk_style::butt);
    bkStroke(p, look, s[4], 0x596FA6C0, 3, bk_style::butt);
    bkFill(p, look, s[5], 0xD9C9CED3);
    bkInk(p, look, s[5], 1.6, 1, bk_style::round);
    bkStroke(p, look, s[6], 0x99FFFFFF, 1.2, bk_style::butt);
    bkInk(p, look, s[7], 2.6, 1, bk_style::round);
    bkInk(p, look, s[8], 2.4, 1, bk_style::round);
}

void paintBgPotato(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPotatoShapes();
    bkFill(p, look, s[0], 0xFFF2E3A2);
    bkFill(p, look, s[1], 0x38A88A3A);
    bkStroke(p, look, s[2], 0x8CFFFFFF, 1.8, bk_style::butt);
    bkInk(p, look, s[3], 2, 1, bk_style::round);
    bkFill(p, look, s[4], 0xFFFBF3D2);
    bkInk(p, look, s[4], 1.8, 1, bk_style::round);
}

void paintBgPtBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPtBackShapes();
    bkSoftOval(p, look, QRectF(QPointF(-72, -70), QPointF(80, 82)), 0x292A1F1D, 4);
    bkFill(p, look, s[0], 0x57CFE6F1);
}

void PaintBgPtAgar::operator()(QPainter& p, const BioKitLook& look, BgAgarColours colours) const
{
    const BkShapes& s = bgPtAgarShapes();
    bkFill(p, look, s[0], colours.agar);
    bkFill(p, look, s[1], 0x3DFFFFFF);
    bkStroke(p, look, s[2], 0xBFB9A57C, 3, bk_style::butt);
}

void paintBgPtLawn(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPtLawnShapes();
    bkFill(p, look, s[0], 0xFFD8C77A);
    bkFill(p, look, s[1], 0x24FFFFFF);
    bkFill(p, look, s[2], 0x809C8A3E);
    bkStroke(p, look, s[3], 0x809C8A3E, 3, bk_style::butt);
}

void paintBgPtFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPtFrontShapes();
    bkStroke(p, look, s[0], 0xBFDCEEF6, 3, bk_style::butt);
    bkStroke(p, look, s[1], 0xE6FFFFFF, 3, bk_style::butt);
    bkInk(p, look, s[2], 1.1, 0.35, bk_style::round);
    bkInk(p, look, s[3], 2.4, 1, bk_style::round);
}

void paintBgPtLid(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPtLidShapes();
    bkFill(p, look, s[0], 0x24EAF5FA);
    bkStroke(p, look, s[1], 0xCCEAF5FA, 3, bk_style::butt);
    bkStroke(p, look, s[2], 0xD9FFFFFF, 5, bk_style::butt);
    bkStroke(p, look, s[3], 0x73FFFFFF, 2.4, bk_style::butt);
    bkStroke(p, look, s[4], 0x666FA6C0, 3.5, bk_style::butt);
    bkInk(p, look, s[5], 1, 0.3, bk_style::round);
    bkInk(p, look, s[6], 2.4, 1, bk_style::round);
}

void paintBgTape(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTapeShapes();
    bkFill(p, look, s[0], 0xD1EEF3F5);
    bkStroke(p, look, s[1], 0xF2FFFFFF, 2.4, bk_style::butt);
    bkStroke(p, look, s[2], 0x598FA3AB, 1.4, bk_style::butt);
    bkInk(p, look, s[3], 1.5, 0.5, bk_style::round);
}

void paintBgColonyTop(QPainter& p, const BioKitLook& look, QRgb body, QRgb edge)
{
    const BkShapes& s = bgColonyTopShapes();
    bkFill(p, look, s[0], body);
    bkStroke(p, look, s[0], edge, 1.2, bk_style::butt);
    bkFill(p, look, s[1], 0x33FFFFFF);
    bkStroke(p, look, s[2], 0xE6FFFFFF, 1.3, bk_style::butt);
}

void paintBgDisc(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgDiscShapes();
    bkFill(p, look, s[0], 0xFFFFFFFF);
    bkInk(p, look, s[0], 1.4, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x99B9A57C, 0.7, bk_style::butt);
}

void paintBgSlideTop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgSlideTopShapes();
    bkSoftFill(p, look, s[0], 0x242A1F1D, 4);
    bkFill(p, look, s[1], 0x99D6ECF8);
    bkFill(p, look, s[2], 0xD9F4F7F8);
    bkStroke(p, look, s[3], 0xFFB9C4CA, 1.2, bk_style::butt);
    bkStroke(p, look, s[4], 0x8CFFFFFF, 1.2, bk_style::butt);
    bkStroke(p, look, s[5], 0xE6FFFFFF, 2.2, bk_style::butt);
    bkInk(p, look, s[6], 1, 0.25, bk_style::round);
    bkInk(p, look, s[7], 2.2, 1, bk_style::round);
}

void paintBgDropTop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgDropTopShapes();
    bkFill(p, look, s[0], 0x8CBFE3F5);
    bkStroke(p, look, s[0], 0x736FA6C0, 1, bk_style::butt);
}

void paintBgCoverTop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgCoverTopShapes();
    bkFill(p, look, s[0], 0x66E8F5FB);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 1.8, bk_style::butt);
    bkInk(p, look, s[2], 1.4, 0.55, bk_style::round);
}

void paintBgTanknBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTanknBackShapes();
    p.save();
    p.scale(0.42, 1);
    bkGroundShadow(p, look);
    p.restore();
    bkFill(p, look, s[0], 0x4CCFE6F1);
    bkFill(p, look, s[1], 0x8CEAF5FA);
    bkInk(p, look, s[2], 1.4, 0.45, bk_style::round);
    bkInk(p, look, s[3], 1.1, 0.22, bk_style::round);
}

void paintBgTanknFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTanknFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-19, -104), QPointF(19, -3)), 0.8);
    bkFill(p, look, s[1], 0x99BFDCE6);
    bkStroke(p, look, s[2], 0xD9FFFFFF, 4, bk_style::butt);
    bkStroke(p, look, s[3], 0x596FA6C0, 2.5, bk_style::butt);
    bkInk(p, look, s[4], 2.6, 1, bk_style::round);
    bkInk(p, look, s[5], 2.4, 1, bk_style::round);
}

void paintBgCottonPad(QPainter& p, const BioKitLook& look, QRgb pad)
{
    const BkShapes& s = bgCottonPadShapes();
    bkFill(p, look, s[0], pad);
    bkFill(p, look, s[1], 0x59B9C9D1);
    bkStroke(p, look, s[2], 0xCCB9C9D1, 1.4, bk_style::butt);
    bkInk(p, look, s[3], 1.8, 0.7, bk_style::round);
}

void paintBgPot(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPotShapes();
    bkInk(p, look, s[0], 11, 1, bk_style::round);
    bkStroke(p, look, s[0], 0xFFEAF5FA, 7, bk_style::round);
    bkStroke(p, look, s[0], 0xFFA9D8F0, 3.4, bk_style::round);
    bkStroke(p, look, s[1], 0xE6FFFFFF, 1.2, bk_style::butt);
    bkFill(p, look, s[2], 0xB2EAF5FA);
    bkFill(p, look, s[3], bkA(0xFFA9D8F0, 0.75));
    bkStroke(p, look, s[4], 0xD9FFFFFF, 2.6, bk_style::butt);
    bkInk(p, look, s[5], 2.4, 1, bk_style::round);
    bkFill(p, look, s[6], 0xFFEAF5FA);
    bkInk(p, look, s[6], 2.2, 1, bk_style::round);
    bkInk(p, look, s[7], 2.2, 1, bk_style::round);
    bkFill(p, look, s[8], 0xB2EAF5FA);
    bkFill(p, look, s[9], 0xFFEAF5FA);
    bkInk(p, look, s[9], 2, 1, bk_style::round);
}

void paintBgPotBubble(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgPotBubbleShapes();
    bkFill(p, look, s[0], 0xFFFFFFFF);
    bkInk(p, look, s[0], 1.4, 1, bk_style::round);
    bkStroke(p, look, s[1], 0xB26FA6C0, 1, bk_style::butt);
}

void paintBgTapShut(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTapShutShapes();
    bkFill(p, look, s[0], 0xFFDCEEF6);
    bkInk(p, look, s[0], 2, 1, bk_style::round);
    bkFill(p, look, s[1], 0xFF3D84C6);
    bkInk(p, look, s[1], 2, 1, bk_style::round);
    bkFill(p, look, s[2], 0xFF3D84C6);
    bkInk(p, look, s[2], 2, 1, bk_style::round);
    bkStroke(p, look, s[3], 0x8CFFFFFF, 1.6, bk_style::butt);
    bkFill(p, look, s[4], 0xFF3D84C6);
    bkInk(p, look, s[4], 1.6, 1, bk_style::round);
}

void paintBgTapOpen(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgTapOpenShapes();
    bkFill(p, look, s[0], 0xFFDCEEF6);
    bkInk(p, look, s[0], 2, 1, bk_style::round);
    bkFill(p, look, s[1], 0xFF3D84C6);
    bkInk(p, look, s[1], 2, 1, bk_style::round);
    bkFill(p, look, s[2], 0xFF3D84C6);
    bkInk(p, look, s[2], 2, 1, bk_style::round);
    bkStroke(p, look, s[3], 0x8CFFFFFF, 1.6, bk_style::butt);
    bkFill(p, look, s[4], 0xFF3D84C6);
    bkInk(p, look, s[4], 1.6, 1, bk_style::round);
}

void paintBgResBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgResBackShapes();
    bkFill(p, look, s[0], 0x8CEEF6FA);
    bkInk(p, look, s[1], 1.2, 0.45, bk_style::round);
}

void paintBgResFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgResFrontShapes();
    bkGradFill(p, look, s[0], bkSheen(), QRectF(QPointF(-13, -108), QPointF(13, -20)));
    bkStroke(p, look, s[1], 0xD9FFFFFF, 3, bk_style::butt);
    bkStroke(p, look, s[2], 0x596FA6C0, 2, bk_style::butt);
    bkInk(p, look, s[3], 1.2, 0.5, bk_style::round);
    bkInk(p, look, s[4], 2.4, 1, bk_style::round);
    bkInk(p, look, s[5], 2.2, 1, bk_style::round);
    bkFill(p, look, s[6], 0xFFEEF6FA);
    bkInk(p, look, s[6], 2, 1, bk_style::round);
}

void paintBgBag(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBagShapes();
    bkFill(p, look, s[0], 0x66E8F4FA);
    bkStroke(p, look, s[1], 0x998FB8CC, 1.6, bk_style::butt);
    bkStroke(p, look, s[2], 0x8C8FB8CC, 1.4, bk_style::butt);
    bkStroke(p, look, s[3], 0xCCFFFFFF, 3.5, bk_style::butt);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 2.4, bk_style::butt);
    bkStroke(p, look, s[5], 0x738FB8CC, 2.2, bk_style::butt);
    bkInk(p, look, s[6], 2, 0.6, bk_style::round);
}

void paintBgBagDrops(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBagDropsShapes();
    bkFill(p, look, s[0], 0xBFFFFFFF);
    bkStroke(p, look, s[0], 0x996FA6C0, 0.8, bk_style::butt);
}

void paintBgBagTie(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bgBagTieShapes();
    bkFill(p, look, s[0], 0xFFC9A06A);
    bkInk(p, look, s[0], 1.6, 1, bk_style::round);
    bkStroke(p, look, s[1], 0x997A5A2E, 1, bk_style::butt);
    bkInk(p, look, s[2], 3.4, 1, bk_style::round);
    bkStroke(p, look, s[2], 0xFFC9A06A, 1.8, bk_style::butt);
}

std::vector<const BkShapes*> bgBenchShapeLists()
{
    return {
        &bgTumBackShapes(),   &bgTumFrontShapes(),    &bgBowlShapes(),      &bgBowlFoodShapes(),
        &bgBjBackShapes(),    &bgBjFrontShapes(),     &bgSheetBandShapes(), &bgYtubeShapes(),
        &bgBalloonShapes(),   &bgBalloonFlatShapes(), &bgCorkShapes(),      &bgCork1hShapes(),
        &bgDcBackShapes(),    &bgDcFrontShapes(),     &bgPotatoShapes(),    &bgPtBackShapes(),
        &bgPtAgarShapes(),    &bgPtLawnShapes(),      &bgPtFrontShapes(),   &bgPtLidShapes(),
        &bgTapeShapes(),      &bgColonyTopShapes(),   &bgDiscShapes(),      &bgSlideTopShapes(),
        &bgDropTopShapes(),   &bgCoverTopShapes(),    &bgTanknBackShapes(), &bgTanknFrontShapes(),
        &bgCottonPadShapes(), &bgPotShapes(),         &bgPotBubbleShapes(), &bgTapShutShapes(),
        &bgTapOpenShapes(),   &bgResBackShapes(),     &bgResFrontShapes(),  &bgBagShapes(),
        &bgBagDropsShapes(),  &bgBagTieShapes(),      &bgTumClipShapes(),   &bgDcClipShapes(),
        &bgPtClipShapes(),    &bgTanknClipShapes(),   &bgResClipShapes(),   &bgZoneShapesList()};
}

}  // namespace zirvel::bio
