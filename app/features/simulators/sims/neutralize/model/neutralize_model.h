#pragma once
// Acid neutralised by alkali on one slider: the pH runs linearly from 2 (no alkali) to 12, the
// vessel takes the colour of its pH band, and the message says acidic, neutral or basic.
#include <QString>

namespace zirvel::neutralize {

// A teaching scale, not a titration curve: b from 0 to 1.
inline double neutralizePh(double base)
{
    return base * 10 + 2;
}
// 6.4 … 7.6, both ends included.
bool neutralizeIsNeutral(double ph);
// The message (a source text) and its colour.
QString neutralizeMessage(double ph);
quint32 neutralizeMessageColor(double ph);
// The vessel colour of the pH rounded to a whole number.
quint32 neutralizeVesselColor(double ph);

}  // namespace zirvel::neutralize
