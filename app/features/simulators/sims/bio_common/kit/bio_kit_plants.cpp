#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

using namespace bk_style;

const BkShapes& bpLarchShapes()
{
    static const BkShapes shapes(
        "_bpLarch",
        {
            "M-6,0 L-3,-240 L3,-240 L6,0 Z",
            "M-2,-10 L-1,-200",
            "M-2,-120 l-14,-8 M2,-160 l12,-8",
            "M-54,-40 L0,-84 L54,-40 Q0,-32 -54,-40 Z",
            "M0,-84 L54,-40 Q27,-34 0,-36 Z",
            "M-32.4,-44 L-4,-74 L-10.8,-46 Z",
            "M-43,-44 l-2,-5 M-35,-44 l-2,-5 M-27,-44 l-2,-5 M-19,-44 l-2,-5 M-11,-44 l-2,-5 "
            "M-3,-44 l-2,-5 M5,-44 l2,-5 M13,-44 l2,-5 M21,-44 l2,-5 M29,-44 l2,-5 M37,-44 l2,-5",
            "M-47,-72 L0,-116 L47,-72 Q0,-64 -47,-72 Z",
            "M0,-116 L47,-72 Q23.5,-66 0,-68 Z",
            "M-28.2,-76 L-4,-106 L-9.4,-78 Z",
            "M-37,-76 l-2,-5 M-29,-76 l-2,-5 M-21,-76 l-2,-5 M-13,-76 l-2,-5 M-5,-76 l-2,-5 M3,-76 "
            "l2,-5 M11,-76 l2,-5 M19,-76 l2,-5 M27,-76 l2,-5 M35,-76 l2,-5",
            "M-40,-104 L0,-148 L40,-104 Q0,-96 -40,-104 Z",
            "M0,-148 L40,-104 Q20,-98 0,-100 Z",
            "M-24,-108 L-4,-138 L-8,-110 Z",
            "M-32,-108 l-2,-5 M-24,-108 l-2,-5 M-16,-108 l-2,-5 M-8,-108 l-2,-5 M0,-108 l2,-5 "
            "M8,-108 l2,-5 M16,-108 l2,-5 M24,-108 l2,-5",
            "M-33,-136 L0,-180 L33,-136 Q0,-128 -33,-136 Z",
            "M0,-180 L33,-136 Q16.5,-130 0,-132 Z",
            "M-19.8,-140 L-4,-170 L-6.6,-142 Z",
            "M-26,-140 l-2,-5 M-18,-140 l-2,-5 M-10,-140 l-2,-5 M-2,-140 l-2,-5 M6,-140 l2,-5 "
            "M14,-140 l2,-5 M22,-140 l2,-5",
            "M-26,-168 L0,-212 L26,-168 Q0,-160 -26,-168 Z",
            "M0,-212 L26,-168 Q13,-162 0,-164 Z",
            "M-15.6,-172 L-4,-202 L-5.2,-174 Z",
            "M-20,-172 l-2,-5 M-12,-172 l-2,-5 M-4,-172 l-2,-5 M4,-172 l2,-5 M12,-172 l2,-5",
            "M-19,-200 L0,-244 L19,-200 Q0,-192 -19,-200 Z",
            "M0,-244 L19,-200 Q9.5,-194 0,-196 Z",
            "M-11.4,-204 L-4,-234 L-3.8,-206 Z",
            "M-15,-204 l-2,-5 M-7,-204 l-2,-5 M1,-204 l2,-5 M9,-204 l2,-5",
            "M-6,-236 L0,-257 L6,-236 Z",
            "O-20 -150 3 5|O18 -120 3 5|O-14 -90 3 5|O22 -186 3 5",
        });
    return shapes;
}

const BkShapes& bpMushroomShapes()
{
    static const BkShapes shapes(
        "_bpMushroom",
        {
            "M-9,0 C-12,-8 -8,-26 -7,-40 L7,-40 C8,-26 12,-8 9,0 Q0,3 -9,0 Z",
            "M5,-36 C6,-24 8,-10 6,-2",
            "M-34,-38 C-24,-34 24,-34 34,-38 C24,-42 -24,-42 -34,-38 Z",
            "M-24,-37 l2,-3 M-14,-36 l1,-3 M-4,-36 l0,-3 M6,-36 l0,-3 M16,-36 l-1,-3 M26,-37 "
            "l-2,-3",
            "M-34,-38 C-34,-62 -16,-74 0,-74 C16,-74 34,-62 34,-38 C24,-42 -24,-42 -34,-38 Z",
            "M-24,-52 C-20,-64 -8,-70 4,-70 C-6,-64 -14,-56 -16,-46 Z",
            "M34,-38 C34,-50 28,-60 18,-66 C26,-56 28,-46 26,-40 Z",
        });
    return shapes;
}

const BkShapes& bpLitterShapes()
{
    static const BkShapes shapes(
        "_bpLitter",
        {
            "M-70,4 C-60,-14 -20,-20 0,-20 C24,-20 60,-14 70,4 Z",
            "M-50,-6 L40,-16 M10,-13 l8,-7",
            "O-40 -8 10 4|O20 -12 9 3.5",
            "O-10 -14 9 4|O44 -6 9 3.5",
            "O-56 -2 8 3|O2 -6 8 3",
            "M-30,-4 l-10,-8 M-30,-4 l-6,-11 M-30,-4 l-1,-12 M30,-10 l8,-9 M30,-10 l2,-12",
            "M-60,3 C-40,0 -20,4 0,2 C20,0 40,4 60,2",
        });
    return shapes;
}

const BkShapes& bpStipaShapes()
{
    static const BkShapes shapes(
        "_bpStipa",
        {
            "M-14,0 C-16,-14 -8,-30 0,-34 C8,-30 16,-14 14,0 Z",
            "M-12,0 C-30,-10 -44,-14 -56,-12 C-40,-20 -22,-16 -8,-6 Z M12,0 C30,-12 44,-16 58,-14 "
            "C40,-22 22,-18 8,-6 Z",
            "M-6,-20 C-12,-60 -20,-90 -30,-110 C-14,-90 -4,-60 0,-24 Z M6,-20 C12,-60 24,-90 "
            "36,-104 "
            "C18,-88 6,-60 2,-24 Z",
            "M-2,-24 C-4,-70 -2,-110 2,-130 C4,-110 4,-70 2,-24 Z",
            "M-14,-60 C-18,-76 -22,-90 -26,-100 M0,-40 L1,-110",
            "M14,-60 C20,-76 26,-90 30,-98",
            "M2,-130 C-20,-150 -50,-170 -84,-184 M2,-128 C10,-150 20,-170 30,-186 M0,-120 C30,-140 "
            "60,-160 82,-170 M-2,-120 C-30,-130 -60,-140 -80,-150 M4,-124 C20,-150 40,-168 60,-182",
        });
    return shapes;
}

