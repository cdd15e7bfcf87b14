#pragma once
// What the senses screen holds while it is open: the lab (mode, eye, pupil, ear, skin test), the
// frequency stop and the five guided tasks on the shared task cycle. One frame loop advances the
// pupil and the ear whatever mode is shown; only a frame on which something moved in the mode
// shown repaints the stage and checks the task. Every control checks the task and redraws once.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/senses/model/sn_tasks.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::senses {

// The body is laid out compact below this width.
inline constexpr double kSnCompactBelow = 592;

class SnController {
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug chooses the mode and the eyeball; the tasks start closed. Without a sink
    // the sounds go to the lab's player. With `ticking` the frame loop starts at once.
    explicit SnController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~SnController();
    SnController(const SnController&) = delete;
    SnController& operator=(const SnController&) = delete;

    // ---- State ----
    const SnLab& lab() const { return m_lab; }
    SnMode mode() const { return m_lab.mode; }
    bool compact() const { return m_compact; }
    int hzIndex() const { return m_hzIndex; }
    double hz() const { return kSnHzSteps[std::size_t(m_hzIndex)]; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    // The strip's summary with the tasks closed, and whether the mode's goal is reached.
    QString modeHint() const { return snModeHint(m_lab); }
    bool goalReached() const { return snModeGoalReached(m_lab); }

    // ---- Actions (each one checks the task and redraws) ----
    void setMode(SnMode mode);
    // Eye: the distance stop 0..14, the muscle in dioptres (kept to quarter dioptres), the
    // eyeball and the glasses.
    void setDistanceIndex(int index);
    void setAcc(double dioptres);
    void setEyeball(SnEyeball eyeball);
    void setGlasses(SnGlasses glasses);
    // Pupil: the room light (kept to steps of 0.05) and the torch.
    void setRoom(double level);
    void toggleTorch();
    // Skin: the part, the spacing in whole mm, and a touch (which pops).
    void setPart(SnSkin part);
    void setMm(int mm);
    void touch();
    // Ear: play or pause, one step, the frequency stop 0..19.
    void playOrPause();
    void stepEar();
    void setHzIndex(int index);

    // The width of the frame body (no redraw; the layout pass sets it).
    void setViewWidth(double width) { m_compact = width < kSnCompactBelow; }

    // One frame of real time, cleaned up by the frame loop.
    void frame(double dt);

    // Called after every change that redraws the screen (a task met in a frame included), and
    // after a frame that moved something in the mode shown (the stage and the strip's words
    // repaint then, without a new layout).
    std::function<void()> onRebuild;
    std::function<void()> onStageMoved;

private:
    BioTaskHooks hooks();
    void changed(const std::function<void()>& mutation);
    void sound(LabSound s);

    SoundSink m_sounds;
    SnLab m_lab;
    int m_hzIndex = 9;
    bool m_compact = false;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::senses
