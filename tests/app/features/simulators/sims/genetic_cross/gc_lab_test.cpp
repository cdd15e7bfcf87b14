#include "../shipped_language.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_lab.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/app/random.h"
#include "zirvel_source_dir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const GcGene& gene(const char* id)
{
    const GcGene* g = gcGeneById(QString::fromLatin1(id));
    EXPECT_NE(g, nullptr) << id;
    return *g;
}

GcGenotype gt(const GcGene& g, const char* text)
{
    const auto parsed = gcParseGenotype(g, QString::fromLatin1(text));
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(GcGenotype{});
}

GcCross cross(const char* id, const char* mom, const char* dad)
{
    const GcGene& g = gene(id);
    return GcCross(g, gt(g, mom), gt(g, dad));
}

// A brood whose offspring are the given genotypes, added one by one.
GcBrood broodOf(const char* id, const char* mom, const char* dad, const std::vector<const char*>& kids)
{
    GcBrood brood(cross(id, mom, dad), 1);
    for (const char* k : kids)
        brood.addOne(gt(brood.cross.gene(), k));
    return brood;
}

class GcLab : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(GcLab, RatioTextsOfTheTextbookCrosses)
{
    struct Row {
        const char* name;
        GcCross cross;
        QString female;
        QString male;
        QString phenotypes;
        QString genotypes;
    };
    const std::vector<Row> rows = {
        {"monohybrid", cross("pea-color", "Yy", "Yy"), s("эм"), s("эр"), s("3 шар : 1 ногоон"),
         s("1 YY : 2 Yy : 1 yy")},
        {"incomplete dominance", cross("mirabilis", "CRCW", "CRCW"), s("эм"), s("эр"),
         s("1 улаан : 2 ягаан : 1 цагаан"), s("1 CRCR : 2 CRCW : 1 CWCW")},
        {"uniform", cross("pea-color", "YY", "yy"), s("эм"), s("эр"), s("бүгд шар"), s("бүгд Yy")},
        {"x-linked by sex", cross("human-colour-vision", "XBXb", "XBY"), s("охин"), s("хүү"),
         s("Охин: бүгд хэвийн · Хүү: 1 хэвийн : 1 гажигтай"), s("1 XBXB : 1 XBXb : 1 XBY : 1 XbY")},
        {"codominant four", cross("human-abo", "IAi", "IBi"), s("эм"), s("эр"),
         s("1 A бүлэг : 1 B бүлэг : 1 AB бүлэг : 1 O бүлэг"), s("1 IAIB : 1 IAi : 1 IBi : 1 ii")},
        {"test cross", cross("cattle-polled", "mm", "Mm"), s("эм"), s("эр"),
         s("1 мухар : 1 эвэртэй"), s("1 Mm : 1 mm")},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.cross.phenotypeRatioText(r.female, r.male), r.phenotypes) << r.name;
        EXPECT_EQ(r.cross.genotypeRatioText(), r.genotypes) << r.name;
    }
    const GcCross pea = cross("pea-color", "Yy", "Yy");
    EXPECT_DOUBLE_EQ(pea.expected(GcClass{std::nullopt, s("ногоон")}), 0.25);
    EXPECT_DOUBLE_EQ(pea.expected(GcClass{GcSex::male, s("ногоон")}), 0.0);
}

