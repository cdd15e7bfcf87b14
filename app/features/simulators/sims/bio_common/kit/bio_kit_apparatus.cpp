#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_box.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>
#include <unordered_map>

namespace zirvel::bio {

namespace {

using namespace bk_style;

#define BT_SHAPES(function, name, ...)                                                             \
    const BkShapes& function()                                                                     \
    {                                                                                              \
        static const BkShapes shapes(name, {__VA_ARGS__});                                         \
        return shapes;                                                                             \
    }

const BkGradient& btUprightMetal()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFE3E7EB, 0xFFAEB6BE, 0xFF7B848D}, {0, 0.5, 1}};
    return g;
}

const BkGradient& btBarrelSheen()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0x61FFFFFF, 0x00FFFFFF, 0x471B2A33}, {0, 0.4, 1}};
    return g;
}

// A gradient laid over the shape's own box, worked out once per shape.
void gradOver(QPainter& p, const BioKitLook& look, const QPainterPath& shape,
              const BkGradient& gradient, double alpha = 1)
{
    static std::unordered_map<const QPainterPath*, QRectF> boxes;
    auto it = boxes.find(&shape);
    if (it == boxes.end())
        it = boxes.emplace(&shape, bkOutlineBox(shape)).first;
    bkGradFill(p, look, shape, gradient, it->second, alpha);
}

void shadow(QPainter& p, const BioKitLook& look, double sx, double sy)
{
    p.save();
    p.scale(sx, sy);
    bkGroundShadow(p, look);
    p.restore();
}

QRectF box(double l, double t, double r, double b)
{
    return QRectF(QPointF(l, t), QPointF(r, b));
}

BT_SHAPES(btEyepieceRing, "_btEyepieceRing", "O0 0 122 122",
          "M160,0 A160,160 0 1 1 -160,0 A160,160 0 1 1 160,0 Z M120,0 A120,120 0 1 0 -120,0 "
          "A120,120 0 1 0 120,0 Z",
          "M-140,-61.7 A153,153 0 0 1 -61.7,-140", "O0 0 160 160")

BT_SHAPES(btTurret, "_btTurret", "R-17 -46 34 24 0 0", "M-17,-46 V-22 M17,-46 V-22",
          "M-50,-26 L50,-26 C50,-6 30,7 0,7 C-30,7 -50,-6 -50,-26 Z",
          "M-40,-22 v6 M-30,-22 v6 M-20,-22 v6 M-10,-22 v6 M0,-22 v6 M10,-22 v6 M20,-22 v6 "
          "M30,-22 v6 M40,-22 v6",
          "M-42,-20 Q-38,-8 -26,-2", "M-50,-26 Q0,-16 50,-26")

BT_SHAPES(btObj4, "_btObj4", "M-11,0 H11 V6 H13 V24 L8,35 V44 H-8 V35 L-13,24 V6 H-11 Z",
          "R-13 11 26 6 0 0", "M-10,1 H10", "M-7.5,20 V21",
          "M-13,6 H13 M-13,11 H13 M-13,17 H13 M-13,24 H13", "O0 44 6.5 1.6")

BT_SHAPES(btObj10, "_btObj10", "M-11,0 H11 V6 H13 V36 L7,47 V56 H-7 V47 L-13,36 V6 H-11 Z",
          "R-13 11 26 6 0 0", "M-10,1 H10", "M-7.5,20 V33",
          "M-13,6 H13 M-13,11 H13 M-13,17 H13 M-13,36 H13", "O0 56 5.5 1.6")

BT_SHAPES(btObj40, "_btObj40", "M-11,0 H11 V6 H13 V50 L5.5,61 V70 H-5.5 V61 L-13,50 V6 H-11 Z",
          "R-13 11 26 6 0 0", "M-10,1 H10", "M-7.5,20 V47",
          "M-13,6 H13 M-13,11 H13 M-13,17 H13 M-13,50 H13", "O0 70 4 1.6", "M-11.6,52 H11.6")

BT_SHAPES(btScopeStageSide, "_btScopeStageSide", "R-22 20 44 18 3 3", "M-18,29 H18",
          "R-116 0 104 16 2 2|R12 0 104 16 2 2", "M-112,3.5 H-16 M16,3.5 H112",
          "R-108 -14 11 14 2 2|R97 -14 11 14 2 2",
          "M-102,-12 L-56,-3 Q-52,-2 -50,-6 M102,-12 L56,-3 Q52,-2 50,-6")

BT_SHAPES(btScopeSlideEdge, "_btScopeSlideEdge", "R-80 -6 160 6 0 0", "R-20 -7.4 40 1.6 0 0",
          "R-24 -9 48 2.2 0 0", "M-76,-4.4 H60", "R-24 -9 48 2.4 0 0")

BT_SHAPES(btScopeClipsTop, "_btScopeClipsTop", "M-90,-58 L-74,8 M90,-58 L74,8",
          "O-90 -58 8 8|O90 -58 8 8", "O-90 -58 3 3|O90 -58 3 3")

BT_SHAPES(btScopeStageTop, "_btScopeStageTop", "R-42 -98 84 22 5 5", "R-120 -80 240 160 10 10",
          "M-108,-72 H108", "O0 0 17 17", "M-12,-4 A12.6,12.6 0 0 1 -4,-12")

