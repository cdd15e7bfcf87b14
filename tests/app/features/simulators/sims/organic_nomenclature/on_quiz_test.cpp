#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_quiz.h"

#include "../organic/org_test_print.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;
using org::OrgCompound;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

std::vector<const OrgCompound*> pool(std::initializer_list<const char*> ids)
{
    std::vector<const OrgCompound*> out;
    for (const char* id : ids)
        out.push_back(onCompoundById(QString::fromLatin1(id)));
    return out;
}

std::vector<const OrgCompound*> classPool(const char* key)
{
    return onCompoundsOfClass(s(key));
}

void expectWellFormed(const std::vector<OnQuestion>& round, const char* what)
{
    for (const OnQuestion& q : round) {
        ASSERT_GE(q.correctIndex, 0);
        ASSERT_LT(q.correctIndex, 4);
        QSet<QString> seen;
        for (const QString& o : q.options) {
            EXPECT_FALSE(o.isEmpty()) << what;
            EXPECT_FALSE(seen.contains(o)) << what << ": " << o.toStdString();
            seen.insert(o);
        }
        EXPECT_FALSE(q.prompt.isEmpty());
        EXPECT_FALSE(q.title.isEmpty());
        EXPECT_FALSE(q.explanation.isEmpty());
    }
}

}  // namespace

TEST(NomenclatureQuiz, SamePoolAndSeedGiveTheSameRound)
{
    const auto alcohols = classPool("спирт");
    const auto a = onGenerateRound(alcohols, 12345);
    const auto b = onGenerateRound(alcohols, 12345);
    const auto c = onGenerateRound(alcohols, 54321);
    ASSERT_EQ(a.size(), 10u);
    ASSERT_EQ(b.size(), a.size());
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].title, b[i].title);
        EXPECT_EQ(a[i].options, b[i].options);
        EXPECT_EQ(a[i].correctIndex, b[i].correctIndex);
        differs = differs || a[i].title != c[i].title || a[i].options != c[i].options;
    }
    EXPECT_TRUE(differs);
}

TEST(NomenclatureQuiz, KindsTakeTurnsAndFallBack)
{
    // No isomer of ethane in the pool: the planned isomer question becomes a formula question.
    const auto round = onGenerateRound(pool({"alk-ethane"}), 7);
    ASSERT_EQ(round.size(), 10u);
    using K = OnQuizType;
    const std::vector<K> kinds = {K::formulaToName, K::nameToFormula, K::formulaToName, K::generalFormula,
                                  K::formulaToName, K::nameToFormula, K::formulaToName, K::generalFormula,
                                  K::formulaToName, K::nameToFormula};
    for (size_t i = 0; i < round.size(); ++i) {
        EXPECT_EQ(round[i].kind, kinds[i]) << i;
        EXPECT_EQ(round[i].title, i % 2 == 1 ? s("этан") : (i % 4 == 3 ? s("этан") : s("CH₃–CH₃")));
    }
    EXPECT_EQ(round[0].options[size_t(round[0].correctIndex)], s("этан"));
    EXPECT_EQ(round[0].subtitle, s("C₂H₆ · Алкан"));
    EXPECT_EQ(round[0].explanation, s("CH₃–CH₃ → этан."));
    EXPECT_EQ(round[1].explanation, s("этан → CH₃–CH₃ (C₂H₆)."));
    EXPECT_EQ(round[3].options[size_t(round[3].correctIndex)], s("CₙH₂ₙ₊₂"));
    EXPECT_EQ(round[3].explanation, s("этан нь алкан — ерөнхий томьёо CₙH₂ₙ₊₂."));
    expectWellFormed(round, "ethane");
}

