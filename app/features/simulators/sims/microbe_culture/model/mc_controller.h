#pragma once
// What the microbe culture screen holds while it is open: the plates, the growth curve and the
// disc plate, which all run on one frame clock whichever mode is shown, the ×4 speed of each,
// the five tasks and the notice over the stage. Every action runs the task check and then one
// rebuild; a frame rebuilds only while some experiment is running.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_tasks.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::microbe {

// The notices the screen may show over the stage.
enum class McNotice { platesDisposed };

class McController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;
    // Simulated hours per real second at normal speed; the fast button multiplies them by 4.
    static constexpr double kCultureHoursPerSecond = 6;
    static constexpr double kCurveHoursPerSecond = 1.5;
    static constexpr double kDiscHoursPerSecond = 4;
    static constexpr double kFastFactor = 4;
    static constexpr int kNoticeMs = 2800;

    // The slug chooses the first mode. Without a sink the sounds go to the lab's player. With
    // `ticking` the frame loop starts at once (tests and benches may call frame() themselves).
    explicit McController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~McController() override;

    McMode mode() const { return m_mode; }
    double clock() const { return m_clock; }
    const McCulture& culture() const { return m_culture; }
    const McCurveLab& curve() const { return m_curve; }
    const McDiscLab& discs() const { return m_discs; }
    bool fast() const { return fast(m_mode); }
    bool fast(McMode mode) const { return m_fast[size_t(mode)]; }
    std::optional<McNotice> notice() const { return m_notice; }

    // ---- Tasks ----
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    bool tasksOn() const { return m_tasks.tasksOn(); }
    int taskIndex() const { return m_tasks.taskIndex(); }
    bool taskDone() const { return m_tasks.taskDone(); }
    bool allDone() const { return m_tasks.allDone(); }
    bool isDone(int task) const { return m_tasks.isDone(task); }
    // The task being worked on: none while the tasks are off or after the last.
    std::optional<McTask> currentTask() const;
    // The current task's check now (its hint is shown while it is unsolved).
    std::optional<McCheck> check() const;

    // ---- Plates ----
    int plateIndex() const { return m_plateIndex; }
    const McPlate& plate() const { return m_culture.plates[size_t(m_plateIndex)]; }
    // The dishes' settings change only before they are sealed.
    bool platesEditable() const { return m_culture.stage == McStage::setup; }
    // The temperature a slider value sets: the nearest multiple of 5 (halves upwards).
    static double snapTemperature(double value);

    // ---- Actions (each one checks the task and rebuilds) ----
    void setMode(McMode mode);
    void toggleFast();
    void toggleTasks();
    void nextTask();
    void restartTasks();

    void selectPlate(int index);
    void setSample(McSample sample);
    void setMoist(bool moist);
    void setPlateTemperature(double sliderValue);
    void sameForAll();
    // Seal, incubate, pause, resume or start anew, by the culture's stage.
    void cultureAction();

    void setCurveParams(const McCurveParams& params);
    void setLogScale(bool log);
    void resetCurve();
    void curveAction();

    void toggleDisc(McDisc disc);
    void tapSlot(int index);
    // Incubate (with a disc placed), pause, resume, or a new plate when done.
    void discAction();
    bool discActionEnabled() const;

    // The bottom bar's action of the mode shown.
    void action();

    // One frame of dt seconds (already cleaned up by the frame loop).
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    void rebuilt();

private:
    BioTaskHooks hooks();
    void changed(const std::function<void()>& change);
    void showNotice(McNotice notice);
    void sound(LabSound s);
    void redraw();

    SoundSink m_sounds;
    McMode m_mode;
    double m_clock = 0;
    McCulture m_culture;
    McCurveLab m_curve;
    McDiscLab m_discs;
    int m_plateIndex = 1;
    std::array<bool, kMcModeCount> m_fast{};
    BioTaskCycle m_tasks;
    std::optional<McNotice> m_notice;
    platform::time::Timer m_noticeTimer;
    platform::ui::AliveToken m_alive;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::microbe