BT_SHAPES(btDialyserBack, "_btDialyserBack", "R-170 -31 340 62 6 6")

BT_SHAPES(btDialyserClipShapes, "_btDialyserClip", "R-167 -27 334 54 0 0")

BT_SHAPES(btDialyserFibres, "_btDialyserFibres",
          "M-152,-23.5 H152 M-152,-16.8 H152 M-152,-10.1 H152 M-152,-3.4 H152 M-152,3.3 H152 "
          "M-152,10 H152 M-152,16.7 H152 M-152,23.4 H152",
          "R-170 -31 22 62 0 0|R148 -31 22 62 0 0", "M-148,-31 V31 M148,-31 V31")

BT_SHAPES(btDialyserFront, "_btDialyserFront", "R-170 -31 340 62 6 6", "M-160,-23 H150",
          "M-150,23 H150", "R-167 -28 334 56 4 4",
          // the two dialysate ports: tube, cap, cap line
          "M-136,-46 V-74", "R-146 -52 20 22 3 3", "M-146,-45 H-126", "M136,-46 V-74",
          "R126 -52 20 22 3 3", "M126,-45 H146",
          // the blood headers: header, its highlight, connector, tube
          "M-170,-28 L-192,-28 Q-208,-28 -208,-12 L-208,18 Q-208,34 -192,34 L-170,34 Z",
          "M-194,-22 Q-203,-19 -203,-8", "R-232 -8 24 16 3 3", "M-230,0 H-262",
          "M170,-28 L192,-28 Q208,-28 208,-12 L208,18 Q208,34 192,34 L170,34 Z",
          "M194,-22 Q203,-19 203,-8", "R208 -8 24 16 3 3", "M230,0 H262")

BT_SHAPES(btReflexHammer, "_btReflexHammer", "R-4 -156 8 150 4 4", "M-1.5,-150 V-12", "O0 -4 6 6",
          "M-38,-168 Q-38,-174 -32,-174 L29.6,-166 Q33.6,-165 33.6,-161 Q33.6,-157 29.6,-156 "
          "L-32,-148 Q-38,-148 -38,-154 Z",
          "M-30,-170 L24,-163", "M-36,-156 L29.6,-158 L29.6,-156 L-32,-148 Q-36,-148 -37,-152 Z",
          "R-6 -170 12 16 2 2")

BT_SHAPES(btPenlight, "_btPenlight", "R-122 -7 100 14 3 3",
          "M-24,-9 L-3,-9 L0,-7.5 L0,7.5 L-3,9 L-24,9 Z", "M-19,-9 V9 M-14,-9 V9",
          "M-116,-3.4 H-28", "R-134 -6.5 14 13 3 3", "R-140 -4 7 8 2 2",
          "M-110,-9 H-60 Q-56,-9 -56,-6", "O0 0 2.6 6.6")

BT_SHAPES(btPenBeam, "_btPenBeam", "M0,-6 L220,-43.4 L220,43.4 L0,6 Z",
          "M0,-6 L132,-28.4 L132,28.4 L0,6 Z", "M0,-6 L61.6,-16.5 L61.6,16.5 L0,6 Z")

BT_SHAPES(btPan, "_btPan", "M70,-30 L104,-36 L104,-30 L72,-22 Z",
          "M102,-45 L195,-45 Q205,-45 205,-34 Q205,-23 195,-23 L102,-23 Z", "M108,-41 H190",
          "O192 -38 3 3", "M-74,-28 L74,-28 L60,-8 Q56,0 44,0 L-44,0 Q-56,0 -60,-8 Z",
          "M-64,-22 L-54,-8", "O0 -28 74 9", "O0 -26.5 62 6", "M-60,-23 Q0,-16 60,-23")

BT_SHAPES(btLensConvex, "_btLensConvex",
          "M-2.5,-60 L2.5,-60 Q22,0 2.5,60 L-2.5,60 Q-22,0 -2.5,-60 Z", "M-6,-36 Q-9,-20 -9,-4",
          "M6,10 Q8,24 6,36", "M0,-56 V56")

BT_SHAPES(btLensConcave, "_btLensConcave", "M-13,-60 L13,-60 Q3,0 13,60 L-13,60 Q-3,0 -13,-60 Z",
          "M-9,-44 Q-6,-24 -6,-6", "M7,10 Q6,26 9,44", "M0,-56 V56")

BT_SHAPES(btDividersHead, "_btDividersHead", "R-6 -56 12 44 4 4",
          "M-6,-50 H6 M-6,-44 H6 M-6,-38 H6 M-6,-32 H6 M-6,-26 H6 M-6,-20 H6", "O0 0 11 11",
          "O0 0 3.4 3.4")

BT_SHAPES(btRuler30, "_btRuler30", "R-10 -1 320 33 3 3", "R-10 24 320 8 3 3", "M-6,29 H306")

BT_SHAPES(btLampStand, "_btLampStand", "M-8,-24 L-34,-140",
          "M-14,-40 L-20,-46 L-17,-58 L-25,-64 L-22,-76 L-30,-82 L-27,-94 L-35,-100 L-32,-112",
          "M-34,-140 L58,-176",
          "M-22,-150 L-14,-146 L-6,-158 L2,-154 L10,-166 L18,-162 L26,-174 L34,-170 L42,-182",
          "M-48,0 L-48,-8 Q-46,-23 0,-23 Q46,-23 48,-8 L48,0 Z", "M-36,-14 Q-20,-19 0,-19",
          "O-8 -24 6.5 6.5|O-34 -140 7 7|O58 -176 6 6", "R24 -12 14 5 2 2")

