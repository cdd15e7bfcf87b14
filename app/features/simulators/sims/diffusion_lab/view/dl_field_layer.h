#pragma once
// The lab's moving picture inside the vessel: the field as a soft cloud and the particles over
// it. The cloud is worked out on the 40 × 36 grid itself (each cell's alpha from its level,
// blurred by 0.9 of a cell with the edges held) and drawn scaled smoothly over the vessel's
// inside, so a frame costs the same at any stage size; dots are stamped from one drawn disc.
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

class QPainter;

namespace zirvel::dl {

// A substance the eye cannot see tints only faintly: gain 0.06 up to 0.16, else 0.55 up to 0.95.
double dlCloudGain(const DlSubstance& substance);
double dlCloudMaxAlpha(const DlSubstance& substance);

// Each cell's alpha, clamp(level × 1440 × gain, 0, max), cells under 0.01 left out, then blurred
// (σ 0.9 cell, edge cells repeated beyond the grid).
std::array<float, kDlCells> dlCloudAlpha(const DlField& field, const DlSubstance& substance);
// The cloud as a 40 × 36 image in the substance's colour; empty before anything is released.
QImage dlCloudImage(const DlField& field, const DlSubstance& substance);
void paintDlCloud(QPainter& painter, const DlField& field, const DlSubstance& substance,
                  const QRectF& inner);

// Solvent particles (unit positions over `inner`): dots of radius 2 at 0.4 alpha.
void paintDlSolvent(QPainter& painter, const std::vector<QPointF>& solvent, DlMedium medium,
                    const QRectF& inner);
// Walkers (grid positions): dots of radius 3.2 in the substance's colour with an ink rim.
void paintDlWalkers(QPainter& painter, const DlWalkers& walkers, const DlSubstance& substance,
                    const QRectF& inner);

// The stage point of a grid position: cell centres spread evenly over `inner`.
QPointF dlCellPoint(const QRectF& inner, double x, double y);

}  // namespace zirvel::dl
