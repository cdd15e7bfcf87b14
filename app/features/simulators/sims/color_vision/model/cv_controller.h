#pragma once
// What the colour vision screen holds while it is open: one CvState, replaced on every change,
// and the way through the five tasks. There is no clock: every action is one change, after
// which the current task is tested and the screen is told to build again.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/color_vision/model/cv_model.h"

#include <functional>
#include <optional>

namespace zirvel::colorvision {

// The reading page of the bar: a badge (empty while the task panel is hidden), paragraphs, the
// hint while a task is unsolved, and the action's label (empty: no action).
struct CvPage {
    QString badge;
    QStringList paragraphs;
    std::optional<QString> hint;
    QString actionLabel;
};

class CvController {
public:
    // Without a ding the lab's chime rings when a task is solved.
    explicit CvController(const QString& slug = {}, std::function<void()> ding = {});

    const CvState& state() const { return m_state; }
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool allDone() const { return m_allDone; }
    bool isSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<CvTask> currentTask() const;
    // "Даалгаврууд" (Tasks) while hidden, "Даалгавар {0}/{1}" while shown (5/5 past the last task).
    QString taskPillText() const;
    // The hint of the current task (empty when there is none or it is solved).
    std::optional<QString> taskHint() const;
    // The explanation of the bar while the task panel is hidden.
    QString modeHint() const;
    // The bar's icon while the panel is hidden: all is well (a check), else information.
    bool allWell() const;
    CvPage page() const;
    // The page's action: next task, finish, or start again.
    void pageAction();

    // ---- Actions (each is one change) ----
    void setMode(CvMode mode);
    void setEye(CvEye eye);
    void setMix(int channel, double percent);
    void setWhite(double percent);
    void setFilter(CvFilter filter);
    void setLamp(bool sideA, CvLamp lamp);
    void setLampPct(bool sideA, double percent);
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // Called after every change.
    std::function<void()> onChanged;

private:
    void change(const std::function<void(CvState&)>& update);
    void evalTask();

    CvState m_state;
    TaskSeries m_tasks{5};
    bool m_taskDone = false;
    bool m_allDone = false;
};

}  // namespace zirvel::colorvision
