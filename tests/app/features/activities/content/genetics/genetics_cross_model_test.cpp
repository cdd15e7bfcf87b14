#include "app/core/json/json_text.h"
#include "app/features/activities/content/genetics/genetics_cross_model.h"
#include "support/test_env.h"

#include <QFile>
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace {

using namespace zirvel;
using namespace zirvel::biokit;

boost::json::object obj(const char* text)
{
    return boost::json::parse(text).as_object();
}

GxDef def(const char* text)
{
    const auto s = GxDef::tryParse(obj(text));
    EXPECT_TRUE(s.has_value()) << validateGeneticsCrossContent(obj(text)).join("\n").toStdString();
    return s.value_or(GxDef{});
}

QString stepsOf(const GxDef& s)
{
    QStringList out;
    for (const GxStep& step : s.steps())
        out << gxStepKindName(step.kind) + " " + QString::number(step.crossIndex);
    return out.join(", ");
}

QString classesOf(const std::vector<GxRatioClass>& classes)
{
    QStringList out;
    for (const GxRatioClass& c : classes)
        out << c.label + " " + QString::number(c.count);
    return out.join(", ");
}

constexpr const char* kCustom = R"("gene": {"alleles": {"A": "бор", "a": "цагаан"}})";

TEST(GxDef, StepsFollowTheCrossesAndWhatIsAsked)
{
    test_support::TestEnv env;
    const GxDef two = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "pea-color", "story": "Цэвэр удмын шар ба ногоон вандуй.",
        "crosses": [{"mother": "YY", "father": "yy"}, {"mother": "Yy", "father": "Yy", "label": "F2"}],
        "ask": ["parents", "grid", "genotypeRatio"],
        "choice": {"q": "Аль нь?", "options": ["шар", "ногоон"], "answer": 0}})");
    EXPECT_EQ(stepsOf(two), "parents 0, grid 0, ratios 0, parents 1, grid 1, ratios 1, choice 0");
    EXPECT_EQ(two.crosses[1].label, "F2");

    const GxDef plain = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "pea-color", "mother": "Yy", "father": "yy"})");
    EXPECT_EQ(stepsOf(plain), "gametes 0, grid 0");
    ASSERT_EQ(plain.crosses.size(), 1u);
    EXPECT_EQ(plain.crosses[0].label, "");

    const GxDef build = def(R"({"kind": "genetics_cross", "title": "T", "mode": "gametes", "pairs": 2})");
    EXPECT_EQ(stepsOf(build), "build 0");
    const GxDef counted = def(
        R"({"kind": "genetics_cross", "title": "T", "mode": "gametes", "pairs": 2, "then": [3]})");
    EXPECT_EQ(stepsOf(counted), "build 0, count 0");
    EXPECT_EQ(counted.then, std::vector<int>{3});
}

TEST(GxDef, ChipsOfACross)
{
    test_support::TestEnv env;
    const GxDef aa = def((std::string(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett", )") +
                            kCustom + R"(, "mother": "Aa", "father": "aa"})")
                               .c_str());
    EXPECT_EQ(aa.crosses[0].gameteChips(), QStringList({"A", "a", "Aa"}));
    EXPECT_EQ(aa.crosses[0].gridChips(), QStringList({"AA", "Aa", "aa"}));
    const GxDef vision = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "human-colour-vision", "mother": "XBXb", "father": "XbY"})");
    EXPECT_EQ(vision.crosses[0].gameteChips(), QStringList({"XB", "Xb", "Y", "XbY"}));
    EXPECT_EQ(vision.crosses[0].eggLabels(), QStringList({"XB", "Xb"}));
    EXPECT_EQ(vision.crosses[0].spermLabels(), QStringList({"Xb", "Y"}));
    EXPECT_EQ(vision.crosses[0].parentChips(),
              QStringList({"XBXB", "XBXb", "XbXb", "XBY", "XbY"}));
    // Only the alleles the parents carry reach the grid.
    const GxDef rabbit = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "rabbit", "mother": "Cch", "father": "chch"})");
    EXPECT_EQ(rabbit.crosses[0].gridChips(), QStringList({"CC", "Cch", "chch"}));
}

