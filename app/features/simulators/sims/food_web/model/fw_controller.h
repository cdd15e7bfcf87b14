#pragma once
// What the food-web screen holds while it is open: the model, the mode, the selected species,
// the year run, the pyramid and energy choices, and the five guided tasks.
//
// One frame loop drives everything. Each frame's step is cleaned up first (the first frame, a
// step not above 0 and one above 0.1 s count as 1/60 s), the run advances the model 1.5 years a
// second up to year 60, and the painters repaint on every frame (repainted()). The widgets are
// rebuilt (rebuilt()) at once after an action, when a task is met, when a run ends, and at most
// every 0.2 s while a run goes on.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/food_web/model/fw_texts.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::foodweb {

inline constexpr double kFwYearsPerSecond = 1.5;
inline constexpr double kFwRunEndYear = 60;
inline constexpr double kFwRebuildSeconds = 0.2;
inline constexpr double kFwTransferMin = 0.05;
inline constexpr double kFwTransferMax = 0.2;

// The reading page of the task strip: a badge, one paragraph, the hint while the task is not
// met, and the label of its action (the action itself is taskPageAction()).
struct FwTaskPage {
    QString badge;
    QString paragraph;
    std::optional<QString> hint;
    QString actionLabel;
};

class FwController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug picks the starting mode and species. Without a sink the sounds go to
    // the lab's sound player. The frame loop starts at once.
    explicit FwController(const QString& slug = {}, SoundSink sounds = {},
                          QObject* parent = nullptr);
    ~FwController() override;

    // ---- State ----
    const FwSim& sim() const { return m_sim; }
    FwMode mode() const { return m_mode; }
    const QString& selected() const { return m_selected; }
    bool running() const { return m_running; }
    double clock() const { return m_clock; }
    FwPyramidKind pyramidKind() const { return m_pyramidKind; }
    int chainIndex() const { return m_chainIndex; }
    double transfer() const { return m_transfer; }
    int shownLevels() const { return m_shownLevels; }
    std::optional<int> answer() const { return m_answer; }
    quint64 repaintCount() const { return m_repaint; }

    // The chain on show in energy mode (empty when the web has none) and its energy per level.
    QStringList chainNow() const;
    std::vector<double> chainEnergy() const;
    int chainCount() const;
    // "Эхлэл" before the first year, else "{0}-р жил".
    QString yearText() const;
    // The hint of the bar while task mode is off.
    QString modeHint() const;

    // ---- Actions (each one rebuilds) ----
    void toggleRun();
    void setMode(FwMode mode);
    void select(const QString& id);
    void removeOrAdd();
    void scale(double factor);
    void reset();
    void nextLevel();
    void setPyramidKind(FwPyramidKind kind);
    void setChainIndex(int index);
    void setTransfer(double fraction);
    void setAnswer(int answer);
    void setToxin(bool on);
    void setPersistent(bool persistent);

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool tasksFinished() const { return m_tasksFinished; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<FwTask> currentTask() const;
    // The check of the current task (none without one).
    std::optional<FwCheck> check() const;
    // The success badge shows on the stage: the current task is met and its mode is on show.
    bool showSuccess() const;
    // "Даалгаврууд" (Tasks), or "Даалгавар {0}/{1}" while task mode is on.
    QString taskPillText() const;
    FwTaskPage taskPage() const;
    void taskPageAction();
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
    void evalTask();
    void goToTask();
    void sound(LabSound s);

    SoundSink m_sounds;
    FwSim m_sim;
    FwMode m_mode = FwMode::web;
    QString m_selected;
    bool m_running = false;
    double m_clock = 0;
    double m_sinceRebuild = 0;
    FwPyramidKind m_pyramidKind = FwPyramidKind::numbers;
    int m_chainIndex = 0;
    double m_transfer = 0.1;
    int m_shownLevels = 1;
    std::optional<int> m_answer;
    bool m_taskDone = false;
    bool m_tasksFinished = false;
    TaskSeries m_tasks{kFwTaskCount};
    quint64 m_repaint = 0;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::foodweb
