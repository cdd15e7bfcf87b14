#pragma once
// Where the small molecules several labs show melt and boil at 101.325 kPa (CRC Handbook, 97th
// ed.): the one table the naming labs' catalogue and the molecule cards read them from.
#include <QStringView>
#include <optional>

namespace zirvel {

struct ChemPhasePoints {
    double melt = 0;  // °C
    double boil = 0;  // °C
};

// By the formula as shown ("CH₄") or by the structure string ("C"); nothing for a molecule the
// table does not hold.
std::optional<ChemPhasePoints> chemPhasePointsOf(QStringView formula);
std::optional<ChemPhasePoints> chemPhasePointsOfSmiles(QStringView smiles);

}  // namespace zirvel
