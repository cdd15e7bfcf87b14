#pragma once
// Standard colours of the biology stages.
#include <QColor>

namespace zirvel {

// The indicator liquid: red at 0, towards yellow for a positive shift and purple for a negative
// one, fully there at ±1 (the shift is clamped).
QColor bioIndicatorColor(double shift);

}  // namespace zirvel
