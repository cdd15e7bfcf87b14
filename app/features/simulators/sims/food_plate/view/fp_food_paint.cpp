#include "app/features/simulators/sims/food_plate/view/fp_food_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

using bio::BioKitLook;
using bio::BkShapes;
namespace st = bio::bk_style;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kShadow = 0x292A1F1D;

// The ground shadow under a food that brings none with its kit figure.
void shadow(QPainter& p, const BioKitLook& look, double halfWidth)
{
    bio::bkSoftOval(p, look, QRectF(-halfWidth, -4, 2 * halfWidth, 10), kShadow, 2);
}

// A filled part outlined in ink.
void part(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb fill,
          double ink = 2.4, int style = st::round)
{
    bio::bkFill(p, look, path, fill);
    bio::bkInk(p, look, path, ink, 1, style);
}

void shine(QPainter& p, const BioKitLook& look, const QPainterPath& path, double width,
           double alpha = 0.75)
{
    bio::bkStroke(p, look, path, bio::bkA(kWhite, alpha), width, st::round);
}

// A coloured stroke over a wider ink one, leaving an ink rim of (outer − inner) / 2 × ink scale
// on each side.
void inkUnder(QPainter& p, const BioKitLook& look, const QPainterPath& path, double outer,
              double inner)
{
    const double k = look.inkScale();
    bio::bkInk(p, look, path, (inner + (outer - inner) * k) / k, 1, st::roundCap);
}

// ---- Shape lists ----

const BkShapes& breadShapes()
{
    static const BkShapes s("_fpBreadS", {
        // 0 the back slice, 1 the front slice, 2 its crumb face, 3 air holes, 4-5 highlights
        "M-10,-2 L-10,-56 C-20,-60 -18,-80 -2,-78 C6,-82 18,-82 24,-74 C38,-78 44,-60 34,-56 L34,-2 Z",
        "M-40,0 L-40,-48 C-48,-52 -46,-72 -32,-70 C-26,-78 -12,-78 -6,-70 C8,-74 12,-54 2,-48 L2,0 Z",
        "M-35,-5 L-35,-49 C-41,-53 -40,-65 -31,-64 C-26,-71 -14,-71 -9,-64 C2,-67 4,-53 -3,-49 L-3,-5 Z",
        "O-28 -40 2.2 1.6|O-16 -44 1.8 1.4|O-22 -28 2 1.5|O-10 -32 1.6 1.2|O-26 -16 1.7 1.3|"
        "O-13 -18 2.1 1.5|O-19 -54 1.6 1.2",
        "M2,-74 Q10,-79 18,-76",
        "M-34,-66 Q-28,-71 -20,-70",
    });
    return s;
}

const BkShapes& brownFleckShapes()
{
    static const BkShapes s("_fpBrownS", {
        "T0.87 -0.5 0.5 0.87 -26 -46;O0 0 2.6 1.1|T0.87 0.5 -0.5 0.87 -14 -38;O0 0 2.6 1.1|"
        "T0.71 -0.71 0.71 0.71 -24 -24;O0 0 2.6 1.1|T0.97 0.26 -0.26 0.97 -12 -22;O0 0 2.6 1.1|"
        "T0.87 -0.5 0.5 0.87 -20 -12;O0 0 2.6 1.1",
    });
    return s;
}

const BkShapes& riceShapes()
{
    static const BkShapes s("_fpRiceS", {
        // 0 the mound, 1 its top line, 2 grains, 3 highlight
        "M-56,-58 C-50,-84 -26,-95 0,-95 C26,-95 50,-84 56,-58 Q0,-50 -56,-58 Z",
        "M-50,-66 C-40,-84 -20,-91 0,-91 C20,-91 40,-84 50,-66",
        "T0.97 0.26 -0.26 0.97 -34 -70;O0 0 3.6 1.7|T0.87 -0.5 0.5 0.87 -22 -80;O0 0 3.6 1.7|"
        "T1 0 0 1 -8 -86;O0 0 3.6 1.7|T0.71 0.71 -0.71 0.71 6 -84;O0 0 3.6 1.7|"
        "T0.97 -0.26 0.26 0.97 20 -80;O0 0 3.6 1.7|T0.5 0.87 -0.87 0.5 34 -72;O0 0 3.6 1.7|"
        "T0.87 0.5 -0.5 0.87 -40 -62;O0 0 3.6 1.7|T1 0 0 1 -26 -66;O0 0 3.6 1.7|"
        "T0.71 -0.71 0.71 0.71 -12 -72;O0 0 3.6 1.7|T0.97 0.26 -0.26 0.97 2 -74;O0 0 3.6 1.7|"
        "T0.87 -0.5 0.5 0.87 16 -68;O0 0 3.6 1.7|T0.5 -0.87 0.87 0.5 30 -62;O0 0 3.6 1.7|"
        "T1 0 0 1 44 -62;O0 0 3.6 1.7|T0.71 0.71 -0.71 0.71 -16 -60;O0 0 3.6 1.7|"
        "T0.97 -0.26 0.26 0.97 8 -60;O0 0 3.6 1.7|T0.87 0.5 -0.5 0.87 -2 -64;O0 0 3.6 1.7",
        "M-40,-72 Q-32,-84 -18,-88",
    });
    return s;
}

