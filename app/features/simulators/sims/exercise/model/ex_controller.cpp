#include "app/features/simulators/sims/exercise/model/ex_controller.h"

#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

namespace {

ExActivity startingActivity(const QString& slug)
{
    return exSprintForSlug(slug) ? ExActivity::sprint : ExActivity::jog;
}

ExRun runFor(ExActivity activity, int durIndex, ExPerson person)
{
    const std::vector<int> durations = exDurations(activity);
    return ExRun(activity, durations[std::size_t(std::clamp(durIndex, 0, 2))], person);
}

double wrapped(double phase)
{
    return phase - std::floor(phase);
}

}  // namespace

double exStrideRate(ExActivity activity)
{
    switch (activity) {
    case ExActivity::rest:
        return 0;
    case ExActivity::walk:
        return 0.9;
    case ExActivity::jog:
        return 1.2;
    case ExActivity::fast:
        return 1.45;
    case ExActivity::sprint:
        break;
    }
    return 1.8;
}

ExController::ExController(const QString& slug, SoundSink sounds, bool ticking, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(exModeForSlug(slug))
    , m_activity(startingActivity(slug))
    , m_run(runFor(m_activity, m_durIndex, m_person))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.series.ding = [this] { m_sounds(LabSound::ding); };
    m_loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                         [this](double dt) { frame(dt); });
    if (ticking)
        m_loop->start();
}

ExController::~ExController() = default;

int ExController::duration() const
{
    return m_run.duration;
}

const ExPulseLab& ExController::lab(ExPerson person) const
{
    return person == ExPerson::trained ? m_labA : m_labB;
}

ExPulseLab& ExController::currentLab()
{
    return m_who == ExPerson::trained ? m_labA : m_labB;
}

ExActivity ExController::activityInForce() const
{
    return m_run.phase == ExPhase::exercise ? m_run.activity : ExActivity::rest;
}

std::optional<int> ExController::nextMinuteOf(ExPerson person) const
{
    const ExPulseLab& l = lab(person);
    if (person != m_who || !l.ran || l.minute > 8)
        return std::nullopt;
    return l.minute;
}

bool ExController::goalReached() const
{
    switch (m_mode) {
    case ExMode::exercise:
        return m_run.recoveredAt.has_value();
    case ExMode::pulse:
        return lab().recoveredMinute().has_value();
    case ExMode::muscle:
        break;
    }
    return m_cell.cleared > 0 && m_cell.lactic == 0;
}

// ---- Frames ----

void ExController::frame(double dt)
{
    switch (m_mode) {
    case ExMode::pulse: {
        ExPulseLab& lab = currentLab();
        const bool wasCounting = lab.counting;
        if (m_runCountdown > 0) {
            m_runCountdown = std::max(m_runCountdown - dt, 0.0);
            if (m_runCountdown == 0)
                lab.doRun();
        } else {
            lab.advance(dt);
        }
        if (wasCounting && !lab.counting)
            m_sounds(LabSound::ding);
        break;
    }
    case ExMode::muscle:
        if (!m_cell.working && m_cell.lactic < 1 && m_cell.events.empty()) {
            // Nothing moves on a resting, empty cell: no repaint, no task check.
            m_cell.time += dt;
            return;
        }
        m_cell.advance(dt);
        if (m_cell.lactic > 5 && m_cell.anaerobicCount > 2)
            m_sawLactic = true;
        break;
    case ExMode::exercise:
        if (m_playing) {
            const ExPlayStep s = m_player.advance(m_run, dt);
            if (s.stopped)
                saveTrial();
            if (s.done) {
                m_playing = false;
                m_sounds(LabSound::ding);
            }
            const double r = exStrideRate(activityInForce());
            m_stride = wrapped(m_stride + r * dt);
            m_distance += r * dt;
        }
        m_breath = wrapped(m_breath + dt * std::max(m_run.br / 60 * 1.5, 0.25));
        break;
    }
    evalTask();
    Q_EMIT frameDone();
}

// ---- Exercise ----

ExRun ExController::newRun() const
{
    return runFor(m_activity, m_durIndex, m_person);
}

void ExController::resetRun()
{
    m_playing = false;
    m_player.clear();
    m_run = newRun();
    m_trialSaved = false;
    m_lockedWhich.reset();
    m_lockedWhy.reset();
}

void ExController::saveTrial()
{
    if (m_trialSaved)
        return;
    m_trialSaved = true;
    m_trials.push_back(m_run.trial());
}

void ExController::action()
{
    switch (m_mode) {
    case ExMode::pulse:
        if (m_runCountdown > 0)
            return;
        if (!lab().counting)
            currentLab().startCount();
        break;
    case ExMode::muscle:
        m_cell.setWorking(!m_cell.working);
        break;
    case ExMode::exercise:
        if (m_playing) {
            m_playing = false;
            break;
        }
        if (m_run.phase == ExPhase::done)
            resetRun();
        if (m_run.phase == ExPhase::ready) {
            m_lockedWhich = m_guessWhich;
            m_lockedWhy = m_guessWhy;
            m_run.start();
        }
        m_player.begin();
        m_playing = true;
        break;
    }
    afterAction();
}

