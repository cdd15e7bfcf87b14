#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "chemeq.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <gtest/gtest.h>

using namespace zirvel::rl;

namespace {

RlSub sub(const char* formula)
{
    auto s = rlSubById(QString::fromUtf8(formula));
    if (!s)
        throw std::runtime_error(std::string("no substance ") + formula);
    return *s;
}

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// An atom counter written apart from the engine's parser: recursive descent over
// element symbols, (groups)n and [groups]n.
QMap<QString, qint64> atoms(const QString& f, qsizetype& i, bool nested)
{
    QMap<QString, qint64> out;
    auto number = [&] {
        qint64 n = 0;
        bool any = false;
        while (i < f.size() && f[i].isDigit() && f[i].unicode() < 128) {
            n = n * 10 + f[i].digitValue();
            ++i;
            any = true;
        }
        return any ? n : 1;
    };
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == u'(' || c == u'[') {
            ++i;
            const auto inner = atoms(f, i, true);
            const qint64 n = number();
            for (auto it = inner.begin(); it != inner.end(); ++it)
                out[it.key()] += it.value() * n;
        } else if (c == u')' || c == u']') {
            ++i;
            if (nested)
                return out;
        } else if (c.isUpper()) {
            QString symbol(c);
            ++i;
            while (i < f.size() && f[i].isLower())
                symbol += f[i++];
            out[symbol] += number();
        } else {
            ++i;
        }
    }
    return out;
}

QMap<QString, qint64> atomsOf(const QString& f)
{
    qsizetype i = 0;
    return atoms(f, i, false);
}

bool conserves(const RlOutcome& o)
{
    QMap<QString, qint64> left, right;
    for (const RlTerm& t : o.reactants())
        for (auto [e, n] : atomsOf(t.formula).asKeyValueRange())
            left[e] += n * t.coef;
    for (const RlTerm& t : o.products())
        for (auto [e, n] : atomsOf(t.formula).asKeyValueRange())
            right[e] += n * t.coef;
    return left == right;
}

}  // namespace

TEST(RlEngine, SubstanceTableAndLookups)
{
    EXPECT_EQ(substanceTable().size(), 68u);
    EXPECT_EQ(sub("Fe").cation, u8("Fe2"));
    EXPECT_FALSE(rlSubById("Fe2").has_value());
    EXPECT_FALSE(rlSubById("fe").has_value());
    EXPECT_EQ(sub("Be").family(), u8("2A"));
    EXPECT_FALSE(sub("Al").family().has_value());
    EXPECT_FALSE(sub("H2").family().has_value());
    EXPECT_TRUE(sub("Ra").radioactive());
    EXPECT_FALSE(sub("Ba").radioactive());
    EXPECT_EQ(rlActivity("H"), 16);
    EXPECT_EQ(rlActivity("Au"), 19);
    EXPECT_EQ(rlActivity("Fe3"), -1);
    EXPECT_EQ(rlMoleculeName("XYZ"), "XYZ");
}

TEST(RlEngine, EquationTexts)
{
    const RlOutcome zn = rlReact(sub("Zn"), sub("HCl"));
    ASSERT_TRUE(zn.reacts);
    EXPECT_EQ(zn.balancedEquation(), u8("Zn + 2HCl = ZnCl₂ + H₂↑"));
    EXPECT_EQ(zn.formulaEquation(), u8("Zn + HCl → ZnCl₂ + H₂"));
    EXPECT_EQ(zn.wordEquation(), u8("цайр + давсны хүчил → цайрын хлорид + устөрөгч"));
    EXPECT_EQ(zn.gas, u8("H2"));
    const RlOutcome cu = rlReact(sub("Cu"), sub("HCl"));
    EXPECT_FALSE(cu.reacts);
    EXPECT_EQ(cu.balancedEquation(), "Cu + HCl");
    EXPECT_EQ(cu.wordEquation(), u8("зэс + давсны хүчил"));
    EXPECT_EQ(zn.withNote("x").note, zn.note + " x");
    EXPECT_EQ(rlNo(sub("Cu"), sub("HCl"), "").withNote("x").note, "x");
    // Coefficients of ten or more keep all their digits.
    const RlOutcome big = rlBuild({{"C8H18", "", ""}, {"O2", "", ""}}, "", {{"CO2", "", ""}, {"H2O", "", ""}}, "k");
    EXPECT_EQ(big.balancedEquation(), u8("2C₈H₁₈ + 25O₂ = 16CO₂ + 18H₂O"));
}

