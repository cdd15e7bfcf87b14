#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::nerve_reflex {

namespace {

double rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

NrLine joined(NrLine a, const NrLine& b, bool dropFirst = false)
{
    a.insert(a.end(), b.begin() + (dropFirst && !b.empty() ? 1 : 0), b.end());
    return a;
}

// ---- Body picture paths (figure units) ----

const NrLine& lightSensoryBody()
{
    static const NrLine line =
        joined({{-6.8, -188.8}}, nrBez({{-4, -188}, {0, -188}, {5, -187}, {9, -184}}, 4));
    return line;
}

const NrLine& lightRelayBody()
{
    static const NrLine line = nrBez({{9.5, -184}, {11, -182}, {11, -180}, {10, -178}}, 4);
    return line;
}

const NrLine& lightMotorBody()
{
    static const NrLine line = nrBez({{9, -178}, {4, -180}, {-1, -183}, {-5, -187}}, 4);
    return line;
}

const NrLine& lightBrainBody()
{
    static const NrLine line = nrBez({{9, -184.5}, {9.5, -193}, {12, -198}, {15, -199}}, 4);
    return line;
}

const NrLine& kneeSensoryBody()
{
    static const NrLine line = joined(nrBez({{-30, -97}, {-14, -100}, {4, -101}, {14, -104}}),
                                      {{18.5, -106.5}, {21.5, -112}, {21.6, -116.5}, {21, -121}});
    return line;
}

const NrLine& kneeMotorBody()
{
    static const NrLine line = joined(nrBez({{19, -121}, {12, -110}, {6, -96}, {-8, -93}}), {{-16, -93}});
    return line;
}

const NrLine& kneeBrainBody()
{
    static const NrLine line =
        nrBez({{20.5, -123}, {20, -140}, {19.5, -150}, {15, -168}, {12, -178}, {9, -186}, {6, -190}});
    return line;
}

const NrLine& hotRelayBody()
{
    static const NrLine line = nrBez({{19.6, -149.5}, {21, -148}, {21, -145.5}, {19.5, -143}}, 4);
    return line;
}

const NrLine& hotBrainBody()
{
    static const NrLine line =
        nrBez({{20.4, -148}, {20.4, -158}, {16, -168}, {13, -176}, {10, -182}, {8, -186}, {6, -190}});
    return line;
}

// ---- Diagram paths ----

QPointF eyeAt(QPointF p)
{
    return QPointF(34, 68) + p * 0.26;
}

QPointF brainAt(QPointF p)
{
    return QPointF(140, 100) + p * 0.46;
}

const NrLine& lightSensoryScheme()
{
    static const NrLine line = joined(
        nrBez({eyeAt({75, -2}), eyeAt({131.7, 21.4}), eyeAt({135.5, 50}), eyeAt({145, 55})}, 5),
        nrBez({eyeAt({145, 55}), {95, 92}, {126, 114}, brainAt({2, 30})}, 10), true);
    return line;
}

const NrLine& lightRelayScheme()
{
    static const NrLine line =
        nrBez({brainAt({2, 30}), brainAt({11.8, 35.9}), brainAt({13.7, 47.6}), brainAt({7.9, 55.5})}, 5);
    return line;
}

const NrLine& lightMotorScheme()
{
    static const NrLine line = nrBez({brainAt({7.9, 55.5}), {118, 152}, {76, 188}, {50, 192}}, 12);
    return line;
}

const NrLine& lightBrainScheme()
{
    static const NrLine line =
        nrBez({brainAt({9.9, 26}), brainAt({35.4, -9.3}), brainAt({49, -39.2}), brainAt({64.7, -25.5})}, 8);
    return line;
}

// From the receptor into the dorsal side of the cord (cord units).
const NrLine& sensoryHotScheme()
{
    static const NrLine line = joined(
        nrBez({{-179, -122}, {-178, -80}, {-170, -22}, {-156, -10}, {-148, -8}, {-138, -7}, {-127, -7},
               {-118, -7}, {-110, -9}, {-104, -11}, {-98, -22}, {-90, -31}, {-78, -37}, {-60, -45},
               {-40, -48}, {-26, -40}}),
        {{-21, -32}});
    return line;
}

const NrLine& sensoryKneeScheme()
{
    static const NrLine line =
        joined(sensoryHotScheme(), nrBez({{-21, -32}, {-22, -18}, {-26, -2}, {-27, 14}}), true);
    return line;
}

const NrLine& relayHotScheme()
{
    static const NrLine line =
        nrBez({{-21, -30}, {-14, -24}, {-12, -12}, {-16, -2}, {-20, 6}, {-24, 10}, {-27, 15}});
    return line;
}

const NrLine& relayKneeScheme()
{
    static const NrLine line{{-27, 14}};
    return line;
}

// From the motor neuron in the ventral horn out to the muscle (cord units).
const NrLine& motorScheme()
{
    static const NrLine line =
        nrBez({{-28, 17}, {-30, 24}, {-31, 30}, {-32, 33}, {-54, 35}, {-86, 22}, {-102, -2}, {-110, -3},
               {-118, -2}, {-127, -2}, {-138, -2}, {-148, -3}, {-156, -5}, {-166, 6}, {-169, 50}, {-168, 90}});
    return line;
}

const NrLine& brainCurveScheme()
{
    static const NrLine line = nrBez({{-12, -34}, {-2, -60}, {40, -110}, {58, -172}});
    return line;
}

const NrLine& brainHotScheme()
{
    static const NrLine line = joined({{-15, -25}}, brainCurveScheme());
    return line;
}

const NrLine& brainKneeScheme()
{
    static const NrLine line = joined({{-21, -33}}, brainCurveScheme());
    return line;
}

}  // namespace

