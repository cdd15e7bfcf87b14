#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"

#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"

#include <QPainter>
#include <unordered_map>

namespace zirvel::bio {

namespace {

using namespace bk_style;

const BkShapes& bcNucleusShapes()
{
    static const BkShapes shapes(
        "_bcNucleus",
        {
            "O0 0 90 90",
            "O0 0 83 83",
            "M-52,-30 C-36,-48 -12,-20 4,-40 C16,-56 34,-44 40,-30 M-56,20 C-40,4 -22,34 -4,22 "
            "C10,12 18,30 30,36 M18,-12 C30,-4 44,-20 58,-8 C66,0 60,14 68,22 M-30,50 C-16,62 0,48 "
            "14,60",
            "O-18 6 16 13",
            "M-28,0 C-26,-3 -22,-5 -18,-5",
            "M-66,-34 C-56,-54 -38,-68 -16,-74",
            "T0.309 -0.951 0.951 0.309 82.266 26.73;R-3.5 -6 7 12 3 3",
            "T0.809 -0.588 0.588 0.809 50.843 69.98;R-3.5 -6 7 12 3 3",
            "T1 0 0 1 0 86.5;R-3.5 -6 7 12 3 3",
            "T0.809 0.588 -0.588 0.809 -50.843 69.98;R-3.5 -6 7 12 3 3",
            "T0.309 0.951 -0.951 0.309 -82.266 26.73;R-3.5 -6 7 12 3 3",
            "T-0.309 0.951 -0.951 -0.309 -82.266 -26.73;R-3.5 -6 7 12 3 3",
            "T-0.809 0.588 -0.588 -0.809 -50.843 -69.98;R-3.5 -6 7 12 3 3",
            "T-1 0 0 -1 0 -86.5;R-3.5 -6 7 12 3 3",
            "T-0.809 -0.588 0.588 -0.809 50.843 -69.98;R-3.5 -6 7 12 3 3",
            "T-0.309 -0.951 0.951 -0.309 82.266 -26.73;R-3.5 -6 7 12 3 3",
            "T0.9987 0.0506 -0.0506 0.9987 0 0;D47.5 9;O0 0 90 90",
            "T0.9985 0.0541 -0.0541 0.9985 0 0;D43.2 9;O0 0 83 83",
        });
    return shapes;
}

const BkShapes& bcEnzymeShapes()
{
    static const BkShapes shapes(
        "_bcEnzyme",
        {
            "M-36,-2 L-11,-2 L-11,16 C-11,20 -9,22 -5,22 L5,22 C9,22 11,20 11,16 L11,-2 L36,-2 "
            "C52,-2 62,6 66,20 C70,34 64,44 66,58 C68,74 54,90 34,94 C20,98 8,92 -6,96 C-24,100 "
            "-46,94 -58,80 C-68,68 -64,54 -68,40 C-72,24 -66,8 -54,2 C-48,-1 -42,-2 -36,-2 Z",
            "M-58,24 C-60,12 -52,4 -42,4 M30,4 C44,4 54,8 58,18",
            "M-30,60 C-20,70 -4,72 8,66 M24,40 C34,48 44,46 50,40",
        });
    return shapes;
}

const BkShapes& bcVillusShapes()
{
    static const BkShapes shapes(
        "_bcVillus",
        {
            "M-45,0 l-9,0 M45,0 l9,0 M-45,-10 l-9,0 M45,-10 l9,0 M-45,-20 l-9,0 M45,-20 l9,0 "
            "M-45,-30 l-9,0 M45,-30 l9,0 M-45,-40 l-9,0 M45,-40 l9,0 M-45,-50 l-9,0 M45,-50 l9,0 "
            "M-45,-60 l-9,0 M45,-60 l9,0 M-45,-70 l-9,0 M45,-70 l9,0 M-45,-80 l-9,0 M45,-80 l9,0 "
            "M-45,-90 l-9,0 M45,-90 l9,0 M-45,-100 l-9,0 M45,-100 l9,0 M-45,-110 l-9,0 "
            "M45,-110 l9,0 M-45,-120 l-9,0 M45,-120 l9,0 M-45,-130 l-9,0 M45,-130 l9,0 "
            "M-45,-140 l-9,0 M45,-140 l9,0 M-45,-150 l-9,0 M45,-150 l9,0 M-45,-160 l-9,0 "
            "M45,-160 l9,0 M-45,-170 l-9,0 M45,-170 l9,0 M-45,-180 l-9,0 M45,-180 l9,0 "
            "M-43.467,-190.353 l-8.617,-2.598 M-38.971,-200 l-7.548,-4.902 "
            "M-31.82,-208.284 l-5.979,-6.727 M-22.5,-214.641 l-4.109,-8.007 "
            "M-11.647,-218.637 l-2.085,-8.755 M0,-220 l0,-9 M11.647,-218.637 l2.085,-8.755 "
            "M22.5,-214.641 l4.109,-8.007 M31.82,-208.284 l5.979,-6.727 "
            "M38.971,-200 l7.548,-4.902 M43.467,-190.353 l8.617,-2.598",
            "M-45,8 L-45,-180 A45,40 0 0 1 45,-180 L45,8 Z",
            "M-28,8 L-28,-176 A28,24 0 0 1 28,-176 L28,8 Z",
            "M-45,-20 L-28,-20 M-45,-60 L-28,-60 M-45,-100 L-28,-100 M-45,-140 L-28,-140 "
            "M28,-20 L45,-20 M28,-60 L45,-60 M28,-100 L45,-100 M28,-140 L45,-140 "
            "M-26,-190 L-38,-200 M0,-200 L0,-220 M26,-190 L38,-200",
            "O-36.5 -40 3.5 5",
            "O-36.5 -80 3.5 5",
            "O-36.5 -120 3.5 5",
            "O-36.5 -160 3.5 5",
            "O-36.5 -10 3.5 4",
            "O-36.5 -50 3.5 4",
            "O-36.5 -90 3.5 4",
            "O-36.5 -130 3.5 4",
            "O36.5 -40 3.5 5",
            "O36.5 -80 3.5 5",
            "O36.5 -120 3.5 5",
            "O36.5 -160 3.5 5",
            "O36.5 -10 3.5 4",
            "O36.5 -50 3.5 4",
            "O36.5 -90 3.5 4",
            "O36.5 -130 3.5 4",
            "O-14 -210 4 3",
            "O14 -210 4 3",
            "O-36.5 -178 5 8",
            "M-18,-40 L18,-40 M-18,-90 L18,-90 M-18,-140 L18,-140",
            "M-18,8 L-18,-170 C-18,-188 18,-188 18,-170 L18,8",
            "M-6,8 L-6,-150 C-6,-158 6,-158 6,-150 L6,8 Z",
            "M0,4 L0,-148",
            "M-38,-182 C-36,-198 -26,-208 -12,-212",
            "M-45,8 L-45,-180 A45,40 0 0 1 45,-180 L45,8",
        });
    return shapes;
}

const BkShapes& bcBaseShortShapes()
{
    static const BkShapes shapes("_bcBaseShort",
                                 {"M-9,0 L9,0 L9,15 A9,9 0 0 1 -9,15 Z", "M-4.5,3 L-4.5,15"});
    return shapes;
}

const BkShapes& bcBaseLongShapes()
{
    static const BkShapes shapes("_bcBaseLong",
                                 {"M-9,0 L9,0 L9,27 A9,9 0 0 1 -9,27 Z", "M-4.5,3 L-4.5,27"});
    return shapes;
}

const BkShapes& bcDnaHelixShapes()
{
    static const BkShapes shapes(
        "_bcDnaHelix",
        {
            "M50,0 L52.5,-4.693 L55,-9.271 L57.5,-13.62 L60,-17.634 L62.5,-21.213 L65,-24.271 "
            "L67.5,-26.73 L70,-28.532 L72.5,-29.631 L75,-30 L77.5,-29.631 L80,-28.532 L82.5,-26.73 "
            "L85,-24.271 L87.5,-21.213 L90,-17.634 L92.5,-13.62 L95,-9.271 L97.5,-4.693 L100,0",
            "M0,0 L2.5,-4.693 L5,-9.271 L7.5,-13.62 L10,-17.634 L12.5,-21.213 L15,-24.271 "
            "L17.5,-26.73 L20,-28.532 L22.5,-29.631 L25,-30 L27.5,-29.631 L30,-28.532 L32.5,-26.73 "
            "L35,-24.271 L37.5,-21.213 L40,-17.634 L42.5,-13.62 L45,-9.271 L47.5,-4.693 L50,0",
            "M5,9.271 L5,-9.271",
            "M5,9.271 L5,0",
            "M5,0 L5,-9.271",
            "M15,24.271 L15,-24.271",
            "M15,24.271 L15,0",
            "M15,0 L15,-24.271",
            "M25,30 L25,-30",
            "M25,30 L25,0",
            "M25,0 L25,-30",
            "M35,24.271 L35,-24.271",
            "M35,24.271 L35,0",
            "M35,0 L35,-24.271",
            "M45,9.271 L45,-9.271",
            "M45,9.271 L45,0",
            "M45,0 L45,-9.271",
            "M55,-9.271 L55,9.271",
            "M55,-9.271 L55,0",
            "M55,0 L55,9.271",
            "M65,-24.271 L65,24.271",
            "M65,-24.271 L65,0",
            "M65,0 L65,24.271",
            "M75,-30 L75,30",
            "M75,-30 L75,0",
            "M75,0 L75,30",
            "M85,-24.271 L85,24.271",
            "M85,-24.271 L85,0",
            "M85,0 L85,24.271",
            "M95,-9.271 L95,9.271",
            "M95,-9.271 L95,0",
            "M95,0 L95,9.271",
            "M0,0 L2.5,4.693 L5,9.271 L7.5,13.62 L10,17.634 L12.5,21.213 L15,24.271 L17.5,26.73 "
            "L20,28.532 L22.5,29.631 L25,30 L27.5,29.631 L30,28.532 L32.5,26.73 L35,24.271 "
            "L37.5,21.213 L40,17.634 L42.5,13.62 L45,9.271 L47.5,4.693 L50,0",
            "M50,0 L52.5,4.693 L55,9.271 L57.5,13.62 L60,17.634 L62.5,21.213 L65,24.271 "
            "L67.5,26.73 L70,28.532 L72.5,29.631 L75,30 L77.5,29.631 L80,28.532 L82.5,26.73 "
            "L85,24.271 L87.5,21.213 L90,17.634 L92.5,13.62 L95,9.271 L97.5,4.693 L100,0",
        });
    return shapes;
}

const BkShapes& bcTrnaShapes()
{
    static const BkShapes shapes(
        "_bcTrna",
        {
            "M-6,-46 L6,-46 L6,-30 A6,6 0 0 1 -6,-30 Z",
            "M-6,-164 L-6,-120 C-18,-128 -33,-122 -33,-110 C-33,-98 -18,-92 -6,-100 L-6,-66 "
            "C-20,-64 -26,-56 -26,-46 L26,-46 C26,-56 20,-64 6,-66 L6,-100 C18,-92 33,-98 33,-110 "
            "C33,-122 18,-128 6,-120 L6,-164",
            "M-6,-152 L6,-152 M-6,-142 L6,-142 M-6,-132 L6,-132 M-6,-88 L6,-88 M-6,-78 L6,-78",
            "M-2,-152 L2,-152 M-2,-132 L2,-132 M-2,-83 L2,-83",
        });
    return shapes;
}

const BkShapes& bcAminoShapes()
{
    static const BkShapes shapes("_bcAmino", {"O0 0 11 11"});
    return shapes;
}

const BkShapes& bcMrnaShapes()
{
    static const BkShapes shapes("_bcMrna", {
                                                "M-6,0 L-6,-14 A6,6 0 0 1 6,-14 L6,0 Z",
                                                "M0,0 L60,0",
                                                "M0,-1.2 L60,-1.2",
                                            });
    return shapes;
}

const BkShapes& bcRiboLargeShapes()
{
    static const BkShapes shapes(
        "_bcRiboLarge", {
                            "M-102,-8 C-102,-110 -56,-189 0,-189 C57,-189 103,-110 103,-8 Z",
                            "O0 -74 48 34",
                            "M-78,-60 C-76,-110 -48,-152 -12,-166",
                        });
    return shapes;
}

const BkShapes& bcRiboSmallShapes()
{
    static const BkShapes shapes("_bcRiboSmall",
                                 {
                                     "M-94,8 L94,8 C94,34 50,48 0,48 C-50,48 -94,34 -94,8 Z",
                                     "M-70,16 L62,16",
                                 });
    return shapes;
}

const BkShapes& bcSubstrateShapes()
{
    static const BkShapes shapes("_bcSubstrate",
                                 {
                                     "M-24,-31 L24,-31 L24,-2 L10,-2 L10,15 C10,19 8,21 4,21 "
                                     "L-4,21 C-8,21 -10,19 -10,15 L-10,-2 L-24,-2 Z",
                                     "M-19,-26 L16,-26",
                                 });
    return shapes;
}

const BkShapes& bcEnzymeDenatShapes()
{
    static const BkShapes shapes(
        "_bcEnzymeDenat",
        {
            "M-60,-1 C-30,4 -20,-1 0,4 C20,9 40,-1 60,4 C70,8 71,24 66,36 C60,50 68,64 60,78 "
            "C50,92 30,90 10,96 C-10,96 -30,90 -50,94 C-64,90 -71,76 -66,62 C-62,48 -70,34 -66,20 "
            "C-62,8 -66,2 -60,-1 Z",
            "M-40,30 C-20,40 0,20 20,34 M-30,64 C-10,56 10,74 30,62",
            "D8 5;M-60,-1 C-30,4 -20,-1 0,4 C20,9 40,-1 60,4 C70,8 71,24 66,36 C60,50 68,64 60,78 "
            "C50,92 30,90 10,96 C-10,96 -30,90 -50,94 C-64,90 -71,76 -66,62 C-62,48 -70,34 -66,20 "
            "C-62,8 -66,2 -60,-1 Z",
        });
    return shapes;
}

const BkShapes& bcProductAShapes()
{
    static const BkShapes shapes(
        "_bcProductA", {
                           "M-24,-31 L-2,-31 L-2,21 L-4,21 C-8,21 -10,19 -10,15 L-10,-2 L-24,-2 Z",
                           "M-19,-26 L-6,-26",
                       });
    return shapes;
}

const BkShapes& bcProductBShapes()
{
    static const BkShapes shapes("_bcProductB",
                                 {
                                     "M2,-31 L24,-31 L24,-2 L10,-2 L10,15 C10,19 8,21 4,21 L2,21 Z",
                                     "M6,-26 L16,-26",
                                 });
    return shapes;
}

const BkShapes& bcRbcShapes()
{
    static const BkShapes shapes("_bcRbc", {"O0 0 15 15", "M-10,-5 C-8,-9 -4,-11 0,-11"});
    return shapes;
}

const BkShapes& bcRbcSideShapes()
{
    static const BkShapes shapes(
        "_bcRbcSide",
        {
            "M-15,0 C-15,-7 -9,-7 -5,-4 C-2,-2 2,-2 5,-4 C9,-7 15,-7 15,0 C15,7 9,7 5,4 "
            "C2,2 -2,2 -5,4 C-9,7 -15,7 -15,0 Z",
            "M-12,-3 C-10,-5 -8,-5 -6,-4",
        });
    return shapes;
}

const BkShapes& bcTokGlucoseShapes()
{
    static const BkShapes shapes("_bcTokGlucose",
                                 {"M0,-8 L6.928,-4 L6.928,4 L0,8 L-6.928,4 L-6.928,-4 Z"});
    return shapes;
}

// Gradients over a box worked out once per shape (see bcStoredBox).
const BkGradient& bcGloss()
{
    static const BkGradient g{
        true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1.0}};
    return g;
}

const BkGradient& bcRedCell()
{
    static const BkGradient g{true,
                              0.5,
                              0.5,
                              0.5,
                              0,
                              {0xFFEE8A7C, 0xFFEE8A7C, 0xFFD94B3D, 0xFFC23B2E},
                              {0, 0.45, 0.8, 1.0}};
    return g;
}

const BkGradient& bcVessel()
{
    static const BkGradient g{false, 0, 0, 1, 0, {0xFFE5483F, 0xFF4A78C8}, {0, 1.0}};
    return g;
}

// A gradient over the shape's stored box.
void grad(QPainter& p, const BioKitLook& look, const BkShapes& s, int i, const BkGradient& g)
{
    bkGradFill(p, look, s[i], g, bcStoredBox(s[i]));
}

template <typename Steps> void at(QPainter& p, double dx, double dy, Steps steps)
{
    p.save();
    p.translate(dx, dy);
    steps();
    p.restore();
}

}  // namespace