const BkShapes& bpArtemisiaShapes()
{
    static const BkShapes shapes(
        "_bpArtemisia", {
                            "M0,0 L-10,-30 L-20,-50 M0,0 L8,-34 L22,-56 M0,0 L2,-40",
                            "M-20,-50 L-30,-80 M22,-56 L36,-86 M2,-40 L4,-90",
                            "O-30 -82 3 3|O36 -88 3 3|O4 -92 3 3|O-24 -70 2.5 2.5|O30 -74 2.5 2.5",
                            "O-28 -44 22 14|O24 -48 24 14|O0 -30 30 16",
                            "O-28 -44 22 14|O24 -48 24 14|O0 -30 30 16",
                            "O-26 -48 12 7|O22 -52 14 7|O2 -36 16 8",
                            "M-40,-44 L-16,-44 M8,-48 L40,-48 M-18,-30 L18,-30",
                        });
    return shapes;
}

const BkShapes& bpArtemisiaGrazedShapes()
{
    static const BkShapes shapes("_bpArtemisiaGrazed",
                                 {
                                     "M-14,0 L-20,-22 M0,0 L0,-28 M14,0 L22,-20",
                                     "O-20 -12 18 10|O18 -12 20 10|O0 -6 26 10",
                                     "O-18 -14 9 5|O16 -14 10 5",
                                     "M-30,-12 L-10,-12 M8,-12 L30,-12",
                                 });
    return shapes;
}

const BkShapes& bpWheatgrassShapes()
{
    static const BkShapes shapes(
        "_bpWheatgrass",
        {
            "M0,0 C-4,-60 -14,-110 -24,-150 M0,0 C2,-70 4,-120 6,-154 M0,0 C8,-60 20,-100 32,-140 "
            "M0,0 C-2,-50 -6,-80 -10,-100",
            "O-26 -160 4 12|O6 -164 4 12|O33 -150 4 11",
            "M-28,-170 l-6,-8 M6,-176 l0,-3 M35,-160 l6,-8",
            "M0,-10 C-20,-30 -36,-50 -46,-70 C-30,-54 -14,-36 2,-20 Z M2,-14 C20,-36 40,-56 52,-74 "
            "C36,-52 20,-32 4,-22 Z",
            "M-6,-20 C-20,-36 -30,-50 -38,-62",
            "M8,-22 C24,-40 36,-54 44,-64",
        });
    return shapes;
}

const BkShapes& bpSedgeShapes()
{
    static const BkShapes shapes(
        "_bpSedge",
        {
            "M0,0 C-6,-50 -16,-100 -24,-130 M0,0 L2,-136 M0,0 C8,-50 18,-90 26,-124",
            "M-23,-126 L-24,-132 M2,-130 L2,-136 M25,-120 L26,-124",
            "O-20 -110 3 8|O-16 -94 3 7|O2 -112 3 8|O2 -96 3 7|O22 -104 3 8|O18 -88 3 7",
            "M-4,0 C-20,-20 -38,-40 -48,-60 C-30,-44 -14,-28 0,-12 Z M4,0 C20,-24 36,-42 46,-56 "
            "C30,-42 16,-28 2,-12 Z M-2,0 C-4,-20 -2,-50 0,-70 C2,-50 4,-20 2,0 Z",
            "M-10,-14 C-22,-28 -32,-40 -40,-50",
            "M10,-14 C22,-28 32,-38 38,-46",
        });
    return shapes;
}

const BkShapes& bsSunShapes()
{
    static const BkShapes shapes("_bsSun",
                                 {"O0 0 86 86", "O0 0 30 30", "M-20,-12 C-16,-20 -8,-24 0,-25"});
    return shapes;
}

const BkShapes& bsCloudShapes()
{
    static const BkShapes shapes("_bsCloud",
                                 {
                                     "O-40 0 32 24|O0 -14 38 29|O36 2 30 22|O-6 8 44 18",
                                     "M-60,12 C-30,24 30,24 56,12 C30,18 -30,18 -60,12 Z",
                                     "O-44 -8 12 6|O-4 -28 14 6",
                                 });
    return shapes;
}

const BkGradient& sunHalo()
{
    static const BkGradient g{true,          0.5, 0.5, 0.5, 0, {0xF2FFE9A8, 0x8CFFE9A8, 0x00FFE9A8},
                              {0, 0.38, 1.0}};
    return g;
}

const BkGradient& sunDisc()
{
    static const BkGradient g{
        true, 0.42, 0.4, 0.62, 0, {0xFFFFF1C4, 0xFFFFD166, 0xFFF4B940}, {0, 0.55, 1.0}};
    return g;
}

void shadow(QPainter& p, const BioKitLook& look, double sx, double sy)
{
    p.save();
    p.scale(sx, sy);
    bkGroundShadow(p, look);
    p.restore();
}

// Fill, ink, fill again: the second fill hides the inner half of the line.
void outsideOutline(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                    double width, int style)
{
    bkFill(p, look, path, colour);
    bkInk(p, look, path, width, 1, style);
    bkFill(p, look, path, colour);
}

