#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>

// Microbes and cells seen under the microscope, and the parts of a synapse.
namespace zirvel::bio {

namespace {

using namespace bk_style;

const BkShapes& bcBacillusShapes()
{
    static const BkShapes shapes("_bcBacillus", {"R-26 -9 52 18 9 9", "M-18,-4.5 L16,-4.5"});
    return shapes;
}

const BkShapes& bcChloroplastShapes()
{
    static const BkShapes shapes(
        "_bcChloroplast", {"O0 0 11 6", "O-2 -2 6 2.4", "M-5,-3 L-5,3 M0,-3.5 L0,3.5 M5,-3 L5,3"});
    return shapes;
}

const BkShapes& bcEuglenaShapes()
{
    static const BkShapes shapes(
        "_bcEuglena",
        {
            "M-78,-4 C-100,-18 -120,8 -140,-4 C-148,-9 -154,-8 -160,-6",
            "M-82,0 C-70,-16 -30,-22 10,-20 C40,-18 66,-10 82,0 C66,10 40,18 10,20 C-30,22 -70,16 "
            "-82,0 Z",
            "M-60,-10 C-30,-4 20,-14 60,-4 M-66,4 C-30,10 20,0 66,6 M-50,14 C-20,18 20,10 50,14",
            "O-10 16 5 3|O8 -17 5 3",
            "O6 1 11 11",
            "O8 3 3.5 3.5",
            "M-82,0 C-78,-5 -70,-5 -66,0 C-70,5 -78,5 -82,0 Z",
            "O-64 7 4.5 4.5",
            "O-66 -10 4.5 3.2",
            "M-60,-12 C-30,-18 20,-18 50,-10",
        });
    return shapes;
}

const BkShapes& bcParameciumShapes()
{
    static const BkShapes shapes(
        "_bcParamecium",
        {
            "M100.7,-1.8 l7.5,0 M100.33,0.8 l7.21,2.05 M99.23,3.37 l6.51,3.72 M97.41,5.91 "
            "l5.66,4.92 M94.87,8.39 l4.85,5.72 M91.64,10.8 l4.14,6.25 M87.74,13.11 l3.54,6.61 "
            "M83.21,15.31 l3.03,6.86 M78.06,17.39 l2.6,7.04 M72.35,19.32 l2.22,7.16 M66.12,21.1 "
            "l1.9,7.26 M59.4,22.71 l1.6,7.33 M52.25,24.13 l1.34,7.38 M44.73,25.37 l1.09,7.42 "
            "M36.89,26.4 l0.87,7.45 M28.78,27.23 l0.65,7.47 M20.47,27.84 l0.45,7.49 M12.02,28.23 "
            "l0.25,7.5 M3.49,28.39 l0.05,7.5 M-5.06,28.34 l-0.15,7.5 M-13.56,28.06 l-0.35,7.49 "
            "M-21.95,27.56 l-0.55,7.48 M-30.16,26.84 l-0.76,7.46 M-38.15,25.91 l-0.98,7.44 "
            "M-45.84,24.78 l-1.21,7.4 M-53.18,23.44 l-1.47,7.35 M-60.12,21.93 l-1.75,7.29 "
            "M-66.6,20.23 l-2.06,7.21 M-72.58,18.38 l-2.41,7.1 M-78.01,16.37 l-2.81,6.95 "
            "M-82.85,14.23 l-3.28,6.75 M-87.07,11.97 l-3.83,6.45 M-90.64,9.61 l-4.48,6.01 "
            "M-93.53,7.16 l-5.24,5.36 M-95.71,4.65 l-6.09,4.38 M-97.17,2.09 l-6.9,2.95 "
            "M-97.91,-0.5 l-7.43,1.05 M-97.91,-3.1 l-7.43,-1.05 M-97.17,-5.69 l-6.9,-2.95 "
            "M-95.71,-8.25 l-6.09,-4.38 M-93.53,-10.76 l-5.24,-5.36 M-90.64,-13.21 l-4.48,-6.01 "
            "M-87.07,-15.57 l-3.83,-6.45 M-82.85,-17.83 l-3.28,-6.75 M-78.01,-19.97 l-2.81,-6.95 "
            "M-72.58,-21.98 l-2.41,-7.1 M-66.6,-23.83 l-2.06,-7.21 M-60.12,-25.53 l-1.75,-7.29 "
            "M-53.18,-27.04 l-1.47,-7.35 M-45.84,-28.38 l-1.21,-7.4 M-38.15,-29.51 l-0.98,-7.44 "
            "M-30.16,-30.44 l-0.76,-7.46 M-21.95,-31.16 l-0.55,-7.48 M-13.56,-31.66 l-0.35,-7.49 "
            "M-5.06,-31.94 l-0.15,-7.5 M3.49,-31.99 l0.05,-7.5 M12.02,-31.83 l0.25,-7.5 "
            "M20.47,-31.44 l0.45,-7.49 M28.78,-30.83 l0.65,-7.47 M36.89,-30 l0.87,-7.45 "
            "M44.73,-28.97 l1.09,-7.42 M52.25,-27.73 l1.34,-7.38 M59.4,-26.31 l1.6,-7.33 "
            "M66.12,-24.7 l1.9,-7.26 M72.35,-22.92 l2.22,-7.16 M78.06,-20.99 l2.6,-7.04 "
            "M83.21,-18.91 l3.03,-6.86 M87.74,-16.71 l3.54,-6.61 M91.64,-14.4 l4.14,-6.25 "
            "M94.87,-11.99 l4.85,-5.72 M97.41,-9.51 l5.66,-4.92 M99.23,-6.97 l6.51,-3.72 "
            "M100.33,-4.4 l7.21,-2.05",
            "O1.35 -1.8 99.35 30.2",
            "M-40,10 C-20,8.5 0,12 13,16 C4,21 -20,20 -40,10 Z",
            "M-30,12 l2,4 M-20,13 l2,4 M-10,14 l2,4 M0,15 l2,3 M6,16 l1,3",
            "M-70,-22 C-30,-30 30,-30 70,-20",
            "O-58 -12 6 6",
            "M-52.2,-10.45 L-45.44,-8.64 M-56.45,-6.2 L-54.64,0.56 M-62.24,-7.76 L-67.19,-2.81 "
            "M-63.8,-13.55 L-70.56,-15.36 M-59.55,-17.8 L-61.36,-24.56 M-53.76,-16.24 "
            "L-48.81,-21.19",
            "O62 -10 6 6",
            "M67.8,-8.45 L74.56,-6.64 M63.55,-4.2 L65.36,2.56 M57.76,-5.76 L52.81,-0.81 "
            "M56.2,-11.55 L49.44,-13.36 M60.45,-15.8 L58.64,-22.56 M66.24,-14.24 L71.19,-19.19",
            "M-12.4,-11 C-12.4,-20 -2,-22.6 6,-22.6 C16,-22.6 24.4,-18 24.4,-10 C24.4,-2 16,0.3 "
            "8,0.3 C4,0.3 4,-5 0,-5 C-6,-5 -12.4,-3 -12.4,-11 Z",
            "O-2 2 3.4 3.4",
            "O8 14 5 5|O-34 6 5.5 5.5|O34 8 5 5|O-78 4 4.5 4.5",
            "O-34 6 1.8 1.8|O35 9 1.8 1.8",
            "M-40,10 C-20,8.5 0,12 13,16",
            "O10 16 3 3",
        });
    return shapes;
}

const BkShapes& bcStomaOpenShapes()
{
    static const BkShapes shapes(
        "_bcStomaOpen",
        {
            "M0,-42 C-14.667,-20 -14.667,20 0,42 C14.667,20 14.667,-20 0,-42 Z",
            "M0,-42.1 C-10,-42.1 -38,-34 -38,0 C-38,34 -10,42.1 0,42.1 C-14,20 -14,-20 0,-42.1 Z",
            "O-22 -24 4.6 3.4|O-28 -8 4.6 3.4|O-28 8 4.6 3.4|O-22 24 4.6 3.4|O-14 -34 4.6 3.4",
            "M-30,-22 C-33,-10 -33,10 -30,22",
            "M-3,-36 C-12,-16 -12,16 -3,36",
        });
    return shapes;
}

const BkShapes& bcSpirogyraCellShapes()
{
    static const BkShapes shapes(
        "_bcSpirogyraCell",
        {
            "R-40 -17 80 34 0 0",
            "M-20,-13 C-14,-4 -6,4 0,13 M20,-13 C26,-4 34,4 40,13",
            "M-3,-2 L-30,-14 M3,-2 L30,-14 M-3,2 L-30,14 M3,2 L30,14",
            "O0 0 7 5",
            "M-40,13 C-34,4 -26,-4 -20,-13 M0,13 C6,4 14,-4 20,-13",
            "D1.5 3.5;M-40,13 C-34,4 -26,-4 -20,-13 M0,13 C6,4 14,-4 20,-13",
            "M-35,5 l0.01,0 M-30,0 l0.01,0 M-25,-5 l0.01,0 M5,5 l0.01,0 M10,0 l0.01,0 "
            "M15,-5 l0.01,0",
            "M-40,-17 L40,-17 M-40,17 L40,17",
            "M-40,-17 L-40,17 M40,-17 L40,17",
        });
    return shapes;
}

const BkShapes& bcAirBubbleShapes()
{
    static const BkShapes shapes("_bcAirBubble",
                                 {"O0 0 17 17", "M-11,-4 C-10,-8 -7,-11 -3,-12", "O0 0 20 20"});
    return shapes;
}

const BkShapes& bcTransmitterShapes()
{
    static const BkShapes shapes("_bcTransmitter", {"O0 0 3 3"});
    return shapes;
}

const BkShapes& bcVesicleShapes()
{
    static const BkShapes shapes(
        "_bcVesicle", {"O0 0 10.5 10.5", "O0 0 7.5 7.5",
                       "M-3,-2 l0.01,0 M3,-3 l0.01,0 M0,3 l0.01,0 M4,3 l0.01,0 M-4,3 l0.01,0"});
    return shapes;
}

const BkShapes& bcTokCationShapes()
{
    static const BkShapes shapes("_bcTokCation", {"O0 0 7 7", "M-3.6,0 L3.6,0 M0,-3.6 L0,3.6"});
    return shapes;
}

const BkShapes& bcSynBulbShapes()
{
    static const BkShapes shapes(
        "_bcSynBulb",
        {
            "M-16,-178 L-16,-130 C-16,-110 -94.4,-100 -94.4,-50 C-94.4,-20 -86,0 -70,0 L70,0 "
            "C86,0 94.4,-20 94.4,-50 C94.4,-100 16,-110 16,-130 L16,-178 Z",
            "M-80,-60 C-80,-86 -50,-104 -26,-112",
            "O0 0 26 13",
            "O0 0 22 9.5",
            "M-16,0 l4,-6 l4,12 l4,-12 l4,12 l4,-12 l4,12 l4,-6",
            "O0 0 24 12",
            "O0 0 20 8.5",
            "M-14,0 l4,-5 l4,10 l4,-10 l4,10 l4,-10 l4,10 l4,-5",
            "R-70 -9 16 18 4 4|R54 -9 16 18 4 4",
            "M-62,-8 L-62,8 M62,-8 L62,8",
        });
    return shapes;
}

const BkShapes& bcSynPostShapes()
{
    static const BkShapes shapes(
        "_bcSynPost",
        {
            "R-120 0 240 70 0 0",
            "M-120,3 L120,3",
            "M-120,0 L120,0",
            "M-10,-12 L-4,-12 L-4,-5.75 C-4,-3.5 -2,-1.75 0,-1.75 C2,-1.75 4,-3.5 4,-5.75 L4,-12 "
            "L10,-12 L10,8 C10,11 8,13.25 5,13.25 L-5,13.25 C-8,13.25 -10,11 -10,8 Z",
            "M-7,-9 L-7,8",
        });
    return shapes;
}

const BkShapes& bcAxonEndShapes()
{
    static const BkShapes shapes(
        "_bcAxonEnd", {
                          "M0,0 L22,0 M22,0 L50,-28 M22,0 L54,2 M22,0 L48,30 M36,-12 L50,-10",
                          "O50 -28 7 7",
                          "O54 2 7.5 7.5",
                          "O48 30 7 7",
                          "O50 -10 5 5",
                      });
    return shapes;
}

const BkShapes& bcEpidermisShapes()
{
    static const BkShapes shapes(
        "_bcEpidermis",
        {"O0 0 118 118",
         "M-149.4,-94.11 L-119.46,-96.19 L-89.52,-90.19 L-59.58,-97.13 L-29.64,-91.57 "
         "L0.3,-93.61 L30.24,-97.3 L60.18,-91.91 L90.12,-97.55 L120.06,-92.8 L150,-97.16 "
         "M-149.4,-52.91 L-119.46,-48.91 L-89.52,-44.08 L-59.58,-52.51 L-29.64,-51.32 "
         "M60.18,-47.07 L90.12,-49.24 L120.06,-42.28 L150,-53.44 M-149.4,4.3 L-119.46,-2.52 "
         "L-89.52,-4.27 M60.18,0.98 L90.12,1.67 L120.06,-1.53 L150,0.57 M-149.4,42.75 "
         "L-119.46,42.72 L-89.52,44.47 L-59.58,50.16 L-29.64,47.13 M30.24,49.03 L60.18,47.44 "
         "L90.12,45.6 L120.06,51.53 L150,50.39 M-149.4,88.93 L-119.46,92.89 L-89.52,92.3 "
         "L-59.58,96.5 L-29.64,94.75 L0.3,89.46 L30.24,97.76 L60.18,87.42 L90.12,91.02 "
         "L120.06,95.09 L150,87.82 M-114.11,-135.9 L-119.64,-92 M-60.32,-135.9 L-57.14,-92 "
         "M-9.27,-135.9 L-4.76,-92 M40.14,-135.9 L42.48,-92 M94.94,-135.9 L95.9,-92 "
         "M145.56,-135.9 L149.64,-92 M-135.55,-92 L-135.86,-48 M-86.36,-92 L-91.63,-48 "
         "M72.93,-92 L76.79,-48 M117.85,-92 L116.48,-48 M-112.31,-48 L-118.04,0 M-62.38,-48 "
         "L-66.37,0 M96.68,-48 L92.23,0 M143.48,-48 L142.17,0 M-136.29,0 L-141.32,48 M-88.51,0 "
         "L-87.91,48 M71.64,0 L68.98,48 M119.15,0 L117.46,48 M-110.16,48 L-104.67,92 M-65.49,48 "
         "L-69.38,92 M93.85,48 L94.92,92 M143.63,48 L137.68,92 M-140.81,92 L-142.38,129.9 "
         "M-87.34,92 L-81.9,129.9 M-34.1,92 L-33.91,129.9 M17.18,92 L19.29,129.9 M63.54,92 "
         "L68.33,129.9 M122.8,92 L127.29,129.9",
         "O0 0 46 52"});
    return shapes;
}

const BkShapes& bcEpiClipShapes()
{
    static const BkShapes shapes("_bcEpiClip", {"O0 0 118 118"});
    return shapes;
}

const BkGradient& bcCellSheen()
{
    static const BkGradient g{
        true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1.0}};
    return g;
}

const BkGradient& bcTubeSheen()
{
    static const BkGradient g{false,         0, 0, 0, 1, {0x8CFFFFFF, 0x0DFFFFFF, 0x382A1F1D},
                              {0, 0.35, 1.0}};
    return g;
}

void sheen(QPainter& p, const BioKitLook& look, const QPainterPath& path, const BkGradient& g,
           double alpha = 1)
{
    bkGradFill(p, look, path, g, bcStoredBox(path), alpha);
}

}  // namespace