const BkShapes& potatoShapes()
{
    static const BkShapes s("_fpPotatoS", {
        // 0 the small potato behind, 1 the big one, 2 its shade, 3 eyes, 4 highlight
        "M8,-30 C6,-46 22,-56 36,-52 C48,-48 50,-32 45,-22 C39,-12 16,-11 10,-19 Z",
        "M-44,-16 C-48,-34 -34,-52 -12,-56 C10,-60 30,-50 32,-34 C34,-16 20,-2 -4,0 C-26,2 -40,-4 -44,-16 Z",
        "M-43,-21 C-30,-10 0,-7 31,-26 C30,-12 16,-1 -4,0 C-26,2 -40,-6 -43,-21 Z",
        "M-26,-34 Q-23,-36 -20,-34|M-8,-44 Q-5,-46 -2,-44|M8,-30 Q11,-32 14,-30|M-14,-20 Q-11,-22 -8,-20|"
        "M-34,-22 Q-31,-24 -28,-22",
        "M-30,-42 Q-22,-50 -10,-51",
    });
    return s;
}

const BkShapes& muttonShapes()
{
    static const BkShapes s("_fpMuttonS", {
        // 0 the rib bone, 1 the side, 2 the fat rim, 3 the lean, 4 marbling, 5 the bone section,
        // 6 highlight
        "M18,-40 L54,-64 C58,-69 64,-63 60,-59 L28,-31 Z",
        "M-46,-30 L-46,-22 C-46,-10 -34,-2 -10,0 C20,2 40,-8 40,-22 L40,-30 C40,-16 20,-6 -10,-8 "
        "C-36,-10 -46,-18 -46,-30 Z",
        "M-46,-30 C-48,-52 -24,-66 2,-64 C28,-62 44,-48 40,-30 C38,-16 18,-8 -10,-8 C-36,-10 -44,-18 -46,-30 Z",
        "M-38,-32 C-40,-48 -20,-58 2,-56 C24,-54 34,-44 32,-32 C30,-20 14,-15 -8,-16 C-28,-17 -36,-22 -38,-32 Z",
        "M-26,-40 Q-12,-46 2,-40|M-8,-28 Q6,-32 16,-26",
        "O14 -42 6 4.5",
        "M-36,-46 Q-26,-58 -10,-60",
    });
    return s;
}

const BkShapes& liverShapes()
{
    static const BkShapes s("_fpLiverS", {
        // 0 underside, 1 the slab, 2 the groove, 3 highlights
        "M-44,-20 L-44,-14 C-44,-4 -30,0 -6,-1 C20,-2 42,-4 44,-14 L44,-18 C30,-8 -20,-6 -44,-20 Z",
        "M-44,-20 C-48,-40 -30,-54 -8,-50 C2,-56 22,-56 36,-46 C48,-36 47,-20 38,-14 C14,-4 -24,-4 -44,-20 Z",
        "M-4,-50 C-2,-36 -6,-22 -14,-10",
        "M-34,-38 Q-26,-46 -16,-46|M10,-46 Q20,-50 30,-44",
    });
    return s;
}

