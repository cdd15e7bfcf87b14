#include "app/features/simulators/sims/pollination/model/po_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::pollination {

namespace {

constexpr double kCompactBelow = 592;

// Raises a progress by dt over `seconds`, clamped to 1; true on the frame it reaches 1.
bool advance(double& t, double dt, double seconds)
{
    if (t >= 1)
        return false;
    t = std::min(1.0, t + dt / seconds);
    return t >= 1;
}

}  // namespace

bool poCompact(double bodyWidth)
{
    return bodyWidth < kCompactBelow;
}

PoController::PoController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(poModeForSlug(slug))
    , m_sugarView(poSugarForSlug(slug))
    , m_tasks(BioTaskLab::pollination, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_tasks.start(std::nullopt);
    if (ticking) {
        m_ticker = std::make_unique<platform::time::Ticker>([this](platform::time::Micros e) { tick(e); });
        m_ticker->start();
    }
}

PoController::~PoController() = default;

BioTaskHooks PoController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { enterTask(PoTask(task)); };
    hooks.check = [this](int task) {
        const PoCheck c = check(PoTask(task));
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return poTaskText(PoTask(task)); };
    hooks.success = [](int task) { return poTaskSuccess(PoTask(task)); };
    hooks.restarted = [this] { restarted(); };
    return hooks;
}

void PoController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void PoController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

void PoController::changed(const std::function<void()>& change)
{
    m_tasks.changed(change);
}

std::optional<PoTask> PoController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return PoTask(*t);
    return std::nullopt;
}

PoCheck PoController::check(PoTask task) const
{
    return poCheckTask(task, m_fert, finishedRun(), m_paired, m_sugar);
}

void PoController::enterTask(PoTask task)
{
    m_mode = poTaskMode(task);
    if (m_mode == PoMode::fertilise)
        m_sugarView = task == PoTask::sugar;
    if (task == PoTask::insect || task == PoTask::wind) {
        // A cleared run is over: it neither shows as running nor rings when its time is up.
        m_run.reset();
        m_runT = 1;
    }
}

void PoController::restarted()
{
    m_run.reset();
    m_runT = 1;
    m_fert.reset();
    m_animStep.reset();
    m_stepMsg.clear();
    m_sugar.clearMeasured();
    // A cleared growth is over too: nothing is measured when its time would have been up.
    m_grownPercent.reset();
    m_growT = 1;
    // A seed still in the air lands without making a pair.
    m_paired.clear();
    m_dispersal.reset();
}

bool PoController::isRefused(PoStep step) const
{
    return m_stepBad && !m_stepMsg.isEmpty() && m_stepMsg.startsWith(poStepName(step));
}

std::optional<int> PoController::grownLengthUm() const
{
    if (!m_grownPercent || growing())
        return std::nullopt;
    return poTubeLengthUm(*m_grownPercent);
}

// ---- Hints ----

QString PoController::modeHint() const
{
    switch (m_mode) {
    case PoMode::pollinate:
        if (!m_run)
            return bioSay("Цэцгээ зохиож, тоос хүртээгчээ сонгоод «Талбайд гаргах» дар.");
        if (running()) {
            return m_run->agent() == PoAgent::bee ? bioSay("Зөгий цэцгээс цэцэгт нисэж байна.")
                                                  : bioSay("Салхи тоос хийсгэж байна.");
        }
        return m_run->verdict();
    case PoMode::fertilise:
        if (!m_sugarView)
            return m_stepMsg.isEmpty() ? m_fert.status() : m_stepMsg;
        if (growing())
            return bioSayArgs("Тоос {0}% сахарозтой агар дээр ургаж байна.", {bioInt(m_sugar.percent())});
        if (!m_grownPercent)
            return bioSay("Сахарозын хувийг сонгоод «2 цаг ургуулах» дар. Тоо нь хичээлийн жишээ өгөгдөл.");
        return poSugarMeaning(*m_grownPercent);
    case PoMode::disperse:
        break;
    }
    if (!m_dispersal)
        return bioSay("Үр, жимс ба тараагчаа сонгоод «Тараах» дар.");
    if (flying())
        return bioSayArgs("{0}: үр эх ургамлаас салж байна.", {poSeedName(m_dispersal->seed())});
    return m_dispersal->landedText();
}

bool PoController::hintGood() const
{
    switch (m_mode) {
    case PoMode::pollinate:
        return m_run && !running() && m_run->good();
    case PoMode::fertilise:
        if (!m_sugarView)
            return !m_stepBad && !m_stepMsg.isEmpty();
        return m_grownPercent == kPoBestPercent && !growing();
    case PoMode::disperse:
        break;
    }
    return landed() && m_dispersal->matched();
}

