#include "app/features/simulators/sims/grazing/model/gr_texts.h"
#include "app/features/simulators/sims/grazing/model/gr_views.h"
#include "app/features/simulators/sims/grazing/view/gr_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::grazing;

const QString kId = QStringLiteral("bio-sim-belcheer");
const QString kScreen = QStringLiteral("bio-grazing");

class GrazingJourney : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the grazing lesson from the biology list, predicts that the pasture thins and
// watches the year through its four seasons to the verdict; runs twenty years on their own, with
// the zud winters listed beside the chart; then compares the three plans at 100 animals in the
// rotation table. Out by the back button and by Escape; every text stays whole.
TEST_P(GrazingJourney, PlaysAYearRunsTwentyYearsAndComparesThePlans)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioGrazingSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const GrController& c = screen->controller();
    EXPECT_EQ(c.mode(), GrMode::oneYear);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("this spring")));

    // One year: the prediction first, then the seasons.
    ASSERT_TRUE(app.click(QStringLiteral("gr-predict-1")));
    ASSERT_TRUE(app.runUntil([&] { return c.prediction().has_value(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("gr-run")));
    ASSERT_TRUE(app.runUntil([&] { return c.onePhase() && *c.onePhase() >= 2.3; }, 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("winter")));
    ASSERT_TRUE(app.runUntil([&] { return c.oneDone(); }, 5000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gr-verdict"), 2000));
    EXPECT_EQ(c.oneRuns().size(), 1u);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the year's verdict")));

    // Twenty years on their own.
    ASSERT_TRUE(app.click(QStringLiteral("gr-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gr-chart"), 2000));
    EXPECT_TRUE(app.shown(QStringLiteral("gr-zud-none")));
    ASSERT_TRUE(app.click(QStringLiteral("gr-auto")));
    ASSERT_TRUE(app.runUntil([&] { return c.run().finished(); }, 12000));
    ASSERT_TRUE(app.runUntil([&] { return !c.autoOn(); }, 2000));
    app.run(100);
    const GrYearsView years = grYearsView(c);
    ASSERT_EQ(years.zudEntries.size(), 2u);
    for (const GrZudEntry& e : years.zudEntries) {
        const QString key = QStringLiteral("gr-zud-%1").arg(e.year);
        EXPECT_TRUE(app.shown(key)) << key.toStdString();
    }
    EXPECT_FALSE(app.shown(QStringLiteral("gr-zud-none")));
    EXPECT_TRUE(app.shown(QStringLiteral("gr-legend")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("twenty years")));

    // The three plans at 100 animals.
    ASSERT_TRUE(app.click(QStringLiteral("gr-mode-2")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == GrMode::rotation; }, 2000))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor(QStringLiteral("gr-rot-run"), 2000));
    EXPECT_TRUE(app.shown(QStringLiteral("gr-halves")));
    // The thumb dragged to a quarter of the track; a drag off by the thumb's inset is corrected.
    double at = 0.25;
    for (int attempt = 0; attempt < 8 && c.rotHerd() != 100; ++attempt) {
        const QRectF track = app.rectInView(QStringLiteral("gr-rot-herd"));
        const double y = track.center().y();
        QWidget* viewport = app.view()->viewport();
        const QPoint from(int(std::lround(track.left() + track.width() * c.rotHerd() / 400.0)), int(std::lround(y)));
        const QPoint to(int(std::lround(track.left() + track.width() * at)), int(std::lround(y)));
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(viewport, from + (to - from) * i / 8);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        app.run(100);
        at += (100 - c.rotHerd()) / 400.0;
    }
    ASSERT_EQ(c.rotHerd(), 100);
    ASSERT_TRUE(app.waitFor(QStringLiteral("gr-rot-empty"), 2000));
    const GrPlan plans[] = {GrPlan::all, GrPlan::rotate, GrPlan::rest};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app.click(QStringLiteral("gr-rot-plan-%1").arg(i))) << i;
        ASSERT_TRUE(app.runUntil([&] { return c.rotPlan() == plans[i]; }, 2000)) << i;
        ASSERT_TRUE(app.click(QStringLiteral("gr-rot-run"))) << i;
        ASSERT_TRUE(app.runUntil([&] { return c.rotPlaying(); }, 2000)) << i;
        if (i == 1)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("the halves rotating")));
        ASSERT_TRUE(app.runUntil([&] { return !c.rotPlaying() && int(c.rotRows().size()) == i + 1; }, 6000)) << i;
    }
    app.run(100);
    for (const GrRotationRow& row : c.rotRows()) {
        const QString plan = grPlanKey(row.plan);
        EXPECT_EQ(shownText(app, QStringLiteral("gr-row-a-") + plan), grPct(row.pasture->halfA.cover));
        EXPECT_EQ(shownText(app, QStringLiteral("gr-row-b-") + plan), grPct(row.pasture->halfB.cover));
        EXPECT_EQ(shownText(app, QStringLiteral("gr-row-r-") + plan), grPct(row.pasture->meanRoots()));
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the plans compared")));

    // A row reads aloud on its own page; once that page is closed the screen is the learner's again.
    ASSERT_TRUE(app.click(QStringLiteral("gr-row-rotate")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-readable-close"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("bio-readable-close")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("bio-readable-close")); }, 3000));
    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, GrazingJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

// Each lesson of the list opens the lab in the mode and winter its name promises (a case a
// lesson: each opens the whole lab and runs its years).
struct GrazingLesson {
    const char* id;
    GrMode mode;
    GrWinter winter;
};

class GrazingLessons : public ::testing::TestWithParam<GrazingLesson> {};

TEST_P(GrazingLessons, EachOpensInItsMode)
{
    const GrazingLesson& lesson = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, SimVisit{"mn", {1280, 720}}, kId, kScreen));
    ASSERT_TRUE(app.escapeToHome());
    ASSERT_TRUE(app.openSimulator(QString::fromLatin1(lesson.id), kScreen));
    auto* screen = qobject_cast<BioGrazingSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->controller().mode(), lesson.mode);
    EXPECT_EQ(screen->controller().winter(), lesson.winter);
    ASSERT_TRUE(app.escapeToHome());
}

INSTANTIATE_TEST_SUITE_P(, GrazingLessons,
                         ::testing::Values(
                             GrazingLesson{"bio-sim-belcheer-daats", GrMode::years, GrWinter::normal},
                             GrazingLesson{"bio-sim-belcheer-20-jil", GrMode::years, GrWinter::normal},
                             GrazingLesson{"bio-sim-belcheer-zud", GrMode::oneYear, GrWinter::zud},
                             GrazingLesson{"bio-sim-belcheer-selgee", GrMode::rotation, GrWinter::normal},
                             GrazingLesson{"bio-sim-belcheer-amraa", GrMode::rotation, GrWinter::normal}),
                         [](const auto& info) {
                             std::string name = info.param.id;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace zirvel::journey
