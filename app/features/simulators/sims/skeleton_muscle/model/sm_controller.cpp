#include "app/features/simulators/sims/skeleton_muscle/model/sm_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "platform/time/frame_step.h"

#include <algorithm>

namespace zirvel::sm {

bool smCompact(double bodyWidth)
{
    return bodyWidth < 592;
}

double smControlHeight(double panelHeight)
{
    return panelHeight > 300 ? 30 : 26;
}

double smControlGap(double panelHeight)
{
    return panelHeight > 300 ? 6 : 4;
}

SmController::SmController(const QString& slug, BioSoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::skeletonMuscle, hooks())
{
    const SmStart start = smStartForSlug(slug);
    m_mode = start.mode;
    m_jointScene = start.jointScene;
    m_muscleScene = start.muscleScene;
    m_joint.setType(SmJoint::hinge);
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] {
            if (onRebuild)
                onRebuild();
        });
    m_tasks.start(std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

SmController::~SmController() = default;

BioTaskHooks SmController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { goTask(SmTask(task)); };
    hooks.check = [this](int task) {
        noteHinge();
        const SmCheck c = smCheckTask(SmTask(task), m_arm, m_foundDots, m_joint, m_lab, m_memory, m_view);
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return smTaskText(SmTask(task)); };
    hooks.success = [](int task) { return smTaskSuccess(SmTask(task)); };
    return hooks;
}

void SmController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

std::optional<SmTask> SmController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return SmTask(*t);
    return std::nullopt;
}

std::set<QString> SmController::greenDots() const
{
    if (bodyTask())
        return m_foundDots;
    std::set<QString> ids;
    for (const SmBodyDot* dot : smDotsOf(m_pickedDot ? m_pickedDot->type : m_joint.type()))
        ids.insert(QLatin1String(dot->id));
    return ids;
}

int SmController::ballsFound() const
{
    return int(std::count_if(m_foundDots.begin(), m_foundDots.end(),
                             [](const QString& id) { return smBodyDot(id).type == SmJoint::ball; }));
}

void SmController::setBodyWidth(double width)
{
    m_compact = smCompact(width);
}

// ---- Tasks ----

void SmController::goTask(SmTask task)
{
    m_mode = smTaskMode(task);
    m_memory.reset();
    switch (task) {
    case SmTask::hinge:
    case SmTask::ballAxes:
        m_jointScene = SmJointScene::model;
        m_view = SmView::side;
        m_joint.setType(task == SmTask::hinge ? SmJoint::hinge : SmJoint::ball);
        break;
    case SmTask::bodyBall:
        m_jointScene = SmJointScene::body;
        m_foundDots.clear();
        m_pickedDot = nullptr;
        m_joint.setType(SmJoint::ball);
        break;
    case SmTask::pullOnly:
        m_muscleScene = SmMuscleScene::pair;
        m_arm.reset();
        break;
    case SmTask::bone:
        m_lab.reset();
        m_lab.select(SmBoneKind::vinegar);
        break;
    }
}

void SmController::noteHinge()
{
    // Kept on every check, the tasks shown or not.
    if (m_joint.type() == SmJoint::hinge)
        m_memory.maxHinge = std::max(m_memory.maxHinge, m_joint.hingeAngle());
}

void SmController::change(const std::function<void()>& mutation)
{
    m_tasks.changed([&] {
        const SmBoneKind kind = m_lab.selected();
        const bool wasBroken = m_lab.bone().broken;
        mutation();
        // A bone shattered by the learner's own press rings as one broken by the press cycle.
        if (m_lab.selected() == kind && !wasBroken && m_lab.bone().broken)
            sound(LabSound::pop);
        noteHinge();
    });
}

// ---- Readings ----

QString SmController::hint() const
{
    switch (m_mode) {
    case SmMode::bone:
        return smBoneHint(m_lab);
    case SmMode::muscle:
        return m_muscleScene == SmMuscleScene::pair ? smArmHint(m_arm) : smLeverHint(m_lever);
    case SmMode::joints:
        break;
    }
    return m_jointScene == SmJointScene::model ? smJointHint(m_joint, m_view) : smBodyHint(m_pickedDot);
}

QString SmController::actionLabel() const
{
    switch (m_mode) {
    case SmMode::bone:
        return bioSay("Дарж үзэх");
    case SmMode::muscle:
        if (m_muscleScene == SmMuscleScene::pair)
            return m_arm.angle >= kExtendFrom ? bioSay("Тэнийлгэх") : bioSay("Нугалах");
        return m_lever.massKg == 1 ? bioSay("Ном нэмэх") : bioSay("Ном хасах");
    case SmMode::joints:
        break;
    }
    return m_jointScene == SmJointScene::model ? bioSay("Анхны байрлал") : bioSay("Загвараар хөдөлгөх");
}

// ---- Frame ----

void SmController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = 1.0 / 60;
    m_joint.advance(dt);
    m_flashAge += dt;
    if (m_flashDot && m_flashAge > kFlashShown)
        m_flashDot.reset();
    m_arm.advance(dt);
    const bool soaked = m_lab.soakDone();
    const bool heated = m_lab.heatDone();
    const SmBoneKind kind = m_lab.selected();
    const bool wasBroken = m_lab.bone().broken;
    m_lab.advance(dt);
    if ((!soaked && m_lab.soakDone()) || (!heated && m_lab.heatDone()))
        sound(LabSound::ding);
    if (m_lab.selected() == kind && !wasBroken && m_lab.bone().broken)
        sound(LabSound::pop);
    noteHinge();
    m_tasks.ticked(true);
}

