#pragma once
// Reactants, products and leftovers: four reactions (a sandwich recipe and three chemical ones),
// the amounts of the reactants (0 … 8 each), the limiting reactant by exact ratios, and the
// whole runs of the reaction with what is left over.
#include "app/features/simulators/sims/balancing/model/bce_model.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::rpl {

struct RplItem {
    std::optional<BceMolecule> molecule;  // drawn unless there is an emoji
    QString emoji;                        // empty for a molecule
    QString label;                        // the name or formula; not shown
};

struct RplTerm {
    RplItem item;
    int coef = 1;
};

struct RplReaction {
    QString name;  // a Mongolian source text
    std::vector<RplTerm> reactants;
    std::vector<RplTerm> products;
};

inline constexpr int kMaxAmount = 8;

const std::vector<RplReaction>& rplReactions();
// The molecule picture of one of the seven formulas ("H₂", "O₂", "N₂", "H₂O", "NH₃", "CH₄",
// "CO₂"); an empty one for any other.
BceMolecule rplMolecule(const QString& formula);

// Two runs of every reactant and one more of the first.
std::vector<int> rplDefaults(const RplReaction& reaction);
// The reactant with the strictly smallest amount per coefficient; none when another reactant
// ties with it (an exact proportion, all zero) or there are none. Compared in integers.
std::optional<int> limitingIndex(const RplReaction& reaction, const std::vector<int>& amounts);
// Whole runs the amounts allow.
int rplRuns(const RplReaction& reaction, const std::vector<int>& amounts);
// What is left of each reactant after those runs.
std::vector<int> rplLeftovers(const RplReaction& reaction, const std::vector<int>& amounts);

}  // namespace zirvel::rpl
