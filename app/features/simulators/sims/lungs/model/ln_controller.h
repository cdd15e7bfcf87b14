#pragma once
// What the lungs screen holds while it is open: the mode (the breathing models, the spirometer,
// smoking damage), the model mode's scene (bell jar or chest), slow motion, the paused
// spirometer, the chain link the learner picked, a drag on the model picture, and the five
// tasks on the shared task cycle. One frame loop advances only the model on view (slow motion
// slows the jar, the chest and the picture's clock, never the spirometer or the dust). Every
// action and every frame ends in one redraw that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/lungs/model/ln_tasks.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::lungs {

// The body inside the frame's side margins of 76 is narrower than 640: the compact layout.
bool lnCompact(double screenWidth);

class LnController {
public:
    // The catalogue slug chooses the start mode and scene. Without a sink the sounds go to the
    // lab's player. With `ticking` the frame loop starts at once (tests and benches call frame()).
    explicit LnController(const QString& slug = {}, BioSoundSink sounds = {}, bool ticking = true);
    ~LnController();
    LnController(const LnController&) = delete;
    LnController& operator=(const LnController&) = delete;

    // ---- State ----
    LnMode mode() const { return m_mode; }
    LnScene scene() const { return m_scene; }
    bool slow() const { return m_slow; }
    bool paused() const { return m_paused; }
    int frames() const { return m_frames; }
    // Scaled seconds since the screen opened: the model pictures' animation clock.
    double time() const { return m_time; }
    bool compact() const { return m_compact; }
    // Compact, except for the jar's controls, which keep the narrow column.
    bool wideControls() const;
    const LnJar& jar() const { return m_jar; }
    const LnChest& chest() const { return m_chest; }
    const LnSpiro& spiro() const { return m_spiro; }
    // Made the first time the smoking mode is shown; none before.
    const LnSmoke* smoke() const { return m_smoke.get(); }
    std::optional<int> chainPick() const { return m_chainPick; }
    bool dragging() const { return m_dragValue.has_value(); }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<LnTask> currentTask() const;

    // The hint of what is on view, and the bottom bar's action.
    QString hint() const;
    QString actionLabel() const;
    // The flow of the model on the picture.
    LnFlow pictureFlow() const;
    // Whether chain step i (0 to 3) is lit: its links were seen in order, at least 0.35 s of jar
    // time apart, and the jar's clock has reached the last of them.
    bool chainLit(int step) const;

    // ---- Actions (each one checks the task and redraws) ----
    void setMode(LnMode mode);
    void setScene(LnScene scene);
    void toggleSlow();
    // The bottom bar's button: add dust, stop or go on recording, glide the sheet or the
    // diaphragm to the other end.
    void action();
    // Jar
    void setSheet(double x);
    void releaseSheet();
    void toggleHole();
    // Chest
    void setDiaph(double x);
    void setRibs(LnRibs ribs);
    void toggleAuto();
    // Spirometer
    void deepBreath();
    void fullOut();
    void setScenario(LnScenario scenario);
    void setPerson(LnPerson person);
    // A tap at x on the spirometer stage of that size marks the trace at the time under it.
    void markAtX(QSizeF stage, double x);
    // Smoking
    void setSmokeView(LnSmokeView view);
    void clearSmoke();
    // A tap on chain step i: taken only while the chain task is open.
    void pickChain(int step);
    // A vertical drag on the model picture (card height for the scale): down pulls the sheet
    // down or contracts the diaphragm; an update without a start is ignored.
    void dragStart(double y);
    void dragUpdate(double y, double cardHeight);
    void dragEnd();

    // The width the screen is given (no redraw; the layout pass sets it).
    void setViewWidth(double width);

    // One frame: dt is the step since the last frame; a first, stalled or jumping step counts as
    // 1/60 s.
    void frame(double dt);

    // Called after every redraw-worthy change.
    std::function<void()> onRebuild;

private:
    BioTaskHooks hooks();
    void goTask(LnTask task);
    void ensureSmoke();
    void sound(LabSound s);

    BioSoundSink m_sounds;
    LnMode m_mode = LnMode::model;
    LnScene m_scene = LnScene::jar;
    double m_time = 0;
    LnJar m_jar;
    LnChest m_chest;
    LnSpiro m_spiro;
    std::unique_ptr<LnSmoke> m_smoke;
    bool m_slow = false;
    bool m_paused = false;
    int m_frames = 0;
    std::optional<int> m_chainPick;
    std::optional<double> m_dragValue;
    double m_dragY = 0;
    bool m_compact = false;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::lungs
