#include "app/features/simulators/sims/food_web/model/fw_controller.h"

#include "app/features/simulators/sims/food_web/model/fw_text.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::foodweb {

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int kLastTask = kFwTaskCount - 1;

}  // namespace

FwController::FwController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(fwModeForSlug(slug))
    , m_selected(fwFocusForSlug(slug).value_or(QStringLiteral("gazelle")))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { sound(LabSound::ding); };
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loop->start();
}

FwController::~FwController() = default;

void FwController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void FwController::changed()
{
    evalTask();
    ++m_repaint;
    m_sinceRebuild = 0;
    Q_EMIT rebuilt();
    Q_EMIT repainted();
}

// ---- Frames ----

void FwController::frame(double dt)
{
    m_clock += dt;
    bool stopped = false;
    if (m_running && m_mode != FwMode::energy) {
        m_sim.advance(kFwYearsPerSecond * dt);
        if (m_sim.year >= kFwRunEndYear) {
            m_running = false;
            stopped = true;
        }
    }
    ++m_repaint;
    m_sinceRebuild += dt;
    const bool wasDone = m_taskDone;
    evalTask();
    const bool rebuild = (m_running && m_sinceRebuild >= kFwRebuildSeconds)
                         || wasDone != m_taskDone || stopped;
    Q_EMIT repainted();
    if (rebuild) {
        m_sinceRebuild = 0;
        Q_EMIT rebuilt();
    }
}

// ---- Read by the panels ----

int FwController::chainCount() const
{
    return int(m_sim.chains().size());
}

QStringList FwController::chainNow() const
{
    const std::vector<QStringList> chains = m_sim.chains();
    if (chains.empty())
        return {};
    return chains[size_t(std::clamp(m_chainIndex, 0, int(chains.size()) - 1))];
}

std::vector<double> FwController::chainEnergy() const
{
    const QStringList chain = chainNow();
    if (chain.isEmpty())
        return {};
    return fwChainEnergy(int(chain.size()), m_sim.production(chain.first()), m_transfer);
}

QString FwController::yearText() const
{
    if (m_sim.year < 1)
        return fwText(u8("Эхлэл"));
    return fwTextArgs(u8("{0}-р жил"), {QString::number(qint64(std::floor(m_sim.year)))});
}

QString FwController::modeHint() const
{
    switch (m_mode) {
    case FwMode::web:
        return fwWebHint(m_sim);
    case FwMode::pyramid:
        return fwPyramidHint(m_pyramidKind);
    case FwMode::energy:
        return fwEnergyHint(std::max(1, int(chainNow().size())), m_shownLevels, m_transfer);
    case FwMode::toxin:
        break;
    }
    return fwToxinHint(m_sim);
}

// ---- Actions ----

void FwController::toggleRun()
{
    if (!m_running && m_sim.year >= kFwRunEndYear)
        m_sim.reset();
    m_running = !m_running;
    changed();
}

void FwController::setMode(FwMode mode)
{
    m_mode = mode;
    if (mode == FwMode::energy)
        m_running = false;
    changed();
}

void FwController::select(const QString& id)
{
    if (FwSim::indexOf(id) < 0)
        return;
    m_selected = id;
    changed();
}

void FwController::removeOrAdd()
{
    if (m_sim.isAbsent(m_selected)) {
        m_sim.add(m_selected);
    } else {
        m_sim.remove(m_selected);
        // The panel follows the grazer whose rise the task is about.
        if (currentTask() == FwTask::noWolf && m_selected == u"wolf")
            m_selected = QStringLiteral("gazelle");
    }
    m_chainIndex = 0;
    changed();
}

void FwController::scale(double factor)
{
    m_sim.scale(m_selected, factor);
    changed();
}

void FwController::reset()
{
    m_sim.reset();
    m_running = false;
    m_shownLevels = 1;
    m_transfer = 0.1;
    m_chainIndex = 0;
    m_answer.reset();
    changed();
}

void FwController::nextLevel()
{
    const int n = int(chainNow().size());
    if (n < 1)
        return;
    m_shownLevels = m_shownLevels < n ? m_shownLevels + 1 : 1;
    changed();
}

void FwController::setPyramidKind(FwPyramidKind kind)
{
    m_pyramidKind = kind;
    changed();
}

