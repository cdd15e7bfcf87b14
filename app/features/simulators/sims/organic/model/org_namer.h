#pragma once
// Systematic names of organic molecules in the current interface language; the empty text for a
// molecule the rules do not cover.
#include "app/features/simulators/sims/organic/model/org_model.h"

namespace zirvel::org {

QString orgName(const OrgMol& mol);

}  // namespace zirvel::org
