// Every lab that mixes ion solutions says the same of each cation and anion pair, and what they
// say is the handbook's: a compound that dissolves less than 1 g in 100 g of water (CRC
// solubilities, the virtual lab's 25 °C column) settles from the labs' solutions, one that
// dissolves more stays clear. Each lab is read as its learner reads it: the reaction lab's outcome
// of the two salts, the precipitation lab's pair, the ion lab's reagent records, the mixing
// exploration's result.
#include "app/features/activities/content/colour/precip_pairs.h"
#include "app/features/simulators/sims/ion_test/model/ion_model.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zirvel {
namespace {

using Pair = std::pair<QString, QString>;
// Lab name -> whether a solid settles.
using Answers = std::map<std::string, bool>;

// Pairs where something else than two ions meeting happens and the labs show it in their own
// ways: copper(II) oxidises iodide (the precipitation lab lets the copper(I) iodide settle, the
// others keep to the exchange, in which copper iodide would dissolve), and iron(III) oxidises it
// to iodine that stays dissolved.
const std::set<Pair> kRedox = {{"Cu", "I"}, {"Fe3", "I"}};

// The bench's ion key of a shown ion: "Fe²⁺" → "Fe2", "SO₄²⁻" → "SO4".
QString keyOf(const QString& symbol)
{
    QString key;
    for (QChar c : symbol) {
        const char16_t v = c.unicode();
        if (v >= 0x2080 && v <= 0x2089)
            key += QChar(char16_t(u'0' + (v - 0x2080)));
        else if (c.isLetter() && v < 0x80)
            key += c;
    }
    if (key == u"Fe")
        key += symbol.contains(QChar(0x00B3)) ? u"3" : u"2";
    return key;
}

// The reaction lab: the cation's nitrate poured to the anion's sodium salt (sodium's own salts
// to potassium nitrate), read from the products the outcome card lists.
bool reactionLabSettles(const QString& cation, const QString& anion)
{
    const QString left = rl::rlFormulaOf(cation, cation == u"Na" ? QStringLiteral("Cl") : QStringLiteral("NO3"));
    const QString right = rl::rlFormulaOf(anion == u"NO3" ? QStringLiteral("K") : QStringLiteral("Na"), anion);
    const rl::RlOutcome outcome = rl::rlReact(rl::rlSubOfFormula(left), rl::rlSubOfFormula(right));
    if (!outcome.reacts)
        return false;
    for (const rl::RlTerm& term : outcome.products())
        if (term.tag == rl::kPrecipitateTag)
            return true;
    return false;
}

std::map<Pair, Answers> everyLabsAnswers()
{
    std::map<Pair, Answers> answers;
    for (int c = 0; c < int(pl::plCations().size()); ++c)
        for (int a = 0; a < int(pl::plAnions().size()); ++a) {
            const Pair pair{keyOf(pl::plCations()[size_t(c)].ion), keyOf(pl::plAnions()[size_t(a)].ion)};
            answers[pair]["precipitation lab"] = pl::plPair(c, a) != nullptr;
        }
    for (const ion::IonCation& cat : ion::ionCationTable())
        answers[{keyOf(cat.symbol), QStringLiteral("OH")}]["ion lab, NaOH"] = cat.hydroxide.has_value();
    for (const ion::IonAnion& an : ion::ionAnionTable()) {
        const QString key = keyOf(an.symbol);
        answers[{QStringLiteral("Ba"), key}]["ion lab, BaCl₂"] = an.bariumSalt.has_value();
        // The silver nitrate is acidified with nitric acid, which keeps carbonate and sulfite
        // from meeting the silver at all, and its few drops of dilute reagent stay below silver
        // sulfate's 8 g/L: the test picks out halides only.
        if (key != u"CO3" && key != u"SO3" && key != u"SO4")
            answers[{QStringLiteral("Ag"), key}]["ion lab, AgNO₃"] = an.silverSalt.has_value();
    }
    // The mixing exploration's grid and the reaction lab for every pair some other lab has.
    const std::map<Pair, Answers> others = answers;
    for (const auto& [pair, unused] : others) {
        if (rl::cationOf(pair.first) && rl::anionOf(pair.second)) {
            answers[pair]["reaction lab"] = reactionLabSettles(pair.first, pair.second);
            answers[pair]["mixing exploration"] = pairResult(pair.first, pair.second).precipitates;
        }
    }
    return answers;
}

QString describe(const Answers& answers)
{
    QString text;
    for (const auto& [lab, settles] : answers)
        text += QString::fromStdString(lab) + (settles ? QStringLiteral(": settles; ") : QStringLiteral(": clear; "));
    return text;
}

TEST(SolubilityOutside, EveryLabSaysTheSameOfEachPair)
{
    test_support::TestEnv env;
    int compared = 0;
    for (const auto& [pair, answers] : everyLabsAnswers()) {
        if (kRedox.count(pair) || answers.size() < 2)
            continue;
        ++compared;
        const bool first = answers.begin()->second;
        for (const auto& [lab, settles] : answers)
            EXPECT_EQ(settles, first) << pair.first.toStdString() << " + " << pair.second.toStdString() << ": "
                                      << describe(answers).toStdString();
    }
    // The precipitation lab's 56 pairs, the ion lab's hydroxides and barium salts beyond them.
    EXPECT_GE(compared, 60);
}

// The handbook's solubility of every salt and hydroxide in the virtual lab's CRC column against
// what each lab says of its two ions (oxides react with water rather than dissolve, and acids are
// no salts: both are left out).
TEST(SolubilityOutside, WhatSettlesIsWhatTheHandbookFindsSparinglySoluble)
{
    test_support::TestEnv env;
    const std::map<Pair, Answers> answers = everyLabsAnswers();
    int checked = 0;
    for (const auto& [formula, gramsPerKg] : vl::vlSolubilityTable()) {
        const auto ions = rl::rlIonsOf(formula);
        if (!ions || ions->first == u"H" || ions->second == u"O")
            continue;
        SCOPED_TRACE(formula.toStdString());
        const bool sparing = gramsPerKg < 10.0;  // below 1 g in 100 g of water
        EXPECT_EQ(!rl::rlSoluble(ions->first, ions->second), sparing) << "the reaction engine's table";
        const auto it = answers.find(*ions);
        if (it != answers.end())
            for (const auto& [lab, settles] : it->second)
                EXPECT_EQ(settles, sparing) << lab;
        ++checked;
    }
    EXPECT_GE(checked, 25);
}

}  // namespace
}  // namespace zirvel
