#include "app/features/simulators/sims/senses/model/sn_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

SnController::SnController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::senses, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] {
            if (onRebuild)
                onRebuild();
        });
    m_lab.mode = snModeForSlug(slug);
    m_lab.eye = SnEye{5.0, 0.0, snDefectStartForSlug(slug) ? SnEyeball::long_ : SnEyeball::normal, SnGlasses::none};
    m_tasks.start(std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

SnController::~SnController() = default;

BioTaskHooks SnController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { snEnterTask(m_lab, SnTask(task)); };
    hooks.check = [this](int task) {
        const SnCheck c = snCheckTask(SnTask(task), m_lab.ear, m_lab.eye, m_lab.pupil, m_lab.log);
        return BioTaskCheck{c.ok, c.hint.value_or(QString())};
    };
    hooks.text = [](int task) { return snTaskText(SnTask(task)); };
    hooks.success = [](int task) { return snTaskSuccess(SnTask(task)); };
    return hooks;
}

void SnController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void SnController::changed(const std::function<void()>& mutation)
{
    m_tasks.changed(mutation);
}

void SnController::setMode(SnMode mode)
{
    changed([&] { m_lab.mode = mode; });
}

void SnController::setDistanceIndex(int index)
{
    const int i = std::clamp(index, 0, int(kSnDistances.size()) - 1);
    changed([&] { m_lab.eye = m_lab.eye.withDistance(kSnDistances[std::size_t(i)]); });
}

void SnController::setAcc(double dioptres)
{
    const double acc = std::clamp(std::round(dioptres * 4) / 4, 0.0, kSnFullAcc);
    changed([&] { m_lab.eye = m_lab.eye.withAcc(acc); });
}

void SnController::setEyeball(SnEyeball eyeball)
{
    changed([&] { m_lab.eye = m_lab.eye.withEyeball(eyeball); });
}

void SnController::setGlasses(SnGlasses glasses)
{
    changed([&] { m_lab.eye = m_lab.eye.withGlasses(glasses); });
}

void SnController::setRoom(double level)
{
    const double room = std::round(std::clamp(level, 0.0, 1.0) * 20) / 20;
    changed([&] { m_lab.pupil.setRoom(room); });
}

void SnController::toggleTorch()
{
    changed([&] { m_lab.pupil.setTorch(!m_lab.pupil.torch); });
}

void SnController::setPart(SnSkin part)
{
    changed([&] {
        m_lab.part = part;
        m_lab.touched = false;
        m_lab.touchedMm.reset();
    });
}

void SnController::setMm(int mm)
{
    changed([&] {
        m_lab.mm = std::clamp(mm, 1, kSnSkinToolMost);
        m_lab.touched = false;
    });
}

void SnController::touch()
{
    changed([&] {
        m_lab.log.touch(m_lab.part, m_lab.mm);
        m_lab.touched = true;
        m_lab.touchedMm = m_lab.mm;
    });
    sound(LabSound::pop);
}

void SnController::playOrPause()
{
    changed([&] {
        if (m_lab.ear.playing)
            m_lab.ear.playing = false;
        else
            m_lab.ear.play();
    });
}

void SnController::stepEar()
{
    bool popped = false;
    changed([&] { popped = snStepEar(m_lab); });
    if (popped)
        sound(LabSound::pop);
}

void SnController::setHzIndex(int index)
{
    changed([&] { m_hzIndex = std::clamp(index, 0, int(kSnHzSteps.size()) - 1); });
}

void SnController::frame(double dt)
{
    const SnTick tick = snTick(m_lab, dt);
    if (tick.earFinished)
        sound(LabSound::pop);
    if (!tick.shownMoved)
        return;
    // A moving stage repaints without a new layout; a task met in this frame redraws the strip.
    const bool wasDone = m_tasks.taskDone();
    m_tasks.evalTask();
    if (m_tasks.taskDone() != wasDone && onRebuild)
        onRebuild();
    else if (onStageMoved)
        onStageMoved();
}

}  // namespace zirvel::senses