void paintBcBacillus(QPainter& p, const BioKitLook& look, QRgb bac)
{
    const BkShapes& s = bcBacillusShapes();
    bkFill(p, look, s[0], bac);
    sheen(p, look, s[0], bcTubeSheen());
    bkStroke(p, look, s[1], 0x99FFFFFF, 2.2, roundCap);
    bkInk(p, look, s[0], 1.8, 1, round);
}

void paintBcChloroplast(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcChloroplastShapes();
    bkFill(p, look, s[0], 0xFF4F9E53);
    bkFill(p, look, s[1], 0x4CFFFFFF);
    bkInk(p, look, s[0], 1.6, 1, round);
    bkStroke(p, look, s[2], 0xFF2F6E34, 1.6, roundCap);
}

const std::vector<BcPlaced>& bcEuglenaChloroplasts()
{
    static const std::vector<BcPlaced> places = {
        {{-40, -12}, -10}, {{-22, -14}, 6}, {{-4, -14}, -6}, {{14, -12}, 8},
        {{32, -9}, -4},    {{50, -6}, 8},   {{-44, 12}, 12}, {{-26, 14}, -6},
        {{24, 11}, 6},     {{42, 8}, -8},   {{58, 4}, 6},    {{-56, 2}, 80},
    };
    return places;
}

