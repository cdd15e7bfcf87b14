#include "app/features/simulators/sims/microbe_culture/model/mc_controller.h"

#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::microbe {

McController::McController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(mcModeForSlug(slug))
    , m_tasks(BioTaskLab::microbeCulture, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

McController::~McController() = default;

BioTaskHooks McController::hooks()
{
    BioTaskHooks hooks;
    // Each task is worked on in its own mode; the labs themselves are left as they are.
    hooks.setUp = [this](int task) { m_mode = mcTaskMode(McTask(task)); };
    hooks.check = [this](int task) {
        const McCheck c = mcCheckTask(McTask(task), m_culture, m_curve, m_discs);
        return BioTaskCheck{c.ok, mcHintText(c)};
    };
    hooks.text = [](int task) { return mcTaskText(McTask(task)); };
    hooks.success = [](int task) { return mcTaskSuccess(McTask(task)); };
    return hooks;
}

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
    m_tasks.changed(change);
}

std::optional<McTask> McController::currentTask() const
{
    if (const std::optional<int> task = m_tasks.current())
        return McTask(*task);
    return std::nullopt;
}

std::optional<McCheck> McController::check() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return mcCheckTask(*task, m_culture, m_curve, m_discs);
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
    m_tasks.toggleTasks();
}

void McController::nextTask()
{
    m_tasks.nextTask();
}

void McController::restartTasks()
{
    m_tasks.restartTasks();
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
    m_tasks.ticked(true);
}

}  // namespace zirvel::microbe
