#pragma once
// Instruments, apparatus and everyday objects of the biology simulators, in the figure kit's form
// (see bio_kit_defs.h). Frames (left, top)–(right, bottom) in kit units leave out soft shadows and
// stroke widths.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

// Microscope. The eyepiece ring (−160, −160)–(160, 160) around an opening of radius 120: scale it
// by the field's radius / 120. The nosepiece and the objectives hang from their origin; the x4,
// x10 and x40 barrels reach y 44, 56 and 70 below a thread 22 wide.
void paintBtEyepieceRing(QPainter& p, const BioKitLook& look);
void paintBtTurret(QPainter& p, const BioKitLook& look);
void paintBtObj4(QPainter& p, const BioKitLook& look);
void paintBtObj10(QPainter& p, const BioKitLook& look);
void paintBtObj40(QPainter& p, const BioKitLook& look);
void paintBtScopeStageSide(QPainter& p, const BioKitLook& look);
void paintBtScopeSlideEdge(QPainter& p, const BioKitLook& look, QRgb specimen);
void paintBtScopeClipsTop(QPainter& p, const BioKitLook& look);
void paintBtScopeStageTop(QPainter& p, const BioKitLook& look, QRgb aperture);

// Dialyser, drawn back, then contents clipped to btDialyserClip, then front.
void paintBtDialyserBack(QPainter& p, const BioKitLook& look);
const QPainterPath& btDialyserClip();
void paintBtDialyserFibres(QPainter& p, const BioKitLook& look);
void paintBtDialyserFront(QPainter& p, const BioKitLook& look);

// Reflex hammer, penlight with its beam, pot, spectacle lenses, dividers' head.
void paintBtReflexHammer(QPainter& p, const BioKitLook& look);
void paintBtPenlightOff(QPainter& p, const BioKitLook& look, QRgb body = 0xFF4F7AA6);
void paintBtPenlightOn(QPainter& p, const BioKitLook& look, QRgb body = 0xFF4F7AA6);
// The beam keeps its own alphas: no look of the caller fades or tints it.
void paintBtPenBeam(QPainter& p);
void paintBtPan(QPainter& p, const BioKitLook& look);
void paintBtLensConvex(QPainter& p, const BioKitLook& look);
void paintBtLensConcave(QPainter& p, const BioKitLook& look);
void paintBtDividersHead(QPainter& p, const BioKitLook& look);

// A 30 cm ruler, one unit to a millimetre from x 0 to 300 along its top edge; its numerals show
// only where bkNumeral finds the figure large enough.
void paintBtRuler30(QPainter& p, const BioKitLook& look);
// The desk lamp's stand, joints at (−8, −24), (−34, −140) and (58, −176).
void paintBtLampStand(QPainter& p, const BioKitLook& look);
// The desk fan: stand with its hub at (0, −130), blades and grille about the hub.
void paintBtFanStand(QPainter& p, const BioKitLook& look);
void paintBtFanBlades(QPainter& p, const BioKitLook& look);
void paintBtFanGrille(QPainter& p, const BioKitLook& look);

// Book, oven (back, glow and front about btOvenClip) and V-block support.
void paintBtBook(QPainter& p, const BioKitLook& look);
void paintBtOvenBack(QPainter& p, const BioKitLook& look);
const QPainterPath& btOvenClip();
void paintBtOvenGlow(QPainter& p, const BioKitLook& look);
void paintBtOvenFront(QPainter& p, const BioKitLook& look, QRgb lamp = 0xFF59626A);
void paintBtVsupport(QPainter& p, const BioKitLook& look);

// Field and lake: pitfall trap (mouth radius 39), fence post, boat and its ripple (one origin).
void paintBtPitfallTop(QPainter& p, const BioKitLook& look);
void paintBtFencePost(QPainter& p, const BioKitLook& look);
void paintBtBoatRipple(QPainter& p, const BioKitLook& look);
void paintBtBoat(QPainter& p, const BioKitLook& look);

// The shape lists of this file.
std::vector<const BkShapes*> bkApparatusShapeLists();

}  // namespace zirvel::bio