TEST(RlEngine, MetalRules)
{
    const RlOutcome naWater = rlReact(sub("H2O"), sub("Na"));
    EXPECT_FALSE(rlApply(sub("H2O"), sub("Na")).has_value());
    ASSERT_TRUE(naWater.reacts);
    EXPECT_EQ(naWater.reactants().front().formula, "Na");
    EXPECT_EQ(naWater.heat, 2);
    EXPECT_EQ(naWater.vigor, 2);
    EXPECT_FALSE(naWater.light);
    EXPECT_FALSE(naWater.flame.has_value());

    const RlOutcome kWater = rlReact(sub("K"), sub("H2O"));
    EXPECT_EQ(kWater.vigor, 3);
    EXPECT_TRUE(kWater.light);
    EXPECT_EQ(kWater.flame, 0xFFB06CE8u);

    const RlOutcome naO2 = rlReact(sub("Na"), sub("O2"));
    EXPECT_TRUE(naO2.note.contains(u8("шар")));
    EXPECT_TRUE(naO2.note.contains(u8("Na₂O₂")));
    EXPECT_TRUE(naO2.needsHeat);
    const RlOutcome frO2 = rlReact(sub("Fr"), sub("O2"));
    EXPECT_FALSE(frO2.needsHeat);
    EXPECT_EQ(frO2.flame, 0xFFFFFFFFu);
    EXPECT_TRUE(frO2.note.endsWith(u8("бүлгийн хандлагаар таамагласан.")));
    const RlOutcome beO2 = rlReact(sub("Be"), sub("O2"));
    EXPECT_EQ(beO2.heat, 1);
    EXPECT_EQ(beO2.vigor, 0);
    EXPECT_FALSE(beO2.light);
    EXPECT_TRUE(rlReact(sub("Mg"), sub("O2")).note.contains(u8("цагаан гэрэлтэй")));

    EXPECT_EQ(rlReact(sub("Fe"), sub("Cl2")).products().front().formula, "FeCl3");
    EXPECT_EQ(rlReact(sub("Fe"), sub("I2")).products().front().formula, "FeI2");
    EXPECT_EQ(rlReact(sub("Cu"), sub("I2")).products().front().formula, "CuI");

    EXPECT_TRUE(rlReact(sub("Cu"), sub("HNO3")).reacts);
    EXPECT_EQ(rlReact(sub("Cu"), sub("HNO3")).balancedEquation(),
              u8("Cu + 4HNO₃ = Cu(NO₃)₂ + 2NO₂↑ + 2H₂O"));
    EXPECT_TRUE(rlReact(sub("Au"), sub("HNO3")).note.contains(u8("хааны ус")));

    const RlOutcome feCu = rlReact(sub("Fe"), sub("CuSO4"));
    ASSERT_TRUE(feCu.reacts);
    EXPECT_EQ(feCu.products()[1].formula, "Cu");
    EXPECT_EQ(feCu.products()[1].tag, kPrecipitateTag);
    EXPECT_TRUE(rlReact(sub("Cu"), sub("FeSO4")).note.contains(u8("хойно")));
    EXPECT_EQ(rlReact(sub("Fe"), sub("FeSO4")).note, u8("Ижил металл — солих зүйлгүй."));

    const RlOutcome naCu = rlReact(sub("Na"), sub("CuSO4"));
    ASSERT_EQ(naCu.reactants().size(), 3u);
    EXPECT_EQ(naCu.products()[0].formula, "Na2SO4");
    EXPECT_EQ(naCu.products()[1].formula, "Cu(OH)2");
    EXPECT_EQ(naCu.products()[1].tag, kPrecipitateTag);
    EXPECT_EQ(rlReact(sub("K"), sub("AgNO3")).precip, u8("Ag2O"));
    EXPECT_EQ(rlReact(sub("Na"), sub("KCl")).reactants().size(), 2u);

    const RlOutcome thermite = rlReact(sub("Al"), sub("Fe2O3"));
    EXPECT_TRUE(thermite.reacts && thermite.light && thermite.needsHeat);
    EXPECT_EQ(thermite.heat, 2);
    EXPECT_FALSE(rlReact(sub("Cu"), sub("Fe2O3")).reacts);

    EXPECT_TRUE(rlReact(sub("Ra"), sub("HCl")).note.endsWith(u8("ашигладаггүй.")));
    EXPECT_FALSE(rlReact(sub("Ra"), sub("CaCO3")).reacts);
    EXPECT_FALSE(rlReact(sub("Ra"), sub("CaCO3")).note.contains(u8("цацраг")));
}

