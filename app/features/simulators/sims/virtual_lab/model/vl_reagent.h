#pragma once
// The form each bench reagent comes in, and what a volume of it holds: a solution its stated
// concentration, a pure liquid its density, a gas the ideal gas law at the lab's 25 °C and
// 101.325 kPa. The labs pour volumes and add amounts through these, so a millilitre of gas is
// tens of micromoles and a millilitre of bench acid a millimole.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <optional>

namespace zirvel::vl {

enum class ReagentForm { solution, liquid, gas, solid };

// The lab's stated conditions for gases.
inline constexpr double kLabTempK = 298.15;
inline constexpr double kLabPressurePa = 101325;
inline constexpr double kGasConstant = 8.314462618;  // J/(mol·K)

ReagentForm reagentFormOf(const rl::RlSub& sub);
// mol/L of the bench bottle of a solution; nothing for a substance not sold as one.
std::optional<double> benchMolarity(const QString& formula);
// g/mL of a pure liquid at 25 °C; 1.0 (water's, rounded) for a liquid outside the table.
double liquidDensity(const QString& formula);
// Moles in `ml` millilitres of the reagent as the bench holds it; 0 for a solid or a formula of
// no known mass.
double molInMl(const rl::RlSub& sub, double ml);
// Millilitres of liquid that `mol` of the reagent brings into a beaker: the solution's own
// volume, the pure liquid's volume; 0 for a gas or a solid.
double liquidMlOfMol(const rl::RlSub& sub, double mol);

// Grams of the anhydrous salt in a kilogram of water at tempC, interpolated in the handbook's
// 0–100 °C table; nothing for a formula outside it (the 25 °C table then holds).
std::optional<double> solubilityCurveAt(const QString& formula, double tempC);

// Heat given out per mole of water formed in a neutralisation, J/mol (strong acid and base).
inline constexpr double kNeutralisationJPerMol = 57100;
// Specific heat capacity of a dilute aqueous solution, J/(g·K), and its density, g/mL.
inline constexpr double kAqueousHeatCapacity = 4.18;
inline constexpr double kAqueousDensity = 1.0;

}  // namespace zirvel::vl
