#include "app/features/simulators/sims/photosynthesis/model/ps_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::photosynthesis {

bool psCompact(double bodyWidth)
{
    return bodyWidth < kPsCompactBelow;
}

PsBalance psBalance(double gross, double respiration)
{
    // A hair of rounding must not turn an exact 0.4 into a tie.
    constexpr double kMargin = 0.4 - 1e-9;
    if (gross - respiration >= kMargin)
        return PsBalance::photosynthesis;
    if (respiration - gross >= kMargin)
        return PsBalance::respiration;
    return PsBalance::even;
}

PsController::PsController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
{
    // The screen rings itself: a task solved again after clearing rings again.
    m_tasks.ding = {};
    const PsStart start = psStartForSlug(slug);
    m_lab = start.lab;
    if (start.task)
        m_tasks.openAt(int(*start.task));
    m_loop = bioFrameLoop(ticking, [this](double dt) { tick(dt); });
}

PsController::~PsController() = default;

void PsController::setRandom(std::unique_ptr<platform::app::RandomSource> random)
{
    m_rng = std::move(random);
}

platform::app::RandomSource& PsController::rng()
{
    if (!m_rng)
        m_rng = std::make_unique<platform::app::SeededRandom>(std::uint64_t(platform::time::nowMs()));
    return *m_rng;
}

void PsController::rebuild()
{
    if (onRebuild)
        onRebuild();
}

void PsController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

std::optional<PsTask> PsController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return kPsTasks[m_tasks.index()];
}

// ---- Texts ----

QString PsController::taskCounterText() const
{
    return QStringLiteral("%1/%2").arg(m_allDone ? kPsTaskCount : m_tasks.index() + 1).arg(kPsTaskCount);
}

QString PsController::taskButtonText() const
{
    if (!tasksOn())
        return bioSay("Даалгаврууд");
    return bioSayArgs("Даалгавар {0}/{1}",
                      {QString::number(m_allDone ? kPsTaskCount : m_tasks.index() + 1),
                       QString::number(kPsTaskCount)});
}

QString PsController::taskProgress() const
{
    const auto task = currentTask();
    return task ? psCheckTask(*task, m_table, m_runs).progress : QString();
}

