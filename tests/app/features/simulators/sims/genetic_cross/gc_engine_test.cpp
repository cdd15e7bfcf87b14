#include "app/core/json/json_text.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"
#include "support/test_env.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace zirvel;

const GcGene& builtIn(const char* id)
{
    const GcGene* g = gcGeneById(QString::fromLatin1(id));
    EXPECT_NE(g, nullptr) << id;
    return *g;
}

GcGenotype gt(const GcGene& gene, const QString& text)
{
    const auto g = gcParseGenotype(gene, text);
    EXPECT_TRUE(g.has_value()) << text.toStdString();
    return g.value_or(GcGenotype{});
}

GcGene sexGene()
{
    return *GcGene::fromJson(boost::json::parse(R"({"alleles": {"": ""}, "linkage": "x"})"));
}

QStringList notations(const GcGene& gene, const std::vector<GcGenotype>& list)
{
    QStringList out;
    for (const GcGenotype& g : list)
        out << g.notation(gene);
    return out;
}

TEST(GcEngine, ParsesGenotypesAndWritesTheirOneForm)
{
    struct Row {
        const char* name;
        GcGene gene;
        QString text;
        std::optional<QString> written;  // none: not a genotype
        std::optional<GcSex> sex = std::nullopt;
    };
    const GcGene pea = builtIn("pea-color");
    const GcGene abo = builtIn("human-abo");
    const GcGene rabbit = builtIn("rabbit");
    const GcGene vision = builtIn("human-colour-vision");
    const std::vector<Row> rows = {
        {"recessive first", pea, "yY", "Yy"},
        {"homozygote", pea, "YY", "YY"},
        {"three alleles", pea, "Yyy", std::nullopt},
        {"one allele", pea, "Y", std::nullopt},
        {"empty", pea, "", std::nullopt},
        {"longest symbol first", abo, "IAi", "IAi"},
        {"two-letter recessive", rabbit, "chc", "chc"},
        {"greedy c then ch", rabbit, "cch", "chc"},
        {"female in rank order", vision, "XbXB", "XBXb", GcSex::female},
        {"male", vision, " XBY ", "XBY", GcSex::male},
        {"no allele between X and Y", vision, "XY", std::nullopt},
        {"three X", vision, "XBXbXB", std::nullopt},
        {"no leading X", vision, "BXb", std::nullopt},
        {"sex gene female", sexGene(), "XX", "XX", GcSex::female},
        {"sex gene male", sexGene(), "XY", "XY", GcSex::male},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto g = gcParseGenotype(r.gene, r.text);
        ASSERT_EQ(g.has_value(), r.written.has_value());
        if (!g)
            continue;
        EXPECT_EQ(g->notation(r.gene), *r.written);
        EXPECT_EQ(g->sex, r.sex);
    }
    const GcGenotype iai = gt(abo, "IAi");
    EXPECT_EQ(iai.first, "IA");
    EXPECT_EQ(iai.second, "i");
}

TEST(GcEngine, PhenotypesAndCarriers)
{
    test_support::TestEnv env;
    const GcGene& abo = builtIn("human-abo");
    const GcGene& mirabilis = builtIn("mirabilis");
    const GcGene& rabbit = builtIn("rabbit");
    const GcGene& fly = builtIn("fly-eye");
    EXPECT_EQ(gcPhenotype(abo, gt(abo, "IAIB")), "AB бүлэг");
    EXPECT_EQ(gcPhenotype(abo, gt(abo, "IAi")), "A бүлэг");
    EXPECT_EQ(gcPhenotype(mirabilis, gt(mirabilis, "CRCW")), "ягаан");
    EXPECT_EQ(gcPhenotype(rabbit, gt(rabbit, "Cch")), "хар саарал");
    EXPECT_EQ(gcPhenotype(fly, gt(fly, "XrY")), "цагаан");

    const GcGene& vision = builtIn("human-colour-vision");
    const GcGene& albinism = builtIn("human-albinism");
    EXPECT_TRUE(gcIsCarrier(vision, gt(vision, "XBXb")));
    EXPECT_TRUE(gcIsCarrier(albinism, gt(albinism, "Aa")));
    EXPECT_FALSE(gcIsCarrier(vision, gt(vision, "XbY")));
    EXPECT_FALSE(gcIsCarrier(vision, gt(vision, "XBXB")));
    EXPECT_FALSE(gcIsCarrier(albinism, gt(albinism, "AA")));
    EXPECT_FALSE(gcIsCarrier(builtIn("pea-color"), gt(builtIn("pea-color"), "Yy")));
}