TEST(RlEngine, NonMetalRules)
{
    const RlOutcome chalk = rlReact(sub("HCl"), sub("CaCO3"));
    ASSERT_TRUE(chalk.reacts);
    EXPECT_EQ(chalk.gas, u8("CO2"));
    const RlOutcome soda = rlReact(sub("H2CO3"), sub("Na2CO3"));
    EXPECT_EQ(soda.products().front().formula, "NaHCO3");
    EXPECT_EQ(soda.heat, 0);
    EXPECT_FALSE(rlReact(sub("H2CO3"), sub("NaHCO3")).reacts);
    EXPECT_EQ(rlReact(sub("H2SO4"), sub("BaCl2")).precip, u8("BaSO4"));
    EXPECT_FALSE(rlReact(sub("HCl"), sub("CuSO4")).reacts);
    EXPECT_TRUE(rlReact(sub("H2CO3"), sub("CaCl2")).note.startsWith(u8("Сул хүчил")));
    EXPECT_EQ(rlReact(sub("NaOH"), sub("CuSO4")).precip, u8("Cu(OH)2"));
    EXPECT_TRUE(rlReact(sub("Mg(OH)2"), sub("CuSO4")).note.startsWith(u8("магнийн гидроксид")));
    EXPECT_TRUE(rlReact(sub("NaOH"), sub("NaCl")).note.contains(u8("чөлөөтэй")));
    EXPECT_EQ(rlReact(sub("AgNO3"), sub("NaCl")).precip, u8("AgCl"));
    EXPECT_TRUE(rlReact(sub("NaCl"), sub("KCl")).note.startsWith(u8("Ижил ион")));
    EXPECT_TRUE(rlReact(sub("CaCO3"), sub("NaCl")).note.startsWith(u8("Хоёулаа")));
    const RlOutcome clBr = rlReact(sub("Cl2"), sub("KBr"));
    EXPECT_EQ(clBr.products()[1].formula, "Br2");
    EXPECT_TRUE(rlReact(sub("I2"), sub("KCl")).note.contains(u8("хлорид")));
    EXPECT_EQ(rlReact(sub("Cl2"), sub("CuSO4")).note, u8("Эдгээр бодис хоорондоо урвалд ордоггүй."));
    EXPECT_FALSE(rlReact(sub("CuO"), sub("CO2")).reacts);
    EXPECT_EQ(rlReact(sub("CaO"), sub("CO2")).products().front().formula, "CaCO3");
    EXPECT_TRUE(rlReact(sub("Al2O3"), sub("H2")).note.contains(u8("хэт тогтвортой")));
    const RlOutcome cuoC = rlReact(sub("CuO"), sub("C"));
    EXPECT_EQ(cuoC.gas, u8("CO2"));
    EXPECT_TRUE(cuoC.needsHeat);
    const RlOutcome no = rlReact(sub("N2"), sub("O2"));
    EXPECT_EQ(no.heat, -1);
    EXPECT_FALSE(no.light);
    EXPECT_TRUE(no.needsHeat);
    EXPECT_EQ(no.kind, u8("Нэгдэх урвал"));
    const RlOutcome h2 = rlReact(sub("O2"), sub("H2"));
    EXPECT_EQ(h2.products().front().formula, "H2O");
    EXPECT_TRUE(h2.products().front().tag.isEmpty());
    const RlOutcome haber = rlReact(sub("H2"), sub("N2"));
    EXPECT_EQ(haber.gas, u8("NH3"));
    EXPECT_TRUE(haber.needsHeat);
    const RlOutcome dissolve = rlReact(sub("H2O"), sub("NaCl"));
    EXPECT_FALSE(dissolve.reacts);
    EXPECT_EQ(dissolve.reactants().front().formula, "H2O");
    EXPECT_TRUE(rlReact(sub("H2O"), sub("Mg")).reacts);
    for (const char* acid : {"H3PO4", "H2CO3", "HCl"})
        EXPECT_TRUE(rlReact(sub("H2O"), sub(acid)).note.contains(u8("усанд уусна"))) << acid;
    EXPECT_TRUE(rlReact(sub("H2O"), sub("CaCO3")).note.contains(u8("усанд уусахгүй")));
}

