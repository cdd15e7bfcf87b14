#pragma once
#include <functional>
// Shared scene pieces: the beaker and the hot plate, the small lab glass, stand, rack and trough
// with the small effects around them, and the scale numeral.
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

// Small effects. The shadow is the ground shadow as a figure; smoke (x −20 … 27) and steam
// (x −20 … 23) rise from the origin to about y −80; the bubble (radius 4) is centred on it; the
// drop's round bottom sits just below it with its tip at y −13; the sediment layer spans x ±55,
// y −20 … 2. The drop and the sediment take their body colour from the look's ink: tint the look.
void paintNkShadow(QPainter& p, const BioKitLook& look);
void paintNkSmoke(QPainter& p, const BioKitLook& look);
void paintNkSteam(QPainter& p, const BioKitLook& look);
// The steam with each of its soft ovals handed to `oval`: every unit the oval reaches (in the
// figure's units) and how to draw it, for a caller that keeps each oval's picture. Each is one
// layer, so a kept picture of it blends as the oval drawn directly. The lines are drawn here.
using NkOvalSink = std::function<void(const QRectF& reach, const std::function<void(QPainter&)>& draw)>;
void paintNkSteamOvals(QPainter& p, const BioKitLook& look, const NkOvalSink& oval);
void paintNkBub(QPainter& p, const BioKitLook& look);
void paintNkDrop(QPainter& p, const BioKitLook& look);
void paintNkSed(QPainter& p, const BioKitLook& look);
// The small thermometer: stem x −4.5 … 4.5 from y −132, ticks to x 10, bulb of radius 8 at the
// foot.
void paintNkThermo(QPainter& p, const BioKitLook& look);

// The test tube: outer radius 15, rim at y −128, inside ±12; ttClip reaches y −134.
void paintTtBack(QPainter& p, const BioKitLook& look);
void paintTtFront(QPainter& p, const BioKitLook& look);
const QPainterPath& ttClip();

// The retort stand (rod x −55 … −49 up to y −340, base ±80) and its clamp, whose origin is the
// centre of its jaw and whose boss sits on the rod at x −52 when drawn at the stand's origin.
void paintStStand(QPainter& p, const BioKitLook& look);
void paintStClamp(QPainter& p, const BioKitLook& look);

// The conical flask: neck ±17 up to y −150, base ±55; flClip reaches y −156.
void paintFlBack(QPainter& p, const BioKitLook& look);
void paintFlFront(QPainter& p, const BioKitLook& look);
const QPainterPath& flClip();

// The test-tube rack: base and posts behind the tubes, the front rail (y −78 … −67) over them.
void paintRkBack(QPainter& p, const BioKitLook& look);
void paintRkFront(QPainter& p, const BioKitLook& look);

// The glass water trough: 228 wide, rim at y −70; trClip reaches y −78.
void paintTrBack(QPainter& p, const BioKitLook& look);
void paintTrFront(QPainter& p, const BioKitLook& look);
const QPainterPath& trClip();

// A number of a scale below the figure (its baseline at y 20.5, centred on x), at a legible pixel
// size whatever the figure's scale; nothing where the figure is drawn too small for it.
void bkNumeral(QPainter& p, const BioKitLook& look, const QString& text, QRgb colour, double x);

// The shape lists of this file.
std::vector<const BkShapes*> bkDefsShapeLists();

}  // namespace zirvel::bio
