#include "app/features/labs/volcano/model/volcano_pour.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::volcano {

namespace {

using platform::media::Haptic;
using platform::time::CubicBezier;
namespace curves = platform::time::curves;

platform::time::Micros now()
{
    return platform::time::source().monotonicUs();
}

const platform::time::Curve kFlowCurve = CubicBezier(0.2, 0.8, 0.3, 1.0);

}  // namespace

double volcanoFlowFor(double co2Liters)
{
    return std::clamp((co2Liters * 0.7 / VolcanoLab::kMostCo2Liters - 0.05) / 0.3, 0.0, 1.0);
}

double VolcanoLevel::value() const
{
    if (m_start < 0)
        return m_to;
    const double k = std::clamp(double(now() - m_start) / double(m_duration), 0.0, 1.0);
    const double shaped = k >= 1 ? 1 : m_curve ? m_curve(k) : k;
    return std::clamp(m_from + (m_to - m_from) * shaped, 0.0, m_high);
}

bool VolcanoLevel::animating() const
{
    return m_start >= 0 && now() - m_start < m_duration;
}

void VolcanoLevel::set(double value)
{
    m_from = m_to = std::clamp(value, 0.0, m_high);
    m_start = -1;
}

void VolcanoLevel::animateTo(double target, int ms, platform::time::Curve curve)
{
    m_from = value();
    m_to = target;
    m_start = now();
    m_duration = std::max<platform::time::Micros>(1, platform::time::Micros(ms) * 1000);
    m_curve = std::move(curve);
}

VolcanoPour::VolcanoPour(VolcanoLab& lab, VolcanoEffects effects)
    : m_lab(lab)
    , m_effects(std::move(effects))
    , m_pourTicker([this](platform::time::Micros elapsed) { onPourTick(elapsed); })
{
}

bool VolcanoPour::levelsMoving() const
{
    return m_foam.animating() || m_flow.animating() || m_thin.animating();
}

void VolcanoPour::play(LabSound s) const
{
    if (m_effects.sound)
        m_effects.sound(s);
}

void VolcanoPour::feel(Haptic h) const
{
    if (m_effects.haptic)
        m_effects.haptic(h);
}

void VolcanoPour::changed() const
{
    if (m_effects.changed)
        m_effects.changed();
}

void VolcanoPour::setStep(VolcanoStep step)
{
    m_step = step;
    if (step != VolcanoStep::vinegar)
        stopAllPouring();
}

void VolcanoPour::pourDown()
{
    m_swallowTap = false;
    m_holdTimer.cancel();
    m_holdTimer = platform::time::source().after(std::chrono::milliseconds(kHoldMs), [this] {
        if (m_step != VolcanoStep::vinegar)
            return;
        m_pourStartMl = m_lab.vinegarMl;
        m_holding = true;
        changed();
        startPouring();
    });
}

void VolcanoPour::pourUp()
{
    m_holdTimer.cancel();
    if (!m_holding)
        return;
    m_swallowTap = true;
    m_holding = false;
    changed();
    stopPouring();
    const double poured = m_lab.vinegarMl - m_pourStartMl;
    if (poured < kPortionMl && m_lab.vinegarMl < VolcanoLab::kCylinderMl)
        addVinegar(kPortionMl - poured, true);
}

void VolcanoPour::pourTap()
{
    if (m_swallowTap) {
        m_swallowTap = false;
        return;
    }
    if (m_lab.vinegarMl >= VolcanoLab::kCylinderMl) {
        feel(Haptic::HeavyImpact);
        return;
    }
    play(LabSound::drip);
    feel(Haptic::LightImpact);
    m_tapTimer.cancel();
    m_tapPouring = true;
    changed();
    m_tapTimer = platform::time::source().after(std::chrono::milliseconds(kTapStreamMs), [this] {
        m_tapPouring = false;
        changed();
    });
    addVinegar(kPortionMl, true);
}

void VolcanoPour::onTilt(bool tilted)
{
    if (m_step != VolcanoStep::vinegar)
        return;
    m_tilting = tilted;
    changed();
    if (tilted)
        startPouring();
    else
        stopPouring();
}

