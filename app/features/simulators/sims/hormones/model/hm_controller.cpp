#include "app/features/simulators/sims/hormones/model/hm_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/hormones/model/hm_layout.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"

#include <algorithm>
#include <cmath>

namespace zirvel::hormones {

namespace {

using namespace bio_names;

}  // namespace

HmController::HmController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tasks(BioTaskLab::hormones, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); },
        [this] { Q_EMIT rebuilt(); });
    const auto [mode, task] = hmStartForSlug(slug);
    m_mode = mode;
    m_tasks.start(task ? std::optional<int>(int(*task)) : std::nullopt);
    m_loopTicker = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

HmController::~HmController() = default;

BioTaskHooks HmController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { setupTask(HmTask(task)); };
    hooks.check = [this](int task) {
        const HmCheck c = check(HmTask(task));
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return hmTaskText(HmTask(task)); };
    hooks.success = [](int task) { return hmTaskSuccess(HmTask(task)); };
    return hooks;
}

void HmController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

bool HmController::isReleased(HmHormone hormone) const
{
    return std::find(m_released.begin(), m_released.end(), hormone) != m_released.end();
}

void HmController::setViewWidth(double width)
{
    m_compact = hmCompact(width);
}

// ---- Tasks ----

void HmController::setupTask(HmTask task)
{
    m_mode = hmTaskMode(task);
    switch (task) {
    case HmTask::targetTsh:
        m_gland.reset();
        m_hormone.reset();
        m_guessOrgan.reset();
        m_release.reset();
        m_taskState.lastHormone.reset();
        m_taskState.lastGuessRight.reset();
        break;
    case HmTask::table:
        m_release.reset();
        m_guessOrgan.reset();
        break;
    case HmTask::iodine:
    case HmTask::cut:
        m_loop.reset();
        m_loopRun.reset();
        m_tshGuess.reset();
        m_t4Guess.reset();
        m_taskState.loopDone = false;
        break;
    case HmTask::signal:
        m_signalRun.reset();
        m_firstGuess.reset();
        m_taskState.signalDone = false;
        break;
    }
}

HmCheck HmController::check(HmTask task)
{
    m_taskState.gland = m_gland;
    m_taskState.hormone = m_hormone;
    m_taskState.guessOrgan = m_guessOrgan;
    m_taskState.iodine = m_loop.iodine;
    m_taskState.feedback = m_loop.feedback;
    m_taskState.firstGuess = m_firstGuess;
    return hmCheckTask(task, m_taskState);
}

// ---- Frame ----

void HmController::frame(double dt)
{
    // The frame loop already substitutes 1/60 s for a first, stalled or jumping step; a step
    // handed in directly is cleaned the same way.
    if (!(dt > 0) || dt > 0.1)
        dt = 1.0 / 60;
    m_clock += dt;
    if (m_release && !m_release->finished() && m_mode == HmMode::targets) {
        m_release->t += dt;
        if (m_release->finished())
            finishRelease();
    }
    if (m_loopRun && !m_loopRun->finished()) {
        m_stepCarry += 20 * dt;
        const double whole = std::floor(m_stepCarry);
        m_stepCarry -= whole;
        m_loopRun->advance(int(whole));
        if (m_loopRun->finished())
            finishLoop();
    }
    if (m_signalRun && !m_signalRun->finished()) {
        m_signalRun->advance(dt);
        if (m_signalRun->finished())
            finishSignal();
    }
    m_tasks.ticked(true);
}

void HmController::finishRelease()
{
    const HmRelease& r = *m_release;
    if (!isReleased(r.hormone))
        m_released.push_back(r.hormone);
    m_taskState.lastHormone = r.hormone;
    m_taskState.lastGuessRight = r.guessRight();
    m_taskState.released.insert(r.hormone);
    if (const std::optional<bool> right = r.guessRight())
        m_tasks.showNotice(hmReleaseNotice(*r.guess, *right), *right);
}

void HmController::finishLoop()
{
    const HmLoopRun& run = *m_loopRun;
    m_taskState.loopDone = true;
    m_taskState.loopIodine = m_loop.iodine;
    m_taskState.loopFeedback = m_loop.feedback;
    m_taskState.loopTshGuess = run.tshGuess;
    m_taskState.loopT4Guess = run.t4Guess;
    bool good = true;
    if (const std::optional<QString> notice = hmLoopNotice(run, &good))
        m_tasks.showNotice(*notice, good);
}

void HmController::finishSignal()
{
    const HmSignalRun& run = *m_signalRun;
    m_taskState.signalDone = true;
    m_taskState.signalGuess = run.guess;
    if (run.guess) {
        const bool right = *run.guess == run.first();
        m_tasks.showNotice(hmSignalNotice(right), right);
    }
}

// ---- Actions ----

void HmController::setMode(HmMode mode)
{
    m_tasks.changed([&] { m_mode = mode; });
}

void HmController::selectGland(HmGland gland)
{
    m_tasks.changed([&] {
        m_gland = gland;
        const std::vector<HmHormone> own = hmHormonesOf(gland);
        if (!m_hormone || std::find(own.begin(), own.end(), *m_hormone) == own.end())
            m_hormone = own.front();
        m_release.reset();
        m_guessOrgan.reset();
    });
}

void HmController::selectHormone(HmHormone hormone)
{
    if (spreading())
        return;
    m_tasks.changed([&] {
        m_hormone = hormone;
        m_release.reset();
        m_guessOrgan.reset();
    });
}