void paintBcEuglena(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = bcEuglenaShapes();
    bkInk(p, look, s[0], 2.6, 1, round);
    bkStroke(p, look, s[0], 0xFFDCE8D2, 0.8, roundCap);
    bkFill(p, look, s[1], body);
    sheen(p, look, s[1], bcCellSheen());
    bkStroke(p, look, s[2], 0x382F6E34, 1.4, roundCap);
    for (const BcPlaced& c : bcEuglenaChloroplasts()) {
        p.save();
        p.translate(c.at);
        p.rotate(c.degrees);
        p.scale(0.68, 0.68);
        paintBcChloroplast(p, look);
        p.restore();
    }
    bkFill(p, look, s[3], 0xFFFFFFFF);
    bkInk(p, look, s[3], 1.2, 0.5, butt);
    bkFill(p, look, s[4], 0xFF8E5CD4);
    bkInk(p, look, s[4], 1.6, 1, round);
    bkFill(p, look, s[5], 0xFF4E3A55);
    bkFill(p, look, s[6], 0xFFF1F7EE);
    bkInk(p, look, s[6], 1.2, 0.6, butt);
    bkFill(p, look, s[7], 0xFFE4F2FB);
    bkInk(p, look, s[7], 1.2, 0.6, butt);
    bkFill(p, look, s[8], 0xFFE0452E);
    bkStroke(p, look, s[9], 0xBFFFFFFF, 2.6, roundCap);
    bkInk(p, look, s[1], 2.4, 1, round);
}

