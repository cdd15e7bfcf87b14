#pragma once
// How the field-sampling simulator writes its numbers, and the hash its pictures scatter specks
// and plants with.
//
// fsInt rounds halves away from zero and groups the digits in threes with a plain space; the
// minus is the true minus sign and a value that rounds to zero has none. fsDec rounds the exact
// double (so 1.005 with two decimals is 1, because that double lies just below 1.005), drops
// trailing zeros, writes whole values through fsInt and never groups a value with decimals; the
// decimal separator is the language's own (platform::ui::usesDecimalComma).
#include <QString>

namespace zirvel::fieldsampling {

QString fsInt(double value);
QString fsDec(double value, int digits = 1);
// fsInt followed by "%".
QString fsPct(double value);
// The rounded whole percentage with "+" above zero, the minus sign below, "0%" at zero; never
// grouped.
QString fsSignedPct(double value);

// A value in [0, 1) from an index n and a salt k: fract(sin(12.9898·n + 78.233·k)·43758.5453).
double fsHash(double n, int k);

// x rounded to a whole number, halves away from zero.
long long fsRound(double x);

}  // namespace zirvel::fieldsampling