BT_SHAPES(btFanStand, "_btFanStand", "R-6 -112 12 100 0 0",
          "M-50.65,0 L-50.65,-6 Q-48,-17 -30,-17 L30,-17 Q48,-17 50.65,-6 L50.65,0 Z",
          "M-40,-13 H40", "O32 -8 3.6 3.6", "O20 -8 3.6 3.6", "O0 -130 54 54", "O0 -130 22 22")

BT_SHAPES(btFanBlades, "_btFanBlades",
          "M-4,-10 C-14,-28 -11,-50.7 0,-50.7 C11,-50.7 13,-30 4,-10 Z", "M0,-14 L0,-44",
          "O0 0 11 11", "O0 0 4 4")

BT_SHAPES(btFanGrille, "_btFanGrille",
          "M14,0 L52,0 M12.9,5.4 L48,19.9 M9.9,9.9 L36.8,36.8 M5.4,12.9 L19.9,48 M0,14 L0,52 "
          "M-5.4,12.9 L-19.9,48 M-9.9,9.9 L-36.8,36.8 M-12.9,5.4 L-48,19.9 M-14,0 L-52,0 "
          "M-12.9,-5.4 L-48,-19.9 M-9.9,-9.9 L-36.8,-36.8 M-5.4,-12.9 L-19.9,-48 M0,-14 L0,-52 "
          "M5.4,-12.9 L19.9,-48 M9.9,-9.9 L36.8,-36.8 M12.9,-5.4 L48,-19.9",
          "O0 0 36 36", "O0 0 54 54", "M-44,-31 A54,54 0 0 1 -31,-44", "O0 0 13 13", "O0 0 5 5")

BT_SHAPES(btBook, "_btBook", "R-72 -22 144 18 0 0", "M-70,-17 H72 M-70,-13 H72 M-70,-9 H72",
          "M-72,-26 L70,-26 Q75,-26 75,-22 L-72,-22 Z M-72,-4 L75,-4 Q75,0 70,0 L-72,0 Z "
          "M-72,-26 L-76,-26 Q-80,-26 -80,-20 L-80,-6 Q-80,0 -76,0 L-72,0 Z",
          "M-80,-14 L-72,-14 L-72,0 L-76,0 Q-80,0 -80,-6 Z", "M-68,-24.5 H68",
          "M-72,-26 L70,-26 Q75,-26 75,-22 L75,-4 Q75,0 70,0 L-76,0 Q-80,0 -80,-6 L-80,-20 "
          "Q-80,-26 -76,-26 Z",
          "M-72,-22 H72 M-72,-4 H72 M-72,-26 V0")

BT_SHAPES(btOvenBack, "_btOvenBack", "R-106 -9 20 9 2 2|R86 -9 20 9 2 2", "R-120 -212 240 204 8 8",
          "M-112,-206 H112", "R-110 -200 166 182 5 5", "R-92 -178 128 120 4 4",
          "R-74 -162 92 90 0 0",
          "M-92,-178 L-74,-162 M36,-178 L18,-162 M36,-58 L18,-72 M-92,-58 L-74,-72", "M-86,-92 H30",
          "M-70,-92 V-80 M-50,-92 V-80 M-30,-92 V-80 M-10,-92 V-80 M10,-92 V-80 M26,-92 V-80")

BT_SHAPES(btOvenClipShapes, "_btOvenClip", "R-92 -178 128 120 4 4")

BT_SHAPES(btOvenGlow, "_btOvenGlow", "M-84,-66 H28")

BT_SHAPES(btOvenFront, "_btOvenFront", "R-92 -178 128 120 4 4", "M-70,-66 L-26,-172",
          "M-52,-62 L-20,-138", "M30,-170 V-66", "R-97 -183 138 130 7 7", "R40 -160 10 84 5 5",
          "R64 -200 48 182 4 4", "O88 -166 14 14", "M88,-166 L95,-176",
          "M74,-180 l-3,-3 M88,-185 v-4 M102,-180 l3,-3", "R72 -136 32 16 2 2", "O88 -98 5.5 5.5",
          "R78 -74 20 30 3 3", "M82,-64 H94", "R-120 -212 240 204 8 8")

BT_SHAPES(btVsupport, "_btVsupport", "M14,-66 L20,-70 L38,-12 L30,-8 Z",
          "M-14,-66 L14,-66 L20,-70 L-8,-70 Z",
          "M-14,-66 L-8,-70 L20,-70 L38,-12 L30,-8 M14,-66 L20,-70",
          "M-30,-8 L-14,-66 L-8,-66 L0,-56 L8,-66 L14,-66 L30,-8 Z",
          "M-8,-66 L0,-56 L8,-66 L4,-66 L0,-61 L-4,-66 Z", "M-27,-12 L-13,-62", "R-40 -9 82 9 2 2",
          "M-36,-6 H38")