// A strip's steps run clipped to one period.
const BkShapes& bpMirabilisShapes()
{
    static const BkShapes shapes(
        "_bpMirabilis",
        {
            "M0,0 L0,-60 L-40,-104 M0,-60 L40,-104 M-40,-104 L-50,-118 M40,-104 L52,-112 M0,-60 "
            "L-4,-106 M0,-60 L14,-126",
            "O0 -60 4 4|O-40 -104 3.5 3.5|O40 -104 3.5 3.5",
            "M0,-36 C-20,-52 -50,-50 -64,-36 C-44,-28 -18,-28 0,-36 Z M0,-36 C20,-52 50,-50 64,-36 "
            "C44,-28 18,-28 0,-36 Z M-20,-82 C-40,-98 -80,-92 -102.5,-78 C-70,-70 -40,-72 -20,-82 "
            "Z "
            "M20,-82 C40,-98 70,-92 86,-80 C62,-72 40,-74 20,-82 Z",
            "M-4,-37 L-56,-38 M4,-37 L56,-38 M-24,-82 L-90,-80 M24,-82 L76,-80",
            "M-47.93,-119.58 L-71.43,-150.38 L-75.57,-147.22 L-52.07,-116.42 Z M16.58,-125.65 "
            "L21.58,-162.65 L16.42,-163.35 L11.42,-126.35 Z M54.17,-110.57 L76.87,-144.87 "
            "L72.53,-147.73 L49.83,-113.43 Z M-1.4,-105.96 L-0.8,-140.96 L-6,-141.04 L-6.6,-106.04 "
            "Z M-39.09,-106.43 L-87.09,-124.43 L-88.91,-119.57 L-40.91,-101.57 Z M42.22,-102.64 "
            "L80.22,-164.64 L75.78,-167.36 L37.78,-105.36 Z",
            "O-50 -118 4 4|O14 -126 4 4|O52 -112 4 4|O-4 -106 4 4|O-40 -104 4 4|O40 -104 4 4",
            "O-73.5 -148.8 13 13|O19 -163 13 13|O74.7 -146.3 13 13|O-3.4 -141 13 13|O-95 -124 7.5 "
            "4|T0.5 -0.866 0.866 0.5 86.5 -172;O0 0 10 3.5",
            "M-73.5,-143.8 L-73.5,-136.8 M-78.26,-147.25 L-84.91,-145.09 M-76.44,-152.85 "
            "L-80.55,-158.51 M-70.56,-152.85 L-66.45,-158.51 M-68.74,-147.25 L-62.09,-145.09 "
            "M19,-158 L19,-151 M14.24,-161.45 L7.59,-159.29 M16.06,-167.05 L11.95,-172.71 "
            "M21.94,-167.05 L26.05,-172.71 M23.76,-161.45 L30.41,-159.29 M74.7,-141.3 L74.7,-134.3 "
            "M69.94,-144.75 L63.29,-142.59 M71.76,-150.35 L67.65,-156.01 M77.64,-150.35 "
            "L81.75,-156.01 M79.46,-144.75 L86.11,-142.59 M-3.4,-136 L-3.4,-129 M-8.16,-139.45 "
            "L-14.81,-137.29 M-6.34,-145.05 L-10.45,-150.71 M-0.46,-145.05 L3.65,-150.71 "
            "M1.36,-139.45 L8.01,-137.29",
            "O-73.5 -148.8 4 4|O19 -163 4 4|O74.7 -146.3 4 4|O-3.4 -141 4 4",
            "M-73.5,-148.8 L-70.76,-156.32 M-73.5,-148.8 L-76.24,-156.32 M19,-163 L21.74,-170.52 "
            "M19,-163 L16.26,-170.52 M74.7,-146.3 L77.44,-153.82 M74.7,-146.3 L71.96,-153.82 "
            "M-3.4,-141 L-0.66,-148.52 M-3.4,-141 L-6.14,-148.52",
            "O-70.76 -156.32 1.3 1.3|O-76.24 -156.32 1.3 1.3|O21.74 -170.52 1.3 1.3|O16.26 -170.52 "
            "1.3 1.3|O77.44 -153.82 1.3 1.3|O71.96 -153.82 1.3 1.3|O-0.66 -148.52 1.3 1.3|O-6.14 "
            "-148.52 1.3 1.3",
        });
    return shapes;
}

const BkShapes& bsRootsShapes()
{
    static const BkShapes shapes(
        "_bsRoots",
        {
            "M0,0 C-8.24,28 -28.84,49 -41.2,70 M0,0 C-6,35.2 -21,61.6 -30,88 M0,0 C-3.6,38.76 "
            "-12.6,67.83 -18,96.9 M0,0 C-1.2,37.6 -4.2,65.8 -6,94 M0,0 C0.8,38.4 2.8,67.2 4,96 "
            "M0,0 "
            "C3.2,36.8 11.2,64.4 16,92 M0,0 C5.6,34.4 19.6,60.2 28,86 M0,0 C8,30.4 28,53.2 40,76 "
            "M0,0 C9.9,24 34.65,42 49.5,60",
            "M-20.6,38.5 l-6,8 M-15,48.4 l-6,8 M-9,53.3 l-6,8 M-3,51.7 l-6,8 M2,52.8 l6,8 M8,50.6 "
            "l6,8 M14,47.3 l6,8 M20,41.8 l6,8 M24.75,33 l6,8 M0,40 l-5,9",
        });
    return shapes;
}

const BkShapes& bpPollenShapes()
{
    static const BkShapes shapes(
        "_bpPollen",
        {
            "M0,20.6 L-2.95,16.74 L-7.05,19.36 L-8.5,14.72 L-13.24,15.78 L-13.02,10.93 "
            "L-17.84,10.3 "
            "L-15.97,5.81 L-20.29,3.58 L-17,0 L-20.29,-3.58 L-15.97,-5.81 L-17.84,-10.3 "
            "L-13.02,-10.93 L-13.24,-15.78 L-8.5,-14.72 L-7.05,-19.36 L-2.95,-16.74 L0,-20.6 "
            "L2.95,-16.74 L7.05,-19.36 L8.5,-14.72 L13.24,-15.78 L13.02,-10.93 L17.84,-10.3 "
            "L15.97,-5.81 L20.29,-3.58 L17,0 L20.29,3.58 L15.97,5.81 L17.84,10.3 L13.02,10.93 "
            "L13.24,15.78 L8.5,14.72 L7.05,19.36 L2.95,16.74 Z",
            "M8,16 C16,10 19,2 18,-6 C14,4 10,10 2,14 Z",
            "O-7 -9 5 3",
            "O-8 -4 2.6 2.6|O8 -4 2.6 2.6|O0 9 2.6 2.6",
        });
    return shapes;
}

// Where the pollination stage runs its pollen tube: down the style, then to the upper micropyle.
const BkShapes& bpPollenTubeShapes()
{
    static const BkShapes shapes(
        "_bpPollenTube",
        {"M-3,-91 C-2,-86 0,-83 0,-77 L0,-8 M0,-8 C0,-2 3,0 6,2 C10,4 10.5,8 8.6,11.6"});
    return shapes;
}

