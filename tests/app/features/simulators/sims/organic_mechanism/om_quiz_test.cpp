#include "app/features/simulators/sims/organic_mechanism/model/om_quiz.h"

#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::om;
using platform::app::SeededRandom;

namespace {

OmSpecies sp(QString formula, QString name = {})
{
    OmSpecies s;
    s.formula = std::move(formula);
    s.name = std::move(name);
    return s;
}

OmReaction rx(QString id, QString type, QString product, QString conditions, QStringList distractors = {},
              bool markovnikov = false)
{
    OmReaction r;
    r.id = std::move(id);
    r.type = std::move(type);
    r.reactants = {sp(QStringLiteral("R"))};
    r.products = {sp(std::move(product))};
    r.conditions = std::move(conditions);
    r.distractors = std::move(distractors);
    r.markovnikov = markovnikov;
    return r;
}

// A small catalogue of every kind the quiz meets: two Markovnikov additions, the rows it never
// asks the type of, aspirin, and products written in two ways.
const std::vector<OmReaction>& catalogue()
{
    static const std::vector<OmReaction> rows = {
        rx(QStringLiteral("sub-methane-cl-1"), QStringLiteral("халах"), QStringLiteral("CH₃Cl"),
           QStringLiteral("hv (гэрэл)"), {QStringLiteral("CH₂Cl₂"), QStringLiteral("CCl₄")}),
        rx(QStringLiteral("add-propene-hbr"), QStringLiteral("нэгдэх"), QStringLiteral("CH₃CHBrCH₃"), {},
           {QStringLiteral("CH₃CH₂CH₂Br"), QStringLiteral("CH₂BrCHBrCH₃")}, true),
        rx(QStringLiteral("add-propene-water"), QStringLiteral("нэгдэх"), QStringLiteral("CH₃CH(OH)CH₃"),
           QStringLiteral("H₂SO₄, t°"), {QStringLiteral("CH₃CH₂CH₂OH"), QStringLiteral("CH₃COCH₃")}, true),
        rx(QStringLiteral("add-ethene-water"), QStringLiteral("нэгдэх"), QStringLiteral("CH₃CH₂OH"),
           QStringLiteral("H₃PO₄, 300 °C, 70 атм"), {QStringLiteral("C₂H₅OH"), QStringLiteral("CH₃CHO")}),
        rx(QStringLiteral("elim-ethanol"), QStringLiteral("ялгаруулах"), QStringLiteral("CH₂=CH₂"),
           QStringLiteral("H₂SO₄ (өтгөн), 170 °C"), {QStringLiteral("C₂H₆")}),
        rx(QStringLiteral("est-ethyl-acetate"), QStringLiteral("эфиржих"), QStringLiteral("CH₃COOC₂H₅"),
           QStringLiteral("H₂SO₄ (өтгөн), t°")),
        rx(QStringLiteral("sub-aspirin"), QStringLiteral("халах"), QStringLiteral("C₉H₈O₄"),
           QStringLiteral("H₂SO₄, 80 °C")),
        rx(QStringLiteral("ox-ethanol"), QStringLiteral("исэлдэх"), QStringLiteral("CH₃CHO"),
           QStringLiteral("CuO, t°")),
        rx(QStringLiteral("n-aniline-hcl"), QStringLiteral("азот"), QStringLiteral("C₆H₅NH₃Cl"), {},
           {QStringLiteral("C₆H₅NH₃⁺Cl⁻"), QStringLiteral("C₆H₅Cl")}),
        rx(QStringLiteral("hyd-ester"), QStringLiteral("гидролиз"), QStringLiteral("CH₃COOH"),
           QStringLiteral("H₂SO₄, t°")),
    };
    return rows;
}

}  // namespace

TEST(OmConditions, PartsAskableAndOverlaps)
{
    const OmCondParts parts = omCondParts(QStringLiteral(" H₂SO₄ (өтгөн), 50–60 °C, 2 атм, t°, , катализатор, 170 °C"));
    EXPECT_EQ(parts.specific, QSet<QString>{QStringLiteral("H₂SO₄ (өтгөн)")});
    EXPECT_EQ(parts.temperature, QStringLiteral("170 °C"));  // the later one

    struct Askable {
        QString text;
        bool askable;
    };
    for (const Askable& c : {Askable{QStringLiteral("t°, p"), false}, {QStringLiteral("халаана"), false},
                             {QStringLiteral("300 °C"), true}, {QStringLiteral("Ni"), true},
                             {QStringLiteral("5 атм, удаан"), false}, {QString(), false}})
        EXPECT_EQ(omCondAskable(c.text), c.askable) << c.text.toStdString();

    struct Overlap {
        const char* name;
        QString a, b;
        bool overlaps;
    };
    const Overlap overlaps[] = {
        {"the same", QStringLiteral("Ni, 150 °C"), QStringLiteral("Ni, 150 °C"), true},
        {"more parts, no temperature", QStringLiteral("Ni"), QStringLiteral("Ni, Pt"), true},
        {"the same parts, another temperature", QStringLiteral("Ni, 150 °C"), QStringLiteral("Ni, 300 °C"), false},
        {"the parts, one temperature missing", QStringLiteral("Ni, 150 °C"), QStringLiteral("Ni, t°"), true},
        {"other parts", QStringLiteral("Ni"), QStringLiteral("Pt"), false},
        {"light against nothing specific", QStringLiteral("hv (гэрэл)"), QStringLiteral("t°"), true},
        {"light against something", QStringLiteral("hv (гэрэл)"), QStringLiteral("Ni"), false},
        {"nothing specific against anything", QStringLiteral("t°"), QStringLiteral("Ni, 20 °C"), true},
    };
    for (const Overlap& c : overlaps)
        EXPECT_EQ(omConditionOverlaps(c.a, c.b), c.overlaps) << c.name;
}

