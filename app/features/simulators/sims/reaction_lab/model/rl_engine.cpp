#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_rule_tables.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_rules.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"

namespace zirvel::rl {

namespace rules {

namespace {
std::optional<quint32> flameOf(const QString& symbol)
{
    return chemFlameColor(symbol);
}

// Standard Gibbs energy of formation of each metal's oxide at 298.15 K, in kJ per mole of oxygen
// atoms (the oxide the rules write for that cation key). Values: CRC Handbook of Chemistry and
// Physics, "Standard Thermodynamic Properties of Chemical Substances" (after Wagman et al., The NBS
// Tables of Chemical Thermodynamic Properties, J. Phys. Chem. Ref. Data 11, Suppl. 2, 1982).
// Rb2O has no tabulated Gibbs energy: its enthalpy (-339.0) less the entropy term of K2O and Cs2O.
// Francium and radium have no measured data and take their group neighbours, caesium and barium.
std::optional<double> oxideGibbsPerOxygen(const QString& cation)
{
    static const std::vector<std::pair<QString, double>> table{
        {"Li", -561.2},          {"Na", -375.5}, {"K", -322.1},  {"Rb", -300.0},
        {"Cs", -308.1},          {"Fr", -308.1}, {"Be", -580.1}, {"Mg", -569.3},
        {"Ca", -603.3},          {"Sr", -561.9}, {"Ba", -520.3}, {"Ra", -520.3},
        {"Al", -1582.3 / 3},     {"Zn", -320.5}, {"Fe2", -251.4}, {"Fe3", -742.2 / 3},
        {"Pb", -188.9},          {"Cu", -129.7}, {"Ag", -11.2},
    };
    for (const auto& [key, g] : table)
        if (key == cation)
            return g;
    return std::nullopt;
}

const RlWaterShow* waterShow(const QString& metal)
{
    for (const auto& w : waterShowTable())
        if (w.metal == metal)
            return &w;
    return nullptr;
}
}  // namespace

// ---- metal rules ----

RlOutcome metalWater(const RlSub& a, const RlSub& b);

RlOutcome metalOxygen(const RlSub& a, const RlSub& b)
{
    const S M = a.formula;
    if (M == u"Au")
        return no(a, b, t(u"Алт хүчилтөрөгчтэй урвалд ордоггүй — тиймээс үүрд гялалзана."));
    if (M == u"Ag")
        return no(a, b, ta(u"{0} энгийн нөхцөлд хүчилтөрөгчтэй урвалд ордоггүй.", {nameOf(a)}));
    const RlEntry oxide = M == u"Fe" ? RlEntry{S("Fe3O4"), rlMoleculeName("Fe3O4"), S()}
                                     : rlCompound(a.cation.value_or(M), "O");
    const bool bright = M == u"Al" || (a.family() && M != u"Be");
    S note;
    const auto colourName = chemFlameColorName(M);
    if (bright && colourName && M != u"Mg")
        note = ta(u"{0} {2} дөлөөр шатаж, {1} үүснэ. Металл + хүчилтөрөгч = металлын оксид.",
                  {nameOf(a), oxide.name, rlText(*colourName)});
    else if (bright)
        note = ta(u"{0} цагаан гэрэлтэй шатаж, {1} үүснэ. Металл + хүчилтөрөгч = металлын оксид.",
                  {nameOf(a), oxide.name});
    else
        note = ta(u"{0} хүчилтөрөгчтэй нийлж {1} үүснэ (халаахад хурдасна).", {nameOf(a), oxide.name});
    for (const auto& [metal, display] : peroxideTable())
        if (metal == M)
            note += u' ' + ta(u"Бодит байдалд {0} шатахдаа голчлон {1} үүсгэдэг; сурах бичигт хялбарчилж оксид гэж бичдэг.",
                              {nameOf(a), display});
    BuildOptions o;
    o.heat = bright ? 2 : 1;
    o.light = bright;
    o.needsHeat = !(M == u"Rb" || M == u"Cs" || M == u"Fr");
    o.vigor = bright ? 2 : 0;
    if (bright)
        o.flame = flameOf(M).value_or(0xFFFFFFFF);
    return rlBuild({entryOf(a), entryOf(b)}, note, {oxide}, t(u"Нэгдэх (исэлдэх) урвал"), o);
}

RlOutcome metalHalogen(const RlSub& a, const RlSub& b)
{
    const S M = a.formula;
    if (M == u"Au")
        return no(a, b, t(u"Алт энгийн нөхцөлд галогентэй урвалд ордоггүй."));
    const S h = halideOf(b.formula);
    S c = a.cation.value_or(M);
    if (M == u"Fe" && b.formula != u"I2")
        c = QStringLiteral("Fe3");
    RlEntry product = (M == u"Cu" && b.formula == u"I2") ? RlEntry{S("CuI"), rlMoleculeName("CuI"), S()}
                                                         : rlCompound(c, h);
    product.tag = rlTagOf(c, h);
    BuildOptions o;
    o.heat = 2;
    o.light = a.family() && M != u"Be";
    return rlBuild({entryOf(a), entryOf(b)},
                   ta(u"Металл + галоген = металлын {0}. Идэвхтэй металл галогентэй шууд нийлнэ.", {anionName(h)}),
                   {product}, t(u"Нэгдэх урвал"), o);
}

RlOutcome metalSulfur(const RlSub& a, const RlSub& b)
{
    if (a.formula == u"Au")
        return no(a, b, t(u"Алт хүхэртэй урвалд ордоггүй."));
    const S c = a.cation.value_or(a.formula);
    const RlEntry sulfide = tagged(rlCompound(c, "S"), rlTagOf(c, "S"));
    BuildOptions o;
    o.heat = 1;
    o.needsHeat = true;
    return rlBuild({entryOf(a), entry(u"S", u"хүхэр")},
                   ta(u"Халаахад {0} хүхэртэй нийлж {1} үүснэ (Fe + S = FeS маягийн урвал).", {nameOf(a), sulfide.name}),
                   {sulfide}, t(u"Нэгдэх урвал"), o);
}

RlOutcome metalAcid(const RlSub& a, const RlSub& b)
{
    const S M = a.formula;
    const S s = a.cation ? sym(a.cation) : S("Au");
    if (b.formula == u"HNO3") {
        if (M == u"Au")
            return no(a, b, t(u"Алт зөвхөн «хааны ус»-анд уусна — цэвэр HNO₃-д уусахгүй."));
        // Nitric acid oxidises iron on to iron(III).
        const S c = M == u"Fe" ? S("Fe3") : *a.cation;
        BuildOptions o;
        o.heat = 1;
        return rlBuild({entryOf(a), entry(u"HNO3", u"азотын хүчил")},
                       t(u"Азотын хүчил онцгой: металлтай урвалд ороход устөрөгч БИШ, бор өнгийн NO₂ хий ялгарна."),
                       {tagged(rlCompound(c, "NO3"), rlTagOf(c, "NO3")),
                        entry(u"NO2", u"азотын (IV) оксид", kGasTag), entry(u"H2O", u"ус")},
                       t(u"Исэлдэн ангижрах урвал"), o);
    }
    const int act = rlActivity(s);
    // Carbonic acid is mostly water holding some CO2: no metal carbonate and hydrogen come of
    // it. A very active metal reacts with that water, the others with nothing.
    if (b.formula == u"H2CO3" && act >= 0 && act <= rlActivity("H")) {
        if (kVeryActive.contains(M))
            return metalWater(a, *rlSubById("H2O"));
        return no(a, b, t(u"Нүүрсний хүчил маш сул, тогтворгүй тул металл түүнээс устөрөгчийг түрж гаргахгүй."));
    }
    if (act >= 0 && act <= rlActivity("H") && a.cation && b.anion) {
        const S c = *a.cation;
        const bool veryActive = kVeryActive.contains(M);
        const RlEntry salt = rlCompound(c, *b.anion);
        BuildOptions o;
        o.heat = veryActive ? 2 : 1;
        // The hydrogen comes the faster the higher the metal stands: magnesium fizzes hardest of
        // the everyday metals, zinc and aluminium steadily, iron slowly. Lead stands just above
        // hydrogen, and the chloride or sulfate it forms does not dissolve: it coats the metal
        // and the reaction stops almost as soon as it starts.
        o.vigor = veryActive || M == u"Mg" ? 3 : M == u"Fe" || M == u"Pb" ? 1 : 2;
        S note = t(u"Металл + хүчил = давс + устөрөгч. Бөмбөлөг эрчтэй гарч, шил халуу оргино.");
        if (M == u"Fe") {
            note = t(u"Металл + хүчил = давс + устөрөгч. Төмөр цайраас удаан урвалд орно: бөмбөлөг цөөн, аажим гарна.");
        } else if (M == u"Pb" && !rlSoluble(c, *b.anion)) {
            o.heat = 0;
            o.vigor = 0;
            o.stalls = true;
            note = ta(u"Хар тугалга идэвхийн эгнээнд устөрөгчөөс өмнө байдаг ч гадаргуу нь уусдаггүй {0} "
                      u"хальсаар хучигдаж, урвал эхэлмэгцээ бараг зогсоно.",
                      {rlSub(salt.formula)});
        }
        return rlBuild({entryOf(a), entryOf(b)}, note,
                       {tagged(salt, rlTagOf(c, *b.anion)), entry(u"H2", u"устөрөгч", kGasTag)},
                       t(u"Халах урвал"), o);
    }
    return no(a, b, ta(u"{0} идэвхийн эгнээнд устөрөгчийн ХОЙНО байдаг тул хүчлээс устөрөгчийг түрж чадахгүй.", {nameOf(a)}));
}

RlOutcome metalWater(const RlSub& a, const RlSub& b)
{
    const S M = a.formula;
    if (const RlWaterShow* w = kVeryActive.contains(M) ? waterShow(M) : nullptr) {
        BuildOptions o;
        o.heat = w->vigor < 2 ? 1 : 2;
        o.light = w->flame;
        o.vigor = w->vigor;
        if (w->flame)
            o.flame = flameOf(M);
        return rlBuild({entryOf(a), entry(u"H2O", u"ус")},
                       rlText(w->text) + u' ' + t(u"Металл + ус = шүлт + устөрөгч. Үүссэн уусмалд фенолфталейн дусаахад ягаан болно."),
                       {rlCompound(*a.cation, "OH"), entry(u"H2", u"устөрөгч", kGasTag)}, t(u"Халах урвал"), o);
    }
    if (M == u"Mg") {
        BuildOptions o;
        o.heat = 1;
        o.needsHeat = true;
        o.hotWater = true;
        o.vigor = 1;
        return rlBuild({entry(u"Mg", u"магни"), entry(u"H2O", u"ус")},
                       t(u"Магни хүйтэн устай маш удаан, харин ХАЛУУН устай сайн урвалд орно."),
                       {entry(u"Mg(OH)2", u"магнийн гидроксид", kPrecipitateTag), entry(u"H2", u"устөрөгч", kGasTag)},
                       t(u"Халах урвал"), o);
    }
    if (M == u"Be")
        return no(a, b, t(u"Берилли устай ч, усны ууртай ч урвалд ордоггүй — гадаргуу нь бат бөх оксидын хальсаар хучигдсан байдаг."));
    if (M == u"Fe") {
        BuildOptions o;
        o.heat = 1;
        o.needsHeat = true;
        return rlBuild({entry(u"Fe", u"төмөр"), entry(u"H2O", u"усны уур")},
                       t(u"Төмөр зөвхөн улайсгасан үед усны ууртай урвалд орж, оксид ба устөрөгч үүсгэнэ."),
                       {entry(u"Fe3O4", u"төмрийн оксид", kPrecipitateTag), entry(u"H2", u"устөрөгч", kGasTag)},
                       t(u"Халах урвал"), o);
    }
    if (M == u"Zn" || M == u"Al") {
        BuildOptions o;
        o.heat = 1;
        o.needsHeat = true;
        return rlBuild({entryOf(a), entry(u"H2O", u"усны уур")},
                       ta(u"{0} зөвхөн улайсгасан үед усны ууртай урвалд орж, оксид ба устөрөгч үүсгэнэ.", {nameOf(a)}),
                       {tagged(rlCompound(*a.cation, "O"), kPrecipitateTag), entry(u"H2", u"устөрөгч", kGasTag)},
                       t(u"Халах урвал"), o);
    }
    return no(a, b, ta(u"{0} идэвхийн эгнээнд доогуур байрладаг тул устай урвалд ордоггүй.", {nameOf(a)}));
}

RlOutcome metalSalt(const RlSub& a, const RlSub& b)
{
    const S M = a.formula;
    const S J = sym(a.cation), K = sym(b.cation);
    const S bc = *b.cation, ba = b.anion.value_or(S());
    if (!rlDissolves(bc, ba))
        return no(a, b, ta(u"{0} усанд уусдаггүй тул халах урвал явагдахгүй.", {nameOf(b)}));
    if (kVeryActive.contains(M)) {
        const S T = ta(u"{0} уусмалын устай эхлээд урвалд орж шүлт, устөрөгч үүсгэнэ, тиймээс {1}-ийг түрж гаргахгүй.",
                       {nameOf(a), rlMoleculeName(K)});
        const RlWaterShow* w = waterShow(M);
        BuildOptions o;
        o.heat = 2;
        o.light = w && w->flame;
        o.vigor = w ? w->vigor : 0;
        if (w && w->flame)
            o.flame = flameOf(M);
        if (rlSoluble(bc, "OH"))
            return rlBuild({entryOf(a), entry(u"H2O", u"ус")}, T,
                           {rlCompound(*a.cation, "OH"), entry(u"H2", u"устөрөгч", kGasTag)}, t(u"Халах урвал"), o);
        const RlEntry p = tagged(bc == u"Ag" ? rlCompound(bc, "O") : rlCompound(bc, "OH"), kPrecipitateTag);
        return rlBuild({entryOf(a), entry(u"H2O", u"ус"), entryOf(b)},
                       T + u' ' + ta(u"Үүссэн шүлт давстай урвалд орж, {0} тунадас болж бууна.", {p.name}),
                       {tagged(rlCompound(*a.cation, ba), rlTagOf(*a.cation, ba)), p, entry(u"H2", u"устөрөгч", kGasTag)},
                       t(u"Халах урвал"), o);
    }
    if (J == K)
        return no(a, b, t(u"Ижил металл — солих зүйлгүй."));
    const int aj = rlActivity(J), ak = rlActivity(K);
    if (aj >= 0 && ak >= 0 && aj < ak) {
        BuildOptions o;
        o.heat = 1;
        return rlBuild({entryOf(a), entryOf(b)},
                       ta(u"Давс 1 + металл 1 = давс 2 + металл 2. Идэвхтэй {0} нэгдлээс {1}-ийг түрж гаргана.",
                          {nameOf(a), rlMoleculeName(K)}),
                       {tagged(rlCompound(*a.cation, ba), rlTagOf(*a.cation, ba)), RlEntry{K, rlMoleculeName(K), kPrecipitateTag}},
                       t(u"Халах урвал"), o);
    }
    return no(a, b, ta(u"{0} идэвхийн эгнээнд {1}-ээс хойно байгаа тул түрж чадахгүй.", {nameOf(a), rlMoleculeName(K)}));
}

RlOutcome metalBasicOxide(const RlSub& a, const RlSub& b)
{
    const S J = sym(a.cation), K = sym(b.cation);
    const auto own = oxideGibbsPerOxygen(*a.cation), other = oxideGibbsPerOxygen(*b.cation);
    // The metal takes the oxygen only when its own oxide binds it more strongly.
    if (J != K && own && other && *own < *other) {
        BuildOptions o;
        o.heat = 2;
        o.light = true;
        o.needsHeat = true;
        return rlBuild({entryOf(a), entryOf(b)},
                       t(u"Идэвхтэй металл оксидоос хүчилтөрөгчийг булааж авна — Fe₂O₃ + 2Al = 2Fe + Al₂O₃ (термит) маягийн урвал."),
                       {rlCompound(*a.cation, "O"), RlEntry{K, rlMoleculeName(K), S()}}, t(u"Халах (ангижрах) урвал"), o);
    }
    return no(a, b, ta(u"{0} нь {1}-оос хүчилтөрөгчийг булааж чадахгүй.", {nameOf(a), nameOf(b)}));
}

RlOutcome magnesiumCarbonDioxide(const RlSub& a, const RlSub& b)
{
    BuildOptions o;
    o.heat = 2;
    o.light = true;
    o.needsHeat = true;
    o.vigor = 2;
    o.flame = 0xFFFFFFFF;
    return rlBuild({entryOf(a), entryOf(b)},
                   t(u"Магни нүүрсхүчлийн хийд ч үргэлжлэн шатаж, цагаан MgO ба хар нүүрстөрөгч үүсгэнэ — тиймээс шатаж буй магнийг CO₂-оор унтраадаггүй."),
                   {rlCompound(*a.cation, "O"), RlEntry{S("C"), rlMoleculeName("C"), S()}}, t(u"Шатах урвал"), o);
}

}  // namespace rules

std::optional<RlOutcome> rlApply(const RlSub& a, const RlSub& b)
{
    using namespace rules;
    const bool metal = a.kind == u"metal";
    const bool halogenB = kHalogens.contains(b.formula);
    if (metal && b.formula == u"O2")
        return metalOxygen(a, b);  // R1
    if (a.kind == u"nonmetal" && b.formula == u"O2")
        return nonmetalOxygen(a, b);  // R2
    if (a.formula == u"CH4" && b.formula == u"O2")
        return methaneOxygen(a, b);  // R3
    if (a.formula == u"C2H5OH" && b.formula == u"O2")
        return ethanolOxygen(a, b);  // R4
    if (metal && halogenB)
        return metalHalogen(a, b);  // R5
    if (a.formula == u"H2" && (halogenB || b.formula == u"S" || b.formula == u"N2"))
        return hydrogenNonmetal(a, b);  // R6
    if (metal && b.formula == u"S")
        return metalSulfur(a, b);  // R7
    if (metal && b.kind == u"acid")
        return metalAcid(a, b);  // R8
    if (metal && b.formula == u"H2O")
        return metalWater(a, b);  // R9
    if (metal && b.kind == u"salt" && a.cation && b.cation)
        return metalSalt(a, b);  // R10
    if (metal && b.kind == u"oxideB" && a.cation && b.cation)
        return metalBasicOxide(a, b);  // R11
    if (a.formula == u"Mg" && b.formula == u"CO2")
        return magnesiumCarbonDioxide(a, b);
    return nonMetalRules(a, b);  // R12 to R28
}

RlOutcome rlReact(const RlSub& a, const RlSub& b)
{
    using rules::t;
    std::optional<RlOutcome> outcome = rlApply(a, b);
    if (!outcome)
        outcome = rlApply(b, a);
    if (!outcome)
        return rlNo(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
    if (!outcome->reacts)
        return *outcome;
    // An exchange that gives back what went in (two salts of one metal, a base and a salt of its
    // own metal) changes nothing: no reaction.
    {
        QStringList in, out;
        for (const RlTerm& t : outcome->reactants())
            in << t.formula;
        for (const RlTerm& t : outcome->products())
            out << t.formula;
        in.sort();
        out.sort();
        in.removeDuplicates();
        out.removeDuplicates();
        if (in == out)
            return rlNo(a, b, t(u"Эдгээр бодис хоорондоо урвалд ордоггүй."));
    }
    if (a.formula == u"Fr" || b.formula == u"Fr")
        return outcome->withNote(t(u"Франци цацраг идэвхт, маш ховор тул энэ урвалыг бодитоор хийж үзээгүй — бүлгийн хандлагаар таамагласан."));
    if (a.formula == u"Ra" || b.formula == u"Ra")
        return outcome->withNote(t(u"Ради цацраг идэвхт тул сургуулийн лабораторид ашигладаггүй."));
    return *outcome;
}

RlOutcome rlDecompose(const RlSub& s)
{
    using rules::entryOf;
    for (const DecomposeRule& rule : decomposeTable()) {
        if (!rule.formulas.isEmpty() && !rule.formulas.contains(s.formula))
            continue;
        if (rule.formulas.isEmpty())
            return rlNoSingle(s, rlTextArgs(rule.note, {rlText(s.name)}));
        if (!rule.decomposes)
            return rlNoSingle(s, rlText(rule.note));
        std::vector<RlEntry> products;
        for (const RlEntry& p : rule.products) {
            if (p.formula == u"@oxide")
                products.push_back(rlCompound(s.cation.value_or(s.formula), "O"));
            else if (p.name == u"@mol")
                products.push_back({p.formula, rlMoleculeName(p.formula), p.tag});
            else
                products.push_back({p.formula, rlText(p.name), p.tag});
        }
        BuildOptions o;
        o.heat = rule.heat;
        o.needsHeat = rule.needsHeat;
        return rlBuild({entryOf(s)}, rlText(rule.note), products, rlText(rule.kind), o);
    }
    return rlNoSingle(s, QString());  // unreachable: the last row takes everything
}

}  // namespace zirvel::rl
