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

// A pupil seated at a desk, seen from the front: x ±38.4 with the desk and its shadow, head at
// y −93; the silhouette (head and shoulders) ends in a straight edge at y −47 under the desk top.
void paintBhPupil(QPainter& p, const BioKitLook& look, QRgb colour);
const QPainterPath& bhPupilClip();
const QPainterPath& bhPupilSil();
// The small school desk: x ±35.5, top at y −56.5, on the floor at its middle.
void paintBhDesk(QPainter& p, const BioKitLook& look);
// The lab stool: seat top at y −80, the seated figure's seat line.
void paintBhStool(QPainter& p, const BioKitLook& look);

namespace bh_detail {
void drawBhSegForearm(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhSeated(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandReadyFront(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandCaughtFront(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandReadyBack(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandCaughtBack(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandPinchFront(QPainter& p, const BioKitLook& look, QRgb body);
void drawBhHandPinchBack(QPainter& p, const BioKitLook& look, QRgb body);
}  // namespace bh_detail

// A body-coloured figure that is also a plain figure value in the default body colour.
struct BhBodyFigure {
    void (*draw)(QPainter&, const BioKitLook&, QRgb);
    void operator()(QPainter& p, const BioKitLook& look, BhBodyColours colours = {}) const
    {
        draw(p, look, colours.body);
    }
};

// The forearm with its hand hanging from the elbow (a half-circle of radius 5.6 closes the top).
inline constexpr BhBodyFigure paintBhSegForearm{&bh_detail::drawBhSegForearm};
const QPainterPath& bhSegForearmClip();
const QPainterPath& bhSegForearmSil();

// The seated subject in side view without arm and shin, its seat line at y −80; the knee is at
// (−46, −88) and the shoulder at (9, −155), where the shin and the upper arm are attached.
inline constexpr BhBodyFigure paintBhSeated{&bh_detail::drawBhSeated};
const QPainterPath& bhSeatedClip();
const QPainterPath& bhSeatedSil();

// The hands of the ruler drop: the catching hand's front piece (in front of the ruler) and back
// piece (forearm and fingers, behind it), open or closed on the ruler; the dropping hand's thumb
// and finger tips in front and its hand and forearm behind, both with their origin at the pinch.
// The two catching back pieces have one forearm outline.
inline constexpr BhBodyFigure paintBhHandReadyFront{&bh_detail::drawBhHandReadyFront};
inline constexpr BhBodyFigure paintBhHandCaughtFront{&bh_detail::drawBhHandCaughtFront};
inline constexpr BhBodyFigure paintBhHandReadyBack{&bh_detail::drawBhHandReadyBack};
inline constexpr BhBodyFigure paintBhHandCaughtBack{&bh_detail::drawBhHandCaughtBack};
inline constexpr BhBodyFigure paintBhHandPinchFront{&bh_detail::drawBhHandPinchFront};
inline constexpr BhBodyFigure paintBhHandPinchBack{&bh_detail::drawBhHandPinchBack};
const QPainterPath& bhHandReadyBackClip();
const QPainterPath& bhHandReadyBackSil();
const QPainterPath& bhHandCaughtBackClip();
const QPainterPath& bhHandCaughtBackSil();
const QPainterPath& bhHandPinchBackClip();
const QPainterPath& bhHandPinchBackSil();

// The skin of a forearm and hand lying along +x from the elbow (x −16 … 215.6). Its silhouette is
// exact: the skeleton simulator measures the skin's upper edge along it.
void paintBhArmFore(QPainter& p, const BioKitLook& look);
const QPainterPath& bhArmForeClip();
const QPainterPath& bhArmForeSil();

// The shape lists of this file; bhSeatedShapeLists() holds those of its second source file.
std::vector<const BkShapes*> bhShapeLists();
std::vector<const BkShapes*> bhSeatedShapeLists();

}  // namespace zirvel::bio
