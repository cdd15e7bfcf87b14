#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/ion_test/model/ion_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "../sim_chemeq.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::ion;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

std::optional<QString> opt(const char* text)
{
    if (!*text)
        return std::nullopt;
    return u(text);
}

// Every run the lab offers on every sample (the reagents and each follow-up they offer).
std::vector<std::pair<const IonSample*, IonRun>> everyRun()
{
    std::vector<std::pair<const IonSample*, IonRun>> runs;
    for (const IonSample& s : ionSamples())
        for (IonReagent r : {IonReagent::flame, IonReagent::naoh, IonReagent::bacl2, IonReagent::agno3}) {
            const IonRun run = ionRunReagent(s, r);
            runs.push_back({&s, run});
            for (const auto& chip : ionFollows(s, run.step))
                runs.push_back({&s, ionRunFollow(s, chip.first)});
        }
    return runs;
}

}  // namespace

// Every equation the lab shows, in the stage's pill and in the log, and every equation the rule
// records can build for any cation or anion (the quiz reads them), balances in atoms and charge
// in Debian's chemeq. The one text that is no equation ("BaSO₄ + 2H⁺ → урвал явагдахгүй", no
// reaction) is listed.
TEST(IonOutside, EveryShownEquationBalancesInChemeq)
{
    test_support::TestEnv env;
    std::set<QString> shown;
    for (const auto& [sample, run] : everyRun()) {
        if (run.step.equation)
            shown.insert(*run.step.equation);
        if (run.obs.equation)
            shown.insert(*run.obs.equation);
    }
    for (const IonCation& cat : ionCationTable())
        for (const QString& eq : {ionOhEquation(cat), ionNaohComplexEq(cat), ionAmmineEq(cat)})
            if (!eq.isEmpty())
                shown.insert(eq);
    for (const IonAnion& an : ionAnionTable()) {
        if (an.acidEquation)
            shown.insert(*an.acidEquation);
        if (an.ammoniaEquation)
            shown.insert(*an.ammoniaEquation);
    }
    const QString noReaction = u("BaSO₄ + 2H⁺ → урвал явагдахгүй");
    ASSERT_TRUE(shown.count(noReaction));
    shown.erase(noReaction);
    EXPECT_GE(shown.size(), 20u);
    for (const QString& eq : shown) {
        bool started = false;
        const QString form = chemeqForm(eq);
        const QString says = chemeqSays(form, &started);
        ZIRVEL_REQUIRE_PEER(started, "chemeq");
        EXPECT_EQ(says, QStringLiteral("OK")) << eq.toStdString() << "  as  " << form.toStdString();
    }
    // The check itself tells an unbalanced equation.
    bool started = false;
    EXPECT_NE(chemeqSays(chemeqForm(u("Cu²⁺ + 2OH⁻ → Cu(OH)₃↓")), &started), QStringLiteral("OK"));
}