QString PsController::stopwatchText() const
{
    int seconds = 0;
    if (m_counting)
        seconds = std::clamp(int(std::floor(m_countClock)), 0, 60);
    else if (m_lastCount)
        seconds = 60;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int PsController::shownCount() const
{
    return m_counting ? m_released : m_lastCount.value_or(0);
}

QString PsController::counterText() const
{
    return bioTextCount(QString::fromUtf8("{0} бөмбөлөг"), shownCount(), {QString::number(shownCount())});
}

QString PsController::repeatsText() const
{
    return bioSayArgs("Тоолсон: {0}/3", {QString::number(m_table.countsFor(m_cond))});
}

QString PsController::lightChipText() const
{
    if (!m_cond.lampOn)
        return bioSay("Харанхуй");
    return QStringLiteral("1/d² = ") + elNum(4, 1.0 / double(m_cond.distance * m_cond.distance));
}

bool PsController::waterHeated() const
{
    return m_cond.waterTemp() - m_cond.temp >= 1 - 1e-9;
}

QString PsController::waterChipText() const
{
    const QString water = QString::number(m_cond.waterTempRounded());
    if (waterHeated())
        return bioSayArgs("Ус {0} → {1} °C", {QString::number(m_cond.temp), water});
    return bioSayArgs("Ус {0} °C", {water});
}

QString PsController::hoursText() const
{
    return bioSayArgs("{0} цаг", {elNum(1, m_hours)});
}

QString PsController::indicatorStatus() const
{
    if (m_runProgress)
        return bioSay("Хүлээж байна");
    if (m_hours >= 2) {
        const PsColour colour = psColourOf(m_shownShift);
        if (colour == PsColour::red)
            return bioSay("Өнгө өөрчлөгдсөнгүй");
        QString name = psColourName(colour);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        return bioSayArgs("{0} болов", {name});
    }
    return bioSay("Улбар улаан (эхлэл)");
}

QString PsController::balanceText() const
{
    QString verdict;
    switch (psBalance(psGross(m_cond), psRespiration(m_cond))) {
    case PsBalance::photosynthesis: verdict = bioSay("Фотосинтез давамгай: CO₂ шингээж, O₂ ялгаруулна."); break;
    case PsBalance::respiration: verdict = bioSay("Амьсгал давамгай: CO₂ ялгаруулна."); break;
    case PsBalance::even: verdict = bioSay("Тэнцүү: фотосинтез = амьсгал."); break;
    }
    return bioSayArgs("Фотосинтез CO₂ шингээнэ, амьсгал CO₂ ялгаруулна. {0}", {verdict});
}

double PsController::photoBarShare() const
{
    const double g = psGross(m_cond);
    const double s = std::max({g, psRespiration(m_cond), 8.0});
    return std::clamp(g / s, 0.0, 1.0);
}

double PsController::respBarShare() const
{
    const double r = psRespiration(m_cond);
    const double s = std::max({psGross(m_cond), r, 8.0});
    return std::clamp(r / s, 0.0, 1.0);
}

// ---- Actions ----

void PsController::change(const PsChange& change)
{
    if (busy())
        return;
    m_cond = m_cond.copyWith(change);
    m_shownShift = 0;
    m_hours = 0;
    rebuild();
}

void PsController::setLab(PsLab lab)
{
    if (busy())
        return;
    if (lab != m_lab)
        relayout();
    m_lab = lab;
    m_stageBubbles.clear();
    rebuild();
}

void PsController::toggleTasks()
{
    if (busy())
        return;
    if (m_tasks.isOpen())
        m_tasks.toggle();
    else
        m_tasks.openAt(m_tasks.index());  // the index is kept while the tasks are off
    m_taskDone = false;
    m_allDone = false;
    if (m_tasks.isOpen()) {
        m_lab = psTaskLab(kPsTasks[m_tasks.index()]);
        evalTask();
    }
    relayout();
    rebuild();
}

void PsController::nextTask()
{
    if (busy() || !m_taskDone || !currentTask())
        return;
    m_taskDone = false;
    if (m_tasks.index() < kPsTaskCount - 1) {
        m_tasks.next();
        m_lab = psTaskLab(kPsTasks[m_tasks.index()]);
        evalTask();
    } else {
        m_allDone = true;
    }
    relayout();
    rebuild();
}

void PsController::toggleHelp()
{
    m_helpOpen = !m_helpOpen;
    rebuild();
}

void PsController::closeHelp()
{
    m_helpOpen = false;
    rebuild();
}

void PsController::setXVar(PsVar var)
{
    m_xVar = var;
    rebuild();
}

void PsController::setBodyWidth(double width)
{
    const bool compact = psCompact(width);
    if (compact != m_compact)
        relayout();
    m_compact = compact;
}

void PsController::showNotice(const QString& text, bool warn)
{
    m_noticeTimer.cancel();
    m_notice = text;
    m_noticeWarn = warn;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(kPsNoticeMs), [this] {
        m_notice.reset();
        rebuild();
    });
}

void PsController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskDone)
        return;
    const PsCheck check = psCheckTask(*task, m_table, m_runs);
    if (!check.ok)
        return;
    const bool barChanges = !m_taskDone;
    m_taskDone = true;
    m_successText = check.note;
    m_tasks.solve();
    sound(LabSound::ding);
    if (barChanges)
        relayout();
}

