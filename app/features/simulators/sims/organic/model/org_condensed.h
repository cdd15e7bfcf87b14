#pragma once
// The condensed structural formula of a molecule ("CH₃–CH₂–OH", "C₆H₅–NO₂", "CH₃–COO–CH₂–CH₃").
#include "app/features/simulators/sims/organic/model/org_model.h"

namespace zirvel::org {

QString orgCondensed(const OrgMol& mol);

}  // namespace zirvel::org