// The lab against a school table of qualitative analysis, written here from Vogel's Qualitative
// Inorganic Analysis (7th ed., G. Svehla, Longman 1996): the reactions of the cations with
// sodium hydroxide and ammonia (chapter 3), of the anions with barium chloride and dilute acid
// and with silver nitrate in nitric acid followed by ammonia (chapter 4), and the flame colours
// of Na, K, Ca and Ba (the dry tests of chapter 2). Every result a sample reaches, colour word
// included, agrees. No sample holds calcium, so a calcium chloride tube is run beside the
// bench's samples: Vogel gives it a white Ca(OH)₂ with NaOH that stays in excess.
TEST(IonOutside, ReachableResultsAgreeWithVogelsTables)
{
    test_support::TestEnv env;
    // The kit's colour words and what they name.
    const std::map<QString, QString> colourWords = {
        {u("цагаан"), "white"},          {u("цайвар хөх"), "pale blue"},  {u("ногоон"), "green"},
        {u("улаан бор"), "red-brown"},   {u("цайвар шар"), "pale yellow"}, {u("шар"), "yellow"},
        {u("нил ягаан"), "violet"},      {u("тоосгон улаан"), "brick red"},
        {u("шаргал ногоон"), "yellowish green"}, {u("ногоон цэнхэр"), "blue-green"},
        {u("алтлаг оч"), "golden sparks"},      {u("сүүн цагаан"), "white"},
    };
    struct CationRow {
        const char* ion;
        const char* naoh;      // colour of the hydroxide, "" none
        bool excessNaOH;       // dissolves in excess NaOH
        bool excessNH3;        // dissolves in excess NH₃
        const char* flame;     // "" none listed
    };
    const CationRow cations[] = {
        {"Na⁺", "", false, false, "yellow"},
        {"K⁺", "", false, false, "violet"},
        {"NH₄⁺", "", false, false, ""},  // NH₃ on warming turns red litmus blue
        {"Ca²⁺", "white", false, false, "brick red"},
        {"Ba²⁺", "", false, false, "yellowish green"},
        {"Mg²⁺", "white", false, false, ""},
        {"Al³⁺", "white", true, false, ""},
        {"Zn²⁺", "white", true, true, ""},
        {"Pb²⁺", "white", true, false, ""},
        {"Fe²⁺", "green", false, false, ""},
        {"Fe³⁺", "red-brown", false, false, ""},
        {"Cu²⁺", "pale blue", false, true, ""},
    };
    struct AnionRow {
        const char* ion;
        bool barium;          // white precipitate with BaCl₂
        const char* acidGas;  // what dilute HCl does to it: "" stays, or the gas
        const char* silver;   // colour with acidified AgNO₃, "" none
        bool dilNH3;          // the silver salt dissolves in dilute ammonia
    };
    const AnionRow anions[] = {
        {"Cl⁻", false, "", "white", true},        {"Br⁻", false, "", "pale yellow", false},
        {"I⁻", false, "", "yellow", false},        {"SO₄²⁻", true, "", "", false},
        {"SO₃²⁻", true, "SO2", "", false},         {"CO₃²⁻", true, "CO2", "", false},
        {"NO₃⁻", false, "", "", false},
    };
    std::set<QString> sampleCations, sampleAnions;
    for (const IonSample& s : ionSamples()) {
        sampleCations.insert(s.cation);
        sampleAnions.insert(s.anion);
    }
    std::vector<IonSample> tubes = ionSamples();
    if (!sampleCations.count(u("Ca²⁺")))
        tubes.push_back({u("CaCl₂"), u("кальцийн хлорид"), u("Ca²⁺"), u("Cl⁻")});

    auto colourOf = [&](const std::optional<QString>& word) -> QString {
        if (!word)
            return QString();
        const auto it = colourWords.find(*word);
        return it == colourWords.end() ? QStringLiteral("?") + *word : it->second;
    };
    for (const IonSample& s : tubes) {
        SCOPED_TRACE(s.formula.toStdString());
        const CationRow* c = nullptr;
        for (const CationRow& row : cations)
            if (u(row.ion) == s.cation)
                c = &row;
        ASSERT_TRUE(c);
        const IonRun naoh = ionRunReagent(s, IonReagent::naoh);
        const IonCation& cat = *ionCation(s.cation);
        EXPECT_EQ(colourOf(cat.hydroxide ? std::optional(zirvel::chemColorName(*cat.hydroxide).value_or(QString()))
                                         : std::nullopt),
                  QString::fromUtf8(c->naoh));
        EXPECT_EQ(naoh.step.precipitate.has_value(), *c->naoh != 0);
        if (naoh.step.precipitate) {
            EXPECT_EQ(!ionRunFollow(s, IonFollow::exNaOH).step.precipitate, c->excessNaOH);
            EXPECT_EQ(!ionRunFollow(s, IonFollow::exNH3).step.precipitate, c->excessNH3);
        }
        if (cat.ammonium) {
            const IonStep heat = ionRunFollow(s, IonFollow::heat).step;
            EXPECT_EQ(heat.gas, u("NH3"));
            EXPECT_TRUE(heat.litmus);
        }
        if (*c->flame)
            EXPECT_EQ(colourOf(ionRunReagent(s, IonReagent::flame).step.flameName), QString::fromUtf8(c->flame));

        const AnionRow* a = nullptr;
        for (const AnionRow& row : anions)
            if (u(row.ion) == s.anion)
                a = &row;
        ASSERT_TRUE(a);
        const IonRun ba = ionRunReagent(s, IonReagent::bacl2);
        EXPECT_EQ(ba.step.precipitate.has_value(), a->barium);
        if (ba.step.precipitate) {
            EXPECT_EQ(colourOf(chemColorName(*ionAnion(s.anion)->bariumSalt)), QStringLiteral("white"));
            const IonStep acid = ionRunFollow(s, IonFollow::hcl).step;
            EXPECT_EQ(acid.gas, opt(a->acidGas));
            EXPECT_EQ(acid.precipitate.has_value(), !*a->acidGas);
        }
        const IonRun ag = ionRunReagent(s, IonReagent::agno3);
        EXPECT_EQ(ag.step.precipitate.has_value(), *a->silver != 0);
        if (ag.step.precipitate) {
            EXPECT_EQ(colourOf(chemColorName(*ionAnion(s.anion)->silverSalt)), QString::fromUtf8(a->silver));
            EXPECT_EQ(!ionRunFollow(s, IonFollow::nh3).step.precipitate, a->dilNH3);
        }
    }
    // The rule records of the ions no sample holds agree too.
    for (const CationRow& row : cations) {
        const IonCation& cat = *ionCation(u(row.ion));
        EXPECT_EQ(cat.hydroxide.has_value(), *row.naoh != 0) << row.ion;
        EXPECT_EQ(cat.hydroxoComplex.has_value(), row.excessNaOH) << row.ion;
        EXPECT_EQ(cat.ammineComplex.has_value(), row.excessNH3) << row.ion;
    }
    for (const AnionRow& row : anions) {
        const IonAnion& an = *ionAnion(u(row.ion));
        EXPECT_EQ(an.bariumSalt.has_value(), row.barium) << row.ion;
        EXPECT_EQ(an.acidGas, opt(row.acidGas)) << row.ion;
        EXPECT_EQ(an.silverSalt.has_value(), *row.silver != 0) << row.ion;
        EXPECT_EQ(an.dissolvesInAmmonia, row.dilNH3) << row.ion;
    }
}