BT_SHAPES(
    btPitfallTop, "_btPitfallTop",
    "M-58,0 C-58,-40 -30,-59 0,-59 C34,-59 59,-36 59,0 C59,36 34,58 0,58 C-32,58 -58,34 -58,0 Z",
    "O-48 20 2 2|O-40 40 1.6 1.6|O44 30 2.2 2.2|O50 -10 1.8 1.8|O20 50 2 2", "O0 0 44 44",
    "O0 0 39 39", "O3 4 25 25", "M-36,-24 A43.3,43.3 0 0 1 -20,-38.4",
    "M-64,-80 C-64,-90 -52,-92 -46,-92 C-36,-92 -30,-86 -30,-80 C-30,-72 -40,-68 -48,-68 "
    "C-58,-68 -64,-72 -64,-80 Z",
    "M-30,-60 C-30,-90 0,-106.7 40,-104 C80,-100 92.5,-80 92.5,-56 C92.5,-30 70,-6 30,-6 "
    "C-10,-6 -30,-30 -30,-60 Z",
    "M0,-90 C20,-98 50,-96 64,-86 C40,-84 20,-82 0,-90 Z",
    "M10,-40 L24,-50 L30,-46 M60,-70 L70,-60")

BT_SHAPES(btFencePost, "_btFencePost", "M-8,0 L-8,-144 L4,-151 L8,-149 L8,0 Z", "M2,-146 V-4",
          "M-4,-120 q3,-6 0,-12 M-2,-80 q3,-6 0,-12 M-5,-40 q3,-6 0,-12", "M-5,-140 V-8",
          "M-8,0 L-8,-144 L4,-151 L8,-149 L8,0", "O0 -146 7 2.6",
          "M-14,1 Q-10,-6 0,-5 Q10,-6 14,1 Z")

BT_SHAPES(btBoatRipple, "_btBoatRipple", "M-112,0 L114,0 Q90,18 0,18 Q-90,18 -112,0 Z",
          "M-150,6 Q-140,3 -130,6 M-120,12 Q-100,9 -80,12 M120,10 Q135,7 150,10 "
          "M130,16 Q145,13 160,16",
          "M-96,8 Q-100,-2 -104,-9.6 M-96,8 Q-92,-2 -88,-8")

BT_SHAPES(btBoat, "_btBoat", "M30,-74 L-96,8",
          "M-128,-40 L134,-48 Q118,-8 90,0 L-80,0 Q-116,-10 -128,-40 Z",
          "M-120,-28 L128,-36 Q124,-26 118,-20 L-108,-14 Z",
          "M-118,-26 L126,-34 M-100,-12 L110,-16", "M-120,-37 L126,-44", "M-128,-40 L134,-48",
          "R-14 -54 8 10 2 2", "M-4,-50 L30,-74",
          "T0.819152 -0.573576 0.573576 0.819152 50.2392 4.3387;R24 -82 16 9 3 3")

#undef BT_SHAPES

// The ruler's graduations, one path per kind of tick, built once.
struct RulerTicks {
    QPainterPath millimetres, halves, centimetres;
};

const RulerTicks& rulerTicks()
{
    static const RulerTicks ticks = [] {
        RulerTicks t;
        for (int x = 0; x <= 300; ++x) {
            QPainterPath& path = x % 10 == 0  ? t.centimetres
                                 : x % 5 == 0 ? t.halves
                                              : t.millimetres;
            const double length = x % 10 == 0 ? 11 : x % 5 == 0 ? 8 : 5;
            path.moveTo(x, 0);
            path.lineTo(x, length);
        }
        return t;
    }();
    return ticks;
}

void objective(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb band, bool ring)
{
    gradOver(p, look, s[0], bkMetal());
    bkFill(p, look, s[1], band);
    bkStroke(p, look, s[2], 0x80FFFFFF, 1.4, butt);
    bkStroke(p, look, s[3], 0xBFFFFFFF, 3.2, round);
    if (ring)
        bkInk(p, look, s[6], 1.3, 0.6, round);
    bkInk(p, look, s[0], 2.2, 1, round);
    bkInk(p, look, s[4], 1.3, 0.7, round);
    bkFill(p, look, s[5], 0xFFBFE3F5);
    bkInk(p, look, s[5], 1.2, 1, round);
}

void penlight(QPainter& p, const BioKitLook& look, QRgb body, bool on)
{
    const BkShapes& s = btPenlight();
    bkSoftOval(p, look, box(-140, 7, 4, 15), 0x2E2A1F1D, 4);
    if (on)
        bkSoftOval(p, look, box(-13, -16, 19, 16), 0xD9FFE08A, 4);
    bkFill(p, look, s[0], body);
    gradOver(p, look, s[0], btBarrelSheen());
    gradOver(p, look, s[1], btUprightMetal());
    bkPaintOps(p, look, s, {
        bkInkOp(1, 2), bkInkOp(2, 1.1, 0.4), bkStrokeOp(3, 0x99FFFFFF, 1.8, round), bkInkOp(0, 2.2),
        bkFillInkOp(4, 0xFF3A3F45, 2), bkFillInkOp(5, 0xFFD94B3D, 1.6), bkInkOp(6, 4.2),
        bkStrokeOp(6, 0xFFD8DDE1, 2, round), bkFillInkOp(7, on ? 0xFFFFF8DC : 0xFFEAF5FA, 1.4),
    });
}