void paintBcParamecium(QPainter& p, const BioKitLook& look, QRgb body)
{
    const BkShapes& s = bcParameciumShapes();
    bkInk(p, look, s[0], 1.6, 0.8, round);
    bkFill(p, look, s[1], body);
    sheen(p, look, s[1], bcCellSheen());
    bkFill(p, look, s[2], 0x736F8468);
    bkStroke(p, look, s[3], 0xFF6F8468, 1.4, roundCap);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 3, roundCap);
    for (int v : {5, 7}) {
        bkFill(p, look, s[v], 0xFFE4F2FB);
        bkStroke(p, look, s[v + 1], 0xA63D84C6, 2.2, roundCap);
        bkInk(p, look, s[v], 1.4, 0.7, round);
    }
    bkFill(p, look, s[9], 0xCC8E5CD4);
    bkInk(p, look, s[9], 1.6, 0.8, round);
    bkFill(p, look, s[10], 0xFF4E3A55);
    bkFill(p, look, s[11], 0xFFF1F7EE);
    bkStroke(p, look, s[11], 0xFFA48A62, 1.4, butt);
    bkFill(p, look, s[12], 0xFFA48A62);
    // The pellicle: the outline again, just inside the body.
    p.save();
    p.translate(1.2, 0);
    p.scale(0.975, 0.92);
    bkStroke(p, look, s[1], 0xFF6F8468, 1.4, butt);
    p.restore();
    bkInk(p, look, s[1], 2.4, 1, round);
    bkInk(p, look, s[13], 1.6, 0.75, round);
    bkInkFill(p, look, s[14], 0.6);
}

