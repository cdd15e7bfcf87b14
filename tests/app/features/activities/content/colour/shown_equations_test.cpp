// Every equation the mixing explorations and the balance game show must hold in atoms and in
// charge. Each is counted here with the reaction engine's formula reader and handed to Debian's
// chemeq as well, which checks both on its own.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/colour/precip_mix_model.h"
#include "app/features/activities/content/colour/solution_mix_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

// Subscript and superscript digits and signs back to ASCII, term by term.
QString plainDigits(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x2080 && u <= 0x2089)
            c = QChar(char16_t(u'0' + (u - 0x2080)));
    }
    return text;
}

int superDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default:
        if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
            return c.unicode() - 0x2070;
        return -1;
    }
}

struct Species {
    qint64 coefficient = 1;
    QString formula;  // ASCII digits
    int charge = 0;
};

// "2 Fe³⁺" → {2, "Fe", 3}; "Ag₂SO₄↓" → {1, "Ag2SO4", 0}.
Species readSpecies(QString term)
{
    term.remove(QChar(u'↓'));
    term.remove(QChar(u'↑'));
    term = term.trimmed();
    Species s;
    qsizetype i = 0;
    while (i < term.size() && term[i].isDigit())
        ++i;
    if (i > 0) {
        s.coefficient = term.left(i).toLongLong();
        term = term.mid(i).trimmed();
    }
    qsizetype end = term.size();
    int sign = 0;
    if (end > 0 && (term[end - 1] == QChar(u'⁺') || term[end - 1] == QChar(u'⁻'))) {
        sign = term[end - 1] == QChar(u'⁺') ? 1 : -1;
        --end;
        int magnitude = 0;
        int place = 1;
        while (end > 0 && superDigit(term[end - 1]) >= 0) {
            magnitude += superDigit(term[end - 1]) * place;
            place *= 10;
            --end;
        }
        s.charge = sign * (magnitude == 0 ? 1 : magnitude);
    }
    s.formula = plainDigits(term.left(end));
    return s;
}

std::vector<Species> side(const QString& text)
{
    std::vector<Species> out;
    for (const QString& term : text.split(QStringLiteral(" + ")))
        out.push_back(readSpecies(term));
    return out;
}

// What the engine's formula reader counts on one side, with the charge as one more "element".
rl::AtomCounts tally(const std::vector<Species>& species)
{
    QMap<QString, qint64> sums;
    for (const Species& s : species) {
        const rl::AtomCounts atoms = rl::rlParse(s.formula);
        for (const auto& [element, n] : atoms.items())
            sums[element] += s.coefficient * n;
        sums[QStringLiteral("charge")] += s.coefficient * s.charge;
    }
    rl::AtomCounts out;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        if (it.value() != 0)
            out.add(it.key(), it.value());
    return out;
}

std::string dump(const rl::AtomCounts& counts)
{
    std::string out;
    for (const auto& [element, n] : counts.items())
        out += element.toStdString() + ":" + std::to_string(n) + " ";
    return out;
}

// The equation as chemeq reads it: "2 Ag^+ + SO4^2- -> Ag2SO4".
QString chemeqText(const QString& equation)
{
    const QStringList sides = equation.split(QStringLiteral(" → "));
    QStringList out;
    for (const QString& half : sides) {
        QStringList terms;
        for (const Species& s : side(half)) {
            QString t = s.coefficient > 1 ? QString::number(s.coefficient) + u' ' : QString();
            t += s.formula;
            if (s.charge != 0)
                t += QStringLiteral("^") + (std::abs(s.charge) > 1
                                                ? QString::number(std::abs(s.charge))
                                                : QString())
                     + (s.charge > 0 ? u'+' : u'-');
            terms << t;
        }
        out << terms.join(QStringLiteral(" + "));
    }
    return out.join(QStringLiteral(" -> "));
}

// Balanced by the engine's count; the reason when not.
std::optional<std::string> unbalanced(const QString& equation)
{
    const QStringList sides = equation.split(QStringLiteral(" → "));
    if (sides.size() != 2)
        return "no single arrow";
    const rl::AtomCounts left = tally(side(sides[0]));
    const rl::AtomCounts right = tally(side(sides[1]));
    QMap<QString, qint64> l, r;
    for (const auto& [e, n] : left.items())
        l[e] = n;
    for (const auto& [e, n] : right.items())
        r[e] = n;
    if (l != r)
        return dump(left) + "≠ " + dump(right);
    return std::nullopt;
}

// chemeq's verdict on each line ("OK" when atoms and charges agree), one run per equation.
QString chemeqVerdict(const QString& equation)
{
    QProcess chemeq;
    chemeq.start(QStringLiteral("/usr/bin/chemeq"), {QStringLiteral("-c")});
    if (!chemeq.waitForStarted(5000))
        return QStringLiteral("chemeq did not start");
    chemeq.write(chemeqText(equation).toUtf8() + '\n');
    chemeq.closeWriteChannel();
    if (!chemeq.waitForFinished(20000))
        return QStringLiteral("chemeq did not finish");
    return QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed();
}

