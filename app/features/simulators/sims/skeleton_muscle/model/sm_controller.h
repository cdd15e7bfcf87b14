#pragma once
// What the skeleton and muscle screen holds while it is open: the mode (joints, muscle, bone) and
// the scenes of the first two, the joint model and its view, the arm, the lever and the bone lab,
// the body map's picked, found and wrongly tapped dots, a drag on the joint picture, and the five
// tasks on the shared task cycle. Every model advances on every frame in every mode, so a soak or
// a heating started in the bone mode goes on (and rings) while the learner is elsewhere. Every
// action and every frame ends in one redraw that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_tasks.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::sm {

// The body narrower than 592 is laid out at its least size and scaled down: larger texts.
bool smCompact(double bodyWidth);
// Controls of the panel: 30 high with 6 px gaps above a 300 px panel, else 26 with 4.
double smControlHeight(double panelHeight);
double smControlGap(double panelHeight);

class SmController {
public:
    // A wrongly tapped body dot stays red this long.
    static constexpr double kFlashShown = 1.2;
    // From this elbow angle the action straightens the arm.
    static constexpr double kExtendFrom = 72;

    // The catalogue slug chooses the start mode and scenes. Without a sink the sounds go to the
    // lab's player. With `ticking` the frame loop starts at once (tests and benches call frame()).
    explicit SmController(const QString& slug = {}, BioSoundSink sounds = {}, bool ticking = true);
    ~SmController();
    SmController(const SmController&) = delete;
    SmController& operator=(const SmController&) = delete;

    // ---- State ----
    SmMode mode() const { return m_mode; }
    SmJointScene jointScene() const { return m_jointScene; }
    SmMuscleScene muscleScene() const { return m_muscleScene; }
    SmView view() const { return m_view; }
    const SmJointModel& joint() const { return m_joint; }
    const SmArm& arm() const { return m_arm; }
    const SmLever& lever() const { return m_lever; }
    const SmBoneLab& lab() const { return m_lab; }
    const SmTaskMemory& memory() const { return m_memory; }
    const SmBodyDot* pickedDot() const { return m_pickedDot; }
    const std::set<QString>& foundDots() const { return m_foundDots; }
    std::optional<QString> flashDot() const { return m_flashDot; }
    bool compact() const { return m_compact; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<SmTask> currentTask() const;
    bool bodyTask() const { return currentTask() == SmTask::bodyBall; }
    // The body map's green dots: the found ones during the body task, else every dot of the picked
    // dot's type, else every dot of the joint's type.
    std::set<QString> greenDots() const;
    // The ball dots found so far in the body task.
    int ballsFound() const;

    // The hint of what is on view, and the bottom bar's action.
    QString hint() const;
    QString actionLabel() const;

    // ---- Actions (each one checks the task and redraws) ----
    void setMode(SmMode mode);
    void setJointScene(SmJointScene scene);
    void setMuscleScene(SmMuscleScene scene);
    void setView(SmView view);
    void action();
    // Joints
    void selectType(SmJoint type);
    void setTwist(double degrees);
    // A pan on the joint picture of that stage size (start takes no redraw).
    void dragStart(QPointF position, QSizeF stage);
    void dragUpdate(QPointF position, double deltaX, QSizeF stage);
    void dragEnd();
    void tapBody(QPointF position, QSizeF stage);
    // Muscle
    void armDrive(SmDrive drive);
    void armMoveTo(double degrees);
    // The hand leaves the forearm (a drag on the stage or the slider ends).
    void armRelease();
    void setMuscleOn(SmMuscle muscle, bool on);
    void setMassKg(int kg);
    void setInsertionCm(int cm);
    void setLoadCm(double cm);
    // Bone
    void startSoak();
    void startHeat();
    void selectBone(SmBoneKind kind);
    void startPress();
    void setForce(double force);
    void resetLab();
    // Stage input in card coordinates. The pair scene's forearm follows the finger about the
    // elbow; a tap or a pan on the lever puts the book at the 5 cm mark under the finger; a
    // vertical drag on the stand presses (down) or eases (up) from the force it started at, and
    // letting go eases an unbroken bone back to 0.
    void armPan(QPointF finger, QSizeF card);
    void leverPoint(QPointF finger, QSizeF card);
    void standDragStart(double y);
    void standDragUpdate(double y, double standHeight);
    void standDragEnd();
    bool standDragging() const { return m_pressStartForce.has_value(); }

    // The width the body is given (no redraw; the layout pass sets it).
    void setBodyWidth(double width);

    // One frame: dt is the step since the last frame; a first, stalled or jumping step counts as
    // 1/60 s.
    void frame(double dt);

    // Called after every redraw-worthy change.
    std::function<void()> onRebuild;

private:
    BioTaskHooks hooks();
    void goTask(SmTask task);
    // A learner's change: the bone on the press breaking under it pops, then the task is checked.
    void change(const std::function<void()>& mutation);
    void noteHinge();
    void sound(LabSound s);

    BioSoundSink m_sounds;
    SmMode m_mode = SmMode::joints;
    SmJointScene m_jointScene = SmJointScene::model;
    SmMuscleScene m_muscleScene = SmMuscleScene::pair;
    SmView m_view = SmView::side;
    SmJointModel m_joint;
    SmArm m_arm;
    SmLever m_lever;
    SmBoneLab m_lab;
    SmTaskMemory m_memory;
    const SmBodyDot* m_pickedDot = nullptr;
    std::set<QString> m_foundDots;
    std::optional<QString> m_flashDot;
    double m_flashAge = 99;
    SmJointDrag m_drag;
    std::optional<double> m_pressStartForce;
    double m_pressStartY = 0;
    bool m_compact = false;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::sm