void paintBcNucleus(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcNucleusShapes();
    bkFill(p, look, s[0], 0x808E5CD4);
    bkFill(p, look, s[1], 0xFFEBD8EE);
    grad(p, look, s, 1, bcGloss());
    bkStroke(p, look, s[2], 0x738E5CD4, 2.4, roundCap);
    bkFill(p, look, s[3], 0xFF4E3A55);
    bkStroke(p, look, s[4], 0x73FFFFFF, 2, roundCap);
    bkStroke(p, look, s[5], 0xB2FFFFFF, 4, roundCap);
    for (int n = 6; n <= 15; ++n) {
        bkFill(p, look, s[n], 0xFFEBD8EE);
        bkInk(p, look, s[n], 1.4, 1, butt);
    }
    bkInk(p, look, s[16], 2.4, 1, butt);
    bkInk(p, look, s[17], 1.8, 1, butt);
}

void paintBcEnzyme(QPainter& p, const BioKitLook& look, QRgb enz)
{
    const BkShapes& s = bcEnzymeShapes();
    bkFill(p, look, s[0], enz);
    grad(p, look, s, 0, bcGloss());
    bkStroke(p, look, s[1], 0x8CFFFFFF, 3.4, roundCap);
    bkStroke(p, look, s[2], 0x593E2452, 2, roundCap);
    bkInk(p, look, s[0], 2.4, 1, round);
}

