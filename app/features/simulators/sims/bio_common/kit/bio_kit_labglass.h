#pragma once
// Laboratory glassware and bench objects. Standing vessels have the middle of their base on the
// origin; the tile, bungs, joint and plug are centred on their middle; the gas syringe lies along
// +x with its nozzle tip on the origin; the vacuum flask hangs mouth-down (neck y 0 … −24, dome at
// −204). A vessel is drawn back, contents clipped to its clip outline, front, then its stopper.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

// The storage jar: body x ±58 up to the mouth (ellipse 50 × 6.5 at y −160); the lid in the given
// colour covers the rim (y −183 … −151). The clip is the inner wall, 3.5 inside the outer one,
// reaching y −166.
void paintBgJarBack(QPainter& p, const BioKitLook& look);
void paintBgJarFront(QPainter& p, const BioKitLook& look);
void paintBgJarLid(QPainter& p, const BioKitLook& look, QRgb colour);
const QPainterPath& bgJarClip();

// The spotting tile (face x ±70, y −84 … 84) with its twenty empty wells of radius 10.5; a drop
// (radius 8.6) goes at bgSpotWellCentre(i) for well i = 4 × row + column, i below 20.
void paintBgSpot(QPainter& p, const BioKitLook& look);
void paintBgSpotWell(QPainter& p, const BioKitLook& look);
void paintBgSpotDrop(QPainter& p, const BioKitLook& look, QRgb colour);
QPointF bgSpotWellCentre(int i);

// The tapered bung: top ellipse 19 × 4 at (0, −13), bottom ±13 at y 20.
void paintBgBung(QPainter& p, const BioKitLook& look, QRgb colour);

// Figures whose colour has a default are callable objects, so that they are also figure values
// drawing in it: paintBgJoint(p, look, {.rubber = 0xFF704020}).
struct BgBung1hColours {
    QRgb bung = 0xFF8A5A3B;
};
// The bung with one hole and a glass tube through it, the tube down to y 38.
struct PaintBgBung1h {
    void operator()(QPainter& p, const BioKitLook& look, BgBung1hColours colours = {}) const;
};
inline constexpr PaintBgBung1h paintBgBung1h{};

struct BgJointColours {
    QRgb rubber = 0xFFA0522D;
};
// A short rubber tubing joint, 26 × 14 centred on the origin.
struct PaintBgJoint {
    void operator()(QPainter& p, const BioKitLook& look, BgJointColours colours = {}) const;
};
inline constexpr PaintBgJoint paintBgJoint{};

// The gas syringe: barrel x 0 … 200, y ±17, flange to x 206; the plunger (rod to x 176, thumb
// plate to 194) goes between back and front, shifted along x by the reading.
void paintBgGsBack(QPainter& p, const BioKitLook& look);
void paintBgGsPlunger(QPainter& p, const BioKitLook& look);
void paintBgGsFront(QPainter& p, const BioKitLook& look);

// The vacuum flask: outer wall x ±46, inner wall x ±39, y −197 … −2.
void paintBgThBack(QPainter& p, const BioKitLook& look);
void paintBgThFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgThClip();

struct BgCupColours {
    QRgb cup = 0xFFEEF6FA;  // the body, filled at 0.55 of its alpha
};
// The tapered clear cup: 124 wide at the rim (y −150), 86 at the base; the clip reaches y −158.
struct PaintBgCupBack {
    void operator()(QPainter& p, const BioKitLook& look, BgCupColours colours = {}) const;
};
inline constexpr PaintBgCupBack paintBgCupBack{};
void paintBgCupFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgCupClip();

// A tuft of cotton wool, x −19.8 … 21.6, y −22.8 … 25; the part below y 6 sits in the neck.
void paintBgCottonPlug(QPainter& p, const BioKitLook& look);

// The drinking glass: mouth ellipse 37 × 5 at y −120; its clip runs from the inner bottom (y −12)
// to y −126.
void paintBgTumBack(QPainter& p, const BioKitLook& look);
void paintBgTumFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgTumClip();

// The bell jar of the lung model: base ellipse 104 × 12 at y −12, neck mouth at y −262.
void paintBgBjBack(QPainter& p, const BioKitLook& look);
void paintBgBjFront(QPainter& p, const BioKitLook& look);

// The tapered cork (top face 19 × 4 at (0, −13)), and the cork with a glass tube stub below it to
// y 38 and a hole in its top.
void paintBgCork(QPainter& p, const BioKitLook& look);
void paintBgCork1h(QPainter& p, const BioKitLook& look);