const BkShapes& fishShapes()
{
    static const BkShapes s("_fpFishS", {
        // 0 tail, 1 dorsal fin, 2 body, 3 belly, 4 scales, 5 gill, 6 pectoral fin, 7 eye,
        // 8 pupil, 9 highlight
        "M30,-30 L50,-50 C54,-38 54,-22 50,-10 Z",
        "M-14,-50 C-6,-60 10,-60 18,-50 Z",
        "M-52,-30 C-44,-48 -20,-54 4,-52 C22,-50 32,-38 34,-30 C32,-22 22,-10 4,-8 C-20,-6 -44,-12 -52,-30 Z",
        "M-46,-24 C-30,-14 0,-10 28,-22 C22,-12 10,-8 4,-8 C-20,-6 -40,-12 -46,-24 Z",
        "M-6,-42 Q-2,-38 -6,-34|M2,-44 Q6,-40 2,-36|M10,-42 Q14,-38 10,-34|M-2,-32 Q2,-28 -2,-24|"
        "M6,-32 Q10,-28 6,-24|M14,-32 Q18,-28 14,-24",
        "M-30,-44 Q-24,-30 -30,-16",
        "M-20,-26 L-8,-20 L-18,-15 Z",
        "O-40 -34 4.5 4.5",
        "O-41 -34 2 2",
        "M-40,-44 Q-20,-52 6,-50",
    });
    return s;
}

const BkShapes& milkShapes()
{
    static const BkShapes s("_fpMilkS", {"R-60 -90 120 100", "O0 -90 31.9 4.3"});
    return s;
}

const BkShapes& waterShapes()
{
    static const BkShapes s("_fpWaterS", {"R-60 -90 120 100", "O0 -90 31.9 4.3"});
    return s;
}

const BkShapes& yoghurtShapes()
{
    static const BkShapes s("_fpYoghurtS", {"M-26,-66 C-14,-74 10,-74 18,-68 C8,-64 -6,-64 -2,-70"});
    return s;
}

const BkShapes& aaruulShapes()
{
    static const BkShapes s("_fpAaruulS", {
        // 0 a piece about its centre, 1 its underside band, 2 the pressed ring, 3 its cross,
        // 4 dots, 5 highlight
        "R-17 -15 34 30 8 8",
        "M-17,5 L17,5 L17,7 Q17,15 9,15 L-9,15 Q-17,15 -17,7 Z",
        "O0 -2 6 6",
        "M-4.2,-6.2 L4.2,2.2 M4.2,-6.2 L-4.2,2.2",
        "O-10 -9 1.2 1.2|O10 -8 1.2 1.2",
        "M-12,-10 Q-9,-13 -3,-13",
    });
    return s;
}

const BkShapes& eggShapes()
{
    static const BkShapes s("_fpEggS", {
        // 0 the whole egg, 1 its shade, 2 its highlight, 3 the halved egg's back, 4 its cut face,
        // 5 the yolk, 6 the gleam
        "M0,-84 C16,-84 26,-56 26,-40 C26,-24 14,-14 0,-14 C-14,-14 -26,-24 -26,-40 C-26,-56 -16,-84 0,-84 Z",
        "M10,-78 C20,-70 26,-52 26,-40 C26,-24 14,-14 0,-14 C14,-24 18,-54 10,-78 Z",
        "M-14,-60 Q-10,-72 -2,-76",
        "M8,-20 C8,-6 20,0 31,0 C42,0 54,-6 54,-20 Z",
        "O31 -20 23 9",
        "O31 -20 11 5",
        "M25,-22 Q27,-24 30,-24",
    });
    return s;
}

const BkShapes& carrotShapes()
{
    static const BkShapes s("_fpCarrotS", {
        // 0 leaf stalks, 1 the root, 2 its shaded side, 3 rings, 4 highlight
        "M28,-60 Q24,-80 14,-96|M30,-60 Q34,-82 30,-99|M30,-58 Q44,-76 42,-92|M28,-58 Q14,-70 4,-80",
        "M-40,-6 C-42,-10 -36,-14 -30,-18 L16,-62 C24,-70 38,-64 34,-52 C32,-48 28,-46 24,-42 L-34,-4 "
        "C-38,-2 -40,-4 -40,-6 Z",
        "M-34,-4 L24,-42 C28,-46 32,-48 34,-52 C34,-44 28,-40 22,-36 L-30,-2 Z",
        "M-16,-24 L-12,-20|M-4,-34 L0,-30|M6,-42 L10,-38|M14,-50 L18,-46",
        "M-24,-20 L10,-52",
    });
    return s;
}

