// Generated from the reaction tables; do not edit by hand.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

namespace zirvel::rl {

const std::vector<std::pair<QString, RlIon>>& cationTable()
{
    static const std::vector<std::pair<QString, RlIon>> table = {
        {QStringLiteral("H"), {QStringLiteral("H"), 1, QStringLiteral("устөрөгч"), QStringLiteral("устөрөгчийн"), false}},
        {QStringLiteral("Li"), {QStringLiteral("Li"), 1, QStringLiteral("лити"), QStringLiteral("литийн"), false}},
        {QStringLiteral("Na"), {QStringLiteral("Na"), 1, QStringLiteral("натри"), QStringLiteral("натрийн"), false}},
        {QStringLiteral("K"), {QStringLiteral("K"), 1, QStringLiteral("кали"), QStringLiteral("калийн"), false}},
        {QStringLiteral("Rb"), {QStringLiteral("Rb"), 1, QStringLiteral("рубиди"), QStringLiteral("рубидийн"), false}},
        {QStringLiteral("Cs"), {QStringLiteral("Cs"), 1, QStringLiteral("цези"), QStringLiteral("цезийн"), false}},
        {QStringLiteral("Fr"), {QStringLiteral("Fr"), 1, QStringLiteral("франци"), QStringLiteral("францийн"), false}},
        {QStringLiteral("Ag"), {QStringLiteral("Ag"), 1, QStringLiteral("мөнгө"), QStringLiteral("мөнгөний"), false}},
        {QStringLiteral("NH4"), {QStringLiteral("NH4"), 1, QStringLiteral("аммони"), QStringLiteral("аммонийн"), true}},
        {QStringLiteral("Be"), {QStringLiteral("Be"), 2, QStringLiteral("берилли"), QStringLiteral("бериллийн"), false}},
        {QStringLiteral("Mg"), {QStringLiteral("Mg"), 2, QStringLiteral("магни"), QStringLiteral("магнийн"), false}},
        {QStringLiteral("Ca"), {QStringLiteral("Ca"), 2, QStringLiteral("кальци"), QStringLiteral("кальцийн"), false}},
        {QStringLiteral("Sr"), {QStringLiteral("Sr"), 2, QStringLiteral("стронци"), QStringLiteral("стронцийн"), false}},
        {QStringLiteral("Ba"), {QStringLiteral("Ba"), 2, QStringLiteral("бари"), QStringLiteral("барийн"), false}},
        {QStringLiteral("Ra"), {QStringLiteral("Ra"), 2, QStringLiteral("ради"), QStringLiteral("радийн"), false}},
        {QStringLiteral("Zn"), {QStringLiteral("Zn"), 2, QStringLiteral("цайр"), QStringLiteral("цайрын"), false}},
        {QStringLiteral("Cu"), {QStringLiteral("Cu"), 2, QStringLiteral("зэс"), QStringLiteral("зэсийн"), false}},
        {QStringLiteral("Pb"), {QStringLiteral("Pb"), 2, QStringLiteral("хар тугалга"), QStringLiteral("хар тугалганы"), false}},
        {QStringLiteral("Fe2"), {QStringLiteral("Fe"), 2, QStringLiteral("төмөр (II)"), QStringLiteral("төмрийн (II)"), false}},
        {QStringLiteral("Fe3"), {QStringLiteral("Fe"), 3, QStringLiteral("төмөр (III)"), QStringLiteral("төмрийн (III)"), false}},
        {QStringLiteral("Al"), {QStringLiteral("Al"), 3, QStringLiteral("хөнгөн цагаан"), QStringLiteral("хөнгөн цагааны"), false}},
    };
    return table;
}

const std::vector<std::pair<QString, RlIon>>& anionTable()
{
    static const std::vector<std::pair<QString, RlIon>> table = {
        {QStringLiteral("F"), {QStringLiteral("F"), -1, QStringLiteral("фторид"), QStringLiteral("фторид"), false}},
        {QStringLiteral("Cl"), {QStringLiteral("Cl"), -1, QStringLiteral("хлорид"), QStringLiteral("хлорид"), false}},
        {QStringLiteral("Br"), {QStringLiteral("Br"), -1, QStringLiteral("бромид"), QStringLiteral("бромид"), false}},
        {QStringLiteral("I"), {QStringLiteral("I"), -1, QStringLiteral("иодид"), QStringLiteral("иодид"), false}},
        {QStringLiteral("OH"), {QStringLiteral("OH"), -1, QStringLiteral("гидроксид"), QStringLiteral("гидроксид"), true}},
        {QStringLiteral("NO3"), {QStringLiteral("NO3"), -1, QStringLiteral("нитрат"), QStringLiteral("нитрат"), true}},
        {QStringLiteral("HCO3"), {QStringLiteral("HCO3"), -1, QStringLiteral("гидрокарбонат"), QStringLiteral("гидрокарбонат"), true}},
        {QStringLiteral("CH3COO"), {QStringLiteral("CH3COO"), -1, QStringLiteral("ацетат"), QStringLiteral("ацетат"), true}},
        {QStringLiteral("O"), {QStringLiteral("O"), -2, QStringLiteral("оксид"), QStringLiteral("оксид"), false}},
        {QStringLiteral("S"), {QStringLiteral("S"), -2, QStringLiteral("сульфид"), QStringLiteral("сульфид"), false}},
        {QStringLiteral("SO4"), {QStringLiteral("SO4"), -2, QStringLiteral("сульфат"), QStringLiteral("сульфат"), true}},
        {QStringLiteral("CO3"), {QStringLiteral("CO3"), -2, QStringLiteral("карбонат"), QStringLiteral("карбонат"), true}},
        {QStringLiteral("PO4"), {QStringLiteral("PO4"), -3, QStringLiteral("фосфат"), QStringLiteral("фосфат"), true}},
    };
    return table;
}

const std::vector<std::pair<QString, QString>>& specialNames()
{
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("HF"), QStringLiteral("хайлуур хүчил")},
        {QStringLiteral("HBr"), QStringLiteral("бромт устөрөгчийн хүчил")},
        {QStringLiteral("HI"), QStringLiteral("иодт устөрөгчийн хүчил")},
        {QStringLiteral("HCl"), QStringLiteral("давсны хүчил")},
        {QStringLiteral("H2O"), QStringLiteral("ус")},
        {QStringLiteral("HNO3"), QStringLiteral("азотын хүчил")},
        {QStringLiteral("HCH3COO"), QStringLiteral("цууны хүчил")},
        {QStringLiteral("H2SO4"), QStringLiteral("хүхрийн хүчил")},
        {QStringLiteral("H2CO3"), QStringLiteral("нүүрсний хүчил")},
        {QStringLiteral("H3PO4"), QStringLiteral("фосфорын хүчил")},
    };
    return table;
}