TEST_F(GcLab, NumberTextsFollowTheLanguage)
{
    struct Row {
        const char* name;
        const char* language;
        std::function<QString()> text;
        QString expected;
    };
    const QString nb(QChar(0x00A0));
    const std::vector<Row> rows = {
        {"share, mn", "mn", [] { return gcPct(0.25); }, s("25,0%")},
        {"share, en", "en", [] { return gcPct(0.25); }, s("25.0%")},
        {"share, ru writes a comma", "ru", [] { return gcPct(1.0 / 3); }, s("33,3%")},
        {"no decimals", "mn", [] { return gcPct(0.75, 0); }, s("75%")},
        {"zero", "mn", [] { return gcInt(0); }, s("0")},
        {"hundreds", "mn", [] { return gcInt(999); }, s("999")},
        {"thousand", "mn", [] { return gcInt(1000); }, "1" + nb + "000"},
        {"million", "en", [] { return gcInt(1000000); }, "1" + nb + "000" + nb + "000"},
        {"negative", "mn", [] { return gcInt(-1234); }, QString(QChar(0x2212)) + "1" + nb + "234"},
        {"seven", "mn", [] { return allDominantText(7); }, s("(1/2)^7 ≈ 1/128")},
        {"largest exact", "mn", [] { return allDominantText(62); },
         s("(1/2)^62 ≈ 1/4") + nb + "611" + nb + "686" + nb + "018" + nb + "427" + nb + "387" + nb +
             "904"},
        {"first short form", "mn", [] { return allDominantText(63); }, s("(1/2)^63 ≈ 1/9,22·10¹⁸")},
        {"short form, en", "en", [] { return allDominantText(70); }, s("(1/2)^70 ≈ 1/1.18·10²¹")},
        {"short form, de writes a comma", "de", [] { return allDominantText(63); },
         s("(1/2)^63 ≈ 1/9,22·10¹⁸")},
        {"the test's cap", "mn", [] { return allDominantText(100000); },
         s("(1/2)^100000 ≈ 1/9,99·10³⁰¹⁰²")},
        // 2^93 = 9.9035…·10^27; 2^103 = 1.0141…·10^31.
        {"mantissa below ten", "mn", [] { return allDominantText(93); }, s("(1/2)^93 ≈ 1/9,90·10²⁷")},
        // 2^9029 = 9.996…·10^2717: the mantissa rounds up to ten and the power grows.
        {"mantissa rounds to ten", "mn", [] { return allDominantText(9029); },
         s("(1/2)^9029 ≈ 1/1,00·10²⁷¹⁸")},
        {"mantissa near one", "mn", [] { return allDominantText(103); },
         s("(1/2)^103 ≈ 1/1,01·10³¹")},
    };
    for (const Row& r : rows) {
        L10n::current().setTable(QString::fromLatin1(r.language), {});
        EXPECT_EQ(r.text(), r.expected) << r.name;
    }
}

TEST_F(GcLab, BroodsCountClassesAndKeepTheirWindows)
{
    // Two draws per offspring, the mother's first: the script picks her second gamete and his
    // first, so Yy × Yy gives Yy.
    GcBrood scripted(cross("pea-color", "Yy", "Yy"), 1);
    platform::app::ScriptedRandom script({0.9, 0.1});
    EXPECT_EQ(gcDrawOffspring(script, scripted.cross.gene(), scripted.cross.mom(),
                              scripted.cross.dad())
                  .notation(scripted.cross.gene()),
              "Yy");
    EXPECT_EQ(script.draws(), 2);

    GcBrood empty(cross("pea-color", "Yy", "Yy"), 3);
    EXPECT_EQ(empty.add(0), 0);
    EXPECT_EQ(empty.total, 0);
    EXPECT_EQ(empty.observed(GcClass{std::nullopt, s("шар")}), 0);
    EXPECT_EQ(empty.maxDeviation(), 0);
    EXPECT_EQ(empty.firstShare(), 0);

    GcBrood brood(cross("pea-color", "Yy", "Yy"), 7);
    EXPECT_EQ(brood.add(61), 61);
    ASSERT_EQ(brood.first.size(), 20u);
    ASSERT_EQ(brood.recent.size(), 60u);
    GcBrood replay(cross("pea-color", "Yy", "Yy"), 7);
    std::vector<GcGenotype> born;
    for (int i = 0; i < 61; ++i)
        born.push_back(replay.drawOne());
    EXPECT_TRUE(std::equal(brood.first.begin(), brood.first.end(), born.begin()));
    // Offspring 2 to 61.
    EXPECT_TRUE(std::equal(brood.recent.begin(), brood.recent.end(), born.begin() + 1));
    EXPECT_EQ(brood.countSex(GcSex::female) + brood.countSex(GcSex::male), 0);

    struct Share {
        const char* name;
        std::vector<const char*> kids;
        double share;
    };
    const std::vector<Share> shares = {
        {"five, two green", {"yy", "YY", "yy", "Yy", "Yy"}, 0.4},
        {"only the first eight count",
         {"yy", "Yy", "Yy", "Yy", "Yy", "Yy", "Yy", "Yy", "yy", "yy", "yy"}, 0.125},
    };
    for (const Share& r : shares)
        EXPECT_DOUBLE_EQ(broodOf("pea-color", "Yy", "Yy", r.kids).firstShare(), r.share) << r.name;

    // All yellow: green is 25 % short and yellow 25 % over.
    EXPECT_DOUBLE_EQ(broodOf("pea-color", "Yy", "Yy", {"YY", "Yy"}).maxDeviation(), 0.25);
    const GcBrood fly = broodOf("fly-eye", "XRXr", "XrY", {"XRXr", "XrY", "XrY"});
    EXPECT_EQ(fly.countSex(GcSex::male), 2);
    EXPECT_EQ(fly.countSex(GcSex::female), 1);
    EXPECT_EQ(fly.count(GcClass{GcSex::male, s("цагаан")}), 2);
}