void paintBcVillus(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcVillusShapes();
    bkStroke(p, look, s[0], 0xFF8A3B3F, 2, roundCap);
    bkFill(p, look, s[1], 0xFFE4A2A4);
    bkFill(p, look, s[2], 0xFFF7C5C8);
    grad(p, look, s, 1, bcGloss());
    bkStroke(p, look, s[3], 0x998A3B3F, 1.4, butt);
    for (int n = 4; n <= 21; ++n)
        bkFill(p, look, s[n], 0xB28A3B3F);
    bkFill(p, look, s[22], 0xFFF4EFD8);
    bkStroke(p, look, s[22], 0xFF8A3B3F, 1.4, butt);
    bkInk(p, look, s[23], 4.6, 1, roundCap);
    bkStroke(p, look, s[23], 0xFFB5527A, 2.4, roundCap);
    bkInk(p, look, s[24], 8.4, 1, roundCap);
    bkGradStroke(p, look, s[24], bcVessel(), bcStoredBox(s[24]), roundCap, 5.8);
    bkFill(p, look, s[25], 0xFFFCFFFF);
    bkStroke(p, look, s[26], 0x599AA3AB, 2, roundCap);
    bkInk(p, look, s[25], 1.8, 1, round);
    bkStroke(p, look, s[27], 0x8CFFFFFF, 3, roundCap);
    bkInk(p, look, s[28], 2.4, 1, round);
}

