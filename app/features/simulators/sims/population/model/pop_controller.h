#pragma once
// What the population screen holds while it is open: the runs of all four modes side by side,
// the learner's guesses and the guesses locked when a run began (or the buzzards were removed),
// what finished runs have shown, and the five tasks on the shared task cycle. One frame loop
// steps the run on view at its own fixed pace; a frame that stepped, and every action, ends in
// one rebuild that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/population/model/pop_models.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zirvel::population {

// The body is narrower than 592: the compact layout.
inline bool popCompact(double bodyWidth)
{
    return bodyWidth < 592;
}

// The quota slider's value as the lake is fished: a multiple of 20 t from 0 to 200.
int popSnapQuota(double value);

class PopController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;
    static constexpr int kQuotaGuesses[] = {40, 100, 160, 200};
    static constexpr int kTakhiStarts[] = {16, 84};

    // The catalogue slug chooses the start mode and whether the harvest is a takhi herd. Without
    // a sink the sounds go to the lab's player; without `ticking` no frame loop starts (tests
    // and benches call tick() or frame()).
    explicit PopController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~PopController() override;

    // ---- State ----
    PopMode mode() const { return m_mode; }
    bool running() const { return m_running; }
    // Seconds per model step of the mode on view.
    double interval() const;
    // The run on view has taken a step; it is over.
    bool started() const;
    bool finished() const;

    const PopGrowthConfig& growth() const { return m_growth; }
    const std::vector<PopYear>& years() const { return m_years; }
    std::optional<PopLevel> levelGuess() const { return m_levelGuess; }
    std::optional<PopLevel> levelGuessAtStart() const { return m_levelGuessAtStart; }

    const PopPredPrey& pred() const { return m_pred; }
    std::optional<PopPredGuess> predGuess() const { return m_predGuess; }
    std::optional<PopPredGuess> predGuessAtRemoval() const { return m_predGuessAtRemoval; }

    const PopCompeteConfig& compete() const { return m_compete; }
    const std::vector<PopDay>& days() const { return m_days; }
    std::optional<PopCompeteGuess> competeGuess() const { return m_competeGuess; }
    std::optional<PopCompeteGuess> competeGuessAtStart() const { return m_competeGuessAtStart; }
    bool exclusionSeen() const { return m_exclusionSeen; }
    bool exclusionGuessed() const { return m_exclusionGuessed; }
    bool coexistenceSeen() const { return m_coexistenceSeen; }

    const PopHarvest& harvest() const { return m_harvest; }
    std::optional<int> quotaGuess() const { return m_quotaGuess; }
    std::optional<int> quotaGuessAtStart() const { return m_quotaGuessAtStart; }
    const std::set<int>& heldQuotas() const { return m_heldQuotas; }
    const std::set<int>& collapsedQuotas() const { return m_collapsedQuotas; }
    // The takhi events act until the thirty years are run.
    bool takhiEventsOpen() const { return m_harvest.takhi && !m_harvest.finished(); }

    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<PopTask> currentTask() const;
    BioTaskCheck check(PopTask task) const;

    // What the run on view is doing or how it ended, with the learner's guess held against it;
    // the model's rule before it has begun.
    QString infoText() const;
    // The stage header: the year or day reached, what the stage shows, and where its numbers
    // come from.
    QString stepLabel() const;
    QString stageTitle() const;
    QString exampleText() const;
    // "Эхлүүлэх", "Түр зогсоох", "Үргэлжлүүлэх" or "Дахин".
    QString actionText() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void goMode(PopMode mode);
    // Starts, pauses or continues the run; a finished run starts afresh.
    void action();
    // A fresh run of the mode on view, its settings and the guess picked kept.
    void resetRun();

    void setGrowth(const PopGrowthConfig::Change& change);  // a fresh run
    void setLevelGuess(PopLevel guess);

    void removeBuzzards();
    void returnBuzzards();
    void addBuzzards();
    void setPredGuess(PopPredGuess guess);

    void setCompete(const PopCompeteConfig::Change& change);  // a fresh run
    void setCompeteGuess(PopCompeteGuess guess);

    void setTakhi(bool takhi);     // a fresh herd or lake
    void setTakhiStart(int herd);  // a fresh herd
    void dzud();
    void transport();
    // The slider's value, snapped; the run goes on.
    void setQuota(double value);
    void setQuotaGuess(int tonnes);

    // One frame of the ticker (elapsed time since it started).
    void tick(platform::time::Micros elapsed);
    // One frame of dt seconds; a step that is not above 0 or is above 0.1 s counts as 1/60 s.
    void frame(double dt);
    // Model steps taken since the screen opened (all modes).
    int stepsTaken() const { return m_stepsTaken; }

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every change and every frame that stepped.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void switchMode(PopMode mode);
    void resetRunNow();
    void stepOnce();
    void onFinished();
    void sound(LabSound s);
    void redraw();

    QString growthInfo() const;
    QString predatorInfo() const;
    QString competeInfo() const;
    QString harvestInfo() const;

    SoundSink m_sounds;
    PopMode m_mode = PopMode::growth;
    bool m_running = false;

    PopGrowthConfig m_growth;
    std::vector<PopYear> m_years;
    std::optional<PopLevel> m_levelGuess, m_levelGuessAtStart;

    PopPredPrey m_pred;
    std::optional<PopPredGuess> m_predGuess, m_predGuessAtRemoval;

    PopCompeteConfig m_compete;
    std::vector<PopDay> m_days;
    std::optional<PopCompeteGuess> m_competeGuess, m_competeGuessAtStart;
    bool m_exclusionSeen = false;
    bool m_exclusionGuessed = false;
    bool m_coexistenceSeen = false;

    PopHarvest m_harvest;
    std::optional<int> m_quotaGuess, m_quotaGuessAtStart;
    std::set<int> m_heldQuotas, m_collapsedQuotas;
    // Computed once: the answer the quota task looks for.
    int m_sustainable = 0;

    BioTaskCycle m_tasks;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    platform::time::FixedStepper m_stepper;
    // The run was just started or continued: the next frame steps at once.
    bool m_stepNow = false;
    int m_stepsTaken = 0;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel::population
