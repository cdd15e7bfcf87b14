#pragma once
// The enzyme lab screen's state without widgets: the lab, the particle tube kept in step with the
// run, the tick, starting and stopping, condition changes and their notice, the Explore/Tasks
// modes with the five investigations, and every text the screen shows that follows from them.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_field.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_graph.h"
#include "app/features/simulators/sims/enzyme_lab/model/el_tasks.h"
#include "platform/time/frame_step.h"

#include <functional>
#include <optional>

namespace zirvel {

enum class ElHintIcon { info, error, check };

struct ElHint {
    QString text;  // translated
    ElHintIcon icon = ElHintIcon::info;
    quint32 color = 0xFF3D84C6;
};

class ElScreenModel {
public:
    static constexpr int kTasks = 5;
    static constexpr int kNoticeMs = 2600;

    explicit ElScreenModel(const QString& slug,
                           std::function<void(LabSound)> sound = {});

    const ElLab& lab() const { return m_lab; }
    ElField& field() { return m_field; }
    const ElField& field() const { return m_field; }
    const ElCond& cond() const { return m_lab.cond(); }
    // The run's conditions while there is a run, else the lab's.
    const ElCond& shown() const;
    bool running() const { return m_lab.running(); }
    bool finished() const { return m_lab.run() && m_lab.run()->done; }

    int frame() const { return m_frame; }
    double foamPhase() const { return m_foamPhase; }
    bool fast() const { return m_fast; }
    int view() const { return m_view; }
    const std::optional<QString>& notice() const { return m_notice; }
    // Changes whenever a notice is shown: the view's timer clears only the notice it started for.
    int noticeSerial() const { return m_noticeSerial; }

    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksDone() const { return m_tasksDone; }
    bool isTaskSolvedEver(int task) const { return m_tasks.isSolved(task); }
    const std::optional<QString>& successText() const { return m_successText; }
    // The stage's key shows but in the compact layout while a solved task's panel or the all-done
    // badge stands in its place.
    bool stageLegendShown(bool compact) const
    {
        return !(compact && tasksOn() && (tasksDone() || successText()));
    }
    std::optional<ElTask> currentTask() const;

    // One frame of dt real seconds, already cleaned up by the frame rule: the run advances by 10
    // (or 40 with ×4) model seconds per real second; run and tube move in whole 1/60 s steps.
    void tick(double dt);
    void startStop();
    // The one path by which every control changes the conditions.
    void setCond(const ElCond& cond);
    void setFast(bool on) { m_fast = on; }
    void setView(int view) { m_view = view == 0 ? 0 : 1; }
    void setGraphVar(ElVar var) { m_lab.setGraphVar(var); }
    // 1 Tasks, 0 Explore.
    void setMode(int mode);
    void nextTask();
    void restartTasks();
    void clearNotice(int serial);

    // Particle counts of the tube.
    static int enzCount(const ElCond& cond);
    static int subCount(double substrate);
    int released() const { return m_released; }
    int subTotal() const { return m_subTotal; }

    // Texts, translated.
    QString modeTaskLabel() const;
    QString startLabel() const;
    QString fastLabel() const;
    QString statusText() const;
    QString placeTagText() const;
    QString readoutCaption(bool* strong = nullptr) const;
    // What the readout column measures, over its picture: the iodine tests for amylase, the
    // peptides for pepsin and trypsin; empty for catalase, whose tube is labelled in its picture.
    QString readoutTitle() const;
    ElHint hint() const;
    QString resultText(const ElResult& result) const;
    QString resultLine() const;
    QString resultNote() const;
    ElGraph graph() const;
    // The current task's hint while it is unsolved, else nothing.
    std::optional<QString> taskHint() const;
    QString taskCounter() const;
    QString taskText() const;
    QString nextButtonLabel() const;
    QString readableNextLabel() const;
    int bubbleVigor() const;
    static quint32 tissueColor(ElSource source);
    static QString place(ElEnzyme enzyme);

private:
    void resetTube();
    void syncField(double h, double modelSpeed);
    void evalTask();
    void play(LabSound sound) const;
    void showNotice(const QString& text);

    ElSetup m_setup;
    ElLab m_lab;
    ElField m_field;
    platform::time::FixedStepper m_fieldSteps;
    TaskSeries m_tasks{kTasks};
    std::function<void(LabSound)> m_sound;
    int m_frame = 0;
    double m_foamPhase = 0;
    bool m_fast = false;
    int m_view = 1;
    int m_released = 0;
    int m_subTotal = 0;
    std::optional<QString> m_notice;
    int m_noticeSerial = 0;
    bool m_taskSolved = false;
    bool m_tasksDone = false;
    std::optional<QString> m_successText;
};

// The conditions panel's sliders: label, value text, range, step, and the value a slider position
// sets (rounded to the step).
struct ElSliderInfo {
    QString label;  // translated
    QString value;  // translated
    double min = 0, max = 1, step = 1;
    double current = 0;
    QString key;
};
std::vector<ElSliderInfo> elSliders(const ElCond& cond);
ElCond elSliderSet(const ElCond& cond, ElVar var, double position);

// The task page of the reading dialog.
struct ElTaskPage {
    QString title;
    QString paragraph;
    std::optional<QString> feedback;
    QString action;
};
ElTaskPage elTaskPage(const ElScreenModel& screen);

// "1:15" for 75.4 s.
QString elClock(double seconds);
// In the compact layout numbers stay with their units ("45 мм", "pH 7") through no-break spaces.
QString elBindNumbers(const QString& text, bool compact);
// The task of a list index (0 to 4).
ElTask elTaskAt(int index);

}  // namespace zirvel
