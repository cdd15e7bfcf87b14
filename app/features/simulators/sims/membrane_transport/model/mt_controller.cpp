#include "app/features/simulators/sims/membrane_transport/model/mt_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::membrane_transport {

namespace {

constexpr double kSideMargins = 152;
// The ATP chip stays this long after the last split.
constexpr double kAtpChipSeconds = 1.4;
constexpr int kAddStep = 5;

}  // namespace

bool mtCompact(double width)
{
    return width - kSideMargins < 640;
}

QString mtTitleFor(double width)
{
    if (width - kSideMargins >= 700)
        return bioSay("Мембраны зөөвөрлөлт");
    return bioSay("Мембраны\nзөөвөрлөлт");
}

MtController::MtController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(mtStartForSlug(slug).mode)
    , m_case(mtStartForSlug(slug).startCase)
    , m_lab(MtWorld::lab())
    , m_cases(MtWorld::cases(m_case))
    , m_tasks(BioTaskLab::membraneTransport, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    const std::optional<MtTask> task = mtStartForSlug(slug).task;
    m_tasks.start(task ? std::optional<int>(int(*task)) : std::nullopt);
    if (ticking) {
        m_ticker =
            std::make_unique<platform::time::Ticker>([this](platform::time::Micros e) { tick(e); });
        m_ticker->start();
    }
}

MtController::~MtController() = default;

BioTaskHooks MtController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { setUpTask(MtTask(task)); };
    hooks.check = [this](int task) {
        const MtCheck c = check(MtTask(task));
        return BioTaskCheck{c.done, c.hint};
    };
    hooks.text = [](int task) { return mtTaskText(MtTask(task)); };
    hooks.success = [](int task) { return mtTaskSuccess(MtTask(task)); };
    return hooks;
}

void MtController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void MtController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

std::optional<MtTask> MtController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return MtTask(*t);
    return std::nullopt;
}

MtCheck MtController::check(MtTask task) const
{
    return mtCheckTask(task, world(), m_taskState);
}

bool MtController::atpChip() const
{
    const MtWorld& w = world();
    return w.hasPump() && w.energy && w.sinceAtp < kAtpChipSeconds;
}

bool MtController::stuckChip() const
{
    const MtWorld& w = world();
    return w.hasPump() && !w.energy;
}

void MtController::setUpTask(MtTask task)
{
    m_taskState = {};
    MtWorld world = mtTaskWorld(task);
    if (task == MtTask::root) {
        m_mode = MtMode::cases;
        m_case = MtCase::root;
        m_cases = std::move(world);
    } else {
        m_mode = MtMode::lab;
        m_lab = std::move(world);
        m_species = task == MtTask::diffuse   ? MtSpecies::o2
                    : task == MtTask::glucose ? MtSpecies::glucose
                                              : MtSpecies::na;
    }
    m_atpSeen = 0;
}

// ---- Actions ----

void MtController::setMode(MtMode mode)
{
    m_tasks.changed([&] { m_mode = mode; });
}

void MtController::pick(MtSpecies species)
{
    m_tasks.changed([&] { m_species = species; });
}

void MtController::add(int side)
{
    m_tasks.changed([&] {
        if (m_lab.add(m_species, side, kAddStep) == 0) {
            m_tasks.showNotice(bioSayArgs("Энэ талд {0} хангалттай — 30 хүртэл нэмнэ.",
                                          {mtSpeciesName(m_species)}));
        }
    });
}

void MtController::clear()
{
    m_tasks.changed([&] {
        m_lab.clearParticles();
        m_atpSeen = 0;
    });
}

void MtController::toggleKind(MtKind kind)
{
    m_tasks.changed([&] { m_lab.setKind(kind, !m_lab.hasKind(kind)); });
}

void MtController::setEnergy(bool on)
{
    if (world().energy == on)
        return;
    m_tasks.changed([&] {
        shown().setEnergy(on);
        if (!on) {
            m_taskState.energyOff = true;
            m_taskState.offTime = 0;
        }
    });
}

void MtController::selectCase(MtCase which)
{
    m_tasks.changed([&] {
        m_case = which;
        m_cases = MtWorld::cases(which);
        m_atpSeen = 0;
        m_taskState.reached = false;
        m_taskState.offTime = 0;
    });
}

// ---- Frame ----

void MtController::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void MtController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    m_time += dt;
    MtWorld& w = shown();
    w.step(dt);
    if (!w.energy)
        m_taskState.offTime += dt;
    if (w.atpUsed == 1 && w.atpUsed > m_atpSeen)
        sound(LabSound::pop);
    m_atpSeen = w.atpUsed;
    if (currentTask() == MtTask::root && w.mode == MtMode::cases && w.caseKind == MtCase::root
        && mtRootGoalReached(w))
        m_taskState.reached = true;
    m_tasks.ticked(true);
}

}  // namespace zirvel::membrane_transport
