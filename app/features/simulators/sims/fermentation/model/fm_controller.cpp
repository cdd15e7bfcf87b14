#include "app/features/simulators/sims/fermentation/model/fm_controller.h"

#include "platform/state/services.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::fm {

const char* fmModeLabel(FmMode mode)
{
    static const char* const k[] = {"Хөрөнгө мөөг", "Термос", "Тараг", "Зуурмаг"};
    return k[int(mode)];
}

double fmModeSpeed(FmMode mode)
{
    static const double k[] = {1.0, 6.0, 1.0, 2.0};
    return k[int(mode)];
}

FmSliderSteps fmSliderSteps(FmMode mode)
{
    switch (mode) {
    case FmMode::yeast:
        return {fmText("Минут"), 20, 20, 1};
    case FmMode::thermos:
        return {fmText("Цаг"), 72, 12, 6};
    case FmMode::yogurt:
        return {fmText("Цаг"), 8, 8, 1};
    case FmMode::dough:
        return {fmText("Минут"), 40, 8, 5};
    }
    return {};
}

double fmSnapTime(FmMode mode, double v)
{
    const double step = fmSliderSteps(mode).step;
    return step * std::round(v / step);
}

FmController::FmController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(fmModeForSlug(slug))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    // Each passing check rings on its own, also a task solved before.
    m_tasks.ding = {};
    m_loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                         [this](double dt) { frame(dt); });
    m_loop->start();
}

FmController::~FmController()
{
    m_noticeTimer.cancel();
    m_loop->stop();
}

const FmLab& FmController::labOf(FmMode mode) const
{
    switch (mode) {
    case FmMode::yeast:
        return m_yeast;
    case FmMode::thermos:
        return m_thermos;
    case FmMode::yogurt:
        return m_yogurt;
    case FmMode::dough:
        return m_dough;
    }
    return m_yeast;
}

FmLab& FmController::mutableLab(FmMode mode)
{
    return const_cast<FmLab&>(labOf(mode));
}

// ---- Tasks ----

std::optional<FmTask> FmController::currentTask() const
{
    if (!m_tasks.isOpen() || m_tasksDone)
        return std::nullopt;
    return FmTask(m_tasks.index());
}

FmCheck FmController::check(FmTask task) const
{
    return fmCheckTask(task, m_thermos, m_yeast, m_yogurt);
}

void FmController::evalTask()
{
    const std::optional<FmTask> task = currentTask();
    if (!task || m_taskSolved)
        return;
    if (!check(*task).ok)
        return;
    m_taskSolved = true;
    m_tasks.solve();
    sound(LabSound::ding);
}

void FmController::toggleTasks()
{
    change([this] {
        m_tasks.toggle();
        m_taskSolved = false;
        m_tasksDone = false;
        if (m_tasks.isOpen())
            m_mode = fmTaskMode(FmTask(m_tasks.index()));
    });
}

void FmController::nextTask()
{
    change([this] {
        m_taskSolved = false;
        if (m_tasks.index() < kFmTaskCount - 1) {
            m_tasks.next();
            m_mode = fmTaskMode(FmTask(m_tasks.index()));
        } else {
            m_tasksDone = true;
        }
    });
}

void FmController::restartTasks()
{
    change([this] {
        m_tasks.restart();
        m_taskSolved = false;
        m_tasksDone = false;
        m_mode = FmMode::yeast;
    });
}

// ---- Texts ----

QString FmController::vesselWord() const
{
    static const char* const k[] = {"колбо", "сав", "шил", "зуурмаг"};
    return fmText(k[int(m_mode)]);
}

QString FmController::timeText() const
{
    const double t = lab().time;
    switch (m_mode) {
    case FmMode::thermos:
        return fmHourText(t);
    case FmMode::yogurt:
        return fmTextArgs("{0} цаг", {QString::number(int(std::floor(t)))});
    default:
        return fmMinuteText(t);
    }
}

QString FmController::actionLabel() const
{
    const FmLab& l = lab();
    if (l.running)
        return fmText("Түр зогсоох");
    if (l.finished())
        return fmText("Шинэ туршилт");
    if (l.time > 0)
        return fmText("Үргэлжлүүлэх");
    return fmText("Эхлүүлэх");
}

