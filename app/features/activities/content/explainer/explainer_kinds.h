#pragma once

namespace zirvel {

// The slideshow, the concept intro and every concept build (atoms, bonds, states of matter,
// neutralisation, isotopes and the rest).
void registerExplainerKinds();

}  // namespace zirvel