const BkShapes& bpFlowerSectionShapes()
{
    static const BkShapes shapes(
        "_bpFlowerSection",
        {
            "M-6,40 L-5,112 L5,112 L6,40 Z",
            "M-20,44 C-50,40 -90,20 -104,-10 C-80,0 -50,24 -18,34 Z M20,44 C50,40 90,20 104,-10 "
            "C80,0 50,24 18,34 Z",
            "M-24,40 C-50,32 -80,12 -96,-4 M24,40 C50,32 80,12 96,-4",
            "M-22,30 C-60,10 -92,-40 -84,-90 C-60,-60 -40,-20 -16,10 Z M22,30 C60,10 92,-40 84,-90 "
            "C60,-60 40,-20 16,10 Z",
            "M-20,24 C-50,6 -74,-30 -76,-66 C-56,-40 -40,-12 -18,14 Z M20,24 C50,6 74,-30 76,-66 "
            "C56,-40 40,-12 18,14 Z",
            "M-40,0 C-56,-20 -66,-44 -70,-64 M40,0 C56,-20 66,-44 70,-64",
            "M-30,38 C-30,56 -12,60 0,60 C12,60 30,56 30,38 Z",
            "M-18,20 C-26,-10 -34,-40 -40,-60 M18,20 C26,-10 34,-40 40,-60 M-12,22 C-16,-10 "
            "-20,-34 "
            "-24,-50 M12,22 C16,-10 20,-34 24,-50",
            "O-40 -64 5 8|O40 -64 5 8|O-24 -54 4.5 7|O24 -54 4.5 7",
            "M-40,-70 L-40,-58 M40,-70 L40,-58 M-24,-59 L-24,-49 M24,-59 L24,-49",
            "O-30 30 5 3.5|O30 30 5 3.5",
            "O-30 24 2.5 3|O30 24 2.5 3",
            "M-4.5,-78 L4.5,-78 L4.5,-6 L-4.5,-6 Z",
            "D3 3;M0,-74 L0,-8",
            "M0,-8 C-20,-8 -26,10 -26,24 C-26,40 -14,50 0,50 C14,50 26,40 26,24 C26,10 20,-8 0,-8 "
            "Z",
            "M0,0 C-14,0 -18,10 -18,22 C-18,36 -10,43 0,43 C10,43 18,36 18,22 C18,10 14,0 0,0 Z",
            "M-15,13 L-6,13 M-15,29 L-6,29",
            "O0 13 6.5 6|O0 29 6.5 6",
            "O-0.5 13 3.5 3|O-0.5 29 3.5 3",
            "M7,11 l1.6,0.6 M7,27 l1.6,0.6",
            "M-12,-78 C-14,-94 -8,-102.9 0,-102.9 C8,-102.9 14,-94 12,-78 Z",
            "M-8,-96 l-2,-3 M-3,-99 l-1,-3 M3,-99 l1,-3 M8,-96 l2,-3",
        });
    return shapes;
}

const BkShapes& bpWeedShapes()
{
    static const BkShapes shapes(
        "_bpWeed",
        {
            "M0,0 L0,-110 M0,-60 L-22,-110 M0,-70 L20,-118",
            "M0,-20 C-12,-30 -26,-30 -30.5,-24 C-24,-18 -12,-16 0,-20 Z M0,-40 C12,-50 26,-50 "
            "29.1,-44 C24,-38 12,-36 0,-40 Z M-8,-76 C-18,-86 -28,-84 -30,-78 C-22,-72 -14,-72 "
            "-8,-76 Z",
            "M-2,-21 L-26,-24 M2,-41 L26,-44 M-9,-77 L-27,-79",
            "O0 -128 8 10.6|O-22 -118 7 8|O20 -126 7 8",
            "M-3,-132 l2,-3 M-24,-121 l2,-3 M18,-129 l2,-3",
        });
    return shapes;
}

const BkShapes& bpStipaGrazedShapes()
{
    static const BkShapes shapes(
        "_bpStipaGrazed",
        {
            "M-14,0 L-29.4,-18 L-8,-4 L-10,-30 L0,-6 L12,-28 L8,-4 L30.9,-16 L14,0 Z",
            "M-14,0 L-29.4,-18 L-8,-4 Z M8,-4 L30.9,-16 L14,0 Z",
            "M-8,-4 L-10,-30 L0,-6 L12,-28 L8,-4 Z",
            "M-6,-6 L-8,-22 M4,-8 L9,-22 M-12,-3 L-22,-13 M12,-3 L24,-12",
        });
    return shapes;
}

const BkShapes& bpElodeaShapes()
{
    static const BkShapes shapes(
        "_bpElodea",
        {"M0,0 L-0.34,-5 L-0.66,-10 L-0.95,-15 L-1.18,-20 L-1.36,-25 L-1.47,-30 L-1.5,-35 "
         "L-1.45,-40 L-1.33,-45 L-1.15,-50 L-0.9,-55 L-0.6,-60 L-0.28,-65 L0.06,-70 L0.4,-75 "
         "L0.71,-80 L0.99,-85 L1.22,-90 L1.38,-95 L1.48,-100 L1.5,-105 L1.44,-110 L1.31,-115 "
         "L1.11,-120 L0.85,-125 L0.55,-130",
         "M-0.53,-8 Q4.47,-9 8.57,-14 Q2.47,-13 -0.53,-10 Z M-0.89,-14 Q-5.89,-15 -10.41,-20 "
         "Q-3.89,-19 -0.89,-16 Z M-1.18,-20 Q3.82,-21 11.82,-26 Q1.82,-25 -1.18,-22 Z M-1.39,-26 "
         "Q-6.39,-27 -9.23,-32 Q-4.39,-31 -1.39,-28 Z M-1.49,-32 Q3.51,-33 9.56,-38 Q1.51,-37 "
         "-1.49,-34 Z M-1.48,-38 Q-6.48,-39 -12.68,-44 Q-4.48,-43 -1.48,-40 Z M-1.36,-44 Q3.64,-45 "
         "7.74,-50 Q1.64,-49 -1.36,-46 Z M-1.15,-50 Q-6.15,-51 -10.67,-56 Q-4.15,-55 -1.15,-52 Z "
         "M-0.84,-56 Q4.16,-57 12.16,-62 Q2.16,-61 -0.84,-58 Z M-0.48,-62 Q-5.48,-63 -8.32,-68 "
         "Q-3.48,-67 -0.48,-64 Z M-0.08,-68 Q4.92,-69 10.97,-74 Q2.92,-73 -0.08,-70 Z M0.33,-74 "
         "Q-4.67,-75 -10.87,-80 Q-2.67,-79 0.33,-76 Z M0.71,-80 Q5.71,-81 9.81,-86 Q3.71,-85 "
         "0.71,-82 Z M1.04,-86 Q-3.96,-87 -8.48,-92 Q-1.96,-91 1.04,-88 Z M1.29,-92 Q6.29,-93 "
         "14.29,-98 Q4.29,-97 1.29,-94 Z M1.45,-98 Q-3.55,-99 -6.39,-104 Q-1.55,-103 1.45,-100 Z "
         "M1.5,-104 Q6.5,-105 12.55,-110 Q4.5,-109 1.5,-106 Z M1.44,-110 Q-3.56,-111 -9.76,-116 "
         "Q-1.56,-115 1.44,-112 Z M1.27,-116 Q6.27,-117 10.37,-122 Q4.27,-121 1.27,-118 Z "
         "M1.01,-122 Q-3.99,-123 -8.51,-128 Q-1.99,-127 1.01,-124 Z M0.67,-128 Q5.67,-129 "
         "13.67,-134 Q3.67,-133 0.67,-130 Z M0,-130 Q-3,-134 0,-137 Q3,-134 0,-130 Z M0,-130 "
         "Q8,-132 14.5,-134 Q8,-128 0,-128 Z",
         "M1,-40 l5,-4 M-1,-70 l-5,-4 M1,-100 l5,-4", "O0 0 3 1.2"});
    return shapes;
}