void lens(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb body, QRgb edge)
{
    bkFill(p, look, s[0], body);
    gradOver(p, look, s[0], bkSheen());
    bkStroke(p, look, s[1], 0xE6FFFFFF, 3.4, round);
    bkStroke(p, look, s[2], 0x736FA6C0, 2.6, round);
    bkStroke(p, look, s[3], edge, 1.6, butt);
    bkInk(p, look, s[0], 2.2, 1, round);
}

}  // namespace

void paintBtEyepieceRing(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btEyepieceRing();
    bkSoftStroke(p, look, s[0], 0x801F1A18, 26, 8);
    bkFill(p, look, s[1], 0xFF1F1A18);
    bkStroke(p, look, s[2], 0x1FFFFFFF, 5, roundCap);
    bkInk(p, look, s[3], 2.6, 1, round);
}

void paintBtTurret(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btTurret();
    bkFill(p, look, s[0], 0xFF6E9BC8);
    gradOver(p, look, s[0], bkSheen());
    bkInk(p, look, s[1], 2.2, 1, round);
    bkFill(p, look, s[2], 0xFF557FAB);
    gradOver(p, look, s[2], bkSheen());
    bkStroke(p, look, s[3], 0x4CFFFFFF, 1.4, roundCap);
    bkStroke(p, look, s[4], 0xB2FFFFFF, 3, round);
    bkInk(p, look, s[2], 2.4, 1, round);
    bkInk(p, look, s[5], 1.3, 0.45, round);
}

void paintBtObj4(QPainter& p, const BioKitLook& look)
{
    objective(p, look, btObj4(), 0xFFD94B3D, false);
}

void paintBtObj10(QPainter& p, const BioKitLook& look)
{
    objective(p, look, btObj10(), 0xFFFFD166, false);
}

void paintBtObj40(QPainter& p, const BioKitLook& look)
{
    objective(p, look, btObj40(), 0xFF3D84C6, true);
}

void paintBtScopeStageSide(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btScopeStageSide();
    bkPaintOps(p, look, s, {
        bkFillInkOp(0, 0xFF59626A, 2.2), bkStrokeOp(1, 0x59FFFFFF, 1.6, round),
        bkFillOp(2, 0xFF8E9499), bkStrokeOp(3, 0x80FFFFFF, 2.2, round), bkInkOp(2, 2.4),
        bkFillInkOp(4, 0xFF59626A, 1.8), bkInkOp(5, 4.6), bkStrokeOp(5, 0xFFD8DDE1, 2.2, round),
    });
}

void paintBtScopeSlideEdge(QPainter& p, const BioKitLook& look, QRgb specimen)
{
    const BkShapes& s = btScopeSlideEdge();
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xE6D6ECF8), bkFillOp(1, specimen), bkFillOp(2, 0xFFEAF5FA),
        bkStrokeOp(3, 0xE6FFFFFF, 1.4, round), bkInkOp(0, 1.6), bkInkOp(4, 1.2),
    });
}

void paintBtScopeClipsTop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btScopeClipsTop();
    bkInk(p, look, s[0], 7, 1, round);
    bkStroke(p, look, s[0], 0xFFD8DDE1, 3.4, round);
    bkFill(p, look, s[1], 0xFF59626A);
    bkInk(p, look, s[1], 2, 1, round);
    bkFill(p, look, s[2], 0xFFC9CED3);
}

void paintBtScopeStageTop(QPainter& p, const BioKitLook& look, QRgb aperture)
{
    const BkShapes& s = btScopeStageTop();
    bkSoftOval(p, look, box(-118, 78, 118, 94), 0x2E2A1F1D, 4);
    bkFill(p, look, s[0], 0xFFE4E7EA);
    bkInk(p, look, s[0], 2.2, 1, round);
    bkFill(p, look, s[1], 0xFF8E9499);
    gradOver(p, look, s[1], bkSheen(), 0.7);
    bkStroke(p, look, s[2], 0x80FFFFFF, 2.4, round);
    bkInk(p, look, s[1], 2.6, 1, round);
    bkFill(p, look, s[3], aperture);
    bkInk(p, look, s[3], 2.2, 1, round);
    bkStroke(p, look, s[4], 0x73FFFFFF, 2, roundCap);
}

void paintBtDialyserBack(QPainter& p, const BioKitLook& look)
{
    bkFill(p, look, btDialyserBack()[0], 0x57CFE6F1);
}

const QPainterPath& btDialyserClip()
{
    return btDialyserClipShapes()[0];
}

void paintBtDialyserFibres(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btDialyserFibres();
    bkStroke(p, look, s[0], 0xFFF3DDD3, 5.4, roundCap);
    bkStroke(p, look, s[0], 0xFFD94B3D, 2.8, roundCap);
    bkFill(p, look, s[1], 0xFFF3E6C8);
    bkStroke(p, look, s[2], 0xFFC9B48A, 1.6, butt);
}