namespace {

void basePeg(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb colour)
{
    bkFill(p, look, s[0], colour);
    bkStroke(p, look, s[1], 0x73FFFFFF, 2.6, roundCap);
    bkInk(p, look, s[0], 1.8, 1, round);
}

}  // namespace

void paintBcBaseShort(QPainter& p, const BioKitLook& look, QRgb colour)
{
    basePeg(p, look, bcBaseShortShapes(), colour);
}

void paintBcBaseLong(QPainter& p, const BioKitLook& look, QRgb colour)
{
    basePeg(p, look, bcBaseLongShapes(), colour);
}

void paintBcDnaHelix(QPainter& p, const BioKitLook& look, QRgb strand1, QRgb strand2)
{
    const BkShapes& s = bcDnaHelixShapes();
    // The base pairs of the ten rungs, left to right.
    static const QRgb rungs[10][2] = {
        {kBcBaseA, kBcBaseT}, {kBcBaseG, kBcBaseC}, {kBcBaseT, kBcBaseA}, {kBcBaseC, kBcBaseG},
        {kBcBaseA, kBcBaseT}, {kBcBaseC, kBcBaseG}, {kBcBaseG, kBcBaseC}, {kBcBaseT, kBcBaseA},
        {kBcBaseA, kBcBaseT}, {kBcBaseG, kBcBaseC},
    };
    bkInk(p, look, s[0], 8.4, 0.55, round);
    bkStroke(p, look, s[0], strand1, 5.8, round);
    bkStroke(p, look, s[0], 0x59FFFFFF, 5.8, round);
    bkInk(p, look, s[1], 8.4, 0.55, round);
    bkStroke(p, look, s[1], strand2, 5.8, round);
    bkStroke(p, look, s[1], 0x59FFFFFF, 5.8, round);
    for (int k = 0; k < 10; ++k) {
        const int n = 2 + 3 * k;
        bkInk(p, look, s[n], 5.6, 1, roundCap);
        bkStroke(p, look, s[n + 1], rungs[k][0], 3.4, roundCap);
        bkStroke(p, look, s[n + 2], rungs[k][1], 3.4, roundCap);
    }
    bkInk(p, look, s[32], 9.4, 1, round);
    bkStroke(p, look, s[32], strand1, 6.6, round);
    bkInk(p, look, s[33], 9.4, 1, round);
    bkStroke(p, look, s[33], strand2, 6.6, round);
}

