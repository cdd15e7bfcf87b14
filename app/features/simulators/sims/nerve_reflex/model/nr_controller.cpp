#include "app/features/simulators/sims/nerve_reflex/model/nr_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"

#include <algorithm>

namespace zirvel::nerve_reflex {

namespace {

using namespace bio_names;

constexpr double kStepAnimSeconds = 0.9;
constexpr double kBackAnimSeconds = 1.6;

}  // namespace

bool nrCompact(double bodyWidth)
{
    return bodyWidth < kNrCompactBelow;
}

NrController::NrController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::nerveReflex, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] {
            if (onRebuild)
                onRebuild();
        });
    m_taskState.synapse = &m_synapse;
    m_taskState.race = &m_race;
    const NrStart start = nrStartForSlug(slug);
    m_mode = start.mode;
    m_stim = start.stim;
    m_tasks.start(start.task ? std::optional<int>(int(*start.task)) : std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

NrController::~NrController() = default;

BioTaskHooks NrController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { setupTask(NrTask(task)); };
    hooks.check = [this](int task) {
        const NrTask t = NrTask(task);
        m_taskState.chainCheck = m_chainCheck;
        const NrCheck c = nrCheckTask(t, m_taskState);
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return nrTaskText(NrTask(task)); };
    hooks.success = [](int task) { return nrTaskSuccess(NrTask(task)); };
    return hooks;
}

void NrController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void NrController::setViewWidth(double width)
{
    m_compact = nrCompact(width);
}

bool NrController::assembling() const
{
    return m_mode == NrMode::arc && m_tasks.current() == int(NrTask::assemble) && !m_tasks.taskDone();
}

bool NrController::inChain(NrPart part) const
{
    return std::find(m_chain.begin(), m_chain.end(), part) != m_chain.end();
}

// ---- Tasks ----

void NrController::setupTask(NrTask task)
{
    m_mode = nrTaskMode(task);
    if (task == NrTask::assemble)
        m_stim = NrStimulus::knee;
    else if (task == NrTask::whichFirst || task == NrTask::cutMotor)
        m_stim = NrStimulus::hot;
    resetArc(false);
    m_chain.clear();
    m_chainCheck.reset();
    if (task == NrTask::synapse) {
        m_synapse.setSubstance(NrSubstance::none);
        m_synapse.sentBack = false;
        m_synText.reset();
        m_backAnim.reset();
    }
    if (task == NrTask::race)
        m_race.stop();
}

void NrController::resetArc(bool keepCut)
{
    m_arcRun.reset();
    m_arcRunning = false;
    if (!keepCut)
        m_cut.reset();
    m_lossGuess.reset();
    m_firstGuess.reset();
    m_taskState.ran = false;
}

// ---- Frame ----

void NrController::frame(double dt)
{
    // The frame loop already substitutes 1/60 s for a first, stalled or jumping step; a step
    // handed in directly is cleaned the same way.
    if (!(dt > 0) || dt > 0.1)
        dt = 1.0 / 60;
    bool moved = false;
    if (m_arcRunning && m_arcRun) {
        m_arcRun->time += dt;
        if (m_arcRun->time >= m_arcRun->endTime())
            finishRun();
        moved = true;
    }
    if (m_synPulse < 1) {
        m_synPulse = std::min(1.0, m_synPulse + dt / kStepAnimSeconds);
        moved = true;
    }
    if (m_backAnim && *m_backAnim < 1) {
        m_backAnim = std::min(1.0, *m_backAnim + dt / kBackAnimSeconds);
        moved = true;
    }
    if (m_mode == NrMode::synapse && (m_synapse.blockedAt == NrSynStep::clear || m_synapse.fired())) {
        m_synClock += dt;
        moved = true;
    }
    if (m_race.running) {
        m_race.advance(dt);
        moved = true;
    }
    if (moved)
        m_tasks.ticked(true);
}