TEST_F(GcLab, ABroodStopsAtAMillion)
{
    GcBrood brood(cross("pea-color", "Yy", "Yy"), 11);
    for (int i = 0; i < kGcBroodMax - 50; ++i)
        brood.addOne(brood.cross.mom());
    EXPECT_EQ(brood.add(100), 50);
    EXPECT_TRUE(brood.full());
    EXPECT_EQ(brood.add(1), 0);
    EXPECT_EQ(brood.total, kGcBroodMax);
    EXPECT_LE(brood.counts.size(), 2u);
}

TEST_F(GcLab, CaptionsAndDefaultParents)
{
    const GcOrganism human = gcOrganisms().back();
    struct Row {
        const char* name;
        const char* gene;
        const char* genotype;
        QString caption;
        QString cell;
    };
    const std::vector<Row> rows = {
        {"plain phenotype", "pea-color", "Yy", s("шар"), s("шар")},
        {"autosomal carrier", "human-albinism", "Aa", s("тээгч"), s("тээгч")},
        {"daughter carrier", "human-colour-vision", "XBXb", s("тээгч"), s("охин, тээгч")},
        {"affected son", "human-colour-vision", "XbY", s("гажигтай"), s("хүү, гажигтай")},
    };
    for (const Row& r : rows) {
        const GcGene& g = gene(r.gene);
        EXPECT_EQ(gcGenotypeCaption(g, gt(g, r.genotype)), r.caption) << r.name;
        EXPECT_EQ(gcCellCaption(human, g, gt(g, r.genotype)), r.cell) << r.name;
    }
    for (const GcGene& g : gcGenes()) {
        const auto [mom, dad] = gcDefaultParents(g);
        // Every starting pair is a cross the engine accepts.
        EXPECT_NO_THROW(GcCross(g, mom, dad)) << g.id.toStdString();
    }
    EXPECT_EQ(gcDefaultParents(gene("rabbit")).second.notation(gene("rabbit")), "chc");
    EXPECT_EQ(gcDefaultParents(gene("horse-chestnut")).second.notation(gene("horse-chestnut")),
              "ee");
}

// A test cross whose offspring are set by hand.
GcTestCross testWith(const char* subject, bool hiddenHet, int dominant, int recessive,
                     bool partnerRec = true)
{
    GcTestCross t(gcTestSubjectById(QString::fromLatin1(subject)), hiddenHet, 62);
    t.setPartner(partnerRec);
    t.dominant = dominant;
    t.recessive = recessive;
    return t;
}