bool ExController::actionEnabled() const
{
    if (m_mode != ExMode::pulse)
        return true;
    const ExPulseLab& l = lab();
    return !l.counting && m_runCountdown == 0 && !(l.ran && l.minute > 8);
}

void ExController::setActivity(ExActivity activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    resetRun();
    afterAction();
}

void ExController::setDurIndex(int index)
{
    m_durIndex = std::clamp(index, 0, 2);
    resetRun();
    afterAction();
}

void ExController::setPerson(ExPerson person)
{
    m_person = person;
    resetRun();
    afterAction();
}

void ExController::setGuessWhich(ExGuessWhich which)
{
    m_guessWhich = which;
    afterAction();
}

void ExController::setGuessWhy(ExGuessWhy why)
{
    m_guessWhy = why;
    afterAction();
}

// ---- Muscle ----

void ExController::setOxygen(double o2)
{
    m_cell.o2 = std::isfinite(o2) ? std::clamp(o2, 0.0, 1.0) : m_cell.o2;
    afterAction();
}

void ExController::resetCell()
{
    m_cell.reset();
    m_sawLactic = false;
    afterAction();
}

// ---- Pulse ----

void ExController::setWho(ExPerson person)
{
    if (lab().counting)
        return;
    m_who = person;
    afterAction();
}

bool ExController::canStartRun() const
{
    return lab().canRun() && !lab().counting && m_runCountdown == 0;
}

void ExController::startRun()
{
    if (!canStartRun())
        return;
    m_runCountdown = kExRunCountdown;
    afterAction();
}

bool ExController::canAutoCount() const
{
    const ExPulseLab& l = lab();
    return !l.counting && m_runCountdown == 0 && !(l.ran && l.minute > 8);
}

void ExController::autoCount()
{
    if (!canAutoCount())
        return;
    currentLab().autoCount();
    afterAction();
}

bool ExController::canResetLab() const
{
    return !lab().counting && m_runCountdown == 0;
}

void ExController::resetLab()
{
    if (!canResetLab())
        return;
    currentLab().reset();
    afterAction();
}

void ExController::tapBeat()
{
    if (!lab().counting)
        return;
    currentLab().tap();
    afterAction();
}

// ---- Modes and tasks ----

void ExController::goMode(ExMode mode)
{
    if (mode == m_mode)
        return;
    m_playing = false;
    m_mode = mode;
}

void ExController::setMode(ExMode mode)
{
    goMode(mode);
    afterAction();
}

void ExController::afterAction()
{
    evalTask();
    Q_EMIT changed();
}

std::optional<ExTask> ExController::currentTask() const
{
    const auto task = m_tasks.current();
    return task ? std::optional(ExTask(*task)) : std::nullopt;
}

ExTaskFields ExController::taskFields() const
{
    ExTaskFields f;
    f.activity = m_activity;
    f.person = m_person;
    f.run = &m_run;
    f.guessWhich = m_guessWhich;
    f.guessWhy = m_guessWhy;
    f.lockedWhich = m_lockedWhich;
    f.lockedWhy = m_lockedWhy;
    f.trials = &m_trials;
    f.cell = &m_cell;
    f.sawLactic = m_sawLactic;
    f.measured = &lab();
    f.labA = &m_labA;
    f.labB = &m_labB;
    return f;
}

std::optional<ExCheck> ExController::check() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return exCheckTask(*task, taskFields());
}

ExGuessOutcome ExController::guessOutcome() const
{
    return exGuessOutcome(taskFields());
}

void ExController::toggleTasks()
{
    if (m_tasks.toggle())
        enterTask();
    afterAction();
}

void ExController::nextTask()
{
    if (m_tasks.next())
        enterTask();
    afterAction();
}

void ExController::restartTasks()
{
    m_tasks.restart();
    enterTask();
    afterAction();
}

void ExController::enterTask()
{
    const auto task = currentTask();
    if (!task)
        return;
    goMode(exTaskMode(*task));
    if (*task == ExTask::debt && m_activity != ExActivity::sprint) {
        m_activity = ExActivity::sprint;
        m_durIndex = 1;
        resetRun();
    }
    if (*task == ExTask::threshold
        && !(m_person == ExPerson::untrained && m_activity != ExActivity::sprint)) {
        m_person = ExPerson::untrained;
        m_activity = ExActivity::jog;
        m_durIndex = 1;
        resetRun();
    }
}

void ExController::evalTask()
{
    const auto task = currentTask();
    if (task && !m_tasks.solved() && exCheckTask(*task, taskFields()).ok)
        m_tasks.solve();
}

quint64 ExController::layoutKey() const
{
    quint64 key = quint64(m_mode);
    key = key * 2 + (m_tasks.isOpen() ? 1 : 0);
    key = key * 8 + quint64(m_tasks.index());
    key = key * 2 + (m_tasks.solved() ? 1 : 0);
    key = key * 2 + (m_tasks.allDone() ? 1 : 0);
    key = key * 2 + (m_activity == ExActivity::sprint ? 1 : 0);
    return key;
}

}  // namespace zirvel::exercise
