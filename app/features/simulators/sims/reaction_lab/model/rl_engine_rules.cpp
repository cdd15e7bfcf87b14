// The reaction rules whose first substance is not a metal: burning, hydrogen with non-metals,
// halogen displacement, exchanges of acids, bases and salts, oxides, ammonia, amphoteric metals,
// chlorine with alkalis and dissolving in water.
#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_solubility.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_rule_tables.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_rules.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"

#include <algorithm>

namespace zirvel::rl::rules {

namespace {

const QStringList kWeakAcids{"H2CO3", "H3PO4", "CH3COOH"};
const QStringList kStrongResidues{"Cl", "Br", "I", "NO3", "SO4"};
const QStringList kNoCarbonate{"Fe3", "Al", "Cu"};

BuildOptions heat(int h, bool needsHeat = false, bool light = false)
{
    BuildOptions o;
    o.heat = h;
    o.needsHeat = needsHeat;
    o.light = light;
    return o;
}

RlEntry molecule(const QString& formula, const QString& tag = S())
{
    return {formula, rlMoleculeName(formula), tag};
}

RlEntry compoundTagged(const QString& cation, const QString& anion)
{
    return tagged(rlCompound(cation, anion), rlTagOf(cation, anion));
}

RlOutcome halogenSaltRule(const RlSub& a, const RlSub& b, bool& absent)
{
    absent = false;
    const auto j = kHalides.indexOf(*b.anion);
    if (j < 0) {
        absent = true;
        return {};
    }
    const auto i = kHalogens.indexOf(a.formula);
    if (i == j && b.kind == u"acid") {
        absent = true;
        return {};
    }
    if (i == j)
        return no(a, b, t(u"Давсанд яг ижил галоген байна — солих зүйлгүй."));
    if (a.formula == u"F2")
        return no(a, b, t(u"Фтор уусмалын устай эхлээд урвалд ордог (2F₂ + 2H₂O = 4HF + O₂) тул давснаас галоген түрж гаргахгүй."));
    if (i < j)
        return rlBuild({entryOf(a), entryOf(b)},
                       b.kind == u"acid"
                           ? t(u"Идэвхтэй галоген (F > Cl > Br > I) хүчлээс идэвх багатай галогеныг түрнэ. Уусмалын өнгө өөрчлөгдөнө.")
                           : t(u"Идэвхтэй галоген (F > Cl > Br > I) давснаас идэвх багатай галогеныг түрнэ. Уусмалын өнгө өөрчлөгдөнө."),
                       {compoundTagged(*b.cation, halideOf(a.formula)), molecule(kHalogens[j])},
                       t(u"Халах урвал (галоген)"), heat(1));
    return no(a, b, ta(u"{0} нь {1}-оос идэвх багатай тул түрж гаргаж чадахгүй.", {nameOf(a), anionName(*b.anion)}));
}

RlOutcome acidSalt(const RlSub& a, const RlSub& b)
{
    const S bc = *b.cation, ba = *b.anion, aa = a.anion.value_or(S());
    if (!rlDissolves(bc, ba))
        return no(a, b, ta(u"{0} уусдаггүй тул солилцох урвал явагдахгүй.", {nameOf(b)}));
    const RlEntry salt = rlCompound(bc, aa);
    const RlEntry acid{rlFormulaOf("H", ba), rlText(rlNameOf("H", ba)), S()};
    if (rlSoluble(bc, aa))
        return no(a, b, t(u"Тунадас ч, хий ч үүсэхгүй тул урвал дуустал явагдахгүй."));
    if (kWeakAcids.contains(a.formula) && kStrongResidues.contains(ba))
        return no(a, b, t(u"Сул хүчил хүчтэй хүчлийн давстай урвалд ордоггүй — үүсэх тунадас нь хүчтэй хүчилд эргээд уусна."));
    return rlBuild({entryOf(a), entryOf(b)},
                   ta(u"Хүчил + давс: тунадас үүсэх учир урвал дуустал явагдана ({0}↓).", {rlSub(salt.formula)}),
                   {tagged(salt, kPrecipitateTag), acid}, t(u"Солилцох урвал"));
}

// What a hydroxide ion precipitates from a salt of this cation: silver hydroxide does not exist
// and falls at once as brown-black silver oxide.
std::vector<RlEntry> hydroxideOf(const QString& cation)
{
    if (cation == u"Ag")
        return {tagged(rlCompound(cation, "O"), kPrecipitateTag), entry(u"H2O", u"ус")};
    return {tagged(rlCompound(cation, "OH"), rlTagOf(cation, "OH"))};
}

RlOutcome baseSalt(const RlSub& a, const RlSub& b)
{
    const S ac = *a.cation, bc = *b.cation, ba = b.anion.value_or(S());
    if (!rlDissolves(ac, "OH"))
        return no(a, b, ta(u"{0} усанд уусдаггүй тул давстай урвалд орохгүй.", {nameOf(a)}));
    if (!rlDissolves(bc, ba))
        return no(a, b, ta(u"{0} уусдаггүй тул урвал явагдахгүй.", {nameOf(b)}));
    if (bc == u"NH4" && ac != u"NH4")  // the test for ammonium: NH4Cl + NaOH = NaCl + NH3 + H2O
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Аммонийн давс шүлттэй урвалд орж хурц үнэртэй аммиак хий ялгаруулна — нойтон улаан лакмусыг цэнхэр болгоно. Аммонийн ионыг ингэж илрүүлдэг."),
                       {compoundTagged(ac, ba), entry(u"NH3", u"аммиак", kGasTag), entry(u"H2O", u"ус")},
                       t(u"Хий ялгаруулан явагдах урвал"));
    if (ba == u"HCO3") {  // an acid salt: NaHCO3 + NaOH = Na2CO3 + H2O
        std::vector<RlEntry> products{compoundTagged(ac, "CO3")};
        if (bc != ac)
            products.push_back(compoundTagged(bc, "CO3"));
        products.push_back(entry(u"H2O", u"ус"));
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Гидрокарбонат (хүчиллэг давс) шүлттэй саармагжиж карбонат ба ус үүсгэнэ."), products,
                       t(u"Саармагжих урвал"), heat(1));
    }
    const bool pb = !rlSoluble(bc, "OH"), ps = !rlSoluble(ac, ba);
    if (!pb && !ps)
        return no(a, b, t(u"Тунадас үүсэхгүй тул урвал явагдахгүй — ионууд уусмалдаа чөлөөтэй үлдэнэ."));
    std::vector<RlEntry> products = hydroxideOf(bc);
    products.insert(products.begin() + 1, tagged(rlCompound(ac, ba), ps ? kPrecipitateTag : S()));
    return rlBuild({entryOf(a), entryOf(b)},
                   t(u"Суурь + давс = шинэ суурь + шинэ давс. Уусдаггүй гидроксид тунадас болж унана."),
                   products, t(u"Солилцох урвал"));
}