// The membrane chamber, x ±120 up to y −124, split by two plates at x ±5 … ±11; its clip is
// (−117, −126)–(117, −3).
void paintBgDcBack(QPainter& p, const BioKitLook& look);
void paintBgDcFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgDcClip();

// The Petri dish about its centre: base radius 73, agar (and its clip) radius 70, wall 71.5 … 73.
void paintBgPtBack(QPainter& p, const BioKitLook& look);
struct BgAgarColours {
    QRgb agar = 0xFFF3E3C3;
};
struct PaintBgPtAgar {
    void operator()(QPainter& p, const BioKitLook& look, BgAgarColours colours = {}) const;
};
inline constexpr PaintBgPtAgar paintBgPtAgar{};
void paintBgPtLawn(QPainter& p, const BioKitLook& look);
void paintBgPtFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgPtClip();
// An inhibition zone of radius 10 (its inner ring 9.4), which its user scales and colours.
const BkShapes& bgZoneShapes();

// The narrow tank, x ±22 up to y −116; its clip is (−19, −118)–(19, −3).
void paintBgTanknBack(QPainter& p, const BioKitLook& look);
void paintBgTanknFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgTanknClip();

// The potometer's two-way tap about its hub: the handle across the pipe when shut, along it when
// open; hub and pin are the same in both.
void paintBgTapShut(QPainter& p, const BioKitLook& look);
void paintBgTapOpen(QPainter& p, const BioKitLook& look);

// The reservoir from the tip of its stem: mouth at y −108, collar across the top; its clip runs
// down the stem to y 2 and up to y −112.
void paintBgResBack(QPainter& p, const BioKitLook& look);
void paintBgResFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bgResClip();

// The bowl on its low foot (rim ellipse 68 × 11 at y −58) and the food heaped in it.
void paintBgBowl(QPainter& p, const BioKitLook& look);
void paintBgBowlFood(QPainter& p, const BioKitLook& look);

// The lung model's pieces: the band holding the rubber sheet round the jar's base, the Y-tube
// (stem from the origin to y 110, arms to (±26, 152)), and the balloon hanging from its neck at
// the origin, inflated or flat.
void paintBgSheetBand(QPainter& p, const BioKitLook& look);
void paintBgYtube(QPainter& p, const BioKitLook& look);
void paintBgBalloon(QPainter& p, const BioKitLook& look);
void paintBgBalloonFlat(QPainter& p, const BioKitLook& look);

// The potato strip, 14 wide and 86 high, standing on its middle.
void paintBgPotato(QPainter& p, const BioKitLook& look);

// The Petri dish's lid (radius 77), sealing tape, a colony of radius 6 in its body and edge
// colours, and a paper antibiotic disc of radius 5, all about their centres.
void paintBgPtLid(QPainter& p, const BioKitLook& look);
void paintBgTape(QPainter& p, const BioKitLook& look);
void paintBgColonyTop(QPainter& p, const BioKitLook& look, QRgb body, QRgb edge);
void paintBgDisc(QPainter& p, const BioKitLook& look);

// The microscope slide from above (128 × 44, label at the right end), a drop and a cover glass.
void paintBgSlideTop(QPainter& p, const BioKitLook& look);
void paintBgDropTop(QPainter& p, const BioKitLook& look);
void paintBgCoverTop(QPainter& p, const BioKitLook& look);

// A cotton-wool pad, 112 wide, on its flat bottom, in the given colour.
void paintBgCottonPad(QPainter& p, const BioKitLook& look, QRgb pad);

// The potometer: the glassware on the capillary's axis (shoot holder mouth at (−84, −150), side
// socket mouth at (−40, −58), capillary to x 322 and down to (336, 96)), an air bubble in the
// capillary, and the bag over the shoot with its drops and tie, all three from the bag's neck.
void paintBgPot(QPainter& p, const BioKitLook& look);
void paintBgPotBubble(QPainter& p, const BioKitLook& look);
void paintBgBag(QPainter& p, const BioKitLook& look);
void paintBgBagDrops(QPainter& p, const BioKitLook& look);
void paintBgBagTie(QPainter& p, const BioKitLook& look);

// The shape lists of this file; bgBenchShapeLists() holds those of its second source file.
std::vector<const BkShapes*> bgShapeLists();
std::vector<const BkShapes*> bgBenchShapeLists();

}  // namespace zirvel::bio
