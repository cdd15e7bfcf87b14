#include "app/features/activities/content/genetics/genetics_cross_checks.h"
#include "support/test_env.h"

#include <algorithm>
#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::biokit;

GxDef def(const char* text)
{
    return GxDef::tryParse(boost::json::parse(text).as_object()).value();
}

GxSlots slots(std::initializer_list<const char*> texts)
{
    GxSlots out;
    for (const char* t : texts)
        out.push_back(t ? std::optional(QString::fromUtf8(t)) : std::nullopt);
    return out;
}

const GxDef& aaTimesAa()
{
    static const GxDef s = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": {"alleles": {"A": "бор", "a": "цагаан"}}, "mother": "Aa", "father": "aa"})");
    return s;
}

TEST(GxChecks, ParentsAndGametes)
{
    test_support::TestEnv env;
    const GxCrossDef& cross = aaTimesAa().crosses[0];
    EXPECT_TRUE(gxCheckParents(cross, slots({"Aa", "aa"})).correct);
    const auto swapped = gxCheckParents(cross, slots({"aa", "Aa"}));
    EXPECT_TRUE(swapped.complete);
    EXPECT_EQ(swapped.wrong, (std::set<int>{0, 1}));

    struct Row {
        const char* name;
        GxSlots given;
        bool complete;
        std::set<int> wrong;
    };
    const std::vector<Row> rows = {
        {"either order on a side", slots({"a", "A", "a", "a"}), true, {}},
        {"a gamete used twice", slots({"A", "A", "a", "a"}), true, {1}},
        {"an empty slot", slots({"A", nullptr, "a", "a"}), false, {1}},
        {"a whole genotype", slots({"A", "a", "Aa", "a"}), true, {2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto result = gxCheckGametes(cross, r.given);
        EXPECT_EQ(result.complete, r.complete);
        EXPECT_EQ(result.wrong, r.wrong);
        EXPECT_EQ(result.correct, r.complete && r.wrong.empty());
    }

    const GxDef fly = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "fly-eye", "mother": "XRXr", "father": "XrY"})");
    EXPECT_TRUE(gxCheckGametes(fly.crosses[0], slots({"Xr", "XR", "Y", "Xr"})).correct);
}

TEST(GxChecks, GridIsJudgedAgainstItsHeaders)
{
    test_support::TestEnv env;
    const GcGene& gene = aaTimesAa().crosses[0].gene.gene;
    EXPECT_TRUE(gxCheckGrid(gene, {"A", "a"}, {"a", "a"}, slots({"Aa", "Aa", "aa", "aa"})).correct);
    EXPECT_EQ(gxCheckGrid(gene, {"A", "a"}, {"a", "a"}, slots({"aA", "Aa", "aa", "aa"})).wrong,
              std::set<int>{0});
    // A header that is no gamete spoils its whole row.
    EXPECT_EQ(gxCheckGrid(gene, {"Aa", "a"}, {"a", "a"}, slots({"Aa", "Aa", "aa", "aa"})).wrong,
              (std::set<int>{0, 1}));
    const GcGene& fly = *gcGeneById("fly-eye");
    EXPECT_TRUE(gxCheckGrid(fly, {"XR", "Xr"}, {"Xr", "Y"}, slots({"XRXr", "XRY", "XrXr", "XrY"})).correct);
    EXPECT_EQ(gxCellNotation(fly, "Y", "XR"), std::nullopt);
}

TEST(GxChecks, RatiosAcceptAnyProportionalEntries)
{
    test_support::TestEnv env;
    const GxDef f2 = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "pea-color", "mother": "Yy", "father": "Yy",
        "ask": ["grid", "genotypeRatio", "phenotypeRatio",
                {"percent": {"phenotype": "ногоон"}, "label": "Ногоон %"}]})");
    const GxCrossDef& cross = f2.crosses[0];
    const auto rows = f2.ratioRows(0);
    struct Row {
        const char* name;
        GxSlots given;
        bool complete;
        std::set<int> wrong;
    };
    const std::vector<Row> table = {
        {"counts", slots({"1", "2", "1", "3", "1", "25"}), true, {}},
        {"percents", slots({"25", "50", "25", "75", "25", "25,04"}), true, {}},
        {"fractions with a comma", slots({"0,25", "0,5", "0,25", "3", "1", "25"}), true, {}},
        {"zero where a class exists", slots({"1", "2", "1", "3", "0", "25"}), true, {3, 4}},
        {"share off by more than 0.05", slots({"1", "2", "1", "3", "1", "25,06"}), true, {5}},
        {"unreadable", slots({"1", "-", "1", "3", "1", "25"}), false, {0, 1, 2}},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.name);
        const auto result = gxCheckRatios(cross, rows, r.given);
        EXPECT_EQ(result.complete, r.complete);
        EXPECT_EQ(result.wrong, r.wrong);
    }
    EXPECT_TRUE(gxProportional({4}, {7.0}));
    EXPECT_FALSE(gxProportional({4}, {0.0}));
}

