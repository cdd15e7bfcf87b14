#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"

#include "../organic/org_test_print.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::on;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const OrgCompound& row(const char* id)
{
    const OrgCompound* c = onCompoundById(QString::fromLatin1(id));
    EXPECT_NE(c, nullptr) << id;
    return *c;
}

QStringList ids(const std::vector<const OrgCompound*>& rows)
{
    QStringList out;
    for (const OrgCompound* c : rows)
        out << c->id;
    return out;
}

struct ClassRules : ::testing::Test {
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

}  // namespace

TEST_F(ClassRules, CatalogueShapeAndFrozenFormulas)
{
    const auto& rows = onCompounds();
    ASSERT_EQ(rows.size(), 140u);
    std::vector<int> perClass;
    for (const QString& key : kOnClassOrder())
        perClass.push_back(int(onCompoundsOfClass(key).size()));
    EXPECT_EQ(perClass, (std::vector<int>{17, 8, 7, 9, 13, 16, 6, 9, 6, 13, 12, 6, 18}));
    // Grouped in class order: the class index never goes down along the rows.
    int last = 0;
    for (const OrgCompound& c : rows) {
        const int at = int(kOnClassOrder().indexOf(c.series));
        ASSERT_GE(at, last) << c.id.toStdString();
        last = at;
    }
    QStringList tail;
    for (size_t i = 135; i < 140; ++i)
        tail << rows[i].id;
    EXPECT_EQ(tail, (QStringList{"ar-benzoic-acid", "ar-benzaldehyde", "ar-acetophenone",
                                 "ar-salicylic-acid", "ar-aspirin"}));

    QSet<QString> seen;
    int noBp = 0, noMp = 0;
    std::map<QString, int> byFormula, byCondensed;
    for (const OrgCompound& c : rows) {
        EXPECT_FALSE(seen.contains(c.id)) << c.id.toStdString();
        seen.insert(c.id);
        const OrgMol* mol = onCatalogMol(c);
        ASSERT_NE(mol, nullptr) << c.id.toStdString();
        EXPECT_EQ(mol->molecularFormula(), c.formula) << c.id.toStdString();
        EXPECT_TRUE(c.state == s("хий") || c.state == s("шингэн") || c.state == s("хатуу"));
        noBp += !c.bp;
        noMp += !c.mp;
        ++byFormula[c.formula];
        ++byCondensed[c.condensed];
    }
    EXPECT_EQ(noBp, 6);
    EXPECT_EQ(noMp, 3);
    int shared = 0, inShared = 0;
    for (const auto& [f, n] : byFormula)
        if (n > 1) {
            ++shared;
            inShared += n;
        }
    EXPECT_EQ(shared, 28);
    EXPECT_EQ(inShared, 89);
    QStringList c4h10o;
    for (const OrgCompound& c : rows)
        if (c.formula == s("C₄H₁₀O"))
            c4h10o << c.series;
    EXPECT_EQ(c4h10o, (QStringList{s("спирт"), s("спирт"), s("спирт"), s("спирт"), s("энгийн эфир"),
                                   s("энгийн эфир"), s("энгийн эфир")}));
    int notUnique = 0;
    for (const OrgCompound& c : rows)
        notUnique += byCondensed[c.condensed] != 1 || c.condensed == c.formula;
    EXPECT_EQ(notUnique, 13);
    // Every written text lands on its row (an id that matches no row would drop it unseen).
    int withCommon = 0, withTexts = 0;
    for (const OrgCompound& c : rows) {
        withCommon += c.common.has_value();
        withTexts += !c.solubility.isEmpty() && !c.uses.isEmpty() && !c.fact.isEmpty();
        EXPECT_TRUE(!c.common || !c.common->isEmpty()) << c.id.toStdString();
    }
    EXPECT_EQ(withCommon, 85);
    EXPECT_EQ(withTexts, 140);
    EXPECT_EQ(row("acid-ethanoic").common, s("Цууны хүчил"));
    // The rows quoted word for word.
    EXPECT_EQ(row("alk-methane").common, s("Намгийн хий"));
    EXPECT_EQ(row("alk-22dm-propane").state, s("хий"));
    EXPECT_EQ(row("ar-aspirin").uses, s("Халуун бууруулах, өвчин намдаах эм"));
}