double nrEase(double x)
{
    const double c = std::clamp(x, 0.0, 1.0);
    return c * c * (3 - 2 * c);
}

QPointF nrRot(QPointF p, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {p.x() * c - p.y() * s, p.x() * s + p.y() * c};
}

double nrLength(const NrLine& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    return length;
}

NrLine nrPartial(const NrLine& points, double f)
{
    if (points.size() < 2 || f <= 0)
        return points.empty() ? NrLine{} : NrLine{points.front()};
    if (f >= 1)
        return points;
    const double target = f * nrLength(points);
    NrLine out{points.front()};
    double walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const double segment = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (walked + segment < target) {
            out.push_back(b);
            walked += segment;
            continue;
        }
        const double t = segment > 0 ? (target - walked) / segment : 0;
        out.push_back(a + (b - a) * t);
        break;
    }
    return out;
}

QPointF nrPointAt(const NrLine& points, double f)
{
    const NrLine part = nrPartial(points, f);
    return part.empty() ? QPointF() : part.back();
}

NrLine nrBez(const NrLine& control, int n)
{
    if (control.empty())
        return {};
    NrLine out{control.front()};
    for (size_t i = 1; i + 2 < control.size(); i += 3) {
        const QPointF p0 = out.back(), c1 = control[i], c2 = control[i + 1], p = control[i + 2];
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n, u = 1 - t;
            out.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
        }
    }
    return out;
}

