#include "app/features/simulators/sims/neuron/model/ne_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"

namespace zirvel::neuron {

namespace {

using namespace bio_names;

BioTaskHooks hooksFor(NeLab& lab)
{
    BioTaskHooks hooks;
    hooks.setUp = [&lab](int task) { lab.setupTask(NeTask(task)); };
    hooks.check = [&lab](int task) { return lab.check(NeTask(task)); };
    hooks.text = [](int task) { return neTaskText(NeTask(task)); };
    hooks.success = [](int task) { return neTaskSuccess(NeTask(task)); };
    return hooks;
}

}  // namespace

NeController::NeController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::neuron, hooksFor(m_lab))
{
    bioJoinTasks(m_tasks, [this](LabSound s) { sound(s); }, [this] { Q_EMIT rebuilt(); });
    const std::optional<NeTask> start = neStartForSlug(slug);
    m_tasks.start(start ? std::optional<int>(int(*start)) : std::nullopt);
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

NeController::~NeController() = default;

void NeController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void NeController::frame(double dt)
{
    m_stageTime += dt;
    m_lab.advance(dt);
    m_tasks.ticked(true);
}

void NeController::stimulate()
{
    NeStimResult result = NeStimResult::started;
    m_tasks.changed([&] {
        result = m_lab.stimulate();
        sound(LabSound::pop);
    });
    if (result == NeStimResult::ignored) {
        m_tasks.showNotice(neIgnoredNotice(), false);
        Q_EMIT rebuilt();
    }
}

void NeController::setStrength(double mV)
{
    m_tasks.changed([&] { m_lab.setStrength(mV); });
}

void NeController::setLong(bool isLong)
{
    m_tasks.changed([&] { m_lab.longStim = isLong; });
}

void NeController::setPump(bool on)
{
    m_tasks.changed([&] { m_lab.setPump(on); });
}

bool NeController::showsAtp() const
{
    return m_lab.pumpCycle && m_lab.pumpCycle->progress >= 0.3 && m_lab.pumpCycle->progress < 0.9;
}

NeHint NeController::hint() const
{
    const auto say = [](const char* text, bool success = false) {
        return NeHint{bioText(src(text)), success};
    };
    const char* blockedText = "Na⁺ гадна, дотор бараг тэнцлээ — импульс үүсэхгүй. Шахуургыг ажиллуул.";
    const NePhase phase = m_lab.phase();
    if (m_lab.sweepRunning()) {
        switch (phase) {
        case NePhase::naIn:
            return say("Na⁺-ийн сувгууд нээгдэж Na⁺ дотогш орлоо — дотор тал эерэг цэнэгтэй болов.");
        case NePhase::kOut:
            return say("Na⁺-ийн сувгууд хаагдаж, K⁺-ийн сувгууд нээгдлээ — K⁺ гадагш гарч хүчдэл буурч "
                       "байна.");
        case NePhase::refractory:
            return say("Рефрактер үе: энэ хооронд дахин цочроовол мембран хариу өгөхгүй.");
        case NePhase::blocked:
            return say(blockedText);
        case NePhase::sub:
            return say("Цочрол босгод (−55 мВ) хүрсэнгүй — хүчдэл тайван үедээ буцна.");
        default:
            return say("Хүчдэлийг ажигла: босгод (−55 мВ) хүрвэл импульс үүснэ.");
        }
    }
    if (phase == NePhase::pump)
        return say("Шахуурга ГФА-ийн энергиэр 3 Na⁺-ийг гадагш, 2 K⁺-ийг дотогш шахаж байна: ГФА → ХФА "
                   "+ фосфат.");
    const std::optional<NeSweep>& sweep = m_lab.sweep;
    if (!sweep) {
        return m_lab.pumpOn ? say("Тайван үед дотор тал −70 мВ, сөрөг цэнэгтэй. Хүчийг тохируулаад "
                                  "«Цочроох» дар.")
                            : say("Шахуурга зогссон: импульс бүр Na⁺, K⁺-ийн ялгааг багасгана.");
    }
    if (!sweep->spikes.empty()) {
        return sweep->ignoredCount() == 0
                   ? say("Импульсийн оргил үргэлж +35 мВ. «Удаан» цочролоор хүч өөрчлөхөд юу болохыг "
                         "турш.",
                         true)
                   : say("Рефрактер үед ирсэн цочрол хариугүй өнгөрлөө.", true);
    }
    if (!sweep->blocked)
        return say("Босгод хүрээгүй тул импульс үүссэнгүй. Хүчийг нэмээд дахин цочроо.");
    if (m_lab.ions.canFire())
        return say("Шахуурга Na⁺, K⁺-ийг буцаалаа — одоо дахин цочроож болно.", true);
    return say(blockedText);
}

}  // namespace zirvel::neuron