void VolcanoPour::startPouring()
{
    if (m_pourTicker.isActive() || m_lab.vinegarMl >= VolcanoLab::kCylinderMl)
        return;
    play(LabSound::drip);
    m_lastPourTick = 0;
    m_bubbleClock = 0;
    m_pourTicker.start();
}

void VolcanoPour::stopPouring()
{
    if (m_holding || m_tilting)
        return;
    m_pourTicker.stop();
    scheduleSettle();
}

void VolcanoPour::stopAllPouring()
{
    m_holdTimer.cancel();
    m_tapTimer.cancel();
    m_holding = m_tilting = m_tapPouring = false;
    m_pourTicker.stop();
}

void VolcanoPour::clearPour()
{
    stopAllPouring();
    m_settleTimer.cancel();
    m_lab.resetPour();
    m_foam.set(0);
    m_flow.set(0);
    m_thin.set(0);
}

void VolcanoPour::again()
{
    play(LabSound::whoosh);
    clearPour();
    changed();
}

void VolcanoPour::onPourTick(platform::time::Micros elapsed)
{
    const double dt = std::clamp((elapsed - m_lastPourTick) / 1e6, 0.0, kLongestStep);
    m_lastPourTick = elapsed;
    if (dt <= 0)
        return;
    if (m_lab.vinegarMl >= VolcanoLab::kCylinderMl) {
        m_pourTicker.stop();
        feel(Haptic::HeavyImpact);
        changed();
        return;
    }
    m_bubbleClock += dt;
    addVinegar(dt * kRateMlPerS, false);
}

void VolcanoPour::addVinegar(double ml, bool burst)
{
    const double before = m_lab.co2Liters();
    m_lab.pour(ml);
    changed();
    const double after = m_lab.co2Liters();
    if (after <= before)
        return;
    if (before == 0) {
        play(LabSound::hiss);
        feel(Haptic::MediumImpact);
    } else if (burst || m_bubbleClock > kBubbleEvery) {
        m_bubbleClock = 0;
        play(LabSound::bubble);
    }
    m_settleTimer.cancel();
    const double foamTarget = m_lab.foamLevel();
    const double flowTarget = volcanoFlowFor(after);
    if (m_thin.value() > 0)
        m_thin.animateTo(0, 400, curves::easeOut);
    if (!burst && before > 0) {
        // A tick of a pour that already foams: the foam closes 0.18 of its distance per 60 Hz
        // frame of pour time, the flow with a 0.45 s time constant; the same at any frame rate.
        const double pourTime = ml / kRateMlPerS;
        const double f = m_foam.value();
        m_foam.set(f + (foamTarget - f) * (1 - std::pow(0.82, 60 * pourTime)));
        const double w = m_flow.value();
        m_flow.set(w + (flowTarget - w) * (1 - std::exp(-pourTime / 0.45)));
    } else {
        m_foam.animateTo(foamTarget, 750, curves::easeOutBack);
        m_flow.animateTo(flowTarget, 1400, kFlowCurve);
    }
    if (burst)
        scheduleSettle();
}

void VolcanoPour::scheduleSettle()
{
    m_settleTimer.cancel();
    if (!m_lab.erupted())
        return;
    const double foamTarget = m_lab.foamLevel();
    const double flowTarget = volcanoFlowFor(m_lab.co2Liters());
    if (std::abs(m_flow.value() - flowTarget) > 0.01 && !m_flow.animating())
        m_flow.animateTo(flowTarget, 1400, kFlowCurve);
    if (m_lab.soap) {
        if (std::abs(m_foam.value() - foamTarget) > 0.01 && !m_foam.animating())
            m_foam.animateTo(foamTarget, 400, curves::easeOut);
        return;
    }
    m_settleTimer = platform::time::source().after(
        std::chrono::milliseconds(kCollapseWaitMs), [this, foamTarget, flowTarget] {
            if (pouring())
                return;
            m_foam.animateTo(0.35 * foamTarget, kCollapseMs, curves::easeIn);
            m_flow.animateTo(0.9 * flowTarget, kCollapseMs, curves::easeIn);
            m_thin.animateTo(1, kCollapseMs, curves::easeIn);
            changed();
        });
}

}  // namespace zirvel::labs::volcano
