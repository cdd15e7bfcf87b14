#include "app/features/labs/bio_mimosa/model/mimosa_geo.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::bio_mimosa {

namespace {
constexpr std::array<MimosaLeafSpec, 4> kLeaves = {{
    {QPointF(270, 206), 172, 200},
    {QPointF(269, 172), 10, -30},
    {QPointF(268, 138), 145, 215},
    {QPointF(268, 102), 20, -42},
}};
constexpr double kPi = 3.14159265358979323846;
// A pinna must be this much closer than the best candidate so far to replace it.
constexpr double kCloser = 0.01;

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}
}  // namespace

const MimosaLeafSpec& mimosaLeafSpec(int leaf)
{
    return kLeaves[std::clamp(leaf, 0, 3)];
}

QPointF mimosaDir(double degrees)
{
    const double r = degrees * kPi / 180;
    return {std::cos(r), -std::sin(r)};
}

MimosaSegDist mimosaSegDist(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = dot(ab, ab);
    if (len2 <= 0)
        return {std::hypot(p.x() - a.x(), p.y() - a.y()), 0};
    const double t = std::clamp(dot(p - a, ab) / len2, 0.0, 1.0);
    const QPointF q = a + ab * t;
    return {std::hypot(p.x() - q.x(), p.y() - q.y()), t};
}

MimosaGeo::MimosaGeo(QSizeF size)
    : m_size(size)
    , m_u(std::min(size.width() / 260, size.height() / 298))
{
    m_ox = (size.width() - 260 * m_u) / 2 - 140 * m_u;
    m_oy = size.height() - 306 * m_u;
}

double MimosaGeo::leafAngle(int leaf, double droop)
{
    const MimosaLeafSpec& s = mimosaLeafSpec(leaf);
    return s.rest + (s.drooped - s.rest) * droop;
}

double MimosaGeo::pinnaAngle(int leaf, int pinna, double droop, double fold)
{
    const int i = std::clamp(pinna, 0, 3);
    return leafAngle(leaf, droop) + kMimosaPinnaOpen[i] + (kMimosaPinnaClosed[i] - kMimosaPinnaOpen[i]) * fold;
}

QPointF MimosaGeo::pinnaBase(int leaf, double droop) const
{
    return node(leaf) + mimosaDir(leafAngle(leaf, droop)) * (kMimosaStalkLength * m_u);
}

QPointF MimosaGeo::pinnaPoint(int leaf, int pinna, double droop, double fold, double d) const
{
    return pinnaBase(leaf, droop) + mimosaDir(pinnaAngle(leaf, pinna, droop, fold)) * (d * m_u);
}

QPointF MimosaGeo::stalkPoint(int leaf, double droop, double share) const
{
    const QPointF a = node(leaf);
    return a + (pinnaBase(leaf, droop) - a) * share;
}

std::optional<MimosaHit> MimosaGeo::hitTest(QPointF p, const MimosaLab& lab, double now) const
{
    const double tol = hitTolerance();
    std::optional<MimosaHit> best;
    for (int leaf = 0; leaf < MimosaLab::kLeaves; ++leaf) {
        const double droop = lab.droopOf(leaf, now);
        const QPointF base = pinnaBase(leaf, droop);
        const MimosaSegDist stalk = mimosaSegDist(p, stalkPoint(leaf, droop, 0.15), base);
        if (stalk.distance <= tol && (!best || stalk.distance < best->distance))
            best = MimosaHit{leaf, -1, 0, stalk.distance};
        for (int pinna = 0; pinna < MimosaLab::kPinnae; ++pinna) {
            const double fold = lab.pinnaFoldOf(leaf, pinna, now);
            const MimosaSegDist d =
                mimosaSegDist(p, base, pinnaPoint(leaf, pinna, droop, fold, kMimosaPinnaLength));
            if (d.distance > tol || (best && best->distance - d.distance < kCloser))
                continue;
            const double along = d.t * kMimosaPinnaLength;
            int pair = 0;
            for (int j = 1; j < MimosaLab::kPairs; ++j)
                // A tie, to rounding, goes to the lower pair.
                if (std::abs(kMimosaPairAt[j] - along) < std::abs(kMimosaPairAt[pair] - along) - 1e-9)
                    pair = j;
            best = MimosaHit{leaf, pinna, pair, d.distance};
        }
    }
    return best;
}

std::optional<QPointF> mimosaHintPoint(const MimosaGeo& geo, const MimosaLab& lab, double now, bool pressing)
{
    if (lab.step == MimosaStep::touch && !lab.touched) {
        if (lab.start == MimosaStart::tip)
            return geo.pinnaPoint(1, 2, 0, 0, 72);
        return geo.stalkPoint(1, 0, 0.6);
    }
    if (lab.step == MimosaStep::hold && !lab.held && !pressing) {
        int leaf = 2;
        for (int i : {2, 0, 3, 1})
            if (lab.isOpen(i, now)) {
                leaf = i;
                break;
            }
        return geo.stalkPoint(leaf, lab.droopOf(leaf, now), 0.6);
    }
    return std::nullopt;
}

QRectF mimosaHintPillRect(QPointF at, QSizeF stage, double u, double estimate, QSizeF size)
{
    const double W = stage.width(), H = stage.height();
    const double x = at.x(), y = at.y();
    const double g = 3 * u + 22;
    const double top = std::clamp(y - 16, 6.0, std::max(H - 40, 6.0));
    if (W - (x + g) >= estimate + 6)
        return {QPointF(x + g, top), size};
    if (x - g >= estimate + 6)
        return {QPointF(x - g - size.width(), top), size};
    const double left = std::clamp(x - estimate / 2, 6.0, std::max(W - estimate - 6, 6.0));
    return {QPointF(left, std::clamp(y + g, 6.0, std::max(H - 40, 6.0))), size};
}

}  // namespace zirvel::labs::bio_mimosa
