#include "../shipped_language.h"
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_lab.h"
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_model.h"
#include "platform/time/fake_time.h"

#include "zirvel_source_dir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using namespace zirvel::nomen;
using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

namespace {

int indexOfFormula(const QString& formula)
{
    for (int i = 0; i < nomenCompoundCount(); ++i)
        if (nomenCompound(i).formula == formula)
            return i;
    return -1;
}

QString formulaAt(int index)
{
    return nomenCompound(index).formula;
}

}  // namespace

TEST(NomenCatalogue, GroupsInTableOrderWithTheirFirstCompounds)
{
    ASSERT_EQ(nomenCompoundCount(), 71);
    const std::pair<const char*, int> sizes[] = {{"оксид", 21}, {"хүчил", 11}, {"суурь", 11}, {"давс", 28}};
    int at = 0;
    for (const auto& [group, size] : sizes) {
        // Each group is one unbroken run, in the order of the chips.
        for (int i = at; i < at + size; ++i)
            EXPECT_EQ(nomenCompound(i).group, QString::fromUtf8(group)) << i;
        EXPECT_EQ(nomenGroupSize(QString::fromUtf8(group)), size);
        at += size;
    }
    EXPECT_EQ(formulaAt(nomenPool(QStringLiteral("оксид")).front()), QStringLiteral("Na₂O"));
    EXPECT_EQ(formulaAt(nomenPool(QStringLiteral("хүчил")).front()), QStringLiteral("HF"));
    EXPECT_EQ(formulaAt(nomenPool(QStringLiteral("суурь")).front()), QStringLiteral("NaOH"));
    EXPECT_EQ(formulaAt(nomenPool(QStringLiteral("давс")).front()), QStringLiteral("NaCl"));
    EXPECT_EQ(nomenGroupColor(QStringLiteral("давс")), 0xFF0D9D88u);
    EXPECT_FALSE(nomenGroupColor(QStringLiteral("металл")));
}

TEST(NomenCatalogue, EverySplitEntryIsNeutralAndOnlyTheBasicSaltIsUnsplit)
{
    for (int i = 0; i < nomenCompoundCount(); ++i) {
        const NomenCompound& c = nomenCompound(i);
        if (c.formula == QStringLiteral("Mg(OH)Cl")) {
            EXPECT_TRUE(c.cation.isEmpty() && c.anion.isEmpty());
            EXPECT_EQ(c.cationCount, 0);
            EXPECT_EQ(c.anionCount, 0);
            continue;
        }
        const auto cation = nomenIon(c.cation);
        const auto anion = nomenIon(c.anion);
        ASSERT_TRUE(cation && anion) << c.formula.toStdString();
        EXPECT_GT(cation->charge, 0) << c.formula.toStdString();
        EXPECT_LT(anion->charge, 0) << c.formula.toStdString();
        EXPECT_EQ(c.cationCount * cation->charge + c.anionCount * anion->charge, 0)
            << c.formula.toStdString();
    }
    EXPECT_FALSE(nomenIon(QString()));
    EXPECT_FALSE(nomenIon(QStringLiteral("SO4")));
}

// The quiz offers four different texts of one kind: the catalogue's own names, formulas and
// readings must differ, and so must every translation of them, or a translated question would
// show two equal answers.
TEST(NomenCatalogue, NamesFormulasAndReadingsAreDistinctInEveryLanguage)
{
    std::vector<std::pair<QString, QJsonObject>> tables{{QStringLiteral("mn"), {}}};
    for (const char* code : zirvel::kShippedLanguageCodes) {
        if (QLatin1String(code) == QLatin1String("mn"))
            continue;
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_%1.json").arg(QLatin1String(code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << code;
        tables.emplace_back(QLatin1String(code), QJsonDocument::fromJson(file.readAll()).object());
    }
    for (const auto& [code, table] : tables)
        for (int kind : {kNameTheFormula, kPickTheFormula, kPickTheReading}) {
            QSet<QString> seen;
            for (const NomenCompound& c : nomenCompounds()) {
                const QString& source = nomenTextByKind(c, kind);
                const QString shown = table.isEmpty() || kind == kPickTheFormula
                                          ? source
                                          : table.value(source).toString();
                EXPECT_FALSE(shown.isEmpty()) << code.toStdString() << " " << source.toStdString();
                EXPECT_FALSE(seen.contains(shown)) << code.toStdString() << " " << shown.toStdString();
                seen.insert(shown);
            }
        }
}