const BkShapes& bpShootShapes()
{
    static const BkShapes shapes(
        "_bpShoot",
        {
            "M0,0 L0,-150 M0,-30 L-20,-44 M0,-60 L20,-74 M0,-90 L-20,-104 M0,-120 L20,-134 M0,-150 "
            "L-4,-152",
            "O-38 -50 18.1 8|O38 -80 18.1 8|O-38 -110 18.1 8|O38 -140 18.1 8|O-8 -156 5 8",
            "M-22,-49 L-54,-51 M22,-79 L54,-81 M-22,-109 L-54,-111 M22,-139 L54,-141",
            "M-6,-26 C-12,-22 -16,-18 -18,-12 M6,-26 C12,-22 16,-18 18,-12",
            "O0 0 4 1.6",
        });
    return shapes;
}

const BkShapes& bpLeafShapes()
{
    static const BkShapes shapes(
        "_bpLeaf",
        {
            "M0,0 L0,-30",
            "M0,-30 C-36,-40 -56,-90 0,-140 C56,-90 36,-40 0,-30 Z",
            "M-4,-40 C-22,-56 -28,-90 -4,-128 C-14,-90 -14,-60 -4,-40 Z",
            "M0,-32 L0,-136 M0,-50 L-18,-64 M0,-50 L18,-64 M0,-75 L-22,-90 M0,-75 L22,-90 M0,-100 "
            "L-16,-114 M0,-100 L16,-114",
            "M1.5,-40 L1.5,-126",
        });
    return shapes;
}

const BkShapes& bpPineShapes()
{
    static const BkShapes shapes(
        "_bpPine",
        {
            "M-7,3 L-4,-200 L4,-200 L7,3 Z",
            "M-2,-20 l1,-10 M2,-60 l-1,-10 M-1,-110 l1,-10",
            "M-72,-36 L0,-84 L64.5,-36 Q0,-30 -72,-36 Z",
            "M0,-84 L64.5,-36 Q32.25,-31 0,-33 Z",
            "M-43.2,-40 L-4,-74 L-18,-42 Z",
            "M-57,-39 l-2,-5 M-48,-39 l-2,-5 M-39,-39 l-2,-5 M-30,-39 l-2,-5 M-21,-39 l-2,-5 "
            "M-12,-39 l-2,-5 M-3,-39 l-2,-5 M6,-39 l2,-5 M15,-39 l2,-5 M24,-39 l2,-5 M33,-39 l2,-5 "
            "M42,-39 l2,-5",
            "M-60,-72 L0,-120 L53.5,-72 Q0,-66 -60,-72 Z",
            "M0,-120 L53.5,-72 Q26.75,-67 0,-69 Z",
            "M-36,-76 L-4,-110 L-15,-78 Z",
            "M-48,-75 l-2,-5 M-39,-75 l-2,-5 M-30,-75 l-2,-5 M-21,-75 l-2,-5 M-12,-75 l-2,-5 "
            "M-3,-75 l-2,-5 M6,-75 l2,-5 M15,-75 l2,-5 M24,-75 l2,-5 M33,-75 l2,-5",
            "M-48,-108 L0,-156 L42.5,-108 Q0,-102 -48,-108 Z",
            "M0,-156 L42.5,-108 Q21.25,-103 0,-105 Z",
            "M-28.8,-112 L-4,-146 L-12,-114 Z",
            "M-38,-111 l-2,-5 M-29,-111 l-2,-5 M-20,-111 l-2,-5 M-11,-111 l-2,-5 M-2,-111 l-2,-5 "
            "M7,-111 l2,-5 M16,-111 l2,-5 M25,-111 l2,-5",
            "M-36,-144 L0,-192 L31.5,-144 Q0,-138 -36,-144 Z",
            "M0,-192 L31.5,-144 Q15.75,-139 0,-141 Z",
            "M-21.6,-148 L-4,-182 L-9,-150 Z",
            "M-28,-147 l-2,-5 M-19,-147 l-2,-5 M-10,-147 l-2,-5 M-1,-147 l-2,-5 M8,-147 l2,-5 "
            "M17,-147 l2,-5",
            "M-24,-180 L0,-228 L20.5,-180 Q0,-174 -24,-180 Z",
            "M0,-228 L20.5,-180 Q10.25,-175 0,-177 Z",
            "M-14.4,-184 L-4,-218 L-6,-186 Z",
            "M-19,-183 l-2,-5 M-10,-183 l-2,-5 M-1,-183 l-2,-5 M8,-183 l2,-5",
            "O-8 -212 3 5|O8 -214 3 5|O-14 -198 3 5|O12 -200 3 5",
            "M-10,-212 l4,0 M6,-214 l4,0 M-16,-198 l4,0 M10,-200 l4,0",
        });
    return shapes;
}

