// Generated from the virtual-lab data tables; do not edit by hand.
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

namespace zirvel::vl {

const std::vector<rl::RlSub>& vlExtraSubs()
{
    static const std::vector<rl::RlSub> table = {
        {QStringLiteral("CH3COOH"), QStringLiteral("цууны хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("CH3COO"), QStringLiteral("уусмал")},
        {QStringLiteral("HBr"), QStringLiteral("бромт устөрөгчийн хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("Br"), QStringLiteral("уусмал")},
        {QStringLiteral("NH4Cl"), QStringLiteral("аммонийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("NH4"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("KNO3"), QStringLiteral("калийн нитрат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("K"), QStringLiteral("NO3"), QStringLiteral("уусмал")},
        {QStringLiteral("C2H5OH"), QStringLiteral("этанол"), QStringLiteral("Органик"), QStringLiteral("other"), std::nullopt, std::nullopt, QStringLiteral("шингэн")},
        {QStringLiteral("H2O2"), QStringLiteral("устөрөгчийн хэт исэл"), QStringLiteral("Органик"), QStringLiteral("other"), std::nullopt, std::nullopt, QStringLiteral("уусмал")},
    };
    return table;
}

const std::vector<std::pair<QString, double>>& vlSolubilityTable()
{
    static const std::vector<std::pair<QString, double>> table = {
        {QStringLiteral("NaCl"), 360},
        {QStringLiteral("KCl"), 355},
        {QStringLiteral("KI"), 1480},
        {QStringLiteral("KBr"), 678},
        {QStringLiteral("NaF"), 40},
        {QStringLiteral("CaCl2"), 812},
        {QStringLiteral("MgCl2"), 560},
        {QStringLiteral("BaCl2"), 370},
        {QStringLiteral("NH4Cl"), 395},
        {QStringLiteral("KNO3"), 383},
        {QStringLiteral("AgNO3"), 2340},
        {QStringLiteral("Pb(NO3)2"), 597},
        {QStringLiteral("CuSO4"), 220},
        {QStringLiteral("ZnSO4"), 577},
        {QStringLiteral("FeSO4"), 295},
        {QStringLiteral("Na2SO4"), 280},
        {QStringLiteral("Na2CO3"), 307},
        {QStringLiteral("NaHCO3"), 103},
        {QStringLiteral("CaCO3"), 0.013},
        {QStringLiteral("BaSO4"), 0.0024},
        {QStringLiteral("AgCl"), 0.0019},
        {QStringLiteral("PbI2"), 0.76},
        {QStringLiteral("Cu(OH)2"), 0.003},
        {QStringLiteral("Mg(OH)2"), 0.012},
        {QStringLiteral("NaOH"), 1000},
        {QStringLiteral("KOH"), 1210},
        {QStringLiteral("Ca(OH)2"), 1.6},
        {QStringLiteral("Ba(OH)2"), 38},
        {QStringLiteral("LiOH"), 128},
        {QStringLiteral("RbOH"), 1730},
        {QStringLiteral("CsOH"), 3000},
        {QStringLiteral("Sr(OH)2"), 17.7},
        {QStringLiteral("CuO"), 0},
        {QStringLiteral("CaO"), 1.2},
        {QStringLiteral("MgO"), 0.006},
        {QStringLiteral("Fe2O3"), 0},
        {QStringLiteral("Al2O3"), 0},
        {QStringLiteral("Na2O"), 1090},
        {QStringLiteral("CH3COOH"), 1000},
        {QStringLiteral("C2H5OH"), 1000},
        {QStringLiteral("H2O2"), 1000},
        {QStringLiteral("HCl"), 700},
        {QStringLiteral("H2SO4"), 1000},
        {QStringLiteral("HNO3"), 1000},
        {QStringLiteral("H3PO4"), 1000},
        {QStringLiteral("HF"), 1000},
        {QStringLiteral("H2CO3"), 2.9},
        {QStringLiteral("HBr"), 1930},
        {QStringLiteral("NH3"), 517},
        {QStringLiteral("Cl2"), 6.5},
    };
    return table;
}

const std::vector<std::pair<QString, double>>& vlAtomicMasses()
{
    static const std::vector<std::pair<QString, double>> table = {
        {QStringLiteral("H"), 1.008},
        {QStringLiteral("He"), 4.003},
        {QStringLiteral("Li"), 6.94},
        {QStringLiteral("Be"), 9.012},
        {QStringLiteral("B"), 10.81},
        {QStringLiteral("C"), 12.011},
        {QStringLiteral("N"), 14.007},
        {QStringLiteral("O"), 15.999},
        {QStringLiteral("F"), 18.998},
        {QStringLiteral("Ne"), 20.18},
        {QStringLiteral("Na"), 22.99},
        {QStringLiteral("Mg"), 24.305},
        {QStringLiteral("Al"), 26.982},
        {QStringLiteral("Si"), 28.085},
        {QStringLiteral("P"), 30.974},
        {QStringLiteral("S"), 32.06},
        {QStringLiteral("Cl"), 35.45},
        {QStringLiteral("Ar"), 39.948},
        {QStringLiteral("K"), 39.098},
        {QStringLiteral("Ca"), 40.078},
        {QStringLiteral("Cr"), 51.996},
        {QStringLiteral("Mn"), 54.938},
        {QStringLiteral("Fe"), 55.845},
        {QStringLiteral("Co"), 58.933},
        {QStringLiteral("Ni"), 58.693},
        {QStringLiteral("Cu"), 63.546},
        {QStringLiteral("Zn"), 65.38},
        {QStringLiteral("Br"), 79.904},
        {QStringLiteral("Ag"), 107.868},
        {QStringLiteral("I"), 126.904},
        {QStringLiteral("Ba"), 137.327},
        {QStringLiteral("Pb"), 207.2},
        {QStringLiteral("Au"), 196.967},
        {QStringLiteral("Hg"), 200.59},
        {QStringLiteral("Sn"), 118.71},
        {QStringLiteral("Rb"), 85.468},
        {QStringLiteral("Sr"), 87.62},
        {QStringLiteral("Cs"), 132.905},
        {QStringLiteral("Fr"), 223},
        {QStringLiteral("Ra"), 226.},
    };
    return table;
}

}  // namespace zirvel::vl
