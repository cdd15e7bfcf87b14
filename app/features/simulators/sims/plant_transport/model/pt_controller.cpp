#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"
#include "platform/app/random.h"
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::plant {

namespace {

QString num(long n)
{
    return QString::number(n);
}

}  // namespace

bool ptCompact(double bodyWidth)
{
    return bodyWidth < kPtCompactBelow;
}

PtColumns ptColumns(double bodyWidth)
{
    PtColumns c;
    c.controls = std::clamp(0.22 * bodyWidth, 128.0, 150.0);
    c.results = ptCompact(bodyWidth) ? 212 : std::clamp(0.33 * bodyWidth, 190.0, 226.0);
    return c;
}

QString ptClock(double minutes)
{
    const long s = std::lround(minutes * 60);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

PtController::PtController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::plantTransport, hooks())
{
    const PtStart start = ptStartForSlug(slug);
    m_mode = start.mode;
    m_leafLab = start.leafLab;
    m_pathLab = start.pathLab;
    m_state.table = &m_table;
    m_state.stalks = {PtStalk{}};
    seeStoma();
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_tasks.start(start.task ? std::optional<int>(int(*start.task)) : std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

PtController::~PtController() = default;

void PtController::setRandom(std::unique_ptr<platform::app::RandomSource> random)
{
    m_rng = std::move(random);
}

platform::app::RandomSource& PtController::rng()
{
    if (!m_rng)
        m_rng = std::make_unique<platform::app::SeededRandom>(
            std::uint64_t(platform::time::nowMs()));
    return *m_rng;
}

BioTaskHooks PtController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { enterTask(PtTask(task)); };
    hooks.check = [this](int task) {
        const PtCheck c = check(PtTask(task));
        return BioTaskCheck{c.done, c.progress};
    };
    hooks.text = [](int task) { return ptTaskTitle(PtTask(task)); };
    hooks.success = [this](int task) { return check(PtTask(task)).note; };
    return hooks;
}

void PtController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void PtController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

std::optional<PtTask> PtController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return PtTask(*t);
    return std::nullopt;
}

PtCheck PtController::check(PtTask task) const
{
    return ptCheckTask(task, m_state);
}

PtPhase PtController::phase() const
{
    if (m_resetting)
        return PtPhase::returning;
    if (m_settling)
        return PtPhase::adjusting;
    if (m_measuring)
        return PtPhase::measuring;
    return PtPhase::idle;
}

void PtController::seeStoma()
{
    m_state.stomaSeen.insert(ptStomaState(m_stomaLight, m_stomaWater));
}

void PtController::enterTask(PtTask task)
{
    cancelRunning();
    m_mode = ptTaskMode(task);
    if (task == PtTask::leaves)
        m_leafLab = PtLeafLab::vaseline;
    else if (task == PtTask::stoma)
        m_leafLab = PtLeafLab::stoma;
    else if (task == PtTask::dye)
        m_pathLab = PtPathLab::dye;
    if (task == PtTask::stoma) {
        // Only the states reached from now on count.
        m_state.stomaSeen.clear();
        seeStoma();
    }
}

void PtController::cancelRunning()
{
    // A run ends where its bubble is and records nothing; the shoot keeps what it had adjusted
    // to. A return finishes at once.
    if (m_settling || m_measuring) {
        m_settling.reset();
        m_measuring.reset();
        m_run.reset();
    }
    if (m_resetting) {
        m_resetting.reset();
        m_bubble = 0;
    }
    cancelLeafLabs();
    cancelPath();
}

// ---- Texts ----

QString PtController::clockText() const
{
    switch (phase()) {
    case PtPhase::adjusting:
        return ptClock(*m_settling * 5);
    case PtPhase::measuring:
        return ptClock(*m_measuring * 5);
    case PtPhase::returning:
        return ptClock(0);
    case PtPhase::idle:
        break;
    }
    return ptClock(m_lastReading ? 5 : 0);
}

QString PtController::statusText() const
{
    switch (phase()) {
    case PtPhase::adjusting:
        return bioSay("Ургамал дасаж байна");
    case PtPhase::measuring:
        return bioSayArgs("Бөмбөлөг {0} мм явлаа",
                          {num(std::lround(m_bubble - (m_run ? m_run->start : m_bubble)))});
    case PtPhase::returning:
        return bioSay("Цоргыг нээж бөмбөлгийг буцааж байна");
    case PtPhase::idle:
        break;
    }
    if (!m_lastReading)
        return bioSayArgs("Бөмбөлөг {0} мм-т", {num(std::lround(m_bubble))});
    return bioSayArgs("{0} мм · {1} мм³ ус",
                      {num(*m_lastReading), ptNum(1, ptVolumeMm3(*m_lastReading))});
}

QString PtController::subText() const
{
    switch (phase()) {
    case PtPhase::adjusting:
        return bioSay("Нөхцөл солигдсон: 5 минут дасгана");
    case PtPhase::returning:
        return {};
    case PtPhase::measuring:
    case PtPhase::idle:
        break;
    }
    return bioSayArgs("Хэмжсэн: {0}/3", {num(m_table.countFor(m_cond))});
}

QString PtController::runText() const
{
    return busy() ? bioSay("Хэмжиж байна") : bioSay("5 минут хэмжих");
}

std::optional<int> PtController::selectedRow() const
{
    const auto& rows = m_table.rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[i].cond == m_cond)
            return i;
    }
    return std::nullopt;
}

