// Generated from the everyday, kitchen and household appearance tables; do not edit by hand.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

namespace zirvel {

const std::vector<ChemNamedLook>& everydayLooks()
{
    static const std::vector<ChemNamedLook> table = {
        {QStringLiteral("water"), {0xFFCDE8F6U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("alcohol"), {0xFFEEF1F4U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("oil"), {0xFFF7D774U, QStringLiteral("шар"), ChemLook::solution}},
        {QStringLiteral("salt"), {0xFFF4F4F0U, QStringLiteral("цагаан"), ChemLook::solid}},
        {QStringLiteral("sugar"), {0xFFFFF4D6U, QStringLiteral("цагаан"), ChemLook::solid}},
        {QStringLiteral("sand"), {0xFFDDB87AU, QStringLiteral("шаргал"), ChemLook::solid}},
        {QStringLiteral("iron"), {0xFF55565AU, QStringLiteral("хар саарал"), ChemLook::solid}},
        {QStringLiteral("vinegar"), {0xFFF1EBC2U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("dishSoap"), {0xFF9ADBC6U, QStringLiteral("ногоон"), ChemLook::solution}},
    };
    return table;
}

const std::vector<ChemNamedLook>& kitchenChem()
{
    static const std::vector<ChemNamedLook> table = {
        {QStringLiteral("water"), {0xFFCDE8F6U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("vinegar"), {0xFFF1EBC2U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("dishSoap"), {0xFF9ADBC6U, QStringLiteral("ногоон"), ChemLook::solution}},
    };
    return table;
}

const std::vector<ChemNamedLook>& funLabChem()
{
    static const std::vector<ChemNamedLook> table = {
        {QStringLiteral("lemonJuice"),
         {0xFFF7E58AU, QStringLiteral("цайвар шар"), ChemLook::solution}},
        {QStringLiteral("milk"), {0xFFF6F3ECU, QStringLiteral("цагаан"), ChemLook::solution}},
        {QStringLiteral("soapyWater"), {0xFFEAF2F2U, QStringLiteral("цайвар"), ChemLook::solution}},
        {QStringLiteral("washingPowder"), {0xFFF4F6F8U, QStringLiteral("цагаан"), ChemLook::solid}},
        {QStringLiteral("bakingSodaSolution"),
         {0xFFEEF3F6U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("oliveOil"),
         {0xFFC9B23AU, QStringLiteral("ногоовтор шар"), ChemLook::solution}},
        {QStringLiteral("coconutOil"), {0xFFF4EFE2U, QStringLiteral("цагаан"), ChemLook::solid}},
        {QStringLiteral("sunflowerOil"), {0xFFF2C94CU, QStringLiteral("шар"), ChemLook::solution}},
        {QStringLiteral("naohPellets"), {0xFFF4F4F0U, QStringLiteral("цагаан"), ChemLook::solid}},
        {QStringLiteral("naohSolution"),
         {0xFFE4F1F8U, QStringLiteral("өнгөгүй"), ChemLook::solution}},
        {QStringLiteral("soapBatter"),
         {0xFFF0E9C8U, QStringLiteral("цөцгий өнгө"), ChemLook::solution}},
        {QStringLiteral("dryIce"), {0xFFEEF4F8U, QStringLiteral("цагаан"), ChemLook::solid}},
    };
    return table;
}

}  // namespace zirvel