const BkShapes& cabbageShapes()
{
    static const BkShapes s("_fpCabbageS", {
        // 0 the outer leaves, 1 the head, 2 its shade, 3 the folded top, 4 midrib and veins,
        // 5 leaf-edge lines, 6 highlight
        "M-46,-20 C-48,-44 -34,-60 -22,-58 C-30,-40 -28,-20 -18,-4 C-32,-4 -44,-10 -46,-20 Z|"
        "M46,-20 C48,-44 34,-60 22,-58 C30,-40 28,-20 18,-4 C32,-4 44,-10 46,-20 Z",
        "O0 -34 34 34",
        "M-34,-30 C-30,-8 -14,0 0,0 C14,0 30,-8 34,-30 C26,-12 -26,-12 -34,-30 Z",
        "M-26,-56 C-16,-73 16,-73 26,-56 C14,-62 -14,-62 -26,-56 Z",
        "M0,-62 L0,-6|M0,-40 Q-12,-44 -22,-52|M0,-40 Q12,-44 22,-52|M0,-24 Q-14,-28 -26,-36|"
        "M0,-24 Q14,-28 26,-36",
        "M-30,-18 Q-20,-10 -8,-8|M30,-18 Q20,-10 8,-8",
        "M-22,-44 Q-18,-54 -10,-58",
    });
    return s;
}

// The berries of the twig, in drawing order: centre x, centre y.
constexpr double kBerries[12][2] = {{-30, -20}, {-22, -12}, {-18, -28}, {-8, -38}, {0, -28}, {4, -48},
                                    {14, -44},  {12, -58},  {22, -60},  {26, -72}, {34, -68}, {36, -82}};

const BkShapes& buckthornShapes()
{
    static const BkShapes s("_fpBuckthornS", {
        // 0 the branch, 1 the leaves, 2 a berry about the origin, 3 its gleam
        "M-40,-4 C-20,-30 10,-60 44,-90",
        "M-20,-34 Q-34,-44 -42,-60|M6,-60 Q-6,-78 -4,-94|M22,-70 Q40,-70 52,-60|M30,-82 Q38,-94 50,-96",
        "O0 0 6.6 5.8",
        "M-4,-1 Q-3,-4 0,-4",
    });
    return s;
}

const BkShapes& appleShapes()
{
    static const BkShapes s("_fpAppleS", {
        // 0 body, 1 right shade, 2 highlight, 3 stem, 4 leaf
        "M0,-66 C12,-76 40,-70 40,-40 C40,-14 20,0 8,-2 C4,-2 -4,-2 -8,-2 C-20,0 -40,-14 -40,-40 "
        "C-40,-70 -12,-76 0,-66 Z",
        "M14,-70 C32,-68 40,-56 40,-40 C40,-14 20,0 8,-2 C24,-14 28,-46 14,-70 Z",
        "M-26,-52 Q-22,-62 -12,-64",
        "M0,-66 Q0,-76 4,-84",
        "M4,-76 C10,-86 24,-86 30,-80 C22,-72 10,-72 4,-76 Z",
    });
    return s;
}

const BkShapes& butterShapes()
{
    static const BkShapes s("_fpButterS", {
        // 0 the dish, 1 front face, 2 side face, 3 top
        "O0 -6 48 9",
        "M-34,-40 L-2,-30 L-2,-10 L-34,-18 Z",
        "M-2,-30 L38,-40 L38,-20 L-2,-10 Z",
        "M-34,-40 L6,-50 L38,-40 L-2,-30 Z",
    });
    return s;
}

const BkShapes& saltShapes()
{
    static const BkShapes s("_fpSaltS", {
        // 0 the glass body, 1 the salt, 2 crystals, 3 highlight, 4 shade line, 5 cap, 6 holes
        "M-22,-50 L-22,-6 Q-22,0 -16,0 L16,0 Q22,0 22,-6 L22,-50 Z",
        "M-22,-26 L-22,-6 Q-22,0 -16,0 L16,0 Q22,0 22,-6 L22,-26 Z",
        "O-14 -18 1.3 1|O-6 -10 1.2 1|O4 -20 1.3 1|O12 -12 1.2 1|O-10 -4 1.1 0.9|O8 -5 1.3 1|"
        "O15 -21 1.1 0.9|O-2 -15 1.2 1",
        "M-16,-46 L-16,-10",
        "M16,-46 L16,-8",
        "M-24,-50 C-24,-66 -14,-74 0,-74 C14,-74 24,-66 24,-50 Z",
        "O-7 -62 1.8 1.8|O0 -66 1.8 1.8|O7 -62 1.8 1.8",
    });
    return s;
}

