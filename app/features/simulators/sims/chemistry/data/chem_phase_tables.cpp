// Melting and boiling points at 101.325 kPa, CRC Handbook of Chemistry and Physics, 97th ed.,
// "Physical constants of organic compounds".
#include "app/features/simulators/sims/chemistry/model/chem_phase_points.h"

#include <array>

namespace zirvel {

namespace {

struct Row {
    QStringView formula;
    QStringView smiles;
    ChemPhasePoints points;
};

constexpr std::array<Row, 5> kRows = {{
    {u"CH₄", u"C", {-182.5, -161.5}},
    {u"C₂H₆", u"CC", {-182.8, -88.6}},
    {u"C₂H₄", u"C=C", {-169.2, -103.8}},
    {u"C₃H₄", u"CC#C", {-102.7, -23.2}},
    {u"CH₂O", u"C=O", {-92.0, -19.1}},
}};

}  // namespace

std::optional<ChemPhasePoints> chemPhasePointsOf(QStringView formula)
{
    for (const Row& r : kRows)
        if (r.formula == formula)
            return r.points;
    return std::nullopt;
}

std::optional<ChemPhasePoints> chemPhasePointsOfSmiles(QStringView smiles)
{
    for (const Row& r : kRows)
        if (r.smiles == smiles)
            return r.points;
    return std::nullopt;
}

}  // namespace zirvel
