#include "app/features/simulators/sims/grazing/model/gr_controller.h"

#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

GrMode grModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("selgee")) || s.contains(QLatin1String("amraa")))
        return GrMode::rotation;
    if (s.contains(QLatin1String("20-jil")) || s.contains(QLatin1String("daats")))
        return GrMode::years;
    return GrMode::oneYear;
}

GrWinter grWinterForSlug(const QString& slug)
{
    return slug.toLower().contains(QLatin1String("zud")) ? GrWinter::zud : GrWinter::normal;
}

int grHerdStep(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(grRound(value / 10.0) * 10, 0, 400);
}

int grHerdScaleTop(const std::vector<int>& herds)
{
    const int top = herds.empty() ? 0 : *std::max_element(herds.begin(), herds.end());
    const int rounded = top <= 0 ? 0 : (top + 199) / 200 * 200;
    return std::max(rounded, 400);
}

bool grCompactFor(double width)
{
    return width - 152 < 640;
}

bool grTitleTwoLines(double width)
{
    return width - 152 < 660;
}

GrController::GrController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent),
      m_sounds(std::move(sounds)),
      m_mode(grModeForSlug(slug)),
      m_oneStart(GrPasture::of(0.7, 0.7)),
      m_winter(grWinterForSlug(slug))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { chime(); };
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loop->start();
}

GrController::~GrController() = default;

void GrController::chime()
{
    m_sounds(LabSound::ding);
}

void GrController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

void GrController::setOne(const std::function<void()>& step)
{
    change([&] {
        if (onePlaying())
            return;
        step();
        clearOne();
    });
}

void GrController::clearOne()
{
    m_oneResult.reset();
    m_onePhase.reset();
}

GrPastureRef GrController::rotPasture() const
{
    if (m_rotRun && m_rotShown > 0 && !m_rotRun->results().empty()) {
        const size_t n = std::min<size_t>(size_t(m_rotShown), m_rotRun->results().size());
        return m_rotRun->results()[n - 1]->after;
    }
    return GrPasture::of(0.7, 0.7);
}

// ---- Time ----

void GrController::frame(double dt)
{
    if (!(dt > 0 && dt <= 0.1))
        dt = 1.0 / 60.0;
    if (onePlaying()) {
        m_onePhase = std::min(*m_onePhase + dt / kGrSeasonSeconds, 4.0);
        if (*m_onePhase >= 4)
            finishOneYear(false);
        else
            Q_EMIT changed();
    }
    if (m_auto) {
        m_tickAcc += dt;
        if (m_tickAcc >= kGrAutoYearSeconds - 1e-9) {
            m_tickAcc = 0;
            stepYear();
            if (m_run.finished()) {
                m_auto = false;
                chime();
            }
            evalTask();
            Q_EMIT changed();
        }
    }
    if (m_rotPlaying) {
        m_tickAcc += dt;
        if (m_tickAcc >= kGrRevealYearSeconds - 1e-9) {
            m_tickAcc = 0;
            m_rotShown += 1;
            if (m_rotShown >= kGrRotationYears) {
                m_rotPlaying = false;
                recordRotation();
                chime();
            }
            evalTask();
            Q_EMIT changed();
        }
    }
}

// ---- One year ----

void GrController::setOneHerd(int herd)
{
    const int value = grHerdStep(herd);
    if (value != m_oneHerd && oneFree())
        setOne([&] { m_oneHerd = value; });
}

void GrController::setOneGoats(GrGoats goats)
{
    if (oneFree())
        setOne([&] { m_oneGoats = goats; });
}

void GrController::setOneRain(GrRain rain)
{
    if (oneFree())
        setOne([&] { m_oneRain = rain; });
}

void GrController::setWinter(GrWinter winter)
{
    if (oneFree())
        setOne([&] { m_winter = winter; });
}

void GrController::setPrediction(GrPrediction prediction)
{
    change([&] {
        if (!oneFree())
            return;
        m_prediction = prediction;
        if (oneDone())
            clearOne();
    });
}

void GrController::pressOne()
{
    if (oneDone())
        againOne();
    else
        runOneYear();
}

void GrController::runOneYear()
{
    change([&] {
        if (!m_prediction || !oneFree())
            return;
        GrYearInput input;
        input.herd = m_oneHerd;
        input.goatShare = grGoatShare(m_oneGoats);
        input.rain = m_oneRain;
        input.winter = m_winter;
        input.plan = GrPlan::all;
        input.restHalf = 1;
        m_oneResult = grStep(m_oneStart, input);
        m_onePhase = 0.0;
    });
}

void GrController::finishOneYear(bool silent)
{
    if (!m_oneResult)
        return;
    m_onePhase = 4.0;
    m_oneRuns.push_back(
        GrOneYearRun{m_oneResult, m_prediction.value_or(GrPrediction::thin), m_oneCount});
    m_oneCount += 1;
    if (!silent) {
        chime();
        evalTask();
        Q_EMIT changed();
    }
}

void GrController::againOne()
{
    change([&] {
        if (!oneFree())
            return;
        clearOne();
        m_prediction.reset();
    });
}

// ---- Twenty years ----

void GrController::stepYear()
{
    if (!m_run.finished())
        m_run.step(m_decision);
}

void GrController::resetRun()
{
    m_auto = false;
    m_run = GrYearsRun(m_seriesIndex, m_yearsHerd);
}

void GrController::setYearsHerd(int herd)
{
    const int value = grHerdStep(herd);
    if (value == m_yearsHerd || m_run.started() || m_auto)
        return;
    change([&] {
        m_yearsHerd = value;
        resetRun();
    });
}

