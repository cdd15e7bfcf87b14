#include "app/features/labs/bio_yogurt/model/bio_yogurt_model.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_yogurt {

namespace {
using Point = std::pair<double, double>;
constexpr Point kSet[] = {{0, 6.6}, {1, 6.4}, {2, 6.0}, {3, 5.4}, {4, 4.9}, {5, 4.6}, {6, 4.5}, {7, 4.4}, {8, 4.4}};
constexpr Point kHotKilled[] = {{0, 6.6}, {8, 6.6}};
constexpr Point kCold[] = {{0, 6.6}, {2, 6.6}, {4, 6.6}, {6, 6.6}, {8, 6.5}};
constexpr Point kCooled[] = {{0, 6.6}, {1, 6.6}, {2, 6.5}, {3, 6.5}, {4, 6.4}, {5, 6.3}, {6, 6.2}, {7, 6.1}, {8, 6.0}};
}  // namespace

std::span<const std::pair<double, double>> bioYogurtCurve(BioYogurtCase c)
{
    switch (c) {
    case BioYogurtCase::set:
        return kSet;
    case BioYogurtCase::hotKilled:
        return kHotKilled;
    case BioYogurtCase::cold:
        return kCold;
    case BioYogurtCase::cooled:
        return kCooled;
    }
    return kSet;
}

double bioYogurtInterp(std::span<const std::pair<double, double>> points, double x)
{
    if (x <= points.front().first)
        return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].first >= x) {
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
    }
    return points.back().second;
}

double bioYogurtMaxLevel(double angle)
{
    return std::clamp((120 - std::tan(std::clamp(angle, 0.0, 1.2)) * 60) / 120, 0.0, 1.0);
}

BioYogurtCase BioYogurtLab::outcome() const
{
    if (temp == BioYogurtTemp::hot)
        return BioYogurtCase::hotKilled;
    if (temp == BioYogurtTemp::cold)
        return BioYogurtCase::cold;
    return wrapped ? BioYogurtCase::set : BioYogurtCase::cooled;
}

double BioYogurtLab::phAt(double h) const
{
    if (!starter || !temp || temp == BioYogurtTemp::hot)
        return 6.6;
    return bioYogurtInterp(bioYogurtCurve(outcome()), h);
}

double BioYogurtLab::thickness() const
{
    return std::clamp((6.6 - ph()) / 2, 0.0, 1.0);
}

double BioYogurtLab::activity() const
{
    if (!starter || !temp || temp == BioYogurtTemp::hot)
        return 0;
    switch (outcome()) {
    case BioYogurtCase::set:
        return 1.0;
    case BioYogurtCase::cold:
        return 0.04;
    case BioYogurtCase::cooled:
        return 0.25;
    case BioYogurtCase::hotKilled:
        break;
    }
    return 0;
}

BioYogurtTemp BioYogurtLab::tryNext() const
{
    if (!isSet())
        return BioYogurtTemp::warm;
    return waited() ? BioYogurtTemp::hot : BioYogurtTemp::warm;
}

std::array<bool, 3> BioYogurtLab::stars() const
{
    return {temp == BioYogurtTemp::warm, wrapped, waited() && isSet()};
}

int BioYogurtLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

BioYogurtLab& BioYogurtLab::advance(double dh)
{
    hours = std::clamp(hours + dh, 0.0, kBioYogurtHours);
    return *this;
}

void BioYogurtLab::resetWait()
{
    hours = 0;
    tilted = false;
    level = kBioYogurtStartLevel;
}

void BioYogurtLab::reset(std::optional<BioYogurtTemp> t)
{
    temp = t;
    starter = false;
    wrapped = false;
    resetWait();
}

double BioYogurtLab::spillToward(double target, double dt)
{
    if (isSet() || target >= level)
        return 0;
    const double next = std::max(target, level - 0.25 * dt);
    const double fell = level - next;
    level = next;
    return fell;
}

double BioYogurtTilt::theta() const
{
    return platform::time::curves::easeInOut(std::clamp(t, 0.0, 1.0)) * kMaxAngle;
}

BioYogurtTilt::Step BioYogurtTilt::step(BioYogurtLab& lab, double dt, bool target)
{
    Step out;
    dt = std::clamp(dt, 0.0, 0.1);
    if (dt <= 0)
        return out;
    const double goal = target ? 1 : 0;
    const double move = dt / kRampS;
    t = t < goal ? std::min(goal, t + move) : std::max(goal, t - move);
    const double th = theta();
    if (th > 0.12 && !lab.tilted) {
        lab.markTilted();
        out.firstTilt = true;
    }
    if (lab.isSet()) {
        slosh = sloshV = pour = 0;
    } else {
        const double omega = (th - prevTheta) / dt;
        sloshV += (-kOmega2 * slosh - kDamping * sloshV) * dt - (omega - prevOmega) * 0.35;
        slosh = std::clamp(slosh + sloshV * dt, -0.35, 0.35);
        prevOmega = omega;
        out.spilled = lab.spillToward(bioYogurtMaxLevel(std::abs(slosh) * 0.4 + th), dt);
        const double k = 1 - std::exp(-dt / 0.15);
        pour += ((out.spilled > 0 ? 1.0 : 0.0) - pour) * k;
        if (out.spilled > 0) {
            dripAcc += dt;
            if (dripAcc > 0.5) {
                dripAcc = 0;
                out.drip = true;
            }
        }
    }
    prevTheta = th;
    return out;
}

BioYogurtGeo::BioYogurtGeo(double w_, double h_, BioYogurtStep step_)
    : w(w_)
    , h(h_)
    , step(step_)
{
    const bool result = step == BioYogurtStep::result;
    floorH = result ? 4 : std::clamp(0.13 * h, 28.0, 46.0);
    floorTop = h - floorH;
    if (result) {
        const double b = std::max(std::min((h - 8) / 150, w / 300), 0.2);
        floorTop = std::min(floorTop, h / 2 + 70 * b);
    }
    zoomR = std::clamp(std::min(0.2 * h, 0.15 * w), 30.0, 62.0);
    if (result) {
        u = std::max(std::min((floorTop - 4) / 150, w / 300), 0.2);
    } else {
        double room = 0;
        switch (step) {
        case BioYogurtStep::wait:
            room = (w - 24 - 2 * zoomR - 12) / 180;
            break;
        case BioYogurtStep::tilt:
            room = (w - 24) / 360;
            break;
        case BioYogurtStep::milk:
            room = (w - 24) / 300;
            break;
        default:
            room = (w - 24) / 240;
            break;
        }
        u = std::max(std::min((floorTop - 10) / 190, room), 0.35);
    }
    switch (step) {
    case BioYogurtStep::milk:
        cx = std::max(0.4 * w, 84 * u + 12);
        break;
    case BioYogurtStep::starter:
        cx = w / 2;
        break;
    case BioYogurtStep::wait:
        cx = (w - 24 - 2 * zoomR - 12) / 2 + 12;
        break;
    case BioYogurtStep::tilt:
        cx = std::max(w / 2 - 110 * u, 84 * u + 12);
        break;
    case BioYogurtStep::result:
        cx = 0.4 * w;
        break;
    }
}

int bioYogurtBacteria(bool dead, double growth)
{
    return dead ? 4 : int(std::lround(14 * std::clamp(growth, 0.0, 1.0))) + 4;
}

}  // namespace zirvel::labs::bio_yogurt
