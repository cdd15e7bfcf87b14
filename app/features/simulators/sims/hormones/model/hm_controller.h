#pragma once
// What the hormones screen holds while it is open: the three modes' selections and runs, the
// thyroid loop, the notice and the five guided tasks on the shared task cycle. One frame loop
// drives the runs: a release spreads only while its mode is shown, the loop runs 20 steps a
// second (carrying the fraction of a step), a signal run plays 6 s; both go on in any mode.
// Every frame and every action ends in one rebuild that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::hormones {

// The strip's words with the tasks closed, and whether they tell of a success.
struct HmHint {
    QString text;
    bool success = false;
};

class HmController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug may open a mode and a task. Without a sink the sounds go to the lab's
    // player. With `ticking` the frame loop starts at once (tests and benches may drive frame()).
    explicit HmController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~HmController() override;

    // ---- State ----
    HmMode mode() const { return m_mode; }
    double clock() const { return m_clock; }
    bool compact() const { return m_compact; }
    std::optional<HmGland> gland() const { return m_gland; }
    std::optional<HmHormone> hormone() const { return m_hormone; }
    std::optional<HmOrgan> guessOrgan() const { return m_guessOrgan; }
    const std::optional<HmRelease>& release() const { return m_release; }
    bool spreading() const { return m_release && m_release->spreading(); }
    // Hormones of finished releases, each once, in the order of first finish.
    const std::vector<HmHormone>& released() const { return m_released; }
    bool isReleased(HmHormone hormone) const;
    const HmLoop& loop() const { return m_loop; }
    const std::optional<HmLoopRun>& loopRun() const { return m_loopRun; }
    bool loopRunning() const { return m_loopRun && !m_loopRun->finished(); }
    std::optional<HmDir> tshGuess() const { return m_tshGuess; }
    std::optional<HmDir> t4Guess() const { return m_t4Guess; }
    const std::optional<HmSignalRun>& signalRun() const { return m_signalRun; }
    bool signalRunning() const { return m_signalRun && !m_signalRun->finished(); }
    std::optional<HmFirst> firstGuess() const { return m_firstGuess; }
    const HmTaskState& taskState() const { return m_taskState; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }

    HmHint hint() const;
    // The reading page's paragraphs after the hint.
    QStringList hintMore() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void setMode(HmMode mode);
    void selectGland(HmGland gland);
    void selectHormone(HmHormone hormone);
    void selectGuess(HmOrgan organ);
    void releaseNow();
    void setIodine(bool on);
    void setFeedback(bool on);
    void setTshGuess(HmDir dir);
    void setT4Guess(HmDir dir);
    void runLoop();
    void resetLoop();
    void setFirstGuess(HmFirst first);
    void send();

    // The width the screen is given: compact below 792 (no rebuild; the layout pass sets it).
    void setViewWidth(double width);

    // One frame of real time, cleaned up by the frame loop.
    void frame(double dt);

Q_SIGNALS:
    // After every frame and every change the screen shows.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void setupTask(HmTask task);
    HmCheck check(HmTask task);
    void finishRelease();
    void finishLoop();
    void finishSignal();
    void sound(LabSound s);

    SoundSink m_sounds;
    double m_clock = 0;
    HmMode m_mode = HmMode::targets;
    std::optional<HmGland> m_gland;
    std::optional<HmHormone> m_hormone;
    std::optional<HmOrgan> m_guessOrgan;
    std::optional<HmRelease> m_release;
    std::vector<HmHormone> m_released;
    HmLoop m_loop;
    std::optional<HmLoopRun> m_loopRun;
    std::optional<HmDir> m_tshGuess;
    std::optional<HmDir> m_t4Guess;
    double m_stepCarry = 0;
    std::optional<HmSignalRun> m_signalRun;
    std::optional<HmFirst> m_firstGuess;
    HmTaskState m_taskState;
    bool m_compact = false;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loopTicker;
};

}  // namespace zirvel::hormones
