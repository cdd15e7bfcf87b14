#include "app/features/simulators/sims/heart_circulation/model/hc_controller.h"

#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <cmath>

namespace zirvel::heartcirc {

namespace {

constexpr int kLastTask = kHcTaskCount - 1;

std::uint64_t newPulseSeed(platform::app::RandomSource* seeds)
{
    platform::app::RandomSource& random = seeds ? *seeds : platform::app::unseededRandom();
    return std::uint64_t(random.nextInt(1048576));
}

}  // namespace

HcController::HcController(const QString& slug, platform::app::RandomSource* seeds,
                           SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(hcModeForSlug(slug))
    , m_pulse(newPulseSeed(seeds))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { m_sounds(LabSound::ding); };
    m_loopTicker = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loopTicker->start();
}

HcController::~HcController() = default;

void HcController::changed()
{
    evalTask();
    ++m_repaint;
    m_sinceBuild = 0;
    m_lastPulseFlags = {m_pulse.counting(), m_pulse.running()};
    Q_EMIT rebuilt();
    Q_EMIT repainted();
}

// ---- Frames ----

void HcController::frame(double dt)
{
    switch (m_mode) {
    case HcMode::pulse:
        m_animTime += dt;
        m_pulse.advance(dt);
        break;
    case HcMode::loop:
        m_animTime += dt;
        if (!m_loop.paused()) {
            m_loopHeart.setBpm(m_heart.bpm());
            m_loopHeart.advance(dt);
            m_loop.advance(dt, m_heart.bpm());
        }
        break;
    case HcMode::heart: {
        const double h = m_slow ? dt * kHcSlowFactor : dt;
        m_heart.advance(h);
        m_animTime += h;
        break;
    }
    }
    ++m_repaint;
    m_sinceBuild += dt;
    const bool wasSolved = m_taskSolved;
    evalTask();
    const std::pair<bool, bool> flags{m_pulse.counting(), m_pulse.running()};
    const bool flagsChanged = flags != m_lastPulseFlags;
    m_lastPulseFlags = flags;
    Q_EMIT repainted();
    if (m_sinceBuild >= kHcRebuildSeconds || wasSolved != m_taskSolved || flagsChanged) {
        m_sinceBuild = 0;
        Q_EMIT rebuilt();
    }
}

// ---- Actions ----

void HcController::setMode(HcMode mode)
{
    m_mode = mode;
    m_tappedChamber.reset();
    m_pickedSeg.reset();
    changed();
}

void HcController::setBpm(double bpm)
{
    m_heart.setBpm(std::round(bpm / 5) * 5);
    changed();
}

void HcController::reset()
{
    switch (m_mode) {
    case HcMode::pulse:
        m_pulse.sit();
        m_pulse.clearResults();
        break;
    case HcMode::loop:
        m_heart.setBpm(kHcRestBpm);
        m_loop.restartDrop();
        m_pickedSeg.reset();
        break;
    case HcMode::heart:
        m_heart.reset();
        m_slow = false;
        m_tappedChamber.reset();
        break;
    }
    changed();
}

void HcController::toggleValve(HcValve valve)
{
    m_heart.setFaulty(m_heart.faulty() == valve ? std::nullopt : std::optional(valve));
    changed();
}

void HcController::setContinuous()
{
    m_heart.setStep(std::nullopt);
    changed();
}

void HcController::setStepView()
{
    m_heart.setStep(m_heart.step().value_or(0));
    changed();
}

void HcController::stepNext()
{
    if (!m_heart.step())
        return;
    m_heart.setStep((*m_heart.step() + 1) % kHcSteps);
    changed();
}

void HcController::stepPrevious()
{
    if (!m_heart.step() || *m_heart.step() == 0)
        return;
    m_heart.setStep(*m_heart.step() - 1);
    changed();
}

void HcController::toggleSlow()
{
    m_slow = !m_slow;
    changed();
}

void HcController::tapHeart(double x, double y)
{
    const auto chamber = hcChamberAt(x, y);
    if (!chamber)
        return;
    m_tappedChamber = chamber;
    changed();
}

void HcController::togglePause()
{
    m_loop.setPaused(!m_loop.paused());
    changed();
}

void HcController::restartDrop()
{
    m_loop.restartDrop();
    if (currentTask() == HcTask::oxygen)
        m_pickedSeg.reset();
    changed();
}

bool HcController::answerMode() const
{
    const auto task = currentTask();
    return (task == HcTask::oxygen || task == HcTask::slowest) && !m_taskSolved;
}

void HcController::pickSeg(HcSeg seg)
{
    if (!answerMode())
        return;
    // No answer before the drop has come back to the right atrium.
    if (currentTask() == HcTask::oxygen && m_loop.laps() < 1)
        m_pickedSeg.reset();
    else
        m_pickedSeg = seg;
    changed();
}

void HcController::sit()
{
    if (pulseBusy())
        return;
    m_pulse.sit();
    changed();
}

void HcController::run()
{
    if (pulseBusy())
        return;
    m_pulse.run();
    changed();
}

void HcController::startCount()
{
    if (pulseBusy())
        return;
    m_pulse.startCount();
    changed();
}

void HcController::tapBeat()
{
    if (!m_pulse.counting())
        return;
    m_pulse.tap();
    changed();
}

// ---- Tasks ----

std::optional<HcTask> HcController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allTasksDone)
        return std::nullopt;
    return HcTask(m_tasks.index());
}

std::optional<HcCheck> HcController::check() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return hcCheckTask(*task, m_pickedSeg, m_heart, m_loop, m_pulse, m_tappedChamber);
}

void HcController::toggleTasks()
{
    m_tasks.toggle();
    m_taskSolved = false;
    m_allTasksDone = false;
    if (m_tasks.isOpen())
        enterTask();
    changed();
}

void HcController::nextTask()
{
    m_taskSolved = false;
    if (m_tasks.index() < kLastTask) {
        m_tasks.next();
        enterTask();
    } else {
        m_allTasksDone = true;
    }
    changed();
}

void HcController::restartTasks()
{
    m_tasks.restart();
    if (!m_tasks.isOpen())
        m_tasks.openAt(0);
    m_taskSolved = false;
    m_allTasksDone = false;
    enterTask();
    changed();
}

void HcController::enterTask()
{
    m_tappedChamber.reset();
    m_pickedSeg.reset();
    const auto task = currentTask();
    if (!task)
        return;
    m_mode = hcTaskMode(*task);
    if (*task == HcTask::oxygen)
        m_loop.restartDrop();
    if (*task == HcTask::slowest)
        m_loop.setPaused(false);
}

void HcController::evalTask()
{
    if (!currentTask() || m_taskSolved)
        return;
    if (check()->ok) {
        m_taskSolved = true;
        m_tasks.solve();
    }
}

}  // namespace zirvel::heartcirc