TEST_F(GcLab, JudgingWaitsForEvidence)
{
    struct Row {
        const char* name;
        GcTestCross test;
        bool guessHet;
        GcVerdict verdict;
        QString text;  // empty: not checked word for word
    };
    const std::vector<Row> rows = {
        {"nothing bred", testWith("cattle", false, 0, 0), false, GcVerdict::needMore,
         s("Эхлээд тугал гаргаад дүнг нь хар.")},
        {"six dominant are too few", testWith("cattle", false, 6, 0), false, GcVerdict::needMore,
         s("6 тугал бүгд мухар — цөөн байна: Mm байсан ч ийм дүн (1/2)^6 ≈ 1/64 магадлалтай. Цааш "
           "гарга.")},
        {"the seventh decides, right", testWith("cattle", false, 7, 0), false, GcVerdict::correct,
         {}},
        {"the seventh decides, wrong", testWith("cattle", true, 7, 0), false, GcVerdict::wrong,
         s("Буруу байна — Mm байжээ. 7 тугал бүгд мухар гарсан нь маш ховор ((1/2)^7 ≈ 1/128).")},
        {"a heterozygote is never wrong", testWith("cattle", false, 50, 0), true,
         GcVerdict::needMore, {}},
        {"one recessive refutes", testWith("pea", true, 3, 1), false, GcVerdict::wrong, {}},
        {"one recessive confirms", testWith("horse", true, 3, 1), true, GcVerdict::correct,
         s("Зөв! Зээрд (ee) унага гарсан — e аллелийн нэгийг азарга өгсөн тул Ee.")},
        {"a dominant partner tells nothing", testWith("cattle", true, 40, 0, false), false,
         GcVerdict::uninformative, {}},
    };
    for (Row r : rows) {
        const GcVerdictResult result = r.test.judge(r.guessHet);
        EXPECT_EQ(result.verdict, r.verdict) << r.name;
        if (!r.text.isEmpty())
            EXPECT_EQ(result.text, r.text) << r.name;
        const bool locks = r.verdict == GcVerdict::correct || r.verdict == GcVerdict::wrong;
        EXPECT_EQ(r.test.locked(), locks) << r.name;
    }
}

// A verdict that counts the offspring writes the count with its noun in the form the count takes
// in each language ("10 calves", "10 телят"), never as a label with the noun in one form ("calf:
// 10").
TEST_F(GcLab, VerdictsCountTheOffspringInEveryLanguage)
{
    struct Row {
        const char* name;
        const char* subject;
        bool hiddenHet;
        int dominant;
        const char* young;
    };
    const Row rows[] = {
        {"too few", "cattle", false, 6, "{0} тугал"},
        {"right", "cattle", false, 10, "{0} тугал"},
        {"wrong", "cattle", true, 21, "{0} тугал"},
        {"right, seeds", "pea", false, 12, "{0} үр"},
        {"wrong, foals", "horse", true, 8, "{0} унага"},
    };
    for (const char* code : kShippedLanguageCodes) {
        const ShippedLanguage language(code);
        for (const Row& r : rows) {
            const GcVerdictResult result =
                testWith(r.subject, r.hiddenHet, r.dominant, 0).judge(false);
            const QString counted = trCount(s(r.young), r.dominant);
            EXPECT_TRUE(result.text.contains(counted))
                << code << ", " << r.name << ": «" << result.text.toStdString() << "» lacks «"
                << counted.toStdString() << "»";
            const QString noun = tr(gcTestSubjectById(QString::fromLatin1(r.subject)).youngWord);
            EXPECT_FALSE(result.text.contains(noun + QStringLiteral(": ")))
                << code << ", " << r.name << ": «" << result.text.toStdString() << "»";
        }
    }
}

