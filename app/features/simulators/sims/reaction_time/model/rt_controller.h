#pragma once
// What the reaction-time screen holds while it is open: the measuring cycle of a try (wait, drop,
// fall, catch or miss), the quick set and the fair test with its set-up and analysis, the signal
// path's animation, the help card and the five tasks on the shared task cycle. Every try is timed
// on an injected stopwatch from the moment the first frame showing the released ruler has been
// drawn to the press, never from frame times; only the distractor clock and the path animation
// step with the frame loop. The loop runs only while something moves.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/reaction_time/model/rt_model.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace platform::app {
class RandomSource;
}
namespace platform::time {
class FrameLoop;
}

namespace zirvel::reaction_time {

enum class RtPhase { idle, waiting, falling, shown };
// Whose mean a stepper sets: the quick set's, or a fair test condition's.
enum class RtMeanOf { quick, first, second };

// The body is laid out compact below this width.
inline constexpr double kRtCompactBelow = 592;

// What the lab reads from outside; each has the app's own when left empty.
struct RtEnv {
    // Microseconds of a monotonic clock (the app: platform::time::monotonicUs).
    std::function<platform::time::Micros()> stopwatch;
    // The waits' source (the app: platform::app::unseededRandom()).
    platform::app::RandomSource* random = nullptr;
    // Runs the callback once after the next frame has been drawn (the screen: the engine's
    // frameDrawn). Without one the stamp is taken at once.
    std::function<void(std::function<void()>)> afterFrameDrawn;
    BioSoundSink sounds;
    // Whether the app may make sounds (the app: platform::media::soundAllowed()).
    std::function<bool()> soundOk;
    // Without it no frame loop runs (tests and benches call frame() by hand).
    bool ticking = true;
};

// The stage button under the stage.
struct RtStageButton {
    QString label;
    const char* key;  // "rt-start", "rt-new-set", "rt-new-fair"
    bool start;       // the yellow start button with the play icon
};

class RtController : public QObject {
    Q_OBJECT
public:
    explicit RtController(const QString& slug = {}, RtEnv env = {});
    ~RtController() override;

    // ---- Measuring ----
    int mode() const { return m_mode; }
    RtPhase phase() const { return m_phase; }
    bool released() const { return m_released; }
    bool caught() const { return m_caught; }
    double fallCm() const { return m_fallCm; }
    bool stamped() const { return m_dropAt.has_value(); }
    const std::optional<QString>& message() const { return m_msg; }
    const std::optional<RtTrial>& lastTrial() const { return m_lastTrial; }
    bool lastSound() const { return m_lastSound; }
    double distractT() const { return m_distractT; }
    double delay() const { return m_delay; }
    long long frameCount() const { return m_frame; }
    bool tickerRunning() const { return m_tickerOn; }
    bool compact() const { return m_compact; }

    const std::vector<RtTrial>& quickTrials() const { return m_quickTrials; }
    const std::vector<RtTrial>& trials(int condition) const { return condition == 0 ? m_trialsA : m_trialsB; }

    bool fairMeasuring() const { return m_mode == kRtFairMode && m_fairStep == 2; }
    bool soundCond() const;
    bool distractOn() const;
    bool canMeasure() const;
    double stageTop() const;

    // ---- Fair test set-up ----
    std::optional<RtFactor> factor() const { return m_factor; }
    int fairStep() const { return m_fairStep; }
    const std::vector<std::optional<RtRole>>& roles() const { return m_roles; }
    const std::optional<std::set<int>>& varWrong() const { return m_varWrong; }
    bool soundOk() const;
    std::vector<RtFactor> offeredFactors() const;
    bool canCheckVars() const;
    bool varsRight() const { return m_varWrong && m_varWrong->empty(); }

    // ---- Analysis ----
    const std::vector<int>& strikes(RtMeanOf of) const;
    double mean(RtMeanOf of) const;
    const std::optional<RtCheck>& check(RtMeanOf of) const;
    std::optional<RtVerdict> verdict() const { return m_verdict; }
    bool quickAnalysis() const;
    bool fairAnalysis(int condition) const;
    bool fairMeansOk() const;
    RtVerdict verdictTruth() const;
    std::optional<bool> verdictOk() const;
    // A row of the data card reacts to taps.
    bool canStrike(RtMeanOf of, int index) const;

    // ---- Signal path ----
    bool pathOpen() const { return m_pathOpen; }
    bool pathReflex() const { return m_pathReflex; }
    double pathT() const { return m_pathT; }
    double pathProgress() const;
    bool pathViaEar() const { return m_lastSound && !m_pathReflex; }
    bool pathSeen(int route) const { return m_pathSeen[std::size_t(route & 1)]; }
    bool pathAnimating() const;
    std::optional<double> myMeanSec() const;

