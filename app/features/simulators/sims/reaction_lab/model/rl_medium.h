#pragma once
// Solubility, the medium class of a liquid (-1 acidic, 0 neutral, 1 basic) and the substance
// record that stands for a product formula.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <optional>
#include <utility>
#include <vector>

namespace zirvel::rl {

struct RlOutcome;

// The chemistry kit's solubility table: soluble means no solid settles when the two ions meet in
// a lab's solutions; a compound that dissolves may do so only slightly (lime water's Ca(OH)₂,
// which still settles from a calcium solution with an alkali).
bool rlSoluble(const QString& cationKey, const QString& anionKey);
bool rlDissolves(const QString& cationKey, const QString& anionKey);
int rlPhClass(const std::vector<std::pair<RlSub, double>>& items);
// The medium of the liquid after the outcome of mixing a and b; nothing without a liquid.
std::optional<int> rlOutcomeMedium(const RlOutcome& outcome, const std::optional<RlSub>& a,
                                   const std::optional<RlSub>& b);
RlSub rlSubOfFormula(const QString& formula, const QString& tag = QString());
bool rlIsWatery(const RlSub& s);

// The table entry with exactly this formula.
std::optional<RlSub> rlSubById(const QString& id);
// Position in the activity series (0 most active), or -1.
int rlActivity(const QString& symbol);
// The translated name of a molecule (the molecule-name table, else the formula itself).
QString rlMoleculeName(const QString& formula);
// The untranslated molecule-name table entry, if any.
std::optional<QString> rlMoleculeNameKey(const QString& formula);
// The formula -> (cation, anion) index of every ion-built compound.
std::optional<std::pair<QString, QString>> rlIonsOf(const QString& formula);

}  // namespace zirvel::rl
