#pragma once
// Where the joints mode places its pictures, shared by the painters and the input so drawing and
// touching always agree: the model joint's pivot and bone length, the rotary drag that turns a
// finger circling the pivot into a joint angle, and the body map's boxes with its dot hit test.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zirvel::sm {

struct SmJointLayout {
    QPointF center;  // the joint's pivot
    double radius;   // R: the picture's length unit

    static SmJointLayout of(QSizeF size);
};

// The finger's direction seen from `centre`, in degrees: 0 straight below, +90 to the right,
// ±180 above, −90 to the left (screen coordinates, y down).
double smFingerAngle(QPointF position, QPointF centre);

// The move a drag turns in a view: bending seen from the side, sideways seen from the front.
SmMove smDraggedMove(SmView view);

// One pan on the joint picture. Rotary about the pivot, unwrapped across ±180° so circling past
// the top never jumps; the gliding joint slides with the horizontal movement instead. The
// requested angle is never clamped here: the model clamps and records a stop when the request
// overshoots, so a finger that went past a limit must come back before the bone moves again.
class SmJointDrag {
public:
    // Turning starts only this far from the pivot.
    static constexpr double kDeadZone = 12;

    void start(QPointF position, const SmJointLayout& layout, const SmJointModel& joint, SmView view);
    // Returns whether the joint was asked to move.
    bool update(QPointF position, double deltaX, const SmJointLayout& layout, SmJointModel& joint, SmView view);
    void end() { m_lastFingerAngle.reset(); }

    double dragAngle() const { return m_dragAngle; }

private:
    double m_dragAngle = 0;
    std::optional<double> m_lastFingerAngle;
    double m_glideSum = 0;
};

struct SmBodyLayout {
    QRectF body;  // the standing figure's box
    QRectF hand;  // the hand inset's box
    // Closer than this to a dot's centre a tap picks it.
    static constexpr double kHitRadius = 22;

    static SmBodyLayout of(QSizeF size);
    QPointF dot(const SmBodyDot& dot) const;
    // The nearest dot strictly closer than 22 px; the earlier in the table on a tie.
    const SmBodyDot* hit(QPointF point) const;
};

}  // namespace zirvel::sm
