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

// The shape lists of this file.
std::vector<const BkShapes*> bgShapeLists();

}  // namespace zirvel::bio
