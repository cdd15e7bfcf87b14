#include "app/features/simulators/sims/exercise/model/ex_track_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::exercise {

ExGait exGait(ExActivity activity)
{
    switch (activity) {
    case ExActivity::rest:
        return {};
    case ExActivity::walk:
        return {0.38, 0.35, 0.05};
    case ExActivity::jog:
        return {0.6, 1.0, 0.14};
    case ExActivity::fast:
        return {0.75, 1.3, 0.2};
    case ExActivity::sprint:
        break;
    }
    return {0.92, 1.6, 0.28};
}

QPointF exRot(QPointF p, double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {p.x() * c - p.y() * s, p.x() * s + p.y() * c};
}

ExJoint exLeg(ExActivity activity, bool nearSide, double phase)
{
    if (activity == ExActivity::rest)
        return {nearSide ? 0.08 : -0.08, -0.04};
    const ExGait g = exGait(activity);
    const double k = std::clamp(0.5 - 0.5 * std::cos(phase + 0.9), 0.0, 1.0);
    return {g.swing * std::sin(phase), -(g.knee * k)};
}

ExJoint exArm(ExActivity activity, bool nearSide, double phase)
{
    if (activity == ExActivity::rest) {
        const double shoulder = nearSide ? 0.12 : -0.06;
        return {shoulder, 0.4 * std::abs(shoulder)};
    }
    return {-0.9 * exGait(activity).swing * std::sin(phase), 1.25};
}

ExSole exSole(double hip, double knee)
{
    const QPointF k = exRot(QPointF(0, kExThigh), hip);
    ExSole out;
    out.lowestY = -1e300;
    double sumX = 0;
    for (const QPointF& p : kExSolePoints) {
        const QPointF q = exRot(p, hip + knee) + k;
        out.lowestY = std::max(out.lowestY, q.y());
        sumX += q.x();
    }
    out.meanX = sumX / double(kExSolePoints.size());
    return out;
}

ExPose exPose(ExActivity activity, double stride)
{
    const double phase = stride * 2 * std::numbers::pi;
    ExPose p;
    p.nearLeg = exLeg(activity, true, phase);
    p.farLeg = exLeg(activity, false, phase + std::numbers::pi);
    p.nearArm = exArm(activity, true, phase);
    p.farArm = exArm(activity, false, phase + std::numbers::pi);
    p.nearSole = exSole(p.nearLeg.first, p.nearLeg.second);
    p.farSole = exSole(p.farLeg.first, p.farLeg.second);
    const double ground = std::max(p.nearSole.lowestY, p.farSole.lowestY);
    p.hip = QPointF(0, -ground);
    p.trunk = kExTrunkTilt - exGait(activity).lean;
    p.shoulder = p.hip + exRot(kExShoulderFromHip, p.trunk);
    const auto shadow = [ground](const ExSole& s) {
        return std::clamp(1 - (ground - s.lowestY) / 22, 0.0, 1.0);
    };
    p.nearShadow = shadow(p.nearSole);
    p.farShadow = shadow(p.farSole);
    p.nearShadowX = p.nearSole.meanX;
    p.farShadowX = p.farSole.meanX;
    return p;
}

int exSweatDrops(double sweat)
{
    if (!(sweat > 0.08))
        return 0;
    return std::clamp(int(std::ceil(sweat * 4)), 1, 4);
}

int exBreathPuffs(double br)
{
    if (br < 18)
        return 1;
    return br < 28 ? 2 : 3;
}

double exPuffStrength(double breath)
{
    // sin(π) comes out a hair above 0: half way through the cycle the breath is drawn in.
    const double s = std::sin(2 * std::numbers::pi * breath);
    return s > 1e-12 ? (0.6 * s + 0.35) / 0.95 : 0;
}

}  // namespace zirvel::exercise