TEST(GxDef, ClassesAndShareAnswers)
{
    test_support::TestEnv env;
    const GxDef sex = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "sex", "mother": "XX", "father": "XY", "ask": ["grid", "phenotypeRatio"]})");
    const auto rows = sex.ratioRows(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "Хүйс");
    EXPECT_EQ(classesOf(rows[0].classes), "охин 2, хүү 2");
    EXPECT_EQ(sex.crosses[0].gene.rule, "XX — охин, XY — хүү");

    const GxDef pink = def(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "mirabilis", "mother": "CRCW", "father": "CRCW"})");
    EXPECT_EQ(classesOf(pink.crosses[0].phenotypeClasses()), "улаан 1, ягаан 2, цагаан 1");

    const GxDef aa = def((std::string(R"({"kind": "genetics_cross", "title": "T", "mode": "punnett", )") +
                            kCustom + R"(, "mother": "Aa", "father": "Aa", "ask": ["grid", "genotypeRatio",
        {"percent": {"phenotype": "цагаан"}, "label": "Цагаан хэдэн %"},
        {"count": {"genotype": "AA"}, "of": {"phenotype": "бор"}, "label": "Борын AA"}]})")
                               .c_str());
    const GxCrossDef& cross = aa.crosses[0];
    QStringList cells;
    for (const GcGenotype& g : cross.cells())
        cells << g.notation(cross.gene.gene);
    EXPECT_EQ(cells, QStringList({"AA", "Aa", "Aa", "aa"}));
    EXPECT_EQ(classesOf(cross.genotypeClasses()), "AA 1, Aa 2, aa 1");
    const auto shares = aa.ratioRows(0);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0].slots(), 3);
    EXPECT_EQ(cross.shareValue(*shares[1].share), 25.0);
    EXPECT_EQ(cross.shareValue(*shares[2].share), 1.0);
    EXPECT_EQ(shares[2].title, "Борын AA");
}

TEST(GxDef, AutoRulesWordTheDominance)
{
    test_support::TestEnv env;
    const auto rule = [](const char* gene) {
        return gxGeneFrom(&boost::json::parse(gene).as_object()["g"])->rule;
    };
    EXPECT_EQ(rule(R"({"g": {"alleles": {"CR": "улаан", "CW": "цагаан"}, "dominance": "incomplete",
                        "heterozygote": "ягаан"}})"),
              "CR — улаан, CW — цагаан; CRCW — ягаан");
    EXPECT_EQ(rule(R"({"g": {"alleles": {"A": "бор", "a": "цагаан"}}})"),
              "A — бор (давамгай), a — цагаан (нуугдмал)");
    EXPECT_EQ(rule(R"({"g": {"alleles": {"B": "хэвийн", "b": "гажиг"}, "linkage": "X"}})"),
              "XB — хэвийн (давамгай), Xb — гажиг (нуугдмал)");
    EXPECT_EQ(rule(R"({"g": {"alleles": {"C": "хар", "ch": "гималайн", "c": "цагаан"},
                        "dominance": "series"}})"),
              "C — хар > ch — гималайн > c — цагаан");
    EXPECT_EQ(rule(R"({"g": {"alleles": {"A": "бор", "a": "цагаан"}, "rule": "  Өөрийн  "}})"),
              "Өөрийн");
    const auto words = gxGeneFrom(&boost::json::parse(R"({"g": "human-abo"})").as_object()["g"]);
    EXPECT_EQ(words->female, "охин");
    const auto blank =
        gxGeneFrom(&boost::json::parse(R"({"g": {"alleles": {"A": " ", "a": "x"}}})").as_object()["g"]);
    EXPECT_FALSE(blank);
}

// Minimal valid punnett content with one field replaced or added.
QStringList problems(const char* extra, const char* base = R"("kind": "genetics_cross", "title": "T",
    "mode": "punnett", "gene": "pea-color")")
{
    const std::string text = std::string("{") + base + (extra[0] ? ", " : "") + extra + "}";
    return validateGeneticsCrossContent(obj(text.c_str()));
}