namespace {

void guardCell(QPainter& p, const BioKitLook& look, const BkShapes& s)
{
    bkFill(p, look, s[1], 0xFF7CC05A);
    sheen(p, look, s[1], bcCellSheen());
    bkFill(p, look, s[2], 0xD92F6E34);
    bkStroke(p, look, s[3], 0x8CFFFFFF, 2.6, roundCap);
    bkStroke(p, look, s[4], 0xFF2F6E34, 4.4, roundCap);
    bkInk(p, look, s[1], 2.2, 1, round);
}

}  // namespace

void paintBcStomaOpen(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcStomaOpenShapes();
    bkFill(p, look, s[0], 0xFF3B4A33);
    guardCell(p, look, s);
    p.save();
    p.scale(-1, 1);
    guardCell(p, look, s);
    p.restore();
}

void paintBcSpirogyraCell(QPainter& p, const BioKitLook& look, QRgb cell)
{
    const BkShapes& s = bcSpirogyraCellShapes();
    bkFill(p, look, s[0], cell);
    bkStroke(p, look, s[1], 0x384F9E53, 5, roundCap);
    bkInk(p, look, s[2], 1.2, 0.22, roundCap);
    bkFill(p, look, s[3], 0xFFE8DFC8);
    bkInk(p, look, s[3], 1.4, 0.6, butt);
    bkStroke(p, look, s[4], 0xFF2F6E34, 10.4, roundCap);
    bkStroke(p, look, s[4], 0xFF4F9E53, 8, roundCap);
    bkStroke(p, look, s[5], 0x802F6E34, 8, butt);
    bkStroke(p, look, s[6], 0xFFE8F4DF, 4, roundCap);
    sheen(p, look, s[0], bcTubeSheen());
    bkInk(p, look, s[7], 2.4, 1, round);
    bkInk(p, look, s[8], 1.6, 0.8, round);
}

