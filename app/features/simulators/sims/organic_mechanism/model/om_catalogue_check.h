#pragma once
// The checks an authored reaction catalogue must pass before it ships: at run time a scene
// quietly skips what does not fit (a formed pair outside it, a broken pair matching no bond), so
// an authored slip would lose a highlight unseen. Each problem is one line naming the reaction.
#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"

#include <QStringList>
#include <span>

namespace zirvel::om {

// The id prefix of a type ("sub-" for "халах" …), empty for a key outside the table.
QString omTypePrefix(const QString& type);

// Unique ids with their type's prefix, known types, at least one step, coefficients of at least
// one; every structure read by the kit; every bond, arrow and mark index inside its scene; every
// broken pair matching a bond of the scene or one the step forms. Empty when all hold.
QStringList omCatalogueProblems(std::span<const OmReaction> catalogue);

}  // namespace zirvel::om
