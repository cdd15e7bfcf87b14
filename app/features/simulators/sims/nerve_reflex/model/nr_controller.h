#pragma once
// What the nerve reflex screen holds while it is open: the mode, the arc's stimulus, cut,
// predictions and run, the learner's assembled knee arc, the synapse and the race with their
// animations, the notice and the five guided tasks on the shared task cycle. One frame loop
// drives the run (0.9 s for a synapse step, 1.6 s for a send-back, the synapse clock and the
// race); a frame on which nothing moved neither checks the task nor redraws. Every action ends
// in one redraw that has checked the current task first.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::nerve_reflex {

// The strip's words with the tasks closed, and whether they tell of a success.
struct NrHint {
    QString text;
    bool success = false;
};

// One result chip over the body picture.
struct NrResultChip {
    QString text;
    bool movement;   // key "nr-res-move", else "nr-res-feel"
    bool missing;    // the red dot of an event that did not happen
};

// The body is laid out compact below this width (the stage and the card share 61 : 37, else 68 : 30).
inline constexpr double kNrCompactBelow = 592;
bool nrCompact(double bodyWidth);

class NrController {
public:
    using SoundSink = std::function<void(LabSound)>;
    // The catalogue slug may open a mode and a task. Without a sink the sounds go to the lab's
    // player. With `ticking` the frame loop starts at once (tests and benches may drive frame()).
    explicit NrController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~NrController();
    NrController(const NrController&) = delete;
    NrController& operator=(const NrController&) = delete;

    // ---- State ----
    NrMode mode() const { return m_mode; }
    bool compact() const { return m_compact; }
    NrStimulus stim() const { return m_stim; }
    std::optional<NrPart> cut() const { return m_cut; }
    std::optional<NrLoss> lossGuess() const { return m_lossGuess; }
    std::optional<NrFirst> firstGuess() const { return m_firstGuess; }
    const std::optional<NrArcRun>& arcRun() const { return m_arcRun; }
    bool arcRunning() const { return m_arcRunning; }
    const std::vector<NrPart>& chain() const { return m_chain; }
    std::optional<NrChainCheck> chainCheck() const { return m_chainCheck; }
    const NrSynapse& synapse() const { return m_synapse; }
    double synPulse() const { return m_synPulse; }
    std::optional<double> backAnim() const { return m_backAnim; }
    double synClock() const { return m_synClock; }
    const NrRace& race() const { return m_race; }
    // The last synapse message (a step's result, a substance's note, the send-back explanation).
    const std::optional<QString>& synText() const { return m_synText; }
    // "Шинэ импульс" empties the synapse: only worth it once a step is done or a substance blocked.
    bool synResetEnabled() const { return !m_synapse.completed.empty() || m_synapse.blockedAt.has_value(); }
    // The lane's impulses on the axon now (none unless the race runs or is done), and whether the
    // lane's impulse has reached the end.
    std::vector<double> lanePositions(int lane) const;
    bool laneArrived(int lane) const;
    // The voltage curve's traced share: the first 1.5 display seconds of a race.
    double curveProgress() const;
    const NrTaskState& taskState() const { return m_taskState; }
    BioTaskCycle& tasks() { return m_tasks; }
    const BioTaskCycle& tasks() const { return m_tasks; }
    // The assemble task is current, unmet, and the arc is shown: the panel shows the part bank.
    bool assembling() const;
    bool inChain(NrPart part) const;

    NrHint hint() const;
    // The chips of the run so far, in the order they appear (none while assembling).
    std::vector<NrResultChip> results() const;

    // ---- Actions (each one checks the task and redraws) ----
    void setMode(NrMode mode);
    void selectStim(NrStimulus stim);
    void selectCut(std::optional<NrPart> part);
    void setLossGuess(NrLoss loss);
    void setFirstGuess(NrFirst first);
    // Ignored while a run is under way.
    void stimulate();
    void addPart(NrPart part);
    void undoPart();
    void checkChain();
    // Speed: a lane or strength change stops the race back to idle.
    void startRace();
    void setStrength(NrStrength strength);
    void setLane(int lane, std::optional<bool> thick, std::optional<bool> myelin);
    // Synapse.
    void synStep(NrSynStep step);
    void setSubstance(NrSubstance substance);
    void synReset();
    void sendBack();

    // The width of the frame body: compact below 592 (no redraw; the layout pass sets it).
    void setViewWidth(double width);

    // One frame of real time, cleaned up by the frame loop.
    void frame(double dt);

    // Called after every redraw-worthy change.
    std::function<void()> onRebuild;

private:
    BioTaskHooks hooks();
    void setupTask(NrTask task);
    void resetArc(bool keepCut = true);
    void startRun();
    void finishRun();
    void sound(LabSound s);

    SoundSink m_sounds;
    NrMode m_mode = NrMode::arc;
    bool m_compact = false;
    NrStimulus m_stim = NrStimulus::hot;
    std::optional<NrPart> m_cut;
    std::optional<NrLoss> m_lossGuess;
    std::optional<NrFirst> m_firstGuess;
    std::optional<NrArcRun> m_arcRun;
    bool m_arcRunning = false;
    std::vector<NrPart> m_chain;
    std::optional<NrChainCheck> m_chainCheck;
    NrSynapse m_synapse;
    double m_synPulse = 1;
    std::optional<double> m_backAnim;
    double m_synClock = 0;
    std::optional<QString> m_synText;
    NrRace m_race;
    NrTaskState m_taskState;
    BioTaskCycle m_tasks;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::nerve_reflex