TEST(OmCollect, FourOptionsNamingFourSubstances)
{
    for (const auto& [text, canon] : {std::pair{QStringLiteral("CH₃CH₂OH"), QStringLiteral("C₂H₅OH")},
                                      {QStringLiteral("CH₃CH₃"), QStringLiteral("C₂H₆")},
                                      {QStringLiteral("C₆H₅NH₃Cl"), QStringLiteral("C₆H₅NH₃⁺Cl⁻")},
                                      {QStringLiteral("CH₄"), QStringLiteral("CH₄")}})
        EXPECT_EQ(omCanonOption(text), canon);

    SeededRandom rng(5);
    // The same substance written otherwise, blanks, repeats and rejected texts are passed over.
    const auto options = omCollect(QStringLiteral("C₂H₅OH"),
                                   {QStringLiteral("CH₃CH₂OH"), QStringLiteral("  "), QStringLiteral("CH₃OH"),
                                    QStringLiteral("CH₃OH"), QStringLiteral("X"), QStringLiteral("CH₃CHO")},
                                   {QStringLiteral("CH₄")}, rng,
                                   [](const QString& t) { return t == QStringLiteral("X"); });
    ASSERT_TRUE(options);
    EXPECT_EQ(std::set<QString>(options->begin(), options->end()),
              (std::set<QString>{QStringLiteral("C₂H₅OH"), QStringLiteral("CH₃OH"), QStringLiteral("CH₃CHO"),
                                 QStringLiteral("CH₄")}));
    // Too few, even with the fallback: none.
    EXPECT_FALSE(omCollect(QStringLiteral("A"), {QStringLiteral("B")}, {QStringLiteral("A"), QStringLiteral("C")},
                           rng));
}

TEST(OmQuiz, TenQuestionsTheSameForTheSameSeed)
{
    SeededRandom a(42), b(42), c(43);
    const auto first = omBuildQuiz({}, catalogue(), a);
    const auto again = omBuildQuiz({}, catalogue(), b);
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(again.size(), 10u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].reaction, again[i].reaction) << i;
        EXPECT_EQ(first[i].options, again[i].options) << i;
        EXPECT_EQ(first[i].correct, again[i].correct) << i;
    }
    // Questions 3 and 8 are Markovnikov ones, on the two different reactions.
    EXPECT_EQ(first[2].kind, OmQKind::markov);
    EXPECT_EQ(first[7].kind, OmQKind::markov);
    EXPECT_NE(first[2].reaction, first[7].reaction);
    const auto other = omBuildQuiz({}, catalogue(), c);
    bool differs = false;
    for (size_t i = 0; i < other.size(); ++i)
        differs = differs || other[i].options != first[i].options || other[i].reaction != first[i].reaction;
    EXPECT_TRUE(differs);
}

TEST(OmQuiz, EveryQuestionIsFairOverManySeeds)
{
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom rng(seed);
        for (const OmQuestion& q : omBuildQuiz({}, catalogue(), rng)) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " " << q.reaction->id.toStdString());
            ASSERT_EQ(q.options.size(), 4);
            ASSERT_GE(q.correct, 0);
            std::set<QString> canon;
            for (const QString& o : q.options)
                canon.insert(omCanonOption(o));
            EXPECT_EQ(canon.size(), 4u);  // "C₂H₅OH" and "CH₃CH₂OH" never together
            if (q.kind == OmQKind::type) {
                EXPECT_NE(q.reaction->id, QStringLiteral("add-ethene-water"));
                EXPECT_NE(q.reaction->type, QStringLiteral("азот"));
                if (q.reaction->id == QStringLiteral("sub-aspirin"))
                    EXPECT_FALSE(q.options.contains(QStringLiteral("Эфиржих")));
                EXPECT_EQ(q.options[q.correct], omTypeLabel(q.reaction->type));
            }
            if (q.kind == OmQKind::condition) {
                for (int i = 0; i < 4; ++i) {
                    if (i != q.correct)
                        EXPECT_FALSE(omConditionOverlaps(q.options[q.correct], q.options[i]))
                            << q.options[i].toStdString();
                }
            }
            if (q.kind == OmQKind::product || q.kind == OmQKind::markov) {
                EXPECT_EQ(q.options[q.correct], q.reaction->products.front().formula);
                EXPECT_TRUE(q.equation.endsWith(QStringLiteral("→  ?")));
            }
        }
    }
}

TEST(OmQuiz, OneReactionStillGivesTen)
{
    SeededRandom rng(7);
    const auto quiz = omBuildQuiz({&catalogue()[0]}, catalogue(), rng);
    EXPECT_EQ(quiz.size(), 10u);
    for (const OmQuestion& q : quiz)
        EXPECT_EQ(q.reaction, &catalogue()[0]);
    SeededRandom empty(7);
    EXPECT_TRUE(omBuildQuiz({}, {}, empty).empty());
}