TEST(GxChecks, CountAndBuild)
{
    EXPECT_TRUE(gxCheckCount({2, 3}, slots({"4", "8"})).correct);
    EXPECT_TRUE(gxCheckCount({2}, slots({"4,0"})).correct);
    EXPECT_EQ(gxCheckCount({2, 3}, slots({"4", "6"})).wrong, std::set<int>{1});
    EXPECT_FALSE(gxCheckCount({2}, slots({"-"})).complete);
    EXPECT_FALSE(gxCheckCount({2}, slots({nullptr})).complete);
    EXPECT_TRUE(gxCheckCount({20}, slots({"1048576"})).correct);

    const GxChrom m{0, false}, p{0, true};
    EXPECT_TRUE(gxCheckBuild({{m}, {p}}, 1).ok);
    const auto repeat = gxCheckBuild({{m}, {m}}, 1);
    EXPECT_FALSE(repeat.ok);
    EXPECT_EQ(repeat.wrong, std::set<int>{1});
    EXPECT_EQ(gxCheckBuild({{m, p}, {p}}, 1).wrong, std::set<int>{0});
    const GxChrom m1{1, false}, p1{1, true};
    EXPECT_TRUE(gxCheckBuild({{m, m1}, {m, p1}, {p1, p}, {p, m1}}, 2).ok);
    EXPECT_FALSE(gxCheckBuild({{m, m1}, {m, p1}, {p1, p}}, 2).ok);
    EXPECT_EQ(gxCheckBuild({{m1, p1}}, 2).wrong, std::set<int>{0});
}

TEST(GxChecks, RatioTexts)
{
    test_support::TestEnv env;
    EXPECT_EQ(gxRatioText({{"AA", 1}, {"Aa", 2}, {"aa", 1}}), "1 AA : 2 Aa : 1 aa");
    EXPECT_EQ(gxRatioText({{"шар", 2}, {"ногоон", 2}}), "1 шар : 1 ногоон");
    EXPECT_EQ(gxRatioText({{"Aa", 4}}), "бүгд Aa");
    EXPECT_EQ(gxCountLabel(3), "3 хос хромосомтой бол");
    EXPECT_EQ(gxCellLabel(2), "ЭХ ЭС · 2n = 4");
    EXPECT_NE(gxStepHint(GxStepKind::gametes, true, true), gxStepHint(GxStepKind::gametes, true));
}

// The parents' hint names the genotypes in the cross's own letters, not a textbook Aa.
TEST(GxChecks, TheParentsHintWritesTheGenotypesInTheCrossLetters)
{
    test_support::TestEnv env;
    struct Row {
        const char* gene;
        int hybrids;
        QStringList named;
    };
    const Row rows[] = {
        {"pea-color", 1, {"(Yy)", "(YY эсвэл yy)"}},
        {"pea-color", 2, {"(Yy)"}},
        {"cattle-polled", 1, {"(Mm)", "(MM эсвэл mm)"}},
        {"fly-eye", 1, {"(XRXr)", "(XRXR эсвэл XrXr)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gene);
        const auto gene = std::find_if(gcGenes().begin(), gcGenes().end(),
                                       [&](const GcGene& g) { return g.id == row.gene; });
        ASSERT_NE(gene, gcGenes().end());
        const QString hint =
            gxStepHint(GxStepKind::parents, gene->xLinked(), false, row.hybrids, &*gene);
        EXPECT_FALSE(hint.contains(QStringLiteral("Aa"))) << hint.toStdString();
        for (const QString& part : row.named)
            EXPECT_TRUE(hint.contains(part)) << hint.toStdString() << " lacks " << part.toStdString();
    }
    // With no gene the letters are the textbook's.
    EXPECT_TRUE(gxStepHint(GxStepKind::parents, false, false, 1).contains(QStringLiteral("(Aa)")));
}

}  // namespace
