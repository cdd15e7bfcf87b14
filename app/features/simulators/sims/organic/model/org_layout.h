#pragma once
// Two-dimensional placement of a freshly parsed molecule: bonds 1.0 long, rings as regular
// polygons, chains as zig-zags, branches on a fixed grid of directions, centred on the middle of
// the bounding box. Angles are in degrees; 0 is +x and 90 is +y (down on the canvas).
#include "app/features/simulators/sims/organic/model/org_model.h"

#include <vector>

namespace zirvel::org {

std::vector<OrgAtom> orgLayout(const std::vector<OrgAtom>& atoms, const std::vector<OrgBond>& bonds,
                               const std::vector<std::vector<int>>& rings);
// The same with the neighbour and bond-index lists of every atom already built.
std::vector<OrgAtom> orgLayout(const std::vector<OrgAtom>& atoms, const std::vector<OrgBond>& bonds,
                               const std::vector<std::vector<int>>& rings,
                               const std::vector<std::vector<int>>& neighbours,
                               const std::vector<std::vector<int>>& bondIndices);

// Directions offered to the new neighbours of an atom whose placed neighbours lie in `existing`;
// sorted most rightward first. May hold more than `need` directions.
std::vector<double> orgChildDirections(const std::vector<double>& existing, int slotTotal,
                                       int need);
// `count` directions spread evenly inside the widest free angle.
std::vector<double> orgSpreadInLargestGap(const std::vector<double>& existing, int count);

// Any angle into (-180, 180].
double orgNorm(double a);
double orgRightness(double a);
double orgAngDiff(double a, double b);

}  // namespace zirvel::org