    bool helpOpen() const { return m_helpOpen; }

    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    // The current task's hint while it is not met (empty once met or after the fifth).
    QString taskHint() const;

    // ---- Texts of the stage ----
    QString trialChipText() const;
    // The second condition is being measured (the chip turns purple).
    bool secondCondition() const { return m_trialsA.size() >= kRtTriesPerSet; }
    // The large chip while measuring a fair test: the instruction, or the distractor's sum.
    QString conditionChipText() const;
    QString waitText() const;
    // "{0} см → ≈ {1} с" of the last catch; empty without one.
    QString lastText() const;
    RtStageButton stageButton() const;

    // ---- Texts of the analysis ----
    // The red badge of the fair means phase: the first condition whose check is not right.
    QString fairResultText() const;
    QString conclusionText() const;
    QString verdictResultText() const;
    QString verdictExplanation() const;
    // The lesson's times, after a right verdict on the signal factor (else empty).
    QString signalNote() const;
    QString pathTimesText() const;

    // ---- Actions ----
    void start();
    // A press anywhere on the stage card.
    void press();
    void newQuickSet();
    void newFair();
    void setMode(int mode);
    void openPath();
    void closePath();
    void setPathKind(int index);
    void replayPath();
    void setHelpOpen(bool open);

    void pickFactor(RtFactor factor);
    void setRole(int row, RtRole role);
    void varsBack();
    void checkVars();
    void startFair();

    void setMean(RtMeanOf of, double cm);
    void stepMean(RtMeanOf of, double step);
    // A held stepper button: steps every 90 ms until released.
    void holdMean(RtMeanOf of, double step);
    void releaseHold();
    bool holding() const { return m_holdTimer.isActive(); }
    void toggleStrike(RtMeanOf of, int index);
    void checkQuick();
    void checkFair();
    void chooseVerdict(RtVerdict verdict);

    // The width of the body (no redraw; the layout pass sets it).
    void setViewWidth(double width);

    // One frame: `dt` is the frame loop's cleaned-up step.
    void frame(double dt);

Q_SIGNALS:
    // After every change the screen shows.
    void rebuilt();
    // After every frame: the stage and the distractor chip repaint.
    void repainted();

private:
    BioTaskHooks hooks();
    BioTaskCheck checkTask(RtTask task) const;
    bool taskMet(RtTask task) const;
    // What the learner does next toward the task (the strip's and the page's hint while unmet).
    QString hintFor(RtTask task) const;
    double now() const;
    void drop();
    void miss();
    void record(const RtTrial& trial);
    void resetStage();
    void syncTicker();
    void sound(LabSound s);
    void redraw();
    std::vector<double> distances(RtMeanOf of) const;
    std::optional<RtCheck>& checkSlot(RtMeanOf of);

    RtEnv m_env;
    BioSoundSink m_sounds;
    platform::time::Micros m_clockStart = 0;

    int m_mode = kRtQuickMode;
    RtPhase m_phase = RtPhase::idle;
    double m_waitStart = 0;
    double m_delay = 2.0;
    std::optional<double> m_dropAt;
    int m_dropSerial = 0;
    bool m_released = false;
    double m_fallCm = 0;
    bool m_caught = false;
    std::optional<QString> m_msg;
    std::optional<RtTrial> m_lastTrial;
    bool m_lastSound = false;
    double m_distractT = 0;
    long long m_frame = 0;
    bool m_compact = false;
    bool m_tickerOn = false;

    std::vector<RtTrial> m_quickTrials;
    std::vector<RtTrial> m_trialsA;
    std::vector<RtTrial> m_trialsB;

    std::optional<RtFactor> m_factor;
    int m_fairStep = 0;
    std::vector<std::optional<RtRole>> m_roles;
    std::optional<std::set<int>> m_varWrong;

    std::vector<int> m_quickStrikes;
    double m_quickMean = 50;
    std::optional<RtCheck> m_quickCheck;
    std::array<std::vector<int>, 2> m_fairStrikes;
    std::array<double, 2> m_fairMeans{50, 50};
    std::array<std::optional<RtCheck>, 2> m_fairChecks;
    std::optional<RtVerdict> m_verdict;
    platform::time::Timer m_holdTimer;
    double m_heldValue = 0;

    bool m_pathOpen = false;
    bool m_pathReflex = false;
    double m_pathT = 0;
    std::array<bool, 2> m_pathSeen{false, false};

    bool m_helpOpen = false;

    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    platform::ui::AliveToken m_alive;
};

}  // namespace zirvel::reaction_time
