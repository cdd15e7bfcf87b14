#pragma once
// What the membrane screen holds while it is open: the diffusion run, the two cells in their salt
// solution and the potato experiment, all kept alive across tab switches. One frame loop drives
// whichever tab needs it: diffusion while it plays, osmosis always, the potato tab only during
// the 1.4 s reweighing. Painters read the models on every frame; live texts change on the slow
// beat (every 0.1 s of frames); actions and the reweighing frames rebuild the screen.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::membrane {

enum class BmTab { diffusion, osmosis, potato };

// The tab a catalogue slug opens: "diffuz", then "osmos", then "toms"; diffusion otherwise.
BmTab bmTabForSlug(const QString& slug);
// The narrow layout: a finite width below 792.
bool bmCompactFor(double width);

// Seconds the reweighing animation lasts.
inline constexpr double kBmWeighSeconds = 1.4;
// The beat of the live texts and the chart.
inline constexpr double kBmSlowSeconds = 0.1;
inline constexpr double kBmDefaultGuess = 0.45;

class BmController {
public:
    // Without a sink the sounds go to the lab's player. With `ticking` the frame loop runs
    // whenever the open tab needs it (tests and benches may drive frame() by hand instead).
    explicit BmController(const QString& slug = {}, BioSoundSink sounds = {}, bool ticking = true);
    ~BmController();
    BmController(const BmController&) = delete;
    BmController& operator=(const BmController&) = delete;

    // ---- State ----
    BmTab tab() const { return m_tab; }
    bool compact() const { return m_compact; }
    const BmDiffusion& diffusion() const { return m_diff; }
    bool running() const { return m_running; }
    const BmPlantCell& plant() const { return m_plant; }
    const BmRedCell& redCell() const { return m_rbc; }
    double pct() const { return m_pct; }
    double osmoTime() const { return m_osmoTime; }
    int seed() const { return m_seed; }
    const BmPotatoRun& potatoRun() const { return m_run; }
    int stage() const { return m_stage; }
    double weighT() const { return m_weighT; }
    double guess() const { return m_guess; }
    std::optional<bool> result() const { return m_result; }
    // Reweighed and the animation over: the curve, the marker and the check are live.
    bool weighed() const { return m_stage == 2 && m_weighT >= 1; }
    bool animatingPotato() const { return m_tab == BmTab::potato && m_stage == 2 && m_weighT < 1; }
    // Whether the frame loop should run now, and whether it does.
    bool tickerWanted() const;
    bool tickerOn() const { return m_tickerOn; }
    // Counters the painters (every frame) and the live texts and chart (slow beat) repaint on.
    int frames() const { return m_frames; }
    int slowBeats() const { return m_slowBeats; }
    // Whether the frame being shown ends on a slow beat (asked while painting it).
    bool slowBeatDue() const { return m_slowBeatDue; }

    // ---- Actions ----
    void setTab(BmTab tab);
    // Diffusion: the counts and the kinds restart the run; temperature and pores change it from
    // the next frame on. Re-choosing the same kind restarts too.
    void setKinds(BmKinds kinds);
    void setLeft(double count);
    void setRight(double count);
    void setTempC(double tempC);
    void setPores(double pores);
    void toggleRunning();
    // Restarts the run and plays it, even when it was paused.
    void restartDiffusion();
    // Osmosis: the salt in tenths of a percent; the cells relax from where they are.
    void setPct(double pct);
    // A fresh red cell after a burst; it may burst (and pop) again.
    void newCell();
    // Potato: weigh and put in (stage 1), wait and reweigh (stage 2, animated).
    void potatoStep();
    // A new run from stage 0 with the next seed, at any time.
    void potatoRedo();
    // A press or drag on the graph at concentration c; ignored until reweighed.
    void pressGraph(double c);
    // Checks the guess against the run's crossing (ding when right, hiss when not); only once
    // reweighed.
    void check();

    // The width the screen is given (no rebuild; the layout pass sets it).
    void setViewWidth(double width);

    // One frame of real time, already cleaned up (a first, stalled or jumping frame is 1/60 s).
    void frame(double dt);

    std::function<void()> onRebuild;
    std::function<void()> onFrame;
    std::function<void()> onSlow;

private:
    void syncTicker();
    void rebuild();
    void diffChange(const std::function<void()>& change, bool reset);

    BioSoundSink m_sounds;
    BmTab m_tab = BmTab::diffusion;
    bool m_compact = false;
    BmDiffusion m_diff;
    bool m_running = true;
    BmPlantCell m_plant;
    BmRedCell m_rbc;
    double m_pct = 0.9;
    double m_osmoTime = 0;
    bool m_popped = false;
    int m_seed = 1;
    BmPotatoRun m_run;
    int m_stage = 0;
    double m_weighT = 0;
    double m_guess = kBmDefaultGuess;
    std::optional<bool> m_result;
    double m_slowAcc = 0;
    int m_frames = 0;
    int m_slowBeats = 0;
    bool m_slowBeatDue = false;
    bool m_tickerOn = false;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::membrane