void PsController::startCount()
{
    if (m_counting)
        return;
    if (rowFull()) {
        showNotice(bioSay("Энэ нөхцөлд 3 удаа тоолсон. Нөхцлөө өөрчил."));
        rebuild();
        return;
    }
    if (!m_table.rowFor(m_cond) && int(m_table.rows().size()) >= kPsMaxRows) {
        showNotice(bioSay("Хүснэгт дүүрсэн. «Цэвэрлэх» дараад дахин эхэл."), true);
        rebuild();
        return;
    }
    const int n = psCount(m_cond, rng());
    m_counting = true;
    m_countClock = 0;
    m_released = 0;
    m_bubbleTimes = psBubbleTimes(n, rng());
    m_countCond = m_cond;
    m_lastCount.reset();
    m_stageBubbles.clear();
    m_spawnDue = 0;
    rebuild();
    sound(LabSound::bubble);
}

void PsController::clearTable()
{
    if (m_counting)
        return;
    m_table.clear();
    m_lastCount.reset();
    if (m_taskDone)
        relayout();
    m_taskDone = false;
    evalTask();
    rebuild();
}

void PsController::startRun()
{
    if (m_runProgress)
        return;
    m_runProgress = 0.0;
    m_shownShift = 0;
    m_targetShift = psIndicatorShift(m_cond);
    rebuild();
    sound(LabSound::drip);
}

void PsController::tick(double dt)
{
    const double step = dt > 0 && dt <= 0.1 ? dt : 1.0 / 60;
    stepBubbles(step);
    stepIndicator(step);
    rebuild();
}

void PsController::spawn()
{
    const double a = rng().nextDouble();
    const double b = rng().nextDouble();
    m_stageBubbles.push_back({0, (a - 0.5) * 3, b * 0.8 + 1.7});
}

void PsController::stepBubbles(double step)
{
    for (PsBubble& b : m_stageBubbles)
        b.rise += step / kPsRiseSeconds;
    std::erase_if(m_stageBubbles, [](const PsBubble& b) { return b.rise >= 1; });
    if (m_lab != PsLab::bubbles)
        return;
    const double simulated = kPsTimeScale * step;
    if (!m_counting) {
        m_spawnDue += simulated * psMeanBubbles(m_cond) / 60;
        while (m_spawnDue >= 1) {
            const double u = rng().nextDouble();
            m_spawnDue -= 1 + (u - 0.5) * 0.4;
            spawn();
        }
        return;
    }
    m_countClock += simulated;
    while (m_released < int(m_bubbleTimes.size())
           && m_bubbleTimes[std::size_t(m_released)] <= m_countClock) {
        spawn();
        ++m_released;
    }
    if (m_countClock >= 60 - 1e-9)
        finishCount();
}

void PsController::finishCount()
{
    const int n = int(m_bubbleTimes.size());
    m_counting = false;
    m_lastCount = n;
    if (m_table.add(m_countCond, n) == PsAdd::added) {
        const std::vector<PsVar> varied = m_table.varied();
        if (varied.size() == 1 && varied.front() != PsVar::colour)
            m_xVar = varied.front();
        const PsRow* row = m_table.rowFor(m_countCond);
        const int k = int(row->counts.size());
        if (k < kPsMaxCounts)
            showNotice(bioTextCount(QString::fromUtf8("{0} бөмбөлөг · {1}-р тоолол"), n,
                                    {QString::number(n), QString::number(k)}));
        else
            showNotice(bioTextCount(QString::fromUtf8("{0} бөмбөлөг · 3 удаа тоолсон, дундаж {1}"), n,
                                    {QString::number(n), QString::number(row->mean().value_or(0))}));
    }
    evalTask();
}

void PsController::stepIndicator(double step)
{
    if (!m_runProgress)
        return;
    const double p = std::min(1.0, *m_runProgress + step / kPsRunSeconds);
    m_runProgress = p;
    m_shownShift = m_targetShift * (1 - (1 - p) * (1 - p));
    m_hours = 2 * p;
    if (p < 1 - 1e-9)
        return;
    m_runProgress.reset();
    m_shownShift = m_targetShift;
    m_hours = 2;
    m_runs.push_back({m_cond, psIndicatorShift(m_cond)});
    if (int(m_runs.size()) > kPsMaxRuns)
        m_runs.erase(m_runs.begin());
    evalTask();
}

}  // namespace zirvel::photosynthesis
