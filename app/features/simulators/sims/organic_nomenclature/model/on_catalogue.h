#pragma once
// The nomenclature simulator's constant catalogue of 140 organic compounds, grouped by class in
// the order of kOnClassOrder (on_classes.h). Compiled in; never downloaded, stored or changed.
#include "app/features/simulators/sims/organic/model/org_compound.h"

#include <vector>

namespace zirvel::on {

const std::vector<org::OrgCompound>& onCompounds();

// The row's study note, translated, the number it quotes in the reader's language (a boiling or
// melting point as the row's own figure reads); empty for a row without one.
QString onFactText(const org::OrgCompound& c);

// The row of an id, or nullptr.
const org::OrgCompound* onCompoundById(const QString& id);

// The rows of one class key, in catalogue order.
std::vector<const org::OrgCompound*> onCompoundsOfClass(const QString& classKey);

}  // namespace zirvel::on
