#pragma once
// What the grazing screen holds while it is open: the one-year run revealed season by season, the
// twenty-year run with the herder's decision, the rotation comparison with its table, and the five
// tasks. Every change goes through one door that tells the view to rebuild and then checks the
// current task.
//
// Time comes from one frame loop that runs for the screen's life; each frame's step is cleaned up
// first (the first step, one not above 0 and one above 0.1 s count as 1/60 s), so a stalled window
// never makes a run leap ahead. A season of the one-year run takes 0.9 s, an automatic year of the
// twenty-year run 0.3 s and a revealed rotation year 0.6 s.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/grazing/model/gr_tasks.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::grazing {

inline constexpr double kGrSeasonSeconds = 0.9;
inline constexpr double kGrAutoYearSeconds = 0.3;
inline constexpr double kGrRevealYearSeconds = 0.6;

// The mode and winter a catalogue slug opens with.
GrMode grModeForSlug(const QString& slug);
GrWinter grWinterForSlug(const QString& slug);
// A slider value rounded to the nearest ten, halves away from zero, within 0 to 400.
int grHerdStep(double value);
// The top of the twenty-year chart's herd scale: the largest herd rounded up to 200s, at least 400.
int grHerdScaleTop(const std::vector<int>& herds);
// The layout is compact below 640 points of room beside the frame's margins.
bool grCompactFor(double width);
bool grTitleTwoLines(double width);

class GrController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the chime goes to the lab's sound player. The frame loop starts at once.
    explicit GrController(const QString& slug = {}, SoundSink sounds = {}, QObject* parent = nullptr);
    ~GrController() override;

    GrMode mode() const { return m_mode; }

    // ---- One year ----
    int oneHerd() const { return m_oneHerd; }
    GrGoats oneGoats() const { return m_oneGoats; }
    GrRain oneRain() const { return m_oneRain; }
    GrWinter winter() const { return m_winter; }
    std::optional<GrPrediction> prediction() const { return m_prediction; }
    const GrYearResultRef& oneResult() const { return m_oneResult; }
    std::optional<double> onePhase() const { return m_onePhase; }
    const std::vector<GrOneYearRun>& oneRuns() const { return m_oneRuns; }
    bool onePlaying() const { return m_onePhase && *m_onePhase < 4; }
    bool oneDone() const { return m_oneResult && m_onePhase && *m_onePhase >= 4; }
    // Nothing plays anywhere, so the one-year controls and button may act.
    bool oneFree() const { return !onePlaying() && !m_auto && !m_rotPlaying; }
    // The pasture a one-year run starts from.
    const GrPastureRef& oneStart() const { return m_oneStart; }

    // ---- Twenty years ----
    int seriesIndex() const { return m_seriesIndex; }
    int yearsHerd() const { return m_yearsHerd; }
    const GrYearsRun& run() const { return m_run; }
    const GrDecision& decision() const { return m_decision; }
    bool autoOn() const { return m_auto; }

    // ---- Rotation ----
    int rotHerd() const { return m_rotHerd; }
    GrPlan rotPlan() const { return m_rotPlan; }
    const std::optional<GrRotationRun>& rotRun() const { return m_rotRun; }
    int rotShown() const { return m_rotShown; }
    bool rotPlaying() const { return m_rotPlaying; }
    const std::vector<GrRotationRow>& rotRows() const { return m_rotRows; }
    // The pasture after the last revealed year, else the start pasture.
    GrPastureRef rotPasture() const;

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    GrTask task() const { return GrTask(m_tasks.index()); }
    bool taskSolved() const { return m_taskSolved; }
    bool isTaskSolved(int position) const { return m_tasks.isSolved(position); }
    bool allTasksDone() const { return m_allTasksDone; }
    int taskOneFrom() const { return m_taskOneFrom; }
    int taskRotFrom() const { return m_taskRotFrom; }
    // The check of a task over the runs that count for the current task.
    GrTaskCheck check(GrTask task) const;

    // ---- Actions (each tells the view to rebuild and checks the current task) ----
    void pickMode(GrMode mode);
    void setOneHerd(int herd);
    void setOneGoats(GrGoats goats);
    void setOneRain(GrRain rain);
    void setWinter(GrWinter winter);
    void setPrediction(GrPrediction prediction);
    // The one-year button: again after a finished run, else start the year.
    void pressOne();
    void runOneYear();
    void againOne();

    void setYearsHerd(int herd);
    void setPolicy(GrHerdPolicy policy);
    void setPlan(GrPlan plan);
    void toggleOtor();
    void restartRun();
    void otherSeries();
    void nextYear();
    void toggleAuto();

    void setRotHerd(int herd);
    void setRotPlan(GrPlan plan);
    void runRotation();

    void toggleTasks();
    void nextTask();
    void restartTasks();

    // One cleaned-up frame step (the frame loop calls it; tests may too).
    void frame(double dt);

Q_SIGNALS:
    // The state changed: the view rebuilds or renews in place.
    void changed();

private:
    void change(const std::function<void()>& step);
    void setOne(const std::function<void()>& step);
    void clearOne();
    void finishOneYear(bool silent);
    void stepYear();
    void resetRun();
    void recordRotation();
    void goMode(GrMode mode);
    void startTask();
    void evalTask();
    void chime();

    SoundSink m_sounds;
    std::unique_ptr<platform::time::FrameLoop> m_loop;

    GrMode m_mode = GrMode::oneYear;

    GrPastureRef m_oneStart;
    int m_oneHerd = 120;
    GrGoats m_oneGoats = GrGoats::some;
    GrRain m_oneRain = GrRain::normal;
    GrWinter m_winter = GrWinter::normal;
    std::optional<GrPrediction> m_prediction;
    GrYearResultRef m_oneResult;
    std::optional<double> m_onePhase;
    std::vector<GrOneYearRun> m_oneRuns;
    int m_oneCount = 0;

    int m_seriesIndex = 0;
    int m_yearsHerd = 160;
    GrYearsRun m_run{0, 160};
    GrDecision m_decision;
    bool m_auto = false;
    double m_tickAcc = 0;

    int m_rotHerd = 150;
    GrPlan m_rotPlan = GrPlan::rotate;
    std::optional<GrRotationRun> m_rotRun;
    int m_rotShown = 0;
    bool m_rotPlaying = false;
    std::vector<GrRotationRow> m_rotRows;

    TaskSeries m_tasks{kGrTaskCount};
    bool m_taskSolved = false;
    bool m_allTasksDone = false;
    int m_taskOneFrom = 0;
    int m_taskRotFrom = 0;
};

}  // namespace zirvel::grazing
