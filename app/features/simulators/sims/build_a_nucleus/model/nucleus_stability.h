#pragma once
// Whether a light nucleus (Z 1 … 10, N 0 … 12) is stable or how it decays, from a fixed table,
// and where the cells of the N-Z chart lie in a box.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace zirvel::ban {

enum class NucState { none, stable, betaMinus, betaPlus, protonEmission, neutronEmission, alpha };

NucState stabilityFor(int z, int n);
// The state's name in the current language; "—" for none in every language.
QString banLabel(NucState state);
// The chart and key colour; none for `none`.
std::optional<quint32> nucStateColor(NucState state);

// The chart: 13 columns (N 0 … 12) and 11 rows (Z 0 … 10, upwards) of square cells.
struct BanChartLayout {
    double left = 0;      // a: room for the Z labels
    double top = 18;      // room above the plot for the Z axis's name, clear of the top tick
    double plotWidth = 0;  // W
    double plotHeight = 0; // H
    double cell = 0;       // s
    double baseline = 0;   // d: the top of row 0
    QRectF cellRect(int z, int n) const;
};

// None when the box is too low for a plot (0.9 h − top below 0).
std::optional<BanChartLayout> banChartLayout(QSizeF size);

}  // namespace zirvel::ban
