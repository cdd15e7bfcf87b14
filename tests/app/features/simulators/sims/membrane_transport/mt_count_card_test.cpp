#include "app/features/simulators/sims/membrane_transport/model/mt_count_card.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"

#include "../shipped_language.h"
#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

using S = MtSpecies;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

std::vector<S> speciesOf(const MtCountCard& card)
{
    std::vector<S> out;
    for (const MtSpeciesRow& row : card.speciesRows)
        out.push_back(row.species);
    return out;
}

QStringList legendOf(const MtCountCard& card)
{
    QStringList out;
    for (const MtLegendEntry& e : card.legend)
        out << e.text;
    return out;
}

TEST(MtCountCard, TheLabListsThePickedAndPresentSpeciesAndLevelsAtHalfTheTotal)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    MtWorld lab = MtWorld::lab();
    const MtCountCard fresh = mtCountCard(lab, S::o2, false);
    EXPECT_EQ(fresh.header, (QStringList{u("Гадна"), u("Дотор")}));
    ASSERT_EQ(speciesOf(fresh), std::vector<S>{S::o2});
    EXPECT_EQ(fresh.speciesRows[0].cells, (std::vector<int>{0, 0}));
    EXPECT_TRUE(fresh.series.empty());
    EXPECT_FALSE(fresh.level);
    EXPECT_EQ(legendOf(fresh), (QStringList{u("O₂ гадна"), u("O₂ дотор")}));
    EXPECT_TRUE(fresh.compartmentRows.empty());
    EXPECT_TRUE(fresh.absorbedLabel.isEmpty());

    lab.add(S::glucose, 0, 5);
    const MtCountCard glucose = mtCountCard(lab, S::glucose, false);
    ASSERT_EQ(speciesOf(glucose), std::vector<S>{S::glucose});
    EXPECT_EQ(glucose.speciesRows[0].cells, (std::vector<int>{5, 0}));
    ASSERT_TRUE(glucose.level);
    EXPECT_EQ(*glucose.level, 2.5);
    EXPECT_EQ(speciesOf(mtCountCard(lab, S::k, false)), (std::vector<S>{S::k, S::glucose}))
        << "in the fixed order";

    // A species held whole by a protein keeps its row, with nothing free on either side.
    MtWorld held = MtWorld::lab();
    held.setKind(MtKind::carrier, true);
    held.proteins.back().held.push_back(S::glucose);
    const MtCountCard card = mtCountCard(held, S::o2, false);
    ASSERT_EQ(speciesOf(card), (std::vector<S>{S::o2, S::glucose}));
    EXPECT_EQ(card.speciesRows[1].cells, (std::vector<int>{0, 0}));

    // One sample a quarter second, one line a compartment.
    for (int i = 0; i < 8; ++i)
        lab.step(0.25);
    const MtCountCard sampled = mtCountCard(lab, S::glucose, false);
    ASSERT_EQ(sampled.series.size(), 2u);
    EXPECT_EQ(sampled.series[0].colour, 0xFF3D84C6u);
    EXPECT_EQ(sampled.series[1].colour, 0xFFF0662Bu);
    EXPECT_GE(sampled.series[0].counts.size(), 7u) << "two seconds";
    EXPECT_EQ(sampled.series[0].counts.size(), sampled.series[1].counts.size());
}

TEST(MtCountCard, TheCasesCountTheirCompartmentsAndWhatWasTakenUp)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    MtWorld gut = MtWorld::cases(MtCase::gut);
    gut.step(0.5);
    const MtCountCard card = mtCountCard(gut, S::o2, false);
    ASSERT_EQ(card.compartmentRows.size(), 3u);
    const QStringList names{u("Хөндий"), u("Эс"), u("Цус")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(card.compartmentRows[size_t(i)].name, names[i]);
        const auto& pairs = card.compartmentRows[size_t(i)].pairs;
        ASSERT_EQ(pairs.size(), 2u);
        EXPECT_EQ(pairs[0], std::make_pair(S::na, gut.count(S::na, i)));
        EXPECT_EQ(pairs[1], std::make_pair(S::glucose, gut.count(S::glucose, i)));
    }
    EXPECT_TRUE(card.speciesRows.empty());
    EXPECT_TRUE(card.header.isEmpty());
    EXPECT_EQ(card.absorbedLabel, u("Цус руу шимэгдсэн глюкоз"));
    EXPECT_EQ(mtCountCard(gut, S::o2, true).absorbedLabel, u("Шимэгдсэн глюкоз"));
    EXPECT_EQ(card.chartSpecies, S::glucose);
    ASSERT_EQ(card.series.size(), 3u);
    EXPECT_EQ(card.series[2].colour, 0xFFD94B3Du);
    EXPECT_FALSE(card.level) << "no equal share in a case";
    EXPECT_EQ(legendOf(card).front(), u("Глюкоз хөндий"));

    gut.absorbed = -2;
    EXPECT_EQ(mtCountCard(gut, S::o2, false).absorbed, 0) << "never below nothing";

    const MtWorld root = MtWorld::cases(MtCase::root);
    const MtCountCard r = mtCountCard(root, S::o2, false);
    ASSERT_EQ(r.compartmentRows.size(), 2u);
    EXPECT_EQ(r.compartmentRows[0].name, u("Хөрс"));
    EXPECT_EQ(r.compartmentRows[0].pairs.size(), 1u);
    EXPECT_EQ(r.compartmentRows[0].pairs[0].first, S::nitrate);
    EXPECT_EQ(r.absorbedLabel, u("Эс рүү шахсан нитрат"));
    EXPECT_EQ(mtCountCard(root, S::o2, true).absorbedLabel, u("Шахсан нитрат"));
    EXPECT_EQ(r.atpLabel, u("Зарцуулсан ГФА"));
}

// The legend names the place after the species in small letters, but German nouns keep their
// capital ("NO₃⁻ Boden", not "boden").
TEST(MtCountCard, TheLegendWritesThePlaceAsTheLanguageDoes)
{
    for (const char* code : {"en", "de"}) {
        ShippedLanguage language(code);
        MtWorld root = MtWorld::cases(MtCase::root);
        root.step(0.5);
        const MtCountCard card = mtCountCard(root, S::o2, false);
        const QStringList legend = legendOf(card);
        ASSERT_EQ(legend.size(), qsizetype(card.compartmentRows.size())) << code;
        for (size_t i = 0; i < card.compartmentRows.size(); ++i) {
            const QString place = card.compartmentRows[i].name;
            const QString shown = std::string(code) == "de" ? place : place.toLower();
            EXPECT_EQ(legend[qsizetype(i)], mtSpeciesName(S::nitrate) + u(" ") + shown) << code;
        }
    }
}

}  // namespace
}  // namespace zirvel::membrane_transport