void paintBtDialyserFront(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btDialyserFront();
    gradOver(p, look, s[0], bkSheen(), 0.7);
    bkStroke(p, look, s[1], 0xD9FFFFFF, 4, round);
    bkStroke(p, look, s[2], 0x616FA6C0, 3, round);
    bkInk(p, look, s[3], 1, 0.16, round);
    for (int port : {4, 7}) {
        bkInk(p, look, s[port], 11, 1, round);
        bkStroke(p, look, s[port], 0xFFE7F2F8, 6.6, round);
        bkStroke(p, look, s[port], 0x66FFFFFF, 1.6, round);
        bkFill(p, look, s[port + 1], 0xFFEEF3F5);
        bkInk(p, look, s[port + 1], 2, 1, round);
        bkInk(p, look, s[port + 2], 1.2, 0.45, round);
    }
    bkInk(p, look, s[0], 2.6, 1, round);
    // Blood in on the left, out on the right.
    for (const auto& [header, colour] : {std::pair{10, QRgb(0xFFD94B3D)}, {14, 0xFF3F74BC}}) {
        bkFill(p, look, s[header], colour);
        bkStroke(p, look, s[header + 1], 0x73FFFFFF, 2.4, roundCap);
        bkInk(p, look, s[header], 2.4, 1, round);
        bkFill(p, look, s[header + 2], colour);
        bkInk(p, look, s[header + 2], 2, 1, round);
        bkInk(p, look, s[header + 3], 12, 1, round);
        bkStroke(p, look, s[header + 3], colour, 7.6, round);
        bkStroke(p, look, s[header + 3], 0x66FFFFFF, 1.6, round);
    }
}

void paintBtReflexHammer(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btReflexHammer();
    gradOver(p, look, s[0], bkMetal());
    bkPaintOps(p, look, s, {
        bkStrokeOp(1, 0xCCFFFFFF, 1.6, round), bkInkOp(0, 2), bkInkOp(2, 5, 1, butt),
        bkStrokeOp(2, 0xFFC9CED3, 2.4), bkFillOp(3, 0xFFC8453A),
        bkStrokeOp(4, 0x73FFFFFF, 2.6, roundCap), bkFillOp(5, 0x242A1F1D), bkInkOp(3, 2.4),
    });
    gradOver(p, look, s[6], bkMetal());
    bkInk(p, look, s[6], 1.8, 1, round);
}

void paintBtPenlightOff(QPainter& p, const BioKitLook& look, QRgb body)
{
    penlight(p, look, body, false);
}

void paintBtPenlightOn(QPainter& p, const BioKitLook& look, QRgb body)
{
    penlight(p, look, body, true);
}

void paintBtPenBeam(QPainter& p)
{
    const BkShapes& s = btPenBeam();
    const BioKitLook& look = BioKitLook::standard();
    bkSoftFill(p, look, s[0], bkA(0xFFFFE08A, 0.3), 8);
    bkSoftFill(p, look, s[1], bkA(0xFFFFE08A, 0.38), 8);
    bkSoftFill(p, look, s[2], bkA(0xFFFFE08A, 0.5), 8);
}

void paintBtPan(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btPan();
    gradOver(p, look, s[0], bkMetal());
    bkPaintOps(p, look, s, {
        bkInkOp(0, 2), bkFillOp(1, 0xFF2F3438), bkStrokeOp(2, 0x40FFFFFF, 2, roundCap),
        bkInkOp(1, 2.2), bkFillInkOp(3, 0xFFFBF3E4, 1.4), bkFillOp(4, 0xFF5A6470),
    });
    gradOver(p, look, s[4], bkSheen());
    bkPaintOps(p, look, s, {
        bkStrokeOp(5, 0x80FFFFFF, 2.6, round), bkInkOp(4, 2.4), bkFillOp(6, 0xFF3F464E),
        bkFillOp(7, 0xFF4B535C), bkStrokeOp(8, 0x4CFFFFFF, 2), bkInkOp(6, 2.4),
    });
}

void paintBtLensConvex(QPainter& p, const BioKitLook& look)
{
    lens(p, look, btLensConvex(), 0xCCF1EDB0, 0xCCB9B05A);
}

void paintBtLensConcave(QPainter& p, const BioKitLook& look)
{
    lens(p, look, btLensConcave(), 0xCCCFE6F3, 0xCC7FAFD0);
}

void paintBtDividersHead(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btDividersHead();
    bkFill(p, look, s[0], 0xFF3A3F45);
    bkStroke(p, look, s[1], 0x47FFFFFF, 1.3, butt);
    bkInk(p, look, s[0], 2, 1, round);
    gradOver(p, look, s[2], bkMetal());
    bkInk(p, look, s[2], 2.2, 1, round);
    bkFill(p, look, s[3], 0xFF59626A);
    bkInk(p, look, s[3], 1.2, 1, round);
}

void paintBtRuler30(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btRuler30();
    bkSoftOval(p, look, box(-10, 31, 310, 39), 0x292A1F1D, 4);
    bkFill(p, look, s[0], 0xFFE7C98F);
    bkFill(p, look, s[1], 0x142A1F1D);
    bkStroke(p, look, s[2], 0x80FFFFFF, 1.6, round);
    bkInk(p, look, s[0], 2.2, 1, round);
    const RulerTicks& ticks = rulerTicks();
    bkInk(p, look, ticks.millimetres, 0.6, 0.7, butt);
    bkInk(p, look, ticks.halves, 0.9, 0.8, butt);
    bkInk(p, look, ticks.centimetres, 1.2, 1, butt);
    for (int k = 0; k <= 30; ++k)
        bkNumeral(p, look, QString::number(k), look.ink(), 10 * k);
}

