#pragma once
// The tables built into the app beside the element files: the category colours and names, one
// standard atomic mass and one emoji for each atomic number 1 to 118, and the mass text.
#include <QRgb>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// The eleven category ids in legend order; "unknown" (last) is only the fallback.
const std::vector<QString>& categoryIds();
// ARGB fill of a category id; an id outside the table gets the colour of "unknown".
QRgb categoryColor(const QString& id);
// Pairs of id and colour, in legend order.
const std::vector<std::pair<QString, QRgb>>& categoryColors();
// The Mongolian name of a category id (a source text for tr), or none for an unknown id.
std::optional<QString> categoryName(const QString& id);
const std::vector<std::pair<QString, QString>>& categoryNames();

// The standard atomic mass of 1..118, or none.
std::optional<double> elementMass(int number);
// The 118 masses, index 0 for hydrogen.
const std::vector<double>& elementMasses();
// An emoji of a typical use for 1..118, or an empty text.
QString elementEmoji(int number);

// Masses of 100 and more: whole ones as integers, others with two decimals; smaller masses with
// three decimals, trailing zeros and then a trailing point removed. 4.0026 → "4.003",
// 207.2 → "207.20", 98 → "98".
QString formatElementMass(double mass);
// A density in g/cm³ with the table's own decimals, in the reader's language ("7.874 г/см³",
// "7,874 g/cm³" in German).
QString formatElementDensity(double gramsPerCm3);

}  // namespace zirvel
