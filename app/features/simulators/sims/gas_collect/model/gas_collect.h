#pragma once
// How seven laboratory gases are collected: in a jar mouth down (lighter than air), mouth up
// (heavier than air) or over water (barely soluble). The method is a fixed property of each gas,
// not worked out from its molar mass: oxygen, heavier than air, is collected over water. The
// apparatus geometry is worked out here so a test can check it without painting.
#include <QColor>
#include <QRectF>
#include <QString>
#include <array>

namespace zirvel::gc {

enum class GasMethod { downAir, upAir, overWater };

struct CollectGas {
    const char* formula;  // with subscript digits
    const char* name;     // a Mongolian source text
    double molarMass;     // g/mol
    GasMethod method;
    quint32 color;        // the chip and the method pill
};

const std::array<CollectGas, 7>& collectGases();
// The method's title (a source text).
QString methodTitle(GasMethod method);
// The explanation with its {0} filled: the molar mass without decimals for the air methods,
// nothing for water.
QString gasReason(const CollectGas& gas);
// The apparatus's gas: the formula's lab colour with ink at 12 % over it.
QColor apparatusGasColour(const CollectGas& gas);

inline constexpr int kFillMs = 2600;
// The mean molar mass of air the explanations compare with.
inline constexpr double kAirMolarMass = 28.8;

struct Apparatus {
    double jarWidth = 0;
    double jarHeight = 0;
    double left = 0;
    double right = 0;
    double top = 0;     // the jar's upper end
    double bottom = 0;  // its lower end
    bool closedAtTop = true;
    QRectF gas;     // filled within the jar
    QRectF trough;  // empty unless over water
};
// The jar 0.5 W within 60–150 wide and 0.62 H within 120–320 tall, filling from 10 % (air) or
// 15 % (water) of its height at progress 0 to all of it at 1.
Apparatus apparatusFor(GasMethod method, double progress, QSizeF size);

}  // namespace zirvel::gc