const BkShapes& plateShapes()
{
    static const BkShapes s("_fpPlateDishS", {
        // 0 the band under the front edge, 1 the top, 2 the well, 3 its back line, 4-5 highlights
        "O265 331 250 206",
        "O265 322 250 206",
        "O265 326 185 148",
        "M95,300 A185,148 0 0 1 435,300",
        "M62,236 A250,206 0 0 1 150,150",
        "M96,252 A220,180 0 0 1 166,192",
    });
    return s;
}

// ---- Drawings ----

void drawBread(QPainter& p, const BioKitLook& look, QRgb crust, QRgb crumb, bool flecks)
{
    const BkShapes& s = breadShapes();
    shadow(p, look, 46);
    part(p, look, s[0], crust);
    shine(p, look, s[4], 2.4);
    part(p, look, s[1], crust);
    bio::bkFill(p, look, s[2], crumb);
    bio::bkFill(p, look, s[3], bio::bkA(crust, 0.8));
    if (flecks) {
        bio::bkFill(p, look, brownFleckShapes()[0], 0xFFEADBB8);
        bio::bkInk(p, look, brownFleckShapes()[0], 0.8, 0.7);
    }
    shine(p, look, s[5], 2.4);
}

void drawRice(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = riceShapes();
    bio::paintBgBowl(p, look);
    bio::bkFill(p, look, s[0], 0xFFFBF8F0);
    bio::bkInk(p, look, s[1], 1.6, 0.55);
    bio::bkFill(p, look, s[2], kWhite);
    bio::bkStroke(p, look, s[2], 0xFFBDB39C, 0.9);
    shine(p, look, s[3], 3, 0.85);
}

void drawPotato(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = potatoShapes();
    shadow(p, look, 46);
    part(p, look, s[0], 0xFFCDA562, 2.4, st::roundJoin);
    bio::bkFill(p, look, s[1], 0xFFD9B26F);
    bio::bkFill(p, look, s[2], 0xFFC49A56);
    bio::bkStroke(p, look, s[3], 0xFF8A6236, 1.6, st::round);
    shine(p, look, s[4], 2.4, 0.6);
    bio::bkInk(p, look, s[1], 2.4, 1, st::roundJoin);
}

void drawMutton(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = muttonShapes();
    shadow(p, look, 48);
    part(p, look, s[0], 0xFFF1E9DA, 2.4, st::roundJoin);
    part(p, look, s[1], 0xFF8A3A2C, 2.4, st::roundJoin);
    bio::bkFill(p, look, s[2], 0xFFF3E2C8);
    bio::bkFill(p, look, s[3], 0xFFC8553D);
    bio::bkStroke(p, look, s[4], 0xFFF0B9A6, 2, st::round);
    part(p, look, s[5], 0xFFF6EFE2, 1.6, st::roundJoin);
    shine(p, look, s[6], 2.4, 0.6);
    bio::bkInk(p, look, s[2], 2.4, 1, st::roundJoin);
}

void drawLiver(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = liverShapes();
    shadow(p, look, 48);
    bio::bkFill(p, look, s[1], 0xFF7A2E2A);
    bio::bkFill(p, look, s[0], 0xFF5C201D);
    bio::bkInk(p, look, s[2], 1.6);
    shine(p, look, s[3], 2.4, 0.7);
    bio::bkInk(p, look, s[1].united(s[0]), 2.4);
}

void drawFish(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = fishShapes();
    shadow(p, look, 52);
    part(p, look, s[0], 0xFF7FA2C2);
    part(p, look, s[1], 0xFF7FA2C2);
    bio::bkFill(p, look, s[2], 0xFF8FB4D4);
    bio::bkFill(p, look, s[3], 0xFFDCE8F2);
    bio::bkStroke(p, look, s[4], 0xFF6F92B2, 1.2, st::round);
    bio::bkInk(p, look, s[5], 1.6);
    part(p, look, s[6], 0xFF7FA2C2, 1.6, st::roundJoin);
    part(p, look, s[7], kWhite, 1.4);
    bio::bkInkFill(p, look, s[8]);
    shine(p, look, s[9], 2.4, 0.7);
    bio::bkInk(p, look, s[2], 2.4);
}