TEST_F(GcLab, ALockedTestCrossTakesNoMoreOffspring)
{
    GcTestCross t(gcTestSubjectById(QStringLiteral("cattle")), true, 93);
    while (t.recessive == 0)
        t.add(1);
    const int bred = t.total();
    t.add(40 - bred % 40 + 1);
    ASSERT_EQ(t.recent.size(), 40u);
    t.judge(true);
    ASSERT_TRUE(t.locked());
    const int before = t.total();
    EXPECT_EQ(t.add(100), 0);
    t.setPartner(false);
    EXPECT_EQ(t.total(), before);
    EXPECT_TRUE(t.partnerRecessive);

    // Choosing the same partner again still starts afresh while open.
    GcTestCross open(gcTestSubjectById(QStringLiteral("pea")), false, 124);
    open.add(41);
    open.judge(true);
    open.setPartner(true);
    EXPECT_EQ(open.total(), 0);
    EXPECT_TRUE(open.recent.empty());
    EXPECT_FALSE(open.result.has_value());
    // A homozygote never gives a recessive offspring with the recessive partner.
    open.add(500);
    EXPECT_EQ(open.recessive, 0);
}

TEST_F(GcLab, TaskChecksSteerTowardsTheirSetUp)
{
    const GcTestCross noTest(gcTestSubjectById(QStringLiteral("cattle")), true, 62);
    struct Row {
        const char* name;
        GcTask task;
        GcBrood brood;
        bool ok;
        QString text;
    };
    const auto many = [](const char* id, const char* mom, const char* dad, int n,
                         std::vector<const char*> cycle) {
        GcBrood b(cross(id, mom, dad), 1);
        for (int i = 0; i < n; ++i)
            b.addOne(gt(b.cross.gene(), cycle[size_t(i) % cycle.size()]));
        return b;
    };
    const std::vector<Row> rows = {
        {"sample, wrong parents", GcTask::sample, many("pea-color", "YY", "Yy", 0, {"YY"}), false,
         s("Вандуй, үрийн өнгө — эх, эцэг хоёуланг Yy болго.")},
        {"sample, 999 seeds", GcTask::sample, many("pea-color", "Yy", "Yy", 999, {"Yy"}), false,
         s("Одоо 999 үр — 1 000 хүртэл гарга.")},
        {"sample, the 1000th", GcTask::sample,
         many("pea-color", "Yy", "Yy", 1000, {"yy", "Yy", "YY", "Yy"}), true,
         s("Эхний 8 үрд ногоон 25,0%, 1 000 үрд 25,0% — олон үрд 25%-д ойртлоо. Цөөн үрэнд их "
           "зөрдөг.")
             .replace(QStringLiteral("1 000 үрд"), QStringLiteral("1\u00A0000 үрд"))},
        {"xFather, four sons", GcTask::xFather,
         many("human-colour-vision", "XBXB", "XbY", 20,
              {"XBXb", "XBXb", "XBXb", "XBXb", "XBY"}),
         false, s("4 хүү, 16 охин — 20 хүүхэд хүртэл гарга.")},
        {"xFather, enough of each", GcTask::xFather,
         many("human-colour-vision", "XBXB", "XbY", 20, {"XBXb", "XBY"}), true,
         s("10 хүүгийн нэг нь ч гажиггүй — эцэг хүүдээ Y өгдөг. 10 охин бүгд тээгч (XBXb).")},
        {"abo, homozygous parents", GcTask::abo, many("human-abo", "IAIA", "IBIB", 30, {"IAIB"}),
         false, s("IAIA × IBIB хосоос O гарахгүй — генотипийг өөрчил.")},
        {"abo, waiting for O", GcTask::abo, many("human-abo", "IAi", "IBi", 3, {"IAIB"}), false,
         s("O бүлгийн хүүхэд гартал хүүхэд гарга.")},
        {"abo, first O", GcTask::abo, many("human-abo", "IAi", "IBi", 4, {"IAIB", "IAIB", "IAIB", "ii"}),
         true,
         s("A ба B бүлэгтэй эцэг эхээс O бүлгийн хүүхэд гарлаа: эх IAi, эцэг IBi — хоёулаа i "
           "аллельтай.")},
        {"abo, mother not A", GcTask::abo, many("human-abo", "IBi", "IBi", 0, {"ii"}), false,
         s("Эхийг A бүлэг, эцгийг B бүлэг болго.")},
        {"pink, one red parent", GcTask::pink, many("mirabilis", "CRCW", "CRCR", 200, {"CRCR"}),
         false, s("Мирабилис — эх, эцэг хоёуланг CRCW (ягаан) болго.")},
        {"pink, a hundred", GcTask::pink,
         many("mirabilis", "CRCW", "CRCW", 100, {"CRCR", "CRCW", "CRCW", "CWCW"}), true,
         s("25 улаан, 50 ягаан, 25 цагаан ≈ 1 : 2 : 1. Ягаан × ягаан гурван өнгө өгнө — аллель "
           "холилдоогүй.")},
    };
    for (const Row& r : rows) {
        const GcCheck check = gcCheckTask(r.task, r.brood, noTest);
        EXPECT_EQ(check.ok, r.ok) << r.name;
        EXPECT_EQ(check.ok ? check.note.value_or(QString()) : check.hint.value_or(QString()),
                  r.text)
            << r.name;
    }

    // The test-cross task reads the test cross alone.
    const GcBrood any = many("pea-color", "Yy", "Yy", 0, {"Yy"});
    GcTestCross pea(gcTestSubjectById(QStringLiteral("pea")), true, 62);
    pea.recessive = 3;
    pea.judge(true);
    EXPECT_EQ(gcCheckTask(GcTask::testCross, any, pea).hint, s("«Шинжилгээ» — Үхэр."));
    GcTestCross bull = testWith("cattle", true, 5, 2);
    EXPECT_EQ(gcCheckTask(GcTask::testCross, any, bull).hint,
              s("Одоо 7 тугал: 5 мухар, 2 эвэртэй."));
    bull.judge(true);
    EXPECT_TRUE(gcCheckTask(GcTask::testCross, any, bull).ok);
    GcTestCross dominantPartner = testWith("cattle", true, 0, 0, false);
    EXPECT_EQ(gcCheckTask(GcTask::testCross, any, dominantPartner).hint,
              s("Эвэртэй (mm) үнээ сонго."));
}

