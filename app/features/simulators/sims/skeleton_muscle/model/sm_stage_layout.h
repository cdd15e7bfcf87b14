#pragma once
// Where the muscle and bone modes place their pictures, shared by the painters and the input so
// a finger lands on what is drawn under it: the arm in the pair scene, the forearm lever with its
// centimetre ruler, and the press stand with the bent bone's sag. Also the colour a bone takes
// from its treatment, which the stations and the stand both show.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"

#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <optional>

namespace zirvel::sm {

// The pair scene's painter sits this far below the top of its card, under the scene pills.
inline constexpr double kSmArmTop = 26;
// The lever painter's top margin in its card.
inline constexpr double kSmLeverTop = 22;
// The stand painter's top margin in its card.
inline constexpr double kSmStandTop = 18;

// The arm in pixels: arm units (centimetres, shoulder at (0, 0), elbow at (0, 30), y down) are
// `scale` pixels each, the shoulder at `origin`. The arm takes a box 46 × 73 units, centred.
struct SmArmLayout {
    QPointF origin;
    double scale = 0;

    static SmArmLayout of(QSizeF size);
    // The same layout in the coordinates of the whole card, the painter being kSmArmTop lower.
    static SmArmLayout stage(QSizeF card);
    QPointF map(QPointF armPoint) const { return origin + armPoint * scale; }
    QPointF elbow() const { return map(QPointF(0, 30)); }
};

// A muscle belly's thickness: `width` at its rest length, thicker as it shortens and thinner as
// it stretches, with the square root of the length ratio.
double smBellyThickness(double width, double restBelly, double length, double originTendon, double insertionTendon);

// Dragging the forearm: nothing this close to the elbow, where the direction is unsteady.
inline constexpr double kSmArmDeadZone = 20;
// The elbow angle the finger points to (0 straight below the elbow, 90 to the front), held
// within −10..170; none inside the dead zone.
std::optional<double> smArmPanTarget(QPointF finger, QPointF elbow);

// The forearm lever held level: the elbow (the fulcrum and the ruler's zero) and pixels per cm.
struct SmLeverLayout {
    QPointF elbow;
    double scale = 0;

    static SmLeverLayout of(QSizeF size);
    double x(double cm) const { return elbow.x() + cm * scale; }
    double cmAt(double px) const { return (px - elbow.x()) / scale; }
};

// The press stand: where the bone's axis rests on the two supports, its drawn thickness and the
// pixels per bone-figure unit. A stage 72 px high or lower leaves no room: the scale is 0 or less
// and nothing is drawn.
struct SmStandLayout {
    QPointF left, right;
    double thickness = 0;
    double scale = 0;

    static double footOf(QSizeF size) { return size.height() - 32; }
    static SmStandLayout of(QSizeF size);
    QPointF middle() const { return (left + right) / 2; }
    bool drawable() const { return scale > 0; }
};

// The bent bone: a point of the bone figure (its long axis along y) carried onto the parabola
// that hangs `sag` pixels below the supports in the middle, off-axis points along its normal.
struct SmBoneWarp {
    SmStandLayout layout;
    double sag = 0;

    double half() const { return (layout.right.x() - layout.left.x()) / 2; }
    // Only for a drawable layout (half() > 0).
    QPointF map(QPointF bonePoint) const;
};

// Dragging down by this many pixels on a stand card of that height takes the force from 0 to 1.
double smStandDragScale(double standHeight);

// Bone white fading to pale yellow as the vinegar takes the minerals; browning, then burning to
// ash white as the oven takes the collagen.
QRgb smBoneColor(const SmBone& bone);

}  // namespace zirvel::sm