void paintBcTrna(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcTrnaShapes();
    // The anticodon U, A, C.
    for (const auto& base :
         {std::pair{-20.0, kBcBaseU}, std::pair{0.0, kBcBaseA}, std::pair{20.0, kBcBaseC}}) {
        const QRgb colour = base.second;
        at(p, base.first, 0, [&] {
            bkFill(p, look, s[0], colour);
            bkInk(p, look, s[0], 1.6, 1, round);
        });
    }
    bkInk(p, look, s[1], 7.4, 1, round);
    bkStroke(p, look, s[1], 0xFF4CAF6A, 4.6, round);
    bkStroke(p, look, s[2], 0xFF4CAF6A, 6, roundCap);
    bkStroke(p, look, s[3], 0xFF2E7D32, 2, roundCap);
}

void paintBcAmino(QPainter& p, const BioKitLook& look, QRgb colour)
{
    const BkShapes& s = bcAminoShapes();
    bkFill(p, look, s[0], colour);
    grad(p, look, s, 0, bkBallSheenStrong());
    bkInk(p, look, s[0], 2, 1, round);
}

void paintBcMrna(QPainter& p, const BioKitLook& look, QRgb base1, QRgb base2, QRgb base3)
{
    const BkShapes& s = bcMrnaShapes();
    for (const auto& base :
         {std::pair{10.0, base1}, std::pair{30.0, base2}, std::pair{50.0, base3}}) {
        const QRgb colour = base.second;
        at(p, base.first, 0, [&] {
            bkFill(p, look, s[0], colour);
            bkInk(p, look, s[0], 1.6, 1, round);
        });
    }
    bkInk(p, look, s[1], 7.6, 1, butt);
    bkStroke(p, look, s[1], 0xFFD9467A, 5, butt);
    bkStroke(p, look, s[2], 0x66FFFFFF, 1.4, butt);
}