void GrController::setPolicy(GrHerdPolicy policy)
{
    if (!m_auto)
        change([&] { m_decision = m_decision.withPolicy(policy); });
}

void GrController::setPlan(GrPlan plan)
{
    if (!m_auto)
        change([&] { m_decision = m_decision.withPlan(plan); });
}

void GrController::toggleOtor()
{
    if (!m_auto)
        change([&] { m_decision = m_decision.withOtor(!m_decision.otorInDrought); });
}

void GrController::restartRun()
{
    if (!m_auto && m_run.started())
        change([&] { resetRun(); });
}

void GrController::otherSeries()
{
    if (m_auto)
        return;
    change([&] {
        m_seriesIndex = (m_seriesIndex + 1) % 3;
        resetRun();
    });
}

void GrController::nextYear()
{
    change([&] {
        if (m_auto)
            return;
        if (!m_run.finished()) {
            stepYear();
            if (m_run.finished())
                chime();
        } else {
            resetRun();
        }
    });
}

void GrController::toggleAuto()
{
    change([&] {
        if (m_run.finished())
            return;
        m_auto = !m_auto;
        m_tickAcc = kGrAutoYearSeconds;
    });
}

// ---- Rotation ----

void GrController::setRotHerd(int herd)
{
    const int value = grHerdStep(herd);
    if (value == m_rotHerd || m_rotPlaying)
        return;
    change([&] {
        m_rotHerd = value;
        m_rotRun.reset();
        m_rotShown = 0;
    });
}

void GrController::setRotPlan(GrPlan plan)
{
    if (m_rotPlaying)
        return;
    change([&] {
        m_rotPlan = plan;
        m_rotRun.reset();
        m_rotShown = 0;
    });
}

void GrController::runRotation()
{
    change([&] {
        if (m_rotPlaying)
            return;
        m_rotRun.emplace(m_rotHerd, m_rotPlan);
        m_rotRun->runAll();
        m_rotShown = 0;
        m_tickAcc = 0;
        m_rotPlaying = true;
    });
}

void GrController::recordRotation()
{
    if (!m_rotRun)
        return;
    const int herd = m_rotRun->herd();
    const GrPlan plan = m_rotRun->plan();
    // One row per herd and plan: the new row replaces an older one. Rows made since the task
    // started must keep counting when an older row before them goes, so the start of the counted
    // rows moves down with every row removed before it.
    std::vector<GrRotationRow> kept;
    int removedBefore = 0;
    for (int i = 0; i < int(m_rotRows.size()); ++i) {
        const GrRotationRow& r = m_rotRows[size_t(i)];
        if (r.herd == herd && r.plan == plan) {
            if (i < m_taskRotFrom)
                ++removedBefore;
            continue;
        }
        kept.push_back(r);
    }
    m_rotRows = std::move(kept);
    m_taskRotFrom = std::min(m_taskRotFrom - removedBefore, int(m_rotRows.size()));
    m_rotRows.push_back(GrRotationRow{herd, plan, m_rotRun->pasture(), m_rotRun->condition()});
}

// ---- Modes ----

void GrController::goMode(GrMode mode)
{
    m_auto = false;
    // A reveal cut short is never recorded, so the run it showed is dropped with it; otherwise
    // the panel would later state a four-year result that is not in the table.
    if (m_rotPlaying) {
        m_rotPlaying = false;
        m_rotRun.reset();
        m_rotShown = 0;
    }
    if (onePlaying())
        finishOneYear(true);
    m_mode = mode;
}

void GrController::pickMode(GrMode mode)
{
    change([&] { goMode(mode); });
}

// ---- Tasks ----

GrTaskCheck GrController::check(GrTask task) const
{
    std::vector<GrOneYearRun> counted;
    for (const GrOneYearRun& run : m_oneRuns)
        if (run.number >= m_taskOneFrom)
            counted.push_back(run);
    std::vector<GrRotationRow> rows;
    if (m_taskRotFrom < int(m_rotRows.size()))
        rows.assign(m_rotRows.begin() + m_taskRotFrom, m_rotRows.end());
    return grCheckTask(task, counted, rows, m_run);
}

void GrController::startTask()
{
    m_taskSolved = false;
    m_taskOneFrom = m_oneCount;
    m_taskRotFrom = int(m_rotRows.size());
    goMode(grTaskMode(task()));
    switch (task()) {
    case GrTask::capacity:
        m_oneRain = GrRain::normal;
        break;
    case GrTask::droughtZud:
        m_winter = GrWinter::zud;
        break;
    case GrTask::carry:
        m_decision = GrDecision{GrHerdPolicy::keep, GrPlan::all, false};
        resetRun();
        break;
    case GrTask::zudLoss:
        resetRun();
        break;
    case GrTask::rotation:
        break;
    }
}

void GrController::evalTask()
{
    if (!tasksOn() || m_allTasksDone || m_taskSolved || onePlaying() || m_auto || m_rotPlaying)
        return;
    if (!check(task()).ok)
        return;
    m_taskSolved = true;
    // A task solved once before (the last one can be offered again) still rings.
    if (!m_tasks.solve())
        chime();
}

void GrController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_allTasksDone = false;
        if (m_tasks.isOpen())
            startTask();
    });
}

void GrController::nextTask()
{
    change([&] {
        if (!tasksOn())
            return;
        if (m_tasks.index() < kGrTaskCount - 1) {
            m_tasks.next();
            startTask();
        } else {
            m_allTasksDone = true;
            m_taskSolved = false;
        }
    });
}

void GrController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        if (!m_tasks.isOpen())
            m_tasks.openAt(0);
        m_allTasksDone = false;
        startTask();
    });
}

}  // namespace zirvel::grazing