bool PoController::hintBad() const
{
    switch (m_mode) {
    case PoMode::pollinate:
        return m_run && !running() && m_run->poor();
    case PoMode::fertilise:
        return !m_sugarView && m_stepBad;
    case PoMode::disperse:
        break;
    }
    return landed() && !m_dispersal->matched();
}

QStringList PoController::hintMore() const
{
    QStringList lines;
    if (m_mode != PoMode::pollinate)
        return lines;
    const std::optional<PoRun> run = finishedRun();
    if (!run)
        return lines;
    for (const PoTraitEffect& e : run->effects())
        lines << poEffectMark(e.effect) + QLatin1Char(' ') + poTraitName(e.trait) + QStringLiteral(": ") + e.text;
    return lines;
}

bool PoController::animating() const
{
    switch (m_mode) {
    case PoMode::pollinate:
        return running() || (m_run && m_agent == PoAgent::wind);
    case PoMode::fertilise:
        return m_stepT < 1 || growing();
    case PoMode::disperse:
        break;
    }
    return flying();
}

// ---- Actions ----

void PoController::setMode(PoMode mode)
{
    changed([&] { m_mode = mode; });
}

void PoController::setAgent(PoAgent agent)
{
    changed([&] {
        m_agent = agent;
        m_run.reset();
        m_runT = 1;
    });
}

void PoController::setTrait(PoTrait trait, bool wind)
{
    changed([&] {
        m_flower = m_flower.toggled(trait, wind);
        m_run.reset();
        m_runT = 1;
    });
}

void PoController::release()
{
    if (running())
        return;
    changed([&] {
        m_run = PoRun(m_flower, m_agent);
        m_runT = 0;
    });
}

void PoController::step(PoStep s)
{
    changed([&] {
        const PoStepResult r = m_fert.tryStep(s);
        m_stepMsg = r.message;
        m_stepBad = r.kind != PoTry::done;
        if (r.kind == PoTry::done) {
            m_animStep = s;
            m_stepT = 0;
            sound(LabSound::pop);
        }
    });
}

void PoController::toggleDouble()
{
    changed([&] {
        m_fert.setDoubleFert(!m_fert.doubleFert());
        m_stepMsg.clear();
    });
}

void PoController::resetFert()
{
    changed([&] {
        m_fert.reset();
        m_animStep.reset();
        m_stepMsg.clear();
        m_stepBad = false;
    });
}

void PoController::setSugarView(bool on)
{
    changed([&] { m_sugarView = on; });
}

void PoController::setPercent(int percent)
{
    if (growing())
        return;
    changed([&] { m_sugar.setPercent(percent); });
}

void PoController::grow()
{
    if (growing())
        return;
    changed([&] {
        m_grownPercent = m_sugar.percent();
        m_growT = 0;
    });
}

void PoController::setSeed(PoSeed seed)
{
    if (flying())
        return;
    changed([&] { m_seed = seed; });
}

void PoController::setCarrier(PoCarrier carrier)
{
    if (flying())
        return;
    changed([&] { m_carrier = carrier; });
}

void PoController::send()
{
    if (flying())
        return;
    changed([&] {
        m_dispersal = PoDispersal(m_seed, m_carrier);
        m_sendT = 0;
    });
}

// ---- Frame ----

void PoController::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void PoController::advancePhase(double dt)
{
    m_phase = std::fmod(m_phase + kPhaseRate * dt, 1.0);
}

void PoController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    bool due = false;
    switch (m_mode) {
    case PoMode::pollinate:
        if (m_run && m_agent == PoAgent::wind) {
            advancePhase(dt);
            due = true;
        }
        if (running()) {
            // The wind's cloud moves twice as fast while its run animates.
            advancePhase(dt);
            if (advance(m_runT, dt, kRunSeconds))
                sound(LabSound::ding);
            due = true;
        }
        break;
    case PoMode::fertilise:
        if (m_stepT < 1) {
            advance(m_stepT, dt, kStepSeconds);
            due = true;
        }
        if (growing()) {
            if (advance(m_growT, dt, kGrowSeconds)) {
                m_sugar.measure();
                sound(LabSound::pop);
            }
            due = true;
        }
        break;
    case PoMode::disperse:
        if (flying()) {
            advancePhase(dt);
            if (advance(m_sendT, dt, kSendSeconds)) {
                if (m_dispersal && m_dispersal->matched())
                    m_paired.insert(m_dispersal->seed());
                sound(LabSound::pop);
            }
            due = true;
        }
        break;
    }
    if (due)
        m_tasks.ticked(true);
}

}  // namespace zirvel::pollination
