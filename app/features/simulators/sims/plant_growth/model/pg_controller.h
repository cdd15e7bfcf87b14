#pragma once
// What the plant growth screen holds while it is open: the germination lab and the mineral lab
// (both run whenever they are running, whichever is shown), the cup and jar whose set-up the side
// panel shows, the ×4 flag of each lab, grid or table, the five tasks on the shared task cycle and
// the lab's notice. One frame loop moves the labs' days (germination one day a second, minerals
// four); a frame redraws only while a lab runs. Every action ends in one redraw that has checked
// the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/plant_growth/model/pg_tasks.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::plant_growth {

// The body is narrower than 592: the compact layout.
bool pgCompact(double bodyWidth);

// Days a running lab moves in one second of frames, before ×4.
inline constexpr double kPgGermDaysPerSecond = 1;
inline constexpr double kPgMineralDaysPerSecond = 4;

class PgController {
public:
    // The catalogue slug chooses the start lab. Without a sink the sounds go to the lab's
    // player. With `ticking` the frame loop starts at once (tests and benches call frame()).
    explicit PgController(const QString& slug = {}, BioSoundSink sounds = {}, bool ticking = true);
    ~PgController();
    PgController(const PgController&) = delete;
    PgController& operator=(const PgController&) = delete;

    // ---- State ----
    PgMode mode() const { return m_mode; }
    bool isGerm() const { return m_mode == PgMode::germ; }
    const PgGermLab& germ() const { return m_germ; }
    const PgMineralLab& mineral() const { return m_mineral; }
    int selectedCup() const { return m_selCup; }
    int selectedJar() const { return m_selJar; }
    bool fastGerm() const { return m_fastGerm; }
    bool fastMineral() const { return m_fastMin; }
    bool showTable() const { return m_showTable; }

    // Of the lab on view.
    double day() const;
    bool running() const;
    bool finished() const;
    bool fast() const { return isGerm() ? m_fastGerm : m_fastMin; }
    bool editable() const;
    const std::vector<int>& pair() const { return isGerm() ? m_germ.pair : m_mineral.pair; }
    // The run button's words: pause, new experiment, go on or start.
    QString actionLabel() const;
    // With the tasks closed: the lab's hint, and whether it is a finding.
    QString hint() const;
    bool hasFinding() const;
    QString verdict() const;

    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<PgTask> currentTask() const;
    PgCheck check(PgTask task) const { return pgCheckTask(task, m_germ, m_mineral); }
    const QString& notice() const { return m_tasks.notice(); }

    // ---- Actions (each one checks the task and redraws) ----
    void setMode(PgMode mode);
    // Pause a running lab; a finished one starts a new experiment (with its notice); else start.
    void action();
    // The day slider: pauses the lab and moves it to the nearest whole day.
    void setDay(double value);
    void toggleFast();
    void toggleTable();
    void selectCup(int cup);
    void selectJar(int jar);
    // Toggles a container of the shown lab in or out of the compared pair.
    void togglePair(int index);
    // Set-up of the selected cup or jar, and the repeats: taken only while the lab is editable.
    void setWater(PgWater water);
    void setWarmth(PgWarmth warmth);
    void setLight(bool light);
    void setRepeats(int repeats);
    void setSolution(PgSolution solution);

    // One frame: dt is the step since the last frame; a first, stalled or jumping step counts as
    // 1/60 s.
    void frame(double dt);

    // Called after every redraw-worthy change.
    std::function<void()> onRebuild;

private:
    BioTaskHooks hooks();
    void setCup(const std::function<void(PgCup&)>& change);
    PgClock& shown();
    const PgClock& shown() const;
    void sound(LabSound s);

    BioSoundSink m_sounds;
    PgMode m_mode = PgMode::germ;
    PgGermLab m_germ;
    PgMineralLab m_mineral;
    int m_selCup = 1;
    int m_selJar = 1;
    bool m_fastGerm = false;
    bool m_fastMin = false;
    bool m_showTable = false;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::plant_growth
