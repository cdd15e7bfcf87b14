#pragma once
// What the plant transport screen holds while it is open: the mode and the lab shown in each of
// the leaf and path modes, the potometer (the condition set, the bubble, a run's adjusting and
// measuring phases, the bubble's return, the results table), the state the leaf and path labs'
// tasks read, the five tasks on the shared task cycle and the lab's notice. One frame loop steps
// every lab at the real frame time; every frame and every action ends in one rebuild that has
// checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_labs.h"
#include "app/features/simulators/sims/plant_transport/model/pt_tasks.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace platform::app {
class RandomSource;
}

namespace zirvel::plant {

// The body is laid out compact below this width.
inline constexpr double kPtCompactBelow = 592;
// Real seconds of the phases: adjusting and measuring stand for five minutes each.
inline constexpr double kPtAdjustSeconds = 2.5;
inline constexpr double kPtMeasureSeconds = 10;
inline constexpr double kPtReturnSeconds = 0.8;
// A run may not start with the bubble this far along the scale.
inline constexpr double kPtStartLimitMm = 199;

bool ptCompact(double bodyWidth);

// The widths of the controls and results columns beside the stage.
struct PtColumns {
    double controls = 0;
    double results = 0;
};
PtColumns ptColumns(double bodyWidth);

// "2:30" for 2.5 minutes.
QString ptClock(double minutes);

enum class PtPhase { idle, adjusting, measuring, returning };

class PtController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;

    // The catalogue slug chooses the mode, the labs and maybe a task. Without a sink the sounds
    // go to the lab's player. With `ticking` the frame loop starts at once (tests and benches may
    // call frame() by hand instead).
    explicit PtController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~PtController() override;

    // The generator of readings (tests script it); by default one seeded from the clock on first
    // use.
    void setRandom(std::unique_ptr<platform::app::RandomSource> random);

    // ---- State ----
    PtMode mode() const { return m_mode; }
    PtLeafLab leafLab() const { return m_leafLab; }
    PtPathLab pathLab() const { return m_pathLab; }
    // Seconds of frames since the screen opened (the drawings move on it).
    double time() const { return m_time; }
    const PtCond& cond() const { return m_cond; }
    const PtTable& table() const { return m_table; }
    double bubble() const { return m_bubble; }
    const std::optional<PtRun>& run() const { return m_run; }
    std::optional<double> settling() const { return m_settling; }
    std::optional<double> measuring() const { return m_measuring; }
    std::optional<double> resetting() const { return m_resetting; }
    const std::optional<PtCond>& adapted() const { return m_adapted; }
    std::optional<int> lastReading() const { return m_lastReading; }
    PtPhase phase() const;
    // A potometer phase runs: no control, start, reset or clear acts.
    bool busy() const { return phase() != PtPhase::idle; }
    bool stomaLight() const { return m_stomaLight; }
    bool stomaWater() const { return m_stomaWater; }
    // What the task checks read, the potometer table included.
    const PtTaskState& taskState() const { return m_state; }

    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<PtTask> currentTask() const;
    PtCheck check(PtTask task) const;
    const QString& notice() const { return m_tasks.notice(); }
    bool noticeWarn() const { return !m_tasks.noticeGood(); }

    // ---- Potometer texts ----
    QString clockText() const;   // "2:30"
    QString statusText() const;  // "Бөмбөлөг 12 мм явлаа"
    QString subText() const;     // "Хэмжсэн: 1/3"; empty while the bubble returns
    QString runText() const;     // "5 минут хэмжих", or "Хэмжиж байна" while busy
    bool canReset() const { return !busy() && m_bubble > 0; }
    // The row of the condition set, if it has one.
    std::optional<int> selectedRow() const;

