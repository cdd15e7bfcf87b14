#pragma once
// The molecule-models simulator's list: twenty entries of the molecule catalogue, from H₂ to the
// three ionic compounds, in picker order.
#include "app/features/simulators/sims/common/model/mol_struct.h"

#include <vector>

namespace zirvel::mm {

// The formulas in picker order.
const std::vector<QString>& moleculeModelFormulas();
// The catalogue entry of each formula, in the same order; a formula the catalogue lacks is left
// out rather than shown as another molecule.
std::vector<const MolDef*> moleculeModels();

}  // namespace zirvel::mm
