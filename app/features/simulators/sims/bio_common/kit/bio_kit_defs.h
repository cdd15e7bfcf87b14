#pragma once
// Shared scene pieces: the beaker and the hot plate, and the scale numeral.
//
// Every generated figure follows one form: its shape strings are a list parsed on first use and
// kept for the run; paintX(painter, look, …) draws a fixed sequence of kit calls on them in kit
// units with its anchor at the origin; xClip returns the inside outline that callers clip their
// contents to, xSil the closed outer outline. A vessel is drawn in three steps: paintXBack, the
// caller's contents clipped to xClip, then paintXFront.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

// The soft oval under a standing object, ±64 wide; scale the painter to widen it.
void bkGroundShadow(QPainter& p, const BioKitLook& look);

// The beaker: x −68 … 59 (the pouring lip reaches −68), y −148 … 0; its shadow ±64 down to 8.
void paintBkBack(QPainter& p, const BioKitLook& look);
void paintBkFront(QPainter& p, const BioKitLook& look);
// Five graduation marks on the right half, 22 units apart.
void paintBkTicks(QPainter& p, const BioKitLook& look);
// The inside of the glass, reaching 6 units above the rim so a surface drawn at the top shows.
const QPainterPath& bkClip();

// The hot plate: x −72 … 72, y −34 … 1; its shadow ±80.
void paintHpPlate(QPainter& p, const BioKitLook& look);

// A number of a scale below the figure (its baseline at y 20.5, centred on x), at a legible pixel
// size whatever the figure's scale; nothing where the figure is drawn too small for it.
void bkNumeral(QPainter& p, const BioKitLook& look, const QString& text, QRgb colour, double x);

// The shape lists of this file.
std::vector<const BkShapes*> bkDefsShapeLists();

}  // namespace zirvel::bio