TEST(GcEngine, CrossesCountClassesAndGenotypesInTheirOrder)
{
    const GcGene& abo = builtIn("human-abo");
    const GcCross blood(abo, gt(abo, "IAi"), gt(abo, "IBi"));
    QStringList classes;
    for (const auto& [c, n] : blood.classCounts())
        classes << QStringLiteral("%1 %2").arg(c.phenotype).arg(n);
    EXPECT_EQ(classes, QStringList({"A бүлэг 1", "B бүлэг 1", "AB бүлэг 1", "O бүлэг 1"}));
    QStringList genotypes;
    for (const auto& [g, n] : blood.genotypeCounts())
        genotypes << QStringLiteral("%1 %2").arg(g.notation(abo)).arg(n);
    EXPECT_EQ(genotypes, QStringList({"IAIB 1", "IAi 1", "IBi 1", "ii 1"}));

    const GcGene& fly = builtIn("fly-eye");
    const GcCross eyes(fly, gt(fly, "XRXR"), gt(fly, "XrY"));
    const auto grid = eyes.grid();
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(notations(fly, grid[0]), QStringList({"XRXr", "XRY"}));
    EXPECT_EQ(notations(fly, grid[1]), QStringList({"XRXr", "XRY"}));
    const auto flyClasses = eyes.classCounts();
    ASSERT_EQ(flyClasses.size(), 2u);
    EXPECT_EQ(flyClasses[0], std::pair(GcClass{GcSex::female, "улаан"}, 2));
    EXPECT_EQ(flyClasses[1], std::pair(GcClass{GcSex::male, "улаан"}, 2));
}

TEST(GcEngine, GenotypeOptionsGoByPhenotypeOrder)
{
    EXPECT_EQ(notations(builtIn("human-abo"), gcGenotypeOptions(builtIn("human-abo"), GcSex::female)),
              QStringList({"IAIA", "IAi", "IBIB", "IBi", "IAIB", "ii"}));
    EXPECT_EQ(notations(builtIn("mirabilis"), gcGenotypeOptions(builtIn("mirabilis"), GcSex::male)),
              QStringList({"CRCR", "CRCW", "CWCW"}));
    EXPECT_EQ(notations(builtIn("rabbit"), gcGenotypeOptions(builtIn("rabbit"), GcSex::female)),
              QStringList({"CC", "Cch", "Cc", "chch", "chc", "cc"}));
    EXPECT_EQ(notations(builtIn("fly-eye"), gcGenotypeOptions(builtIn("fly-eye"), GcSex::male)),
              QStringList({"XRY", "XrY"}));
}