// The hydroxo complex an amphoteric metal forms in an alkali of cation c: Na[Al(OH)4],
// K2[Zn(OH)4].
QString hydroxoComplex(const QString& metal, const QString& c)
{
    return metal == u"Al" ? S(c + QStringLiteral("[Al(OH)4]")) : S(c + QStringLiteral("2[") + metal + QStringLiteral("(OH)4]"));
}

RlOutcome saltSalt(const RlSub& a, const RlSub& b)
{
    const S ac = *a.cation, bc = *b.cation, aa = a.anion.value_or(S()), ba = b.anion.value_or(S());
    if (!rlDissolves(ac, aa) || !rlDissolves(bc, ba))
        return no(a, b, t(u"Хоёулаа уусахгүй бол ионууд уулзахгүй — урвал явагдахгүй."));
    if (ac == bc || aa == ba)
        return no(a, b, t(u"Ижил ион агуулж байгаа тул солилцох зүйлгүй."));
    // Aluminium and iron(III) carbonates do not exist in water: the salts hydrolyse each other to
    // the hydroxide and carbon dioxide (2AlCl3 + 3Na2CO3 + 3H2O = 2Al(OH)3 + 6NaCl + 3CO2).
    const auto carbonate = [](const QString& anion) { return anion == u"CO3" || anion == u"HCO3"; };
    const QStringList hydrolysing{"Al", "Fe3"};
    if ((hydrolysing.contains(ac) && carbonate(ba)) || (hydrolysing.contains(bc) && carbonate(aa))) {
        const bool aMetal = hydrolysing.contains(ac);
        const S metal = aMetal ? ac : bc, metalAnion = aMetal ? aa : ba;
        const S other = aMetal ? bc : ac, carbonateAnion = aMetal ? ba : aa;
        std::vector<RlEntry> reactants{entryOf(a), entryOf(b)};
        if (carbonateAnion == u"CO3")
            reactants.push_back(entry(u"H2O", u"ус"));
        return rlBuild(reactants,
                       t(u"Хөнгөн цагааны ба төмрийн (III) карбонат усанд оршдоггүй — давсууд харилцан гидролизд орж гидроксидын тунадас, CO₂ хий үүсгэнэ."),
                       {tagged(rlCompound(metal, "OH"), kPrecipitateTag), compoundTagged(other, metalAnion),
                        entry(u"CO2", u"нүүрсхүчлийн хий", kGasTag)},
                       t(u"Солилцох урвал"));
    }
    // Copper(II) oxidises iodide instead of exchanging it: 2CuSO4 + 4KI = 2CuI + I2 + 2K2SO4.
    const auto redoxSolid = [](const QString& cation, const QString& anion) {
        return chemRedoxPrecipitate(cation, anion);
    };
    if (const auto solid = redoxSolid(ac, ba) ? redoxSolid(ac, ba) : redoxSolid(bc, aa)) {
        const bool aOxidises = bool(redoxSolid(ac, ba));
        const S other = aOxidises ? bc : ac, kept = aOxidises ? aa : ba;
        const S solidFormula = solid->toString();
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Солилцох урвал биш: Cu²⁺ иодидыг исэлдүүлнэ. Цагаан CuI тунаж, ялгарсан иод уусмалыг бор болгодог тул тунадас бор харагдана."),
                       {tagged(molecule(solidFormula), kPrecipitateTag), molecule(S("I2")), compoundTagged(other, kept)},
                       t(u"Исэлдэн ангижрах урвал"));
    }
    const RlEntry s1 = compoundTagged(ac, ba), s2 = compoundTagged(bc, aa);
    if (s1.tag.isEmpty() && s2.tag.isEmpty())
        return no(a, b, t(u"Хоёр шинэ давс хоёул уусдаг тул тунадас үүсэхгүй — урвал явагдахгүй."));
    return rlBuild({entryOf(a), entryOf(b)},
                   t(u"Давс 1 + Давс 2 = Давс 3 + Давс 4. Катионууд анионоо солилцож, уусдаггүй нь тунадас болно."),
                   {s1, s2}, t(u"Солилцох урвал"));
}