TEST(NomenclatureQuiz, RowsWithoutAUniqueCondensedFormulaGetNoFormulaQuestion)
{
    const auto round = onGenerateRound(pool({"alk-methane", "cyc-propane", "cyc-butane", "cyc-pentane",
                                             "cyc-hexane", "cyc-heptane", "hal-dichloromethane",
                                             "hal-trichloromethane", "hal-tetrachloromethane", "ar-benzene",
                                             "ar-o-xylene", "ar-m-xylene", "ar-p-xylene"}),
                                       99);
    ASSERT_FALSE(round.empty());
    for (const OnQuestion& q : round)
        EXPECT_TRUE(q.kind == OnQuizType::isomer || q.kind == OnQuizType::generalFormula);
    expectWellFormed(round, "no condensed");
}

TEST(NomenclatureQuiz, IsomersComeFromThePoolOnly)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const auto with = onGenerateRound(pool({"alk-butane", "alk-2m-propane"}), seed);
        const auto without = onGenerateRound(pool({"alk-butane", "alk-ethane"}), seed);
        for (const OnQuestion& q : with)
            if (q.kind == OnQuizType::isomer)
                EXPECT_EQ(q.options[size_t(q.correctIndex)],
                          q.title == s("бутан") ? s("2-метилпропан") : s("бутан"));
        for (const OnQuestion& q : without)
            EXPECT_NE(q.kind, OnQuizType::isomer);
    }
}

TEST(NomenclatureQuiz, WrongNamesOfTheSameClassComeFirst)
{
    const auto round = onGenerateRound(pool({"ol-ethanol"}), 3);
    ASSERT_FALSE(round.empty());
    ASSERT_EQ(round[0].kind, OnQuizType::formulaToName);
    QSet<QString> alcoholNames;
    for (const OrgCompound* c : classPool("спирт"))
        alcoholNames.insert(c->name);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(alcoholNames.contains(round[0].options[size_t(i)])) << round[0].options[size_t(i)].toStdString();
}

TEST(NomenclatureQuiz, GeneralFormulasThatAreAlsoRightAreNeverWrongOptions)
{
    const OrgCompound& phenol = *onCompoundById("ar-phenol");
    const OrgCompound& toluene = *onCompoundById("ar-toluene");
    const OrgCompound& aniline = *onCompoundById("ar-aniline");
    EXPECT_TRUE(onAlsoTrueGeneralFormulas(phenol).count(s("R–OH")));
    EXPECT_TRUE(onAlsoTrueGeneralFormulas(toluene).count(s("C₆H₅–R")));
    EXPECT_TRUE(onAlsoTrueGeneralFormulas(aniline).count(s("R₃N")));
    EXPECT_TRUE(onAlsoTrueGeneralFormulas(*onCompoundById("ol-ethanol")).empty());
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        for (const OnQuestion& q : onGenerateRound(pool({"ar-phenol", "ar-toluene"}), seed)) {
            if (q.kind != OnQuizType::generalFormula)
                continue;
            const QString banned = q.title == s("фенол") ? s("R–OH") : s("C₆H₅–R");
            for (const QString& o : q.options)
                EXPECT_NE(o, banned) << q.title.toStdString();
        }
    }
}

TEST(NomenclatureQuiz, EveryClassGivesWellFormedRounds)
{
    for (const QString& key : {s("алкан"), s("галоген нэгдэл"), s("амин"), s("арен")}) {
        const auto round = onGenerateRound(onCompoundsOfClass(key), 2024);
        EXPECT_EQ(round.size(), 10u) << key.toStdString();
        expectWellFormed(round, key.toUtf8().constData());
    }
    // The whole catalogue stands in for an empty pool.
    EXPECT_EQ(onGenerateRound({}, 5).size(), 10u);
}

TEST(NomenclatureQuiz, FinishTitle)
{
    struct Case {
        int score, count;
        const char* title;
    };
    const Case cases[] = {{8, 10, "Гайхалтай!"}, {7, 10, "Багц дууслаа"}, {3, 3, "Гайхалтай!"},
                          {2, 3, "Багц дууслаа"}, {0, 0, "Багц дууслаа"}};
    for (const Case& c : cases)
        EXPECT_EQ(onQuizFinishTitle(c.score, c.count), s(c.title)) << c.score << "/" << c.count;
}