const BkShapes& bpBuckthornShapes()
{
    static const BkShapes shapes(
        "_bpBuckthorn",
        {
            "M-100,56 L0,0 L96,-60",
            "M-60,33 l-4,-8 M-20,11 l4,8 M40,-25 l-4,-8",
            "M-50,28 C-80,10 -120,-20 -132,-30 C-110,-10 -80,20 -50,28 Z M10,-6 C20,-50 20,-90 "
            "12,-118 C30,-90 28,-50 10,-6 Z M60,-38 C90,-50 120,-40 136,-30 C110,-24 90,-30 60,-38 "
            "Z M-20,12 C-40,40 -60,70 -70,92.4 C-48,70 -30,40 -20,12 Z",
            "M-52,27 L-128,-27 M11,-10 L13,-112 M62,-37 L132,-30 M-22,14 L-68,88",
            "O-30 40 6 6|O-40 48 6 6|O-26 52 6 6|O50 -10 6 6|O60 -4 6 6|O54 4 6 6",
            "O-32 38 1.6 1.6|O-42 46 1.6 1.6|O-28 50 1.6 1.6|O48 -12 1.6 1.6|O58 -6 1.6 1.6|O52 2 "
            "1.6 1.6",
        });
    return shapes;
}

const BkShapes& bpBirchShapes()
{
    static const BkShapes shapes(
        "_bpBirch",
        {
            "M-6,4.5 L-4,-170 L4,-170 L6,4.5 Z",
            "M-2,-10 L-1.5,-160",
            "M-6,4.5 L-5.6,-16 L5.6,-14 L6,4.5 Z",
            "M-5,-40 l4,0 M1,-70 l4,0 M-5,-100 l3,0 M1,-130 l4,0",
            "M0,-120 L-30,-160 M0,-140 L28,-170 M0,-165 L0,-200",
            "O-34.3 -180 30 24",
            "O-25.3 -172.8 15 10.8",
            "O-44.8 -188.4 10.5 7.2",
            "M-49.3,-180 l2,-2 M-34.3,-189.6 l2,-2 M-22.3,-175.2 l2,-2 M-37.3,-168 l2,-2",
            "O0 -212 28 27.3",
            "O8.4 -203.81 14 12.29",
            "O-9.8 -221.56 9.8 8.19",
            "M-14,-212 l2,-2 M0,-222.92 l2,-2 M11.2,-206.54 l2,-2 M-2.8,-198.35 l2,-2",
            "O28 -180 27.8 24",
            "O36.34 -172.8 13.9 10.8",
            "O18.27 -188.4 9.73 7.2",
            "M14.1,-180 l2,-2 M28,-189.6 l2,-2 M39.12,-175.2 l2,-2 M25.22,-168 l2,-2",
            "O-30 -140 24 18",
            "O-22.8 -134.6 12 8.1",
            "O-38.4 -146.3 8.4 5.4",
            "M-42,-140 l2,-2 M-30,-147.2 l2,-2 M-20.4,-136.4 l2,-2 M-32.4,-131 l2,-2",
            "O26 -146 24 18",
            "O33.2 -140.6 12 8.1",
            "O17.6 -152.3 8.4 5.4",
            "M14,-146 l2,-2 M26,-153.2 l2,-2 M35.6,-142.4 l2,-2 M23.6,-137 l2,-2",
            "M-40,-150 l-4,16 M36,-156 l3,16",
            "O-44 -132 2.5 4|O39 -138 2.5 4",
        });
    return shapes;
}

void elodeaShoot(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpElodeaShapes();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 4.6), bkStrokeOp(0, 0xFF9CC774, 2.4, round), bkFillInkOp(1, 0xFF3F8F45, 1.3),
        bkStrokeOp(2, 0xFF8CC264, 1.4, roundCap), bkFillInkOp(3, 0xFFD6E7B6, 1.1),
    });
}

}  // namespace

void paintBpLarch(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpLarchShapes();
    shadow(p, look, 0.6, 0.9);
    bkFill(p, look, s[0], 0xFF7A6A5E);
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[1], 0xCCA89888, 1.8, roundCap);
    bkStroke(p, look, s[2], 0xFF5E5046, 2, roundCap);
    for (int n = 3; n <= 23; n += 4) {
        bkFill(p, look, s[n], 0xFFA9CF6A);
        bkFill(p, look, s[n + 1], 0xFF88B656);
        bkFill(p, look, s[n + 2], 0xE6CBE39A);
        bkInk(p, look, s[n + 3], 1.2, 0.4, roundCap);
        bkInk(p, look, s[n], 2.4, 1, round);
    }
    bkFill(p, look, s[27], 0xFFA9CF6A);
    bkInk(p, look, s[27], 2, 1, round);
    bkFill(p, look, s[28], 0xFF8A5A3A);
    bkInk(p, look, s[28], 1.3, 1, round);
}

void paintBpMushroom(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpMushroomShapes();
    shadow(p, look, 0.38, 0.7);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFF1E3CC, 2.4), bkStrokeOp(1, 0x1F2A1F1D, 3, roundCap),
        bkFillInkOp(2, 0xFFE2CFB0, 1.8), bkStrokeOp(3, 0xFF9A7A58, 1.2, roundCap),
        bkFillOp(4, 0xFF9A6A43), bkFillOp(5, 0x38FFFFFF), bkFillOp(6, 0x242A1F1D), bkInkOp(4, 2.4),
    });
}

void paintBpLitter(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpLitterShapes();
    shadow(p, look, 1.1, 0.6);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF5A4636, 2), bkInkOp(1, 4.4, 1, roundCap),
        bkStrokeOp(1, 0xFF8A6A55, 2.2, roundCap), bkFillInkOp(2, 0xFF8D6E63, 1.6),
        bkFillInkOp(3, 0xFFE9A23B, 1.6), bkFillInkOp(4, 0xFFF2C94C, 1.6),
        bkStrokeOp(5, 0xFFC9A560, 1.6, roundCap), bkStrokeOp(6, 0xCCFFFFFF, 1.1, roundCap),
    });
}

void paintBpStipa(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpStipaShapes();
    shadow(p, look, 0.55, 0.8);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF7E9A4A, 4.8, roundJoin), bkFillOp(1, 0xFFD9B45A),
        bkFillOp(2, 0xFF7E9A4A), bkFillOp(3, 0xFFA5C46A), bkStrokeOp(4, 0xB25E7A36, 1.3, roundCap),
        bkStrokeOp(5, 0xE6C9DC98, 1.6, roundCap),
    });
    // The feathery awns: a soft halo, the white plume, a dark core.
    bkStroke(p, look, s[6], 0x59A9AD98, 9, roundCap);
    bkStroke(p, look, s[6], 0xF2F4F4EC, 6.4, roundCap);
    bkStroke(p, look, s[6], 0xFF9EA38A, 1.3, roundCap);
}