void paintBcAirBubble(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcAirBubbleShapes();
    bkFill(p, look, s[0], 0xFFFFFFFF);
    bkStroke(p, look, s[0], 0xFF1E1A18, 6, butt);
    bkStroke(p, look, s[1], 0xCCFFFFFF, 2.2, roundCap);
    bkInk(p, look, s[2], 1.4, 0.6, round);
}

void paintBcTransmitter(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcTransmitterShapes();
    bkFill(p, look, s[0], 0xFFD94B3D);
    bkInk(p, look, s[0], 1, 0.8, round);
}

void paintBcVesicle(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcVesicleShapes();
    bkFill(p, look, s[0], 0xFFF2CE4B);
    sheen(p, look, s[0], bkBallSheenStrong());
    bkStroke(p, look, s[1], 0xFFB88A12, 1.4, butt);
    bkStroke(p, look, s[2], 0xFFD94B3D, 3, roundCap);
    bkInk(p, look, s[0], 1.6, 1, round);
}

void paintBcTokCation(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcTokCationShapes();
    bkFill(p, look, s[0], 0xFF5B9BE0);
    sheen(p, look, s[0], bkBallSheenStrong());
    bkInk(p, look, s[0], 1.5, 1, round);
    bkStroke(p, look, s[1], 0xFFFFFFFF, 1.8, roundCap);
}

