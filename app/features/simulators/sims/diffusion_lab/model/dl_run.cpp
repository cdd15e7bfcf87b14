#include "app/features/simulators/sims/diffusion_lab/model/dl_run.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"
#include "app/features/simulators/sims/diffusion_lab/model/dl_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::dl {

namespace {

// A negative value becomes its absolute value, one above 1 becomes 2 − value.
double reflectUnit(double v)
{
    if (v < 0)
        v = -v;
    if (v > 1)
        v = 2 - v;
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace

int dlSolventCount(DlMedium medium, double pAtm)
{
    if (medium == DlMedium::water)
        return 54;
    return std::clamp(int(std::lround(pAtm * 34)), 16, 100);
}

QString dlFormatTime(double seconds)
{
    if (seconds < 60)
        return dlTextArgs(QStringLiteral("{0} с"), {numText(seconds, 1)});
    const long whole = std::lround(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

DlRun::DlRun(bool rateMode, SoundSink sounds)
    : m_sounds(std::move(sounds))
    , m_rate(rateMode)
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { service(labSfxProvider).play(sound); };
    resetSolvent();
}

double DlRun::tempC() const
{
    if (m_rate)
        return m_temp;
    if (m_hot)
        return 80;
    return m_medium == DlMedium::water ? 5.0 : -10.0;
}

double DlRun::pAtm() const
{
    return m_rate && m_medium == DlMedium::air ? m_pressure : 1.0;
}

double DlRun::volL() const
{
    return m_rate ? m_vol : 1.0;
}

double DlRun::shownElapsed() const
{
    return m_phase == DlPhase::idle || m_phase == DlPhase::prep ? 0.0 : m_elapsed;
}

void DlRun::start()
{
    if (m_phase == DlPhase::prep || m_phase == DlPhase::running)
        return;
    clearRun();
    m_field = std::make_unique<DlField>(substance().source);
    m_phase = DlPhase::prep;
    m_prep = 0;
    rebuild();
    if (substance().source == DlSource::vial)
        play(LabSound::hiss);
}

void DlRun::reset()
{
    clearRun();
    rebuild();
}

void DlRun::setMode(bool rate)
{
    if (rate != m_rate)
        change([&] { m_rate = rate; });
}

void DlRun::pickMedium(DlMedium medium)
{
    if (medium == m_medium)
        return;
    change([&] {
        m_medium = medium;
        m_subId = QString::fromLatin1(dlSubstancesOf(medium).front().id);
    });
}

void DlRun::pickSubstance(const QString& id)
{
    change([&] { m_subId = QString::fromLatin1(dlSubstance(id).id); });
}

void DlRun::setHot(bool hot)
{
    change([&] { m_hot = hot; });
}

void DlRun::setTemp(double value)
{
    change([&] { m_temp = std::round(std::clamp(value, 0.0, 100.0)); });
}

void DlRun::setVolume(double value)
{
    change([&] { m_vol = std::round(std::clamp(value, 0.5, 2.0) * 10) / 10; });
}

void DlRun::setPressure(double value)
{
    change([&] { m_pressure = std::round(std::clamp(value, 0.5, 3.0) * 10) / 10; });
}

void DlRun::toggleParticles()
{
    m_showParticles = !m_showParticles;
    rebuild();
}

void DlRun::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void DlRun::frame(double dt)
{
    const double t = tempC();
    const double s = std::sqrt((t + 273.15) / 293.15) * 0.01 *
                     (m_medium == DlMedium::water ? 0.6 : 1.4);
    for (QPointF& p : m_solvent) {
        const double x = p.x() + (m_rng.nextDouble() - 0.5) * s;
        const double y = p.y() + (m_rng.nextDouble() - 0.5) * s;
        p = QPointF(reflectUnit(x), reflectUnit(y));
    }

    if (m_phase == DlPhase::prep) {
        m_prep += dt / kPrepSeconds;
        if (m_prep >= 1) {
            m_prep = 1;
            m_phase = DlPhase::running;
            if (substance().source != DlSource::vial)
                play(LabSound::drip);
            rebuild();
        }
    }

    if ((m_phase == DlPhase::running || m_phase == DlPhase::done) && m_field) {
        const DlSubstance& sub = substance();
        const double d = dlGridD(sub, t, pAtm(), volL());
        const double amount = std::min(dt * d, kMaxFieldPerFrame);
        if (m_phase == DlPhase::running)
            m_field->advance(amount);
        m_walkers.sync(*m_field, amount);
        if (m_phase == DlPhase::running) {
            m_elapsed += amount / d;
            if (sub.detector == DlDetector::nose && !m_smellAt &&
                m_field->normAt(38, 16.2) > 0.3) {
                m_smellAt = m_elapsed;
                if (!m_dinged)
                    play(LabSound::ding);
                m_dinged = true;
                rebuild();
            }
            if (m_field->even()) {
                m_phase = DlPhase::done;
                m_results.insert(m_results.begin(), DlResult{m_subId, m_medium, t, volL(),
                                                             pAtm(), m_rate, m_elapsed});
                if (int(m_results.size()) > kMaxResults)
                    m_results.pop_back();
                play(LabSound::ding);
                rebuild();
            }
        }
    }
    ++m_frames;
}

void DlRun::change(const std::function<void()>& action)
{
    action();
    clearRun();
    resetSolvent();
    rebuild();
}

void DlRun::clearRun()
{
    m_phase = DlPhase::idle;
    m_field.reset();
    m_walkers.clear();
    m_prep = 0;
    m_elapsed = 0;
    m_smellAt.reset();
    m_dinged = false;
}

void DlRun::resetSolvent()
{
    m_solvent.clear();
    const int n = dlSolventCount(m_medium, pAtm());
    m_solvent.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double x = m_rng.nextDouble();
        m_solvent.emplace_back(x, m_rng.nextDouble());
    }
}

void DlRun::play(LabSound sound)
{
    m_sounds(sound);
}

void DlRun::rebuild()
{
    if (onRebuild)
        onRebuild();
}

}  // namespace zirvel::dl