TEST_F(GcLab, TheCrossHintFollowsTheBrood)
{
    struct Row {
        const char* name;
        GcBrood brood;
        QString hint;
    };
    std::vector<const char*> yellow39(39, "YY");
    std::vector<const char*> fly40(40, "XRXr");
    std::vector<const char*> pea40(30, "Yy");
    pea40.insert(pea40.end(), 10, "yy");
    const std::vector<Row> rows = {
        {"empty", broodOf("pea-color", "Yy", "Yy", {}),
         s("Эцэг эхийн генотипийг сонгоод «+1» дар — үр бүр санамсаргүй гамет нийлж гарна.")},
        {"39", broodOf("pea-color", "Yy", "Yy", yellow39),
         s("Цөөн тоонд харьцаа их зөрнө. Олон гаргаад хүлээгдэх хувьтай харьцуул.")},
        {"40, x-linked", broodOf("fly-eye", "XRXr", "XrY", fly40),
         s("Хүйс бүрийг тусад нь хар: эцэг охиндоо X, хүүдээ Y өгнө.")},
        {"40, on the ratio", broodOf("pea-color", "Yy", "Yy", pea40),
         s("Олон үр тоолох тусам ажигласан хувь хүлээгдэх хувьд ойртоно (зөрүү 0,0%).")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(gcCrossHint(r.brood, s("үр")), r.hint) << r.name;
}

TEST_F(GcLab, TheSlugChoosesTheStart)
{
    struct Row {
        const char* slug;
        GcMode mode;
        const char* gene;
        const char* mom;
        const char* dad;
        const char* subject;
    };
    const std::vector<Row> rows = {
        {"genetic-shinjilgee-adu", GcMode::test, "cattle-polled", "Mm", "Mm", "horse"},
        {"shinjilgee-vandui", GcMode::test, "cattle-polled", "Mm", "Mm", "pea"},
        {"bio-shinjilgee", GcMode::test, "cattle-polled", "Mm", "Mm", "cattle"},
        {"TSUS-buleg", GcMode::cross, "human-abo", "IAi", "IBi", "cattle"},
        {"tsus-ongo", GcMode::cross, "human-abo", "IAi", "IBi", "cattle"},
        {"ongo-ylgah", GcMode::cross, "human-colour-vision", "XBXb", "XBY", "cattle"},
        {"yalaa", GcMode::cross, "fly-eye", "XRXR", "XrY", "cattle"},
        {"mirabilis", GcMode::cross, "mirabilis", "CRCW", "CRCW", "cattle"},
        {"tuulai-zus", GcMode::cross, "rabbit", "Cc", "chc", "cattle"},
        {"albinizm", GcMode::cross, "human-albinism", "Aa", "Aa", "cattle"},
        {"mendel", GcMode::cross, "pea-color", "Yy", "Yy", "cattle"},
        {"", GcMode::cross, "pea-color", "Yy", "Yy", "cattle"},
    };
    for (const Row& r : rows) {
        const GcStart start = gcStartForSlug(QString::fromLatin1(r.slug));
        EXPECT_EQ(start.mode, r.mode) << r.slug;
        EXPECT_EQ(start.gene, QLatin1String(r.gene)) << r.slug;
        EXPECT_EQ(start.mom, QLatin1String(r.mom)) << r.slug;
        EXPECT_EQ(start.dad, QLatin1String(r.dad)) << r.slug;
        EXPECT_EQ(start.subject, QLatin1String(r.subject)) << r.slug;
        // Every start parses for its gene.
        const GcGene& g = gene(r.gene);
        EXPECT_TRUE(gcParseGenotype(g, start.mom) && gcParseGenotype(g, start.dad)) << r.slug;
    }
    EXPECT_FALSE(gcCompactFor(800));
    EXPECT_FALSE(gcCompactFor(792));
    EXPECT_TRUE(gcCompactFor(791));
}

// The offspring counter says "5 calves", never "5 calf", in the forms each language gives.
TEST_F(GcLab, OffspringCountsTakeTheFormOfTheCount)
{
    const struct {
        const char* language;
        const char* young;
        long long n;
        const char* shown;
    } cases[] = {
        {"mn", "тугал", 5, "5 тугал"},      {"en", "тугал", 1, "1 calf"},
        {"en", "тугал", 5, "5 calves"},     {"en", "ялаа", 2, "2 flies"},
        {"en", "үр", 1000, "1\u00A0000 seeds"}, {"ru", "тугал", 3, "3 телёнка"},
        {"ru", "тугал", 5, "5 телят"},      {"ru", "тугал", 21, "21 телёнок"},
        {"pl", "ялаа", 22, "22 muchy"},     {"kk", "тугал", 5, "5 бұзау"},
    };
    for (const auto& c : cases) {
        const ShippedLanguage language(c.language);
        EXPECT_EQ(gcYoungCount(s(c.young), c.n, gcInt(c.n)), s(c.shown)) << c.language << " " << c.n;
    }
    // Every organism's and test subject's young have a count text of their own (the tables'
    // check makes sure each language translates it).
    const ShippedLanguage english("en");
    QStringList young;
    for (const GcOrganism& o : gcOrganisms())
        young << o.youngWord;
    for (const GcTestSubject& t : gcTestSubjects())
        young << t.youngWord;
    for (const QString& word : young)
        EXPECT_NE(gcYoungCount(word, 7, QStringLiteral("7")), QStringLiteral("7 ") + tr(word)) << word.toStdString();
}

}  // namespace