TEST(RlEngine, Observations)
{
    const RlOutcome fe = rlReact(sub("Fe"), sub("CuSO4"));
    EXPECT_EQ(fe.liquid, 0xFFA5D6A7u);  // iron(II) sulfate tints the solution
    EXPECT_EQ(fe.precip, u8("Cu"));
    EXPECT_EQ(fe.precipColor, 0xFFB87333u);
    const RlOutcome two = rlBuild({{"A", "", ""}}, "", {{"AgCl", "", kPrecipitateTag}, {"BaSO4", "", kPrecipitateTag}}, "k");
    EXPECT_EQ(two.precip, u8("BaSO4"));
    const RlOutcome white = rlBuild({{"A", "", ""}}, "", {{"CaCO3", "", ""}}, "k");
    EXPECT_EQ(white.liquid, kWaterColor);  // a white dissolved product leaves the water colour
    const RlOutcome noBalance = rlBuild({{"NaOH", "", ""}, {"HCl", "", ""}}, "", {{"NaCl", "", ""}}, "k");
    EXPECT_EQ(noBalance.balancedEquation(), u8("NaOH + HCl = NaCl"));
}

TEST(RlEngine, Decomposition)
{
    EXPECT_FALSE(rlDecompose(sub("Na2CO3")).reacts);
    RlSub k2co3 = sub("Na2CO3");
    k2co3.formula = "K2CO3";
    k2co3.name = u8("калийн карбонат");
    EXPECT_EQ(rlDecompose(k2co3).note, u8("калийн карбонат халаахад задардаггүй."));
    const RlOutcome lime = rlDecompose(sub("Ca(OH)2"));
    EXPECT_EQ(lime.heat, -1);
    EXPECT_EQ(lime.products().front().formula, "CaO");
    EXPECT_FALSE(rlDecompose(sub("NaOH")).reacts);
    const RlOutcome water = rlDecompose(sub("H2O"));
    EXPECT_EQ(water.kind, u8("Задрах урвал (цахилгаан)"));
    EXPECT_EQ(water.heat, -2);
    EXPECT_FALSE(water.needsHeat);
    EXPECT_EQ(water.balancedEquation(), u8("2H₂O = 2H₂↑ + O₂↑"));
    EXPECT_FALSE(rlDecompose(sub("H2CO3")).needsHeat);
    EXPECT_FALSE(rlDecompose(sub("CaO")).reacts);
    EXPECT_EQ(rlDecompose(sub("AgNO3")).balancedEquation(), u8("2AgNO₃ = 2Ag + 2NO₂↑ + O₂↑"));
    EXPECT_EQ(rlDecompose(sub("Cu(OH)2")).products().front().formula, "CuO");
}

