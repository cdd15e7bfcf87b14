#include "app/features/simulators/sims/lungs/model/ln_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <algorithm>

namespace zirvel::lungs {

namespace {

constexpr double kSlowFactor = 0.25;
// Chain steps light at least this much jar time apart.
constexpr double kChainGap = 0.35;

}  // namespace

bool lnCompact(double screenWidth)
{
    return screenWidth - 152 < 640;
}

LnController::LnController(const QString& slug, BioSoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(lnModeForSlug(slug))
    , m_scene(lnSceneForSlug(slug))
    , m_tasks(BioTaskLab::lungs, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] {
            if (onRebuild)
                onRebuild();
        });
    if (m_mode == LnMode::smoke)
        ensureSmoke();
    m_tasks.start(std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

LnController::~LnController() = default;

BioTaskHooks LnController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { goTask(LnTask(task)); };
    hooks.check = [this](int task) {
        const LnCheck c = lnCheckTask(LnTask(task), m_chainPick, m_chest, m_jar, m_spiro);
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return lnTaskText(LnTask(task)); };
    hooks.success = [this](int task) { return lnTaskSuccess(LnTask(task), m_spiro); };
    return hooks;
}

void LnController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void LnController::ensureSmoke()
{
    if (!m_smoke)
        m_smoke = std::make_unique<LnSmoke>();
}

bool LnController::wideControls() const
{
    return m_compact && !(m_mode == LnMode::model && m_scene == LnScene::jar);
}

std::optional<LnTask> LnController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return LnTask(*t);
    return std::nullopt;
}

void LnController::setViewWidth(double width)
{
    m_compact = lnCompact(width);
}

// ---- Tasks ----

void LnController::goTask(LnTask task)
{
    m_mode = lnTaskMode(task);
    if (m_mode == LnMode::model)
        m_scene = task == LnTask::chestRibs ? LnScene::chest : LnScene::jar;
    m_chainPick.reset();
    if (task == LnTask::jarHole)
        m_jar.setHole(false);
    if (task == LnTask::chestRibs)
        m_chest.reset();
    if (task == LnTask::vitalCapacity)
        m_spiro.clearMarks();
    m_paused = false;
}

// ---- Readings ----

QString LnController::hint() const
{
    switch (m_mode) {
    case LnMode::smoke:
        return m_smoke ? lnSmokeHint(*m_smoke) : lnSmokeHint(LnSmoke());
    case LnMode::spiro:
        return lnSpiroHint(m_spiro);
    case LnMode::model:
        break;
    }
    return m_scene == LnScene::jar ? lnJarHint(m_jar) : lnChestHint(m_chest);
}

QString LnController::actionLabel() const
{
    switch (m_mode) {
    case LnMode::smoke:
        return bioSay("Тоос нэмэх");
    case LnMode::spiro:
        return m_paused ? bioSay("Үргэлжлүүлэх") : bioSay("Зогсоох");
    case LnMode::model:
        break;
    }
    if (m_scene == LnScene::jar)
        return m_jar.sheetTarget > 0.5 ? bioSay("Хальсыг суллах") : bioSay("Хальсыг татах");
    return m_chest.diaphragmTarget > 0.5 ? bioSay("Өрцийг суллах") : bioSay("Өрцийг агшаах");
}

LnFlow LnController::pictureFlow() const
{
    return m_scene == LnScene::jar ? m_jar.flowDir() : m_chest.flowDir();
}

bool LnController::chainLit(int step) const
{
    if (step < 0 || step > 3)
        return false;
    const auto& times = m_jar.chain.times;
    if (!times[0])
        return false;
    double reveal = *times[0];
    for (int j = 1; j <= step; ++j) {
        if (!times[std::size_t(j)])
            return false;
        reveal = std::max(*times[std::size_t(j)], reveal + kChainGap);
    }
    return m_jar.time >= reveal - 1e-9;
}

// ---- Frame ----

