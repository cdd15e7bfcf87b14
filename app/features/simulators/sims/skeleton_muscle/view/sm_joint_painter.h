#pragma once
// The model joint of the joints mode: two bones in a plain anatomical style, the upper one fixed
// and the lower one swinging, sliding or turning as the learner drags it; a green wedge for the
// range the joint allows in the view, red marks for a move it does not have, a dashed red ghost
// where the learner pushed past a limit, the handle at the bone's end, and the twist as a stripe
// on the lower shaft and an arc at the handle. Only reads the values it is given.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::sm {

class SmJointPainter : public platform::ui::Painter {
public:
    SmJointPainter(SmJoint type, SmView view, double flex, double side, double twist, std::optional<SmStop> stop);
    // What the model stage shows of a joint: the stop only while it is current.
    static SmJointPainter of(const SmJointModel& joint, SmView view);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // A turn, twist or stop of the same joint changes only the lower bone, its handle and the
    // ghost: their old and new places.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    // Figure units per stage: 1 unit is this many pixels.
    static double unit(const SmJointLayout& layout) { return 0.96 * layout.radius / 110; }
    // The lower bone's length in units (foreshortened when it leans out of the view's plane).
    double lowerLength(const SmJointLayout& layout) const;
    // The angle the ghost is drawn at, none when no ghost shows.
    std::optional<double> ghostAngle() const;
    // Where the handle is drawn, none for the suture.
    std::optional<QPointF> handleAt(const SmJointLayout& layout) const;

    SmJoint type;
    SmView view;
    double flex;
    double side;
    double twist;
    std::optional<SmStop> stop;

private:
    double shown() const { return view == SmView::side ? flex : side; }
    double outOfPlane() const { return view == SmView::side ? side : flex; }
    void paintUpper(QPainter& p) const;
    void paintLower(QPainter& p, double length) const;
    // Where the lower bone is placed (about the pivot, or slid along), in stage pixels per unit.
    QTransform lowerPlace(const SmJointLayout& layout) const;
    // What moves with the learner's hand, in stage pixels: the lower bone with its handle and
    // twist arc, and the ghost.
    std::vector<QRectF> movingParts(const SmJointLayout& layout) const;
};

}  // namespace zirvel::sm
