#include "app/features/simulators/sims/kidney/model/kd_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::kidney {

namespace {

// A run counts as finished this close to its end, so the sum of a rate's frame steps (which may
// come out a hair short of 8 s) ends it on the frame that completes it.
constexpr double kRunSlack = 1e-9;

}  // namespace

KdController::KdController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(kdModeForSlug(slug))
    , m_tasks(BioTaskLab::kidney, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_stream.warmUp();
    m_aStream.warmUp();
    m_tasks.start(std::nullopt);
    if (ticking) {
        m_ticker = std::make_unique<platform::time::Ticker>([this](platform::time::Micros e) { tick(e); });
        m_ticker->start();
    }
}

KdController::~KdController() = default;

BioTaskHooks KdController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { m_mode = kdTaskMode(KdTask(task)); };
    hooks.enterNext = [this](int task) {
        if (kdTaskMode(KdTask(task)) == KdMode::water)
            resetDay();
    };
    hooks.restarted = [this] { m_doneKinds.clear(); };
    hooks.check = [this](int task) {
        const KdCheck c = kdCheckTask(KdTask(task), analysis(), m_day.over() ? &m_day : nullptr, m_doneKinds);
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return kdTaskText(KdTask(task)); };
    hooks.success = [](int task) { return kdTaskSuccess(KdTask(task)); };
    return hooks;
}

void KdController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void KdController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

std::optional<KdPart> KdController::cardPart() const
{
    if (m_followed)
        return kdPartOfSeg(m_followed->currentLeg().seg);
    return m_selected;
}

QString KdController::modeHint() const
{
    switch (m_mode) {
    case KdMode::nephron:
        if (m_followed)
            return kdFollowStep(m_followed->route(), m_followed->currentLeg().seg);
        if (m_lastRoute)
            return kdFollowResult(*m_lastRoute);
        return bioSay("Нэг бөөмийг сонгож дагаарай, эсвэл нефроны хэсгийг дарж үзээрэй.");
    case KdMode::water:
        return kdWaterSummary(m_day);
    case KdMode::analysis:
        return kdAnalysisMeaning(analysis());
    case KdMode::dialysis:
        return kdDialysisResult(m_dialysis);
    }
    return {};
}

bool KdController::modeReached() const
{
    switch (m_mode) {
    case KdMode::nephron:
        return m_lastRoute && !m_followed;
    case KdMode::water:
        return m_day.over();
    case KdMode::dialysis:
        return m_dialysis.hours() >= 1;
    case KdMode::analysis:
        return false;
    }
    return false;
}

void KdController::setMode(KdMode mode)
{
    m_tasks.changed([&] { m_mode = mode; });
}

void KdController::follow(KdKind kind)
{
    m_tasks.changed([&] {
        m_followed.emplace(std::make_shared<const KdRoute>(m_stream.newRoute(kind, true)));
        m_lastRoute.reset();
        m_selected.reset();
    });
}

void KdController::tapStage(QPointF at, QSizeF stage)
{
    if (m_mode != KdMode::nephron)
        return;
    m_tasks.changed([&] { m_selected = KdFit::of(stage).partAt(at); });
}

void KdController::finishFollow()
{
    m_doneKinds.insert(m_followed->route().kind);
    m_lastRoute = m_followed->route();
    m_followed.reset();
    sound(LabSound::pop);
}

void KdController::resetDay()
{
    m_day = KdWaterDay(m_drink, m_hot, m_salty);
    m_dayRunning = false;
}

void KdController::setDrink(KdDrink drink)
{
    m_tasks.changed([&] {
        m_drink = drink;
        resetDay();
    });
}

void KdController::setHot(bool hot)
{
    m_tasks.changed([&] {
        m_hot = hot;
        resetDay();
    });
}

void KdController::setSalty(bool salty)
{
    m_tasks.changed([&] {
        m_salty = salty;
        resetDay();
    });
}

void KdController::dayAction()
{
    m_tasks.changed([&] {
        if (m_dayRunning) {
            m_dayRunning = false;
            return;
        }
        if (m_day.over())
            resetDay();
        m_dayRunning = true;
    });
}

void KdController::setAnalysis(std::optional<double> glucose, std::optional<bool> damaged)
{
    m_tasks.changed([&] {
        if (glucose)
            m_glucose = *glucose;
        if (damaged)
            m_damaged = *damaged;
        m_aStream.params = analysis().params();
    });
}

void KdController::setGlucose(double mmol)
{
    if (!std::isfinite(mmol))
        return;
    setAnalysis(std::clamp(std::round(mmol * 2) / 2, 4.0, 16.0), std::nullopt);
}

void KdController::setDamaged(bool damaged)
{
    setAnalysis(std::nullopt, damaged);
}

void KdController::resetAnalysis()
{
    setAnalysis(5.0, false);
}

void KdController::setMatched(bool matched)
{
    m_tasks.changed([&] {
        m_matched = matched;
        m_dialysis = KdDialysis(matched);
        m_dialRunning = false;
    });
}

void KdController::setDialysisHours(double hours)
{
    if (!std::isfinite(hours))
        return;
    m_tasks.changed([&] {
        m_dialRunning = false;
        m_dialysis.setHours(std::round(hours * 2) / 2);
    });
}

void KdController::dialysisAction()
{
    m_tasks.changed([&] {
        if (m_dialRunning) {
            m_dialRunning = false;
            return;
        }
        if (m_dialysis.hours() >= KdDialysis::kMaxHours)
            m_dialysis = KdDialysis(m_matched);
        m_dialRunning = true;
    });
}

void KdController::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void KdController::frame(double dt)
{
    m_phase = std::fmod(m_phase + kPhasePerSecond * dt, 1.0);
    switch (m_mode) {
    case KdMode::nephron:
        m_stream.advance(dt);
        if (m_followed && m_followed->advance(dt, kFollowSpeed))
            finishFollow();
        break;
    case KdMode::water:
        if (m_dayRunning) {
            m_day.run(dt * kDayHoursPerSecond);
            if (m_day.over()) {
                m_dayRunning = false;
                sound(LabSound::ding);
            }
        }
        break;
    case KdMode::analysis:
        m_aStream.advance(dt);
        break;
    case KdMode::dialysis:
        if (m_dialRunning) {
            const double next = m_dialysis.hours() + dt * kDialysisHoursPerSecond;
            m_dialysis.setHours(next + kRunSlack >= KdDialysis::kMaxHours ? KdDialysis::kMaxHours : next);
            if (m_dialysis.hours() >= KdDialysis::kMaxHours)
                m_dialRunning = false;
        }
        break;
    }
    m_tasks.ticked();
}

}  // namespace zirvel::kidney
