#pragma once
// What the infection outbreak screen holds while it is open: the lab (its seeds start from the
// clock's milliseconds modulo 100000, its mode from the lesson slug), the day clock that steps
// the running outbreak one day every 0.4 s, the pulse that fades the day's contact lines from 1
// towards 0.4, the picture or table on the stage, and the five tasks on the shared task cycle.
// While paused the frames change nothing and redraw nothing; a running frame redraws, and the
// frame that steps a day checks the current task too. The day that ends an outbreak rings once.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"
#include "app/features/simulators/sims/infection_spread/model/inf_texts.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::infection {

// The width offered minus the frame's 152 below 640: the compact layout (narrower than 792).
bool infCompact(double width);

// The chart's earlier runs of the condition on the stage, most recent first, at most eight; an
// outbreak that has finished leaves its own run out (it is the red curve).
std::vector<std::vector<int>> infPastCurves(const InfLab& lab);
// The chart's y top: the largest value shown, at least 10 in the class and 20 in the herd, made
// round.
int infChartMaxY(const InfLab& lab, const std::vector<std::vector<int>>& past);
// A table row's height for `rows` data rows and the head row in `height`.
double infTableRowHeight(double height, int rows);
// The share of the total column's bar: the mean total of `people`, from 2 % to the whole width.
double infBarShare(double meanTotal, int people);

class InfController {
public:
    static constexpr double kDaySeconds = 0.4;

    // The slug chooses the mode. Without a sink the sounds go to the lab's player. With `ticking`
    // the frame loop starts at once (tests and benches call frame()).
    explicit InfController(const QString& slug = {}, BioSoundSink sounds = {}, bool ticking = true);
    ~InfController();
    InfController(const InfController&) = delete;
    InfController& operator=(const InfController&) = delete;

    // ---- State ----
    const InfLab& lab() const { return m_lab; }
    bool running() const { return m_running; }
    double dayClock() const { return m_dayClock; }
    // 1 just after a day, sinking to 0.4 during it; 0 after a repeat, so no lines show.
    double pulse() const { return m_pulse; }
    bool showTable() const { return m_showTable; }
    bool compact() const { return m_compact; }
    int taskRunStart() const { return m_taskRunStart; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<InfTask> currentTask() const;
    // The outbreak on the stage a day on (the same seed and condition), so that the map can draw
    // the next day while this one shows; none once the outbreak has finished.
    const InfOutbreak* nextDay() const { return m_ahead.get(); }

    // The main button: "Түр зогсоох" while running, else "Дахин" on a finished outbreak,
    // "Эхлүүлэх" on day 0 and "Үргэлжлүүлэх" otherwise.
    QString actionLabel() const;
    // "0-р өдөр", "{0}-р өдөр", "Дууссан · {0} өдөр".
    QString dayText() const;

    // ---- Actions (each one checks the task and redraws) ----
    // Pause, or run on; a finished outbreak gives way to a new one first.
    void action();
    // Five whole runs of the condition at once.
    void repeat();
    void setConfig(const InfConfig& config);
    // The slider: a new condition only when the value crosses to another step of 5 %.
    void setVaccine(double value);
    void toggleHand();
    void toggleAir();
    void toggleMask();
    void toggleHome();
    // Also the R₀ already chosen: a new outbreak.
    void setR0(int r0);
    void setMode(InfMode mode);
    // The picture and table chips: a redraw without a task check.
    void setShowTable(bool table);

    // The width the screen is given (no redraw; the layout pass sets it).
    void setViewWidth(double width);

    // One frame: dt is the step since the last frame; a first, stalled or jumping step counts as
    // 1/60 s.
    void frame(double dt);

    // Called after every redraw-worthy change.
    std::function<void()> onRebuild;

private:
    BioTaskHooks hooks();
    void goMode(InfMode mode);
    void changeConfig(const std::function<void(InfConfig&)>& change);
    void sound(LabSound s);
    void redraw();
    // Brings the outbreak a day ahead level with the one on the stage.
    void stepAhead();

    BioSoundSink m_sounds;
    InfLab m_lab;
    double m_dayClock = 0;
    bool m_running = false;
    double m_pulse = 1;
    bool m_showTable = false;
    bool m_compact = false;
    int m_taskRunStart = 0;
    BioTaskCycle m_tasks;
    std::unique_ptr<InfOutbreak> m_ahead;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::infection