// ---- Actions ----

void SmController::setMode(SmMode mode)
{
    change([&] { m_mode = mode; });
}

void SmController::setJointScene(SmJointScene scene)
{
    change([&] { m_jointScene = scene; });
}

void SmController::setMuscleScene(SmMuscleScene scene)
{
    change([&] { m_muscleScene = scene; });
}

void SmController::setView(SmView view)
{
    change([&] { m_view = view; });
}

void SmController::action()
{
    change([&] {
        switch (m_mode) {
        case SmMode::bone:
            m_lab.startPress();
            return;
        case SmMode::muscle:
            if (m_muscleScene == SmMuscleScene::pair) {
                m_arm.setDrive(m_arm.angle >= kExtendFrom ? SmDrive::triceps : SmDrive::biceps);
                m_memory.noteArm(m_arm);
            } else {
                m_lever.massKg = m_lever.massKg == 1 ? 2 : 1;
            }
            return;
        case SmMode::joints:
            break;
        }
        if (m_jointScene == SmJointScene::model) {
            m_joint.reset();
            return;
        }
        if (m_pickedDot && m_pickedDot->type != m_joint.type())
            m_joint.setType(m_pickedDot->type);
        m_jointScene = SmJointScene::model;
    });
}

void SmController::selectType(SmJoint type)
{
    change([&] {
        m_joint.setType(type);
        m_pickedDot = nullptr;
    });
}

void SmController::setTwist(double degrees)
{
    change([&] { m_joint.attempt(SmMove::twist, degrees); });
}

void SmController::dragStart(QPointF position, QSizeF stage)
{
    m_drag.start(position, SmJointLayout::of(stage), m_joint, m_view);
}

void SmController::dragUpdate(QPointF position, double deltaX, QSizeF stage)
{
    change([&] { m_drag.update(position, deltaX, SmJointLayout::of(stage), m_joint, m_view); });
}

void SmController::dragEnd()
{
    m_drag.end();
}

void SmController::tapBody(QPointF position, QSizeF stage)
{
    const SmBodyDot* dot = SmBodyLayout::of(stage).hit(position);
    if (!dot)
        return;
    change([&] {
        const bool task = bodyTask();
        m_pickedDot = dot;
        if (!task) {
            m_joint.setType(dot->type);
        } else if (dot->type == SmJoint::ball) {
            m_foundDots.insert(QLatin1String(dot->id));
        } else {
            m_flashDot = QLatin1String(dot->id);
            m_flashAge = 0;
        }
    });
}

void SmController::armDrive(SmDrive drive)
{
    change([&] {
        m_arm.setDrive(drive);
        m_memory.noteArm(m_arm);
    });
}

void SmController::armMoveTo(double degrees)
{
    change([&] {
        m_arm.moveTo(degrees);
        m_memory.noteArm(m_arm);
    });
}

void SmController::armRelease()
{
    change([&] { m_arm.settle(); });
}

void SmController::setMuscleOn(SmMuscle muscle, bool on)
{
    change([&] { m_arm.setEnabled(muscle, on); });
}

void SmController::setMassKg(int kg)
{
    change([&] { m_lever.massKg = kg; });
}

void SmController::setInsertionCm(int cm)
{
    change([&] { m_lever.insertionCm = cm; });
}

void SmController::setLoadCm(double cm)
{
    change([&] { m_lever.setLoadCm(cm); });
}

void SmController::startSoak()
{
    change([&] { m_lab.startSoak(); });
}

void SmController::startHeat()
{
    change([&] { m_lab.startHeat(); });
}

void SmController::selectBone(SmBoneKind kind)
{
    change([&] { m_lab.select(kind); });
}

void SmController::startPress()
{
    change([&] { m_lab.startPress(); });
}

void SmController::setForce(double force)
{
    change([&] { m_lab.setForce(force); });
}

void SmController::resetLab()
{
    change([&] { m_lab.reset(); });
}

void SmController::armPan(QPointF finger, QSizeF card)
{
    if (const std::optional<double> target = smArmPanTarget(finger, SmArmLayout::stage(card).elbow()))
        armMoveTo(*target);
}

void SmController::leverPoint(QPointF finger, QSizeF card)
{
    const SmLeverLayout layout = SmLeverLayout::of(QSizeF(card.width(), card.height() - kSmLeverTop));
    if (layout.scale > 0)
        setLoadCm(layout.cmAt(finger.x()));
}

void SmController::standDragStart(double y)
{
    m_pressStartForce = m_lab.force();
    m_pressStartY = y;
}

void SmController::standDragUpdate(double y, double standHeight)
{
    if (!m_pressStartForce)
        return;
    const double start = *m_pressStartForce;
    change([&] { m_lab.setForce(start + (y - m_pressStartY) / smStandDragScale(standHeight)); });
}

void SmController::standDragEnd()
{
    change([&] {
        m_pressStartForce.reset();
        if (!m_lab.bone().broken)
            m_lab.setForce(0);
    });
}

}  // namespace zirvel::sm