struct Shown {
    std::string where;
    QString equation;
};

std::vector<Shown> everyShownEquation()
{
    std::vector<Shown> out;
    // Every cell of the precipitate grid, as the result card writes it.
    for (int c = 0; c < PrecipMixModel::kCations; ++c)
        for (int a = 0; a < PrecipMixModel::kAnions; ++a) {
            PrecipMixModel model;
            model.chooseCation(c);
            model.chooseAnion(a);
            if (model.current().precipitates)
                out.push_back({"precipitate grid " + model.firstLine().toStdString(),
                               model.firstLine()});
        }
    // Every pair of bottles of the mixing lab, each precipitate on its own line.
    const int bottles = int(SolutionMixModel::bottles().size());
    for (int a = 0; a < bottles; ++a)
        for (int b = a + 1; b < bottles; ++b) {
            SolutionMixModel model;
            model.tapBottle(a);
            model.tapBottle(b);
            model.mix();
            for (const QString& line : model.cardLines())
                if (line.contains(QStringLiteral(" → ")))
                    out.push_back({"solution mix " + SolutionMixModel::bottles()[a].formula.toStdString()
                                       + " + " + SolutionMixModel::bottles()[b].formula.toStdString(),
                                   line});
        }
    // The shipped balance activities with the coefficients they expect.
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/activity_content.json"));
    if (file.open(QIODevice::ReadOnly))
        if (const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll())))
            for (const auto& [id, value] : *all) {
                const auto* o = value.if_object();
                const auto* kind = o ? o->if_contains("kind") : nullptr;
                if (!kind || !kind->is_string() || kind->as_string() != "balance")
                    continue;
                QStringList halves;
                for (const char* key : {"reactants", "products"}) {
                    QStringList terms;
                    for (const auto& t : o->at(key).as_array()) {
                        const auto& term = t.as_object();
                        const qint64 n = term.at("coeff").to_number<qint64>();
                        terms << (n > 1 ? QString::number(n) + u' ' : QString())
                                     + QString::fromUtf8(term.at("formula").as_string().c_str());
                    }
                    halves << terms.join(QStringLiteral(" + "));
                }
                out.push_back({"balance activity " + std::string(id),
                               halves.join(QStringLiteral(" → "))});
            }
    return out;
}

TEST(ShownEquationsTest, ReaderOfTheShownFormsCountsWhatTheTextSays)
{
    const Species iron = readSpecies(QStringLiteral("2 Fe³⁺"));
    EXPECT_EQ(iron.coefficient, 2);
    EXPECT_EQ(iron.formula, QStringLiteral("Fe"));
    EXPECT_EQ(iron.charge, 3);
    EXPECT_EQ(readSpecies(QStringLiteral("SO₄²⁻")).charge, -2);
    EXPECT_EQ(readSpecies(QStringLiteral("Ag⁺")).charge, 1);
    EXPECT_EQ(readSpecies(QStringLiteral("Fe(OH)₃↓")).formula, QStringLiteral("Fe(OH)3"));
    EXPECT_EQ(chemeqText(QStringLiteral("2 Ag⁺ + SO₄²⁻ → Ag₂SO₄↓")),
              QStringLiteral("2 Ag^+ + SO4^2- -> Ag2SO4"));
    // The forms the games used to show are caught.
    EXPECT_TRUE(unbalanced(QStringLiteral("Ag⁺ + SO₄²⁻ → Ag₂SO₄↓")));
    EXPECT_TRUE(unbalanced(QStringLiteral("Pb²⁺ + I⁻ → PbI₂↓")));
    EXPECT_FALSE(unbalanced(QStringLiteral("Pb²⁺ + 2 I⁻ → PbI₂↓")));
}

TEST(ShownEquationsTest, EveryEquationShownIsBalancedInAtomsAndCharge)
{
    const std::vector<Shown> all = everyShownEquation();
    // 13 grid cells, the lab's pairs and the shipped balance activity.
    ASSERT_GE(all.size(), 30u);
    for (const Shown& s : all) {
        const auto why = unbalanced(s.equation);
        EXPECT_FALSE(why) << s.where << ": " << s.equation.toStdString() << " — " << *why;
    }
}

// chemeq is part of the test setup; a missing one fails the test rather than skipping it.
TEST(ShownEquationsTest, ChemeqAgreesThatEveryEquationShownIsBalanced)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/chemeq")))
        << "chemeq is not installed (scripts/setup.sh installs it)";
    EXPECT_EQ(chemeqVerdict(QStringLiteral("Ag⁺ + SO₄²⁻ → Ag₂SO₄↓")).left(5),
              QStringLiteral("ERROR"));
    for (const Shown& s : everyShownEquation())
        EXPECT_EQ(chemeqVerdict(s.equation), QStringLiteral("OK"))
            << s.where << ": " << chemeqText(s.equation).toStdString();
}

}  // namespace
}  // namespace zirvel
