#pragma once
// The straight-chain alkanes from methane to hexane: names, formulas and the zig-zag drawing
// with every hydrogen, worked out without painting.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace zirvel::hc {

constexpr int kMinCarbons = 1;
constexpr int kMaxCarbons = 6;

// The alkane's Mongolian name (a source text) for 1…6 carbons.
QString alkaneName(int carbons);
// CH₄, C₂H₆ … C₆H₁₄: no "1" after a lone carbon.
QString alkaneFormula(int carbons);

// Unit directions (y down) of the hydrogens of carbon `index` in a chain of `carbons`; even
// indices sit high in the zig-zag, odd ones low.
std::vector<QPointF> hydrogenDirections(int carbons, int index);

struct ChainDrawing {
    double scale = 1;         // grows with the height above 190, never below 1
    double carbonRadius = 0;  // hydrogens are half as big
    std::vector<QPointF> carbons;
    std::vector<std::vector<QPointF>> hydrogens;  // per carbon, in drawing order
};

ChainDrawing chainDrawing(int carbons, QSizeF size);

}  // namespace zirvel::hc
