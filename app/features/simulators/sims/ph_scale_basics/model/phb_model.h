#pragma once
// The pH basics rules: nine liquids, the ion concentrations of a pH, how full a logarithmic ion
// bar is, acid / neutral / base, and the readout colour from red through green to purple.
#include <QColor>
#include <QString>
#include <array>

namespace zirvel::phb {

struct PhLiquid {
    QString name;  // a Mongolian source text
    quint32 color;
    double ph;
};

const std::array<PhLiquid, 9>& phbLiquids();
inline constexpr int kWaterIndex = 5;

inline constexpr quint32 kAcidColor = 0xFFE0574B;
inline constexpr quint32 kBaseColor = 0xFF7E4FD0;
inline constexpr quint32 kNeutralColor = 0xFF43B36B;

// mol/L
double h3oConcentration(double ph);
double ohConcentration(double ph);
// 1 mol/L fills the bar, 1e-15 or less leaves it empty, a power of ten per fifteenth.
double ionBarFraction(double concentration);
// -1 acid, 0 neutral (within 0.1 of 7), 1 base.
int phClass(double ph);
QColor phColor(double ph);
// The badge word of a class (a source text) and its colour.
QString phClassWord(int phClass);
quint32 phClassColor(int phClass);
// The exponent of an ion concentration as shown, rounded to a tenth and never "-0.0"; the
// painter writes it with one decimal.
double phShownExponent(double exponent);

}  // namespace zirvel::phb
