#pragma once
// Instruments and apparatus of the biology benches and fields, in the figure kit's form (see
// bio_kit_defs.h). Extents in kit units; y grows downwards.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

// Three nested soft cones from the origin along +x, 60 wide at the origin, 300 long and ±132 at
// the far end: stretch by (length / 300, half-width / 132) to fit a light path.
void paintBtLightCone(QPainter& p, const BioKitLook& look, QRgb light = 0xFFFFE9A6);
// A lamp head pointing along +x from the origin, x −3 … 74, y ±36; switched on it glows to x 120.
void paintBtLampHeadOff(QPainter& p, const BioKitLook& look);
void paintBtLampHeadOn(QPainter& p, const BioKitLook& look);
// Standing on y 0: the brush x ±19 up to −172, the pH meter x ±42 up to −142.
void paintBtFieldBrush(QPainter& p, const BioKitLook& look);
void paintBtPhmeter(QPainter& p, const BioKitLook& look);
// Hanging with its bulb's bottom at y 0, up to −186.
void paintBtPhProbe(QPainter& p, const BioKitLook& look);
// The quadrat frame in perspective, centred on the origin: the back part (framed area from x ±122
// at y −42 to ±172 at y 42, a 10 × 10 string grid) and the front bar (y 36.6 … 48) drawn over it.
void paintBtQuadratPerspBack(QPainter& p, const BioKitLook& look);
void paintBtQuadratPerspFront(QPainter& p, const BioKitLook& look);
// A marker peg on y 0, up to −74.
void paintBtPeg(QPainter& p, const BioKitLook& look);

// The shape lists of this file.
std::vector<const BkShapes*> bkToolsShapeLists();

}  // namespace zirvel::bio