void LnController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = 1.0 / 60;
    const double scaled = m_slow ? dt * kSlowFactor : dt;
    m_time += scaled;
    switch (m_mode) {
    case LnMode::smoke:
        ensureSmoke();
        m_smoke->advance(dt);
        break;
    case LnMode::model:
        if (m_scene == LnScene::jar)
            m_jar.advance(scaled);
        else
            m_chest.advance(scaled);
        break;
    case LnMode::spiro:
        if (!m_paused) {
            m_spiro.advance(dt);
            ++m_frames;
        }
        break;
    }
    m_tasks.ticked(true);
}

// ---- Actions ----

void LnController::setMode(LnMode mode)
{
    m_tasks.changed([&] {
        m_mode = mode;
        if (mode == LnMode::smoke)
            ensureSmoke();
    });
}

void LnController::setScene(LnScene scene)
{
    m_tasks.changed([&] { m_scene = scene; });
}

void LnController::toggleSlow()
{
    m_tasks.changed([&] { m_slow = !m_slow; });
}

void LnController::action()
{
    m_tasks.changed([&] {
        switch (m_mode) {
        case LnMode::smoke:
            ensureSmoke();
            m_smoke->addDust();
            sound(LabSound::pop);
            return;
        case LnMode::spiro:
            m_paused = !m_paused;
            return;
        case LnMode::model:
            break;
        }
        if (m_scene == LnScene::jar) {
            m_jar.moveSheetTo(m_jar.sheetTarget > 0.5 ? 0 : 1);
            return;
        }
        // The diaphragm glides to its target; setDiaph would put it there at once.
        const double target = m_chest.diaphragmTarget > 0.5 ? 0 : 1;
        m_chest.setAuto(false);
        m_chest.diaphragmTarget = target;
    });
}

void LnController::setSheet(double x)
{
    m_tasks.changed([&] { m_jar.setSheet(x); });
}

void LnController::releaseSheet()
{
    m_tasks.changed([&] { m_jar.moveSheetTo(0); });
}

void LnController::toggleHole()
{
    m_tasks.changed([&] { m_jar.setHole(!m_jar.hole); });
}

void LnController::setDiaph(double x)
{
    m_tasks.changed([&] { m_chest.setDiaph(x); });
}

void LnController::setRibs(LnRibs ribs)
{
    m_tasks.changed([&] { m_chest.ribs = ribs; });
}

void LnController::toggleAuto()
{
    m_tasks.changed([&] { m_chest.setAuto(!m_chest.autoBreathing); });
}

void LnController::deepBreath()
{
    m_tasks.changed([&] { m_spiro.deepBreath(); });
}

void LnController::fullOut()
{
    m_tasks.changed([&] { m_spiro.fullOut(); });
}

void LnController::setScenario(LnScenario scenario)
{
    m_tasks.changed([&] { m_spiro.setScenario(scenario); });
}

void LnController::setPerson(LnPerson person)
{
    m_tasks.changed([&] { m_spiro.setPerson(person); });
}

void LnController::markAtX(QSizeF stage, double x)
{
    m_tasks.changed([&] { m_spiro.markAt(LnChartAxes::timeAtX(stage, x, m_spiro.time)); });
}

void LnController::setSmokeView(LnSmokeView view)
{
    m_tasks.changed([&] {
        ensureSmoke();
        m_smoke->view = view;
    });
}

void LnController::clearSmoke()
{
    m_tasks.changed([&] {
        ensureSmoke();
        m_smoke->clear();
    });
}

void LnController::pickChain(int step)
{
    m_tasks.changed([&] {
        if (currentTask() == LnTask::jarOrder && step >= 0 && step <= 3)
            m_chainPick = step;
    });
}

void LnController::dragStart(double y)
{
    // Only the model pictures take a drag.
    if (m_mode != LnMode::model)
        return;
    m_dragY = y;
    m_dragValue = m_scene == LnScene::jar ? m_jar.sheet : m_chest.diaphragm;
}

void LnController::dragUpdate(double y, double cardHeight)
{
    if (!m_dragValue)
        return;
    const double delta = (y - m_dragY) / std::max(0.32 * cardHeight, 60.0);
    const double value = *m_dragValue + delta;
    m_tasks.changed([&] {
        if (m_scene == LnScene::jar)
            m_jar.setSheet(value);
        else
            m_chest.setDiaph(value);
    });
}

void LnController::dragEnd()
{
    m_dragValue.reset();
}

}  // namespace zirvel::lungs
