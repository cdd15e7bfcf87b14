#pragma once
// What the selection screen holds while it is open: the three populations and their frame flow,
// the five guided tasks on the shared task cycle, and the ticker, which runs only while a hunt,
// a fade, queued generations or the running dish need it. Every change checks the current task
// and then asks for one layout; a plain frame only raises the repaint signal of the trunk and the
// dish, and asks for a layout on a new whole second of the hunt or when a fade ends.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/selection/model/sl_flow.h"
#include "app/features/simulators/sims/selection/model/sl_tasks.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::selection {

// A tap catches the free moth nearest to it within 0.62 × the drawn moth's span; of two at the
// same distance the later one. `size` is the trunk's size in pixels. -1 when none is in reach.
int slMothAt(const SlMothPop& pop, QPointF tap, QSizeF size, double span);

class SlController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;

    // The slug chooses the first mode. Without a sink the sounds go to the lab's player; without
    // `ticking` no ticker is made (tests and benches call frame() themselves).
    explicit SlController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~SlController() override;

    // ---- State ----
    const SlFlow& flow() const { return m_flow; }
    SlMode mode() const { return m_flow.mode; }
    const SlMothPop& pop() const { return m_flow.pop; }
    const SlDish& dish() const { return m_flow.dish; }
    const SlHerd& herd() const { return m_flow.herd; }
    bool learnerHunts() const { return m_flow.iAmHunter; }
    bool hunting() const { return m_flow.hunting; }
    double huntLeft() const { return m_flow.huntLeft; }
    double fade() const { return m_flow.fade; }
    bool tickerRunning() const { return m_ticker && m_ticker->isActive(); }
    // How many times `repainted` was sent: on every frame and every change.
    quint64 repaints() const { return m_repaints; }

    bool canHunt() const { return !pop().extinct(); }
    bool canRunGens() const { return m_flow.gensLeft == 0 && !pop().extinct(); }
    bool canStepDay() const { return !dish().over() && !m_flow.dishRunning; }
    bool canReinfect() const { return dish().day > 0 && !dish().bacteria.empty(); }
    bool canBreed() const { return herd().canBreed(); }

    // ---- Tasks ----
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    std::optional<SlTask> currentTask() const;
    // The current task's check now; none without a current task.
    std::optional<SlCheck> check() const;

    // ---- Actions (each one checks the task and asks for a layout) ----
    void setMode(SlMode mode);

    void setUniform(bool uniform);  // a new herd from the next seed
    void resetHerd();
    void pickBest();
    void pickRandom();
    void toggleGoat(int index);
    void breed();

    void setCourse(SlCourse course);  // a new dish from the next seed
    void setFew(bool few);
    void resetDish();
    void reinfect();
    void stepDay();
    void runDish();

    void setBark(SlBark bark);  // the population stays
    void setLearnerHunts(bool learner);
    void setStart(SlMothStart start);  // a new population from the next seed
    void setBirds(double value);
    // The slider's value in percent.
    void setMutationPercent(double value);
    // A new population from the next seed, only for a new whole number.
    void setPopSize(double value);
    void resetMoths();
    // Starts the learner's hunt, or ends it and breeds the survivors.
    void huntAction();
    void runGens(int n);
    // A tap on the trunk during a hunt; the moth caught, or -1.
    int tapStage(QPointF tap, QSizeF size, double span);

    // One frame of the ticker (elapsed time since it started) / of dt seconds.
    void tick(platform::time::Micros elapsed);
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every change, a new second of the hunt and the end of a fade.
    void rebuilt();
    // On every frame and every change: the trunk, the dish and the hunt's time bar repaint.
    void repainted();

private:
    BioTaskHooks hooks();
    void changed(const std::function<void()>& change);
    void afterChange();
    void goToMode(SlMode mode);
    void syncTicker();
    void sound(LabSound s);
    void repaint();

    SoundSink m_sounds;
    SlFlow m_flow;
    BioTaskCycle m_tasks;
    quint64 m_repaints = 0;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
    std::unique_ptr<platform::time::Ticker> m_ticker;
    bool m_inChange = false;
    int m_changes = 0;
};

}  // namespace zirvel::selection
