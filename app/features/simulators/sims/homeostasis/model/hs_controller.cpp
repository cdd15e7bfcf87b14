#include "app/features/simulators/sims/homeostasis/model/hs_controller.h"

#include "app/features/simulators/sims/homeostasis/model/hs_text.h"
#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

constexpr int kLastTask = kHsTaskCount - 1;

}  // namespace

HsController::HsController(const QString& slug, SoundSink sounds, bool ticking, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(hsModeForSlug(slug))
    , m_loopLab(HsThermo::loopLab())
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { sound(LabSound::ding); };
    if (ticking) {
        m_loop = std::make_unique<platform::time::FrameLoop>(
            platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
        m_loop->start();
    }
}

HsController::~HsController() = default;

void HsController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void HsController::changed()
{
    evalTask();
    ++m_tick;
    m_sinceRebuild = 0;
    Q_EMIT rebuilt();
    Q_EMIT repainted();
}

// ---- Frames ----

void HsController::frame(double dt)
{
    m_clock += dt;
    switch (m_mode) {
    case HsMode::thermo:
        m_thermo.advance(kHsThermoMinPerSecond * dt * (m_thermoFast ? kHsThermoFastFactor : 1));
        break;
    case HsMode::loop:
        m_loopLab.advance(kHsThermoMinPerSecond * dt * (m_loopFast ? kHsThermoFastFactor : 1));
        break;
    case HsMode::glucose: {
        double minutes;
        if (m_fastingLeft > 0) {
            minutes = std::min(kHsFastingMinPerSecond * dt, m_fastingLeft);
            m_fastingLeft -= minutes;
            // A remainder below a model step is worth nothing; the fast is over.
            if (m_fastingLeft < 1e-9)
                m_fastingLeft = 0;
        } else {
            minutes = (m_glucoseFast ? kHsGlucoseFastMinPerSecond : kHsGlucoseMinPerSecond) * dt;
        }
        m_glucose.advance(minutes);
        if (m_glucoseRef)
            m_glucoseRef->advance(minutes);
        break;
    }
    }
    ++m_tick;
    m_sinceRebuild += dt;
    const bool wasDone = m_taskDone;
    evalTask();
    Q_EMIT repainted();
    if (m_sinceRebuild >= kHsRebuildSeconds - 1e-9 || wasDone != m_taskDone) {
        m_sinceRebuild = 0;
        Q_EMIT rebuilt();
    }
}

// ---- Mode and time ----

bool HsController::fast() const
{
    switch (m_mode) {
    case HsMode::thermo:
        return m_thermoFast;
    case HsMode::loop:
        return m_loopFast;
    case HsMode::glucose:
        break;
    }
    return m_glucoseFast;
}

QString HsController::fastLabel() const
{
    if (fast())
        return hsText("Хэвийн хурд");
    return hsTextArgs("Хурдан ×{0}", {QString::number(m_mode == HsMode::glucose ? 4 : 5)});
}

QString HsController::hintText() const
{
    switch (m_mode) {
    case HsMode::thermo:
        return hsThermoHint(m_thermo);
    case HsMode::loop:
        return hsLoopHint(m_loopLab);
    case HsMode::glucose:
        break;
    }
    return hsGlucoseHint(m_glucose);
}

void HsController::setMode(HsMode mode)
{
    m_mode = mode;
    changed();
}

void HsController::toggleFast()
{
    if (!fastEnabled())
        return;
    switch (m_mode) {
    case HsMode::thermo:
        m_thermoFast = !m_thermoFast;
        break;
    case HsMode::loop:
        m_loopFast = !m_loopFast;
        break;
    case HsMode::glucose:
        m_glucoseFast = !m_glucoseFast;
        break;
    }
    changed();
}

void HsController::reset()
{
    switch (m_mode) {
    case HsMode::thermo:
        m_thermo = HsThermo();
        m_thermoFast = false;
        break;
    case HsMode::glucose:
        m_glucose.restart();
        if (m_glucoseRef)
            m_glucoseRef->restart();
        m_fastingLeft = 0;
        m_glucoseFast = false;
        break;
    case HsMode::loop:
        m_loopLab = HsThermo::loopLab(m_loopLab.loop.delayMin, m_loopLab.loop.positive, m_strength);
        m_loopFast = false;
        break;
    }
    changed();
}

// ---- Body temperature ----

void HsController::setEnv(double celsius)
{
    m_thermo.envC = std::round(std::clamp(celsius, -30.0, 45.0));
    changed();
}

void HsController::setWind(HsWind wind)
{
    m_thermo.wind = wind;
    changed();
}

void HsController::setClothes(HsClothes clothes)
{
    m_thermo.clothes = clothes;
    changed();
}

void HsController::setActivity(HsActivity activity)
{
    m_thermo.activity = activity;
    changed();
}

void HsController::setHumid(bool humid)
{
    m_thermo.humid = humid;
    changed();
}

// ---- The loop ----

void HsController::setDelay(double minutes)
{
    m_loopLab.loop.delayMin = std::clamp(std::round(minutes * 2) / 2, 0.5, 8.0);
    changed();
}

void HsController::setStrength(HsStrength strength)
{
    m_strength = strength;
    m_loopLab.loop.strength = hsStrengthFactor(strength);
    changed();
}

void HsController::setPositive(bool positive)
{
    m_loopLab.loop.positive = positive;
    changed();
}

void HsController::applyStimulus(HsStimulus stimulus)
{
    m_loopLab.applyStimulus(stimulus);
    changed();
}

// ---- Glucose ----

void HsController::eat(HsFood food)
{
    if (!canEat())
        return;
    m_glucose.eat(food);
    if (m_glucoseRef)
        m_glucoseRef->eat(food);
    changed();
}

void HsController::run()
{
    if (!canRun())
        return;
    m_glucose.run();
    if (m_glucoseRef)
        m_glucoseRef->run();
    changed();
}

void HsController::startFasting()
{
    if (fasting())
        return;
    m_fastingLeft = kHsFastingMin;
    changed();
}

void HsController::setBody(HsBody body)
{
    m_glucose.setBody(body);
    m_fastingLeft = 0;
    if (body == HsBody::healthy) {
        m_glucoseRef.reset();
    } else {
        m_glucoseRef.emplace();
        m_glucoseRef->restart();
    }
    changed();
}

// ---- Tasks ----

std::optional<HsTask> HsController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return HsTask(m_tasks.index());
}

