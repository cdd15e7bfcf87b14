#pragma once
// What the digestion screen holds while it is open: the mode, the journey of the chosen meal,
// the what-if run of tsuivan with one factor off, the oesophagus experiment and the five tasks.
// Every control runs its change through one path; the task check follows each change and each
// frame. The frame loop runs for the whole life of the screen: it drives the stop animations,
// the glows and the bolus easing, the automatic wave and the animation phase the painters read,
// and announces a change on every frame.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/digestion/model/dg_model.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel {

inline constexpr double kDgStopSeconds = 2.4;      // a journey stop plays this long
inline constexpr double kDgRunStopSeconds = 0.9;   // a what-if stop plays this long
inline constexpr double kDgWaveSeconds = 0.9;      // between two squeezes of the wave
inline constexpr double kDgSqueezeGlowSeconds = 0.6;
inline constexpr double kDgPushGlowSeconds = 0.9;

// Mongolian source texts of the mode pills, in mode order.
const char* dgModeLabel(DgMode mode);
// The layout turns compact when the space is below 634.16 wide or 298.44 high.
bool dgCompactFor(double width, double height);
// Stage : controls weights of the body.
std::pair<int, int> dgBodyShares(DgMode mode, bool compact);

// A stop as the stage shows it: the stop, the factor switched off and the progress 0..1.
struct DgStageStop {
    DgStop stop;
    std::optional<DgOff> off;
    double progress = 0;
};

class DgController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The lesson's slug picks the start mode. Without a sink the sounds go to LabSfx. The frame
    // loop starts at once.
    explicit DgController(const QString& slug = {}, SoundSink sounds = {},
                          QObject* parent = nullptr);
    ~DgController() override;

    // ---- State ----
    DgMode mode() const { return m_mode; }
    double phase() const { return m_phase; }

    DgMeal meal() const { return m_meal; }
    const DgTrip& trip() const { return m_trip; }
    int station() const { return m_station; }
    double stationT() const { return m_stationT; }
    int reached() const { return m_reached; }

    std::optional<DgOff> off() const { return m_off; }
    std::optional<DgGuess> guess() const { return m_guess; }
    const std::optional<DgTrip>& missTrip() const { return m_missTrip; }
    int missStation() const { return m_missStation; }
    double missT() const { return m_missT; }
    bool running() const { return m_running; }
    bool ran() const { return m_ran; }
    // The run button needs a factor, a guess and no run playing.
    bool canRun() const { return m_off && m_guess && !m_running; }

    const DgPeri& peri() const { return m_peri; }
    double bolusAt() const { return m_bolusAt; }
    double squeezeGlow() const { return m_squeezeGlow; }
    double pushGlow() const { return m_pushGlow; }
    bool waveOn() const { return m_waveOn; }
    // The wave button needs the bolus still on its way.
    bool canWave() const { return !m_peri.arrived(); }

    // The stop the journey or what-if stage shows now.
    DgStageStop stageStop() const;

    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksFinished() const { return m_finished; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    // None while the tasks are off or all are done.
    std::optional<DgTask> currentTask() const;
    DgCheck check(DgTask task) const;

    // ---- Texts (translated) ----
    QString modeHint() const;
    bool hintGood() const;
    // "Даалгаврууд" (Tasks) while the tasks are off, else "Даалгавар {0}/5".
    QString taskPillText() const;

    // ---- Controls (each one change) ----
    void setMode(DgMode mode);
    void selectMeal(DgMeal meal);
    // The next button: on to the next stop, or from the end the same meal again.
    void advance();
    // Tapping the factor already off switches it back on.
    void setOff(DgOff factor);
    void setGuess(DgGuess guess);
    void runMissing();
    // Choosing a pose, even the one shown, starts the swallow again and stops the wave.
    void setPose(DgPose pose);
    void swallowAgain();
    void toggleWave();
    // A tap on ring 0..6 of the tube stops the wave and squeezes that ring.
    void tapRing(int ring);
    void toggleTasks();
    // The success button and the skip arrow: on to the next task, after the last to the end.
    void nextTask();
    void restartTasks();

    // One frame of the loop with its cleaned-up step time.
    void frame(double dt);

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& step);
    void sound(LabSound s) { m_sounds(s); }
    void resetJourney(DgMeal meal);
    void resetMissing();
    void resetPeri();
    void squeezeAt(int ring);
    void finishStation() { m_reached = std::max(m_reached, m_station); }
    void enterTask();
    void evalTask();

    SoundSink m_sounds;
    DgMode m_mode = DgMode::journey;
    double m_phase = 0;

    DgMeal m_meal = DgMeal::bread;
    DgTrip m_trip;
    int m_station = 0;
    double m_stationT = 0;
    int m_reached = -1;

    std::optional<DgOff> m_off;
    std::optional<DgGuess> m_guess;
    std::optional<DgTrip> m_missTrip;
    int m_missStation = 0;
    double m_missT = 0;
    bool m_running = false;
    bool m_ran = false;

    DgPeri m_peri;
    double m_bolusAt = 1;
    double m_squeezeGlow = 0;
    double m_pushGlow = 0;
    bool m_waveOn = false;
    double m_waveT = 0;

    TaskSeries m_tasks{kDgTaskCount};
    bool m_taskSolved = false;
    bool m_finished = false;

    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel
