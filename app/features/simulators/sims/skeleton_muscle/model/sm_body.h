#pragma once
// What the joints mode says about each of the eight joint types, the hint line of the model
// joint, and the body map: seventeen joint dots on a body facing the viewer (and on the enlarged
// hand beside it) that the learner taps to see the type of each joint.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace zirvel::sm {

struct SmBodyDot {
    const char* id;    // stable: the set of found dots and the keys use it
    const char* name;  // the Mongolian name of the place
    SmJoint type;
    QPointF pos;       // shares of the body picture's size, or of the hand inset's
    bool onHand;
};

// The seventeen dots in their fixed order (ids ending in -r lie on the viewer's left).
const std::vector<SmBodyDot>& smBodyDots();
std::vector<const SmBodyDot*> smDotsOf(SmJoint type);
// Only ids of the table are passed.
const SmBodyDot& smBodyDot(const QString& id);

QString smJointShort(SmJoint type);
QString smJointName(SmJoint type);
QString smJointModelLabel(SmJoint type);
QString smJointExample(SmJoint type);
QString smJointAbout(SmJoint type);
QString smJointHint(const SmJointModel& joint, SmView view);
QString smBodyHint(const SmBodyDot* dot);

}  // namespace zirvel::sm
