#include "app/features/simulators/sims/heart_circulation/model/hc_loop.h"

#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zirvel::heartcirc {

namespace {

const QPointF kRa[] = {{92, 104}, {106, 104}, {106, 116}};
const QPointF kRv[] = {{106, 116}, {106, 128}, {92, 128}};
const QPointF kPulmArtery[] = {{92, 128}, {26, 128}, {26, 27}, {50, 27}};
const QPointF kLungCap[] = {{50, 27}, {190, 27}};
const QPointF kPulmVein[] = {{190, 27}, {214, 27}, {214, 100}, {148, 100}};
const QPointF kLa[] = {{148, 100}, {135, 100}, {135, 116}};
const QPointF kLv[] = {{135, 116}, {135, 130}, {148, 130}};
const QPointF kAorta[] = {{148, 130}, {200, 130}, {200, 205}, {190, 205}};
const QPointF kBodyCap[] = {{190, 205}, {50, 205}};
const QPointF kVenaCava[] = {{50, 205}, {40, 205}, {40, 104}, {92, 104}};

const std::span<const QPointF> kPaths[kHcSegCount] = {kRa, kRv, kPulmArtery, kLungCap, kPulmVein,
                                                      kLa, kLv, kAorta,      kBodyCap, kVenaCava};

double stretchLength(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

int wrapIndex(double pos)
{
    const int c = int(std::floor(pos));
    return ((c % kHcSegCount) + kHcSegCount) % kHcSegCount;
}

}  // namespace

HcSegKind hcSegKind(HcSeg seg)
{
    switch (seg) {
    case HcSeg::ra:
    case HcSeg::rv:
    case HcSeg::la:
    case HcSeg::lv:
        return HcSegKind::chamber;
    case HcSeg::pulmArtery:
    case HcSeg::aorta:
        return HcSegKind::artery;
    case HcSeg::lungCap:
    case HcSeg::bodyCap:
        return HcSegKind::capillary;
    case HcSeg::pulmVein:
    case HcSeg::venaCava:
        break;
    }
    return HcSegKind::vein;
}

std::span<const QPointF> hcSegPoints(HcSeg seg)
{
    return kPaths[int(seg)];
}

double hcSegLength(HcSeg seg)
{
    const auto points = hcSegPoints(seg);
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += stretchLength(points[i - 1], points[i]);
    return length;
}

QPointF hcSegPoint(HcSeg seg, double f)
{
    const auto points = hcSegPoints(seg);
    double d = std::clamp(f, 0.0, 1.0) * hcSegLength(seg);
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const double l = stretchLength(a, b);
        if (d <= l) {
            const double u = l > 0 ? std::clamp(d / l, 0.0, 1.0) : 0.0;
            return a + (b - a) * u;
        }
        d -= l;
    }
    return points.back();
}

double hcSegSpeed(HcSegKind kind)
{
    switch (kind) {
    case HcSegKind::chamber:
        return 45;
    case HcSegKind::artery:
        return 120;
    case HcSegKind::capillary:
        return 22;
    case HcSegKind::vein:
        break;
    }
    return 65;
}

HcSeg hcSegAt(double pos)
{
    return HcSeg(wrapIndex(pos));
}

double hcO2Poor(double bpm)
{
    return 75 - 45 * std::clamp((bpm - 80) / 80, 0.0, 1.0);
}

double hcO2At(HcSeg seg, double f, double bpm)
{
    const double poor = hcO2Poor(bpm);
    switch (seg) {
    case HcSeg::lungCap:
        return poor + (98 - poor) * hcSmoothstep(f / 0.6);
    case HcSeg::bodyCap:
        return 98 - (98 - poor) * hcSmoothstep(f / 0.85);
    case HcSeg::pulmVein:
    case HcSeg::la:
    case HcSeg::lv:
    case HcSeg::aorta:
        return 98;
    case HcSeg::venaCava:
    case HcSeg::ra:
    case HcSeg::rv:
    case HcSeg::pulmArtery:
        break;
    }
    return poor;
}

HcLoop::HcLoop()
{
    for (int i = 0; i < kHcCellCount; ++i)
        m_cells[size_t(i)] = i * 10.0 / kHcCellCount + 0.17;
}

void HcLoop::setPos(double pos)
{
    m_pos = std::fmod(pos, double(kHcSegCount));
    if (m_pos < 0)
        m_pos += kHcSegCount;
}

int HcLoop::visitedCount() const
{
    return std::popcount(unsigned(m_visited));
}

double HcLoop::flowFactor(double bpm)
{
    return std::sqrt(hcCardiacOutput(bpm) / hcCardiacOutput(kHcRestBpm));
}

double HcLoop::step(double pos, double dt, double bpm)
{
    double b = dt * flowFactor(bpm);
    double p = pos;
    for (int guard = 0; b > 0 && guard < 20; ++guard) {
        const double c = std::floor(p);
        const HcSeg seg = hcSegAt(c);
        const double unitTime = hcSegLength(seg) / hcSegSpeed(hcSegKind(seg));
        const double need = (c + 1 - p) * unitTime;
        if (b >= need) {
            p = c + 1;
            b -= need;
        } else {
            p += b / unitTime;
            b = 0;
        }
    }
    return p;
}

void HcLoop::advance(double dt, double bpm)
{
    if (m_paused)
        return;
    const double old = m_pos;
    m_pos = step(old, dt, bpm);
    for (int i = int(std::floor(old)) + 1; i <= int(std::floor(m_pos)); ++i) {
        const HcSeg seg = hcSegAt(i);
        m_visited |= std::uint16_t(1u << int(seg));
        if (seg == HcSeg::ra)
            ++m_laps;
    }
    if (m_pos >= kHcSegCount)
        m_pos -= kHcSegCount;
    for (double& cell : m_cells) {
        double next = std::fmod(step(cell, dt, bpm), double(kHcSegCount));
        if (next < 0)
            next += kHcSegCount;
        cell = next;
    }
}

void HcLoop::restartDrop()
{
    m_pos = 0;
    m_laps = 0;
    m_visited = 1;
    m_paused = false;
}

double HcLoop::o2(double bpm) const
{
    return hcO2At(hcSegAt(m_pos), m_pos - std::floor(m_pos), bpm);
}

}  // namespace zirvel::heartcirc