void drawGlass(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb liquid, QRgb surface)
{
    bio::paintBgTumBack(p, look);
    p.save();
    p.setClipPath(bio::bgTumClip(), Qt::IntersectClip);
    bio::bkFill(p, look, s[0], liquid);
    p.restore();
    bio::bkFill(p, look, s[1], surface);
    bio::bkFill(p, look, s[1], 0x73FFFFFF);
    bio::bkInk(p, look, s[1], 1.1, 0.35);
    bio::paintBgTumFront(p, look);
}

void drawYoghurt(QPainter& p, const BioKitLook& look)
{
    bio::paintBgBowl(p, look);
    bio::paintBgBowlFood(p, look);
    bio::bkStroke(p, look, yoghurtShapes()[0], 0xFFD8CFBE, 2.4, st::round);
}

void drawAaruul(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = aaruulShapes();
    shadow(p, look, 50);
    struct At {
        double x, y, degrees;
    };
    for (const At at : {At{-28, -17, -8}, At{26, -18, 10}, At{0, -44, 4}}) {
        p.save();
        p.translate(at.x, at.y);
        p.rotate(at.degrees);
        bio::bkFill(p, look, s[0], 0xFFEFE3C8);
        bio::bkFill(p, look, s[1], 0xFFD9C9A6);
        bio::bkStroke(p, look, s[2], 0xFFC9B68E, 1.2);
        bio::bkStroke(p, look, s[3], 0xFFC9B68E, 1.2, st::roundCap);
        bio::bkFill(p, look, s[4], 0xFFC9B68E);
        shine(p, look, s[5], 2, 0.8);
        bio::bkInk(p, look, s[0], 2.4, 1, st::roundJoin);
        p.restore();
    }
}

void drawEgg(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = eggShapes();
    shadow(p, look, 48);
    p.save();
    p.translate(-18, 4);
    bio::bkFill(p, look, s[0], 0xFFFFFBF2);
    bio::bkFill(p, look, s[1], 0xFFEDE4D2);
    shine(p, look, s[2], 2.4, 0.85);
    bio::bkInk(p, look, s[0], 2.4);
    p.restore();
    part(p, look, s[3], 0xFFF3EADA);
    part(p, look, s[4], 0xFFFFFBF2, 1.6);
    bio::bkFill(p, look, s[5], 0xFFF6C232);
    bio::bkStroke(p, look, s[5], 0xFFE0A21C, 1.2);
    shine(p, look, s[6], 1.4, 0.85);
}

void drawCarrot(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = carrotShapes();
    shadow(p, look, 44);
    bio::bkStroke(p, look, s[0], 0xFF3F7F42, 6.4, st::round);
    bio::bkStroke(p, look, s[0], 0xFF5BAA5E, 3.6, st::round);
    bio::bkFill(p, look, s[1], 0xFFF08A24);
    bio::bkFill(p, look, s[2], 0xFFD8701A);
    bio::bkStroke(p, look, s[3], 0xFFC2611A, 1.4, st::round);
    shine(p, look, s[4], 2.4, 0.55);
    bio::bkInk(p, look, s[1], 2.4);
}

void drawCabbage(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = cabbageShapes();
    shadow(p, look, 46);
    part(p, look, s[0], 0xFF5BAA5E);
    bio::bkFill(p, look, s[1], 0xFFA8D58A);
    bio::bkFill(p, look, s[2], 0xFF8FC272);
    part(p, look, s[3], 0xFFC6E6AE, 1.6, st::roundJoin);
    bio::bkStroke(p, look, s[4], 0xFFD8EFC6, 1.6, st::round);
    bio::bkStroke(p, look, s[5], 0xFF6FA85A, 1.2, st::round);
    shine(p, look, s[6], 2.4, 0.6);
    bio::bkInk(p, look, s[1], 2.4);
}

void drawBuckthorn(QPainter& p, const BioKitLook& look, double berry)
{
    const BkShapes& s = buckthornShapes();
    shadow(p, look, 40);
    inkUnder(p, look, s[0], 6.8, 4);
    bio::bkStroke(p, look, s[0], 0xFF7A5A3A, 4, st::roundCap);
    inkUnder(p, look, s[1], 5.6, 3);
    bio::bkStroke(p, look, s[1], 0xFF8FB89A, 3, st::roundCap);
    const BioKitLook berryLook = look.withInkScale(look.inkScale() / berry);
    for (const auto& c : kBerries) {
        p.save();
        p.translate(c[0], c[1]);
        p.scale(berry, berry);
        bio::bkFill(p, look, s[2], 0xFFF2A33A);
        bio::bkInk(p, berryLook, s[2], 1.8);
        bio::bkStroke(p, look, s[3], 0xD9FFFFFF, 1.5, st::round);
        p.restore();
    }
}

