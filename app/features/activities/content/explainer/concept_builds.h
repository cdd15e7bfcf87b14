#pragma once

namespace zirvel {

// The eleven smaller concept builds (neutralisation, isotopes, valence electrons and the rest).
void registerConceptBuildKinds();

}  // namespace zirvel
