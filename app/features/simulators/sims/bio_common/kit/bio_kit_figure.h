#pragma once
// Parts of a neutral human figure that the body simulators combine and pose. Heads and the trunk
// stand on their cut edge at y 0 (the neck for heads, the hips for the trunk), the whole figure
// on its feet; a limb segment has its joint on the origin under a rounded cap and hangs along +y,
// so callers turn it about the joint; profiles face −x.
//
// Each figure has a silhouette and a clip outline: the same closed contour, two path objects. The
// figure fills and sheens the silhouette and keeps its inner shade inside the clip; callers clip
// their own drawing (organs, clothing, pulses) to the clip outline. The ink outline leaves out the
// cut edges and joint caps, so neighbouring parts join without a seam.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

constexpr QRgb kBhBody = 0xFFE3EBF2;

struct BhBodyColours {
    QRgb body = kBhBody;
};

// Head and neck from the front: x ±48.8 at the ears, up to y −168.6; neck cut 43.2 wide.
void paintBhHeadFront(QPainter& p, const BioKitLook& look);
const QPainterPath& bhHeadFrontClip();
const QPainterPath& bhHeadFrontSil();

// The trunk from the neck (cut 23 wide at y −213) to the hips, upper arms cut short at x ±65.6.
void paintBhTorso(QPainter& p, const BioKitLook& look);
const QPainterPath& bhTorsoClip();
const QPainterPath& bhTorsoSil();

// Head and neck in profile: x −70.4 (nose) … 41.6, up to y −168.6; neck cut ±21.6.
void paintBhHeadSide(QPainter& p, const BioKitLook& look);
const QPainterPath& bhHeadSideClip();
const QPainterPath& bhHeadSideSil();

// The whole standing figure, x ±55.9 at the hands, up to y −240, on a narrowed ground shadow.
void paintBhFigure(QPainter& p, const BioKitLook& look, QRgb colour);
const QPainterPath& bhFigureClip();
const QPainterPath& bhFigureSil();

// A runner's head and trunk leaning forward, x −30 … 14.8, y −119.1 … 10.7.
void paintBhRunTrunk(QPainter& p, const BioKitLook& look);
const QPainterPath& bhRunTrunkClip();
const QPainterPath& bhRunTrunkSil();

// The upper arm: cap radius 9, hangs to y 49.6 (the elbow at y 44). A callable object, so it is
// also a figure value in the default body colour, as the picture cache takes it.
struct PaintBhSegUpperarm {
    void operator()(QPainter& p, const BioKitLook& look, BhBodyColours colours = {}) const;
};
inline constexpr PaintBhSegUpperarm paintBhSegUpperarm{};
const QPainterPath& bhSegUpperarmClip();
const QPainterPath& bhSegUpperarmSil();

// The forearm ending in a fist: cap radius 5.6, fist at y 44 … 53.6.
void paintBhSegForearmFist(QPainter& p, const BioKitLook& look, QRgb colour);
const QPainterPath& bhSegForearmFistClip();
const QPainterPath& bhSegForearmFistSil();

// The thigh: cap radius 11.5, hangs to y 66.5 (the knee at y 59).
void paintBhSegThigh(QPainter& p, const BioKitLook& look, QRgb colour);
const QPainterPath& bhSegThighClip();
const QPainterPath& bhSegThighSil();

// The shin with the foot: cap radius 7.5, sole at y 67, toes towards −x to x −31.1.
struct PaintBhSegShin {
    void operator()(QPainter& p, const BioKitLook& look, BhBodyColours colours = {}) const;
};
inline constexpr PaintBhSegShin paintBhSegShin{};
const QPainterPath& bhSegShinClip();
const QPainterPath& bhSegShinSil();

// A hand coming down from a sleeve cut at y −212, two fingers pressing at y 0.6.
void paintBhHandPress(QPainter& p, const BioKitLook& look);
const QPainterPath& bhHandPressClip();
const QPainterPath& bhHandPressSil();

// A forearm lying along x with the open palm: elbow cut at x −124, fingertips at 143.1.
void paintBhForearmPalm(QPainter& p, const BioKitLook& look);
const QPainterPath& bhForearmPalmClip();
const QPainterPath& bhForearmPalmSil();

// The shape lists of this file.
std::vector<const BkShapes*> bhShapeLists();

}  // namespace zirvel::bio