void paintBpArtemisia(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpArtemisiaShapes();
    shadow(p, look, 0.85, 0.9);
    bkPaintOps(p, look, s, {
        bkInkOp(0, 5, 1, roundCap), bkStrokeOp(0, 0xFF8A7A68, 2.6, roundCap),
        bkInkOp(1, 3.6, 1, roundCap), bkStrokeOp(1, 0xFF6F8A74, 1.6, roundCap),
        bkFillInkOp(2, 0xFFD6D2A0, 1.2), bkFillInkOp(3, 0xFF6F8A74, 4.6, roundJoin),
        bkFillOp(4, 0xFF6F8A74), bkFillOp(5, 0xFF9DB7A0), bkStrokeOp(6, 0xFFC9D8C6, 1.6, roundCap),
    });
}

void paintBpArtemisiaGrazed(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpArtemisiaGrazedShapes();
    shadow(p, look, 0.7, 0.8);
    bkInk(p, look, s[0], 4.6, 1, roundCap);
    bkStroke(p, look, s[0], 0xFF8A7A68, 2.2, roundCap);
    outsideOutline(p, look, s[1], 0xFF6F8A74, 4.4, round);
    bkFill(p, look, s[2], 0xFF9DB7A0);
    bkStroke(p, look, s[3], 0xFFC9D8C6, 1.6, roundCap);
}

void paintBpWheatgrass(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpWheatgrassShapes();
    shadow(p, look, 0.45, 0.8);
    bkInk(p, look, s[0], 3.8, 1, roundCap);
    bkStroke(p, look, s[0], 0xFF9DB86A, 1.6, roundCap);
    bkFill(p, look, s[1], 0xFFC9C47E);
    bkInk(p, look, s[1], 1.6, 1, round);
    bkStroke(p, look, s[2], 0xFF8E8A4E, 1.2, roundCap);
    outsideOutline(p, look, s[3], 0xFF7FA650, 4.8, round);
    bkStroke(p, look, s[4], 0xB255752F, 1.3, roundCap);
    bkStroke(p, look, s[5], 0xFFC3DA97, 1.6, roundCap);
}

void paintBpSedge(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpSedgeShapes();
    shadow(p, look, 0.42, 0.8);
    bkPaintOps(p, look, s, {
        bkInkOp(0, 3.8, 1, roundCap), bkStrokeOp(0, 0xFF7DA25E, 1.6, roundCap),
        bkInkOp(1, 5.4, 1, roundCap), bkStrokeOp(1, 0xFF8A6440, 2.8, roundCap),
        bkFillInkOp(2, 0xFF7E7446, 1.5),
    });
    outsideOutline(p, look, s[3], 0xFF5E8F4E, 4.8, round);
    bkStroke(p, look, s[4], 0xB23F6B35, 1.3, roundCap);
    bkStroke(p, look, s[5], 0xFF9CC08A, 1.5, roundCap);
}

void paintBsSun(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bsSunShapes();
    bkGradFill(p, look, s[0], sunHalo(), s[0].boundingRect());
    bkGradFill(p, look, s[1], sunDisc(), s[1].boundingRect());
    bkStroke(p, look, s[1], 0xFFE0A92E, 1.6, butt);
    bkStroke(p, look, s[2], 0x99FFFFFF, 3, roundCap);
}

void paintBsCloud(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bsCloudShapes();
    bkFill(p, look, s[0], 0xF7FFFFFF);
    bkFill(p, look, s[1], 0xD9DCE6EF);
    bkFill(p, look, s[2], 0xFFFFFFFF);
}

void paintBpMirabilis(QPainter& p, const BioKitLook& look, QRgb flower)
{
    const BkShapes& s = bpMirabilisShapes();
    shadow(p, look, 0.7, 0.8);
    bkPaintOps(p, look, s, {
        bkInkOp(0, 6), bkStrokeOp(0, 0xFF7FAE58, 3.4, round), bkFillInkOp(1, 0xFF7FAE58, 1.4),
        bkFillInkOp(2, 0xFF4F9E53, 1.8), bkStrokeOp(3, 0x992F6E34, 1.2, roundCap),
        bkFillInkOp(4, flower, 1.5),
    });
    // The veil: the tubes read darker than the corollas of the same colour.
    bkPaintOps(p, look, s, {
        bkFillOp(4, 0x1F2A1F1D), bkFillInkOp(5, 0xFF6FAE5A, 1.3), bkFillInkOp(6, flower, 1.7),
        bkInkOp(7, 1.1, 0.35, roundCap), bkFillOp(8, 0x382A1F1D), bkInkOp(9, 2.6, 0.5, roundCap),
        bkStrokeOp(9, 0xFFF6EED2, 1.2, roundCap), bkFillInkOp(10, 0xFFF4C430, 0.9),
    });
}

void paintBsRoots(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bsRootsShapes();
    bkInk(p, look, s[0], 4, 1, round);
    bkInk(p, look, s[1], 3, 1, round);
    bkStroke(p, look, s[0], 0xFFF3E2C4, 2, round);
    bkStroke(p, look, s[1], 0xFFF3E2C4, 1.3, round);
}

void paintBpPollen(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpPollenShapes();
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xFFF4C430), bkFillOp(1, 0x47C9931A), bkFillOp(2, 0x8CFFFFFF), bkInkOp(0, 1.8),
        bkFillInkOp(3, 0xFFFBE9A6, 1.2),
    });
}

void paintBpFlowerSection(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpFlowerSectionShapes();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF5E9A3E, 2.4), bkFillInkOp(1, 0xFF6BAA45, 2.4),
        bkStrokeOp(2, 0x4C2A1F1D, 1.2, roundCap), bkFillInkOp(3, 0xFFF09ABD, 2.4),
        bkFillOp(4, 0x59E95A8F), bkStrokeOp(5, 0x8CFFFFFF, 2.4, roundCap),
        bkFillInkOp(6, 0xFF7DBA55, 2.4), bkInkOp(7, 5.6, 1, roundCap),
        bkStrokeOp(7, 0xFFF5EBC0, 3.2, roundCap), bkFillInkOp(8, 0xFFF4C430, 2),
        bkStrokeOp(9, 0xFFB8901A, 1.4, roundCap), bkFillInkOp(10, 0xFFF4A261, 1.6),
        bkFillOp(11, 0xF2FFD98A), bkStrokeOp(11, 0xFFE0A040, 1, round),
        bkFillInkOp(12, 0xFFF7B7CE, 2), bkStrokeOp(13, 0xCCFFFFFF, 1.6),
        bkFillInkOp(14, 0xFFF7B7CE, 2.4), bkFillOp(15, 0xFFFCE3EC),
        bkStrokeOp(16, 0xFFD98AA8, 2, roundCap), bkFillInkOp(17, 0xFFFFF3B0, 1.6),
        bkFillOp(18, 0xFFFBE48A), bkInkOp(19, 1.4, 1, roundCap), bkFillInkOp(20, 0xFFD94B8F, 2),
        bkInkOp(21, 1.4, 1, roundCap),
    });
}