void paintBcRiboLarge(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcRiboLargeShapes();
    bkFill(p, look, s[0], 0xFFE3CDB6);
    grad(p, look, s, 0, bcGloss());
    bkFill(p, look, s[1], 0x52C9A27E);
    bkStroke(p, look, s[2], 0xA6FFFFFF, 5, roundCap);
    bkInk(p, look, s[0], 2.4, 1, round);
    bkInk(p, look, s[1], 1.6, 0.4, round);
}

void paintBcRiboSmall(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcRiboSmallShapes();
    bkFill(p, look, s[0], 0xFFC9A27E);
    grad(p, look, s, 0, bcGloss());
    bkStroke(p, look, s[1], 0x80FFFFFF, 3, roundCap);
    bkInk(p, look, s[0], 2.4, 1, round);
}

namespace {

void substrateLike(QPainter& p, const BioKitLook& look, const BkShapes& s, QRgb colour)
{
    bkFill(p, look, s[0], colour);
    grad(p, look, s, 0, bcGloss());
    bkStroke(p, look, s[1], 0x99FFFFFF, 2.6, roundCap);
    bkInk(p, look, s[0], 2.2, 1, round);
}

}  // namespace

void paintBcSubstrate(QPainter& p, const BioKitLook& look, QRgb colour)
{
    substrateLike(p, look, bcSubstrateShapes(), colour);
}

