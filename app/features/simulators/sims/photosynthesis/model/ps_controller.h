#pragma once
// What the photosynthesis screen holds while it is open: the shared set-up, the bubble-count lab
// (idle bubbles at the expected rate, the one-minute count at six times real speed, the results
// table and graph choice), the indicator lab (two simulated hours in 4 s, the list of tubes),
// the help card, the notice over the stage and the five tasks in order. One frame loop drives
// both labs; every frame and every action ends in a redraw.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/photosynthesis/model/ps_tasks.h"
#include "platform/time/clock.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}
namespace platform::time {
class FrameLoop;
}

namespace zirvel::photosynthesis {

// The body is laid out compact below this width.
inline constexpr double kPsCompactBelow = 592;
inline constexpr int kPsMaxRuns = 8;
// A simulated minute lasts 10 s; two simulated hours last 4 s; a bubble rises in 1.3 s.
inline constexpr double kPsTimeScale = 6;
inline constexpr double kPsRunSeconds = 4;
inline constexpr double kPsRiseSeconds = 1.3;
inline constexpr int kPsNoticeMs = 2600;

bool psCompact(double bodyWidth);

// Which of the two rates wins, 0.4 bubbles a minute or more apart.
enum class PsBalance { photosynthesis, respiration, even };
PsBalance psBalance(double gross, double respiration);

class PsController {
public:
    using SoundSink = std::function<void(LabSound)>;
    // The slug opens a lab and maybe a task. Without a sink the sounds go to the lab's player.
    // With `ticking` the frame loop starts at once (tests and benches may call tick()).
    explicit PsController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~PsController();
    PsController(const PsController&) = delete;
    PsController& operator=(const PsController&) = delete;

    // The generator of counts, bubble times and idle bubbles (tests script it); by default one
    // seeded from the clock on first use.
    void setRandom(std::unique_ptr<platform::app::RandomSource> random);

    // ---- State ----
    const PsConditions& conditions() const { return m_cond; }
    PsLab lab() const { return m_lab; }
    const PsTable& table() const { return m_table; }
    const std::vector<PsIndicatorRun>& runs() const { return m_runs; }
    PsVar xVar() const { return m_xVar; }
    bool helpOpen() const { return m_helpOpen; }
    bool compact() const { return m_compact; }
    const std::vector<PsBubble>& stageBubbles() const { return m_stageBubbles; }
    bool counting() const { return m_counting; }
    double countClock() const { return m_countClock; }
    const std::vector<double>& bubbleTimes() const { return m_bubbleTimes; }
    int released() const { return m_released; }
    std::optional<int> lastCount() const { return m_lastCount; }
    std::optional<double> runProgress() const { return m_runProgress; }
    double shownShift() const { return m_shownShift; }
    double targetShift() const { return m_targetShift; }
    double hours() const { return m_hours; }
    const std::optional<QString>& notice() const { return m_notice; }
    bool noticeWarn() const { return m_noticeWarn; }
    bool busy() const { return m_counting || m_runProgress.has_value(); }
    bool rowFull() const { return m_table.countsFor(m_cond) >= kPsMaxCounts; }

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool allDone() const { return m_allDone; }
    const QString& successText() const { return m_successText; }
    std::optional<PsTask> currentTask() const;
    // The success badge shows over the stage (it hides any notice).
    bool successShown() const { return tasksOn() && m_taskDone && !m_allDone; }
    // Grows whenever the lab, the compact state or the task bar changes: the screen lays out
    // again then, and only refreshes its values on other frames.
    int layoutRevision() const { return m_layoutRevision; }

    // ---- Texts the screen shows ----
    QString taskButtonText() const;      // "Даалгаврууд" (Tasks) or "Даалгавар 3/5"
    QString taskCounterText() const;     // "3/5"
    QString taskProgress() const;        // the current task's progress line
    QString stopwatchText() const;       // "0:30"
    int shownCount() const;
    QString counterText() const;         // "12 бөмбөлөг"
    QString repeatsText() const;         // "Тоолсон: 1/3"
    QString lightChipText() const;       // "1/d² = 0,0100" or "Харанхуй"
    QString waterChipText() const;
    bool waterHeated() const;            // the lamp warms the water by 1 °C or more
    QString hoursText() const;           // "1,0 цаг"
    QString indicatorStatus() const;
    QString balanceText() const;
    // The bars' shares of their area (never below zero), on a scale of at least 8 a minute.
    double photoBarShare() const;
    double respBarShare() const;

    // ---- Actions ----
    void change(const PsChange& change);  // ignored while busy; resets the shown indicator
    void setLab(PsLab lab);                // ignored while busy
    void toggleTasks();                    // ignored while busy
    void nextTask();                       // only for a solved task, ignored while busy
    void toggleHelp();                     // at any time
    void closeHelp();
    void setXVar(PsVar var);               // at any time
    void startCount();
    void clearTable();                     // ignored while counting
    void startRun();
    // The width of the frame body: compact below 592 (laid out on the next redraw).
    void setBodyWidth(double width);

    // One frame of real time; a step that is not above 0 or above 0.1 s counts as 1/60 s.
    void tick(double dt);

    // Called after every change and every frame.
    std::function<void()> onRebuild;

private:
    platform::app::RandomSource& rng();
    void rebuild();
    void relayout() { ++m_layoutRevision; }
    void sound(LabSound s);
    void showNotice(const QString& text, bool warn = false);
    void evalTask();
    void stepBubbles(double step);
    void stepIndicator(double step);
    void spawn();
    void finishCount();

    SoundSink m_sounds;
    std::unique_ptr<platform::app::RandomSource> m_rng;
    PsConditions m_cond;
    PsLab m_lab = PsLab::bubbles;
    PsTable m_table;
    std::vector<PsIndicatorRun> m_runs;
    PsVar m_xVar = PsVar::light;
    bool m_helpOpen = false;
    bool m_compact = false;
    std::vector<PsBubble> m_stageBubbles;
    double m_spawnDue = 0;
    bool m_counting = false;
    double m_countClock = 0;
    std::vector<double> m_bubbleTimes;
    int m_released = 0;
    std::optional<int> m_lastCount;
    PsConditions m_countCond;
    std::optional<double> m_runProgress;
    double m_shownShift = 0;
    double m_targetShift = 0;
    double m_hours = 0;
    platform::time::Timer m_noticeTimer;
    std::optional<QString> m_notice;
    bool m_noticeWarn = false;
    TaskSeries m_tasks{kPsTaskCount};
    bool m_taskDone = false;
    bool m_allDone = false;
    QString m_successText;
    int m_layoutRevision = 0;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::photosynthesis