const std::vector<RlSub>& substanceTable()
{
    static const std::vector<RlSub> table = {
        {QStringLiteral("Li"), QStringLiteral("лити"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Li"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Na"), QStringLiteral("натри"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Na"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("K"), QStringLiteral("кали"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("K"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Rb"), QStringLiteral("рубиди"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Rb"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Cs"), QStringLiteral("цези"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Cs"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Fr"), QStringLiteral("франци"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Fr"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Be"), QStringLiteral("берилли"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Be"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Mg"), QStringLiteral("магни"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Mg"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Ca"), QStringLiteral("кальци"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Ca"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Sr"), QStringLiteral("стронци"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Sr"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Ba"), QStringLiteral("бари"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Ba"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Ra"), QStringLiteral("ради"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Ra"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Al"), QStringLiteral("хөнгөн цагаан"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Al"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Zn"), QStringLiteral("цайр"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Zn"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Fe"), QStringLiteral("төмөр"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Fe2"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Pb"), QStringLiteral("хар тугалга"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Pb"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Cu"), QStringLiteral("зэс"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Cu"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Ag"), QStringLiteral("мөнгө"), QStringLiteral("Металл"), QStringLiteral("metal"), QStringLiteral("Ag"), std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("Au"), QStringLiteral("алт"), QStringLiteral("Металл"), QStringLiteral("metal"), std::nullopt, std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("C"), QStringLiteral("нүүрстөрөгч"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("S"), QStringLiteral("хүхэр"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, QStringLiteral("S"), QStringLiteral("хатуу")},
        {QStringLiteral("P"), QStringLiteral("фосфор"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, std::nullopt, QStringLiteral("хатуу")},
        {QStringLiteral("H2"), QStringLiteral("устөрөгч"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, std::nullopt, QStringLiteral("хий")},
        {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, std::nullopt, QStringLiteral("хий")},
        {QStringLiteral("N2"), QStringLiteral("азот"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, std::nullopt, QStringLiteral("хий")},
        {QStringLiteral("Cl2"), QStringLiteral("хлор"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, QStringLiteral("Cl"), QStringLiteral("хий")},
        {QStringLiteral("Br2"), QStringLiteral("бром"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, QStringLiteral("Br"), QStringLiteral("шингэн")},
        {QStringLiteral("I2"), QStringLiteral("иод"), QStringLiteral("Металл бус"), QStringLiteral("nonmetal"), std::nullopt, QStringLiteral("I"), QStringLiteral("хатуу")},
        {QStringLiteral("HCl"), QStringLiteral("давсны хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("H2SO4"), QStringLiteral("хүхрийн хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("SO4"), QStringLiteral("уусмал")},
        {QStringLiteral("HNO3"), QStringLiteral("азотын хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("NO3"), QStringLiteral("уусмал")},
        {QStringLiteral("H3PO4"), QStringLiteral("фосфорын хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("PO4"), QStringLiteral("уусмал")},
        {QStringLiteral("H2CO3"), QStringLiteral("нүүрсний хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("CO3"), QStringLiteral("уусмал")},
        {QStringLiteral("HF"), QStringLiteral("хайлуур хүчил"), QStringLiteral("Хүчил"), QStringLiteral("acid"), QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("уусмал")},
        {QStringLiteral("NaOH"), QStringLiteral("натрийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("Na"), QStringLiteral("OH"), QStringLiteral("уусмал")},
        {QStringLiteral("KOH"), QStringLiteral("калийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("K"), QStringLiteral("OH"), QStringLiteral("уусмал")},
        {QStringLiteral("Ca(OH)2"), QStringLiteral("кальцийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("Ca"), QStringLiteral("OH"), QStringLiteral("уусмал")},
        {QStringLiteral("Ba(OH)2"), QStringLiteral("барийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("Ba"), QStringLiteral("OH"), QStringLiteral("уусмал")},
        {QStringLiteral("Mg(OH)2"), QStringLiteral("магнийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("Mg"), QStringLiteral("OH"), QStringLiteral("хатуу")},
        {QStringLiteral("Cu(OH)2"), QStringLiteral("зэсийн гидроксид"), QStringLiteral("Суурь"), QStringLiteral("base"), QStringLiteral("Cu"), QStringLiteral("OH"), QStringLiteral("хатуу")},
        {QStringLiteral("Na2O"), QStringLiteral("натрийн оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Na"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("CaO"), QStringLiteral("кальцийн оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Ca"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("MgO"), QStringLiteral("магнийн оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Mg"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("CuO"), QStringLiteral("зэсийн оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Cu"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("Fe2O3"), QStringLiteral("төмрийн (III) оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Fe3"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("Al2O3"), QStringLiteral("хөнгөн цагааны оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideB"), QStringLiteral("Al"), QStringLiteral("O"), QStringLiteral("хатуу")},
        {QStringLiteral("CO2"), QStringLiteral("нүүрсхүчлийн хий"), QStringLiteral("Оксид"), QStringLiteral("oxideA"), std::nullopt, QStringLiteral("CO3"), QStringLiteral("хий")},
        {QStringLiteral("SO3"), QStringLiteral("хүхрийн (VI) оксид"), QStringLiteral("Оксид"), QStringLiteral("oxideA"), std::nullopt, QStringLiteral("SO4"), QStringLiteral("хий")},
        {QStringLiteral("NaCl"), QStringLiteral("натрийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Na"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("KCl"), QStringLiteral("калийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("K"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("KI"), QStringLiteral("калийн иодид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("K"), QStringLiteral("I"), QStringLiteral("уусмал")},
        {QStringLiteral("KBr"), QStringLiteral("калийн бромид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("K"), QStringLiteral("Br"), QStringLiteral("уусмал")},
        {QStringLiteral("NaF"), QStringLiteral("натрийн фторид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Na"), QStringLiteral("F"), QStringLiteral("уусмал")},
        {QStringLiteral("CaCl2"), QStringLiteral("кальцийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Ca"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("MgCl2"), QStringLiteral("магнийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Mg"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("BaCl2"), QStringLiteral("барийн хлорид"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Ba"), QStringLiteral("Cl"), QStringLiteral("уусмал")},
        {QStringLiteral("CuSO4"), QStringLiteral("зэсийн сульфат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Cu"), QStringLiteral("SO4"), QStringLiteral("уусмал")},
        {QStringLiteral("ZnSO4"), QStringLiteral("цайрын сульфат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Zn"), QStringLiteral("SO4"), QStringLiteral("уусмал")},
        {QStringLiteral("FeSO4"), QStringLiteral("төмрийн (II) сульфат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Fe2"), QStringLiteral("SO4"), QStringLiteral("уусмал")},
        {QStringLiteral("Na2SO4"), QStringLiteral("натрийн сульфат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Na"), QStringLiteral("SO4"), QStringLiteral("уусмал")},
        {QStringLiteral("AgNO3"), QStringLiteral("мөнгөний нитрат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Ag"), QStringLiteral("NO3"), QStringLiteral("уусмал")},
        {QStringLiteral("Pb(NO3)2"), QStringLiteral("хар тугалганы нитрат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Pb"), QStringLiteral("NO3"), QStringLiteral("уусмал")},
        {QStringLiteral("Na2CO3"), QStringLiteral("натрийн карбонат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Na"), QStringLiteral("CO3"), QStringLiteral("уусмал")},
        {QStringLiteral("CaCO3"), QStringLiteral("кальцийн карбонат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Ca"), QStringLiteral("CO3"), QStringLiteral("хатуу")},
        {QStringLiteral("NaHCO3"), QStringLiteral("натрийн гидрокарбонат"), QStringLiteral("Давс"), QStringLiteral("salt"), QStringLiteral("Na"), QStringLiteral("HCO3"), QStringLiteral("хатуу")},
        {QStringLiteral("H2O"), QStringLiteral("ус"), QStringLiteral("Бусад"), QStringLiteral("water"), std::nullopt, std::nullopt, QStringLiteral("шингэн")},
        {QStringLiteral("NH3"), QStringLiteral("аммиак"), QStringLiteral("Бусад"), QStringLiteral("other"), std::nullopt, std::nullopt, QStringLiteral("хий")},
        {QStringLiteral("CH4"), QStringLiteral("метан"), QStringLiteral("Бусад"), QStringLiteral("other"), std::nullopt, std::nullopt, QStringLiteral("хий")},
    };
    return table;
}

const std::vector<std::pair<QString, QString>>& moleculeNames()
{
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("K"), QStringLiteral("кали")},
        {QStringLiteral("Na"), QStringLiteral("натри")},
        {QStringLiteral("Ca"), QStringLiteral("кальци")},
        {QStringLiteral("Mg"), QStringLiteral("магни")},
        {QStringLiteral("Al"), QStringLiteral("хөнгөн цагаан")},
        {QStringLiteral("Zn"), QStringLiteral("цайр")},
        {QStringLiteral("Fe"), QStringLiteral("төмөр")},
        {QStringLiteral("Pb"), QStringLiteral("хар тугалга")},
        {QStringLiteral("Cu"), QStringLiteral("зэс")},
        {QStringLiteral("Ag"), QStringLiteral("мөнгө")},
        {QStringLiteral("Au"), QStringLiteral("алт")},
        {QStringLiteral("Li"), QStringLiteral("лити")},
        {QStringLiteral("Rb"), QStringLiteral("рубиди")},
        {QStringLiteral("Cs"), QStringLiteral("цези")},
        {QStringLiteral("Fr"), QStringLiteral("франци")},
        {QStringLiteral("Be"), QStringLiteral("берилли")},
        {QStringLiteral("Sr"), QStringLiteral("стронци")},
        {QStringLiteral("Ba"), QStringLiteral("бари")},
        {QStringLiteral("Ra"), QStringLiteral("ради")},
        {QStringLiteral("C"), QStringLiteral("нүүрстөрөгч")},
        {QStringLiteral("S"), QStringLiteral("хүхэр")},
        {QStringLiteral("P"), QStringLiteral("фосфор")},
        {QStringLiteral("H2"), QStringLiteral("устөрөгч")},
        {QStringLiteral("O2"), QStringLiteral("хүчилтөрөгч")},
        {QStringLiteral("N2"), QStringLiteral("азот")},
        {QStringLiteral("F2"), QStringLiteral("фтор")},
        {QStringLiteral("Cl2"), QStringLiteral("хлор")},
        {QStringLiteral("Br2"), QStringLiteral("бром")},
        {QStringLiteral("I2"), QStringLiteral("иод")},
        {QStringLiteral("H2O"), QStringLiteral("ус")},
        {QStringLiteral("NH3"), QStringLiteral("аммиак")},
        {QStringLiteral("CH4"), QStringLiteral("метан")},
        {QStringLiteral("CO2"), QStringLiteral("нүүрсхүчлийн хий")},
        {QStringLiteral("CO"), QStringLiteral("нүүрстөрөгчийн (II) оксид")},
        {QStringLiteral("SO2"), QStringLiteral("хүхрийн (IV) оксид")},
        {QStringLiteral("SO3"), QStringLiteral("хүхрийн (VI) оксид")},
        {QStringLiteral("P2O5"), QStringLiteral("фосфорын (V) оксид")},
        {QStringLiteral("NO"), QStringLiteral("азотын (II) оксид")},
        {QStringLiteral("NO2"), QStringLiteral("азотын (IV) оксид")},
        {QStringLiteral("H2S"), QStringLiteral("устөрөгчийн сульфид")},
        {QStringLiteral("Fe3O4"), QStringLiteral("төмрийн (II, III) оксид (Fe₃O₄)")},
        {QStringLiteral("NH4Cl"), QStringLiteral("аммонийн хлорид")},
        {QStringLiteral("CuI"), QStringLiteral("зэсийн (I) иодид")},
        {QStringLiteral("KNO2"), QStringLiteral("калийн нитрит")},
        {QStringLiteral("NaClO"), QStringLiteral("натрийн гипохлорит")},
        {QStringLiteral("KClO"), QStringLiteral("калийн гипохлорит")},
        {QStringLiteral("Na[Al(OH)4]"), QStringLiteral("натрийн тетрагидроксоалюминат")},
        {QStringLiteral("K[Al(OH)4]"), QStringLiteral("калийн тетрагидроксоалюминат")},
        {QStringLiteral("Na2[Zn(OH)4]"), QStringLiteral("натрийн тетрагидроксоцинкат")},
        {QStringLiteral("K2[Zn(OH)4]"), QStringLiteral("калийн тетрагидроксоцинкат")},
        {QStringLiteral("Na2[Be(OH)4]"), QStringLiteral("натрийн тетрагидроксобериллат")},
        {QStringLiteral("K2[Be(OH)4]"), QStringLiteral("калийн тетрагидроксобериллат")},
    };
    return table;
}

}  // namespace zirvel::rl
