#pragma once
// What the heart and circulation screen holds while it is open: the heart of heart mode and the
// one that beats in the loop picture, the loop, the pulse, the mode, slow motion, the chamber
// tapped and the segment picked, and the five tasks.
//
// One frame loop drives everything. Each frame's step is cleaned up first (the first frame, a
// step not above 0 and one above 0.1 s count as 1/60 s); only the shown mode's model moves (the
// heart at a quarter of the time in slow motion). The painters repaint every frame
// (repainted()); the widgets are rebuilt (rebuilt()) after every action, at most every 0.1 s
// from the frames, and at once when a task gets solved or counting or running starts or stops.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_tasks.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace platform::app {
class RandomSource;
}
namespace platform::time {
class FrameLoop;
}

namespace zirvel::heartcirc {

inline constexpr double kHcRebuildSeconds = 0.1;
inline constexpr double kHcSlowFactor = 0.25;
inline constexpr int kHcSteps = 5;

class HcController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The slug picks the starting mode; the pulse's seed is drawn from `seeds` (an unseeded
    // generator without one). Without a sink the ding goes to the lab's sound player. The frame
    // loop starts at once.
    explicit HcController(const QString& slug = {}, platform::app::RandomSource* seeds = nullptr,
                          SoundSink sounds = {}, QObject* parent = nullptr);
    ~HcController() override;

    // ---- State ----
    HcMode mode() const { return m_mode; }
    const HcHeart& heart() const { return m_heart; }
    const HcHeart& loopHeart() const { return m_loopHeart; }
    const HcLoop& loop() const { return m_loop; }
    const HcPulse& pulse() const { return m_pulse; }
    bool slow() const { return m_slow; }
    double animTime() const { return m_animTime; }
    std::optional<HcChamber> tappedChamber() const { return m_tappedChamber; }
    std::optional<HcSeg> pickedSeg() const { return m_pickedSeg; }
    quint64 repaintCount() const { return m_repaint; }
    // Counting or running: the body and count controls are off.
    bool pulseBusy() const { return m_pulse.counting() || m_pulse.running(); }

    // ---- Actions (each one rebuilds) ----
    void setMode(HcMode mode);
    // Rounded to a multiple of 5 (the slider's 28 divisions of 40..180).
    void setBpm(double bpm);
    // Resets the shown mode only; solved tasks stay.
    void reset();
    // Heart: a valve leaks, or stops leaking when it was the leaking one.
    void toggleValve(HcValve valve);
    void setContinuous();
    void setStepView();
    void stepNext();
    void stepPrevious();
    void toggleSlow();
    // A tap on the heart picture, in its design units; nothing happens between the chambers.
    void tapHeart(double x, double y);
    // Loop.
    void togglePause();
    void restartDrop();
    // Only in answer mode (the oxygen or slowest task open and unsolved).
    void pickSeg(HcSeg seg);
    bool answerMode() const;
    // Pulse (sit, run and count do nothing while busy; a beat only counts during a count).
    void sit();
    void run();
    void startCount();
    void tapBeat();

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool allTasksDone() const { return m_allTasksDone; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<HcTask> currentTask() const;
    std::optional<HcCheck> check() const;
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // Drives one frame by hand (tests and benches without a ticker).
    void frame(double dt);

Q_SIGNALS:
    void repainted();
    void rebuilt();

private:
    void changed();
    void enterTask();
    void evalTask();

    SoundSink m_sounds;
    HcMode m_mode = HcMode::heart;
    HcHeart m_heart;
    HcHeart m_loopHeart;
    HcLoop m_loop;
    HcPulse m_pulse;
    bool m_slow = false;
    double m_animTime = 0;
    double m_sinceBuild = 0;
    std::pair<bool, bool> m_lastPulseFlags{false, false};
    std::optional<HcChamber> m_tappedChamber;
    std::optional<HcSeg> m_pickedSeg;
    TaskSeries m_tasks{kHcTaskCount};
    bool m_taskSolved = false;
    bool m_allTasksDone = false;
    quint64 m_repaint = 0;
    std::unique_ptr<platform::time::FrameLoop> m_loopTicker;
};

}  // namespace zirvel::heartcirc