RlOutcome oxideReduction(const RlSub& a, const RlSub& b)
{
    const S m = sym(a.cation);
    if (rlActivity(m) < rlActivity("Zn"))
        return no(a, b, ta(u"{0} хэт тогтвортой — {1}-өөр ангижруулж чадахгүй (идэвхтэй металлын оксид).", {nameOf(a), nameOf(b)}));
    const RlEntry second = b.formula == u"H2" ? entry(u"H2O", u"ус") : entry(u"CO2", u"нүүрсхүчлийн хий", kGasTag);
    return rlBuild({entryOf(a), entryOf(b)},
                   ta(u"Ангижрах урвал: {0} оксидоос хүчилтөрөгчийг булааж, дан металл гарна (CuO + H₂ = Cu + H₂O).", {nameOf(b)}),
                   {molecule(m), second}, t(u"Халах (ангижрах) урвал"), heat(1, true));
}

}  // namespace

RlOutcome nonmetalOxygen(const RlSub& a, const RlSub& b)
{
    for (const BurnRule& rule : burnTable()) {
        if (rule.formula != a.formula)
            continue;
        const bool nitrogen = a.formula == u"N2";
        const S note = nitrogen ? t(u"Азот маш тогтвортой — зөвхөн маш өндөр температурт (аянга, хөдөлгүүр) урвалд орж NO үүсгэнэ.")
                                : ta(u"{0} хүчилтөрөгчийн орчинд гэрэл, дулаан ялгаруулан шатаж {1} үүсгэнэ.",
                                     {nameOf(a), rlMoleculeName(rule.product)});
        return rlBuild({entryOf(a), entryOf(b)}, note, {molecule(rule.product, rule.tag)},
                       nitrogen ? t(u"Нэгдэх урвал") : t(u"Шатах урвал"), heat(rule.heat, nitrogen, rule.light));
    }
    return no(a, b, ta(u"{0} энгийн нөхцөлд хүчилтөрөгчтэй урвалд ордоггүй.", {nameOf(a)}));
}

