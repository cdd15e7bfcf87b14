#pragma once
// What the carbon-cycle screen holds while it is open: three modes, each with its own run that
// keeps its progress when the learner leaves the mode and comes back. The cycle mode walks one
// atom by hand and runs ten years with the decomposer and photosynthesis switches; the balance
// mode runs a hundred years under the fuel, clearing and planting levers; the greenhouse mode
// shows the surface temperature for a gas level, a photon meeting a molecule, and two closed
// jars warming for twenty minutes. Five tasks with their hints run across the modes.
//
// Time comes from one frame loop: every frame's step is cleaned up (the first, a step not above
// 0 and one above 0.1 s count as 1/60 s) before it is gathered towards the next run step, so a
// hidden window never makes a run leap ahead. A cycle year takes 0.3 s, a balance year 0.06 s
// (at most two a frame) and a jar minute 0.3 s.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace platform::time {
class FrameLoop;
}

namespace zirvel {

inline constexpr double kCcCycleYearSeconds = 0.3;
inline constexpr double kCcBalanceYearSeconds = 0.06;
inline constexpr double kCcJarMinuteSeconds = 0.3;
inline constexpr double kCcMoveSeconds = 0.7;
inline constexpr double kCcPhotonSeconds = 2.4;
inline constexpr double kCcTempTau = 0.35;

// The reading page of the current task: a badge, one paragraph, the hint while it is not done,
// and the action's label (the action itself is the controller's taskPageAction()).
struct CcTaskPage {
    bool empty = true;
    QString badge;
    QString paragraph;
    std::optional<QString> hint;
    QString actionLabel;
};

class CcController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The slug of the catalogue record picks the mode and view the screen opens in. Without a
    // sink the sounds go to the lab's sound player. The frame loop starts at once.
    explicit CcController(const QString& slug = {}, SoundSink sounds = {},
                          QObject* parent = nullptr);
    ~CcController() override;

    // ---- State ----
    CcMode mode() const { return m_mode; }
    CcGhView view() const { return m_view; }
    bool running() const { return m_running; }
    bool started() const;
    bool finished() const;
    double interval() const;

    const CcAtom& atom() const { return m_atom; }
    std::optional<CcFlow> lastFlow() const { return m_lastFlow; }
    double moveT() const { return m_moveT; }
    bool noDecomposers() const { return m_noDecomposers; }
    bool noPhotosynthesis() const { return m_noPhotosynthesis; }
    CcLevers cycleLevers() const;
    const CcBox& cycleBox() const { return *m_cycleBox; }
    std::optional<CcStore> cycleGuess() const { return m_cycleGuess; }
    std::optional<CcStore> cycleGuessAtStart() const { return m_cycleGuessAtStart; }
    bool noDecRunDone() const { return m_noDecRunDone; }
    // The flows offered as the atom's next step: none while a run is under way or has run, or
    // while the atom is still hopping.
    std::vector<CcFlow> offeredFlows() const;
    // The atom may be sent back to the air: it has moved, and the cycle box is at year 0 and
    // not running.
    bool atomResetEnabled() const;

    const CcLevers& levers() const { return m_levers; }
    const CcBox& balanceBox() const { return *m_balanceBox; }
    std::optional<CcTrend> trendGuess() const { return m_trendGuess; }
    std::optional<CcTrend> trendGuessAtStart() const { return m_trendGuessAtStart; }
    int burnAtStart() const { return m_burnAtStart; }
    bool rose() const { return m_rose; }
    std::optional<int> stopYear() const { return m_stopYear; }
    std::optional<double> stopPpm() const { return m_stopPpm; }
    // The planting button shown selected: the lever or the share already planted, whichever
    // is larger; and whether a planting value may be chosen now.
    int plantShown() const;
    bool plantEnabled(int pct) const;

    CcGhg ghg() const { return m_ghg; }
    double shownTemp() const { return m_shownTemp; }
    bool sawNoGas() const { return m_sawNoGas; }
    CcMolecule molecule() const { return m_molecule; }
    std::optional<double> photonT() const { return m_photonT; }
    bool photonFlying() const { return m_photonT.has_value(); }
    int photonsSent() const { return m_photonsSent; }
    int photonsAbsorbed() const { return m_photonsAbsorbed; }
    std::optional<bool> lastAbsorbed() const { return m_lastAbsorbed; }
    double jarMinutes() const { return m_jarMinutes; }
    int jarTrial() const { return m_jarTrial; }
    const std::vector<int>& jarTrials() const { return m_jarTrials; }
    std::optional<CcJarGuess> jarGuess() const { return m_jarGuess; }
    std::optional<CcJarGuess> jarGuessAtStart() const { return m_jarGuessAtStart; }
    int guessedJarRuns() const { return m_guessedJarRuns; }
    // The lamp is lit while the jars warm, and at 0 or 20 minutes only while a run is on.
    bool lampOn() const;

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool allTasksDone() const { return m_allTasksDone; }
    bool isTaskDone(int task) const { return m_tasks.isSolved(task); }
    std::optional<CcTask> currentTask() const;
    // Done, and the hint while not done.
    std::pair<bool, std::optional<QString>> check(CcTask task) const;
    CcTaskPage taskPage() const;
    // "Даалгавар {0}/{1}" while the tasks are on, else "Даалгаврууд" (Tasks).
    QString taskChipText() const;

    // ---- Texts (translated) ----
    QString actionLabel() const;
    bool actionEnabled() const;
    QString infoText() const;
    QString guessTail(bool correct, const QString& label) const;
    // The store that grew most against its start in the cycle run (air, plants, soil, ocean;
    // ties to the earlier one).
    CcStore filledMost() const;

    // ---- Controls (each one change) ----
    void goMode(CcMode mode);
    void action();
    void resetRun();
    void setLevers(const CcLevers& levers);
    void setBurn(int burn) { setLevers(m_levers.copyWith(burn)); }
    void setClear(int clear) { setLevers(m_levers.copyWith(std::nullopt, clear)); }
    void setPlant(int pct) { setLevers(m_levers.copyWith(std::nullopt, std::nullopt, pct)); }
    void setTrendGuess(CcTrend trend);
    void toggleNoDecomposers();
    void toggleNoPhotosynthesis();
    void setCycleGuess(CcStore store);
    void moveAtom(CcFlow flow);
    void resetAtom();
    void setView(CcGhView view);
    void setGhg(CcGhg ghg);
    void setMolecule(CcMolecule molecule);
    void setJarGuess(CcJarGuess guess);
    void toggleTasks();
    void nextTask();
    void restartTasks();
    // What the task page's action does: next task, or restart once all are done.
    void taskPageAction();

    // One frame with its cleaned-up step time in seconds.
    void frame(double dt);

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& step);
    void start();
    void stepOnce();
    void onFinished();
    void evalTask();
    void goToTask();
    void sound(LabSound s) { m_sounds(s); }
    QString cycleInfo() const;
    QString balanceInfo() const;
    QString greenhouseInfo() const;

    SoundSink m_sounds;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    CcMode m_mode = CcMode::cycle;
    CcGhView m_view = CcGhView::earth;
    bool m_running = false;
    double m_acc = 0;

    CcAtom m_atom;
    std::optional<CcFlow> m_lastFlow;
    double m_moveT = 1;
    bool m_noDecomposers = false;
    bool m_noPhotosynthesis = false;
    std::unique_ptr<CcBox> m_cycleBox;
    std::optional<CcStore> m_cycleGuess;
    std::optional<CcStore> m_cycleGuessAtStart;
    bool m_noDecRunDone = false;

    CcLevers m_levers;
    std::unique_ptr<CcBox> m_balanceBox;
    std::optional<CcTrend> m_trendGuess;
    std::optional<CcTrend> m_trendGuessAtStart;
    int m_burnAtStart = 0;
    bool m_rose = false;
    std::optional<int> m_stopYear;
    std::optional<double> m_stopPpm;

    CcGhg m_ghg = CcGhg::natural;
    double m_shownTemp = 15;
    bool m_sawNoGas = false;
    CcMolecule m_molecule = CcMolecule::co2;
    std::optional<double> m_photonT;
    int m_photonsSent = 0;
    int m_photonsAbsorbed = 0;
    std::optional<bool> m_lastAbsorbed;
    double m_jarMinutes = 0;
    int m_jarTrial = 0;
    std::vector<int> m_jarTrials;
    std::optional<CcJarGuess> m_jarGuess;
    std::optional<CcJarGuess> m_jarGuessAtStart;
    int m_guessedJarRuns = 0;

    TaskSeries m_tasks{kCcTaskCount};
    bool m_taskDone = false;
    bool m_allTasksDone = false;
};

}  // namespace zirvel
