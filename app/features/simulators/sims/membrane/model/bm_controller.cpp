#include "app/features/simulators/sims/membrane/model/bm_controller.h"

#include "platform/time/frame_step.h"

#include <cmath>

namespace zirvel::membrane {

BmTab bmTabForSlug(const QString& slug)
{
    if (slug.contains(QLatin1String("diffuz")))
        return BmTab::diffusion;
    if (slug.contains(QLatin1String("osmos")))
        return BmTab::osmosis;
    if (slug.contains(QLatin1String("toms")))
        return BmTab::potato;
    return BmTab::diffusion;
}

bool bmCompactFor(double width)
{
    return std::isfinite(width) && width - 152 < 640;
}

BmController::BmController(const QString& slug, BioSoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_tab(bmTabForSlug(slug))
    , m_run(bmPotatoRun(1))
{
    if (ticking) {
        m_loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                             [this](double dt) { frame(dt); });
    }
    syncTicker();
}

BmController::~BmController() = default;

bool BmController::tickerWanted() const
{
    return (m_tab == BmTab::diffusion && m_running) || m_tab == BmTab::osmosis || animatingPotato();
}

void BmController::syncTicker()
{
    const bool want = tickerWanted();
    if (want == m_tickerOn)
        return;
    m_tickerOn = want;
    if (!m_loop)
        return;
    if (want)
        m_loop->start();  // the first frame after a start counts as 1/60 s
    else
        m_loop->stop();
}

void BmController::rebuild()
{
    if (onRebuild)
        onRebuild();
}

void BmController::setTab(BmTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    rebuild();
    syncTicker();
}

void BmController::diffChange(const std::function<void()>& change, bool reset)
{
    change();
    if (reset)
        m_diff.reset();
    rebuild();
    syncTicker();
}

void BmController::setKinds(BmKinds kinds)
{
    diffChange([&] { m_diff.kinds = kinds; }, true);
}

void BmController::setLeft(double count)
{
    diffChange([&] { m_diff.left = int(std::lround(count)); }, true);
}

void BmController::setRight(double count)
{
    diffChange([&] { m_diff.right = int(std::lround(count)); }, true);
}

void BmController::setTempC(double tempC)
{
    diffChange([&] { m_diff.tempC = std::round(tempC); }, false);
}

void BmController::setPores(double pores)
{
    diffChange([&] { m_diff.pores = int(std::lround(pores)); }, false);
}

void BmController::toggleRunning()
{
    m_running = !m_running;
    rebuild();
    syncTicker();
}

void BmController::restartDiffusion()
{
    diffChange([&] { m_running = true; }, true);
}

void BmController::setPct(double pct)
{
    m_pct = std::round(10 * pct) / 10;
    rebuild();
}

void BmController::newCell()
{
    m_rbc.renew();
    m_popped = false;
    rebuild();
}

void BmController::potatoStep()
{
    if (m_stage == 0) {
        m_stage = 1;
    } else if (m_stage == 1) {
        m_stage = 2;
        m_weighT = 0;
    }
    rebuild();
    syncTicker();
}

void BmController::potatoRedo()
{
    ++m_seed;
    m_run = bmPotatoRun(std::uint64_t(m_seed));
    m_stage = 0;
    m_weighT = 0;
    m_guess = kBmDefaultGuess;
    m_result.reset();
    rebuild();
    syncTicker();
}

void BmController::pressGraph(double c)
{
    if (!weighed())
        return;
    m_guess = bmSnapGuess(c);
    m_result.reset();
    rebuild();
}

void BmController::check()
{
    if (!weighed())
        return;
    const bool ok = bmIsotonicOk(m_guess, m_run.crossing());
    m_result = ok;
    rebuild();
    m_sounds(ok ? LabSound::ding : LabSound::hiss);
}

void BmController::setViewWidth(double width)
{
    m_compact = bmCompactFor(width);
}

void BmController::frame(double dt)
{
    switch (m_tab) {
    case BmTab::diffusion: {
        const bool settled = m_diff.equilibriumAt.has_value();
        m_diff.step(dt);
        if (!settled && m_diff.equilibriumAt)
            m_sounds(LabSound::ding);
        break;
    }
    case BmTab::osmosis: {
        m_osmoTime += dt;
        m_plant.step(dt, m_pct);
        const bool wasBurst = m_rbc.burst;
        m_rbc.step(dt, m_pct);
        if (!wasBurst && m_rbc.burst && !m_popped) {
            m_popped = true;
            m_sounds(LabSound::pop);
        }
        break;
    }
    case BmTab::potato:
        if (animatingPotato()) {
            m_weighT = std::min(1.0, m_weighT + dt / kBmWeighSeconds);
            rebuild();
            if (m_weighT >= 1)
                syncTicker();
        }
        break;
    }
    ++m_frames;
    m_slowAcc += dt;
    m_slowBeatDue = m_slowAcc >= kBmSlowSeconds;
    if (onFrame)
        onFrame();
    if (m_slowBeatDue) {
        m_slowAcc = 0;
        ++m_slowBeats;
        if (onSlow)
            onSlow();
    }
    m_slowBeatDue = false;
}

}  // namespace zirvel::membrane