// A study note that quotes a temperature quotes the catalogue's own figure (as the note reads): the row's boiling or
// melting point, another row's it is compared with, or the 20 °C its state is given at. A
// temperature edited in the table and not in the note (or the other way round) fails here.
TEST_F(ClassRules, TemperaturesInTheNotesAreTheCataloguesOwn)
{
    const auto& rows = onCompounds();
    std::set<double> anyRow;
    for (const OrgCompound& c : rows)
        for (const auto& t : {c.bp, c.mp})
            if (t)
                anyRow.insert(*t);
    const QRegularExpression degrees(QStringLiteral("([−-]?\\d+(?:[.,]\\d+)?) °C"));
    int quoted = 0, own = 0;
    for (const OrgCompound& c : rows) {
        for (auto m = degrees.globalMatch(onFactText(c)); m.hasNext();) {
            QString figure = m.next().captured(1);
            const double t = figure.replace(QChar(0x2212), u'-').replace(u',', u'.').toDouble();
            ++quoted;
            own += t == c.bp || t == c.mp;
            EXPECT_TRUE(t == c.bp || t == c.mp || anyRow.count(t) || t == 20.0)
                << c.id.toStdString() << ": " << t;
        }
    }
    EXPECT_GE(quoted, 25);
    EXPECT_GE(own, 20);
}

TEST_F(ClassRules, ClassesAndFunctionalGroupsOfMolecules)
{
    struct Case {
        const char* smiles;
        const char* cls;
        QStringList groups;
    };
    const Case cases[] = {
        {"CCC", "алкан", {}},
        {"CC=C", "алкен", {}},
        {"CC#C", "алкин", {}},
        {"C1CCCCC1", "циклоалкан", {}},
        {"ClC=C", "галоген нэгдэл", {s("галоген нэгдэл")}},
        {"OC1CCCCC1", "спирт", {s("спирт")}},
        {"CCOCC", "энгийн эфир", {s("энгийн эфир")}},
        {"CC=O", "альдегид", {s("альдегид")}},
        {"CC(=O)C", "кетон", {s("кетон")}},
        {"CC(=O)O", "карбон хүчил", {s("карбон хүчил")}},
        {"CC(=O)OC", "нийлмэл эфир", {s("нийлмэл эфир")}},
        {"CNC", "амин", {s("амин")}},
        // Aromatic bonds decide before any group; the group list still names them.
        {"Oc1ccccc1", "арен", {s("спирт")}},
        {"CC(=O)Oc1ccccc1C(=O)O", "арен", {s("карбон хүчил"), s("нийлмэл эфир")}},
        // The nitro oxygens are single-neighbour oxygens outside any carbonyl: read as OH.
        {"[O-][N+](=O)c1ccccc1", "арен", {s("спирт")}},
        // A hydroxy acid: the acid claims its own oxygens, the other OH stays an alcohol.
        {"OCC(=O)O", "карбон хүчил", {s("карбон хүчил"), s("спирт")}},
        {"NCCCl", "амин", {s("амин"), s("галоген нэгдэл")}},
    };
    for (const Case& c : cases) {
        const OrgMol mol = org::orgParse(QString::fromLatin1(c.smiles));
        EXPECT_EQ(onClassOfMol(mol), s(c.cls)) << c.smiles;
        EXPECT_EQ(onFunctionalClassesOfMol(mol), c.groups) << c.smiles;
    }
    EXPECT_EQ(onClassOfMol(OrgMol()), s("алкан"));
}