TEST(NomenCatalogue, SlugChoosesTheOpeningGroup)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"Oksid-ba-HUCHIL", QStringLiteral("оксид")},  // lower-cased, oxides before acids
        {"davs-ba-oksid", QStringLiteral("оксид")},
        {"huchil-davs", QStringLiteral("хүчил")},
        {"suurin-shinj", QStringLiteral("суурь")},  // the start of a longer word counts
        {"DAVS", QStringLiteral("давс")},
        {"", std::nullopt},
        {"inorganic-names", std::nullopt},
    };
    for (const auto& [slug, group] : cases)
        EXPECT_EQ(tabFromSlug(QString::fromUtf8(slug)), group) << slug;
    // A text that is no group gives the whole catalogue, never an empty pool.
    EXPECT_EQ(nomenPool(QStringLiteral("металл")).size(), 71u);
    EXPECT_EQ(nomenPool(std::nullopt).size(), 71u);
}

TEST(NomenQuestion, OffersFourDistinctAnswersWithTheRightOneWhereItSays)
{
    SeededRandom random(5);
    for (const auto& tab : {std::optional<QString>(), std::optional<QString>(QStringLiteral("хүчил")),
                            std::optional<QString>(QStringLiteral("суурь"))})
        for (int n = 0; n < 200; ++n) {
            const int kind = n % 3;
            const NomenQuestion q = nomenMakeQuestion(nomenPool(tab), std::nullopt, kind, random);
            const NomenCompound& asked = nomenCompound(q.compound);
            EXPECT_EQ(q.options[size_t(q.correct)], q.compound);
            QSet<QString> texts;
            for (int option : q.options) {
                texts.insert(nomenTextByKind(nomenCompound(option), kind));
                // Every group has enough members for all three wrong answers.
                EXPECT_EQ(nomenCompound(option).group, asked.group);
            }
            EXPECT_EQ(texts.size(), 4);
            if (tab)
                EXPECT_EQ(asked.group, *tab);
        }
}

TEST(NomenQuestion, HydrochloricAcidAsReadingOffersThreeOtherAcidReadings)
{
    const std::vector<int> acids = nomenPool(QStringLiteral("хүчил"));
    const int hcl = indexOfFormula(QStringLiteral("HCl"));
    const auto at = std::find(acids.begin(), acids.end(), hcl) - acids.begin();
    // The first draw picks HCl's place in the pool; the shuffles take what comes.
    ScriptedRandom random({(double(at) + 0.5) / double(acids.size()), 0.3, 0.8, 0.1, 0.6});
    const NomenQuestion q = nomenMakeQuestion(acids, std::nullopt, kPickTheReading, random);
    ASSERT_EQ(q.compound, hcl);
    EXPECT_EQ(nomenCompound(q.options[size_t(q.correct)]).reading, QStringLiteral("аш хлор"));
    for (int option : q.options)
        EXPECT_EQ(nomenCompound(option).group, QStringLiteral("хүчил"));
}

TEST(NomenQuestion, AOneGroupPoolNeverAsksTheSameCompoundTwiceInARow)
{
    SeededRandom random(9);
    const std::vector<int> bases = nomenPool(QStringLiteral("суурь"));
    std::optional<int> previous;
    bool askedAgainLater = false;
    std::vector<int> asked;
    for (int n = 0; n < 300; ++n) {
        const NomenQuestion q = nomenMakeQuestion(bases, previous, n % 3, random);
        EXPECT_NE(std::optional<int>(q.compound), previous);
        if (asked.size() >= 2 && asked[asked.size() - 2] == q.compound)
            askedAgainLater = true;
        asked.push_back(q.compound);
        previous = q.compound;
    }
    EXPECT_TRUE(askedAgainLater);
    // A pool of one asks its only compound again.
    const NomenQuestion one = nomenMakeQuestion({4}, 4, 0, random);
    EXPECT_EQ(one.compound, 4);
}

class NomenLabCycle : public ::testing::Test {
protected:
    platform::time::FakeTime time;
    SeededRandom random{3};
    int changes = 0;
    NomenLab lab{QStringLiteral("nomenclature"), random, [this] { ++changes; }};