RlOutcome methaneOxygen(const RlSub&, const RlSub&)
{
    return rlBuild({entry(u"CH4", u"метан"), entry(u"O2", u"хүчилтөрөгч")},
                   t(u"Хийн зуухны дөл — метан шатаж нүүрсхүчлийн хий ба ус үүсгэнэ. ΔH < 0 тул экзотерм."),
                   {entry(u"CO2", u"нүүрсхүчлийн хий", kGasTag), entry(u"H2O", u"ус")}, t(u"Шатах урвал"),
                   heat(2, false, true));
}

RlOutcome ethanolOxygen(const RlSub& a, const RlSub&)
{
    return rlBuild({{S("C2H5OH"), nameOf(a), S()}, entry(u"O2", u"хүчилтөрөгч")},
                   ta(u"{0} хүчилтөрөгчийн орчинд гэрэл, дулаан ялгаруулан шатаж {1} үүсгэнэ.",
                      {nameOf(a), QStringLiteral("CO₂, H₂O")}),
                   {entry(u"CO2", u"нүүрсхүчлийн хий", kGasTag), entry(u"H2O", u"ус")}, t(u"Шатах урвал"),
                   heat(2, false, true));
}

RlOutcome hydrogenNonmetal(const RlSub&, const RlSub& b)
{
    static const std::vector<std::pair<S, const char16_t*>> halideAcidNames{
        {"F", u"хайлуур хүчил"}, {"Cl", u"давсны хүчил"}, {"Br", u"устөрөгчийн бромид"}, {"I", u"устөрөгчийн иодид"}};
    const S X = b.formula;
    S formula, name;
    if (X == u"S") {
        formula = QStringLiteral("H2S");
        name = t(u"устөрөгчийн сульфид");
    } else if (X == u"N2") {
        formula = QStringLiteral("NH3");
        name = t(u"аммиак");
    } else {
        const S h = halideOf(X);
        formula = u'H' + h;
        for (const auto& [halide, n] : halideAcidNames)
            if (halide == h)
                name = t(n);
    }
    const S note = X == u"N2" ? ta(u"Аммиак үүсэх урвал (Хабер): N₂ + 3H₂ = 2NH₃, ΔH = −{0} кЖ/моль NH₃ тул экзотерм.",
                                 {numTextMnPoint(45.9, 1)})
                              : ta(u"Устөрөгч {0}-той нийлж {1} үүсгэнэ.", {nameOf(b), name});
    return rlBuild({entry(u"H2", u"устөрөгч"), entryOf(b)}, note, {{formula, name, kGasTag}},
                   t(u"Нэгдэх урвал"), heat(1, X == u"N2" || X == u"S"));
}