void drawApple(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = appleShapes();
    shadow(p, look, 40);
    bio::bkFill(p, look, s[0], 0xFFD94B3D);
    bio::bkFill(p, look, s[1], 0xFFB83A2E);
    shine(p, look, s[2], 2.6, 0.8);
    bio::bkInk(p, look, s[0], 2.4);
    bio::bkInk(p, look, s[3], 4.2, 1, st::roundCap);
    bio::bkStroke(p, look, s[3], 0xFF7A5A3A, 2.2, st::roundCap);
    part(p, look, s[4], 0xFF5BAA5E, 1.8, st::roundJoin);
}

void drawButter(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = butterShapes();
    shadow(p, look, 50);
    part(p, look, s[0], 0xFFDCE4EA, 1.8);
    part(p, look, s[1], 0xFFF6E27A, 2.4, st::roundJoin);
    part(p, look, s[2], 0xFFD9BD4E, 2.4, st::roundJoin);
    part(p, look, s[3], 0xFFFBEFA8, 2.4, st::roundJoin);
}

void drawSalt(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = saltShapes();
    shadow(p, look, 32);
    bio::bkFill(p, look, s[0], 0xFFF4F6F8);
    bio::bkFill(p, look, s[1], kWhite);
    bio::bkFill(p, look, s[2], 0xFFA9B0B8);
    shine(p, look, s[3], 2.4, 0.85);
    bio::bkStroke(p, look, s[4], 0xFFC9CFD6, 1.6, st::round);
    bio::bkInk(p, look, s[0], 2.4);
    part(p, look, s[5], 0xFF8E5CD4);
    bio::bkInkFill(p, look, s[6]);
}

}  // namespace

void fpPaintFoodFigure(QPainter& p, const BioKitLook& look, FpFood food, double berry)
{
    switch (food) {
    case FpFood::bread:
        return drawBread(p, look, 0xFFD9A441, 0xFFF6E3B4, false);
    case FpFood::brownBread:
        return drawBread(p, look, 0xFF8A5A2B, 0xFFC8A06A, true);
    case FpFood::rice:
        return drawRice(p, look);
    case FpFood::potato:
        return drawPotato(p, look);
    case FpFood::mutton:
        return drawMutton(p, look);
    case FpFood::liver:
        return drawLiver(p, look);
    case FpFood::fish:
        return drawFish(p, look);
    case FpFood::milk:
        return drawGlass(p, look, milkShapes(), 0xF7FFFFFF, kWhite);
    case FpFood::yoghurt:
        return drawYoghurt(p, look);
    case FpFood::aaruul:
        return drawAaruul(p, look);
    case FpFood::egg:
        return drawEgg(p, look);
    case FpFood::carrot:
        return drawCarrot(p, look);
    case FpFood::cabbage:
        return drawCabbage(p, look);
    case FpFood::seaBuckthorn:
        return drawBuckthorn(p, look, berry);
    case FpFood::apple:
        return drawApple(p, look);
    case FpFood::butter:
        return drawButter(p, look);
    case FpFood::salt:
        return drawSalt(p, look);
    case FpFood::water:
        break;
    }
    drawGlass(p, look, waterShapes(), 0x8C9CCFF0, 0xFF9CCFF0);
}

void fpPaintFood(QPainter& p, FpFood food, const QRectF& rect)
{
    const auto place = fpPlaceFood(food, rect.x(), rect.y(), rect.width(), rect.height());
    if (!place)
        return;
    const double k = place->inkFactor;
    const double berry = place->berry;
    bio::bioKitPlace(
        p, BioKitLook::standard(), QPointF(place->originX, place->originY),
        [food, k, berry](QPainter& q, const BioKitLook& look) {
            fpPaintFoodFigure(q, look.withInkScale(look.inkScale() * k), food, berry);
        },
        place->scale);
}

