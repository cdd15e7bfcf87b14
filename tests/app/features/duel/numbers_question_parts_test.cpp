// The element label and the marked equation entry of number duel questions.
#include "app/features/duel/areas/numbers_question_parts.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

NumQuestion element(const char* kind, const char* sym, std::optional<int> a = std::nullopt)
{
    NumQuestion q;
    q.kind = QString::fromLatin1(kind);
    q.sym = QString::fromLatin1(sym);
    q.a = a;
    return q;
}

TEST(NumbersQuestion, ElementLabelsAddAKnownNameAndIsotopesTheirMassNumber)
{
    const QHash<QString, QString> names{{"Cl", "Хлор"}, {"Na", ""}, {"Xx", "Xx"}};
    EXPECT_EQ(numbersElementLabel(element("neutrons", "Cl", 35), names), u"³⁵Cl (Хлор)");
    EXPECT_EQ(numbersElementLabel(element("neutrons", "Cl", 35), {}), u"³⁵Cl");
    EXPECT_EQ(numbersElementLabel(element("neutrons", "Cl"), names), u"Cl (Хлор)");
    // Only neutron questions carry the mass number.
    EXPECT_EQ(numbersElementLabel(element("protons", "Cl", 35), names), u"Cl (Хлор)");
    // An empty name or one equal to the symbol adds nothing.
    EXPECT_EQ(numbersElementLabel(element("protons", "Na"), names), u"Na");
    EXPECT_EQ(numbersElementLabel(element("protons", "Xx"), names), u"Xx");
    NumQuestion none = element("neutrons", "", 35);
    none.sym.reset();
    EXPECT_EQ(numbersElementLabel(none, names), u"");
}

TEST(NumbersQuestion, OnlyAnEntryInsideItsSideIsMarked)
{
    NumQuestion q;
    q.kind = QStringLiteral("coef");
    q.reactants = {"H2", "O2"};
    q.products = {"H2O"};
    struct Case {
        const char* side;
        int i;
        std::optional<MarkedEntry> marked;
    };
    for (const Case& c : {Case{"r", 1, MarkedEntry{'r', 1}}, Case{"p", 0, MarkedEntry{'p', 0}},
                          Case{"p", 1, std::nullopt}, Case{"r", -1, std::nullopt},
                          Case{"x", 0, std::nullopt}, Case{"", 0, std::nullopt}}) {
        q.side = QString::fromLatin1(c.side);
        q.i = c.i;
        EXPECT_EQ(numbersMarkedEntry(q), c.marked) << c.side << c.i;
    }
}