TEST(RlMedium, SolubilityAndMedium)
{
    struct Case {
        const char *c, *a;
        bool soluble;
    };
    for (const Case& c : {Case{"Li", "PO4", false}, Case{"Na", "PO4", true}, Case{"Ag", "F", true},
                          Case{"Ca", "OH", false}, Case{"Mg", "OH", false}, Case{"Ag", "SO4", false},
                          Case{"Ba", "CH3COO", true}})
        EXPECT_EQ(rlSoluble(c.c, c.a), c.soluble) << c.c << " " << c.a;

    const auto acetic = RlSub{"CH3COOH", "", "", "acid", QString("H"), QString("CH3COO"), u8("уусмал")};
    struct Mix {
        std::vector<std::pair<RlSub, double>> items;
        int expected;
    };
    const Mix mixes[] = {
        {{}, 0},
        {{{sub("H2O"), 1}}, 0},
        {{{sub("HCl"), 1}, {sub("NaOH"), 1}}, 0},
        {{{sub("HCl"), 1}, {sub("NaOH"), 1.03}}, 1},
        {{{sub("HCl"), 1}, {sub("NaOH"), 1.01}}, 0},
        {{{acetic, 1}, {sub("NaOH"), 1}}, 1},
        {{{sub("NH3"), 1}, {sub("HCl"), 1}}, -1},
        {{{acetic, 1}, {sub("NH3"), 1}}, 0},
        {{{sub("CO2"), 1}}, -1},
        {{{sub("Na2CO3"), 1}}, 1},
        {{{rlSubOfFormula("NH4Cl"), 1}}, -1},
        {{{sub("NaCl"), 1}}, 0},
    };
    for (size_t i = 0; i < std::size(mixes); ++i)
        EXPECT_EQ(rlPhClass(mixes[i].items), mixes[i].expected) << "mix " << i;

    const RlSub fecl3 = rlSubOfFormula("FeCl3", kPrecipitateTag);
    EXPECT_EQ(fecl3.kind, "salt");
    EXPECT_EQ(fecl3.cation, u8("Fe3"));
    EXPECT_EQ(fecl3.name, u8("төмрийн (III) хлорид"));
    EXPECT_EQ(fecl3.phase, u8("хатуу"));
    const RlSub zincate = rlSubOfFormula("Na2[Zn(OH)4]");
    EXPECT_EQ(zincate.kind, "other");
    EXPECT_EQ(zincate.name, u8("натрийн тетрагидроксоцинкат"));
    EXPECT_EQ(zincate.phase, u8("уусмал"));

    const RlOutcome dry = rlReact(sub("C"), sub("S"));
    EXPECT_FALSE(rlOutcomeMedium(dry, sub("C"), sub("S")).has_value());
    const RlOutcome neutral = rlReact(sub("HCl"), sub("NaOH"));
    EXPECT_EQ(rlOutcomeMedium(neutral, sub("HCl"), sub("NaOH")), 0);
}

// Charges of the ions a school formula is built from, kept apart from the engine's ion tables.
// A species passes when it splits into one cation and one anion whose charges cancel, or is one
// of the neutral molecules below; a formula written with the wrong counts or a wrong complex fails.
struct ChargedIon {
    const char* text;
    std::vector<int> charges;
};
const ChargedIon kTestCations[] = {
    {"H", {1}},   {"Li", {1}}, {"Na", {1}}, {"K", {1}},  {"Rb", {1}},  {"Cs", {1}},    {"Fr", {1}},
    {"Ag", {1}},  {"NH4", {1}}, {"Cu", {1, 2}}, {"Be", {2}}, {"Mg", {2}}, {"Ca", {2}}, {"Sr", {2}},
    {"Ba", {2}},  {"Ra", {2}}, {"Zn", {2}}, {"Pb", {2}}, {"Fe", {2, 3}}, {"Al", {3}},
};
const ChargedIon kTestAnions[] = {
    {"F", {-1}},   {"Cl", {-1}},  {"Br", {-1}},  {"I", {-1}},   {"OH", {-1}},  {"NO3", {-1}},
    {"NO2", {-1}}, {"HCO3", {-1}}, {"CH3COO", {-1}}, {"ClO", {-1}}, {"O", {-2}}, {"S", {-2}},
    {"SO4", {-2}}, {"CO3", {-2}},  {"PO4", {-3}}, {"[Al(OH)4]", {-1}}, {"[Zn(OH)4]", {-2}},
    {"[Be(OH)4]", {-2}},
};
const QStringList kNeutralMolecules{"H2O", "H2O2", "CO2", "SO2", "SO3", "NO", "NO2", "P2O5",
                                    "NH3", "CH4", "C2H5OH", "CH3COOH", "Fe3O4"};