// The lab's precipitates against the reaction engine's solubility table: NaOH precipitates a
// hydroxide exactly when the engine finds it settles, barium chloride exactly when barium's salt
// of the anion settles, acidified silver nitrate exactly for the halides. Listed: the engine
// precipitates Ag₂SO₄ and Ag₂CO₃, which the acidified reagent of the lab keeps dissolved
// (carbonate is decomposed by the acid). Slaked lime dissolves only slightly (1.7 g/L), so NaOH
// throws it out of a calcium solution in both.
TEST(IonOutside, PrecipitatesAgreeWithTheReactionEngine)
{
    test_support::TestEnv env;
    for (const IonCation& cat : ionCationTable()) {
        const QString key = ionTableKey(cat.symbol);
        EXPECT_EQ(!cat.hydroxide.has_value(), rl::rlSoluble(key, QStringLiteral("OH"))) << cat.symbol.toStdString();
    }
    const std::set<QString> keptDissolvedByAcid = {u("SO₄²⁻"), u("CO₃²⁻"), u("SO₃²⁻")};
    for (const IonAnion& an : ionAnionTable()) {
        SCOPED_TRACE(an.symbol.toStdString());
        const QString key = ionTableKey(an.symbol);
        EXPECT_EQ(an.bariumSalt.has_value(), !rl::rlSoluble(QStringLiteral("Ba"), key));
        const bool halide = key == u"Cl" || key == u"Br" || key == u"I";
        EXPECT_EQ(an.silverSalt.has_value(), halide);
        if (keptDissolvedByAcid.count(an.symbol))
            EXPECT_FALSE(rl::rlSoluble(QStringLiteral("Ag"), key));
        else
            EXPECT_EQ(!rl::rlSoluble(QStringLiteral("Ag"), key), halide);
    }
}