TEST(GcEngine, ReducesRatiosByTheirCommonDivisor)
{
    EXPECT_EQ(gcReduce({250, 500, 250}), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(gcReduce({2, 0, 2}), std::vector<int>({1, 0, 1}));
    EXPECT_EQ(gcReduce({3, 1}), std::vector<int>({3, 1}));
    EXPECT_EQ(gcReduce({0, 0}), std::vector<int>({0, 0}));
}

TEST(GcEngine, RefusesWhatCannotBe)
{
    const GcGene& fly = builtIn("fly-eye");
    const auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const GcArgumentError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { GcCross(fly, gt(fly, "XRY"), gt(fly, "XrY")); }),
              "X-тэй холбоотой генд эх XX, эцэг XY байна");
    EXPECT_EQ(message([&] { GcCross(fly, gt(fly, "XRXr"), gt(fly, "XrXr")); }),
              "X-тэй холбоотой генд эх XX, эцэг XY байна");
    EXPECT_EQ(message([&] { GcGenotype::pair(fly, "R", "Q"); }), "«Q» аллель «fly-eye» генд байхгүй");
    EXPECT_EQ(message([&] { gcFertilise(fly, GcGamete{}, GcGamete{"R"}); }),
              "өндгөн эс Y-тэй байж болохгүй");
    const GcGene& pea = builtIn("pea-color");
    EXPECT_NO_THROW(GcCross(pea, gt(pea, "YY"), gt(pea, "yy")));
}

TEST(GcEngine, ReadsGenesFromJsonInDocumentOrder)
{
    test_support::TestEnv env;
    const auto read = [](const char* text) { return GcGene::fromJson(boost::json::parse(text)); };
    const auto rabbit = read(R"({"alleles": {"C": "хар", "ch": "гималайн", "c": "цагаан"},
                                 "dominance": "multiple", "symbol": "coat", "trait": 3})");
    ASSERT_TRUE(rabbit);
    EXPECT_EQ(rabbit->alleles, QStringList({"C", "ch", "c"}));
    EXPECT_LT(rabbit->rankOf("C"), rabbit->rankOf("ch"));
    EXPECT_LT(rabbit->rankOf("ch"), rabbit->rankOf("c"));
    EXPECT_EQ(rabbit->dominance, GcDominance::series);
    EXPECT_EQ(rabbit->id, "coat");
    EXPECT_EQ(rabbit->trait, "");
    EXPECT_EQ(rabbit->note, "");
    EXPECT_EQ(gcOrganismOf(*rabbit).id, "horse");

    const auto pink = read(R"({"alleles": {"CR": "улаан", "CW": "цагаан"},
                               "heterozygote": "ягаан", "id": 7, "carrier": ["x"]})");
    ASSERT_TRUE(pink);
    EXPECT_EQ(pink->phenotypes, QStringList({"улаан", "ягаан", "цагаан"}));
    EXPECT_EQ(pink->id, "CR");
    EXPECT_FALSE(pink->carrier);
    EXPECT_EQ(pink->linkage, GcLinkage::autosomal);

    for (const char* bad : {R"({"alleles": {}})", R"({"alleles": {"A": 1}})", R"({"alleles": []})",
                            R"({"trait": "x"})", "[1]"})
        EXPECT_FALSE(read(bad)) << bad;
}

TEST(GcEngine, OrganismsHoldTheirOwnGeneRecords)
{
    test_support::TestEnv env;
    EXPECT_EQ(gcOrganismOf(builtIn("human-albinism")).id, "human");
    EXPECT_EQ(gcOrganismOf(builtIn("pea-shape")).id, "pea");
    const GcOrganism horse = gcOrganismOf(builtIn("horse-chestnut"));
    EXPECT_EQ(horse.id, "horse");
    EXPECT_EQ(horse.name, "Адуу");
    EXPECT_EQ(horse.youngWord, "унага");
    const GcGene copy = builtIn("fly-eye");
    EXPECT_EQ(gcOrganismOf(copy).id, "fly");
}