void paintBpWeed(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpWeedShapes();
    shadow(p, look, 0.4, 0.7);
    bkPaintOps(p, look, s, {
        bkInkOp(0, 5), bkStrokeOp(0, 0xFF8BAE55, 2.6, round), bkFillInkOp(1, 0xFF7CA04B, 1.8),
        bkStrokeOp(2, 0xB24E6E2C, 1.1, roundCap), bkFillInkOp(3, 0xFFA9BC86, 1.5),
        bkStrokeOp(4, 0xFFE3EBD2, 1.6, roundCap),
    });
}

void paintBpStipaGrazed(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpStipaGrazedShapes();
    shadow(p, look, 0.45, 0.8);
    bkFill(p, look, s[0], 0xFF7E9A4A);
    bkInk(p, look, s[0], 4.8, 1, roundJoin);
    bkFill(p, look, s[1], 0xFFD8C690);
    bkFill(p, look, s[2], 0xFFA5C46A);
    bkStroke(p, look, s[3], 0x995E7A36, 1.3, roundCap);
}

void paintBpElodea(QPainter& p, const BioKitLook& look)
{
    bkCached(p, look, QStringLiteral("bp-elodea"), elodeaShoot);
}

void paintBpShoot(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpShootShapes();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 6), bkStrokeOp(0, 0xFF8DC26B, 3.6, round), bkFillInkOp(1, 0xFF4F9E53, 1.8),
        bkStrokeOp(2, 0x992F6E34, 1.2, roundCap), bkStrokeOp(3, 0xE68CC264, 1.6, roundCap),
        bkFillInkOp(4, 0xFFD6E7B6, 1.3),
    });
}

const QPainterPath& bpLeafBlade()
{
    return bpLeafShapes()[1];
}

void paintBpLeaf(QPainter& p, const BioKitLook& look, QRgb leaf)
{
    const BkShapes& s = bpLeafShapes();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 6), bkStrokeOp(0, 0xFF8DC26B, 3.4, round), bkFillOp(1, leaf),
        bkFillOp(2, 0x1FFFFFFF), bkInkOp(1, 2.4), bkStrokeOp(3, 0x592A1F1D, 1.4, roundCap),
        bkStrokeOp(4, 0x8CFFFFFF, 1.6, roundCap),
    });
}

void paintBpPine(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpPineShapes();
    shadow(p, look, 0.85, 0.9);
    bkFill(p, look, s[0], 0xFF7D6C60);
    bkInk(p, look, s[0], 2.4, 1, round);
    bkStroke(p, look, s[1], 0x994F433B, 1.6, roundCap);
    // Bottom tier first, so each overlaps the one below.
    for (int n = 2; n < 22; n += 4) {
        bkFill(p, look, s[n], 0xFF2E6A52);
        bkFill(p, look, s[n + 1], 0xFF22513F);
        bkFill(p, look, s[n + 2], 0xD93E7E63);
        bkStroke(p, look, s[n + 3], 0xFF173D2E, 1.6, roundCap);
        bkInk(p, look, s[n], 2.4, 1, round);
    }
    bkFill(p, look, s[22], 0xFF6E4E56);
    bkInk(p, look, s[22], 1.5, 1, round);
    bkStroke(p, look, s[23], 0xFF4A3238, 1.2, roundCap);
}

void paintBpBuckthorn(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpBuckthornShapes();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 7), bkInkOp(1, 3), bkStrokeOp(0, 0xFF7A6A5E, 4, round),
        bkFillInkOp(2, 0xFF7E9C7A, 1.6), bkStrokeOp(3, 0xFFC9D6C2, 1.3, roundCap),
        bkFillInkOp(4, 0xFFF39A2B, 1.4), bkFillOp(5, 0xBFFFFFFF),
    });
}

void paintBpBirch(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bpBirchShapes();
    shadow(p, look, 0.7, 0.9);
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFFEEEADF, 2.4), bkStrokeOp(1, 0xE6FFFFFF, 2.2, roundCap),
        bkFillOp(2, 0xD93B3431), bkStrokeOp(3, 0xFF2A1F1D, 2.2),
        bkStrokeOp(4, 0xFF3B3431, 2.6, roundCap),
    });
    // Upper left, top, right, lower left, lower right.
    for (int n = 5; n < 25; n += 4) {
        bkFill(p, look, s[n], 0xFF7CC064);
        bkFill(p, look, s[n + 1], 0xFF5FA552);
        bkFill(p, look, s[n + 2], 0xD9A6D67E);
        bkInk(p, look, s[n + 3], 1.3, 0.45, roundCap);
        bkInk(p, look, s[n], 2.4, 1, round);
    }
    bkStroke(p, look, s[25], 0xFF3B3431, 1.4, roundCap);
    bkFill(p, look, s[26], 0xFF6FB35A);
}

std::vector<const BkShapes*> bkPlantsShapeLists()
{
    return {&bpLarchShapes(),         &bpMushroomShapes(),   &bpLitterShapes(),
            &bpStipaShapes(),         &bpArtemisiaShapes(),  &bpArtemisiaGrazedShapes(),
            &bpWheatgrassShapes(),    &bpSedgeShapes(),      &bsSunShapes(),
            &bsCloudShapes(),

            &bpMirabilisShapes(),     &bsRootsShapes(),      &bpPollenShapes(),
            &bpFlowerSectionShapes(), &bpPollenTubeShapes(), &bpWeedShapes(),
            &bpStipaGrazedShapes(),   &bpElodeaShapes(),     &bpShootShapes(),
            &bpLeafShapes(),          &bpPineShapes(),       &bpBuckthornShapes(),
            &bpBirchShapes()};
}

}  // namespace zirvel::bio

namespace zirvel::bio {

const std::vector<QPointF>& bpMirabilisThroats()
{
    static const std::vector<QPointF> throats = {
        {-73.5, -148.8}, {19, -163}, {74.7, -146.3}, {-3.4, -141}};
    return throats;
}

const BkShapes& bpFlowerSectionParts()
{
    return bpFlowerSectionShapes();
}

const QPainterPath& bpPollenTube()
{
    return bpPollenTubeShapes()[0];
}

}  // namespace zirvel::bio