std::optional<HsCheck> HsController::check() const
{
    const std::optional<HsTask> task = currentTask();
    if (!task)
        return std::nullopt;
    return hsCheckTask(*task, m_glucose, m_loopLab, m_thermo);
}

bool HsController::showSuccess() const
{
    const std::optional<HsTask> task = currentTask();
    return task && m_taskDone && hsTaskMode(*task) == m_mode;
}

void HsController::evalTask()
{
    if (!currentTask() || m_taskDone)
        return;
    if (!check()->ok)
        return;
    m_taskDone = true;
    m_tasks.solve();
}

void HsController::goToTaskMode()
{
    if (const std::optional<HsTask> task = currentTask())
        m_mode = hsTaskMode(*task);
}

QString HsController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return hsText("Даалгаврууд");
    const int shown = m_allDone ? kHsTaskCount : m_tasks.index() + 1;
    return hsTextArgs("Даалгавар {0}/{1}",
                      {QString::number(shown), QString::number(kHsTaskCount)});
}

QString HsController::taskBadgeText() const
{
    if (m_allDone)
        return QStringLiteral("✓");
    return QStringLiteral("%1/%2").arg(m_tasks.index() + 1).arg(kHsTaskCount);
}

QString HsController::taskLine() const
{
    if (m_allDone)
        return hsText("Сайн байна! Дахин эхлүүлж болно");
    const std::optional<HsTask> task = currentTask();
    return task ? hsTaskText(*task) : QString();
}

std::optional<QString> HsController::taskHint() const
{
    if (m_taskDone)
        return std::nullopt;
    const std::optional<HsCheck> c = check();
    return c ? c->hint : std::nullopt;
}

QString HsController::nextButtonLabel() const
{
    return m_tasks.index() < kLastTask ? hsText("Дараагийн даалгавар ›") : hsText("Дуусгах");
}

HsTaskPage HsController::taskPage() const
{
    HsTaskPage page;
    const QString count = QString::number(kHsTaskCount);
    if (m_allDone) {
        page.title = hsTextArgs("Даалгавар {0}/{1}", {count, count});
        page.paragraph = hsText("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.");
        page.actionLabel = hsText("Дахин эхлүүлэх");
        return page;
    }
    const std::optional<HsTask> task = currentTask();
    if (!task)
        return page;
    page.title = hsTextArgs("Даалгавар {0}/{1}", {QString::number(m_tasks.index() + 1), count});
    page.paragraph = hsTaskText(*task);
    page.hint = taskHint();
    if (!m_taskDone)
        page.actionLabel = hsText("Дараах");
    else if (m_tasks.index() < kLastTask)
        page.actionLabel = hsText("Дараагийн даалгавар");
    else
        page.actionLabel = hsText("Дуусгах");
    return page;
}

void HsController::taskPageAction()
{
    if (m_allDone)
        restartTasks();
    else
        nextTask();
}

void HsController::toggleTasks()
{
    m_tasks.toggle();
    m_taskDone = false;
    m_allDone = false;
    if (m_tasks.isOpen())
        goToTaskMode();
    changed();
}

void HsController::nextTask()
{
    m_taskDone = false;
    if (m_tasks.index() < kLastTask) {
        m_tasks.next();
        goToTaskMode();
    } else {
        m_allDone = true;
    }
    changed();
}

void HsController::restartTasks()
{
    m_tasks.restart();
    m_taskDone = false;
    m_allDone = false;
    goToTaskMode();
    changed();
}

}  // namespace zirvel::homeostasis