TEST_F(ClassRules, GeneralFormulas)
{
    struct Case {
        const char* id;
        const char* formula;
    };
    const Case cases[] = {
        {"alk-2m-butane", "CₙH₂ₙ₊₂"},     {"ene-butene-2", "CₙH₂ₙ"},
        {"yne-propyne", "CₙH₂ₙ₋₂"},       {"cyc-me-hexane", "CₙH₂ₙ"},
        {"ar-toluene", "CₙH₂ₙ₋₆"},        {"ar-p-xylene", "CₙH₂ₙ₋₆"},
        {"ar-styrene", "C₆H₅–R"},         {"ar-phenol", "C₆H₅–R"},
        {"ar-salicylic-acid", "C₆H₄(R)(R′)"}, {"amn-methylamine", "R–NH₂"},
        {"amn-dimethylamine", "R₂NH"},    {"amn-trimethylamine", "R₃N"},
        {"hal-chloroethene", "R–X"},      {"est-ethyl-ethanoate", "R–COO–R′"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onGeneralFormulaOfCompound(row(c.id)), s(c.formula)) << c.id;
    EXPECT_EQ(onGeneralFormulaOf(s("алкан"), s("C₄H₈"), nullptr), QString());
    EXPECT_EQ(onGeneralFormulaOf(s("алкан"), s("C₄H₁₀"), nullptr), s("CₙH₂ₙ₊₂"));
    EXPECT_EQ(onGeneralFormulaOf(s("амин"), s("CH₅N"), nullptr), s("R–NH₂"));
    EXPECT_EQ(onGeneralFormulaOf(s("не анги"), s("CH₄"), nullptr), QString());
    const OrgMol hexane = org::orgParse("CCCCCC");
    EXPECT_EQ(onBenzeneSubstituents(hexane), -1);
    EXPECT_EQ(onGeneralFormulaOf(s("арен"), s("C₆H₁₄"), &hexane), QString());
    ASSERT_EQ(kOnAllGeneralFormulas().size(), 16);
    QStringList all = kOnAllGeneralFormulas();
    EXPECT_EQ(all.removeDuplicates(), 0);
}

TEST_F(ClassRules, FormulaTextsAndTemperatures)
{
    EXPECT_EQ(onParseFormula(s("C₆H₅Br")), (std::map<QString, int>{{"Br", 1}, {"C", 6}, {"H", 5}}));
    EXPECT_EQ(onParseFormula(s("CH₄")), (std::map<QString, int>{{"C", 1}, {"H", 4}}));
    // Counts of a repeated symbol add up; plain digits and other signs are skipped.
    EXPECT_EQ(onParseFormula(s("CH₃–CH₂–C₁₂ (x)")), (std::map<QString, int>{{"C", 14}, {"H", 5}}));
    EXPECT_EQ(onCarbonCount(s("H₂O")), 0);
    EXPECT_EQ(onDeg(78), s("78 °C"));
    EXPECT_EQ(onDeg(-0.5), s("-0,5 °C"));
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(onDeg(-0.5), s("-0.5 °C"));
    EXPECT_EQ(onDeg(78.37), s("78.4 °C"));
    EXPECT_EQ(onNum(-164.0), s("-164"));
    EXPECT_EQ(onNum(78.37), s("78.4"));
    // A value that rounds to a whole number at one decimal still shows its decimal.
    EXPECT_EQ(onNum(99.96), s("100.0"));
}

TEST_F(ClassRules, SeriesTablesOverTheCatalogue)
{
    struct Case {
        const char* key;
        QStringList ids;
    };
    const Case cases[] = {
        {"алкан|", {"alk-methane", "alk-ethane", "alk-propane", "alk-butane", "alk-pentane",
                    "alk-hexane", "alk-heptane", "alk-octane", "alk-nonane", "alk-decane"}},
        {"алкен|", {"ene-ethene", "ene-propene", "ene-butene-1", "ene-pentene-1", "ene-hexene-1"}},
        {"алкин|", {"yne-ethyne", "yne-propyne", "yne-butyne-1", "yne-pentyne-1", "yne-hexyne-1"}},
        {"циклоалкан|", {"cyc-propane", "cyc-butane", "cyc-pentane", "cyc-hexane", "cyc-heptane"}},
        {"галоген нэгдэл|Cl", {"hal-chloromethane", "hal-chloroethane", "hal-1-chloropropane"}},
        {"галоген нэгдэл|Br", {"hal-bromoethane", "hal-1-bromopropane"}},
        {"галоген нэгдэл|I", {"hal-iodomethane"}},
        {"спирт|O", {"ol-methanol", "ol-ethanol", "ol-propan-1-ol", "ol-butan-1-ol", "ol-pentan-1-ol",
                     "ol-hexan-1-ol"}},
        {"энгийн эфир|O", {"eth-methoxymethane", "eth-methoxyethane", "eth-ethoxyethane",
                           "eth-1-ethoxybutane"}},
        {"альдегид|O", {"ald-methanal", "ald-ethanal", "ald-propanal", "ald-butanal", "ald-pentanal",
                        "ald-hexanal"}},
        {"кетон|O", {"ket-propanone", "ket-butanone", "ket-pentan-2-one", "ket-hexan-2-one"}},
        {"карбон хүчил|OO", {"acid-methanoic", "acid-ethanoic", "acid-propanoic", "acid-butanoic",
                             "acid-pentanoic", "acid-hexanoic"}},
        {"нийлмэл эфир|OO", {"est-methyl-methanoate", "est-ethyl-methanoate", "est-propyl-methanoate",
                             "est-propyl-ethanoate", "est-butyl-ethanoate", "est-pentyl-butanoate"}},
        {"амин|N", {"amn-methylamine", "amn-ethylamine", "amn-propylamine"}},
        {"арен|", {"ar-benzene", "ar-toluene", "ar-ethylbenzene"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(onSeriesFor(s(c.key))), c.ids) << c.key;
    EXPECT_TRUE(onSeriesFor(s("амин|")).empty());

    EXPECT_EQ(onDefaultSeriesKey(s("галоген нэгдэл")), s("галоген нэгдэл|Cl"));
    EXPECT_EQ(onDefaultSeriesKey(s("спирт")), s("спирт|O"));
    EXPECT_EQ(onDefaultSeriesKey(s("ямар нэг")), std::nullopt);
    // Members of a series key that lose their carbon count to an earlier row.
    EXPECT_EQ(onSeriesKey(row("eth-1-methoxypropane")), s("энгийн эфир|O"));
    EXPECT_EQ(onSeriesKey(row("acid-propenoic")), s("карбон хүчил|OO"));
    // Branched, inner or second groups keep a row out of any series.
    for (const char* id : {"alk-2m-butane", "ene-butene-2", "ol-propan-2-ol", "ol-ethane-diol",
                           "ket-pentan-3-one", "ar-styrene", "ar-o-xylene", "cyc-me-hexane",
                           "amn-dimethylamine", "hal-12-dichloroethane", "ar-nitrobenzene"})
        EXPECT_EQ(onSeriesKey(row(id)), std::nullopt) << id;
}

TEST_F(ClassRules, BoilingPointChartWindow)
{
    const OnBpSeries decane = onBpSeries(row("alk-decane"));
    EXPECT_TRUE(decane.inSeries);
    ASSERT_EQ(decane.compounds.size(), 8u);
    EXPECT_EQ(decane.compounds.front()->id, "alk-propane");
    EXPECT_EQ(decane.compounds.back()->id, "alk-decane");
    const OnBpSeries hexane = onBpSeries(row("alk-hexane"));
    EXPECT_TRUE(hexane.inSeries);
    EXPECT_EQ(hexane.compounds.front()->id, "alk-methane");
    EXPECT_EQ(hexane.compounds.back()->id, "alk-octane");
    // A branched alkane shows the default series from its start, not as a member.
    const OnBpSeries branched = onBpSeries(row("alk-2m-pentane"));
    EXPECT_FALSE(branched.inSeries);
    EXPECT_EQ(branched.compounds.front()->id, "alk-methane");
    // A class whose default series has a single member gives no chart.
    OrgCompound stranger = row("hal-iodomethane");
    stranger.id = QStringLiteral("not-in-catalogue");
    stranger.series = QStringLiteral("none");
    EXPECT_FALSE(onBpSeries(stranger).inSeries);
    EXPECT_TRUE(onBpSeries(stranger).compounds.empty());
    // A diacid without a boiling point falls back to the acid series but is no member.
    const OnBpSeries diacid = onBpSeries(row("acid-ethanedioic"));
    EXPECT_FALSE(diacid.inSeries);
    EXPECT_EQ(diacid.compounds.size(), 6u);
}

TEST_F(ClassRules, BoilingPointEstimates)
{
    struct Case {
        const char* cls;
        const char* smiles;
        double bp;
        const char* basis;
    };
    const Case cases[] = {
        {"алкан", "CCCC", -1, "бутан (-0,5 °C)-ын жинхэнэ утга"},
        {"спирт", "CCCCCCCCO", 207, "гексан-1-ол (157 °C)-аас CH₂ тутамд ±25 °C"},
        // No own series: the default series of the class.
        {"алкан", "CCC(C)C", 36, "пентан (36 °C)-ын жинхэнэ утга"},
        {"кетон", "CCC(=O)CC", 102, "пентан-2-он (102 °C)-ын жинхэнэ утга"},
        // 2-methyl-1-chloropropane lies between C3 and nothing: nearest is 1-chloropropane.
        {"галоген нэгдэл", "ClCC(C)C", 72, "1-хлорпропан (47 °C)-аас CH₂ тутамд ±25 °C"},
        // Esters hold counts 2–6 and 9: seven carbons sit one from 6 and two from 9.
        {"нийлмэл эфир", "CCCCC(=O)OCC", 151, "бутилэтаноат (126 °C)-аас CH₂ тутамд ±25 °C"},
    };
    for (const Case& c : cases) {
        const OrgMol mol = org::orgParse(QString::fromLatin1(c.smiles));
        const OnBpEstimate e = onEstimateBp(s(c.cls), onCarbonCount(mol.molecularFormula()), mol);
        EXPECT_EQ(e.bp, c.bp) << c.smiles;
        EXPECT_EQ(e.basis, s(c.basis)) << c.smiles;
    }
    // Exactly between two members the smaller carbon count wins: ethers hold 4 and 6, so 5 takes
    // ethoxyethane (34.6 °C) + 25.
    const OrgMol ether5 = org::orgParse("CCCOCC");
    EXPECT_EQ(onEstimateBp(s("энгийн эфир"), 5, ether5).bp, 60);
    const OnBpEstimate none = onEstimateBp(s("ангигүй"), 3, ether5);
    EXPECT_EQ(none.bp, std::nullopt);
    EXPECT_TRUE(none.basis.isEmpty());
}
