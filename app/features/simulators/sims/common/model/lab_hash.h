#pragma once
// The hash that animated lab pictures derive their particles from, so that equal arguments give
// equal pictures with no stored state: fract(sin(k·12.9898 + offset)·43758.5453), in [0, 1).
#include <QString>

namespace zirvel {

double fractSinHash(double k, double offset = 78.233);

// x − floor(x).
double labFract(double x);
// The smooth step u²(3 − 2u) of x clamped to 0..1: fades in and out without a corner.
double labSmooth(double x);

// A seed of 0..255 from a formula's text (FNV-1a over its UTF-16 units, low 8 bits), the same on
// every run, unlike qHash, which is seeded per process. Lumps and heaps of one substance keep
// their shape with it.
int labFormulaSeed(const QString& formula);

}  // namespace zirvel