std::optional<RlOutcome> nonMetalRules(const RlSub& a, const RlSub& b)
{
    const S aa = a.anion.value_or(S());
    // R12: halogen and salt, or a hydrogen halide (Cl2 + 2HBr = 2HCl + Br2)
    if (kHalogens.contains(a.formula) && (b.kind == u"salt" || b.kind == u"acid") && b.cation && b.anion) {
        bool absent = false;
        RlOutcome o = halogenSaltRule(a, b, absent);
        if (absent)
            return std::nullopt;
        return o;
    }
    // Carbonic acid acts as CO2 in water: the metals that take up no CO2 give it no carbonate.
    const bool noCarbonic = a.formula == u"H2CO3" && b.cation && kNoCarbonate.contains(*b.cation);
    if (a.kind == u"acid" && (b.kind == u"base" || b.kind == u"oxideB" || b.kind == u"salt") && noCarbonic)
        return no(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
    if (a.kind == u"acid" && b.kind == u"base" && b.cation)  // R13
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Хүчил + суурь = давс + ус. pH 7 рүү шилжиж саармагжина, дулаан ялгарна."),
                       {compoundTagged(*b.cation, aa), entry(u"H2O", u"ус")}, t(u"Саармагжих урвал"), heat(2));
    if (a.kind == u"acid" && b.kind == u"oxideB" && b.cation)  // R14
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Металлын оксид + хүчил = давс + ус. Хатуу оксид уусаж, уусмал өнгөө өөрчилнө."),
                       {compoundTagged(*b.cation, aa), entry(u"H2O", u"ус")}, t(u"Солилцох урвал"), heat(1));
    if (a.kind == u"acid" && (b.anion == u"CO3" || b.anion == u"HCO3") && b.kind != u"acid" && b.cation) {  // R15
        if (a.formula == u"H2CO3" && b.anion == u"CO3")
            return rlBuild({entryOf(a), entryOf(b)},
                           t(u"Карбонат нүүрсний хүчилтэй (CO₂ + H₂O) нийлж уусдаг гидрокарбонат болно."),
                           {rlCompound(*b.cation, "HCO3")}, t(u"Нэгдэх урвал"));
        if (a.formula == u"H2CO3")
            return no(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Металлын (гидро)карбонат + хүчил = давс + нүүрсхүчлийн хий + ус. Хөөсрөх бөмбөлөг = CO₂."),
                       {compoundTagged(*b.cation, aa), entry(u"CO2", u"нүүрсхүчлийн хий", kGasTag), entry(u"H2O", u"ус")},
                       t(u"Хий ялгаруулан явагдах урвал"), heat(1));
    }
    if (a.kind == u"acid" && b.kind == u"salt" && b.cation && b.anion)  // R16
        return acidSalt(a, b);
    if (a.kind == u"base" && b.kind == u"salt" && a.cation && b.cation)  // R17
        return baseSalt(a, b);
    if (a.kind == u"salt" && b.kind == u"salt" && a.cation && b.cation)  // R18
        return saltSalt(a, b);
    if (a.kind == u"oxideB" && b.formula == u"H2O") {  // R19
        if (a.cation && rlDissolves(*a.cation, "OH"))
            return rlBuild({entryOf(a), entry(u"H2O", u"ус")},
                           t(u"Металлын оксид + ус = суурь. CaO + H₂O («шохой унтраах») их дулаан ялгаруулна."),
                           {rlCompound(*a.cation, "OH")}, t(u"Нэгдэх урвал"), heat(2));
        return no(a, b, ta(u"{0} устай урвалд ордоггүй — үүсэх гидроксид нь уусдаггүй.", {nameOf(a)}));
    }
    if (a.kind == u"oxideA" && b.formula == u"H2O")  // R20
        return rlBuild({entryOf(a), entry(u"H2O", u"ус")},
                       t(u"Металл бус элементийн оксид + ус = хүчил. Тиймээс CO₂ ихтэй агаарт бороо хүчиллэг болдог."),
                       {{rlFormulaOf("H", aa), rlText(rlNameOf("H", aa)), S()}}, t(u"Нэгдэх урвал"), heat(1));
    const bool noCarbonate = b.formula == u"CO2" && a.cation && kNoCarbonate.contains(*a.cation);
    if (a.kind == u"oxideB" && b.kind == u"oxideA") {  // R21
        if (noCarbonate || !a.cation)
            return no(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Үндсэн оксид + хүчиллэг оксид = давс. CaO + CO₂ = CaCO₃ (шохойн чулуу)."),
                       {compoundTagged(*a.cation, b.anion.value_or(S()))}, t(u"Нэгдэх урвал"), heat(1));
    }
    if (a.kind == u"base" && b.kind == u"oxideA") {  // R22
        if (noCarbonate || !a.cation)
            return no(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
        const S note = a.formula == u"Ca(OH)2" && b.formula == u"CO2"
                           ? t(u"Шохойн ус CO₂-оор булингартах алдартай урвал — CaCO₃ цагаан тунадас үүснэ.")
                           : t(u"Суурь + металл бус элементийн оксид = давс + ус.");
        return rlBuild({entryOf(a), entryOf(b)}, note,
                       {compoundTagged(*a.cation, b.anion.value_or(S())), entry(u"H2O", u"ус")}, t(u"Солилцох урвал"),
                       heat(1));
    }
    if (a.kind == u"oxideB" && a.cation && (b.formula == u"H2" || b.formula == u"C"))  // R23
        return oxideReduction(a, b);
    if (a.formula == u"NH3" && b.kind == u"acid")  // R24
        return rlBuild({entry(u"NH3", u"аммиак"), entryOf(b)},
                       t(u"Аммиак хүчилтэй нийлж аммонийн давс үүсгэнэ — NH₃ + HCl = NH₄Cl (цагаан утаа)."),
                       {compoundTagged("NH4", b.anion.value_or(S()))}, t(u"Нэгдэх урвал"), heat(1));
    if (a.formula == u"NH3" && b.formula == u"H2O")  // R25
        return rlBuild({entry(u"NH3", u"аммиак"), entry(u"H2O", u"ус")},
                       t(u"Аммиак усанд уусаж сул суурь болно — уусмал нь фенолфталеиныг ягаан болгоно."),
                       {entry(u"NH4OH", u"аммонийн гидроксид")}, t(u"Нэгдэх урвал"), heat(1));
    // Aqueous ammonia precipitates the hydroxide of a metal whose hydroxide does not dissolve:
    // CuSO4 + 2NH3 + 2H2O = Cu(OH)2 + (NH4)2SO4.
    if (a.formula == u"NH3" && b.kind == u"salt" && b.cation && b.anion && *b.cation != u"NH4"
        && rlDissolves(*b.cation, *b.anion) && !rlDissolves(*b.cation, "OH")) {
        std::vector<RlEntry> products = hydroxideOf(*b.cation);
        products.erase(std::remove_if(products.begin(), products.end(),
                                      [](const RlEntry& e) { return e.formula == u"H2O"; }),
                       products.end());
        products.push_back(compoundTagged("NH4", *b.anion));
        return rlBuild({entryOf(b), entry(u"NH3", u"аммиак"), entry(u"H2O", u"ус")},
                       t(u"Аммиакийн усан уусмал (сул суурь) давснаас уусдаггүй гидроксидыг тунадас болгон буулгана."),
                       products, t(u"Солилцох урвал"));
    }
    const bool alkali = b.formula == u"NaOH" || b.formula == u"KOH";
    if ((a.formula == u"Al" || a.formula == u"Zn" || a.formula == u"Be") && alkali) {  // R26
        const S complex = hydroxoComplex(a.formula, b.cation.value_or(S()));
        return rlBuild({entryOf(a), entryOf(b), entry(u"H2O", u"ус")},
                       ta(u"{0} амфотер металл тул шүлтийн уусмалд уусаж, устөрөгч ялгаруулна.", {nameOf(a)}),
                       {molecule(complex), entry(u"H2", u"устөрөгч", kGasTag)}, t(u"Исэлдэн ангижрах урвал"), heat(1));
    }
    // Amphoteric oxides and hydroxides dissolve in an alkali as the metal does:
    // Al2O3 + 2NaOH + 3H2O = 2Na[Al(OH)4].
    const bool amphoteric = a.cation && (*a.cation == u"Al" || *a.cation == u"Zn" || *a.cation == u"Be");
    if (amphoteric && (a.kind == u"oxideB" || a.kind == u"base") && alkali) {
        const RlEntry complex = molecule(hydroxoComplex(*a.cation, b.cation.value_or(S())));
        std::vector<RlEntry> reactants{entryOf(a), entryOf(b)};
        if (a.kind == u"oxideB")
            reactants.push_back(entry(u"H2O", u"ус"));
        return rlBuild(reactants, ta(u"{0} амфотер тул шүлтийн уусмалд уусаж {1} үүсгэнэ.", {nameOf(a), complex.name}),
                       {complex}, t(u"Нэгдэх урвал"), heat(1));
    }
    if (a.formula == u"Cl2" && alkali) {  // R27
        const S c = b.cation.value_or(S());
        return rlBuild({{S("Cl2"), nameOf(a), S()}, entryOf(b)},
                       t(u"Хлор хүйтэн шүлтийн уусмалтай урвалд орж хлорид, гипохлорит үүсгэнэ — цайруулагч ингэж гаргадаг."),
                       {rlCompound(c, "Cl"), molecule(c + QStringLiteral("ClO")), entry(u"H2O", u"ус")},
                       t(u"Исэлдэн ангижрах урвал"), heat(1));
    }
    if (a.formula == u"H2O") {  // R28
        if (b.kind == u"salt" || b.kind == u"acid" || b.kind == u"base") {
            // An acid kept as a solution dissolves, whatever the salt rules say of its anion
            // with hydrogen (phosphoric and carbonic acid would otherwise read as insoluble).
            const bool soluble = (b.kind == u"acid" && b.phase == u"уусмал")
                                 || rlDissolves(b.cation.value_or("Na"), b.anion.value_or("Cl"));
            return no(a, b, soluble ? ta(u"{0} усанд уусна — химийн урвал биш, физик үзэгдэл (уусах).", {nameOf(b)})
                                    : ta(u"{0} усанд уусахгүй — химийн урвал явагдахгүй.", {nameOf(b)}));
        }
    }
    return std::nullopt;
}

}  // namespace zirvel::rl::rules
