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

// From the first run to the simulator's screen in the visit's language and window size.
void openTheScreen(JourneyApp& app, const SimVisit& visit, BioEvolutionEvidenceSimulator** screen)
{
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    *screen = qobject_cast<BioEvolutionEvidenceSimulator*>(app.find(kScreen));
    ASSERT_TRUE(*screen);
}

// A biology learner opens the evidence of evolution from the list, brushes the whole cut clean
// row band by row band, numbers the six finds from the oldest up, finds both transitional forms,
// looks at the limb bones and comes back to the dig, and leaves by the back button and by Escape.
// Every text is whole and in reach at each step.
TEST_P(EvolutionEvidenceJourney, DigsOrdersAndFindsTheTransitionalForms)
{
    JourneyApp app(biologyJourneyOptions());
    BioEvolutionEvidenceSimulator* screen = nullptr;
    openTheScreen(app, GetParam(), &screen);
    if (HasFatalFailure())
        return;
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
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-limb-view"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-0")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-stage"), 2000));
    EXPECT_TRUE(c.dig().transDone()) << "the dig keeps its work across modes";

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The same learner in the other modes: morphs the arm into the bat's wing and paints its five
// bone groups, sorts the four organ pairs, counts the six DNA pairs and joins the tree, drags the
// timeline to the end of the dinosaurs and answers, then goes through the five tasks with the
// skip arrow; out by the back button and by Escape.
TEST_P(EvolutionEvidenceJourney, LimbsPairsDnaTreeTimelineAndTasks)
{
    JourneyApp app(biologyJourneyOptions());
    BioEvolutionEvidenceSimulator* screen = nullptr;
    openTheScreen(app, GetParam(), &screen);
    if (HasFatalFailure())
        return;
    const EeController& c = screen->controller();

    // Limbs: the slider from the human arm to the bat's wing, then a colour and a bone each.
    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-morph"), 2000));
    auto* slider = app.find(QStringLiteral("ee-morph"));
    const QRectF sr = slider->boundingRect();
    app.dragInItem(slider, QPointF(sr.right() - 2, sr.center().y()), QPointF(sr.left() + 1, sr.center().y()));
    ASSERT_TRUE(app.runUntil([&] { return c.limbs().progress() < 0.05; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the human arm")));
    app.dragInItem(slider, QPointF(sr.left() + 1, sr.center().y()), QPointF(sr.right() + 40, sr.center().y()));
    ASSERT_TRUE(app.runUntil([&] { return c.limbs().progress() >= 0.999; }, 2000));
    static const char* const groups[] = {"humerus", "forearm", "carpus", "metacarpal", "phalanx"};
    for (int g = 0; g < kEeGroupCount; ++g) {
        ASSERT_TRUE(app.click(QStringLiteral("ee-color-") + QLatin1String(groups[g]))) << g;
        ASSERT_TRUE(app.runUntil([&] { return c.limbs().group() == EeBoneGroup(g); }, 2000));
        auto* stage = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("ee-stage")));
        ASSERT_TRUE(stage);
        const QSizeF size = stage->size();
        const auto bones = c.limbs().bones();
        const EeLimbFit fit = EeLimbFit::of(bones, EeLimbLayout::of(size).rightPanel.adjusted(4, 4, -4, -4));
        const auto bone = std::find_if(bones.begin(), bones.end(), [g](const EeBone& b) {
            return b.present() && b.group() == EeBoneGroup(g);
        });
        ASSERT_NE(bone, bones.end());
        const QRectF inView = app.rectInView(stage);
        const QPointF at = fit.toPx((bone->base + bone->tip) / 2);
        app.clickAt(QPoint(int(inView.left() + at.x() * inView.width() / size.width()),
                           int(inView.top() + at.y() * inView.height() / size.height())));
        ASSERT_TRUE(app.runUntil([&] { return int(c.limbs().paintedNow().size()) == g + 1; }, 2000)) << g;
    }
    EXPECT_TRUE(c.limbs().done(EeAnimal::bat));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the painted bat wing")));

    // The organ pairs.
    ASSERT_TRUE(app.click(QStringLiteral("ee-scene-analogous")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-analog-view"), 2000));
    for (const EeOrganPair& p : eeOrganPairs()) {
        const int before = c.sort().correct();
        ASSERT_TRUE(app.click(QStringLiteral("ee-pair-") + QLatin1String(p.id) + u'-' + QLatin1String(eePairKindKey(p.kind))));
        ASSERT_TRUE(app.runUntil([&] { return c.sort().correct() == before + 1; }, 2000)) << p.id;
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("four pairs sorted")));

    // DNA: six pairs counted column by column, then three joins.
    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-col-0"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the first alignment")));
    for (int p = 0; p < kEeDnaPairCount; ++p) {
        for (int col : c.dna().currentDiff()) {
            ASSERT_TRUE(app.click(QStringLiteral("ee-col-%1").arg(col)));
            ASSERT_TRUE(app.runUntil([&] { return c.dna().marks().count(col) > 0; }, 2000));
        }
        ASSERT_TRUE(app.click(QStringLiteral("ee-action")));
        ASSERT_TRUE(app.runUntil([&] { return int(c.dna().counts().size()) == p + 1; }, 2000)) << p;
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-tree-view"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the table counted")));
    const std::pair<int, int> joins[] = {{0, 1}, {0, 2}, {0, 1}};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(app.click(QStringLiteral("ee-join-%1-%2").arg(joins[k].first).arg(joins[k].second))) << k;
        ASSERT_TRUE(app.runUntil([&] { return int(c.dna().joins().size()) == k + 1; }, 2000)) << k;
        if (k == 0)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("the tree half built")));
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-dna-conclusion"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the tree built")));

    // The timeline dragged by hand until the end of the dinosaurs is in view, then the question.
    ASSERT_TRUE(app.click(QStringLiteral("ee-mode-3")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-time-view"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the timeline at its start")));
    for (int i = 0; i < 12 && !c.timeline().reachedKpg(); ++i) {
        auto* stage = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("ee-stage")));
        ASSERT_TRUE(stage);
        const QSizeF size = stage->size();
        app.dragInItem(stage, QPointF(size.width() * 0.8, size.height() * 0.4),
                       QPointF(size.width() * 0.2, size.height() * 0.4));
        app.run(50);
    }
    ASSERT_TRUE(c.timeline().reachedKpg());
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-opt-1"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the question")));
    ASSERT_TRUE(app.click(QStringLiteral("ee-opt-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-explain"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the explanation")));

    // The tasks, each looked at and skipped, to the end of the series.
    ASSERT_TRUE(app.click(QStringLiteral("ee-task")));
    ASSERT_TRUE(app.runUntil([&] { return c.tasksOn(); }, 2000));
    for (int t = 0; t < kEeTaskCount; ++t) {
        ASSERT_TRUE(app.waitFor(QStringLiteral("ee-task-text"), 2000)) << t;
        EXPECT_TRUE(expectReadable(app, QStringLiteral("task %1").arg(t + 1)));
        ASSERT_TRUE(app.click(QStringLiteral("ee-task-skip"))) << t;
        ASSERT_TRUE(app.runUntil([&] { return t == kEeTaskCount - 1 ? c.allDone() : c.taskIndex() == t + 1; }, 2000));
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("ee-task-restart"), 2000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, EvolutionEvidenceJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