// Worked out apart from the engine: the four equally likely egg × sperm pairs, each offspring's
// phenotype by the first allele in rank order unless the gene names the pair.
std::map<std::pair<int, QString>, int> expectedClasses(const GcGene& gene, const GcGenotype& mom,
                                                       const GcGenotype& dad)
{
    std::map<std::pair<int, QString>, int> out;
    const QStringList eggs = {mom.first, mom.second.value_or(QString())};
    const QList<std::optional<QString>> sperms = {dad.first, dad.second};
    for (const QString& egg : eggs) {
        for (const auto& sperm : sperms) {
            int sex = -1;
            QString phenotype;
            if (gene.xLinked())
                sex = sperm ? 0 : 1;
            if (!sperm) {
                phenotype = gene.traitOf(egg);
            } else {
                const bool eggFirst = gene.alleles.indexOf(egg) <= gene.alleles.indexOf(*sperm);
                const QString a = eggFirst ? egg : *sperm;
                const QString b = eggFirst ? *sperm : egg;
                phenotype = gene.heterozygoteOf(a + b).value_or(gene.traitOf(a));
            }
            ++out[{sex, phenotype}];
        }
    }
    return out;
}

std::map<QString, int> expectedGenotypes(const GcGene& gene, const GcGenotype& mom,
                                         const GcGenotype& dad)
{
    std::map<QString, int> out;
    for (const QString& egg : {mom.first, mom.second.value_or(QString())}) {
        for (const auto& sperm : QList<std::optional<QString>>{dad.first, dad.second}) {
            QString written;
            if (!sperm) {
                written = "X" + egg + "Y";
            } else {
                const bool eggFirst = gene.alleles.indexOf(egg) <= gene.alleles.indexOf(*sperm);
                const QString a = eggFirst ? egg : *sperm;
                const QString b = eggFirst ? *sperm : egg;
                written = gene.xLinked() ? QString("X" + a + "X" + b) : QString(a + b);
            }
            ++out[written];
        }
    }
    return out;
}

TEST(GcEngine, EveryBuiltInCrossAgreesWithCountingByHand)
{
    for (const GcGene& gene : gcGenes()) {
        const auto moms = gcGenotypeOptions(gene, GcSex::female);
        const auto dads = gcGenotypeOptions(gene, GcSex::male);
        for (const GcGenotype& mom : moms) {
            for (const GcGenotype& dad : dads) {
                SCOPED_TRACE(QString(gene.id + " " + mom.notation(gene) + " × " + dad.notation(gene))
                                 .toStdString());
                const GcCross cross(gene, mom, dad);
                std::map<std::pair<int, QString>, int> classes;
                for (const auto& [c, n] : cross.classCounts())
                    classes[{c.sex ? int(*c.sex) : -1, c.phenotype}] += n;
                EXPECT_EQ(classes, expectedClasses(gene, mom, dad));
                std::map<QString, int> genotypes;
                for (const auto& [g, n] : cross.genotypeCounts())
                    genotypes[g.notation(gene)] += n;
                EXPECT_EQ(genotypes, expectedGenotypes(gene, mom, dad));
            }
        }
    }
}

std::vector<int> counts(const GcCounts<GcClass>& list)
{
    std::vector<int> out;
    for (const auto& entry : list)
        out.push_back(entry.second);
    return out;
}

std::vector<int> counts(const GcCounts<GcGenotype>& list)
{
    std::vector<int> out;
    for (const auto& entry : list)
        out.push_back(entry.second);
    return out;
}