// Reads "X", "Xn", "(X)n" or "[..]n" at the start of f for the ion text X; the count or -1.
int ionCount(const QString& f, qsizetype& i, const QString& ion)
{
    const bool bracketed = ion.startsWith(u'[');
    const QString open = bracketed ? QString() : QStringLiteral("(") + ion + u')';
    const bool polyatomic = std::count_if(ion.begin(), ion.end(), [](QChar c) { return c.isUpper(); }) > 1;
    qsizetype j = i;
    bool bare = false;
    if (!bracketed && f.mid(j).startsWith(open)) {
        j += open.size();
    } else if (f.mid(j).startsWith(ion)) {
        j += ion.size();
        bare = !bracketed;
    } else {
        return -1;
    }
    int n = 0;
    while (j < f.size() && f[j].isDigit())
        n = n * 10 + f[j++].digitValue();
    // A polyatomic ion carries a count only inside brackets: "NH42SO4" is no formula.
    if (bare && polyatomic && n > 0)
        return -1;
    i = j;
    return n == 0 ? 1 : n;
}

bool neutral(const QString& f)
{
    if (kNeutralMolecules.contains(f) || atomsOf(f).size() == 1)
        return true;
    for (const ChargedIon& c : kTestCations) {
        qsizetype i = 0;
        const int nc = ionCount(f, i, QString::fromUtf8(c.text));
        if (nc < 0)
            continue;
        for (const ChargedIon& a : kTestAnions) {
            qsizetype k = i;
            const int na = ionCount(f, k, QString::fromUtf8(a.text));
            if (na < 0 || k != f.size())
                continue;
            for (int qc : c.charges)
                for (int qa : a.charges)
                    if (nc * qc + na * qa == 0)
                        return true;
        }
    }
    return false;
}

// The equation with each side's terms sorted: the same reaction written in either order.
std::string canonical(const RlOutcome& o)
{
    const auto side = [](const std::vector<RlTerm>& terms) {
        QStringList parts;
        for (const RlTerm& t : terms)
            parts << QString::number(t.coef) + t.formula + t.tag;
        parts.sort();
        return parts.join(QStringLiteral(" + "));
    };
    return QString(side(o.reactants()) + QStringLiteral(" = ") + side(o.products())).toStdString();
}

qint64 gcdOf(const RlOutcome& o)
{
    qint64 g = 0;
    for (const auto* side : {&o.reactants(), &o.products()})
        for (const RlTerm& t : *side)
            g = std::gcd(g, t.coef);
    return g;
}

// Every reacting outcome the labs can meet: each offered substance heated, every ordered pair,
// and every product fed back against every substance (as the beaker does). For each pair the
// outcome of the reverse order comes along.
void forEveryOutcome(const std::function<void(const RlOutcome&, const RlOutcome* reverse)>& visit)
{
    const std::vector<RlSub> all = zirvel::vl::vlSubs();
    for (const RlSub& s : all)
        if (const RlOutcome d = rlDecompose(s); d.reacts)
            visit(d, nullptr);
    std::vector<RlSub> products;
    for (const RlSub& a : all)
        for (const RlSub& b : all) {
            const RlOutcome o = rlReact(a, b), back = rlReact(b, a);
            visit(o, &back);
            if (o.reacts)
                for (const RlTerm& t : o.products())
                    products.push_back(rlSubOfFormula(t.formula, t.tag));
        }
    for (const RlSub& p : products)
        for (const RlSub& b : all)
            if (const RlOutcome o = rlReact(p, b); o.reacts)
                visit(o, nullptr);
}