    // ---- The path labs ----
    // The stalks tried, least recently used first; the last is the one shown.
    const std::vector<PtStalk>& stalks() const { return m_state.stalks; }
    const PtStalk& stalk() const { return m_state.stalks.back(); }
    const std::vector<PtCut>& cuts() const { return m_state.cuts; }
    int cutCm() const { return m_cutCm; }
    // The last cut's face: dyed xylem or not; none when not cut since the last change.
    std::optional<bool> cutDyed() const { return m_cutDyed; }
    // How far the hour being waited has gone, 0 to 1; none when no hour is waited.
    std::optional<double> dyeWait() const { return m_dyeWait; }
    // The dye front shown: it climbs smoothly to the next hour's height while the hour passes.
    double shownDyeCm() const;
    const PtRing& ring() const { return m_ring; }
    std::optional<double> ringWait() const { return m_ringWait; }

    // ---- Actions (each one checks the task and rebuilds) ----
    // Ends every running activity of every lab first.
    void setMode(PtMode mode);
    void setLeafLab(PtLeafLab lab);
    void setPathLab(PtPathLab lab);
    void setCond(const PtCond& cond);  // ignored while busy
    void startRun();
    void resetBubble();
    void clearTable();  // ignored while busy
    // The path labs' actions; each is ignored while its lab's hour or week is waited.
    void setStalk(std::optional<bool> leafy, std::optional<bool> fan);
    void setCutCm(int cm);
    void waitDye();
    void cut();
    void setRing(bool ringed);
    void waitWeek();
    void newBranch();

    // ---- The leaf labs (each action checks the task and rebuilds) ----
    const PtLeafLabState& leafLabs() const { return m_leaf; }
    int hoursWeighed() const { return m_state.hoursWeighed; }
    std::optional<bool> leafAnswer() const { return m_state.leafAnswerLower; }
    PtStomaState stomaState() const { return ptStomaState(m_stomaLight, m_stomaWater); }
    double poreTarget() const { return ptPoreTarget(m_stomaLight, m_stomaWater); }
    int poreFlow() const { return ptPoreFlow(m_leaf.stomaOpen, poreTarget()); }
    // The vaseline question is open: the leaves task is shown unsolved, four hours are weighed
    // and no hour is being waited.
    bool leafQuestion() const;
    void newCobaltLeaf();
    void startCobalt();
    void weigh();
    void newLeaves();
    void answerLeaves(bool lower);
    void setStoma(std::optional<bool> light, std::optional<bool> water);

    // One frame of dt seconds; a step that is not above 0 or is above 0.1 s counts as 1/60 s.
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every frame and every change the screen shows.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void enterTask(PtTask task);
    void cancelRunning();
    void sound(LabSound s);
    void redraw();
    platform::app::RandomSource& rng();
    void stepPotometer(double dt);
    void finishRun();
    // The leaf and path labs' steps: only their own running activity moves.
    void stepCobalt(double dt);
    void stepLeaves(double dt);
    void stepStoma(double dt);
    void cancelLeafLabs();
    void stepDye(double dt);
    void stepRing(double dt);
    void cancelPath();
    void seeStoma();

    SoundSink m_sounds;
    std::unique_ptr<platform::app::RandomSource> m_rng;
    PtMode m_mode = PtMode::potometer;
    PtLeafLab m_leafLab = PtLeafLab::cobalt;
    PtPathLab m_pathLab = PtPathLab::dye;
    double m_time = 0;

    PtCond m_cond;
    PtTable m_table;
    double m_bubble = 0;
    std::optional<PtRun> m_run;
    std::optional<double> m_settling;
    std::optional<double> m_measuring;
    std::optional<double> m_resetting;
    double m_resetFrom = 0;
    std::optional<PtCond> m_adapted;
    std::optional<int> m_lastReading;

    bool m_stomaLight = true;
    bool m_stomaWater = true;
    PtLeafLabState m_leaf;
    PtTaskState m_state;

    // The path labs (their stalks and cuts are in m_state, which the dye task reads).
    int m_cutCm = 6;
    std::optional<bool> m_cutDyed;
    std::optional<double> m_dyeWait;
    PtRing m_ring;
    std::optional<double> m_ringWait;

    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::plant
