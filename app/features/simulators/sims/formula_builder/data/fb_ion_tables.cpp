// The formula builder's ion tables. Their names reach the screen through the translation table
// as whole compound names, so the words here are source only (listed in the key extractor). The
// acids are named as the aqueous acids they are ("бромт устөрөгчийн хүчил", hydrobromic acid),
// not as the gases of the same formula.
#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

namespace zirvel {

const std::array<FbIon, 15> kFbCations{{
    {u"H", 1, u"устөрөгч", u"устөрөгчийн", false},
    {u"Li", 1, u"лити", u"литийн", false},
    {u"Na", 1, u"натри", u"натрийн", false},
    {u"K", 1, u"кали", u"калийн", false},
    {u"Ag", 1, u"мөнгө", u"мөнгөний", false},
    {u"NH₄", 1, u"аммони", u"аммонийн", true},
    {u"Mg", 2, u"магни", u"магнийн", false},
    {u"Ca", 2, u"кальци", u"кальцийн", false},
    {u"Ba", 2, u"бари", u"барийн", false},
    {u"Zn", 2, u"цайр", u"цайрын", false},
    {u"Cu", 2, u"зэс(II)", u"зэсийн(II)", false},
    {u"Mn", 2, u"манган(II)", u"манганы(II)", false},
    {u"Fe", 2, u"төмөр(II)", u"төмрийн(II)", false},
    {u"Al", 3, u"хөнгөн цагаан", u"хөнгөн цагааны", false},
    {u"Fe", 3, u"төмөр(III)", u"төмрийн(III)", false},
}};

const std::array<FbIon, 10> kFbNonMetalCations{{
    {u"C", 2, u"нүүрстөрөгч(II)", u"нүүрстөрөгчийн(II)", false},
    {u"C", 4, u"нүүрстөрөгч(IV)", u"нүүрстөрөгчийн(IV)", false},
    {u"N", 1, u"азот(I)", u"азотын(I)", false},
    {u"N", 2, u"азот(II)", u"азотын(II)", false},
    {u"N", 4, u"азот(IV)", u"азотын(IV)", false},
    {u"N", 5, u"азот(V)", u"азотын(V)", false},
    {u"S", 4, u"хүхэр(IV)", u"хүхрийн(IV)", false},
    {u"S", 6, u"хүхэр(VI)", u"хүхрийн(VI)", false},
    {u"P", 5, u"фосфор(V)", u"фосфорын(V)", false},
    {u"Si", 4, u"цахиур(IV)", u"цахиурын(IV)", false},
}};

const std::array<FbIon, 17> kFbAnions{{
    {u"F", -1, u"фторид", u"фторид", false},
    {u"Cl", -1, u"хлорид", u"хлорид", false},
    {u"Br", -1, u"бромид", u"бромид", false},
    {u"I", -1, u"иодид", u"иодид", false},
    {u"OH", -1, u"гидроксид", u"гидроксид", true},
    {u"NO₃", -1, u"нитрат", u"нитрат", true},
    {u"HCO₃", -1, u"гидрокарбонат", u"гидрокарбонат", true},
    {u"MnO₄", -1, u"перманганат", u"перманганат", true},
    {u"O", -2, u"оксид", u"оксид", false},
    {u"S", -2, u"сульфид", u"сульфид", false},
    {u"SO₄", -2, u"сульфат", u"сульфат", true},
    {u"SO₃", -2, u"сульфит", u"сульфит", true},
    {u"CO₃", -2, u"карбонат", u"карбонат", true},
    {u"SiO₃", -2, u"силикат", u"силикат", true},
    {u"N", -3, u"нитрид", u"нитрид", false},
    {u"PO₄", -3, u"фосфат", u"фосфат", true},
    {u"P", -3, u"фосфид", u"фосфид", false},
}};

const QHash<QString, QString>& fbAcidNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("Cl"), QStringLiteral("давсны хүчил")},
        {QStringLiteral("F"), QStringLiteral("хайлуур хүчил")},
        {QStringLiteral("Br"), QStringLiteral("бромт устөрөгчийн хүчил")},
        {QStringLiteral("I"), QStringLiteral("иодт устөрөгчийн хүчил")},
        {QStringLiteral("NO₃"), QStringLiteral("азотын хүчил")},
        {QStringLiteral("SO₄"), QStringLiteral("хүхрийн хүчил")},
        {QStringLiteral("SO₃"), QStringLiteral("хүхэрлэг хүчил")},
        {QStringLiteral("CO₃"), QStringLiteral("нүүрсний хүчил")},
        {QStringLiteral("PO₄"), QStringLiteral("фосфорын хүчил")},
        {QStringLiteral("SiO₃"), QStringLiteral("цахиурын хүчил")},
        {QStringLiteral("S"), QStringLiteral("хүхэрт устөрөгчийн хүчил")},
        {QStringLiteral("N"), QStringLiteral("аммиак")},
        {QStringLiteral("P"), QStringLiteral("фосфин")},
        {QStringLiteral("HCO₃"), QStringLiteral("нүүрсний хүчил")},
        {QStringLiteral("MnO₄"), QStringLiteral("устөрөгчийн перманганат")},
    };
    return names;
}

QString fbKindWord(const QString& kindId)
{
    static const QHash<QString, QString> words{
        {QStringLiteral("water"), QStringLiteral("ус")},
        {QStringLiteral("acid"), QStringLiteral("хүчил")},
        {QStringLiteral("base"), QStringLiteral("суурь")},
        {QStringLiteral("oxide"), QStringLiteral("оксид")},
        {QStringLiteral("salt"), QStringLiteral("давс")},
        {QStringLiteral("hydride"), QString()},
    };
    return words.value(kindId);
}

}  // namespace zirvel
