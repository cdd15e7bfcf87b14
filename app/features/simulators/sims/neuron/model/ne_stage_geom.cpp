#include "app/features/simulators/sims/neuron/model/ne_stage_geom.h"

#include <algorithm>
#include <cmath>

namespace zirvel::neuron {

namespace {

double smooth(double u)
{
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

QPointF lerp(QPointF a, QPointF b, double u)
{
    return a + (b - a) * u;
}

NeSide other(NeSide side)
{
    return side == NeSide::outside ? NeSide::inside : NeSide::outside;
}

}  // namespace

QSizeF nePumpSize(double bandH)
{
    return {0.95 * bandH, 1.4 * bandH};
}

double neChannelWidth(double bandH, double gap)
{
    return 2 * std::clamp(0.3 * bandH, 6.0, 16.0) + gap;
}

double neInkWidth(double x)
{
    return std::clamp(0.11 * x, 1.1, 2.2);
}

NeStageGeom::NeStageGeom(QSizeF s)
    : size(s)
{
    const double w = s.width(), h = s.height();
    bandH = std::clamp(0.28 * h, 22.0, 52.0);
    band = QRectF(0, 0.36 * h, w, bandH);
    ionR = std::clamp(0.045 * h, 4.0, 7.5);
    chargeGap = 1.5 * ionR;
    pump = QPointF(kNePumpX * w, band.center().y());
    pumpSize = nePumpSize(bandH);
    atp = QPointF(pump.x(), band.bottom() + 0.2 * bandH + 0.8 * ionR + 6);
}

QRectF NeStageGeom::zone(NeSide side) const
{
    const double a = 2 + ionR;
    if (side == NeSide::outside)
        return QRectF(QPointF(a, a), QPointF(size.width() - a, band.top() - chargeGap - ionR - 1));
    return QRectF(QPointF(a, band.bottom() + chargeGap + ionR + 1), QPointF(size.width() - a, size.height() - a));
}

QPointF NeStageGeom::slot(NeSide side, int n) const
{
    const QRectF z = zone(side);
    const NeSlot& s = neSlotsOf(side)[std::size_t(n)];
    return {z.left() + s.x * z.width(), z.top() + s.y * z.height()};
}

QPointF NeStageGeom::transit(const NeTransit& t) const
{
    const double x = t.x * size.width();
    const double outsideFace = band.top() - ionR - 1;
    const double insideFace = band.bottom() + ionR + 1;
    const NeSide to = other(t.from);
    const QPointF start = slot(t.from, t.fromSlot);
    const QPointF end = slot(to, t.toSlot);
    const QPointF entry(x, t.from == NeSide::outside ? outsideFace : insideFace);
    const QPointF exit(x, t.from == NeSide::outside ? insideFace : outsideFace);
    const double p = t.progress;
    if (p < 0.3)
        return lerp(start, entry, smooth(p / 0.3));
    if (p >= 0.7)
        return lerp(exit, end, smooth((p - 0.7) / 0.3));
    const double c = (p - 0.3) / 0.4;
    if (!t.pump)
        return lerp(entry, exit, c);
    // A pump crossing waits inside the pump while it turns.
    const QPointF stop(x, band.center().y() + 0.1 * bandH);
    if (c < 0.35)
        return lerp(entry, stop, c / 0.35);
    if (c < 0.65)
        return stop;
    return lerp(stop, exit, (c - 0.65) / 0.35);
}

NeStageInputs neStageInputs(const NeLab& lab)
{
    NeStageInputs in;
    in.ions = lab.ions;
    in.pumpOn = lab.pumpOn;
    if (lab.pumpCycle)
        in.pumpProgress = lab.pumpCycle->progress;
    if (lab.sweepRunning()) {
        in.naOpen = lab.sweep->naOpen();
        in.kOpen = lab.sweep->kOpen();
    }
    in.insidePositive = lab.insidePositive();
    return in;
}

std::optional<double> neAtpRise(const NeStageInputs& in)
{
    if (!in.pumpOn)
        return std::nullopt;
    if (!in.pumpProgress)
        return 0.0;
    if (*in.pumpProgress >= 0.35)
        return std::nullopt;
    return std::clamp(*in.pumpProgress / 0.3, 0.0, 1.0);
}

std::optional<double> neSparkPhase(const NeStageInputs& in)
{
    if (!in.pumpProgress || *in.pumpProgress < 0.28 || *in.pumpProgress >= 0.53)
        return std::nullopt;
    return (*in.pumpProgress - 0.28) / 0.25;
}

}  // namespace zirvel::neuron