void paintBtLampStand(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btLampStand();
    shadow(p, look, 0.75, 1);
    for (int arm : {0, 2}) {
        bkInk(p, look, s[arm], 8.4, 1, round);
        bkStroke(p, look, s[arm], 0xFFC9CED3, 4.6, round);
        bkStroke(p, look, s[arm], 0x73FFFFFF, 1.4, round);
        bkInk(p, look, s[arm + 1], 1.3, 0.7, round);
    }
    bkFill(p, look, s[4], 0xFF3B4A4A);
    bkStroke(p, look, s[5], 0x59FFFFFF, 3, round);
    bkInk(p, look, s[4], 2.6, 1, round);
    gradOver(p, look, s[6], bkMetal());
    bkInk(p, look, s[6], 1.8, 1, round);
    bkFill(p, look, s[7], 0xFF59626A);
    bkInk(p, look, s[7], 1.2, 1, round);
}

void paintBtFanStand(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btFanStand();
    shadow(p, look, 0.8, 1);
    gradOver(p, look, s[0], bkMetal());
    bkPaintOps(p, look, s, {
        bkInkOp(0, 2), bkFillOp(1, 0xFFEEF1F3), bkStrokeOp(2, 0xE6FFFFFF, 2.2, round),
        bkInkOp(1, 2.4), bkFillInkOp(3, 0xFF3D84C6, 1.3), bkFillInkOp(4, 0xFF59626A, 1.3),
        bkFillOp(5, 0x8CEEF3F5), bkFillInkOp(6, 0xFFEEF1F3, 2.2),
    });
}

void paintBtFanBlades(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btFanBlades();
    for (double degrees : {0.0, 120.0, 240.0}) {
        p.save();
        p.rotate(degrees);
        bkFill(p, look, s[0], 0xE08EC1E8);
        bkStroke(p, look, s[1], 0x99FFFFFF, 2, roundCap);
        bkInk(p, look, s[0], 1.8, 1, round);
        p.restore();
    }
    bkFill(p, look, s[2], 0xFFFFFFFF);
    bkInk(p, look, s[2], 2, 1, round);
    bkFill(p, look, s[3], 0xFF3D84C6);
    bkInk(p, look, s[3], 1.2, 1, round);
}

void paintBtFanGrille(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btFanGrille();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 1.1, 0.55, butt), bkInkOp(1, 1.1, 0.5, butt), bkInkOp(2, 7, 1, butt),
        bkStrokeOp(2, 0xFFD8DDE1, 3.4), bkStrokeOp(3, 0xFFFFFFFF, 1.6, roundCap),
        bkFillInkOp(4, 0xFFEEF1F3, 2), bkFillOp(5, 0xFF59626A),
    });
}

void paintBtBook(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btBook();
    shadow(p, look, 1.15, 0.7);
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xFFF7F1E3), bkStrokeOp(1, 0xFFC9B9A6, 1), bkFillOp(2, 0xFF58AEB3),
        bkFillOp(3, 0x292A1F1D), bkStrokeOp(4, 0x73FFFFFF, 1.4, round), bkInkOp(5, 2.2),
        bkInkOp(6, 1.3, 0.6),
    });
}

void paintBtOvenBack(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btOvenBack();
    shadow(p, look, 1.9, 1);
    bkFill(p, look, s[0], 0xFF3A3F45);
    bkFill(p, look, s[1], 0xFFECE9E3);
    gradOver(p, look, s[1], bkSheen(), 0.55);
    bkPaintOps(p, look, s, {
        bkStrokeOp(2, 0xE6FFFFFF, 2.4, round), bkFillInkOp(3, 0xFFF6F4EF, 2),
        bkFillOp(4, 0xFF3A3330), bkFillOp(5, 0xFF4A413C), bkStrokeOp(6, 0x4C000000, 1.4),
        bkStrokeOp(7, 0xFF8C939A, 2.6, round), bkStrokeOp(8, 0xFF8C939A, 1.4),
    });
}

const QPainterPath& btOvenClip()
{
    return btOvenClipShapes()[0];
}

void paintBtOvenGlow(QPainter& p, const BioKitLook& look)
{
    bkSoftOval(p, look, box(-102, -174, 46, -46), 0x99F5A04A, 8);
    bkSoftOval(p, look, box(-72, -136, 16, -72), 0x8CFFD166, 8);
    bkStroke(p, look, btOvenGlow()[0], 0xCCFF7A1A, 3, round);
}

void paintBtOvenFront(QPainter& p, const BioKitLook& look, QRgb lamp)
{
    const BkShapes& s = btOvenFront();
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0x24CFE6F1), bkStrokeOp(1, 0x47FFFFFF, 7, round),
        bkStrokeOp(2, 0x59FFFFFF, 2.4, round), bkStrokeOp(3, 0x666FA6C0, 3, round), bkInkOp(0, 2.4),
        bkStrokeOp(4, 0xFF8C939A, 3),
    });
    gradOver(p, look, s[5], bkMetal());
    bkPaintOps(p, look, s, {
        bkInkOp(5, 2), bkFillInkOp(6, 0xFF7A6B63, 2.2), bkFillInkOp(7, 0xFFE4E7EA, 2),
        bkInkOp(8, 2.4), bkStrokeOp(9, 0xB2FFFFFF, 1.4, roundCap), bkFillInkOp(10, 0xFF2F3438, 1.6),
        bkFillInkOp(11, lamp, 1.4), bkFillInkOp(12, 0xFF3A3F45, 1.8),
        bkStrokeOp(13, 0x73FFFFFF, 1.6, round), bkInkOp(14, 2.6),
    });
}

