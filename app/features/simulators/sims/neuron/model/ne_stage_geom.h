#pragma once
// The layout of the neuron lab's membrane stage: the bilayer band across the middle, the ion
// zones above and below it, the pump's place, and where an ion stands while it crosses.
#include "app/features/simulators/sims/neuron/model/ne_lab.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zirvel::neuron {

QSizeF nePumpSize(double bandH);
double neChannelWidth(double bandH, double gap);
double neInkWidth(double x);

struct NeStageGeom {
    explicit NeStageGeom(QSizeF size);

    QSizeF size;
    QRectF band;
    double ionR = 0;
    double chargeGap = 0;
    double bandH = 0;
    QPointF pump;
    QSizeF pumpSize;
    QPointF atp;

    QRectF zone(NeSide side) const;
    QPointF slot(NeSide side, int n) const;
    // Where an ion in that crossing stands.
    QPointF transit(const NeTransit& t) const;
};

// What the stage shows of the lab, copied for one frame.
struct NeStageInputs {
    NeIons ions;
    bool pumpOn = true;
    std::optional<double> pumpProgress;
    double naOpen = 0;
    double kOpen = 0;
    bool insidePositive = false;
};

NeStageInputs neStageInputs(const NeLab& lab);

// How far the ATP pill has risen towards the band (0 at rest, 1 touching it); none: hidden.
std::optional<double> neAtpRise(const NeStageInputs& in);
// The spark's phase during a pump stroke; none outside progress 0.28 to 0.53.
std::optional<double> neSparkPhase(const NeStageInputs& in);

}  // namespace zirvel::neuron
