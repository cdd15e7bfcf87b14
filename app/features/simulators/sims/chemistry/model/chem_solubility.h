#pragma once
// Whether the compound of one cation and one anion dissolves in water at room temperature, as the
// school solubility table marks it: the one table every lab that mixes ion solutions reads (the
// reaction engine, the precipitation and ion labs, the mixing explorations). Ion keys are the
// reaction engine's: "Na", "NH4", "Fe2", "Fe3"; "Cl", "OH", "SO4", "SO3", "CO3", "S", "O".
#include <QStringView>
#include <optional>
#include <vector>

namespace zirvel {

enum class ChemSolubility {
    soluble,     // more than 1 g in 100 g of water
    slightly,    // 0.01 to 1 g in 100 g: Ca(OH)₂, CaSO₄, Ag₂SO₄, PbCl₂, PbI₂
    insoluble,   // less than 0.01 g in 100 g
    decomposes,  // water breaks it up (Al₂S₃, Fe₂(CO₃)₃, AgOH): a hydroxide or oxide settles
};

// Nothing for an ion the table does not hold.
std::optional<ChemSolubility> chemSolubility(QStringView cation, QStringView anion);
// Whether a solid settles when solutions of the two ions are mixed at a lab's strength (0.1 to
// 1 mol/L): a slightly soluble compound does too, lime water holding only 0.02 mol/L of Ca(OH)₂.
// An ion the table lacks counts as soluble.
bool chemPrecipitates(QStringView cation, QStringView anion);
// Whether the compound goes into water at all, if only slightly (lime water is an alkali).
bool chemDissolves(QStringView cation, QStringView anion);
// The solid that settles where the cation oxidises the anion instead of taking it: copper(II)
// and iodide give white copper(I) iodide and iodine (2Cu²⁺ + 4I⁻ → 2CuI↓ + I₂), though the table's
// CuI₂ would dissolve. Nothing for every other pair.
std::optional<QStringView> chemRedoxPrecipitate(QStringView cation, QStringView anion);

// The table's ions in their stored order.
const std::vector<QStringView>& chemSolubilityCations();
const std::vector<QStringView>& chemSolubilityAnions();

}  // namespace zirvel
