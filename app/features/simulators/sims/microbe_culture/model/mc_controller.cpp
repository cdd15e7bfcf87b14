#include "app/features/simulators/sims/microbe_culture/model/mc_controller.h"

#include <algorithm>
#include <cmath>

namespace zirvel::microbe {

McController::McController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(mcModeForSlug(slug))
{
    // The chime of a solved task is rung here, every time a check passes.
    m_tasks.ding = [] {};
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

McController::~McController() = default;

void McController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void McController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

void McController::changed(const std::function<void()>& change)
{
    change();
    evalTask();
    redraw();
}

std::optional<McTask> McController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return McTask(m_tasks.index());
}

std::optional<McCheck> McController::check() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return mcCheckTask(*task, m_culture, m_curve, m_discs);
}

void McController::evalTask()
{
    if (m_taskDone)
        return;
    const auto c = check();
    if (!c || !c->ok)
        return;
    m_taskDone = true;
    m_tasks.solve();
    sound(LabSound::ding);
}

void McController::showNotice(McNotice notice)
{
    m_noticeTimer.cancel();
    m_notice = notice;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(kNoticeMs),
                                          [this, alive = m_alive.guard()] {
                                              if (!alive)
                                                  return;
                                              m_notice.reset();
                                              redraw();
                                          });
}

void McController::setMode(McMode mode)
{
    changed([&] { m_mode = mode; });
}

void McController::toggleFast()
{
    changed([&] { m_fast[size_t(m_mode)] = !m_fast[size_t(m_mode)]; });
}

void McController::toggleTasks()
{
    changed([&] {
        m_tasks.toggle();
        m_taskDone = false;
        m_allDone = false;
        if (m_tasks.isOpen())
            m_mode = mcTaskMode(McTask(m_tasks.index()));
    });
}

void McController::nextTask()
{
    changed([&] {
        m_taskDone = false;
        if (m_tasks.index() < kMcTaskCount - 1) {
            m_tasks.next();
            m_mode = mcTaskMode(McTask(m_tasks.index()));
        } else {
            m_allDone = true;
        }
    });
}

void McController::restartTasks()
{
    changed([&] {
        m_tasks.restart();
        m_taskDone = false;
        m_allDone = false;
        m_mode = McMode::culture;
    });
}

double McController::snapTemperature(double value)
{
    return std::clamp(std::round(value / 5) * 5, 0.0, 60.0);
}

void McController::selectPlate(int index)
{
    if (index < 0 || index >= int(m_culture.plates.size()))
        return;
    changed([&] { m_plateIndex = index; });
}

void McController::setSample(McSample sample)
{
    if (!platesEditable())
        return;
    changed([&] { m_culture.plates[size_t(m_plateIndex)].sample = sample; });
}

void McController::setMoist(bool moist)
{
    if (!platesEditable())
        return;
    changed([&] { m_culture.plates[size_t(m_plateIndex)].moist = moist; });
}

void McController::setPlateTemperature(double sliderValue)
{
    if (!platesEditable())
        return;
    changed([&] { m_culture.plates[size_t(m_plateIndex)].temp = snapTemperature(sliderValue); });
}

void McController::sameForAll()
{
    if (!platesEditable())
        return;
    changed([&] {
        const McPlate chosen = plate();
        for (McPlate& p : m_culture.plates) {
            p.temp = chosen.temp;
            p.moist = chosen.moist;
        }
    });
}

void McController::cultureAction()
{
    changed([&] {
        switch (m_culture.stage) {
        case McStage::setup:
            m_culture.seal();
            sound(LabSound::pop);
            break;
        case McStage::sealed:
            m_culture.start();
            break;
        case McStage::incubating:
            if (m_culture.running)
                m_culture.pause();
            else
                m_culture.start();
            break;
        case McStage::done:
            m_culture.reset();
            showNotice(McNotice::platesDisposed);
            break;
        }
    });
}

void McController::setCurveParams(const McCurveParams& params)
{
    changed([&] { m_curve.setParams(params); });
}

void McController::setLogScale(bool log)
{
    changed([&] { m_curve.log = log; });
}

void McController::resetCurve()
{
    changed([&] { m_curve.reset(); });
}

void McController::curveAction()
{
    changed([&] { m_curve.startOrPause(); });
}

void McController::toggleDisc(McDisc disc)
{
    changed([&] { m_discs.toggle(disc); });
}

void McController::tapSlot(int index)
{
    if (index < 0 || index >= kMcDiscCount)
        return;
    changed([&] {
        if (m_discs.stage == McDiscStage::placing)
            m_discs.slots[size_t(index)].reset();
        else if (m_discs.stage == McDiscStage::done)
            m_discs.measure(index);
    });
}

bool McController::discActionEnabled() const
{
    return m_discs.stage != McDiscStage::placing || m_discs.placedCount() > 0;
}

void McController::discAction()
{
    if (!discActionEnabled())
        return;
    changed([&] {
        switch (m_discs.stage) {
        case McDiscStage::placing:
            m_discs.start();
            break;
        case McDiscStage::incubating:
            if (m_discs.running)
                m_discs.pause();
            else
                m_discs.start();
            break;
        case McDiscStage::done:
            m_discs.reset();
            break;
        }
    });
}

void McController::action()
{
    switch (m_mode) {
    case McMode::culture:
        cultureAction();
        break;
    case McMode::curve:
        curveAction();
        break;
    case McMode::discs:
        discAction();
        break;
    }
}

void McController::frame(double dt)
{
    m_clock += dt;
    const auto factor = [&](McMode mode) { return fast(mode) ? kFastFactor : 1.0; };
    bool ran = false;
    if (m_culture.running) {
        ran = true;
        const McStage before = m_culture.stage;
        m_culture.advance(kCultureHoursPerSecond * dt * factor(McMode::culture));
        if (m_culture.stage != before)
            sound(LabSound::ding);
    }
    if (m_curve.running) {
        ran = true;
        m_curve.advance(kCurveHoursPerSecond * dt * factor(McMode::curve));
    }
    if (m_discs.running) {
        ran = true;
        const McDiscStage before = m_discs.stage;
        m_discs.advance(kDiscHoursPerSecond * dt * factor(McMode::discs));
        if (m_discs.stage != before)
            sound(LabSound::ding);
    }
    if (!ran)
        return;
    evalTask();
    redraw();
}

}  // namespace zirvel::microbe