void HmController::selectGuess(HmOrgan organ)
{
    if (spreading() || !m_gland)
        return;
    m_tasks.changed([&] {
        if (m_guessOrgan == organ)
            m_guessOrgan.reset();
        else
            m_guessOrgan = organ;
        m_release.reset();
    });
}

void HmController::releaseNow()
{
    if (!m_hormone || !m_gland || spreading())
        return;
    m_tasks.changed([&] {
        m_release = HmRelease{*m_hormone, m_guessOrgan, 0};
        sound(LabSound::pop);
    });
}

void HmController::setIodine(bool on)
{
    if (loopRunning())
        return;
    m_tasks.changed([&] {
        m_loop.iodine = on;
        m_loopRun.reset();
        m_tshGuess.reset();
        m_t4Guess.reset();
    });
}

void HmController::setFeedback(bool on)
{
    if (loopRunning())
        return;
    m_tasks.changed([&] {
        m_loop.feedback = on;
        m_loopRun.reset();
        m_tshGuess.reset();
        m_t4Guess.reset();
    });
}

void HmController::setTshGuess(HmDir dir)
{
    if (m_loopRun)
        return;
    m_tasks.changed([&] { m_tshGuess = dir; });
}

void HmController::setT4Guess(HmDir dir)
{
    if (m_loopRun)
        return;
    m_tasks.changed([&] { m_t4Guess = dir; });
}

void HmController::runLoop()
{
    if (loopRunning())
        return;
    m_tasks.changed([&] {
        m_loopRun.emplace(m_loop, m_tshGuess, m_t4Guess);
        m_stepCarry = 0;
        sound(LabSound::pop);
    });
}

void HmController::resetLoop()
{
    if (loopRunning())
        return;
    m_tasks.changed([&] {
        m_loop.reset();
        m_loopRun.reset();
        m_tshGuess.reset();
        m_t4Guess.reset();
    });
}

void HmController::setFirstGuess(HmFirst first)
{
    if (signalRunning())
        return;
    m_tasks.changed([&] {
        m_firstGuess = first;
        if (m_signalRun)
            m_signalRun.reset();
    });
}

void HmController::send()
{
    if (signalRunning())
        return;
    m_tasks.changed([&] {
        m_signalRun = HmSignalRun{m_firstGuess, 0, 0};
        sound(LabSound::pop);
    });
}

// ---- Hint strip ----

HmHint HmController::hint() const
{
    const auto say = [](const char* text, bool success = false) {
        return HmHint{bioText(src(text)), success};
    };
    switch (m_mode) {
    case HmMode::signal:
        if (!m_signalRun)
            return say("«Хүчтэй хөдөл!» мессежийг мэдрэлээр ба адреналинаар зэрэг илгээнэ. Аль нь "
                       "түрүүлэхийг таамагла.");
        if (!m_signalRun->finished())
            return {bioTextArgs(src("Хугацаа: {0}. Аль нь хүрснийг ажигла."),
                                {hmTimeText(m_signalRun->t)}),
                    false};
        return {bioTextArgs(src("Мэдрэл {0}-д нэг булчинд хүрч богино үргэлжиллээ; адреналин хэдэн "
                                "секундэд олон эрхтэнд хүрч, хэдэн минут үйлчиллээ."),
                            {hmTimeText(kHmNerveArrive)}),
                true};
    case HmMode::loop:
        if (!m_loopRun)
            return say("Иод эсвэл «−» сумыг өөрчлөөд TSH, тироксин хэрхэн өөрчлөгдөхийг таамагла. "
                       "Дараа нь «Хугацаа гүйлгэх» дар.");
        if (!m_loopRun->finished())
            return say("Хугацаа явж байна: TSH ба тироксины түвшинг ажигла.");
        return {hmLoopText(m_loop), true};
    case HmMode::targets:
        break;
    }
    if (m_release && m_release->finished()) {
        if (m_release->hormone == HmHormone::thyroxine)
            return say("Тироксин бүх эрхтэнд хүрч, бараг бүх эс түүний рецептортой тул бүгд хариу "
                       "өглөө.",
                       true);
        return {bioTextArgs(src("{0} бүх эрхтэнд хүрсэн ч зөвхөн рецептортой нь хариу өглөө: {1}."),
                            {hmHormoneName(m_release->hormone),
                             hmLower(bioText(src(hmInfo(m_release->hormone).targetText)))}),
                true};
    }
    if (m_release)
        return {bioTextArgs(src("{0} цусаар бүх биед тарж байна."), {hmHormoneName(m_release->hormone)}),
                false};
    if (!m_gland)
        return say("Булчирхайг дарж, дааврыг нь сонго. Даавар цусаар хаашаа хүрэхийг хар.");
    return say("Аль эрхтэн хариу өгөхийг таамаглаад «Цусанд ялгаруулах» дар.");
}

QStringList HmController::hintMore() const
{
    if (m_mode == HmMode::signal && m_signalRun && m_signalRun->finished())
        return {bioText(src("Мэдрэлийн импульс нейроноор хэрхэн явахыг «Импульс ба рефлекс» "
                            "симуляторт дэлгэрэнгүй үзээрэй."))};
    if (m_mode == HmMode::targets)
        return {bioText(src("Даавар цусаар бүх эрхтэнд хүрдэг ч зөвхөн тэр дааврын рецептортой "
                            "эсүүд хариу үзүүлнэ — түлхүүр, цоож шиг."))};
    return {};
}

}  // namespace zirvel::hormones
