// The school solubility table at 20–25 °C. A compound counts as soluble above 1 g in 100 g of
// water, slightly soluble from 0.01 g, insoluble below (CRC Handbook solubilities where it lists
// the compound). One letter a cation, in the order of the cation list: R soluble, M slightly
// soluble, N insoluble, D decomposed by water.
#include "app/features/simulators/sims/chemistry/model/chem_solubility.h"

#include <QString>
#include <utility>

namespace zirvel {

namespace {

const std::vector<QStringView> kCations = {
    u"Li", u"Na", u"K", u"Rb", u"Cs", u"Fr", u"NH4", u"Ag", u"Be", u"Mg",
    u"Ca", u"Sr", u"Ba", u"Ra", u"Zn", u"Cu", u"Pb", u"Fe2", u"Fe3", u"Al",
};

//                         Li Na K  Rb Cs Fr NH4 Ag Be Mg Ca Sr Ba Ra Zn Cu Pb Fe2 Fe3 Al
const std::vector<std::pair<QStringView, QStringView>> kRows = {
    {u"F",      u"RRRRRRRRRNNNNNRRNRRR"},
    {u"Cl",     u"RRRRRRRNRRRRRRRRMRRR"},
    {u"Br",     u"RRRRRRRNRRRRRRRRMRRR"},
    {u"I",      u"RRRRRRRNRRRRRRRRMRRR"},
    {u"OH",     u"RRRRRRRDNNMRRRNNNNNN"},
    {u"NO3",    u"RRRRRRRRRRRRRRRRRRRR"},
    {u"HCO3",   u"RRRRRRRRRRRRRRRRRRRR"},
    {u"CH3COO", u"RRRRRRRRRRRRRRRRRRRR"},
    {u"O",      u"RRRRRRRNNNNNNNNNNNNN"},
    {u"S",      u"RRRRRRRNDDRRRRNNNNDD"},
    {u"SO4",    u"RRRRRRRMRRMNNNRRNRRR"},
    {u"SO3",    u"RRRRRRRNNNNNNNNNNNNN"},
    {u"CO3",    u"RRRRRRRNNNNNNNNNNNDD"},
    {u"PO4",    u"NRRRRRRNNNNNNNNNNNNN"},
};

ChemSolubility fromLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'R':
        return ChemSolubility::soluble;
    case u'M':
        return ChemSolubility::slightly;
    case u'N':
        return ChemSolubility::insoluble;
    default:
        return ChemSolubility::decomposes;
    }
}

}  // namespace

const std::vector<QStringView>& chemSolubilityCations()
{
    return kCations;
}

const std::vector<QStringView>& chemSolubilityAnions()
{
    static const std::vector<QStringView> anions = [] {
        std::vector<QStringView> list;
        for (const auto& row : kRows)
            list.push_back(row.first);
        return list;
    }();
    return anions;
}

std::optional<ChemSolubility> chemSolubility(QStringView cation, QStringView anion)
{
    for (size_t c = 0; c < kCations.size(); ++c) {
        if (kCations[c] != cation)
            continue;
        for (const auto& [key, letters] : kRows)
            if (key == anion)
                return fromLetter(letters[qsizetype(c)]);
        return std::nullopt;
    }
    return std::nullopt;
}

bool chemPrecipitates(QStringView cation, QStringView anion)
{
    const auto s = chemSolubility(cation, anion);
    return s && *s != ChemSolubility::soluble;
}

bool chemDissolves(QStringView cation, QStringView anion)
{
    const auto s = chemSolubility(cation, anion);
    return !s || *s == ChemSolubility::soluble || *s == ChemSolubility::slightly;
}

std::optional<QStringView> chemRedoxPrecipitate(QStringView cation, QStringView anion)
{
    if (cation == u"Cu" && anion == u"I")
        return QStringView(u"CuI");
    return std::nullopt;
}

}  // namespace zirvel
