#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-evolyutsiin-notolgoo");
const QString kScreen = QStringLiteral("bio-evolution-evidence");

class EvolutionEvidenceJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the evidence of evolution from the list, brushes the whole cut clean
// row band by row band, numbers the six finds from the oldest up, finds both transitional forms,
// looks at a mode that comes later and leaves by the back button and by Escape. Every text is
// whole and in reach at each step.
TEST_P(EvolutionEvidenceJourney, DigsOrdersAndFindsTheTransitionalForms)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioEvolutionEvidenceSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const EeController& c = screen->controller();
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-stage"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("untouched cut")));

    for (int row = 0; row < kEeGrid && !c.dig().allFound(); row += 2) {
        auto* stage = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("ee-stage")));
        ASSERT_TRUE(stage) << row;
        const QSizeF size = stage->size();
        const double y = eeCellCentre(row, 0).y() * size.height();
        app.dragInItem(stage, QPointF(2, y), QPointF(size.width() - 2, y));
        if (row == 8)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("half brushed")));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.dig().allFound(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("every find exposed")));

    ASSERT_TRUE(app.click(QStringLiteral("ee-order")));
    ASSERT_TRUE(app.runUntil([&] { return c.dig().ordering(); }, 2000));
    for (int f = 0; f < kEeFindCount; ++f) {
        ASSERT_TRUE(app.click(QStringLiteral("ee-find-") + eeFindMember(EeFind(f)))) << f;
        ASSERT_TRUE(app.runUntil([&] { return int(c.dig().order().size()) == f + 1; }, 2000)) << f;
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-card-age"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("numbered, with the ages")));

    ASSERT_TRUE(app.click(QStringLiteral("ee-seek")));
    ASSERT_TRUE(app.runUntil([&] { return c.dig().seeking(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("ee-find-tiktaalik")));
    ASSERT_TRUE(app.click(QStringLiteral("ee-find-archaeopteryx")));
    ASSERT_TRUE(app.runUntil([&] { return c.dig().transDone(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("both transitional forms")));

    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-not-yet"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a mode that comes later")));
    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-0")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-stage"), 2000));
    EXPECT_TRUE(c.dig().transDone()) << "the dig keeps its work across modes";

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, EvolutionEvidenceJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