QString FmController::freeHint() const
{
    switch (m_mode) {
    case FmMode::yeast:
        return fmYeastHint(m_yeast);
    case FmMode::thermos:
        return fmThermosHint(m_thermos);
    case FmMode::yogurt:
        return fmYogurtHint(m_yogurt);
    case FmMode::dough:
        return fmDoughHint(m_dough);
    }
    return {};
}

bool FmController::hasDiscovery() const
{
    switch (m_mode) {
    case FmMode::yeast:
        return fmYeastDiscovery(m_yeast).has_value();
    case FmMode::thermos:
        return fmThermosDiscovery(m_thermos).has_value();
    case FmMode::yogurt:
        return fmYogurtDiscovery(m_yogurt).has_value();
    case FmMode::dough:
        return fmDoughDiscovery(m_dough).has_value();
    }
    return false;
}

QString FmController::panelNote() const
{
    const int i = selected();
    switch (m_mode) {
    case FmMode::yeast: {
        const FmFlask& f = m_yeast.flasks[size_t(i)];
        if (m_yeast.time > 0 && m_yeast.gas(i, 0) > 0.5) {
            const QString smell =
                m_yeast.alcohol(i) ? fmText("Спиртийн үнэр гарч байна. ") : QString();
            return smell + fmEquation(f.air);
        }
        if (m_yeast.editable())
            return fmFlaskNote(f);
        return fmText("Туршилт эхэлсэн. Температурыг солиход колбыг өөр усан санд шилжүүлнэ.");
    }
    case FmMode::thermos:
        return fmTextArgs("{0} Өрөөний температур 20 °C.", {fmJarNote(m_thermos.jars[size_t(i)])});
    case FmMode::yogurt:
        return fmMilkNote(m_yogurt.milks[size_t(i)]);
    case FmMode::dough:
        return fmDoughNote(m_dough.doughs[size_t(i)]);
    }
    return {};
}

FmGraphData FmController::graphData() const
{
    switch (m_mode) {
    case FmMode::yeast:
        return fmGraphData(m_yeast);
    case FmMode::thermos:
        return fmGraphData(m_thermos);
    case FmMode::yogurt:
        return fmGraphData(m_yogurt);
    case FmMode::dough:
        return fmGraphData(m_dough);
    }
    return {};
}

FmCellData FmController::cellData(int i) const
{
    switch (m_mode) {
    case FmMode::yeast:
        return fmCellData(m_yeast, i);
    case FmMode::thermos:
        return fmCellData(m_thermos, i);
    case FmMode::yogurt:
        return fmCellData(m_yogurt, i);
    case FmMode::dough:
        return fmCellData(m_dough, i);
    }
    return {};
}

QString FmController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return fmText("Даалгаврууд");
    const int shown = m_tasksDone ? kFmTaskCount : m_tasks.index() + 1;
    return fmTextArgs("Даалгавар {0}/{1}", {QString::number(shown), QString::number(kFmTaskCount)});
}

// ---- Controls ----

void FmController::change(const std::function<void()>& apply)
{
    apply();
    evalTask();
    Q_EMIT changed();
}

void FmController::edit(const std::function<void()>& apply)
{
    if (lab().editable()) {
        change(apply);
        return;
    }
    showNotice(fmText("Туршилт эхэлсэн. Солихын тулд хугацааг 0 болго."));
    Q_EMIT changed();
}

void FmController::showNotice(const QString& text)
{
    m_noticeTimer.cancel();
    m_notice = text;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(kFmNoticeMs), [this] {
        m_notice.reset();
        Q_EMIT changed();
    });
}

void FmController::setMode(FmMode mode)
{
    change([this, mode] { m_mode = mode; });
}

void FmController::selectVessel(int i)
{
    if (i < 0 || i >= kFmVessels)
        return;
    change([this, i] { m_selected[size_t(m_mode)] = i; });
}

void FmController::togglePair(int i)
{
    if (i < 0 || i >= kFmVessels)
        return;
    change([this, i] {
        FmLab& l = mutableLab(m_mode);
        l.pair = fmTogglePair(l.pair, i);
    });
}

void FmController::setTime(double x)
{
    change([this, x] {
        FmLab& l = mutableLab(m_mode);
        l.running = false;
        // Halves away from zero.
        l.setTime(std::round(x));
    });
}

