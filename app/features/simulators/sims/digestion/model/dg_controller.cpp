#include "app/features/simulators/sims/digestion/model/dg_controller.h"

#include "app/features/simulators/sims/digestion/model/dg_text.h"
#include "platform/state/services.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QString text(const char* source)
{
    return tr(QString::fromUtf8(source));
}

constexpr int kLastStop = kDgStationCount - 1;
// Step times add up in floating point: 54 frames of 1/60 s may sum to a hair under 0.9 s. A
// threshold met to within this counts as met, so no stop or squeeze comes a frame late.
constexpr double kTimeSlack = 1e-6;

}  // namespace

const char* dgModeLabel(DgMode mode)
{
    switch (mode) {
    case DgMode::journey:
        return "Аялал";
    case DgMode::missing:
        return "Юу дутвал?";
    case DgMode::peristalsis:
        return "Гүрвэлзэх";
    }
    return "";
}

bool dgCompactFor(double width, double height)
{
    return std::min((width - 152) / 588, (height - 18) / 342) < 0.82;
}

std::pair<int, int> dgBodyShares(DgMode mode, bool compact)
{
    if (mode == DgMode::peristalsis)
        return {66, 30};
    return compact ? std::pair{54, 46} : std::pair{58, 42};
}

DgController::DgController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(dgModeForSlug(slug))
    , m_trip(DgTrip::run(DgMeal::bread))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    // The chime of a solved task is rung here: a task solved before rings again when it is
    // solved after being entered anew.
    m_tasks.ding = nullptr;
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loop->start();
}

DgController::~DgController()
{
    m_loop->stop();
}

void DgController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

DgStageStop DgController::stageStop() const
{
    if (m_mode == DgMode::missing) {
        if (!m_missTrip)
            return {DgTrip::run(DgMeal::tsuivan, m_off).stop(DgStation::mouth), m_off, 0};
        return {m_missTrip->stops()[m_missStation], m_off, std::clamp(m_missT, 0.0, 1.0)};
    }
    return {m_trip.stops()[m_station], std::nullopt, m_stationT};
}

std::optional<DgTask> DgController::currentTask() const
{
    if (!m_tasks.isOpen() || m_finished)
        return std::nullopt;
    return DgTask(m_tasks.index());
}

DgCheck DgController::check(DgTask task) const
{
    const std::optional<DgStation> furthest =
        m_reached < 0 ? std::nullopt : std::optional(DgStation(m_reached));
    return dgCheckTask(task, furthest, m_meal, m_guess, m_off, m_ran, m_peri);
}

QString DgController::modeHint() const
{
    switch (m_mode) {
    case DgMode::peristalsis:
        return dgPeriText(m_peri.outcome);
    case DgMode::journey:
        return dgStationText(m_trip.stops()[m_station], m_meal, std::nullopt);
    case DgMode::missing:
        if (!m_off)
            return text("Цөс, нойр булчирхайн шүүс, ходоодны хүчил, зажлахаас нэгийг "
                        "унтраагаарай.");
        if (!m_guess)
            return text("Эхлээд таамагла: аль шим бодисын задрал өөрчлөгдөх вэ?");
        if (!m_missTrip)
            return text("«Явуулах» дарж цуйванг замаар явуулаарай.");
        if (m_running)
            return dgStationText(m_missTrip->stops()[m_missStation], DgMeal::tsuivan, m_off);
        return (m_missTrip->guessRight(*m_guess) ? text("Таамаг зөв!") : text("Таамаг зөрлөө.")) +
               QLatin1Char(' ') + dgOffReason(*m_off);
    }
    return {};
}

bool DgController::hintGood() const
{
    switch (m_mode) {
    case DgMode::peristalsis:
        return m_peri.arrived();
    case DgMode::journey:
        return m_station >= kLastStop && m_stationT >= 1;
    case DgMode::missing:
        return m_ran && m_missTrip && m_guess && m_missTrip->guessRight(*m_guess);
    }
    return false;
}

QString DgController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return text("Даалгаврууд");
    return m_tasks.chipText();
}

// ---- Controls ----

void DgController::setMode(DgMode mode)
{
    change([&] { m_mode = mode; });
}

void DgController::resetJourney(DgMeal meal)
{
    m_meal = meal;
    m_trip = DgTrip::run(meal);
    m_station = 0;
    m_stationT = 0;
    m_reached = -1;
}

void DgController::selectMeal(DgMeal meal)
{
    change([&] { resetJourney(meal); });
}

void DgController::advance()
{
    change([&] {
        if (m_station < kLastStop) {
            // A stop left before its animation ended still counts as reached.
            finishStation();
            ++m_station;
            m_stationT = 0;
            sound(LabSound::pop);
        } else {
            resetJourney(m_meal);
        }
    });
}

void DgController::resetMissing()
{
    m_missTrip.reset();
    m_missStation = 0;
    m_missT = 0;
    m_running = false;
    m_ran = false;
}