TEST(GxValidator, ReportsWhatIsWrongInOrder)
{
    test_support::TestEnv env;
    struct Row {
        const char* name;
        const char* extra;
        QStringList expected;
        const char* base = nullptr;
    };
    const char* custom = R"("kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": {"alleles": {"A": "бор", "a": "цагаан"}})";
    const char* rabbit = R"("kind": "genetics_cross", "title": "T", "mode": "punnett",
        "gene": "rabbit", "mother": "Cch", "father": "chc")";
    const std::vector<Row> rows = {
        {"mode missing", R"("gene": "nothing")", {"mode нь «punnett» эсвэл «gametes» биш"},
         R"("kind": "genetics_cross", "title": "T")"},
        {"parents missing", "", {"mother «null» генотип биш", "father «null» генотип биш"}},
        {"leading space passes", R"("mother": " Yy", "father": "yy")", {}},
        {"recessive written first", R"("mother": "yY", "father": "yy")",
         {"mother «yY» → «Yy» гэж бичнэ"}},
        {"male mother", R"("mother": "XRY", "father": "XrXr")",
         {"X-тэй холбоотой: эх XX, эцэг XY байна"},
         R"("kind": "genetics_cross", "title": "T", "mode": "punnett", "gene": "fly-eye")"},
        {"prefix allele on an autosome", R"("mother": "AAB", "father": "AA")",
         {"gene.alleles: «A» нь «AB»-ийн угтвар"},
         R"("kind": "genetics_cross", "title": "T", "mode": "punnett",
            "gene": {"alleles": {"A": "x", "AB": "y"}})"},
        {"prefix allele on X passes", R"("mother": "XAXAB", "father": "XAY")", {},
         R"("kind": "genetics_cross", "title": "T", "mode": "punnett",
            "gene": {"alleles": {"A": "x", "AB": "y"}, "linkage": "xLinked"})"},
        {"share answer not whole",
         R"("mother": "Aa", "father": "Aa", "ask": ["grid", {"percent": {"genotype": "AA"},
            "of": {"phenotype": "бор"}, "label": "AA %"}])",
         {"ask «AA %»: хариу бүхэл биш (33.33)"}, custom},
        {"share without base",
         R"("mother": "AA", "father": "AA", "ask": ["grid", {"count": {"genotype": "AA"},
            "of": {"phenotype": "цагаан"}, "label": "AA"}])",
         {"ask «AA»: хуваарь 0 нүд"}, custom},
        {"six ratio slots pass", R"("ask": ["grid", "genotypeRatio", "phenotypeRatio"])", {}, rabbit},
        {"seven ratio slots", R"("ask": ["grid", "genotypeRatio", "phenotypeRatio",
            {"count": {"phenotype": "цагаан"}, "label": "Цагаан"}])",
         {"харьцааны нүд олон (7 > 6)"}, rabbit},
        {"unknown keys in document order", R"("zeta": 1, "mother": "Yy", "father": "yy", "alpha": 2)",
         {"танихгүй талбар «zeta»", "танихгүй талбар «alpha»"}},
        {"duplicate options", R"("mother": "Yy", "father": "yy",
            "choice": {"q": "?", "options": [" a", "a"], "answer": 1})",
         {"choice.options давхар: «a»"}},
        {"parents asked without story", R"("mother": "Yy", "father": "yy", "ask": ["parents", "grid"])",
         {"«parents» алхамд story (нөхцөл) заавал"}},
        {"grid not asked", R"("mother": "Yy", "father": "yy", "ask": ["gametes", "gametes"])",
         {"ask-д «grid» заавал", "ask: «gametes» давхар"}},
        {"crosses with parents beside", R"("mother": "Yy", "crosses": [{"mother": "Yy", "father": "yy"}])",
         {"crosses ба mother/father зэрэг байж болохгүй"}},
        {"sex on an autosome", R"("mother": "Yy", "father": "yy",
            "ask": ["grid", {"count": {"sex": "male"}, "label": "Эр"}])",
         {"ask: sex зөвхөн X-тэй холбоотой генд"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.base ? problems(r.extra, r.base) : problems(r.extra), r.expected);
    }
}

TEST(GxValidator, GametesModeChecksCountsAndStrayKeys)
{
    test_support::TestEnv env;
    const char* base = R"("kind": "genetics_cross", "title": "T", "mode": "gametes")";
    struct Row {
        const char* name;
        const char* extra;
        QStringList expected;
    };
    const std::vector<Row> rows = {
        {"fine", R"("pairs": 2, "then": [3])", {}},
        {"then equals pairs", R"("pairs": 2, "then": [2])", {"then: 2 хос — даалгаврын хостой ижил"}},
        {"then empty", R"("pairs": 2, "then": [])", {"then 1–3 тоотой жагсаалт байх ёстой"}},
        {"pairs written as a fraction", R"("pairs": 2.0)", {"pairs 1–3 бүхэл тоо байх ёстой"}},
        {"then written as a fraction", R"("pairs": 1, "then": [3.0])",
         {"then: хосын тоо 1–20 бүхэл тоо байх ёстой (3.0)"}},
        {"punnett keys", R"("pairs": 1, "gene": "sex", "story": "x")",
         {"gametes горимд «gene» хэрэггүй", "gametes горимд «story» хэрэггүй"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(problems(r.extra, base), r.expected);
    }
    EXPECT_FALSE(GxDef::tryParse(obj(R"({"kind": "genetics_cross", "title": "T", "mode": "gametes",
                                         "pairs": 2, "then": [2]})")));
}

TEST(GxChrom, LengthCentromereAndIdentity)
{
    EXPECT_EQ((GxChrom{2, true}).id(), "p2P");
    EXPECT_EQ((GxChrom{0, false}).id(), "p0M");
    EXPECT_DOUBLE_EQ((GxChrom{5, true}).length(), 0.396);
    EXPECT_DOUBLE_EQ((GxChrom{5, true}).centromere(), 0.36);
    EXPECT_NE((GxChrom{1, true}), (GxChrom{1, false}));
    EXPECT_EQ(qHash(GxChrom{1, true}), qHash(GxChrom{1, true}));
}

}  // namespace

namespace {

TEST(GxDef, EveryShippedSampleValidatesClean)
{
    test_support::TestEnv env;
    // The crosses are biology's: they ship with its content.
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio/activity_content.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto all = boost::json::parse(file.readAll().toStdString()).as_object();
    QStringList modes;
    for (const auto& entry : all) {
        const auto* content = entry.value().if_object();
        if (!content || !content->contains("kind") || content->at("kind") != "genetics_cross")
            continue;
        SCOPED_TRACE(std::string(entry.key()));
        EXPECT_EQ(zirvel::biokit::validateGeneticsCrossContent(*content), QStringList());
        modes << zirvel::jsonf::text(content->at("mode").as_string());
    }
    EXPECT_TRUE(modes.contains("punnett"));
    EXPECT_TRUE(modes.contains("gametes"));
}

}  // namespace