void NrController::finishRun()
{
    m_arcRunning = false;
    m_taskState.ran = true;
    m_taskState.stimulus = m_stim;
    m_taskState.cut = m_cut;
    m_taskState.lossGuess = m_cut ? m_lossGuess : std::nullopt;
    m_taskState.firstGuess = m_cut ? std::nullopt : m_firstGuess;
    if (const std::optional<NrVerdict> v = nrRunVerdict(m_stim, m_cut, m_lossGuess, m_firstGuess))
        m_tasks.showNotice(v->text, v->good);
}

// ---- Actions ----

void NrController::setMode(NrMode mode)
{
    m_tasks.changed([&] {
        m_mode = mode;
        // A mode change halts a running race where it is.
        m_race.running = false;
    });
}

void NrController::selectStim(NrStimulus stim)
{
    m_tasks.changed([&] {
        m_stim = stim;
        const std::vector<NrPart> parts = nrCuttable(stim);
        if (m_cut && std::find(parts.begin(), parts.end(), *m_cut) == parts.end())
            m_cut.reset();
        resetArc();
    });
}

void NrController::selectCut(std::optional<NrPart> part)
{
    m_tasks.changed([&] {
        const std::vector<NrPart> parts = nrCuttable(m_stim);
        if (part && std::find(parts.begin(), parts.end(), *part) == parts.end())
            return;
        m_cut = part;
        resetArc();
    });
}

void NrController::setLossGuess(NrLoss loss)
{
    m_tasks.changed([&] { m_lossGuess = loss; });
}

void NrController::setFirstGuess(NrFirst first)
{
    m_tasks.changed([&] { m_firstGuess = first; });
}

void NrController::startRun()
{
    m_arcRun = NrArcRun{m_stim, m_cut, 0};
    m_arcRunning = true;
    m_taskState.ran = false;
}

void NrController::stimulate()
{
    if (m_arcRunning)
        return;
    m_tasks.changed([&] {
        startRun();
        sound(LabSound::pop);
    });
}

void NrController::addPart(NrPart part)
{
    m_tasks.changed([&] {
        m_chainCheck.reset();
        if (inChain(part))
            m_tasks.showNotice(nrRepeatedPartText(part), false);
        else if (int(m_chain.size()) < kNrChainMax)
            m_chain.push_back(part);
    });
}

void NrController::undoPart()
{
    m_tasks.changed([&] {
        m_chainCheck.reset();
        if (!m_chain.empty())
            m_chain.pop_back();
    });
}

void NrController::checkChain()
{
    m_tasks.changed([&] {
        const NrChainCheck check = nrCheckChain(m_chain);
        m_chainCheck = check;
        if (check == NrChainCheck::ok) {
            // A right arc plays at once as a knee jerk, without a sound.
            m_stim = NrStimulus::knee;
            m_cut.reset();
            startRun();
        } else {
            m_tasks.showNotice(nrChainText(check), false);
        }
    });
}

void NrController::startRace()
{
    if (m_race.running)
        return;
    m_tasks.changed([&] {
        m_race.start();
        sound(LabSound::pop);
    });
}

void NrController::setStrength(NrStrength strength)
{
    m_tasks.changed([&] {
        m_race.strength = strength;
        m_race.stop();
    });
}

void NrController::setLane(int lane, std::optional<bool> thick, std::optional<bool> myelin)
{
    if (lane < 0 || lane > 1)
        return;
    m_tasks.changed([&] {
        NrAxon& axon = m_race.axons[size_t(lane)];
        if (thick)
            axon.thick = *thick;
        if (myelin)
            axon.myelin = *myelin;
        m_race.stop();
    });
}

void NrController::synStep(NrSynStep step)
{
    m_tasks.changed([&] {
        m_backAnim.reset();
        const NrSynResult result = m_synapse.tryStep(step);
        m_synText = result.text;
        if (result.kind == NrSynTry::done) {
            m_synPulse = 0;
            m_synClock = 0;
            sound(LabSound::bubble);
            return;
        }
        if (result.kind == NrSynTry::blocked)
            m_synPulse = 1;
        if (m_tasks.tasksOn())
            m_tasks.showNotice(result.text, false);
    });
}

