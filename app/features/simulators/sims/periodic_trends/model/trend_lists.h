#pragma once
// Four trends over the first twenty elements (atomic radius, first ionisation energy,
// electronegativity, metallic character), the heat colour of a cell and the value texts.
// Texts are Mongolian sources with their arguments; the screen translates them.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>

namespace zirvel {

enum class Trend { Radius, Ionization, Electroneg, Metal };
inline constexpr std::array<Trend, 4> kTrends{Trend::Radius, Trend::Ionization,
                                              Trend::Electroneg, Trend::Metal};

struct TrendLook {
    quint32 color;
    const char* chip;
    const char* title;
    const char* hint;
};
const TrendLook& trendLook(Trend trend);

// Index z − 1. Radius in pm, ionisation in kJ/mol, Pauling electronegativity (0: not defined,
// the noble gases), metal class 2 metal, 1 metalloid, 0 non-metal.
inline constexpr std::array<double, 20> kTrendRadius{53,  31,  167, 112, 87,  67,  56,
                                                     48,  42,  38,  190, 145, 118, 111,
                                                     98,  88,  79,  71,  243, 194};
inline constexpr std::array<double, 20> kTrendIonization{
    1312, 2372, 520, 899, 801, 1086, 1402, 1314, 1681, 2081,
    496,  738,  578, 786, 1012, 1000, 1251, 1521, 419, 590};
inline constexpr std::array<double, 20> kTrendElectroneg{
    2.2, 0, 0.98, 1.57, 2.04, 2.55, 3.04, 3.44, 3.98, 0,
    0.93, 1.31, 1.61, 1.9, 2.19, 2.58, 3.16, 0, 0.82, 1.0};
inline constexpr std::array<double, 20> kTrendMetal{0, 0, 2, 2, 1, 0, 0, 0, 0, 0,
                                                    2, 2, 2, 1, 0, 0, 0, 0, 2, 2};
const std::array<double, 20>& trendValues(Trend trend);

// How far the cell of z is tinted toward the trend colour: 0.12 + 0.78 × value / largest.
double trendFillShare(Trend trend, int z);
QColor trendFill(Trend trend, int z);
// Whether the tile is light enough (relative luminance above 0.5) for an ink symbol.
bool trendSymbolIsInk(Trend trend, int z);

struct TrendText {
    QString source;  // Mongolian source, "{0}" for the argument
    QStringList args;
};
TrendText trendValueText(Trend trend, int z);
// The trend's hint under the table; the electronegativity's names fluorine's value.
TrendText trendHintText(Trend trend);

// The table's row may grow to about 1.1 × the cell width per cell, never capped below 260.
double trendRowMaxHeight(double width);
// Cell of z in a table of inner size w × h: eight columns (groups 1, 2, 13 … 18), four periods.
QRectF trendCell(int z, QSizeF inner);

}  // namespace zirvel