// Every pair gives an answer and both orders tell the same; every equation conserves every
// element, has whole coefficients in lowest terms and is made of neutral species; no compound
// that does not exist is shown.
TEST(RlEngine, EveryPairReactsSafelyAndConserves)
{
    const QStringList nonexistent{"AgOH", "Al2(CO3)3", "Fe2(CO3)3"};
    std::set<QString> seen;
    forEveryOutcome([&](const RlOutcome& o, const RlOutcome* back) {
        EXPECT_FALSE(o.kind.isEmpty());
        if (back) {
            EXPECT_EQ(o.reacts, back->reacts) << o.formulaEquation().toStdString();
            if (o.reacts) {
                EXPECT_EQ(canonical(o), canonical(*back));
            }
        }
        if (!o.reacts || !seen.insert(o.balancedEquation()).second)
            return;
        const std::string eq = o.balancedEquation().toStdString();
        EXPECT_TRUE(conserves(o)) << eq;
        EXPECT_EQ(gcdOf(o), 1) << eq;
        for (const auto* side : {&o.reactants(), &o.products()})
            for (const RlTerm& t : *side) {
                EXPECT_GE(t.coef, 1) << eq;
                EXPECT_TRUE(neutral(t.formula)) << t.formula.toStdString() << " in " << eq;
                EXPECT_FALSE(nonexistent.contains(t.formula)) << eq;
            }
    });
    EXPECT_GT(seen.size(), 300u);
    RecordProperty("equations", int(seen.size()));
}

// Debian's chemeq, counting atoms with its own parser, finds every one of those equations balanced.
TEST(RlEngine, EveryEquationAgreesWithChemeq)
{
    std::set<QString> equations;
    forEveryOutcome([&](const RlOutcome& o, const RlOutcome*) {
        if (o.reacts)
            equations.insert(zirvel::rl::test::chemeqEquation(o));
    });
    zirvel::rl::test::expectChemeqAgrees(equations);
}

// The neutrality check above is no formality: it refuses formulas written with wrong counts.
TEST(RlEngine, NeutralityCheckRefusesWrongFormulas)
{
    for (const char* good : {"Na[Al(OH)4]", "K2[Zn(OH)4]", "(NH4)2SO4", "Fe2(SO4)3", "FeCl2",
                             "HCH3COO", "NaClO", "Ag2O", "Cu(NO3)2", "CuI", "O2", "Fe3O4"})
        EXPECT_TRUE(neutral(QString::fromUtf8(good))) << good;
    for (const char* bad : {"NaSO4", "Na2[Al(OH)4]", "K[Zn(OH)4]", "AlCO3", "NH42SO4", "CaCl",
                            "Ag2OH", "Fe3Cl"})
        EXPECT_FALSE(neutral(QString::fromUtf8(bad))) << bad;
}

// The enthalpies a reaction note states, read from the note as the learner reads it, against the
// NBS tables (Wagman et al., 1982): slaked lime to quicklime and steam +109.2 kJ
// (−635.09 − 241.82 + 986.09), and ammonia's formation −46.1 kJ per mole of NH₃.
TEST(RlOutside, ReactionNotesStateTheHandbooksEnthalpies)
{
    const struct {
        RlOutcome outcome;
        double kJ;
    } cases[] = {
        {rlDecompose(sub("Ca(OH)2")), 109.2},
        {rlReact(sub("N2"), sub("H2")), -46.1},
    };
    const QRegularExpression stated(QString::fromUtf8("ΔH = ([+−-])([0-9.]+) кЖ"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome.note.toStdString());
        const QRegularExpressionMatch m = stated.match(c.outcome.note);
        ASSERT_TRUE(m.hasMatch());
        const double value = (m.captured(1) == u"+" ? 1 : -1) * m.captured(2).toDouble();
        EXPECT_NEAR(value, c.kJ, 0.05 * std::abs(c.kJ));
    }
}