void NrController::setSubstance(NrSubstance substance)
{
    m_tasks.changed([&] {
        m_synapse.setSubstance(substance);
        if (substance == NrSubstance::none)
            m_synText.reset();
        else
            m_synText = bioTextArgs(src("{0} Импульсийг алхам алхмаар дамжуулж үз."), {nrSubstanceNote(substance)});
        m_backAnim.reset();
        m_synPulse = 1;
    });
}

void NrController::synReset()
{
    m_tasks.changed([&] {
        m_synapse.reset();
        m_synText.reset();
        m_backAnim.reset();
        m_synPulse = 1;
    });
}

void NrController::sendBack()
{
    m_tasks.changed([&] {
        m_synText = bioText(m_synapse.sendBackward());
        m_backAnim = 0.0;
    });
}

std::vector<double> NrController::lanePositions(int lane) const
{
    std::vector<double> out;
    if (!m_race.running && !m_race.done)
        return out;
    for (int k = 0; k < m_race.impulses(); ++k)
        if (const std::optional<double> x = m_race.position(lane, k))
            out.push_back(*x);
    return out;
}

bool NrController::laneArrived(int lane) const
{
    return (m_race.running || m_race.done) && m_race.fires() && m_race.arrived(lane);
}

double NrController::curveProgress() const
{
    if (!m_race.running && !m_race.done)
        return 0;
    return std::clamp(m_race.time / 1.5, 0.0, 1.0);
}

// ---- Words ----

NrHint NrController::hint() const
{
    if (m_mode == NrMode::synapse)
        return {m_synText ? *m_synText : m_synapse.status(), m_synapse.complete()};
    if (m_mode == NrMode::speed) {
        if (m_race.done) {
            QString text = nrRaceText(m_race);
            if (m_race.strength == NrStrength::strong)
                text += bioText(src(" Хүчтэй цочрол ижил хэмжээтэй 2 импульс үүсгэлээ — том биш, олон."));
            return {text, m_race.fires()};
        }
        if (m_race.running)
            return {bioText(src("Импульс аксоны дагуу явж байна.")), false};
        return {bioText(src("Хоёр аксоны зузаан, миелиныг сонгоод «Импульс илгээх» дар. Аль нь түрүүлэх вэ?")),
                false};
    }
    if (m_arcRun && !m_arcRunning)
        return {nrResultText(m_stim, m_cut), true};
    if (m_arcRun) {
        // The eye's reflex turns in the brainstem, the others' in the spinal cord.
        return {m_stim == NrStimulus::light
                    ? bioText(src("Импульс нумаар явж байна: тархины багана хүртэл, буцаад эффектор руу."))
                    : bioText(src("Импульс нумаар явж байна: нугас хүртэл, буцаад эффектор руу.")),
                false};
    }
    if (!m_cut)
        return {bioText(src("Цочролоо сонгоод «Цочроох» дар. Импульс хүний биеийн зураг ба бүдүүвч дээр "
                            "зэрэг явна.")),
                false};
    return {bioText(src("Тасалсан хэсгээс цааш импульс явахгүй. Юу алга болохыг таамаглаад «Цочроох» дар.")),
            false};
}

std::vector<NrResultChip> NrController::results() const
{
    std::vector<NrResultChip> chips;
    if (!m_arcRun || assembling())
        return chips;
    const NrArcRun& run = *m_arcRun;
    int n = 0;
    for (bool movement : nrEventOrder(run.stimulus, run.cut)) {
        const double at = movement ? nrMovementTime(run.stimulus) : nrBrainTime(run.stimulus);
        if (run.time < at)
            continue;
        const QString text = movement ? nrMovementText(run.stimulus, true) : nrFeelingText(run.stimulus, true);
        chips.push_back({QString::number(++n) + QStringLiteral(" · ") + text, movement, false});
    }
    if (run.finished()) {
        const NrOutcome o = run.outcome();
        if (!o.movement)
            chips.push_back({nrMovementText(run.stimulus, false), true, true});
        if (!o.feeling)
            chips.push_back({nrFeelingText(run.stimulus, false), false, true});
    }
    return chips;
}

}  // namespace zirvel::nerve_reflex