void paintBtVsupport(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btVsupport();
    shadow(p, look, 0.62, 1);
    bkFill(p, look, s[0], 0xFF6E777F);
    bkFill(p, look, s[1], 0xFFC9CED3);
    bkInk(p, look, s[2], 2, 1, round);
    gradOver(p, look, s[3], bkMetal());
    bkPaintOps(p, look, s, {
        bkFillOp(4, 0x472A1F1D), bkStrokeOp(5, 0xB2FFFFFF, 2.4, round), bkInkOp(3, 2.4),
        bkFillInkOp(6, 0xFF59626A, 2.2), bkStrokeOp(7, 0x59FFFFFF, 1.4, round),
    });
}

void paintBtPitfallTop(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btPitfallTop();
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xE68A7560), bkFillOp(1, 0x805A4636), bkFillInkOp(2, 0xFFE8ECEA, 2.2),
        bkFillOp(3, 0xFF5A4636), bkFillOp(4, 0xFFCDBFAE),
    });
    bkSoftStroke(p, look, s[3], 0x402A1F1D, 6, 2);
    bkInk(p, look, s[3], 1.4, 0.7, round);
    bkStroke(p, look, s[5], 0xB2FFFFFF, 2.4, roundCap);
    bkFill(p, look, s[6], 0xFFA79B8E);
    bkInk(p, look, s[6], 1.8, 1, round);
    // The cover stone's shadow falls down and to the right, onto the trap.
    p.save();
    p.translate(8, 10);
    bkSoftFill(p, look, s[7], 0x382A1F1D, 4);
    p.restore();
    bkFill(p, look, s[7], 0xFFA79B8E);
    bkFill(p, look, s[8], 0x38FFFFFF);
    bkInk(p, look, s[7], 2.4, 1, round);
    bkInk(p, look, s[9], 1.3, 0.5, round);
}

void paintBtFencePost(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btFencePost();
    bkSoftOval(p, look, box(-13, -2.6, 19, 4.6), 0x332A1F1D, 2);
    bkPaintOps(p, look, s, {
        bkFillOp(0, 0xFF8D6E63), bkStrokeOp(1, 0x2E2A1F1D, 5),
        bkStrokeOp(2, 0x805B4632, 1.1, roundCap), bkStrokeOp(3, 0x66FFFFFF, 1.8, round),
        bkInkOp(4, 2.2), bkFillInkOp(5, 0xFFB49480, 1.4, butt), bkFillOp(6, 0xFFB9A27E),
        bkInkOp(6, 1.2, 0.5, roundJoin),
    });
}

void paintBtBoatRipple(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btBoatRipple();
    bkSoftFill(p, look, s[0], 0x473E6E95, 2);
    bkStroke(p, look, s[1], 0xBFFFFFFF, 2.2, roundCap);
    bkStroke(p, look, s[2], 0x99FFFFFF, 1.8, roundCap);
}

void paintBtBoat(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = btBoat();
    bkPaintOps(p, look, s, {
        bkInkOp(0, 6.6), bkStrokeOp(0, 0xFFC99A5E, 3.2, round), bkFillOp(1, 0xFFB07A4A),
        bkFillOp(2, 0x1F2A1F1D), bkInkOp(3, 1.6, 0.45, roundCap),
        bkStrokeOp(4, 0x80FFFFFF, 2.2, round), bkInkOp(1, 2.4), bkInkOp(5, 7, 1, butt),
        bkStrokeOp(5, 0xFF8A5A35, 3.6), bkFillInkOp(6, 0xFF59626A, 1.4), bkInkOp(7, 6.6),
        bkStrokeOp(7, 0xFFC99A5E, 3.2, round), bkFillInkOp(8, 0xFF8A5A35, 1.6),
    });
}

std::vector<const BkShapes*> bkApparatusShapeLists()
{
    return {&btEyepieceRing(),
            &btTurret(),
            &btObj4(),
            &btObj10(),
            &btObj40(),
            &btScopeStageSide(),
            &btScopeSlideEdge(),
            &btScopeClipsTop(),
            &btScopeStageTop(),
            &btDialyserBack(),
            &btDialyserClipShapes(),
            &btDialyserFibres(),
            &btDialyserFront(),
            &btReflexHammer(),
            &btPenlight(),
            &btPenBeam(),
            &btPan(),
            &btLensConvex(),
            &btLensConcave(),
            &btDividersHead(),
            &btRuler30(),
            &btLampStand(),
            &btFanStand(),
            &btFanBlades(),
            &btFanGrille(),
            &btBook(),
            &btOvenBack(),
            &btOvenClipShapes(),
            &btOvenGlow(),
            &btOvenFront(),
            &btVsupport(),
            &btPitfallTop(),
            &btFencePost(),
            &btBoatRipple(),
            &btBoat()};
}

}  // namespace zirvel::bio