NrFit::NrFit(QSizeF size, QSizeF design)
    : scale(std::min(size.width() / design.width(), size.height() / design.height()))
    , offset((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2)
{
}

QPointF nrFigureToDesign(QPointF figure)
{
    const QPointF board = kNrFigureAt + figure * kNrFigureScale;
    return board * kNrBoardScale + QPointF(kNrBoardShift, 0);
}

double nrHammerSwing(double runTime)
{
    return std::clamp(runTime / kNrHammerSeconds, 0.0, 1.0);
}

// ---- Body pose ----

NrBodyPose::NrBodyPose(NrStimulus stimulus, double effect)
    : m_stimulus(stimulus)
    , m_e(nrEase(effect))
{
}

double NrBodyPose::upperArmAngle() const
{
    return m_stimulus == NrStimulus::hot ? 38.6 - 24.2 * m_e : -20;
}

double NrBodyPose::forearmAngle() const
{
    return m_stimulus == NrStimulus::hot ? 52.5 * m_e - 300 : 90.7;
}

double NrBodyPose::legAngle() const
{
    return m_stimulus == NrStimulus::knee ? 0.62 * m_e : 0;
}

QPointF NrBodyPose::arm(QPointF p) const
{
    return kShoulder + nrRot(p, rad(upperArmAngle()));
}

QPointF NrBodyPose::forearm(QPointF p) const
{
    return elbow() + nrRot(p, rad(upperArmAngle() + forearmAngle()));
}

QPointF NrBodyPose::receptor() const
{
    switch (m_stimulus) {
    case NrStimulus::knee:
        return {-30, -97};
    case NrStimulus::hot:
        return fingertip();
    case NrStimulus::light:
        break;
    }
    return {-6.8, -188.8};
}

QPointF NrBodyPose::effector() const
{
    switch (m_stimulus) {
    case NrStimulus::knee:
        return {-24, -94.5};
    case NrStimulus::hot:
        return biceps();
    case NrStimulus::light:
        break;
    }
    return {-6.8, -188.8};
}

std::optional<QPointF> NrBodyPose::sensoryBody() const
{
    switch (m_stimulus) {
    case NrStimulus::knee:
        return QPointF(21.5, -112);
    case NrStimulus::hot:
        return QPointF(23, -152);
    case NrStimulus::light:
        break;
    }
    return std::nullopt;
}

NrLine NrBodyPose::legPath(NrLeg leg) const
{
    switch (m_stimulus) {
    case NrStimulus::light:
        switch (leg) {
        case NrLeg::sensory:
            return lightSensoryBody();
        case NrLeg::relay:
            return lightRelayBody();
        case NrLeg::motor:
            return lightMotorBody();
        case NrLeg::brain:
            return lightBrainBody();
        }
        break;
    case NrStimulus::knee:
        switch (leg) {
        case NrLeg::sensory:
            return kneeSensoryBody();
        case NrLeg::relay:
            return {{21, -121}};
        case NrLeg::motor:
            return kneeMotorBody();
        case NrLeg::brain:
            return kneeBrainBody();
        }
        break;
    case NrStimulus::hot:
        switch (leg) {
        case NrLeg::sensory:
            // Along the arm, so the nerve moves with the withdrawing hand.
            return {forearm({0, 62.6}), forearm({2.5, 50}), forearm({2.5, 36}), forearm({2.5, 22}),
                    forearm({2, 8}),    arm({1.5, 40}),     arm({1.5, 28}),     arm({1.5, 16}),
                    arm({1.5, 5}),      {15, -156.5},       {23, -152},         {19.6, -149.5}};
        case NrLeg::relay:
            return hotRelayBody();
        case NrLeg::motor:
            return {{19.5, -143}, {12, -141.5}, arm({-3, 10}), arm({-4, 16}), arm({-5, 23})};
        case NrLeg::brain:
            return hotBrainBody();
        }
        break;
    }
    return {};
}

QPointF NrBodyPose::cutAt(NrPart part) const
{
    if (part == NrPart::receptor)
        return receptor();
    if (part == NrPart::effector)
        return effector();
    const NrCutSite site = nrCutSite(part);
    if (part == NrPart::relay)
        return nrPointAt(legPath(NrLeg::relay), 0.5);
    return nrPointAt(legPath(*site.leg), site.fraction);
}

// ---- Diagram ----

const NrLine& NrScheme::legPath(NrLeg leg) const
{
    const bool knee = m_stimulus == NrStimulus::knee;
    switch (leg) {
    case NrLeg::sensory:
        return m_stimulus == NrStimulus::light ? lightSensoryScheme() : knee ? sensoryKneeScheme() : sensoryHotScheme();
    case NrLeg::relay:
        return m_stimulus == NrStimulus::light ? lightRelayScheme() : knee ? relayKneeScheme() : relayHotScheme();
    case NrLeg::motor:
        return m_stimulus == NrStimulus::light ? lightMotorScheme() : motorScheme();
    case NrLeg::brain:
        break;
    }
    return m_stimulus == NrStimulus::light ? lightBrainScheme() : knee ? brainKneeScheme() : brainHotScheme();
}

QPointF NrScheme::toDesign(QPointF p) const
{
    return m_stimulus == NrStimulus::light ? p : cord(p);
}

QPointF NrScheme::receptor() const
{
    return m_stimulus == NrStimulus::light ? eyeAt({75, -2}) : cord({-180, -128});
}

QPointF NrScheme::effector() const
{
    return m_stimulus == NrStimulus::light ? QPointF(30, 192) : cord({-170, 100});
}

QPointF NrScheme::cutAt(NrPart part) const
{
    switch (part) {
    case NrPart::receptor:
        return receptor();
    case NrPart::effector:
        return effector();
    case NrPart::sensory:
        return toDesign(nrPointAt(legPath(NrLeg::sensory), 0.5));
    case NrPart::relay:
        return toDesign(nrPointAt(legPath(NrLeg::relay), 0.5));
    case NrPart::motor:
        return toDesign(nrPointAt(legPath(NrLeg::motor), 0.5));
    case NrPart::brain:
        break;
    }
    return toDesign(nrPointAt(legPath(NrLeg::brain), 0.5));
}

QPointF NrScheme::badgeAt(NrPart part) const
{
    const bool eye = m_stimulus == NrStimulus::light;
    switch (part) {
    case NrPart::receptor:
        return eye ? QPointF(12, 44) : receptor() + QPointF(0, -16);
    case NrPart::sensory:
        return eye ? nrPointAt(lightSensoryScheme(), 0.45) + QPointF(0, -12) : cord({-128, -30});
    case NrPart::relay:
        return eye ? QPointF(172, 150) : cord({14, -16});
    case NrPart::motor:
        return eye ? nrPointAt(lightMotorScheme(), 0.62) + QPointF(0, 13) : cord({-120, 24});
    case NrPart::effector:
        return eye ? QPointF(30, 220) : effector() + QPointF(0, 18);
    case NrPart::brain:
        break;
    }
    return {0, 0};
}

double nrBadgeRadius(double textSize, double fitScale)
{
    return std::max(textSize > 9.5 ? textSize / 1.15 : 7.0, std::max(7.0, 8 * fitScale));
}

}  // namespace zirvel::nerve_reflex
