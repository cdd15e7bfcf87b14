#include "app/features/simulators/sims/plant_growth/model/pg_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/time/frame_step.h"

#include <cmath>

namespace zirvel::plant_growth {

namespace {

constexpr double kCompactBody = 592;
constexpr double kFastFactor = 4;

}  // namespace

bool pgCompact(double bodyWidth)
{
    return bodyWidth < kCompactBody;
}

PgController::PgController(const QString& slug, BioSoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(pgModeForSlug(slug))
    , m_tasks(BioTaskLab::plantGrowth, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] {
            if (onRebuild)
                onRebuild();
        });
    m_tasks.start(std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

PgController::~PgController() = default;

BioTaskHooks PgController::hooks()
{
    BioTaskHooks hooks;
    // Entering a task shows its lab; the labs themselves stay as the learner left them.
    hooks.setUp = [this](int task) { m_mode = pgTaskMode(PgTask(task)); };
    hooks.check = [this](int task) {
        const PgCheck c = check(PgTask(task));
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return pgTaskText(PgTask(task)); };
    hooks.success = [](int task) { return pgTaskSuccess(PgTask(task)); };
    return hooks;
}

void PgController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

PgClock& PgController::shown()
{
    return isGerm() ? static_cast<PgClock&>(m_germ) : static_cast<PgClock&>(m_mineral);
}

const PgClock& PgController::shown() const
{
    return isGerm() ? static_cast<const PgClock&>(m_germ) : static_cast<const PgClock&>(m_mineral);
}

double PgController::day() const
{
    return shown().day();
}

bool PgController::running() const
{
    return shown().running();
}

bool PgController::finished() const
{
    return shown().day() >= shown().length();
}

bool PgController::editable() const
{
    return shown().editable();
}

QString PgController::actionLabel() const
{
    if (running())
        return bioSay("Түр зогсоох");
    if (finished())
        return bioSay("Шинэ туршилт");
    if (day() > 0)
        return bioSay("Үргэлжлүүлэх");
    return bioSay("Эхлүүлэх");
}

QString PgController::hint() const
{
    return isGerm() ? pgGermHint(m_germ) : pgMineralHint(m_mineral);
}

bool PgController::hasFinding() const
{
    return isGerm() ? pgGermDiscovery(m_germ).has_value() : pgMineralDiscovery(m_mineral).has_value();
}

QString PgController::verdict() const
{
    return isGerm() ? pgGermVerdict(m_germ) : pgMineralVerdict(m_mineral);
}

std::optional<PgTask> PgController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return PgTask(*t);
    return std::nullopt;
}

// ---- Actions ----

void PgController::setMode(PgMode mode)
{
    m_tasks.changed([&] { m_mode = mode; });
}

void PgController::action()
{
    m_tasks.changed([&] {
        PgClock& lab = shown();
        if (lab.running()) {
            lab.pause();
        } else if (finished()) {
            lab.reset();
            m_tasks.showNotice(isGerm() ? bioSay("Шинэ үр тавилаа — нөхцлөө дахин сонго.")
                                        : bioSay("Шинэ соёо суулгалаа — уусмалаа дахин сонго."));
        } else {
            lab.start();
        }
    });
}

void PgController::setDay(double value)
{
    m_tasks.changed([&] {
        PgClock& lab = shown();
        lab.pause();
        lab.setDay(std::round(value));
    });
}

void PgController::toggleFast()
{
    m_tasks.changed([&] { (isGerm() ? m_fastGerm : m_fastMin) = !fast(); });
}

void PgController::toggleTable()
{
    m_tasks.changed([&] { m_showTable = !m_showTable; });
}

void PgController::selectCup(int cup)
{
    if (cup < 0 || cup >= kPgCups)
        return;
    m_tasks.changed([&] { m_selCup = cup; });
}

void PgController::selectJar(int jar)
{
    if (jar < 0 || jar >= kPgJars)
        return;
    m_tasks.changed([&] { m_selJar = jar; });
}

void PgController::togglePair(int index)
{
    if (index < 0 || index >= (isGerm() ? kPgCups : kPgJars))
        return;
    m_tasks.changed([&] { pgTogglePair(isGerm() ? m_germ.pair : m_mineral.pair, index); });
}

void PgController::setCup(const std::function<void(PgCup&)>& change)
{
    if (!m_germ.editable())
        return;
    m_tasks.changed([&] { change(m_germ.cups[std::size_t(m_selCup)]); });
}

void PgController::setWater(PgWater water)
{
    setCup([&](PgCup& c) { c.water = water; });
}

void PgController::setWarmth(PgWarmth warmth)
{
    setCup([&](PgCup& c) { c.warmth = warmth; });
}

void PgController::setLight(bool light)
{
    setCup([&](PgCup& c) { c.light = light; });
}

void PgController::setRepeats(int repeats)
{
    if (!m_germ.editable() || (repeats != 1 && repeats != 3))
        return;
    m_tasks.changed([&] { m_germ.repeats = repeats; });
}

void PgController::setSolution(PgSolution solution)
{
    if (!m_mineral.editable())
        return;
    m_tasks.changed([&] { m_mineral.jars[std::size_t(m_selJar)] = solution; });
}

// ---- Frame ----

void PgController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    const bool germRan = m_germ.running();
    const bool mineralRan = m_mineral.running();
    if (!germRan && !mineralRan)
        return;
    // A run rings once, on the frame it reaches its last day (the lab then stops itself).
    if (germRan) {
        m_germ.advance(dt * kPgGermDaysPerSecond * (m_fastGerm ? kFastFactor : 1));
        if (m_germ.day() >= kPgGermDays)
            sound(LabSound::ding);
    }
    if (mineralRan) {
        m_mineral.advance(dt * kPgMineralDaysPerSecond * (m_fastMin ? kFastFactor : 1));
        if (m_mineral.day() >= kPgMineralDays)
            sound(LabSound::ding);
    }
    m_tasks.ticked(true);
}

}  // namespace zirvel::plant_growth
