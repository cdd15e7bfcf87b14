#pragma once
// The hash that animated lab pictures derive their particles from, so that equal arguments give
// equal pictures with no stored state: fract(sin(k·12.9898 + offset)·43758.5453), in [0, 1).
namespace zirvel {

double fractSinHash(double k, double offset = 78.233);

}  // namespace zirvel