void paintBcEnzymeDenat(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcEnzymeDenatShapes();
    bkFill(p, look, s[0], 0xFFB48ACB);
    grad(p, look, s, 0, bcGloss());
    bkStroke(p, look, s[1], 0x593E2452, 2, roundCap);
    bkInk(p, look, s[2], 2.2, 1, round);
}

void paintBcProductA(QPainter& p, const BioKitLook& look)
{
    substrateLike(p, look, bcProductAShapes(), 0xFFFDBF7A);
}

void paintBcProductB(QPainter& p, const BioKitLook& look)
{
    substrateLike(p, look, bcProductBShapes(), 0xFFFDBF7A);
}

void paintBcRbc(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcRbcShapes();
    grad(p, look, s, 0, bcRedCell());
    bkStroke(p, look, s[1], 0x99FFFFFF, 2.2, roundCap);
    bkInk(p, look, s[0], 1.8, 1, round);
}

const BkGradient& bcRbcGradient()
{
    return bcRedCell();
}

void paintBcRbcSide(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcRbcSideShapes();
    bkFill(p, look, s[0], 0xFFD94B3D);
    bkStroke(p, look, s[1], 0x8CFFFFFF, 1.6, roundCap);
    bkInk(p, look, s[0], 1.6, 1, round);
}

void paintBcTokGlucose(QPainter& p, const BioKitLook& look)
{
    const BkShapes& s = bcTokGlucoseShapes();
    bkFill(p, look, s[0], 0xFFE9A23B);
    grad(p, look, s, 0, bkBallSheenStrong());
    bkInk(p, look, s[0], 1.6, 1, round);
}

const QRectF& bcStoredBox(const QPainterPath& lasting)
{
    static std::unordered_map<const QPainterPath*, QRectF> boxes;
    auto found = boxes.find(&lasting);
    if (found != boxes.end())
        return found->second;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    auto add = [&](QPointF q) {
        if (!any) {
            left = right = q.x();
            top = bottom = q.y();
            any = true;
        }
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    };
    for (int i = 0; i < lasting.elementCount(); ++i) {
        const QPainterPath::Element e = lasting.elementAt(i);
        if (e.isCurveTo() && i > 0 && i + 2 < lasting.elementCount()) {
            const QPointF a = lasting.elementAt(i - 1), b = e, c = lasting.elementAt(i + 1),
                          d = lasting.elementAt(i + 2);
            for (int k = 1; k <= 12; ++k) {
                const double t = k / 12.0, u = 1 - t;
                add(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
            }
            i += 2;
        } else {
            add(e);
        }
    }
    return boxes.emplace(&lasting, QRectF(QPointF(left, top), QPointF(right, bottom)))
        .first->second;
}

std::vector<const BkShapes*> bkCellsShapeLists()
{
    return {&bcNucleusShapes(),     &bcEnzymeShapes(),    &bcVillusShapes(),
            &bcBaseShortShapes(),   &bcBaseLongShapes(),  &bcDnaHelixShapes(),
            &bcTrnaShapes(),        &bcAminoShapes(),     &bcMrnaShapes(),
            &bcRiboLargeShapes(),   &bcRiboSmallShapes(), &bcSubstrateShapes(),
            &bcEnzymeDenatShapes(), &bcProductAShapes(),  &bcProductBShapes(),
            &bcRbcShapes(),         &bcRbcSideShapes(),   &bcTokGlucoseShapes()};
}

}  // namespace zirvel::bio
