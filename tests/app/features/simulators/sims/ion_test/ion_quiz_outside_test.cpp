#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::ion;

namespace {

// An equation as the quiz writes it, in chemeq's notation: plain digits, charges after "^",
// complex brackets, state arrows and the heating mark dropped.
QString chemeqNotation(const QString& shown)
{
    static const QString sub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    static const QString sup = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    QString charge;
    auto flush = [&] {
        if (!charge.isEmpty())
            out += QLatin1Char('^') + charge;
        charge.clear();
    };
    QString text = shown;
    text.replace(QStringLiteral("→(t°)"), QStringLiteral("→"));
    for (QChar c : text) {
        if (const int d = sup.indexOf(c); d >= 0) {
            charge += QChar(u'0' + d);
        } else if (c == u'⁺' || c == u'⁻') {
            charge += c == u'⁺' ? QLatin1Char('+') : QLatin1Char('-');
            flush();
        } else if (const int d = sub.indexOf(c); d >= 0) {
            out += QChar(u'0' + d);
        } else if (c == u'→') {
            out += QStringLiteral("->");
        } else if (c != u'↓' && c != u'↑' && c != u'[' && c != u']') {
            out += c;
        }
    }
    flush();
    return out;
}

QString chemeqVerdict(const QString& equation)
{
    QProcess chemeq;
    chemeq.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
    if (!chemeq.waitForStarted(5000))
        return QStringLiteral("not started");
    chemeq.write((equation + QLatin1Char('\n')).toUtf8());
    chemeq.closeWriteChannel();
    if (!chemeq.waitForFinished(10000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed();
}

}  // namespace

TEST(IonQuizOutside, TheNotationKeepsChargesAndCounts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Zn(OH)₂ + 4NH₃ → [Zn(NH₃)₄]²⁺ + 2OH⁻", "Zn(OH)2 + 4NH3 -> Zn(NH3)4^2+ + 2OH^-"},
        {"NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O", "NH4^+ + OH^- -> NH3 + H2O"},
        {"Ba²⁺ + SO₄²⁻ → BaSO₄↓", "Ba^2+ + SO4^2- -> BaSO4"},
    };
    for (const auto& [shown, plain] : cases)
        EXPECT_EQ(chemeqNotation(QString::fromUtf8(shown)), QString::fromUtf8(plain));
}

// Every equation the quiz shows, in its explanations and its observation rows, balances in
// atoms and charge by Debian's chemeq.
TEST(IonQuizOutside, EveryEquationOfTheQuizBalances)
{
    std::set<QString> equations;
    for (const Question& q : ionQuizBank()) {
        if (q.equation)
            equations.insert(*q.equation);
        for (const IonObs& obs : q.obs)
            if (obs.equation)
                equations.insert(*obs.equation);
    }
    ASSERT_GE(equations.size(), 15u);
    ZIRVEL_REQUIRE_PEER(chemeqVerdict(QStringLiteral("H2 + Cl2 -> 2HCl")) == QStringLiteral("OK"),
                        "chemeq");
    for (const QString& equation : equations) {
        const QString plain = chemeqNotation(equation);
        EXPECT_EQ(chemeqVerdict(plain), QStringLiteral("OK"))
            << equation.toStdString() << " as " << plain.toStdString();
    }
}
