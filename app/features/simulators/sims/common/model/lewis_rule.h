#pragma once
// Whether a learner's dots around a symbol follow the standard filling. One rule for every
// picture that asks it: the Lewis dots self-test, the passport and the ion game.
#include <array>

namespace zirvel {

// True when the four side counts spread `valence` electrons as the standard picture does: each
// electron alone on its own side while there are at most four, then pairs once every side holds
// one; helium keeps its two as one pair. Which side holds what does not matter, and a valence
// above 8 never fits four sides of at most two dots.
bool lewisIsCanonical(int valence, const std::array<int, 4>& sides, bool helium = false);

}  // namespace zirvel