void FwController::setChainIndex(int index)
{
    const int count = chainCount();
    if (count < 1)
        return;
    m_chainIndex = ((index % count) + count) % count;
    m_shownLevels = 1;
    changed();
}

void FwController::setTransfer(double fraction)
{
    m_transfer = std::clamp(fraction, kFwTransferMin, kFwTransferMax);
    changed();
}

void FwController::setAnswer(int answer)
{
    m_answer = answer;
    changed();
}

void FwController::setToxin(bool on)
{
    m_sim.toxinOn = on;
    changed();
}

void FwController::setPersistent(bool persistent)
{
    m_sim.persistent = persistent;
    changed();
}

// ---- Tasks ----

std::optional<FwTask> FwController::currentTask() const
{
    if (!m_tasks.isOpen() || m_tasksFinished)
        return std::nullopt;
    return FwTask(m_tasks.index());
}

std::optional<FwCheck> FwController::check() const
{
    const std::optional<FwTask> task = currentTask();
    if (!task)
        return std::nullopt;
    return fwCheckTask(*task, m_sim, m_answer, m_pyramidKind);
}

bool FwController::showSuccess() const
{
    const std::optional<FwTask> task = currentTask();
    return task && m_taskDone && fwTaskMode(*task) == m_mode;
}

void FwController::evalTask()
{
    if (!currentTask() || m_taskDone)
        return;
    if (!check()->done)
        return;
    m_taskDone = true;
    m_running = false;
    m_tasks.solve();
}

void FwController::goToTask()
{
    const std::optional<FwTask> task = currentTask();
    if (!task)
        return;
    m_mode = fwTaskMode(*task);
    m_answer.reset();
    m_running = false;
    switch (*task) {
    case FwTask::noWolf:
        m_selected = QStringLiteral("wolf");
        break;
    case FwTask::lag:
        m_selected = QStringLiteral("vole");
        break;
    case FwTask::decomposers:
        m_selected = QStringLiteral("decomposers");
        break;
    default:
        break;
    }
    m_sim.reset();
    m_shownLevels = 1;
}

QString FwController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return fwText(u8("Даалгаврууд"));
    const int shown = m_tasksFinished ? kFwTaskCount : m_tasks.index() + 1;
    return fwTextArgs(u8("Даалгавар {0}/{1}"),
                      {QString::number(shown), QString::number(kFwTaskCount)});
}

FwTaskPage FwController::taskPage() const
{
    FwTaskPage page;
    const QString count = QString::number(kFwTaskCount);
    if (m_tasksFinished) {
        page.badge = fwTextArgs(u8("Даалгавар {0}/{1}"), {count, count});
        page.paragraph = fwText(u8("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
        page.actionLabel = fwText(u8("Дахин эхлүүлэх"));
        return page;
    }
    const std::optional<FwTask> task = currentTask();
    if (!task)
        return page;
    page.badge = fwTextArgs(u8("Даалгавар {0}/{1}"), {QString::number(m_tasks.index() + 1), count});
    page.paragraph = fwTaskText(*task);
    if (!m_taskDone)
        page.hint = check()->hint;
    if (!m_taskDone)
        page.actionLabel = fwText(u8("Дараах"));
    else if (m_tasks.index() < kLastTask)
        page.actionLabel = fwText(u8("Дараагийн даалгавар"));
    else
        page.actionLabel = fwText(u8("Дуусгах"));
    return page;
}

void FwController::taskPageAction()
{
    if (m_tasksFinished)
        restartTasks();
    else
        nextTask();
}

void FwController::toggleTasks()
{
    m_tasks.toggle();
    m_taskDone = false;
    m_tasksFinished = false;
    if (m_tasks.isOpen())
        goToTask();
    changed();
}

void FwController::nextTask()
{
    m_taskDone = false;
    if (m_tasks.index() < kLastTask) {
        m_tasks.next();
        goToTask();
    } else {
        m_tasksFinished = true;
    }
    changed();
}

void FwController::restartTasks()
{
    m_tasks.restart();
    m_taskDone = false;
    m_tasksFinished = false;
    goToTask();
    changed();
}

}  // namespace zirvel::foodweb
