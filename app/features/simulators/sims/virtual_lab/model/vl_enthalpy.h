#pragma once
// Reaction heats from standard enthalpies of formation at 25 °C: ΔrH = Σ ΔfH(products) −
// Σ ΔfH(reactants), each substance in the state it is in the beaker (a dissolved salt as its
// ions, a precipitate as the solid, a gas that leaves as the gas). The values are the NBS tables
// (Wagman et al., 1982) as the CRC Handbook prints them.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include <QString>
#include <functional>
#include <optional>

namespace zirvel::vl {

enum class ChemState { aqueous, solid, liquid, gas };

// ΔfH° in kJ/mol; nothing when the tables have no value for the substance in that state. A
// dissolved salt, base or strong acid is the sum of its ions; a weak acid, ammonia or ethanol in
// water is the dissolved molecule.
std::optional<double> formationEnthalpy(const QString& formula, ChemState state);

// kJ per mole of the equation as written (its coefficients); nothing when any term has no value.
// `reactantState` tells what state a reactant is in; a product's state follows its tag (a gas
// leaves, a precipitate is solid), water is liquid and the rest is what the substance is at the
// bench (dissolved when it dissolves).
std::optional<double>
reactionEnthalpy(const rl::RlOutcome& outcome,
                 const std::function<ChemState(const QString& formula)>& reactantState);

// The state a product of a reaction is in.
ChemState productState(const rl::RlTerm& term);

}  // namespace zirvel::vl
