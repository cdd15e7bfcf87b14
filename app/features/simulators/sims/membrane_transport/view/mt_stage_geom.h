#pragma once
// Sizes of the membrane transport stage that follow from the painted size, and where the lipid
// bilayer leaves room for its proteins.
#include <utility>
#include <vector>

namespace zirvel::membrane_transport {

// A particle's radius on a stage of w × h pixels: 3 % of the height or 2.2 % of the width,
// whichever is smaller, kept between 4 and 9 so particles stay visible and never crowd.
double mtParticleRadius(double w, double h);
// The membrane band's thickness.
double mtBandThickness(double h);

using MtSpan = std::pair<double, double>;  // from x, to x

// The stretches of [left, right] that no gap covers; overlapping gaps act as one.
std::vector<MtSpan> mtFreeSpans(double left, double right, std::vector<MtSpan> gaps);
// Where lipids of head radius r stand: every 2.05 r from left + r, only where a whole head
// clears every gap.
std::vector<double> mtLipidPositions(double left, double right, double r, const std::vector<MtSpan>& gaps);

}  // namespace zirvel::membrane_transport
