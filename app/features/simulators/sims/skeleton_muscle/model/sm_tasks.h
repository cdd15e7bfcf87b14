#pragma once
// The lab's modes and scenes, where a catalogue slug opens it, and its five tasks with their
// texts, the little they must remember and the check that says whether one is done or what to do.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include <QString>
#include <optional>
#include <set>

namespace zirvel::sm {

enum class SmMode { joints, muscle, bone };
enum class SmJointScene { model, body };
enum class SmMuscleScene { pair, lever };
enum class SmTask { hinge, ballAxes, bodyBall, pullOnly, bone };
inline constexpr int kSmTaskCount = 5;

struct SmStart {
    SmMode mode = SmMode::joints;
    SmJointScene jointScene = SmJointScene::model;
    SmMuscleScene muscleScene = SmMuscleScene::pair;
    bool operator==(const SmStart&) const = default;
};

// The words of the lesson slug choose the mode and scenes; never a task.
SmStart smStartForSlug(const QString& slug);

struct SmTaskMemory {
    double maxHinge = 0;          // the largest bend seen while the joint was a hinge
    bool pushedStraight = false;  // a straightening was refused with the triceps off, bent 60° or more
    void reset() { *this = SmTaskMemory(); }
    // After an arm drive or forearm move: notes a refused straightening of a bent arm.
    void noteArm(const SmArm& arm);
};

struct SmCheck {
    bool ok = false;
    QString hint;
};

SmMode smTaskMode(SmTask task);
QString smTaskText(SmTask task);
QString smTaskSuccess(SmTask task);
// `found`: the body dots found during the body task.
SmCheck smCheckTask(SmTask task, const SmArm& arm, const std::set<QString>& found, const SmJointModel& joint,
                    const SmBoneLab& lab, const SmTaskMemory& memory, SmView view);

}  // namespace zirvel::sm
