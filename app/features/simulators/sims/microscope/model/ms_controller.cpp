#include "app/features/simulators/sims/microscope/model/ms_controller.h"

#include <cmath>

namespace zirvel::microscope {

MsController::MsController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_ticking(ticking)
    , m_loop(std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                         [this](double dt) { frame(dt); }))
{
    m_scope.slide = msSlideForSlug(slug);
    syncPond();
}

MsController::~MsController() = default;

MsCheck MsController::check() const
{
    return msCheckTask(task(), m_scope, m_pond, m_measure);
}

std::optional<double> MsController::rulerLengthUm() const
{
    if (!m_rulerA || !m_rulerB)
        return std::nullopt;
    const QPointF d = *m_rulerB - *m_rulerA;
    return std::hypot(d.x(), d.y());
}

double MsController::scaleBarUm() const
{
    static const double lengths[] = {500, 200, 50};
    return lengths[int(m_scope.objective)];
}

void MsController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

void MsController::changed(const std::function<void()>& change)
{
    const MsWarning before = m_scope.warning;
    change();
    evalTask();
    if (m_scope.warning != MsWarning::none && !(m_scope.warning == before && m_warnTimer.isActive())) {
        m_warnTimer = platform::time::after(kWarningLife, [this] {
            m_scope.clearWarning();
            redraw();
        });
    }
    syncPond();
    redraw();
}

void MsController::evalTask()
{
    if (!m_tasks || m_met || m_allDone)
        return;
    if (check().ok)
        markMet();
}

void MsController::markMet()
{
    m_met = true;
    m_metTasks.insert(m_taskIndex);
    m_sounds(LabSound::ding);
}

void MsController::syncPond()
{
    const bool living = m_scope.slide == MsSlide::pond && m_scope.stain == MsStain::none;
    m_living = living;
    if (!m_ticking)
        return;
    if (living && !m_loop->isActive())
        m_loop->start();
    else if (!living && m_loop->isActive())
        m_loop->stop();
}

void MsController::frame(double dt)
{
    m_pond.step(dt);
    ++m_ticks;
    Q_EMIT ticked();
    if (!m_tasks || m_met || m_allDone || task() != MsTask::paramecium)
        return;
    m_checkAcc += dt;
    if (m_checkAcc <= kPondCheckSeconds)
        return;
    m_checkAcc = 0;
    if (msCheckTask(MsTask::paramecium, m_scope, m_pond).ok) {
        markMet();
        redraw();
    }
}

void MsController::clearRuler()
{
    m_rulerA.reset();
    m_rulerB.reset();
    m_measure.reset();
}

void MsController::setMode(int index)
{
    const bool tasks = index == 1;
    if (tasks == m_tasks)
        return;
    changed([&] {
        m_tasks = tasks;
        m_met = false;
        m_allDone = false;
        if (tasks) {
            m_taskIndex = 0;
            while (m_taskIndex < kMsTaskCount - 1 && m_metTasks.count(m_taskIndex))
                ++m_taskIndex;
        }
    });
}

void MsController::nextTask()
{
    changed([&] {
        m_met = false;
        clearRuler();
        m_measuring = false;
        if (m_taskIndex < kMsTaskCount - 1)
            ++m_taskIndex;
        else
            m_allDone = true;
    });
}

void MsController::restartTasks()
{
    changed([&] {
        m_metTasks.clear();
        m_taskIndex = 0;
        m_met = false;
        m_allDone = false;
    });
}

void MsController::pickSlide(MsSlide slide)
{
    if (slide == m_scope.slide)
        return;
    changed([&] {
        m_scope.slide = slide;
        m_scope.slideOffset = {};
        m_scope.lastMove = {};
        clearRuler();
    });
}

void MsController::pickStain(MsStain stain)
{
    if (stain == m_scope.stain)
        return;
    changed([&] { m_scope.stain = stain; });
}

void MsController::pickObjective(MsObjective objective)
{
    changed([&] { m_scope.setObjective(objective); });
}

void MsController::setLight(double diaphragm)
{
    changed([&] { m_scope.setDiaphragm(diaphragm); });
}

void MsController::stage(bool coarse, double deltaUm)
{
    changed([&] {
        m_scope.moveStage(coarse, deltaUm);
        // The ribs follow the finger even where the stage has stopped.
        if (coarse)
            m_coarseTurn += deltaUm / kCoarsePerPx;
        else
            m_fineTurn += deltaUm / kFinePerPx;
    });
}

void MsController::toggleMeasuring()
{
    m_measuring = !m_measuring;
    if (!m_measuring)
        clearRuler();
    redraw();
}

void MsController::panStart(QPointF at)
{
    if (!m_measuring)
        return;
    m_rulerA = m_rulerB = view().toSample(at);
    m_measure.reset();
    redraw();
}

void MsController::panUpdate(QPointF at, QPointF delta)
{
    if (m_measuring) {
        if (!m_rulerA)
            return;
        m_rulerB = view().toSample(at);
        redraw();
        return;
    }
    const double scale = view().scale;
    changed([&] { m_scope.moveSlide(-delta / scale); });
}

void MsController::panEnd()
{
    if (!m_measuring || !m_rulerA || !m_rulerB)
        return;
    changed([&] { m_measure = msMeasure(sample(), *m_rulerA, *m_rulerB); });
}

void MsController::stageDrag(QPointF delta, QSizeF box)
{
    const double factor = msFieldDiameterUm(m_scope.objective) * 1.5 / std::max(box.width(), 60.0);
    changed([&] { m_scope.moveSlide(delta * factor); });
}

}  // namespace zirvel::microscope