void fpPaintPlateDish(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = plateShapes();
    bio::bkSoftOval(p, look, QRectF(11, 124, 508, 424), 0x2E2A1F1D, 8);
    part(p, look, s[0], 0xFFE6E2D8);
    part(p, look, s[1], kWhite);
    bio::bkFill(p, look, s[2], 0xFFF4F1EA);
    bio::bkStroke(p, look, s[3], 0xFFD9D3C6, 2, st::round);
    bio::bkStroke(p, look, s[4], kWhite, 4, st::round);
    bio::bkStroke(p, look, s[5], 0xFFE9E5DC, 1.6, st::round);
}

QRgb fpNutrientColor(FpNutrient nutrient)
{
    switch (nutrient) {
    case FpNutrient::carb:
        return 0xFFE9A23B;
    case FpNutrient::protein:
        return 0xFF4CAF6A;
    case FpNutrient::fat:
        return 0xFFC9A227;
    case FpNutrient::vitA:
    case FpNutrient::vitC:
    case FpNutrient::vitD:
        return 0xFFF08A24;
    case FpNutrient::calcium:
        return 0xFF3D84C6;
    case FpNutrient::iron:
        return 0xFFD94B3D;
    case FpNutrient::iodine:
        return 0xFF8E5CD4;
    case FpNutrient::fibre:
        return 0xFF6A994E;
    case FpNutrient::water:
        break;
    }
    return 0xFF4DAEE5;
}

std::vector<const BkShapes*> fpShapeLists()
{
    return {&breadShapes(),   &brownFleckShapes(), &riceShapes(),    &potatoShapes(),
            &muttonShapes(),  &liverShapes(),      &fishShapes(),    &milkShapes(),
            &waterShapes(),   &yoghurtShapes(),    &aaruulShapes(),  &eggShapes(),
            &carrotShapes(),  &cabbageShapes(),    &buckthornShapes(), &appleShapes(),
            &butterShapes(),  &saltShapes(),       &plateShapes()};
}

void FpFoodGlyphPainter::paint(QPainter& p, QSizeF size) const
{
    fpPaintFood(p, m_food, QRectF(QPointF(0, 0), size));
}

bool FpFoodGlyphPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    return static_cast<const FpFoodGlyphPainter&>(old).m_food != m_food;
}

const std::array<FpPreviewFood, 5>& fpPreviewFoods()
{
    static const std::array<FpPreviewFood, 5> foods = {{
        {FpFood::brownBread, QPointF(265, 256), 1.35},
        {FpFood::milk, QPointF(145, 345), 1.05},
        {FpFood::mutton, QPointF(385, 345), 1.35},
        {FpFood::carrot, QPointF(191, 448), 1.3},
        {FpFood::seaBuckthorn, QPointF(339, 448), 1.25},
    }};
    return foods;
}

void FpPlatePreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width(), h = size.height();
    if (w <= 4 || h <= 4)
        return;
    const double s = std::min(w / 530, h / 450);
    p.save();
    p.translate(w / 2, h / 2);
    p.scale(s, s);
    p.translate(-265, -335);
    const BioKitLook look = BioKitLook::standard().withInkScale(bio::bioKitInkScale(s));
    // The visible area in scene units: wider or taller than the scene when the aspect differs.
    const QRectF seen(265 - w / s / 2, 335 - h / s / 2, w / s, h / s);
    bio::bkFill(p, look, [&] {
        QPainterPath path;
        path.addRect(seen);
        return path;
    }(), 0xFFEBD9BE);
    QPainterPath lines;
    const double first = 30 + 46 * std::floor((seen.top() - 30) / 46);
    for (double y = first; y < seen.bottom() + 10; y += 46) {
        lines.moveTo(seen.left(), y);
        lines.cubicTo(seen.left() + 0.226 * seen.width(), y - 6, seen.left() + 0.49 * seen.width(), y + 8,
                      seen.right(), y - 2);
    }
    bio::bkStroke(p, look, lines, 0xFFDCC6A2, 2);
    fpPaintPlateDish(p, look);
    for (const FpPreviewFood& f : fpPreviewFoods()) {
        const FpFood food = f.food;
        bio::bioKitPlace(
            p, BioKitLook::standard(), f.at,
            [food](QPainter& q, const BioKitLook& l) { fpPaintFoodFigure(q, l, food); }, f.scale);
    }
    p.restore();
}

}  // namespace zirvel
