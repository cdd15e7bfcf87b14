#pragma once
// What the homeostasis screen holds while it is open: the three models (body temperature, blood
// glucose, the feedback loop), the mode on show, the fast flags, a fast day in progress, the
// healthy reference body beside another body type, and the five guided tasks.
//
// One frame loop drives everything. Each frame's step is cleaned up first (the first frame, a
// step not above 0 and one above 0.1 s count as 1/60 s); only the model of the mode on show
// moves: body temperature and the loop 2 model minutes a second (10 when fast), glucose 5 (20
// when fast) and 90 while a fast day runs. The painters repaint on every frame (repainted());
// the widgets are rebuilt (rebuilt()) at once after an action or a task met, and otherwise at
// most every 0.2 s.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/homeostasis/model/hs_tasks.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::homeostasis {

inline constexpr double kHsThermoMinPerSecond = 2;
inline constexpr double kHsThermoFastFactor = 5;
inline constexpr double kHsGlucoseMinPerSecond = 5;
inline constexpr double kHsGlucoseFastMinPerSecond = 20;
inline constexpr double kHsFastingMinPerSecond = 90;
inline constexpr double kHsFastingMin = 720;
inline constexpr double kHsRebuildSeconds = 0.2;

// The reading page of the task strip: a title, one paragraph, the hint while the task is not
// met, and the label of its action (the action itself is taskPageAction()).
struct HsTaskPage {
    QString title;
    QString paragraph;
    std::optional<QString> hint;
    QString actionLabel;
};

class HsController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug picks the starting mode. Without a sink the sounds go to the lab's
    // sound player. The frame loop starts at once unless `ticking` is false (benches that drive
    // frames by hand).
    explicit HsController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true,
                          QObject* parent = nullptr);
    ~HsController() override;

    // ---- State ----
    HsMode mode() const { return m_mode; }
    const HsThermo& thermo() const { return m_thermo; }
    const HsThermo& loopLab() const { return m_loopLab; }
    const HsGlucose& glucose() const { return m_glucose; }
    const std::optional<HsGlucose>& glucoseRef() const { return m_glucoseRef; }
    HsStrength strength() const { return m_strength; }
    double fastingLeft() const { return m_fastingLeft; }
    bool fasting() const { return m_fastingLeft > 0; }
    double clock() const { return m_clock; }
    quint64 tick() const { return m_tick; }
    // The fast flag of the mode on show.
    bool fast() const;
    // The fast button is off while a fast day runs.
    bool fastEnabled() const { return !fasting(); }
    // "Хэвийн хурд" while fast, else "Хурдан ×4" (glucose) or "Хурдан ×5".
    QString fastLabel() const;
    // The bar's hint while the task strip is off.
    QString hintText() const;

    // ---- Actions (each one rebuilds) ----
    void setMode(HsMode mode);
    void toggleFast();
    void reset();
    // Body temperature.
    void setEnv(double celsius);  // whole degrees
    void setWind(HsWind wind);
    void setClothes(HsClothes clothes);
    void setActivity(HsActivity activity);
    void setHumid(bool humid);
    // The loop.
    void setDelay(double minutes);  // half minutes
    void setStrength(HsStrength strength);
    void setPositive(bool positive);
    void applyStimulus(HsStimulus stimulus);
    // Glucose.
    void eat(HsFood food);
    void run();
    void startFasting();
    void setBody(HsBody body);
    // The meal and drink buttons are off during a fast, the run button also while running.
    bool canEat() const { return !fasting(); }
    bool canRun() const { return !fasting() && m_glucose.runLeftMin <= 0; }

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool allDone() const { return m_allDone; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<HsTask> currentTask() const;
    std::optional<HsCheck> check() const;
    // The success notice shows on the stage: the current task is met and its mode is on show.
    bool showSuccess() const;
    // The all-done badge shows on the stage.
    bool showAllDone() const { return tasksOn() && m_allDone; }
    // "Даалгаврууд" (Tasks), or "Даалгавар {0}/{1}" while the strip is on.
    QString taskPillText() const;
    // The bar's badge: "✓" once all are done, else "2/5".
    QString taskBadgeText() const;
    // The bar's task line.
    QString taskLine() const;
    // The hint under the task line while the task is not met (none otherwise).
    std::optional<QString> taskHint() const;
    // "Дараагийн даалгавар ›", or "Дуусгах" on the last task.
    QString nextButtonLabel() const;
    HsTaskPage taskPage() const;
    void taskPageAction();
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // Drives one frame by hand (tests and benches without a ticker); dt is already cleaned up.
    void frame(double dt);

Q_SIGNALS:
    void repainted();
    void rebuilt();

private:
    void changed();
    void evalTask();
    void goToTaskMode();
    void sound(LabSound s);

    SoundSink m_sounds;
    HsMode m_mode = HsMode::thermo;
    double m_clock = 0;
    double m_sinceRebuild = 0;
    quint64 m_tick = 0;
    HsThermo m_thermo;
    bool m_thermoFast = false;
    HsThermo m_loopLab;
    HsStrength m_strength = HsStrength::medium;
    bool m_loopFast = false;
    HsGlucose m_glucose;
    std::optional<HsGlucose> m_glucoseRef;
    bool m_glucoseFast = false;
    double m_fastingLeft = 0;
    bool m_taskDone = false;
    bool m_allDone = false;
    TaskSeries m_tasks{kHsTaskCount};
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::homeostasis
