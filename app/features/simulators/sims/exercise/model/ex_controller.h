#pragma once
// What the exercise screen holds while it is open: the run of exercise mode with the runner's
// gait and breath, the muscle cell, the pulse labs of A (trained) and B (untrained), the mode,
// the debt guesses and the five tasks.
//
// One frame loop drives everything; each frame's step is cleaned first (the first frame, a step
// not above 0, one above 0.1 s and NaN count as 1/60 s). Only the shown mode's model moves: the
// run waits outside exercise mode, the cell outside muscle mode, and in pulse mode only the lab
// of the person being measured. Every frame that moved something emits frameDone(); a frame of a
// resting muscle cell with nothing left to show emits nothing. Every action emits changed().
// The screen lays itself out again only when layoutKey() changes.
#include "app/features/simulators/sims/bio_common/model/task_strip.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/exercise/model/ex_lab.h"
#include "app/features/simulators/sims/exercise/model/ex_play.h"
#include "app/features/simulators/sims/exercise/model/ex_run.h"
#include "app/features/simulators/sims/exercise/model/ex_tasks.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::exercise {

// Seconds the pulse stage shows the 4-minute run before the lab's run is computed.
inline constexpr double kExRunCountdown = 1.5;

// Stride cycles per real second of the runner figure.
double exStrideRate(ExActivity activity);

class ExController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The slug picks the starting mode and whether the run is a sprint. Without a sink the dings
    // go to the lab's sound player. With `ticking` the frame loop starts at once (tests and
    // benches may drive frame() by hand instead).
    explicit ExController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true,
                          QObject* parent = nullptr);
    ~ExController() override;

    // ---- State ----
    ExMode mode() const { return m_mode; }
    ExPerson person() const { return m_person; }
    ExActivity activity() const { return m_activity; }
    int durIndex() const { return m_durIndex; }
    int duration() const;
    const ExRun& run() const { return m_run; }
    bool playing() const { return m_playing; }
    double stepCarry() const { return m_player.carry; }
    std::optional<ExGuessWhich> guessWhich() const { return m_guessWhich; }
    std::optional<ExGuessWhy> guessWhy() const { return m_guessWhy; }
    std::optional<ExGuessWhich> lockedWhich() const { return m_lockedWhich; }
    std::optional<ExGuessWhy> lockedWhy() const { return m_lockedWhy; }
    const std::vector<ExTrial>& trials() const { return m_trials; }
    double stride() const { return m_stride; }
    double breath() const { return m_breath; }
    double distance() const { return m_distance; }
    const ExCell& cell() const { return m_cell; }
    bool sawLactic() const { return m_sawLactic; }
    ExPerson who() const { return m_who; }
    const ExPulseLab& lab() const { return lab(m_who); }
    const ExPulseLab& lab(ExPerson person) const;
    double runCountdown() const { return m_runCountdown; }
    // The activity the runner shows: the run's while it exercises, else standing at rest.
    ExActivity activityInForce() const;
    // The minute of this person's row to be counted next (highlighted in the pulse table).
    std::optional<int> nextMinuteOf(ExPerson person) const;
    // The mode's goal was reached (the hint bar's green check).
    bool goalReached() const;

    // ---- Controls (each one emits changed()) ----
    void setMode(ExMode mode);
    // The main button.
    void action();
    bool actionEnabled() const;
    // Exercise mode: a different activity, duration or person stops the run and starts a fresh one.
    void setActivity(ExActivity activity);
    void setDurIndex(int index);
    void setPerson(ExPerson person);
    // Only the guesses copied when the run starts count.
    void setGuessWhich(ExGuessWhich which);
    void setGuessWhy(ExGuessWhy why);
    // Muscle mode: oxygen 0..1 (also while the cell works); "from the start" keeps the oxygen.
    void setOxygen(double o2);
    void resetCell();
    // Pulse mode. Changing the person is ignored while the current lab counts.
    void setWho(ExPerson person);
    void startRun();
    bool canStartRun() const;
    void autoCount();
    bool canAutoCount() const;
    void resetLab();
    bool canResetLab() const;
    // The "+1" of the wrist: counts only while the lab counts.
    void tapBeat();

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_tasks.solved(); }
    bool allTasksDone() const { return m_tasks.allDone(); }
    bool isTaskSolved(int task) const { return m_tasks.series.isSolved(task); }
    std::optional<ExTask> currentTask() const;
    std::optional<ExCheck> check() const;
    ExGuessOutcome guessOutcome() const;
    ExTaskFields taskFields() const;
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // What the screen's layout depends on: mode, task state and the exercise choices that
    // change the controls' rows. The values pushed every frame are not part of it.
    quint64 layoutKey() const;

    // One frame by hand, dt already cleaned (tests and benches without the frame loop).
    void frame(double dt);

Q_SIGNALS:
    void frameDone();
    void changed();

private:
    ExPulseLab& currentLab();
    ExRun newRun() const;
    void resetRun();
    void saveTrial();
    void goMode(ExMode mode);
    void enterTask();
    void evalTask();
    void afterAction();

    SoundSink m_sounds;
    ExMode m_mode = ExMode::exercise;
    ExPerson m_person = ExPerson::untrained;
    ExActivity m_activity = ExActivity::jog;
    int m_durIndex = 1;
    ExRun m_run;
    bool m_playing = false;
    ExPlayer m_player;
    std::optional<ExGuessWhich> m_guessWhich;
    std::optional<ExGuessWhy> m_guessWhy;
    std::optional<ExGuessWhich> m_lockedWhich;
    std::optional<ExGuessWhy> m_lockedWhy;
    std::vector<ExTrial> m_trials;
    bool m_trialSaved = false;
    double m_stride = 0;
    double m_breath = 0;
    double m_distance = 0;
    ExCell m_cell;
    bool m_sawLactic = false;
    ExPulseLab m_labA{ExPerson::trained};
    ExPulseLab m_labB{ExPerson::untrained};
    ExPerson m_who = ExPerson::untrained;
    double m_runCountdown = 0;
    TaskStrip m_tasks{kExTaskCount};
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::exercise
