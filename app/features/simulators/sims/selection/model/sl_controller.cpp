#include "app/features/simulators/sims/selection/model/sl_controller.h"

#include <algorithm>
#include <cmath>

namespace zirvel::selection {

int slMothAt(const SlMothPop& pop, QPointF tap, QSizeF size, double span)
{
    const double reach = 0.62 * span;
    int best = -1;
    double bestDistance = reach;
    for (int i = 0; i < int(pop.moths.size()); ++i) {
        const SlMoth& m = pop.moths[size_t(i)];
        if (m.caught)
            continue;
        const double d = std::hypot(m.pos.x() * size.width() - tap.x(),
                                    m.pos.y() * size.height() - tap.y());
        // A later moth at the same distance lies over the earlier one.
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

SlController::SlController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::selection, hooks())
{
    m_flow.mode = slModeForSlug(slug);
    // A change the flow makes by itself (a frame's generation or day, a hunt that ends) is
    // checked and laid out like the learner's.
    m_flow.changed = [this] {
        ++m_changes;
        if (!m_inChange)
            m_tasks.changed({});
    };
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { afterChange(); });
    m_tasks.start(std::nullopt);
    if (ticking)
        m_ticker = std::make_unique<platform::time::Ticker>(
            [this](platform::time::Micros elapsed) { tick(elapsed); });
}

SlController::~SlController() = default;

BioTaskHooks SlController::hooks()
{
    BioTaskHooks hooks;
    // Each task is worked on in its own mode; the populations stay as they are.
    hooks.setUp = [this](int task) { goToMode(slTaskMode(SlTask(task))); };
    hooks.check = [this](int task) {
        const SlCheck c = slCheckTask(SlTask(task), dish(), herd(), pop());
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return slTaskText(SlTask(task)); };
    hooks.success = [this](int task) {
        return slCheckTask(SlTask(task), dish(), herd(), pop()).success;
    };
    return hooks;
}

std::optional<SlTask> SlController::currentTask() const
{
    if (const std::optional<int> task = m_tasks.current())
        return SlTask(*task);
    return std::nullopt;
}

std::optional<SlCheck> SlController::check() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return slCheckTask(*task, dish(), herd(), pop());
}

void SlController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void SlController::changed(const std::function<void()>& change)
{
    // The flow's own calls inside the change are part of it: one check, one layout.
    const bool outer = !m_inChange;
    m_inChange = true;
    if (outer)
        m_tasks.changed(change);
    else if (change)
        change();
    if (outer)
        m_inChange = false;
}

void SlController::repaint()
{
    ++m_repaints;
    Q_EMIT repainted();
}

void SlController::afterChange()
{
    repaint();
    syncTicker();
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

void SlController::syncTicker()
{
    if (!m_ticker)
        return;
    if (m_flow.animating()) {
        if (!m_ticker->isActive()) {
            m_delta.reset();
            m_ticker->start();
        }
    } else if (m_ticker->isActive()) {
        m_ticker->stop();
    }
}

void SlController::goToMode(SlMode mode)
{
    if (mode == m_flow.mode)
        return;
    m_flow.stopAll();
    m_flow.mode = mode;
}

void SlController::setMode(SlMode mode)
{
    changed([&] { goToMode(mode); });
}

// ---- Herd ----

void SlController::setUniform(bool uniform)
{
    changed([&] {
        m_flow.herd.uniform = uniform;
        m_flow.resetHerd();
    });
}

void SlController::resetHerd()
{
    changed([&] { m_flow.resetHerd(); });
}

void SlController::pickBest()
{
    changed([&] { m_flow.herd.pickBest(); });
}

void SlController::pickRandom()
{
    changed([&] { m_flow.herd.pickRandom(); });
}

void SlController::toggleGoat(int index)
{
    if (index < 0 || index >= int(herd().goats.size()))
        return;
    changed([&] { m_flow.herd.toggle(index); });
}

void SlController::breed()
{
    if (!canBreed())
        return;
    changed([&] { m_flow.herd.breed(); });
}

// ---- Dish ----

void SlController::setCourse(SlCourse course)
{
    changed([&] {
        m_flow.dish.course = course;
        m_flow.resetDish();
    });
}

void SlController::setFew(bool few)
{
    changed([&] {
        m_flow.dish.few = few;
        m_flow.resetDish();
    });
}

void SlController::resetDish()
{
    changed([&] { m_flow.resetDish(); });
}

void SlController::reinfect()
{
    if (!canReinfect())
        return;
    changed([&] {
        m_flow.dishRunning = false;
        m_flow.dish.reinfect();
    });
}

void SlController::stepDay()
{
    if (!canStepDay())
        return;
    changed([&] { m_flow.stepDay(); });
}

void SlController::runDish()
{
    if (!canStepDay())
        return;
    changed([&] { m_flow.runDish(); });
}

// ---- Moths ----

void SlController::setBark(SlBark bark)
{
    changed([&] { m_flow.pop.setBark(bark); });
}

void SlController::setLearnerHunts(bool learner)
{
    // Even the hunter already chosen stops a running hunt and the queued generations.
    changed([&] {
        m_flow.stopAll();
        m_flow.iAmHunter = learner;
    });
}

void SlController::setStart(SlMothStart start)
{
    changed([&] {
        m_flow.pop.start = start;
        m_flow.resetMoths();
    });
}

void SlController::setBirds(double value)
{
    const int birds = std::clamp(int(std::lround(value)), 0, 3);
    if (birds == pop().birds)
        return;
    changed([&] { m_flow.pop.birds = birds; });
}

void SlController::setMutationPercent(double value)
{
    changed([&] { m_flow.pop.setMutation(value / 100); });
}

void SlController::setPopSize(double value)
{
    const int size = std::clamp(int(std::lround(value)), 10, 60);
    if (size == pop().size)
        return;
    changed([&] {
        m_flow.pop.size = size;
        m_flow.resetMoths();
    });
}

void SlController::resetMoths()
{
    changed([&] { m_flow.resetMoths(); });
}

void SlController::huntAction()
{
    changed([&] {
        if (m_flow.hunting)
            m_flow.endHunt();
        else
            m_flow.startHunt();
    });
}

void SlController::runGens(int n)
{
    if (!canRunGens())
        return;
    changed([&] { m_flow.runGens(n); });
}

int SlController::tapStage(QPointF tap, QSizeF size, double span)
{
    if (!m_flow.hunting)
        return -1;
    const int moth = slMothAt(pop(), tap, size, span);
    if (moth < 0 || !m_flow.pop.tryCatch(moth))
        return -1;
    sound(LabSound::pop);
    changed([&] {
        if (pop().capReached())
            m_flow.endHunt();
    });
    return moth;
}

// ---- Frames ----

void SlController::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void SlController::frame(double dt)
{
    const int before = m_changes;
    const bool relayout = m_flow.frame(dt);
    if (m_changes != before)
        return;  // the change has been checked, laid out and repainted
    repaint();
    if (relayout) {
        if (onRebuild)
            onRebuild();
        Q_EMIT rebuilt();
    }
    syncTicker();
}

}  // namespace zirvel::selection