TEST(NumbersQuestion, SentencesFillTheLabelOrTheFormulaOfTheirKind)
{
    const QHash<QString, QString> names{{QStringLiteral("Cl"), QStringLiteral("Хлор")}};
    const auto q = [](const char* kind, std::function<void(NumQuestion&)> edit = {}) {
        NumQuestion n;
        n.kind = QString::fromLatin1(kind);
        n.sym = QStringLiteral("Cl");
        if (edit)
            edit(n);
        return n;
    };
    struct Case {
        NumQuestion question;
        const char* sentence;
    };
    const std::vector<Case> cases{
        {q("protons"), "Cl (Хлор) атомд хэдэн протон байдаг вэ?"},
        {q("neutrons", [](NumQuestion& n) { n.a = 35; }), "³⁵Cl (Хлор) атомд хэдэн нейтрон байдаг вэ?"},
        {q("molar", [](NumQuestion& n) { n.f = QStringLiteral("H2SO4"); }), "H₂SO₄ бодисын молийн масс хэд вэ?"},
        {q("coef", [](NumQuestion& n) {
             n.reactants = {QStringLiteral("H2"), QStringLiteral("O2")};
             n.products = {QStringLiteral("H2O")};
             n.side = QStringLiteral("r");
             n.i = 1;
         }),
         "Тэгшитгэлийг тэнцүүлэхэд O₂ бодисын өмнө ямар коэффициент тавих вэ?"},
        // An index outside its side: the formula is empty.
        {q("coef", [](NumQuestion& n) { n.i = 3; }),
         "Тэгшитгэлийг тэнцүүлэхэд  бодисын өмнө ямар коэффициент тавих вэ?"},
        {q("period", [](NumQuestion& n) { n.sym.reset(); }), " элемент хэддүгээр үед байрладаг вэ?"},
        {q("colour"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbersQuestionText(c.question, names), QString::fromUtf8(c.sentence)) << c.sentence;
    EXPECT_EQ(numbersHint(q("mass")), QStringLiteral("Бүхэл тоогоор"));
    EXPECT_TRUE(numbersHint(q("protons")).isEmpty());
}

// The equation line: the box stands right before the asked formula and shows "?" until the
// answer is known; without a marked entry nothing is asked about and there is no box.
TEST(NumbersQuestion, TheEquationLineBoxesOnlyTheAskedFormula)
{
    using K = EquationToken::Kind;
    NumQuestion q;
    q.kind = QStringLiteral("coef");
    q.reactants = {QStringLiteral("H2"), QStringLiteral("O2")};
    q.products = {QStringLiteral("H2O")};
    const auto text = [](const QList<EquationToken>& items) {
        QString out;
        for (const EquationToken& p : items)
            out += p.kind == K::box ? QStringLiteral("[") + p.text + QStringLiteral("]")
                   : p.asked        ? QStringLiteral("<") + p.text + QStringLiteral(">")
                                    : p.text;
        return out;
    };
    struct Case {
        const char* side;
        int i;
        std::optional<int> answer;
        const char* line;
    };
    for (const Case& c : {Case{"p", 0, std::nullopt, "H₂ + O₂ → [?]<H₂O>"},
                          Case{"r", 1, std::nullopt, "H₂ + [?]<O₂> → H₂O"},
                          Case{"p", 0, 2, "H₂ + O₂ → [2]<H₂O>"},
                          Case{"p", 1, std::nullopt, "H₂ + O₂ → H₂O"},
                          Case{"r", 2, 2, "H₂ + O₂ → H₂O"},
                          Case{"x", 0, std::nullopt, "H₂ + O₂ → H₂O"}}) {
        q.side = QString::fromLatin1(c.side);
        q.i = c.i;
        EXPECT_EQ(text(numbersEquationTokens(q, c.answer)), QString::fromUtf8(c.line)) << c.side << c.i;
    }
    q.side = QStringLiteral("p");
    q.i = 0;
    const QList<EquationToken> answered = numbersEquationTokens(q, 2);
    EXPECT_TRUE(answered[4].asked);  // the answered box turns green
    EXPECT_FALSE(numbersEquationTokens(q, std::nullopt)[4].asked);
}

// The status line follows the round: tries, a wrong answer, the lock, the opponent's wrong
// answer, and once the result is known the winner and the right answer.
TEST(NumbersQuestion, TheStatusLineTellsTriesLockAndResult)
{
    NumbersExt n;
    n.q = NumQuestion{};
    n.maxTries = 2;
    const auto texts = [](const QList<StatusSegment>& items) {
        QStringList out;
        for (const StatusSegment& p : items)
            out << p.text;
        return out.join(u'|');
    };
    EXPECT_EQ(texts(numbersStatus(n, false)), u"Оролдлого: 2");
    n.tries = 1;
    n.lastWrong = 5;
    EXPECT_EQ(texts(numbersStatus(n, true)), u"Буруу! Дахин оролдоорой|Түр хүлээ…");
    n.oppWrong = true;
    EXPECT_EQ(texts(numbersStatus(n, false)), u"Буруу! Дахин оролдоорой|Оролдлого: 1|Өрсөлдөгч буруу бичлээ");
    n.tries = 2;
    EXPECT_EQ(texts(numbersStatus(n, false)), u"Оролдлого дууслаа|Өрсөлдөгч буруу бичлээ");
    n.tries = 1;
    n.correct = true;
    n.oppWrong = false;
    EXPECT_EQ(texts(numbersStatus(n, false)), u"Зөв! Өрсөлдөгчийг хүлээж байна…");
    EXPECT_EQ(numbersStatus(n, false)[0].colour, 0xFF1A936Fu);
    // A result of an earlier round does not count for this one.
    n.result = NumResult{3, QStringLiteral("opp"), 4};
    EXPECT_EQ(texts(numbersStatus(n, false)), u"Зөв! Өрсөлдөгчийг хүлээж байна…");
    for (const auto& [winner, line] : std::vector<std::pair<const char*, const char*>>{
             {"you", "Та түрүүллээ! +1|Зөв хариулт: 2"}, {"opp", "Өрсөлдөгч түрүүллээ|Зөв хариулт: 2"},
             {"both", "Хоёулаа зөв!|Зөв хариулт: 2"}, {"none", "Хэн ч зөв бичсэнгүй|Зөв хариулт: 2"},
             {"7", "Хэн ч зөв бичсэнгүй|Зөв хариулт: 2"}}) {
        n.result = NumResult{0, QString::fromLatin1(winner), 2};
        EXPECT_EQ(texts(numbersStatus(n, false)), QString::fromUtf8(line)) << winner;
    }
}

// The display keeps the number the learner is judged on: the right answer once the round is
// decided, the own right number, the digits typed, "?" before any, and a wrong try's number.
TEST(NumbersQuestion, TheDisplayShowsTheNumberOfItsCase)
{
    using Look = NumberFace::Look;
    struct Case {
        const char* name;
        std::function<void(NumbersExt&)> edit;
        NumberFace face;
    };
    const auto decided = [](NumbersExt& n) {
        n.input = QStringLiteral("16");
        n.lastWrong = 16;
        n.result = NumResult{0, QStringLiteral("opp"), 17};
    };
    for (const Case& c : std::vector<Case>{
             {"nothing typed", [](NumbersExt&) {}, {Look::empty, "?"}},
             {"digits typed", [](NumbersExt& n) { n.input = "12"; }, {Look::typed, "12"}},
             {"a wrong try, nothing typed since", [](NumbersExt& n) { n.lastWrong = 16; }, {Look::wrong, "16"}},
             {"typing again after a wrong try", [](NumbersExt& n) { n.lastWrong = 16; n.input = "1"; }, {Look::typed, "1"}},
             {"own answer right", [](NumbersExt& n) { n.input = "17"; n.correct = true; }, {Look::right, "17"}},
             {"round decided", decided, {Look::answer, "17"}},
             {"an earlier round's result", [](NumbersExt& n) { n.result = NumResult{3, "you", 9}; }, {Look::empty, "?"}}}) {
        NumbersExt n;
        n.q = element("protons", "Cl");
        c.edit(n);
        EXPECT_EQ(numbersDisplayFace(n), c.face) << c.name;
    }
    NumQuestion molar;
    molar.kind = QStringLiteral("molar");
    EXPECT_EQ(numbersUnit(molar), u"г/моль");
    EXPECT_EQ(numbersUnit(element("mass", "Cl")), u"");
}

}  // namespace
}  // namespace zirvel