TEST(GcEngine, TextbookRatios)
{
    const GcGene& pea = builtIn("pea-color");
    const GcCross f2(pea, gt(pea, "Yy"), gt(pea, "Yy"));
    EXPECT_EQ(gcReduce(counts(f2.classCounts())), std::vector<int>({3, 1}));
    EXPECT_EQ(gcReduce(counts(f2.genotypeCounts())), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(gcReduce(counts(GcCross(pea, gt(pea, "Yy"), gt(pea, "yy")).classCounts())),
              std::vector<int>({1, 1}));
    const GcGene& mirabilis = builtIn("mirabilis");
    EXPECT_EQ(gcReduce(counts(GcCross(mirabilis, gt(mirabilis, "CRCW"), gt(mirabilis, "CRCW"))
                                  .classCounts())),
              std::vector<int>({1, 2, 1}));
    const GcGene& abo = builtIn("human-abo");
    EXPECT_EQ(gcReduce(counts(GcCross(abo, gt(abo, "IAi"), gt(abo, "IBi")).classCounts())),
              std::vector<int>({1, 1, 1, 1}));

    const GcGene& vision = builtIn("human-colour-vision");
    const GcCross family(vision, gt(vision, "XBXb"), gt(vision, "XBY"));
    int daughters = 0, carriers = 0;
    std::map<QString, int> sons;
    for (const GcGenotype& child : family.cells()) {
        if (child.sex == GcSex::female) {
            ++daughters;
            EXPECT_EQ(gcPhenotype(vision, child), "хэвийн");
            carriers += gcIsCarrier(vision, child);
        } else {
            ++sons[gcPhenotype(vision, child)];
        }
    }
    EXPECT_EQ(daughters, 2);
    EXPECT_EQ(carriers, 1);
    EXPECT_EQ(sons, (std::map<QString, int>{{"гажигтай", 1}, {"хэвийн", 1}}));

    // Two independent genes: the dihybrid classes are the products of the two crosses.
    const GcGene& shape = builtIn("pea-shape");
    const auto colour = counts(f2.classCounts());
    const auto form = counts(GcCross(shape, gt(shape, "Rr"), gt(shape, "Rr")).classCounts());
    std::vector<int> dihybrid;
    for (int c : colour)
        for (int f : form)
            dihybrid.push_back(c * f);
    EXPECT_EQ(gcReduce(dihybrid), std::vector<int>({9, 3, 3, 1}));
}

TEST(GcEngine, PairsOfChromosomesGiveTwoToThePowerGameteKinds)
{
    // Each heterozygous pair gives one of two gametes, independently of the others.
    const GcGene& pea = builtIn("pea-color");
    for (int n = 1; n <= 4; ++n) {
        std::set<QString> kinds;
        for (int mask = 0; mask < (1 << n); ++mask) {
            QString key;
            for (int pair = 0; pair < n; ++pair)
                key += *gcGametes(gt(pea, "Yy"))[size_t((mask >> pair) & 1)].allele +
                       QString::number(pair);
            kinds.insert(key);
        }
        EXPECT_EQ(int(kinds.size()), 1 << n) << n;
    }
}

TEST(GcEngine, SeededDrawsFollowThreeToOne)
{
    const GcGene& pea = builtIn("pea-color");
    GcBrood brood(GcCross(pea, gt(pea, "Yy"), gt(pea, "Yy")), 20261218);
    const int n = 100000;
    int yellow = 0;
    for (int i = 0; i < n; ++i)
        yellow += gcPhenotype(pea, brood.drawOne()) == u"шар";
    const double e1 = n * 0.75, e2 = n * 0.25;
    const double chi = (yellow - e1) * (yellow - e1) / e1 +
                       ((n - yellow) - e2) * ((n - yellow) - e2) / e2;
    EXPECT_LT(chi, 10.83);

    GcBrood again(GcCross(pea, gt(pea, "Yy"), gt(pea, "Yy")), 20261218);
    GcBrood same(GcCross(pea, gt(pea, "Yy"), gt(pea, "Yy")), 20261218);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(again.drawOne(), same.drawOne());
}

TEST(GcEngine, TestCrossDrawsThePartnerAsMother)
{
    const GcGene& cattle = builtIn("cattle-polled");
    GcTestCross test({"cattle", "Үхэр", cattle, {}, {}, {}, {}}, true, 31);
    EXPECT_EQ(test.hidden().notation(cattle), "Mm");
    EXPECT_EQ(test.partner().notation(cattle), "mm");
    platform::app::ScriptedRandom script({0.0, 0.9});
    // Partner's first gamete (m), the hidden father's second (m).
    EXPECT_EQ(gcDrawOffspring(script, cattle, test.partner(), test.hidden()).notation(cattle), "mm");
    EXPECT_EQ(script.draws(), 2);
}

}  // namespace
