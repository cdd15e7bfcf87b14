#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::heartcirc {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

bool hcIsAv(HcValve valve)
{
    return valve == HcValve::tricuspid || valve == HcValve::mitral;
}

double hcSmoothstep(double u)
{
    const double c = std::clamp(u, 0.0, 1.0);
    return c * c * (3 - 2 * c);
}

double HcTiming::scale() const
{
    return std::sqrt(60.0 / m_bpm / 0.8);
}

HcPressures hcSidePressures(const HcTiming& timing, const HcSide& side, double x)
{
    const double A = timing.atrial();
    const double I = timing.isoContract();
    const double O = timing.slOpen();
    const double K = timing.peakAt();
    const double S = timing.slClose();
    const double V = timing.avOpen();
    const double P = timing.period();
    const double a = side.atrium;

    double pa = 0;
    if (x < A) {
        pa = a + a * std::sin(kPi * x / A);
    } else if (x < V) {
        pa = a + 0.5 * a * (x - A) / (V - A);
    } else {
        const double u = std::clamp((x - V) / (P - V), 0.0, 1.0);
        pa = a + 0.5 * a * (1 - u) * (1 - u);
    }

    double pv = 0;
    if (x < A) {
        pv = pa - a / 12;
    } else if (x < O) {
        pv = a + (side.diastolic - a) * hcSmoothstep((x - A) / I);
    } else if (x < K) {
        pv = side.diastolic
             + (side.systolic - side.diastolic) * std::sin((x - O) * (kPi / 2) / (K - O));
    } else if (x < S) {
        const double f = (x - K) / (S - K);
        pv = side.systolic - (side.systolic - side.closing) * f * f;
    } else if (x < V) {
        const double base = pa - a / 12;
        const double m = 1 - (x - S) / I;
        pv = base + (side.closing - base) * m * m;
    } else {
        pv = pa - a / 12;
    }
    return {pa, pv};
}

double hcBeatTime(const HcTiming& timing, double t)
{
    const double period = timing.period();
    double m = std::fmod(t, period);
    if (m < 0)
        m += period;
    if (m >= period)
        m = 0;
    return m;
}

HcSnap hcSnapAt(const HcTiming& timing, double t)
{
    const double m = hcBeatTime(timing, t);
    const double A = timing.atrial();
    const double S = timing.slClose();
    const double V = timing.avOpen();
    HcSnap snap;
    snap.leftPressure = hcSidePressures(timing, kHcLeftSide, m).ventricular;
    snap.rightPressure = hcSidePressures(timing, kHcRightSide, m).ventricular;
    snap.phase = m < A   ? HcPhase::atrialSystole
                 : m < S ? HcPhase::ventricularSystole
                         : HcPhase::diastole;
    snap.atrialSqueeze = m < A ? std::sin(kPi * m / A) : 0;
    snap.ventricleSqueeze = (m >= A && m < V) ? std::sin((m - A) * kPi / (V - A)) : 0;
    snap.avOpenNow = m < A || m >= V;
    snap.slOpenNow = m >= timing.slOpen() && m < S;
    return snap;
}

bool hcBackflowAt(std::optional<HcValve> valve, const HcTiming& timing, double t)
{
    if (!valve)
        return false;
    const double m = hcBeatTime(timing, t);
    if (hcIsAv(*valve))
        return m >= timing.atrial() && m < timing.avOpen();
    return m >= timing.slClose() || m < timing.atrial();
}

double hcStepTime(int step, const HcTiming& timing)
{
    const double s = timing.scale();
    switch (step) {
    case 0:
        return 0.05 * s;
    case 1:
        return 0.1 * s + 0.5 * timing.isoContract();
    case 2:
        return timing.peakAt();
    case 3:
        return timing.slClose() + 0.025 * s;
    default:
        break;
    }
    const double v = timing.slClose() + 0.05 * s;
    return v + (timing.period() - v) * 0.4;
}

double hcStrokeVolume(double bpm)
{
    if (bpm <= 80)
        return 70;
    return std::min(70 + (bpm - 80) * 50 / 80, 120.0);
}

double hcCardiacOutput(double bpm)
{
    return bpm * hcStrokeVolume(bpm) / 1000;
}

std::optional<HcChamber> hcChamberAt(double x, double y)
{
    struct Box {
        HcChamber chamber;
        double left, top, right, bottom;
    };
    static constexpr Box kBoxes[] = {
        {HcChamber::rightAtrium, 22, 56, 90, 114},
        {HcChamber::leftAtrium, 136, 56, 200, 112},
        {HcChamber::rightVentricle, 38, 116, 106, 205},
        {HcChamber::leftVentricle, 118, 116, 200, 214},
    };
    for (const Box& box : kBoxes) {
        if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)
            return box.chamber;
    }
    return std::nullopt;
}

// ---- HcHeart ----

void HcHeart::setBpm(double bpm)
{
    const double next = std::clamp(bpm, kHcMinBpm, kHcMaxBpm);
    if (next == m_bpm)
        return;
    if (!m_step)
        m_cycleTime = m_cycleTime / (60.0 / m_bpm) * (60.0 / next);
    else
        m_cycleTime = hcStepTime(*m_step, HcTiming(next));
    m_bpm = next;
}

void HcHeart::setFaulty(std::optional<HcValve> valve)
{
    m_faulty = valve;
    m_backflowTime = 0;
    if (m_step && hcBackflowAt(valve, timing(), m_cycleTime))
        m_backflowTime = 1;
}

void HcHeart::setStep(std::optional<int> step)
{
    m_step = step;
    if (!step)
        return;
    m_cycleTime = hcStepTime(*step, timing());
    if (backflowNow())
        m_backflowTime = std::max(m_backflowTime, 1.0);
}

void HcHeart::advance(double dt)
{
    if (m_step)
        return;
    if (backflowNow())
        m_backflowTime += dt;
    m_cycleTime += dt;
    const double period = 60.0 / m_bpm;
    while (m_cycleTime >= period)
        m_cycleTime -= period;
}

void HcHeart::reset()
{
    *this = HcHeart();
}

bool HcHeart::backflowNow() const
{
    return hcBackflowAt(m_faulty, timing(), m_cycleTime);
}

std::optional<double> HcHeart::sinceLub() const
{
    const double since = m_cycleTime - timing().atrial();
    if (since >= 0 && since < 0.1)
        return since;
    return std::nullopt;
}

std::optional<double> HcHeart::sinceDub() const
{
    const double since = m_cycleTime - timing().slClose();
    if (since >= 0 && since < 0.1)
        return since;
    return std::nullopt;
}

double HcHeart::leftForward() const
{
    const double sv = hcStrokeVolume(m_bpm);
    const bool leak = m_faulty == HcValve::mitral || m_faulty == HcValve::aortic;
    return leak ? sv * 0.7 : sv;
}

double HcHeart::rightForward() const
{
    const double sv = hcStrokeVolume(m_bpm);
    const bool leak = m_faulty == HcValve::tricuspid || m_faulty == HcValve::pulmonary;
    return leak ? sv * 0.7 : sv;
}

double HcHeart::backVolume() const
{
    return m_faulty ? 0.3 * hcStrokeVolume(m_bpm) : 0;
}

}  // namespace zirvel::heartcirc
