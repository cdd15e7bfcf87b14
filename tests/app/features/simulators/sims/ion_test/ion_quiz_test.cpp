#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"
#include "app/features/simulators/sims/ion_test/model/ion_quiz_round.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::ion;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class IonQuiz : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

constexpr quint32 kNone = 0;
constexpr quint32 kDeepBlue = 1;  // the lab's deep ammine blue

// One observation and one tube: what the learner reads and sees for an ion after a step.
struct ObsCase {
    const char* ion;
    QStep step;
    const char* text;      // nullptr: no observation at all
    const char* equation;  // nullptr: none
    quint32 dot;           // kNone: none
    quint32 liquid;        // the tube's liquid, from kQuizPale given in
    quint32 precipitate;   // kNone: none
    quint32 flame;         // kNone: the tube scene
    const char* gas;       // nullptr: none
    bool litmus;
};

const ObsCase kObsCases[] = {
    // Cations after NaOH: capitalised colour names, their equations, the hydroxide's colour.
    {"Cu²⁺", QStep::naoh, "Цайвар хөх өнгийн тунадас буув.", "Cu²⁺ + 2OH⁻ → Cu(OH)₂↓", 0xFF64B5F6,
     kQuizPale, 0xFF64B5F6, kNone, nullptr, false},
    {"Fe²⁺", QStep::naoh, "Ногоон өнгийн тунадас буув.", "Fe²⁺ + 2OH⁻ → Fe(OH)₂↓", 0xFF8FB98A,
     kQuizPale, 0xFF8FB98A, kNone, nullptr, false},
    {"Fe³⁺", QStep::naoh, "Улаан бор өнгийн тунадас буув.", "Fe³⁺ + 3OH⁻ → Fe(OH)₃↓", 0xFFA1553A,
     kQuizPale, 0xFFA1553A, kNone, nullptr, false},
    {"Al³⁺", QStep::naoh, "Цагаан өнгийн тунадас буув.", "Al³⁺ + 3OH⁻ → Al(OH)₃↓", kQuizWhite,
     kQuizPale, kQuizWhite, kNone, nullptr, false},
    {"Na⁺", QStep::naoh, "Тунадас буугаагүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    {"NH₄⁺", QStep::naoh, "Тунадас буугаагүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    // Excess NaOH and NH₃: only a hydroxide has anything to act on.
    {"Na⁺", QStep::exNaOH, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Na⁺", QStep::exNH3, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Al³⁺", QStep::exNaOH, "Тунадас уусаж, өнгөгүй уусмал болов.", "Al(OH)₃ + OH⁻ → [Al(OH)₄]⁻",
     kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Al³⁺", QStep::exNH3, "Өөрчлөлтгүй.", nullptr, kNone, kQuizPale, kQuizWhite, kNone, nullptr,
     false},
    {"Zn²⁺", QStep::exNH3, "Тунадас уусаж, өнгөгүй уусмал болов.",
     "Zn(OH)₂ + 4NH₃ → [Zn(NH₃)₄]²⁺ + 2OH⁻", kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Mg²⁺", QStep::exNaOH, "Өөрчлөлтгүй.", nullptr, kNone, kQuizPale, kQuizWhite, kNone, nullptr,
     false},
    {"Pb²⁺", QStep::exNaOH, "Тунадас уусаж, өнгөгүй уусмал болов.", "Pb(OH)₂ + 2OH⁻ → [Pb(OH)₄]²⁻",
     kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Pb²⁺", QStep::exNH3, "Өөрчлөлтгүй.", nullptr, kNone, kQuizPale, kQuizWhite, kNone, nullptr,
     false},
    {"Cu²⁺", QStep::exNH3, "Тунадас уусаж, гүн хөх уусмал болов.",
     "Cu(OH)₂ + 4NH₃ → [Cu(NH₃)₄]²⁺ + 2OH⁻", kDeepBlue, kDeepBlue, kNone, kNone, nullptr, false},
    // Heating with red litmus.
    {"NH₄⁺", QStep::heat, "Хурц үнэртэй хий ялгарч, нойтон улаан лакмус хөх болов.",
     "NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O", kNone, kQuizPale, kNone, kNone, "NH3", true},
    {"Mg²⁺", QStep::heat, "Хий ялгарсангүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    // Flames, read by the ion: the four flame ions, ammonium and iron (II) have none.
    {"Na⁺", QStep::flame, "Дөл шар өнгөтэй.", nullptr, 0xFFFFC61A, kQuizPale, kNone, 0xFFFFC61A,
     nullptr, false},
    {"K⁺", QStep::flame, "Дөл нил ягаан өнгөтэй.", nullptr, 0xFFB06CE8, kQuizPale, kNone,
     0xFFB06CE8, nullptr, false},
    {"Ca²⁺", QStep::flame, "Дөл тоосгон улаан өнгөтэй.", nullptr, 0xFFFF7A26, kQuizPale, kNone,
     0xFFFF7A26, nullptr, false},
    {"Ba²⁺", QStep::flame, "Дөл шаргал ногоон өнгөтэй.", nullptr, 0xFFA8CF2E, kQuizPale, kNone,
     0xFFA8CF2E, nullptr, false},
    {"NH₄⁺", QStep::flame, "Дөл будагдсангүй.", nullptr, kNone, kQuizPale, kNone, 0xFFFF9E2C,
     nullptr, false},
    {"Fe²⁺", QStep::flame, "Дөл будагдсангүй.", nullptr, kNone, kQuizPale, kNone, 0xFFFF9E2C,
     nullptr, false},
    // Anions with barium chloride and then acid: the sulfate stays, the gases dissolve it.
    {"SO₄²⁻", QStep::bacl2, "Цагаан тунадас буув.", "Ba²⁺ + SO₄²⁻ → BaSO₄↓", kQuizWhite, kQuizPale,
     kQuizWhite, kNone, nullptr, false},
    {"SO₄²⁻", QStep::hcl, "Тунадас уусахгүй.", nullptr, kNone, kQuizPale, kQuizWhite, kNone,
     nullptr, false},
    {"CO₃²⁻", QStep::hcl, "Тунадас уусаж, үнэргүй хий ялгарав. Хий шохойн усыг сүүн цагаан болгов.",
     "BaCO₃ + 2H⁺ → Ba²⁺ + CO₂↑ + H₂O", kNone, kQuizPale, kNone, kNone, "CO2", false},
    {"SO₃²⁻", QStep::hcl, "Тунадас уусаж, хурц үнэртэй хий ялгарав.",
     "BaSO₃ + 2H⁺ → Ba²⁺ + SO₂↑ + H₂O", kNone, kQuizPale, kNone, kNone, "SO2", false},
    {"Cl⁻", QStep::bacl2, "Тунадас буугаагүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    // Nitrate gives nothing at all: no precipitate to follow up.
    {"NO₃⁻", QStep::bacl2, "Тунадас буугаагүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    {"NO₃⁻", QStep::hcl, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"NO₃⁻", QStep::agno3, "Тунадас буугаагүй.", nullptr, kNone, kQuizPale, kNone, kNone, nullptr,
     false},
    {"NO₃⁻", QStep::nh3, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    // Halides with silver nitrate and then ammonia.
    {"Cl⁻", QStep::agno3, "Цагаан өнгийн тунадас буув.", "Ag⁺ + Cl⁻ → AgCl↓", kQuizWhite, kQuizPale,
     kQuizWhite, kNone, nullptr, false},
    {"Br⁻", QStep::agno3, "Цайвар шар өнгийн тунадас буув.", "Ag⁺ + Br⁻ → AgBr↓", 0xFFF5E6C0,
     kQuizPale, 0xFFF5E6C0, kNone, nullptr, false},
    {"I⁻", QStep::agno3, "Шар өнгийн тунадас буув.", "Ag⁺ + I⁻ → AgI↓", 0xFFF0DC82, kQuizPale,
     0xFFF0DC82, kNone, nullptr, false},
    {"Cl⁻", QStep::nh3, "Шингэрүүлсэн аммиакт тунадас бүрэн уусав.",
     "AgCl + 2NH₃ → [Ag(NH₃)₂]⁺ + Cl⁻", kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Br⁻", QStep::nh3, "Шингэрүүлсэн аммиакт уусахгүй, өтгөн аммиакт уусав.", nullptr, kNone,
     kQuizPale, 0xFFF5E6C0, kNone, nullptr, false},
    {"I⁻", QStep::nh3, "Шингэрүүлсэн ч, өтгөн ч аммиакт уусахгүй.", nullptr, kNone, kQuizPale,
     0xFFF0DC82, kNone, nullptr, false},
    {"SO₄²⁻", QStep::nh3, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    // A step of the other kind of ion says nothing, and its tube holds only the liquid.
    {"Cu²⁺", QStep::bacl2, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Ba²⁺", QStep::agno3, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"Cl⁻", QStep::naoh, nullptr, nullptr, kNone, kQuizPale, kNone, kNone, nullptr, false},
    {"SO₄²⁻", QStep::flame, nullptr, nullptr, kNone, kQuizPale, kNone, 0xFFFF9E2C, nullptr, false},
};

std::optional<quint32> opt(quint32 v)
{
    if (v == kDeepBlue)
        return ionDeepAmmine();
    return v == kNone ? std::nullopt : std::optional<quint32>(v);
}

std::optional<QString> opt(const char* v)
{
    return v ? std::optional<QString>(s(v)) : std::nullopt;
}

}  // namespace

TEST_F(IonQuiz, ObservationsAndTubesFollowTheLabsIonTables)
{
    for (const ObsCase& c : kObsCases) {
        SCOPED_TRACE(std::string(c.ion) + " " + qStepName(c.step).toStdString());
        const std::optional<IonObs> obs = quizObs(s(c.ion), c.step);
        ASSERT_EQ(obs.has_value(), c.text != nullptr);
        if (obs) {
            EXPECT_EQ(obs->title, qStepTitle(c.step));
            EXPECT_EQ(obs->text, s(c.text));
            EXPECT_EQ(obs->equation, opt(c.equation));
            EXPECT_EQ(obs->dot, opt(c.dot));
        }
        const QTube tube = sceneTube(s(c.ion), c.step, kQuizPale);
        EXPECT_EQ(tube.liquid, *opt(c.liquid));
        EXPECT_EQ(tube.precipitate, opt(c.precipitate));
        EXPECT_EQ(tube.flameColor, opt(c.flame));
        EXPECT_EQ(tube.gas, opt(c.gas));
        EXPECT_EQ(tube.litmus, c.litmus);
        EXPECT_FALSE(tube.label.has_value());
    }
    // A given liquid stays unless the step changes it: copper's deep blue replaces it, the
    // aluminium ammonia tube keeps it.
    EXPECT_EQ(sceneTube(s("Al³⁺"), QStep::exNH3, 0xFF112233).liquid, 0xFF112233u);
    EXPECT_EQ(sceneTube(s("Cu²⁺"), QStep::exNH3, 0xFF112233).liquid, ionDeepAmmine());
}

TEST_F(IonQuiz, EveryIonOfTheLabSaysNothingUnderAStepOfTheOtherKind)
{
    const std::set<QStep> cationSteps = {QStep::flame, QStep::naoh, QStep::exNaOH, QStep::exNH3,
                                         QStep::heat};
    for (QStep step : qSteps()) {
        const bool forCations = cationSteps.count(step) > 0;
        for (const IonCation& cat : ionCationTable())
            if (!forCations)
                EXPECT_FALSE(quizObs(cat.symbol, step)) << cat.symbol.toStdString();
        for (const IonAnion& an : ionAnionTable())
            if (forCations)
                EXPECT_FALSE(quizObs(an.symbol, step)) << an.symbol.toStdString();
    }
    EXPECT_FALSE(quizObs(s("X⁺"), QStep::naoh));
}

TEST_F(IonQuiz, CapFirstUpperCasesOnlyTheFirstCharacter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"цагаан өнгийн тунадас", "Цагаан өнгийн тунадас"},
        {"өнгөт", "Өнгөт"}, {"Шар", "Шар"},
        {"a b", "A b"},     {"2 · x", "2 · x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(capFirst(s(in)), s(out)) << in;
}

TEST_F(IonQuiz, StepTokensNameTheirStepAndNothingElse)
{
    std::set<QString> tokens;
    for (QStep step : qSteps()) {
        const QString token = qR(step);
        EXPECT_TRUE(token.startsWith(QStringLiteral("r:")));
        EXPECT_EQ(qStepOfToken(token), step);
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), size_t(kQStepCount));
    EXPECT_EQ(qR(QStep::exNH3), QStringLiteral("r:exNH3"));
    for (const char* other : {"Cu²⁺", "r:", "r:bogus", "exNH3", "R:exNH3"})
        EXPECT_FALSE(qStepOfToken(s(other))) << other;
}

TEST_F(IonQuiz, StepLabelsAreTranslatedButTheAmmoniaFormula)
{
    L10n::current().setTable(QStringLiteral("en"), {{s("Илүүдэл NH₃"), s("Excess NH₃")},
                                                    {s("аммиакийн уусмал"), s("ammonia solution")},
                                                    {s("Аммиакийн уусмал"), s("Ammonia solution")},
                                                    {s("NH₃"), s("must not be used")}});
    EXPECT_EQ(qStepTitle(QStep::exNH3), s("Excess NH₃"));
    EXPECT_EQ(qStepSub(QStep::exNH3), s("ammonia solution"));
    EXPECT_EQ(qStepTitle(QStep::nh3), s("Ammonia solution"));
    EXPECT_EQ(qStepSub(QStep::nh3), s("NH₃"));
    EXPECT_EQ(qStepIcon(QStep::exNH3), s("pic:gas-jar-nh3"));
}

namespace {

const Question* findByAnswer(const std::vector<Question>& bank, const QString& answer)
{
    for (const Question& q : bank)
        if (q.answer == answer)
            return &q;
    return nullptr;
}

QStringList titles(const Question& q)
{
    QStringList out;
    for (const IonObs& o : q.obs)
        out << o.title;
    return out;
}

}  // namespace

TEST_F(IonQuiz, TheBankHoldsItsRowsInOrder)
{
    const std::vector<Question> bank = ionQuizBank();
    ASSERT_EQ(bank.size(), 22u);
    const char* answers[] = {"Cu²⁺",  "Fe²⁺",    "Fe³⁺",    "Al³⁺",  "Zn²⁺", "Mg²⁺",
                             "NH₄⁺",  "Na⁺",     "K⁺",      "Ca²⁺",  "Ba²⁺", "SO₄²⁻",
                             "CO₃²⁻", "SO₃²⁻",   "Cl⁻",     "Br⁻",   "I⁻",   "r:exNH3",
                             "r:hcl", "r:agno3", "r:flame", "r:heat"};
    for (size_t i = 0; i < bank.size(); ++i) {
        const Question& q = bank[i];
        SCOPED_TRACE(q.answer.toStdString());
        EXPECT_EQ(q.answer, s(answers[i]));
        const QKind kind = i < 11 ? QKind::cation : i < 17 ? QKind::anion : QKind::reagent;
        EXPECT_EQ(q.kind, kind);
        // Wrong tokens are distinct and never the answer.
        const std::set<QString> wrong(q.wrong.begin(), q.wrong.end());
        EXPECT_EQ(wrong.size(), q.wrong.size());
        EXPECT_FALSE(wrong.count(q.answer));
        EXPECT_GE(q.wrong.size(), 3u);
        EXPECT_LE(q.wrong.size(), 6u);
        EXPECT_FALSE(q.explain.isEmpty());
        EXPECT_FALSE(q.ask.isEmpty());
        ASSERT_FALSE(q.tubes.empty());
        if (kind == QKind::reagent) {
            EXPECT_FALSE(q.scene);
            EXPECT_FALSE(q.ions.empty());
            for (const QString& token : q.wrong)
                EXPECT_TRUE(qStepOfToken(token)) << token.toStdString();
        } else {
            ASSERT_TRUE(q.scene);
            EXPECT_TRUE(q.ions.empty());
            EXPECT_FALSE(q.note);
            EXPECT_EQ(q.tubes.size(), 1u);
            // Every step the row lists gives an observation.
            for (const IonObs& o : q.obs)
                EXPECT_FALSE(o.text.isEmpty()) << o.title.toStdString();
            // The flame rows, and only they, show the burner; their flames are the kit's, so
            // they can only be the four ions the kit names a flame for.
            const bool flame = *q.scene == QStep::flame;
            EXPECT_EQ(flame, i >= 7 && i < 11);
            EXPECT_EQ(q.tubes[0].flameColor.has_value(), flame);
            if (flame) {
                EXPECT_EQ(std::set<QString>(quizFlameIons().begin(), quizFlameIons().end())
                              .count(q.answer),
                          1u);
                EXPECT_NE(*q.tubes[0].flameColor, 0xFFFF9E2Cu);
                EXPECT_FALSE(q.equation);
            }
        }
    }
    EXPECT_EQ(quizFlameIons(), (std::vector<QString>{s("Na⁺"), s("K⁺"), s("Ca²⁺"), s("Ba²⁺")}));
}

TEST_F(IonQuiz, RowsCarryTheirNumberedObservationsTubesAndEquations)
{
    const std::vector<Question> bank = ionQuizBank();
    struct RowCase {
        const char* answer;
        QStringList titles;
        const char* equation;  // nullptr: none
        quint32 liquid;
        quint32 precipitate;  // kNone: none
        const char* gas;
    };
    const RowCase cases[] = {
        {"Cu²⁺",
         {s("1 · NaOH нэмэх"), s("2 · Илүүдэл NH₃")},
         "Cu²⁺ + 2OH⁻ → Cu(OH)₂↓",
         0xFF4FC3F7,
         0xFF64B5F6,
         nullptr},
        {"Fe²⁺", {s("1 · NaOH нэмэх")}, "Fe²⁺ + 2OH⁻ → Fe(OH)₂↓", 0xFFA5D6A7, 0xFF8FB98A, nullptr},
        {"Fe³⁺", {s("1 · NaOH нэмэх")}, "Fe³⁺ + 3OH⁻ → Fe(OH)₃↓", 0xFFC79237, 0xFFA1553A, nullptr},
        {"Al³⁺",
         {s("1 · NaOH нэмэх"), s("2 · Илүүдэл NaOH"), s("3 · Илүүдэл NH₃")},
         "Al(OH)₃ + OH⁻ → [Al(OH)₄]⁻",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"Zn²⁺",
         {s("1 · NaOH нэмэх"), s("2 · Илүүдэл NaOH"), s("3 · Илүүдэл NH₃")},
         "Zn(OH)₂ + 4NH₃ → [Zn(NH₃)₄]²⁺ + 2OH⁻",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"Mg²⁺",
         {s("1 · NaOH нэмэх"), s("2 · Илүүдэл NaOH"), s("3 · Илүүдэл NH₃")},
         "Mg²⁺ + 2OH⁻ → Mg(OH)₂↓",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"NH₄⁺",
         {s("1 · NaOH нэмэх"), s("2 · Халаах + улаан лакмус")},
         "NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O",
         kQuizPale,
         kNone,
         "NH3"},
        {"Ba²⁺", {s("1 · Дөлний өнгө")}, nullptr, kQuizPale, kNone, nullptr},
        {"SO₄²⁻",
         {s("1 · BaCl₂ нэмэх"), s("2 · Шингэрүүлсэн HCl")},
         "Ba²⁺ + SO₄²⁻ → BaSO₄↓",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"CO₃²⁻",
         {s("1 · BaCl₂ нэмэх"), s("2 · Шингэрүүлсэн HCl")},
         "BaCO₃ + 2H⁺ → Ba²⁺ + CO₂↑ + H₂O",
         kQuizPale,
         kNone,
         "CO2"},
        {"SO₃²⁻",
         {s("1 · BaCl₂ нэмэх"), s("2 · Шингэрүүлсэн HCl")},
         "BaSO₃ + 2H⁺ → Ba²⁺ + SO₂↑ + H₂O",
         kQuizPale,
         kNone,
         "SO2"},
        {"Br⁻",
         {s("1 · AgNO₃ нэмэх"), s("2 · Аммиакийн уусмал")},
         "Ag⁺ + Br⁻ → AgBr↓",
         kQuizPale,
         0xFFF5E6C0,
         nullptr},
        {"r:exNH3",
         {s("1 · NaOH нэмэх"), s("2 · Илүүдэл NaOH")},
         "Zn(OH)₂ + 4NH₃ → [Zn(NH₃)₄]²⁺ + 2OH⁻",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"r:hcl",
         {s("1 · BaCl₂ нэмэх")},
         "BaCO₃ + 2H⁺ → Ba²⁺ + CO₂↑ + H₂O",
         kQuizPale,
         kQuizWhite,
         nullptr},
        {"r:agno3", {}, "Ag⁺ + Cl⁻ → AgCl↓", kQuizPale, kNone, nullptr},
        {"r:flame", {s("1 · NaOH нэмэх")}, nullptr, kQuizPale, kNone, nullptr},
        {"r:heat", {s("1 · NaOH нэмэх")}, "NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O", kQuizPale, kNone, nullptr},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const Question* q = findByAnswer(bank, s(c.answer));
        ASSERT_TRUE(q);
        EXPECT_EQ(titles(*q), c.titles);
        EXPECT_EQ(q->equation, opt(c.equation));
        EXPECT_EQ(q->tubes[0].liquid, c.liquid);
        EXPECT_EQ(q->tubes[0].precipitate, opt(c.precipitate));
        EXPECT_EQ(q->tubes[0].gas, opt(c.gas));
        for (const QTube& t : q->tubes)
            EXPECT_FALSE(t.gas.has_value() && q->kind == QKind::reagent);
    }
    // The reagent rows: tags, note, labels and dots as written.
    const Question* halides = findByAnswer(bank, s("r:agno3"));
    EXPECT_EQ(halides->ions, (std::vector<QString>{s("Cl⁻"), s("Br⁻"), s("I⁻")}));
    EXPECT_EQ(halides->note, s("Уусмалд эдгээр ионы аль нь байгааг шалгана."));
    const Question* sulfate = findByAnswer(bank, s("r:hcl"));
    EXPECT_EQ(sulfate->wrong.size(), 3u);
    ASSERT_EQ(sulfate->tubes.size(), 2u);
    EXPECT_EQ(sulfate->tubes[0].label, s("SO₄²⁻"));
    EXPECT_EQ(sulfate->tubes[1].label, s("CO₃²⁻"));
    EXPECT_EQ(sulfate->obs[0].dot, std::optional<quint32>(kQuizWhite));
    const Question* alkali = findByAnswer(bank, s("r:flame"));
    EXPECT_EQ(alkali->obs[0].dot, std::nullopt);
    EXPECT_EQ(alkali->obs[0].text, s("Тунадас буугаагүй."));
    // The flame explanation names the kit's colour.
    EXPECT_EQ(findByAnswer(bank, s("Ca²⁺"))->explain,
              s("Ca²⁺ ион дөлийг тоосгон улаан өнгөөр буддаг."));
    EXPECT_EQ(findByAnswer(bank, s("Cu²⁺"))->ask, s("Дээжид аль катион байна вэ?"));
    EXPECT_EQ(findByAnswer(bank, s("Cl⁻"))->ask, s("Дээжид аль анион байна вэ?"));
}

TEST_F(IonQuiz, EveryDrawTakesTenDistinctQuestionsByGroupWithFourChoices)
{
    const std::vector<Question> bank = ionQuizBank();
    std::map<QString, int> bankIndex;
    for (size_t i = 0; i < bank.size(); ++i)
        bankIndex[bank[i].answer] = int(i);
    std::set<QString> everSeen;
    const std::set<QString> flameIons(quizFlameIons().begin(), quizFlameIons().end());
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        platform::app::SeededRandom random(seed);
        const std::vector<QItem> quiz = drawQuiz(random);
        ASSERT_EQ(quiz.size(), size_t(kQuizItems));
        std::set<QString> answers;
        int groups[4] = {0, 0, 0, 0};
        for (const QItem& item : quiz) {
            const Question& q = item.question;
            answers.insert(q.answer);
            everSeen.insert(q.answer);
            const int row = bankIndex.at(q.answer) + 1;
            ++groups[row <= 7 ? 0 : row <= 11 ? 1 : row <= 17 ? 2 : 3];
            ASSERT_EQ(item.choices.size(), 4u);
            const std::set<QString> choices(item.choices.begin(), item.choices.end());
            EXPECT_EQ(choices.size(), 4u);
            EXPECT_EQ(choices.count(q.answer), 1u);
            for (const QString& c : item.choices)
                EXPECT_TRUE(c == q.answer
                            || std::find(q.wrong.begin(), q.wrong.end(), c) != q.wrong.end());
            if (q.answer == QStringLiteral("r:hcl"))
                EXPECT_EQ(choices,
                          (std::set<QString>{s("r:hcl"), s("r:naoh"), s("r:flame"), s("r:nh3")}));
            if (q.scene == QStep::flame)
                EXPECT_EQ(choices, flameIons);
        }
        EXPECT_EQ(answers.size(), size_t(kQuizItems));
        EXPECT_EQ(groups[0], 3);
        EXPECT_EQ(groups[1], 1);
        EXPECT_EQ(groups[2], 3);
        EXPECT_EQ(groups[3], 3);
    }
    // Over many draws every question of the bank comes up.
    EXPECT_EQ(everSeen.size(), bank.size());
}

TEST_F(IonQuiz, ChoicesAndOrderVaryFromDrawToDraw)
{
    std::set<QStringList> orders;
    std::set<QStringList> copperChoices;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::app::SeededRandom random(seed);
        QStringList order;
        for (const QItem& item : drawQuiz(random)) {
            order << item.question.answer;
            if (item.question.answer == QStringLiteral("Cu²⁺"))
                copperChoices.insert(QStringList(item.choices.begin(), item.choices.end()));
        }
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 190u);
    // Copper has six wrong tokens: many different sets and orders of four show.
    EXPECT_GT(copperChoices.size(), 20u);
}

TEST_F(IonQuiz, ALanguageChangeShowsInTheNextDrawOnly)
{
    platform::app::SeededRandom random(7);
    const std::vector<QItem> before = drawQuiz(random);
    L10n::current().setTable(
        QStringLiteral("en"),
        {{s("Дээжид аль катион байна вэ?"), s("Which cation is in the sample?")},
         {s("Дээжид аль анион байна вэ?"), s("Which anion is in the sample?")},
         {s("Аль урвалжаар ялгах вэ?"), s("Which reagent tells them apart?")},
         {s("Аль урвалжаар илрүүлэх вэ?"), s("Which reagent detects them?")},
         {s("Аль аргаар таних вэ?"), s("Which method identifies them?")},
         {s("Дараа нь юу хийх вэ?"), s("What do you do next?")}});
    const std::vector<QItem> after = drawQuiz(random);
    for (const QItem& item : before)
        EXPECT_TRUE(item.question.ask.contains(QStringLiteral("вэ?")))
            << item.question.ask.toStdString();
    for (const QItem& item : after)
        EXPECT_TRUE(item.question.ask.endsWith(QLatin1Char('?'))
                    && !item.question.ask.contains(QStringLiteral("вэ")))
            << item.question.ask.toStdString();
}

TEST_F(IonQuiz, ChoiceTokensShowAsAStepOrAnIon)
{
    struct ViewCase {
        const char* token;
        const char* icon;  // nullptr: none
        const char* sub;
        const char* main;
    };
    const ViewCase cases[] = {
        {"r:exNH3", "pic:gas-jar-nh3", "аммиакийн уусмал", "Илүүдэл NH₃"},
        {"r:nh3", "pic:gas-jar-nh3", "NH₃", "Аммиакийн уусмал"},
        {"r:heat", "pic:red-litmus-strip", "нойтон лакмусын цаас", "Халаах + улаан лакмус"},
        {"Cu²⁺", nullptr, "Зэс (II)", "Cu²⁺"},
        {"NO₃⁻", nullptr, "Нитрат", "NO₃⁻"},
        {"Q⁺", nullptr, "", "Q⁺"},
    };
    for (const ViewCase& c : cases) {
        const QView v = qView(s(c.token));
        EXPECT_EQ(v.icon, opt(c.icon)) << c.token;
        EXPECT_EQ(v.sub, s(c.sub)) << c.token;
        EXPECT_EQ(v.main, s(c.main)) << c.token;
    }
}

namespace {

// Plays a quiz: for each item the answer when `right[i]`, else its first wrong choice, and
// returns the tokens picked.
std::vector<QString> play(IonQuizRound& mode, const std::vector<bool>& right)
{
    std::vector<QString> picked;
    for (size_t i = 0; i < right.size(); ++i) {
        const QItem& item = mode.current();
        QString token = item.question.answer;
        if (!right[i])
            for (const QString& c : item.choices)
                if (c != item.question.answer) {
                    token = c;
                    break;
                }
        EXPECT_TRUE(mode.answer(token));
        // A second tap, right or wrong, changes nothing.
        EXPECT_FALSE(mode.answer(item.question.answer));
        EXPECT_FALSE(mode.answer(token));
        picked.push_back(token);
        EXPECT_TRUE(mode.next());
    }
    return picked;
}

}  // namespace

TEST_F(IonQuiz, AQuizCountsOneAnswerPerItemAndKeepsTheMistakesInOrder)
{
    struct PlayCase {
        std::vector<bool> right;
        int score;
        const char* verdictScore;
    };
    const PlayCase cases[] = {
        {{true, true, true, true, true, true, true, true, true, true}, 10, "Оноо: 10/10"},
        {{false, true, true, false, true, true, true, false, true, true}, 7, "Оноо: 7/10"},
        {{false, false, false, false, false, false, false, false, false, false}, 0, "Оноо: 0/10"},
    };
    for (const PlayCase& c : cases) {
        platform::app::SeededRandom random(11);
        IonQuizRound mode(random);
        EXPECT_FALSE(mode.on());
        mode.start();
        ASSERT_TRUE(mode.on());
        EXPECT_EQ(mode.scoreText(), s("Оноо 0 · Асуулт 1/10"));
        EXPECT_EQ(mode.feedback(), s("Хариултаа сонгоорой"));
        // Next before an answer does nothing.
        EXPECT_FALSE(mode.next());
        EXPECT_EQ(mode.index(), 0);
        const std::vector<QItem> items = mode.items();
        const std::vector<QString> picked = play(mode, c.right);
        EXPECT_TRUE(mode.done());
        EXPECT_EQ(mode.score(), c.score);
        EXPECT_EQ(mode.scoreText(), s(c.verdictScore));
        EXPECT_FALSE(mode.answer(items[0].question.answer));
        EXPECT_FALSE(mode.next());
        std::vector<std::pair<QString, QString>> expected, got;
        for (size_t i = 0; i < items.size(); ++i)
            if (!c.right[i])
                expected.emplace_back(items[i].question.answer, picked[i]);
        for (const QMistake& m : mode.mistakes())
            got.emplace_back(m.item.question.answer, m.picked);
        EXPECT_EQ(got, expected);
        // Again: a new draw, counters at zero, mistakes emptied.
        mode.start();
        EXPECT_EQ(mode.index(), 0);
        EXPECT_EQ(mode.score(), 0);
        EXPECT_FALSE(mode.done());
        EXPECT_TRUE(mode.mistakes().empty());
    }
}

TEST_F(IonQuiz, FeedbackNamesTheRightChoiceByItsLabel)
{
    // Find draws with the copper question and the aluminium-or-zinc question.
    bool sawStep = false, sawIon = false;
    for (std::uint64_t seed = 1; seed <= 200 && !(sawStep && sawIon); ++seed) {
        platform::app::SeededRandom random(seed);
        IonQuizRound mode(random);
        mode.start();
        for (int i = 0; i < kQuizItems; ++i) {
            const Question& q = mode.current().question;
            const bool step = q.answer == QStringLiteral("r:exNH3");
            const bool ion = q.answer == QStringLiteral("Cu²⁺");
            QString wrong;
            for (const QString& c : mode.current().choices)
                if (c != q.answer)
                    wrong = c;
            mode.answer((step || ion) ? wrong : q.answer);
            if (step) {
                EXPECT_EQ(mode.feedback(), s("Буруу. Зөв нь: Илүүдэл NH₃"));
                sawStep = true;
            } else if (ion) {
                EXPECT_EQ(mode.feedback(), s("Буруу. Зөв нь: Cu²⁺"));
                sawIon = true;
            } else {
                EXPECT_EQ(mode.feedback(), s("Зөв!"));
            }
            EXPECT_EQ(mode.onLast(), i == kQuizItems - 1);
            mode.next();
        }
    }
    EXPECT_TRUE(sawStep);
    EXPECT_TRUE(sawIon);
}