// ---- Actions ----

void PtController::setMode(PtMode mode)
{
    m_tasks.changed([&] {
        cancelRunning();
        m_mode = mode;
    });
}

void PtController::setLeafLab(PtLeafLab lab)
{
    m_tasks.changed([&] {
        cancelRunning();
        m_leafLab = lab;
    });
}

void PtController::setPathLab(PtPathLab lab)
{
    m_tasks.changed([&] {
        cancelRunning();
        m_pathLab = lab;
    });
}

void PtController::setCond(const PtCond& cond)
{
    if (busy())
        return;
    m_tasks.changed([&] { m_cond = cond.withTemp(cond.temp); });
}

void PtController::startRun()
{
    if (busy())
        return;
    if (m_table.countFor(m_cond) >= kPtMaxReadings) {
        m_tasks.changed(
            [&] { m_tasks.showNotice(bioSay("Энэ нөхцөлд 3 удаа хэмжсэн. Нөхцлөө өөрчил."), true); });
        return;
    }
    if (!m_table.rowFor(m_cond) && int(m_table.rows().size()) >= kPtMaxRows) {
        m_tasks.changed(
            [&] { m_tasks.showNotice(bioSay("Хүснэгт дүүрсэн. «Цэвэрлэх» дараад дахин эхэл.")); });
        return;
    }
    if (m_bubble >= kPtStartLimitMm) {
        m_tasks.changed([&] {
            m_tasks.showNotice(bioSay("Бөмбөлөг хоолойн үзүүрт байна. Эхлээд «Бөмбөлөг буцаах» дар."));
        });
        return;
    }
    m_tasks.changed([&] {
        m_run = PtRun{m_cond, m_bubble, ptReading(m_cond, rng())};
        m_lastReading.reset();
        if (m_adapted == m_cond)
            m_measuring = 0.0;
        else
            m_settling = 0.0;
    });
    sound(LabSound::drip);
}

void PtController::resetBubble()
{
    if (busy() || !(m_bubble > 0))
        return;
    m_tasks.changed([&] {
        m_resetFrom = m_bubble;
        m_resetting = 0.0;
        m_lastReading.reset();
    });
    sound(LabSound::drip);
}

void PtController::clearTable()
{
    if (busy())
        return;
    m_tasks.changed([&] {
        m_table.clear();
        m_lastReading.reset();
        m_tasks.forgetMet();
    });
}

// ---- Frame ----

void PtController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    m_time += dt;
    stepPotometer(dt);
    stepCobalt(dt);
    stepLeaves(dt);
    stepStoma(dt);
    stepDye(dt);
    stepRing(dt);
    m_tasks.ticked(false);
}

void PtController::stepPotometer(double dt)
{
    if (m_resetting) {
        m_resetting = std::min(1.0, *m_resetting + dt / kPtReturnSeconds);
        m_bubble = m_resetFrom * (1 - *m_resetting);
        if (*m_resetting >= 1) {
            m_resetting.reset();
            m_bubble = 0;
        }
        return;
    }
    if (m_settling) {
        m_settling = std::min(1.0, *m_settling + dt / kPtAdjustSeconds);
        if (*m_settling >= 1) {
            m_settling.reset();
            if (m_run)
                m_adapted = m_run->cond;
            m_measuring = 0.0;
        }
        return;
    }
    if (!m_measuring || !m_run)
        return;
    m_measuring = std::min(1.0, *m_measuring + dt / kPtMeasureSeconds);
    m_bubble = m_run->positionAt(*m_measuring);
    if (m_run->start + m_run->reading > kPtScaleMm && *m_measuring >= m_run->stopFraction()) {
        m_measuring.reset();
        m_run.reset();
        m_bubble = kPtScaleMm;
        m_tasks.showNotice(
            bioSay("Бөмбөлөг хоолойн үзүүрт хүрлээ. «Бөмбөлөг буцаах» дараад дахин хэмж."));
        return;
    }
    if (*m_measuring >= 1)
        finishRun();
}

void PtController::finishRun()
{
    const PtRun run = *m_run;
    m_measuring.reset();
    m_run.reset();
    m_lastReading = run.reading;
    if (m_table.add(run.cond, run.reading) == PtAdd::added) {
        const PtRow* row = m_table.rowFor(run.cond);
        const int n = int(row->readings.size());
        if (n < kPtMaxReadings) {
            m_tasks.showNotice(bioSayArgs("{0} мм · {1}-р хэмжилт", {num(run.reading), num(n)}), true);
        } else {
            m_tasks.showNotice(bioSayArgs("{0} мм · 3 удаа хэмжсэн, дундаж {1} мм",
                                          {num(run.reading), num(row->mean().value_or(0))}),
                               true);
        }
    }
    m_tasks.evalTask();
}

}  // namespace zirvel::plant
