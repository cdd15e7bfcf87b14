#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::microbe {

namespace {

constexpr double kTMax = 47;
constexpr double kTOpt = 37;

// Deaths per hour after `starving` hours without enough food: none for 4 hours, full after 5.5.
double deathRate(bool hot, double starving)
{
    if (hot)
        return 0.15;
    const double s = std::clamp((starving - 4) / 1.5, 0.0, 1.0);
    return 0.3 * s * s * (3 - 2 * s);
}

double adaptation(double l)
{
    const double l4 = l * l * l * l;
    return l4 / (l4 + 1);
}

}  // namespace

double mcGenMinutes(McGen gen)
{
    static const double minutes[] = {20, 30, 60};
    return minutes[int(gen)];
}

double mcFoodLevel(McFood food)
{
    static const double levels[] = {200, 400, 800};
    return levels[int(food)];
}

double mcTempFactor(double tempC)
{
    const double t = tempC;
    if (t <= 0 || t >= kTMax)
        return 0;
    const double f = (t - kTMax) * t * t / (kTOpt * (kTOpt * (t - kTOpt) + 10 * (kTOpt - 2 * t)));
    return std::clamp(f, 0.0, 1.0);
}

double McCurveParams::muMax() const
{
    return std::numbers::ln2 / (mcGenMinutes(gen) / 60) * mcTempFactor(temp);
}

std::optional<double> McCurveParams::effectiveGenMinutes() const
{
    const double f = mcTempFactor(temp);
    if (f < 0.001)
        return std::nullopt;
    return mcGenMinutes(gen) / f;
}

std::vector<McCurvePoint> mcSimulateCurve(const McCurveParams& params)
{
    const double mu = params.muMax();
    const bool hot = params.temp >= kTMax;
    const double s0 = mcFoodLevel(params.food) - 1;
    double s = s0;
    double n = 1;
    double l = 0.25;
    double z = 0;
    double t = 0;
    double previous = 0;
    std::vector<McCurvePoint> points;
    points.reserve(kMcCurvePoints);
    for (int i = 0; i < kMcCurvePoints; ++i) {
        const double m = deathRate(hot, z);
        const double food = s / (s + 2);
        const double a = adaptation(l);
        const double r = i == 0 ? mu * a * food - m : std::log(n / previous) / kMcCurveStep;
        McPhase phase = McPhase::stationary;
        if (r < -0.04 || hot)
            phase = McPhase::death;
        else if (s >= 0.06 * s0 && (a <= 0.5 || food >= 0.25))
            phase = (a >= 0.5 && mu >= 0.02) ? McPhase::exp : McPhase::lag;
        const double waste =
            std::clamp((s0 - s) / s0 * 0.75 + std::min(z / 8, 1.0) * 0.25, 0.0, 1.0);
        points.push_back({t, n, std::clamp(s / s0, 0.0, 1.0), waste, phase});

        double nextN = n;
        for (int k = 0; k < 10; ++k) {
            const double dt = 0.005;
            const double mk = deathRate(hot, z);
            const double mk2 = s / (s + 2);
            const double g = adaptation(l) * mu * mk2 * nextN;
            s = std::max(s - g * dt, 0.0);
            nextN = nextN + (g - mk * nextN) * dt;
            if (mk2 < 0.25)
                z += dt;
            l = l + mu * l * dt;
        }
        previous = n;
        t += kMcCurveStep;
        n = nextN;
    }
    return points;
}

std::vector<McPhaseSpan> mcPhaseSpans(const std::vector<McCurvePoint>& points, double now)
{
    std::vector<McPhaseSpan> raw;
    for (const McCurvePoint& p : points) {
        if (p.t > now + 1e-9)
            break;
        if (!raw.empty() && raw.back().phase == p.phase)
            raw.back().end = p.t;
        else
            raw.push_back({p.phase, p.t, p.t});
    }
    std::vector<McPhaseSpan> out;
    for (const McPhaseSpan& span : raw) {
        if (out.empty()) {
            out.push_back(span);
            continue;
        }
        if (span.end - span.start >= 0.4 && span.phase != out.back().phase)
            out.push_back(span);
        else
            out.back().end = span.end;
    }
    return out;
}

const McCurvePoint& McCurveRun::now() const
{
    static const McCurvePoint none;
    if (points.empty())
        return none;
    const long index = std::lround(t / kMcCurveStep);
    return points[size_t(std::clamp<long>(index, 0, long(points.size()) - 1))];
}

double McCurveRun::peak() const
{
    double best = 0;
    for (const McCurvePoint& p : points) {
        if (p.t > t + 1e-9)
            break;
        best = std::max(best, p.n);
    }
    return best;
}

std::vector<McPhase> McCurveRun::seen() const
{
    std::vector<McPhase> out;
    for (const McPhaseSpan& span : spans()) {
        if (std::find(out.begin(), out.end(), span.phase) == out.end())
            out.push_back(span.phase);
    }
    return out;
}

bool McCurveRun::hasSeen(McPhase phase) const
{
    const auto phases = seen();
    return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

void McCurveLab::reset()
{
    run.reset();
    prev.reset();
    running = false;
}

void McCurveLab::setParams(const McCurveParams& next)
{
    if (next == params)
        return;
    params = next;
    if (run && run->t > 1)
        prev = std::move(run);
    run.reset();
    running = false;
}

void McCurveLab::startOrPause()
{
    if (run && !run->finished()) {
        running = !running;
        return;
    }
    if (run)
        prev = std::move(run);
    run = McCurveRun{params, mcSimulateCurve(params), 0};
    running = true;
}

void McCurveLab::advance(double dh)
{
    if (!running || !run)
        return;
    run->t = std::min(run->t + dh, kMcCurveHours);
    if (run->t >= kMcCurveEnd)
        running = false;
}

}  // namespace zirvel::microbe