    int wrongOption() const { return (lab.question()->correct + 1) % 4; }
};

TEST_F(NomenLabCycle, KindsTakeTurnsAndAResetStartsThemAnywhere)
{
    std::vector<int> kinds;
    lab.setMode(true);
    kinds.push_back(lab.question()->kind);
    for (int n = 0; n < 3; ++n) {
        lab.pickOption(lab.question()->correct);
        time.advanceMs(NomenLab::kRightPauseMs);
        kinds.push_back(lab.question()->kind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 0}));

    // The start after a reset is drawn: each of the three kinds comes up.
    QSet<int> starts;
    for (int n = 0; n < 40; ++n) {
        lab.reset();
        starts.insert(lab.question()->kind);
        EXPECT_EQ(lab.total(), 0);
    }
    EXPECT_EQ(starts, (QSet<int>{0, 1, 2}));
}

TEST_F(NomenLabCycle, ScoresOnceAQuestionAndWaitsTheRightPause)
{
    lab.setMode(true);
    const NomenQuestion first = *lab.question();
    lab.pickOption(wrongOption());
    lab.pickOption(first.correct);  // in the pause: ignored
    EXPECT_EQ(lab.total(), 1);
    EXPECT_EQ(lab.score(), 0);
    EXPECT_EQ(lab.picked(), wrongOption());
    time.advanceMs(NomenLab::kRightPauseMs);
    EXPECT_TRUE(lab.revealed());  // a wrong answer shows for longer
    time.advanceMs(NomenLab::kWrongPauseMs - NomenLab::kRightPauseMs);
    EXPECT_FALSE(lab.revealed());
    EXPECT_FALSE(lab.picked());
    EXPECT_NE(lab.question()->compound, first.compound);

    for (int n = 0; n < 3; ++n) {
        lab.pickOption(lab.question()->correct);
        time.advanceMs(NomenLab::kRightPauseMs);
    }
    EXPECT_EQ(lab.streak(), 3);
    EXPECT_EQ(lab.score(), 3);
    lab.pickOption(wrongOption());
    EXPECT_EQ(lab.streak(), 0);
    EXPECT_EQ(lab.total(), 5);
}

TEST_F(NomenLabCycle, LeavingOrChangingTheGroupInThePauseCancelsTheNextQuestion)
{
    lab.setMode(true);
    lab.pickOption(0);
    lab.setMode(false);
    EXPECT_FALSE(lab.pausePending());
    const int before = changes;
    time.advanceMs(2000);
    EXPECT_EQ(changes, before);  // nothing fired after the learner left
    lab.setMode(true);
    EXPECT_FALSE(lab.picked());
    EXPECT_FALSE(lab.revealed());

    // A chip in the pause: a fresh question at once, the answer already given still counts.
    lab.pickOption(0);
    lab.pickTab(QStringLiteral("давс"));
    EXPECT_FALSE(lab.pausePending());
    EXPECT_FALSE(lab.revealed());
    EXPECT_EQ(nomenCompound(lab.question()->compound).group, QStringLiteral("давс"));
    EXPECT_EQ(lab.total(), 2);

    // The active mode changes nothing and makes no new question.
    const NomenQuestion shown = *lab.question();
    const int made = lab.madeCount();
    lab.setMode(true);
    EXPECT_EQ(lab.madeCount(), made);
    EXPECT_EQ(lab.question()->compound, shown.compound);
}

TEST_F(NomenLabCycle, GroupChipsKeepTheCompoundWhenItBelongs)
{
    const int permanganate = indexOfFormula(QStringLiteral("KMnO₄"));
    lab.select(permanganate);
    lab.pickTab(QStringLiteral("давс"));
    EXPECT_EQ(lab.selected(), permanganate);
    lab.pickTab(QStringLiteral("хүчил"));
    EXPECT_EQ(formulaAt(lab.selected()), QStringLiteral("HF"));
    lab.select(indexOfFormula(QStringLiteral("HNO₃")));
    lab.reset();
    EXPECT_EQ(lab.tab(), QStringLiteral("хүчил"));
    EXPECT_FALSE(lab.quizMode());
    EXPECT_EQ(formulaAt(lab.selected()), QStringLiteral("HF"));
}
