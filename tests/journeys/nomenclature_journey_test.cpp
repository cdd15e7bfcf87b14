#include "app/features/simulators/sims/nomenclature_lab/view/nomenclature_lab_simulator.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const auto kPlaces = ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                       SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}},
                                       SimVisit{"mn", {640, 400}});

class JourneyNomenclatureLab : public ::testing::TestWithParam<SimVisit> {};

int indexOfFormula(const QString& formula)
{
    for (int i = 0; i < nomen::nomenCompoundCount(); ++i)
        if (nomen::nomenCompound(i).formula == formula)
            return i;
    return -1;
}

// A learner opens the nomenclature lab on all compounds, reads quicklime's card, moves to the
// salts and picks one, then to the acids, answers three quiz questions and leaves both ways. Every text reads whole after each step, the list and the chip row scrolled to their ends.
TEST_P(JourneyNomenclatureLab, StudiesTwoGroupsAndAnswersThreeQuestions)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-nomenclature-lab"),
                                QStringLiteral("nomenclature-lab"), QStringLiteral("reaction")));
    auto* screen = qobject_cast<nomen::NomenclatureLabSimulator*>(app.find("nomenclature-lab"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownText(app, "nomen-card-formula"), QStringLiteral("Na₂O"));
    EXPECT_TRUE(app.visibleTexts().contains(en ? QStringLiteral("All 71") : QStringLiteral("Бүгд 71")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the study list on all compounds"), true));

    // Quicklime, the fourth row, carries a note.
    ASSERT_TRUE(app.click(QStringLiteral("nomen-row-%1").arg(indexOfFormula(QStringLiteral("CaO")))));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "nomen-card-formula") == QStringLiteral("CaO"); }));
    EXPECT_EQ(shownText(app, "nomen-card-note"),
              en ? QStringLiteral("💡 Quicklime") : QStringLiteral("💡 Шатаасан шохой"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("quicklime")));
    // Not a salt: the salts chip moves the card to the first salt.
    ASSERT_TRUE(app.click("nomen-tab-salt"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "nomen-card-formula") == QStringLiteral("NaCl"); }));
    ASSERT_TRUE(app.click(QStringLiteral("nomen-row-%1").arg(indexOfFormula(QStringLiteral("KCl")))));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "nomen-card-formula") == QStringLiteral("KCl"); }));
    EXPECT_EQ(shownText(app, "nomen-card-name"),
              en ? QStringLiteral("Potassium chloride") : QStringLiteral("Калийн хлорид"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the salts"), true));
    ASSERT_TRUE(app.click("nomen-tab-acid"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "nomen-card-formula") == QStringLiteral("HF"); }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the acids"), true));

    ASSERT_TRUE(app.click("nomen-mode-quiz"));
    ASSERT_TRUE(app.waitFor("nomen-option-0"));
    for (int n = 1; n <= 3; ++n) {
        const int right = screen->lab().question()->correct;
        ASSERT_TRUE(app.click(QStringLiteral("nomen-option-%1").arg(right)));
        ASSERT_TRUE(app.runUntil([&] { return screen->lab().total() == n && !screen->lab().revealed(); }, 4000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("quiz answer %1").arg(n)));
    }
    EXPECT_EQ(screen->lab().score(), 3);
    EXPECT_EQ(shownText(app, "nomen-streak"), QStringLiteral("🔥 3"));
    EXPECT_TRUE(app.leavesSimulatorBothWays(QStringLiteral("sim-nomenclature-lab"),
                                            QStringLiteral("nomenclature-lab"), QStringLiteral("reaction")));
}

INSTANTIATE_TEST_SUITE_P(, JourneyNomenclatureLab, kPlaces, simVisitName);

class JourneyNomenclatureActivity : public ::testing::TestWithParam<SimVisit> {};

// Inside its activity the lab leaves the strip on the right to DONE, which finishes the activity.
TEST_P(JourneyNomenclatureActivity, RunsInsideItsActivityAndDoneFinishes)
{
    const SimVisit& place = GetParam();
    JourneyApp app;
    ASSERT_TRUE(openActivityAt(app, place, QStringLiteral("act-shells-nomenclature"), "nomenclature-lab"));
    ASSERT_TRUE(app.waitFor("nomen-card-formula"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the lab in its activity"), true));
    ASSERT_TRUE(app.click("nomen-tab-base"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "nomen-card-formula") == QStringLiteral("NaOH"); }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the bases in the activity")));
    ASSERT_TRUE(app.click("simulator-done"));
    EXPECT_TRUE(app.starShown());
}

INSTANTIATE_TEST_SUITE_P(, JourneyNomenclatureActivity,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
