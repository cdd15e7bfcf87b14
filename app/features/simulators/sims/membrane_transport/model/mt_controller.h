#pragma once
// What the membrane transport screen holds while it is open: the lab world and the case world
// (only the one on view runs), the species the learner picked, what the running task has seen
// (respiration switched off, the root cell's goal reached, the time without energy), the five
// tasks on the shared task cycle and the lab's timed notice. One frame loop steps the world on
// view at the real frame time; every frame and every action ends in one rebuild that has checked
// the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::membrane_transport {

// The body is narrower than 640 inside the frame's side margins of 152: the compact layout.
bool mtCompact(double width);
// The screen title, on two lines where one does not fit.
QString mtTitleFor(double width);

class MtController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;

    // The catalogue slug chooses the start mode, case and task. Without a sink the sounds go to
    // the lab's player. With `ticking` the frame loop starts at once (tests and benches may call
    // tick() or frame() by hand instead).
    explicit MtController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~MtController() override;

    // ---- State ----
    MtMode mode() const { return m_mode; }
    MtCase caseKind() const { return m_case; }
    MtSpecies species() const { return m_species; }
    // Seconds of frames since the screen opened (the blood cells drift on it).
    double time() const { return m_time; }
    const MtWorld& lab() const { return m_lab; }
    const MtWorld& cases() const { return m_cases; }
    // The world on view.
    const MtWorld& world() const { return m_mode == MtMode::lab ? m_lab : m_cases; }
    const MtTaskState& taskState() const { return m_taskState; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<MtTask> currentTask() const;
    // The check of a task on the world on view.
    MtCheck check(MtTask task) const;
    const QString& notice() const { return m_tasks.notice(); }

    // With the tasks closed: what the world on view shows, and the further paragraphs.
    MtHint hint() const { return mtHint(world(), m_species); }
    QStringList hintMore() const { return mtHintMore(world()); }
    // The stage's status chips: the pump is splitting ATP; the pump stopped for want of it.
    bool atpChip() const;
    bool stuckChip() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void setMode(MtMode mode);
    void pick(MtSpecies species);
    // Five of the picked species outside (0) or inside (1) the lab's cell; where the side
    // already holds 30 of it, nothing is added and the notice says so.
    void add(int side);
    void clear();
    void toggleKind(MtKind kind);
    void setEnergy(bool on);
    // A case from its first particles, the same case again included.
    void selectCase(MtCase which);
    void restartCase() { selectCase(m_case); }

    // One frame of the ticker (elapsed time since it started).
    void tick(platform::time::Micros elapsed);
    // One frame of dt seconds; a step that is not above 0 or is above 0.1 s counts as 1/60 s.
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every frame and every change the screen shows.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void setUpTask(MtTask task);
    MtWorld& shown() { return m_mode == MtMode::lab ? m_lab : m_cases; }
    void sound(LabSound s);
    void redraw();

    SoundSink m_sounds;
    MtMode m_mode = MtMode::lab;
    MtCase m_case = MtCase::gut;
    MtWorld m_lab;
    MtWorld m_cases;
    MtSpecies m_species = MtSpecies::o2;
    double m_time = 0;
    int m_atpSeen = 0;
    MtTaskState m_taskState;
    BioTaskCycle m_tasks;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel::membrane_transport