void DgController::setOff(DgOff factor)
{
    change([&] {
        m_off = m_off == factor ? std::nullopt : std::optional(factor);
        m_guess.reset();
        resetMissing();
    });
}

void DgController::setGuess(DgGuess guess)
{
    change([&] {
        m_guess = guess;
        // A guess changed during a run is judged when the run ends; after a run it asks for a
        // new one.
        if (m_ran)
            resetMissing();
    });
}

void DgController::runMissing()
{
    if (!canRun())
        return;
    change([&] {
        m_missTrip = DgTrip::run(DgMeal::tsuivan, m_off);
        m_missStation = 0;
        m_missT = 0;
        m_running = true;
        m_ran = false;
    });
}

void DgController::resetPeri()
{
    m_peri = DgPeri::fresh(m_peri.pose);
    m_bolusAt = 1;
    m_squeezeGlow = 0;
    m_pushGlow = 0;
    m_waveOn = false;
    m_waveT = 0;
}

void DgController::setPose(DgPose pose)
{
    change([&] {
        m_peri = DgPeri::fresh(pose);
        resetPeri();
    });
}

void DgController::swallowAgain()
{
    change([&] { resetPeri(); });
}

void DgController::toggleWave()
{
    if (!canWave())
        return;
    change([&] {
        m_waveOn = !m_waveOn;
        // A started wave squeezes on the very next frame.
        m_waveT = kDgWaveSeconds;
    });
}

void DgController::squeezeAt(int ring)
{
    const DgPeriOutcome outcome = m_peri.squeeze(ring);
    m_squeezeGlow = 1;
    if (outcome == DgPeriOutcome::pushed || outcome == DgPeriOutcome::arrived)
        m_pushGlow = 1;
    if (outcome == DgPeriOutcome::arrived)
        sound(LabSound::ding);
}

void DgController::tapRing(int ring)
{
    if (ring < 0 || ring >= kDgPeriSegments)
        return;
    change([&] {
        m_waveOn = false;
        squeezeAt(ring);
    });
}

// ---- Tasks ----

void DgController::enterTask()
{
    m_mode = dgTaskMode(DgTask(m_tasks.index()));
    switch (m_mode) {
    case DgMode::peristalsis:
        resetPeri();
        break;
    case DgMode::missing:
        resetMissing();
        break;
    case DgMode::journey:
        resetJourney(m_meal);
        break;
    }
}

void DgController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskSolved = false;
        m_finished = false;
        if (m_tasks.isOpen())
            enterTask();
    });
}

void DgController::nextTask()
{
    change([&] {
        m_taskSolved = false;
        if (m_tasks.index() < kDgTaskCount - 1) {
            m_tasks.next();
            enterTask();
        } else {
            m_finished = true;
        }
    });
}

void DgController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskSolved = false;
        m_finished = false;
        enterTask();
    });
}

void DgController::evalTask()
{
    const std::optional<DgTask> task = currentTask();
    if (!task || m_taskSolved || !check(*task).ok)
        return;
    m_taskSolved = true;
    m_tasks.solve();
    sound(LabSound::ding);
}

// ---- Frame ----

void DgController::frame(double dt)
{
    m_phase = std::fmod(m_phase + 0.5 * dt, 1.0);
    switch (m_mode) {
    case DgMode::peristalsis: {
        m_squeezeGlow = std::max(0.0, m_squeezeGlow - dt / kDgSqueezeGlowSeconds);
        m_pushGlow = std::max(0.0, m_pushGlow - dt / kDgPushGlowSeconds);
        m_bolusAt += (m_peri.bolus - m_bolusAt) * std::min(8 * dt, 1.0);
        if (std::abs(m_peri.bolus - m_bolusAt) < 0.01)
            m_bolusAt = m_peri.bolus;
        if (m_waveOn) {
            m_waveT += dt;
            if (m_waveT >= kDgWaveSeconds - kTimeSlack) {
                m_waveT = 0;
                squeezeAt(m_peri.bolus - 1);
                if (m_peri.arrived())
                    m_waveOn = false;
            }
        }
        break;
    }
    case DgMode::journey:
        if (m_stationT < 1) {
            m_stationT = m_stationT + dt / kDgStopSeconds;
            if (m_stationT >= 1 - kTimeSlack) {
                m_stationT = 1;
                finishStation();
            }
        }
        break;
    case DgMode::missing:
        if (m_running) {
            m_missT += dt / kDgRunStopSeconds;
            if (m_missT >= 1 - kTimeSlack) {
                if (m_missStation < kLastStop) {
                    ++m_missStation;
                    m_missT = 0;
                } else {
                    m_missT = 1;
                    m_running = false;
                    m_ran = true;
                    sound(LabSound::ding);
                }
            }
        }
        break;
    }
    evalTask();
    Q_EMIT changed();
}

}  // namespace zirvel
