#pragma once
// What the pollination screen holds while it is open: the four labs (the meadow run, the
// fertilisation steps, the pollen sugar lab and the seed dispersal), all kept across mode
// changes, their animation progress, and the five tasks on the shared task cycle. One frame
// loop advances only the lab of the mode on view; every frame that animates and every action
// ends in one rebuild that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/pollination/model/po_tasks.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::pollination {

// The body is narrower than 592: the compact layout with larger texts.
bool poCompact(double bodyWidth);

class PoController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;

    // Seconds each animation lasts.
    static constexpr double kRunSeconds = 4;
    static constexpr double kStepSeconds = 0.9;
    static constexpr double kGrowSeconds = 2.5;
    static constexpr double kSendSeconds = 3;
    // Turns of the meadow and strip phase per second.
    static constexpr double kPhaseRate = 0.4;

    // The catalogue slug chooses the start mode and view. Without a sink the sounds go to the
    // lab's player. With `ticking` the frame loop starts at once (tests and benches may call
    // tick() or frame() by hand instead).
    explicit PoController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~PoController() override;

    // ---- State ----
    PoMode mode() const { return m_mode; }
    double phase() const { return m_phase; }

    PoFlower flower() const { return m_flower; }
    PoAgent agent() const { return m_agent; }
    const std::optional<PoRun>& run() const { return m_run; }
    double runT() const { return m_runT; }
    bool running() const { return m_runT < 1; }
    // The last run once it has ended; none while it is under way.
    std::optional<PoRun> finishedRun() const { return running() ? std::nullopt : m_run; }

    bool sugarView() const { return m_sugarView; }
    const PoFertilisation& fertilisation() const { return m_fert; }
    const std::optional<PoStep>& animStep() const { return m_animStep; }
    double stepT() const { return m_stepT; }
    // The message of the last step tried (empty: none), and whether that step was refused.
    const QString& stepMessage() const { return m_stepMsg; }
    bool stepBad() const { return m_stepBad; }
    // The button just refused: the message begins with its label.
    bool isRefused(PoStep step) const;

    const PoSugarLab& sugar() const { return m_sugar; }
    const std::optional<int>& grownPercent() const { return m_grownPercent; }
    double growT() const { return m_growT; }
    bool growing() const { return m_growT < 1; }
    // The tube length of the percentage grown last, once its growth has ended.
    std::optional<int> grownLengthUm() const;

    PoSeed seed() const { return m_seed; }
    PoCarrier carrier() const { return m_carrier; }
    const std::optional<PoDispersal>& dispersal() const { return m_dispersal; }
    double sendT() const { return m_sendT; }
    bool flying() const { return m_sendT < 1; }
    bool landed() const { return m_dispersal && !flying(); }
    const PoSeedSet& paired() const { return m_paired; }

    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<PoTask> currentTask() const;
    PoCheck check(PoTask task) const;

    // With the tasks closed: the sentence of the mode on view, whether it tells of a good or a
    // poor outcome, and the further lines of its reading page (a finished run's trait effects).
    QString modeHint() const;
    bool hintGood() const;
    bool hintBad() const;
    QStringList hintMore() const;

    // Whether the lab on view is animating (the screen repaints only then).
    bool animating() const;

    // ---- Actions (each one checks the task and rebuilds) ----
    void setMode(PoMode mode);
    void setAgent(PoAgent agent);
    void setTrait(PoTrait trait, bool wind);
    void release();
    void step(PoStep step);
    void toggleDouble();
    void resetFert();
    void setSugarView(bool on);
    // Ignored while a growth runs.
    void setPercent(int percent);
    void grow();
    // Both ignored while a seed flies.
    void setSeed(PoSeed seed);
    void setCarrier(PoCarrier carrier);
    void send();

    // One frame of the ticker (elapsed time since it started).
    void tick(platform::time::Micros elapsed);
    // One frame of dt seconds; a step that is not above 0 or is above 0.1 s counts as 1/60 s.
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every change and every frame that animates.
    void rebuilt();

private:
    BioTaskHooks hooks();
    void enterTask(PoTask task);
    void restarted();
    void changed(const std::function<void()>& change);
    void sound(LabSound s);
    void redraw();
    void advancePhase(double dt);

    SoundSink m_sounds;
    PoMode m_mode = PoMode::pollinate;
    double m_phase = 0;

    PoFlower m_flower;
    PoAgent m_agent = PoAgent::bee;
    std::optional<PoRun> m_run;
    double m_runT = 1;

    bool m_sugarView = false;
    PoFertilisation m_fert;
    std::optional<PoStep> m_animStep;
    double m_stepT = 1;
    QString m_stepMsg;
    bool m_stepBad = false;

    PoSugarLab m_sugar;
    std::optional<int> m_grownPercent;
    double m_growT = 1;

    PoSeed m_seed = PoSeed::dandelion;
    PoCarrier m_carrier = PoCarrier::wind;
    std::optional<PoDispersal> m_dispersal;
    double m_sendT = 1;
    PoSeedSet m_paired;

    BioTaskCycle m_tasks;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

}  // namespace zirvel::pollination
