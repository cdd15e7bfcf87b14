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

// ΔfH° where the tables have none, worked out by stated rules: francium's compounds as
// caesium's and radium's as barium's (the heavier neighbours whose values are measured); a
// zincate or beryllate as its hydroxide and the hydroxide ions it took up; a precipitate no table
// holds as its ions in water with the mean heat the tabulated salts of its anion give out as they
// precipitate. Nothing when the rules give no value either.
std::optional<double> estimatedFormationEnthalpy(const QString& formula, ChemState state);

struct ReactionHeat {
    double kJ = 0;           // per mole of the equation as written (its coefficients)
    bool estimated = false;  // some term took an estimated ΔfH°
};

// The reaction's ΔrH; nothing when a term has neither a table value nor an estimate.
// `reactantState` tells what state a reactant is in; a product's state follows its tag (a gas
// leaves, a precipitate is solid), water is liquid and the rest is what the substance is at the
// bench (dissolved when it dissolves).
std::optional<ReactionHeat>
reactionEnthalpy(const rl::RlOutcome& outcome,
                 const std::function<ChemState(const QString& formula)>& reactantState);

// The state a substance is in as the bench offers it: a gas, a pure liquid, a solid the solid
// table holds, else dissolved.
ChemState benchStateOf(const rl::RlSub& sub);

// The state a product of a reaction is in.
ChemState productState(const rl::RlTerm& term);

}  // namespace zirvel::vl