void FmController::toggleFast()
{
    change([this] { m_fast[size_t(m_mode)] = !m_fast[size_t(m_mode)]; });
}

void FmController::setView(FmView view)
{
    change([this, view] { m_view[size_t(m_mode)] = view; });
}

void FmController::action()
{
    change([this] {
        FmLab& l = mutableLab(m_mode);
        if (l.running) {
            l.pause();
        } else if (l.finished()) {
            l.reset();
            showNotice(fmText("Шинэ туршилт — нөхцлөө дахин сонгоорой."));
        } else {
            l.start();
        }
    });
}

void FmController::setYeastTemp(int temp)
{
    const int i = m_selected[size_t(FmMode::yeast)];
    if (m_yeast.flasks[size_t(i)].tempAt(m_yeast.time) == temp && m_yeast.time > 0)
        return;
    change([this, i, temp] {
        const double before = m_yeast.time;
        m_yeast.setTemp(i, temp);
        if (before > 0)
            showNotice(fmTextArgs("{0}-р колбыг {1}-ийн усан санд шилжүүллээ.",
                                  {QString::number(i + 1), fmDeg(temp)}));
    });
}

void FmController::testLime()
{
    if (m_yeast.time == 0)
        return;
    const int i = m_selected[size_t(FmMode::yeast)];
    change([this, i] {
        const FmLimeTest test = m_yeast.testLime(i);
        sound(LabSound::bubble);
        showNotice(
            test.cloudy()
                ? fmTextArgs("{0}-р колбо: шохойн ус булингартлаа — хий нь нүүрсхүчлийн хий.",
                             {QString::number(i + 1)})
                : fmTextArgs("{0}-р колбо: хий бараг алга — шохойн ус тунгалаг хэвээр.",
                             {QString::number(i + 1)}));
    });
}

void FmController::setYeast(FmYeast yeast)
{
    edit([this, yeast] { m_yeast.flasks[size_t(selected())].yeast = yeast; });
}

void FmController::setSugar(FmSugar sugar)
{
    edit([this, sugar] { m_yeast.flasks[size_t(selected())].sugar = sugar; });
}

void FmController::setAir(FmAir air)
{
    edit([this, air] { m_yeast.flasks[size_t(selected())].air = air; });
}

void FmController::setRepeats(int repeats)
{
    edit([this, repeats] { m_yeast.repeats = repeats >= 3 ? 3 : 1; });
}

void FmController::setGerminating(bool on)
{
    edit([this, on] { m_thermos.jars[size_t(selected())].germinating = on; });
}

void FmController::setSterile(bool on)
{
    edit([this, on] { m_thermos.jars[size_t(selected())].sterile = on; });
}

void FmController::setThermos(bool on)
{
    edit([this, on] { m_thermos.jars[size_t(selected())].thermos = on; });
}

void FmController::setStarter(bool on)
{
    edit([this, on] { m_yogurt.milks[size_t(selected())].starter = on; });
}

void FmController::setMilkTemp(int temp)
{
    // The pH tables exist for these temperatures only.
    if (std::find(kFmMilkTemps.begin(), kFmMilkTemps.end(), temp) == kFmMilkTemps.end())
        return;
    edit([this, temp] { m_yogurt.milks[size_t(selected())].temp = temp; });
}

void FmController::setLeaven(bool on)
{
    edit([this, on] { m_dough.doughs[size_t(selected())].yeast = on; });
}

void FmController::setDoughTemp(int temp)
{
    edit([this, temp] { m_dough.doughs[size_t(selected())].temp = temp; });
}

// ---- Clock ----

void FmController::frame(double dt)
{
    bool ran = false;
    for (FmMode mode : kFmModes) {
        FmLab& l = mutableLab(mode);
        if (!l.running)
            continue;
        const double f = m_fast[size_t(mode)] ? 4 : 1;
        l.time = std::min(l.duration(), l.time + fmModeSpeed(mode) * dt * f);
        if (l.finished()) {
            l.running = false;
            sound(LabSound::ding);
        }
        ran = true;
    }
    if (m_yeast.running)
        m_bubbleClock += dt;
    if (!ran)
        return;
    evalTask();
    Q_EMIT changed();
}

}  // namespace zirvel::fm
