#include "app/features/bio_figures/bio_fig_dna.h"
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::vector<DpAmino> chain(std::initializer_list<DpAmino> a)
{
    return a;
}

std::string thrownBy(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "nothing thrown";
}

TEST(DpGenes, EachGeneTranslatesToItsProtein)
{
    using A = DpAmino;
    struct Case {
        const char* id;
        std::vector<DpAmino> aminos;
        int codonsRead;
    } cases[] = {
        {"example", chain({A::met, A::ala, A::glu, A::thr}), 5},
        {"hemoglobin", chain({A::met, A::thr, A::pro, A::glu, A::glu, A::lys}), 7},
        // The last two letters ЦЦ make no codon and are never read.
        {"three", chain({A::met, A::phe, A::gly, A::lys}), 5},
    };
    ASSERT_EQ(dpGenes().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DpGene& gene = dpGenes()[i];
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(gene.id, QLatin1String(cases[i].id));
        EXPECT_EQ(gene.protein(), (DpTranslation{cases[i].aminos, cases[i].codonsRead, true}));
    }
    EXPECT_EQ(dpChainText(dpGenes()[0].protein().aminos), s("Мет–Ала–Глу–Тре"));
    // The sickle-cell codon: the hemoglobin excerpt's codon labelled 6 is ГАГ.
    const DpGene& hb = dpGenes()[kDpGeneHemoglobin];
    EXPECT_EQ(hb.labels.value(3), s("6"));
    EXPECT_EQ(dpCodons(hb.coding).value(3), s("ГАГ"));
}