void paintBcSynBulb(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcSynBulbShapes();
    bkFill(p, look, s[0], 0xFFD6E6F7);
    sheen(p, look, s[0], bcCellSheen());
    bkStroke(p, look, s[1], 0xB2FFFFFF, 4, roundCap);
    struct Mitochondrion {
        QPointF at;
        double degrees;
        int outer;
    };
    for (const Mitochondrion& m :
         {Mitochondrion{{-50, -74}, -28, 2}, Mitochondrion{{48, -82}, 32, 5}}) {
        p.save();
        p.translate(m.at);
        p.rotate(m.degrees);
        bkFill(p, look, s[m.outer], 0xFFE8743B);
        bkFill(p, look, s[m.outer + 1], 0xFFF5B08A);
        bkStroke(p, look, s[m.outer + 2], 0xFF9A3F1C, 1.8, round);
        bkInk(p, look, s[m.outer], 1.8, 1, round);
        p.restore();
    }
    // A darker edge just inside the outline.
    p.save();
    p.translate(0, -1.6);
    p.scale(0.97, 0.985);
    bkStroke(p, look, s[0], 0xFF5B87B5, 2, butt);
    p.restore();
    bkInk(p, look, s[0], 2.4, 1, round);
    bkFill(p, look, s[8], 0xFF3D6FC6);
    bkStroke(p, look, s[9], 0xFFD6E6F7, 2.4, roundCap);
    bkInk(p, look, s[8], 1.6, 1, round);
}

void paintBcSynPost(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcSynPostShapes();
    bkFill(p, look, s[0], 0xFFDDF0D5);
    sheen(p, look, s[0], bcTubeSheen(), 0.5);
    bkStroke(p, look, s[1], 0xFF4CAF6A, 5, butt);
    bkInk(p, look, s[2], 2.4, 1, round);
    for (double x : {-78.0, -26.0, 26.0, 78.0}) {
        p.save();
        p.translate(x, 2);
        bkFill(p, look, s[3], 0xFF2A9D8F);
        bkStroke(p, look, s[4], 0x73FFFFFF, 2, roundCap);
        bkInk(p, look, s[3], 1.6, 1, round);
        p.restore();
    }
}

void paintBcAxonEnd(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const BkShapes& s = bcAxonEndShapes();
    bkInk(p, look, s[0], 8.4, 1, roundCap);
    bkStroke(p, look, s[0], colour, 6, roundCap);
    for (int knob = 1; knob <= 4; ++knob) {
        bkFill(p, look, s[knob], colour);
        sheen(p, look, s[knob], bkBallSheenStrong());
        bkInk(p, look, s[knob], 1, 1, round);
    }
}

void paintBcEpidermis(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcEpidermisShapes();
    bkFill(p, look, s[0], 0xFFF2F7E9);
    sheen(p, look, s[0], bcCellSheen());
    p.save();
    p.setClipPath(bcEpiClip(), Qt::IntersectClip);
    bkStroke(p, look, s[1], 0xFF93AE80, 5, round);
    bkInk(p, look, s[1], 1.4, 0.6, round);
    p.restore();
    bkStroke(p, look, s[2], 0xFF93AE80, 5, butt);
    bkInk(p, look, s[2], 1.4, 0.6, round);
    bkInk(p, look, s[0], 2.4, 1, round);
}

const QPainterPath& bcEpiClip()
{
    return bcEpiClipShapes()[0];
}

std::vector<const BkShapes*> bkMicrobesShapeLists()
{
    return {&bcBacillusShapes(),   &bcChloroplastShapes(), &bcEuglenaShapes(),
            &bcParameciumShapes(), &bcStomaOpenShapes(),   &bcSpirogyraCellShapes(),
            &bcAirBubbleShapes(),  &bcTransmitterShapes(), &bcVesicleShapes(),
            &bcTokCationShapes(),  &bcSynBulbShapes(),     &bcSynPostShapes(),
            &bcAxonEndShapes(),    &bcEpidermisShapes(),   &bcEpiClipShapes()};
}

}  // namespace zirvel::bio
