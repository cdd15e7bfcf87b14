#pragma once

namespace zirvel {

// The slideshow, the concept intro and the built-in concept animations.
void registerExplainerKinds();

}  // namespace zirvel