TEST(DpGenes, TranslationStartsAtTheFirstStartCodonAndStopsOrRunsOut)
{
    using A = DpAmino;
    struct Case {
        const char* name;
        const char* mrna;
        DpTranslation expected;
    } cases[] = {
        {"runs off the end, trailing Г unread", "АУГГЦУГ", {chain({A::met, A::ala}), 2, false}},
        {"no start codon", "ГГЦУУ", {}},
        {"empty", "", {}},
        {"start out of frame", "ГАУГУУУУАГ", {chain({A::met, A::phe}), 3, true}},
        {"stop right after start", "АУГУГА", {chain({A::met}), 2, true}},
        {"the first start wins, the rest is read as codons",
         "ЦАУГАААУГУАА",
         {chain({A::met, A::lys, A::cys}), 3, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dpTranslate(s(c.mrna)), c.expected) << c.name;
}

TEST(DpGenes, CodonHelpersAndNames)
{
    EXPECT_EQ(dpCodons(dpGenes()[kDpGeneThree].coding),
              (QStringList{s("АТГ"), s("ТТТ"), s("ГГЦ"), s("ААА"), s("ТАГ"), s("ЦЦ")}));
    EXPECT_TRUE(dpCodons(s("АУГ"), 5).isEmpty());
    EXPECT_TRUE(dpCodons(s("АУГ"), 3).isEmpty());
    EXPECT_EQ(dpAnticodon(s("ГАГ")), s("ЦУЦ"));
    EXPECT_EQ(dpAnticodon(s("УАА")), s("АУУ"));
    EXPECT_EQ(dpAnticodon(s("АУГ")), s("УАЦ"));
    EXPECT_EQ(dpAminoOf(s("УГА")), std::nullopt);
    EXPECT_EQ(dpAminoOf(s("АТГ")), std::nullopt);  // a DNA triplet is no codon
    EXPECT_EQ(dpAminoOf(s("АУГ")), DpAmino::met);
    EXPECT_EQ(dpMrnaFromCoding(s("АТГГЦТ")), s("АУГГЦУ"));

    const DpGene& example = dpGenes()[kDpGeneExample];
    const DpGene& hb = dpGenes()[kDpGeneHemoglobin];
    EXPECT_EQ(dpCodonName(hb, 3), s("6 дахь кодон"));
    EXPECT_EQ(dpCodonName(hb, 0), s("эхлэх кодон"));  // label "эхлэх" is no number
    EXPECT_EQ(dpCodonName(hb, 6), s("7-р кодон"));    // label "зогсох"
    EXPECT_EQ(dpCodonName(example, 0), s("эхлэх кодон"));
    EXPECT_EQ(dpCodonName(example, 2), s("3-р кодон"));
}

TEST(DpGenes, CodeTableHasSixtyFourCodonsThreeStopsAndTwentyAminoAcids)
{
    const auto& table = dpCodonTable();
    ASSERT_EQ(table.size(), 64u);
    std::set<QString> codons;
    std::set<int> aminos;
    QStringList stops;
    for (const DpCodonEntry& e : table) {
        codons.insert(e.codon);
        if (e.amino)
            aminos.insert(int(*e.amino));
        else
            stops << e.codon;
        EXPECT_EQ(dpIsStop(e.codon), !e.amino.has_value()) << e.codon.toStdString();
    }
    EXPECT_EQ(codons.size(), 64u);
    EXPECT_EQ(aminos.size(), 20u);
    EXPECT_EQ(stops, (QStringList{s("УАА"), s("УАГ"), s("УГА")}));
    // The table's own order: first base У, Ц, А, Г, then second × third in the same order.
    EXPECT_EQ(table[0].codon, s("УУУ"));
    EXPECT_EQ(table[1].codon, s("УУЦ"));
    EXPECT_EQ(table[4].codon, s("УЦУ"));
    EXPECT_EQ(table[35].codon, s("АУГ"));
    EXPECT_EQ(table[63].codon, s("ГГГ"));
    EXPECT_FALSE(dpIsStop(s("УА")));
}

TEST(DpBases, PairingRules)
{
    struct Case {
        const char* base;
        const char* dna;
        const char* rnaOfDna;
        const char* key;
    } cases[] = {
        {"А", "Т", "У", "a"},
        {"Т", "А", "А", "t"},
        {"Г", "Ц", "Ц", "g"},
        {"Ц", "Г", "Г", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(dpDnaPartner(s(c.base)), s(c.dna));
        EXPECT_EQ(dpRnaPartnerOfDna(s(c.base)), s(c.rnaOfDna));
        EXPECT_EQ(dpBaseKey(s(c.base)), QLatin1String(c.key));
    }
    EXPECT_EQ(dpBaseKey(s("У")), QStringLiteral("u"));
    EXPECT_EQ(dpRnaPartner(s("А")), s("У"));
    EXPECT_EQ(dpRnaPartner(s("У")), s("А"));
    EXPECT_EQ(dpRnaPartner(s("Г")), s("Ц"));

    EXPECT_EQ(dpComplement(s("ГАТЦЦАТГ")), s("ЦТАГГТАЦ"));
    EXPECT_EQ(dpComplement(QString()), QString());
    EXPECT_EQ(dpGenes()[kDpGeneExample].templateStrand(), s("ТАЦЦГАЦТТТГЦАТТ"));
}

TEST(DpBases, ProgrammingErrorsThrowWithTheOffendingText)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"DNA partner of U", [] { dpDnaPartner(s("У")); }, "not a DNA base: У"},
        {"RNA partner of DNA, Latin", [] { dpRnaPartnerOfDna(s("A")); }, "not a DNA base: A"},
        {"complement passes it on", [] { dpComplement(s("ГАУ")); }, "not a DNA base: У"},
        {"two letters", [] { dpDnaPartner(s("АТ")); }, "not a DNA base: АТ"},
        {"RNA partner of T", [] { dpRnaPartner(s("Т")); }, "not an RNA base: Т"},
        {"anticodon of a DNA triplet", [] { dpAnticodon(s("АТГ")); }, "not an RNA base: Т"},
        {"key of a Latin letter", [] { dpBaseKey(s("g")); }, "not a base: g"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrownBy(c.call), c.message) << c.name;
}

// Every strand the simulator itself feeds to the throwing rules goes through them cleanly, so
// none of their errors can reach a paint.
TEST(DpBases, EveryConstantStrandIsMadeOfItsOwnLetters)
{
    QStringList dna;
    for (const QString& strand : dpSampleStrands())
        dna << strand;
    for (const DpGene& gene : dpGenes())
        dna << gene.coding << gene.templateStrand();
    for (const QString& strand : dna) {
        SCOPED_TRACE(strand.toStdString());
        EXPECT_NO_THROW(dpComplement(strand));
        for (qsizetype i = 0; i < strand.size(); ++i) {
            EXPECT_NO_THROW(dpRnaPartnerOfDna(strand.mid(i, 1)));
            EXPECT_NO_THROW(dpBaseKey(strand.mid(i, 1)));
        }
        const QString mrna = dpMrnaFromCoding(strand);
        for (const QString& codon : dpCodons(mrna))
            if (codon.size() == 3)
                EXPECT_NO_THROW(dpAnticodon(codon));
    }
    for (const QString& base : dpPaletteBases())
        EXPECT_NO_THROW(dpBaseKey(base));
}

TEST(DpBases, ColoursSizesAndBonds)
{
    struct Case {
        const char* base;
        QRgb colour;
        QRgb ink;
        bool purine;
        int length;
        int bonds;
    } cases[] = {
        {"А", 0xFF4CAF6A, kDpInk, true, 36, 2},
        {"Т", 0xFFE9623B, kDpInk, false, 24, 2},
        {"Г", 0xFFF4C430, kDpInk, true, 36, 3},
        {"Ц", 0xFF3D84C6, 0xFFFFFFFF, false, 24, 3},
        {"У", 0xFF8E5CD4, 0xFFFFFFFF, false, 24, 2},
        // Anything else is grey with an ink label, a pyrimidine with two bonds, and never fails.
        {"A", kDpGrey, kDpInk, false, 24, 2},
        {"G", kDpGrey, kDpInk, false, 24, 2},
        {"", kDpGrey, kDpInk, false, 24, 2},
        {"АГ", kDpGrey, kDpInk, false, 24, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const QString b = s(c.base);
        EXPECT_EQ(dpBaseColor(b), c.colour);
        EXPECT_EQ(dpBaseInk(b), c.ink);
        EXPECT_EQ(dpIsPurine(b), c.purine);
        EXPECT_EQ(dpBaseLen(b), c.length);
        EXPECT_EQ(dpBondsOf(b), c.bonds);
    }
    // Every correct pair spans the same 60 units.
    for (const QString& b : dpDnaBases())
        EXPECT_EQ(dpBaseLen(b) + dpBaseLen(dpDnaPartner(b)), 60) << b.toStdString();
}

// The simulator and the biology figures draw the same four bases in the same colours.
TEST(DpBases, ColoursMatchTheBiologyFigures)
{
    for (const DnaBase base : {DnaBase::a, DnaBase::t, DnaBase::g, DnaBase::c}) {
        const DnaBaseInfo& info = dnaBaseInfo(base);
        SCOPED_TRACE(info.letter.toStdString());
        EXPECT_EQ(dpBaseColor(info.letter), info.color);
        EXPECT_EQ(dpDnaPartner(info.letter), dnaBaseInfo(info.partner).letter);
    }
}

TEST(DpAminos, TableOrderNamesAndBeadColours)
{
    ASSERT_EQ(dpAminos().size(), 20u);
    for (int i = 0; i < kDpAminoCount; ++i)
        EXPECT_EQ(dpAminoIndex(dpAminos()[size_t(i)]), i);
    EXPECT_EQ(dpAminoAbbr(DpAmino::ala), s("Ала"));
    EXPECT_EQ(dpAminoAbbr(DpAmino::met), s("Мет"));
    EXPECT_EQ(dpAminoAbbr(DpAmino::cys), s("Цис"));
    EXPECT_EQ(dpAminoFullName(DpAmino::glu), s("глутамины хүчил"));
    EXPECT_EQ(dpAminoKey(DpAmino::trp), QStringLiteral("trp"));
    // Index mod 10: alanine and leucine share a colour, methionine (12) takes the third one.
    EXPECT_EQ(dpAminoColor(DpAmino::ala), 0xFFF6B9A6u);
    EXPECT_EQ(dpAminoColor(DpAmino::leu), 0xFFF6B9A6u);
    EXPECT_EQ(dpAminoColor(DpAmino::met), 0xFFF8DFA0u);
    EXPECT_EQ(dpAminoColor(DpAmino::cys), 0xFFE6E2B8u);
    // The Cyrillic abbreviations are in alphabetical order, as the enumeration says.
    for (int i = 1; i < kDpAminoCount; ++i)
        EXPECT_LT(dpAminoAbbr(DpAmino(i - 1)), dpAminoAbbr(DpAmino(i))) << i;
}

}  // namespace
