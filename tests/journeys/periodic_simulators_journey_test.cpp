#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <QGraphicsObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const auto kPlaces = ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                       SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}});

class JourneyIsotopes : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the isotopes, steps hydrogen up to tritium and an isotope that is not found in
// nature, picks carbon, reads its atomic mass, resets and leaves both ways.
TEST_P(JourneyIsotopes, StepsNeutronsThroughHydrogenAndCarbon)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-isotopes"), QStringLiteral("isotopes")));
    EXPECT_EQ(shownText(app, "iso-title"), en ? QStringLiteral("Hydrogen-1") : QStringLiteral("Устөрөгч-1"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hydrogen-1"), true));

    ASSERT_TRUE(app.click("iso-neutrons-plus"));
    ASSERT_TRUE(app.click("iso-neutrons-plus"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "iso-neutrons") == QStringLiteral("2"); }));
    EXPECT_EQ(shownText(app, "iso-stability"), en ? QStringLiteral("Unstable") : QStringLiteral("Тогтворгүй"));
    EXPECT_EQ(shownText(app, "iso-abundance"), QStringLiteral("< 0.0001 %"));
    ASSERT_TRUE(app.click("iso-neutrons-plus"));
    ASSERT_TRUE(app.runUntil([&] {
        return shownText(app, "iso-abundance")
               == (en ? QStringLiteral("None (artificial)") : QStringLiteral("Байхгүй (хиймэл)"));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hydrogen-4")));

    ASSERT_TRUE(app.click("iso-el-C"));
    ASSERT_TRUE(app.click("iso-show-atomic"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "iso-mass") == QStringLiteral("12.000"); }));
    EXPECT_EQ(shownText(app, "iso-notation"),
              en ? QStringLiteral("¹²C   (Carbon-12)") : QStringLiteral("¹²C   (Нүүрстөрөгч-12)"));
    EXPECT_EQ(shownText(app, "iso-average"), en ? QStringLiteral("12.011 amu") : QString::fromUtf8("12.011 а.м.н."));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("carbon-12, atomic mass"), true));

    ASSERT_TRUE(app.click("sim-reset"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "iso-mass") == QStringLiteral("1"); }));
    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-isotopes", "isotopes", "atom"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyIsotopes, kPlaces, simVisitName);

class JourneyPeriodGroup : public ::testing::TestWithParam<SimVisit> {};

// A learner opens period and group on lithium, picks helium and potassium and reads their facts,
// then leaves both ways.
TEST_P(JourneyPeriodGroup, PicksElementsAndReadsTheirPeriodAndGroup)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-period-group"), QStringLiteral("period-group")));
    EXPECT_TRUE(app.shown("pg-atom"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("lithium")));
    ASSERT_TRUE(app.click("pg-el-He"));
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(en ? QStringLiteral("GROUP = 18 (VIIIA)")
                                          : QStringLiteral("БҮЛЭГ = 8A"));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("helium")));
    ASSERT_TRUE(app.click("pg-el-K"));
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(en ? QStringLiteral("PERIOD = 4") : QStringLiteral("ҮЕ = 4"));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("potassium"), true));
    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-period-group", "period-group", "atom"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyPeriodGroup, kPlaces, simVisitName);

class JourneyPeriodicTrends : public ::testing::TestWithParam<SimVisit> {};

// A learner goes through the four trend chips on fluorine, picks potassium and leaves both ways.
TEST_P(JourneyPeriodicTrends, GoesThroughTheTrendChips)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-periodic-trends"), QStringLiteral("periodic-trends")));
    EXPECT_EQ(shownText(app, "pt-title"), en ? QStringLiteral("CALCULATED ATOMIC RADIUS") : QStringLiteral("ТООЦООЛСОН АТОМЫН РАДИУС"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("radius"), true));
    const struct {
        const char* chip;
        QString value;
        QString valueEn;
    } steps[] = {
        {"pt-trend-1", QStringLiteral("1681 кЖ/моль"), QStringLiteral("1681 kJ/mol")},
        {"pt-trend-2", QStringLiteral("3.98"), QStringLiteral("3.98")},
        {"pt-trend-3", QStringLiteral("металл бус"), QStringLiteral("non-metal")},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(app.click(QString::fromLatin1(step.chip)));
        ASSERT_TRUE(app.runUntil([&] {
            return app.visibleTexts().contains(en ? step.valueEn : step.value);
        })) << step.chip;
        EXPECT_TRUE(expectReadable(app, QString::fromLatin1(step.chip), true));
    }
    ASSERT_TRUE(app.click("pt-el-K"));
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(en ? QStringLiteral("metal") : QStringLiteral("металл"));
    }));
    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-periodic-trends", "periodic-trends", "atom"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyPeriodicTrends, kPlaces, simVisitName);

class JourneyLewisDots : public ::testing::TestWithParam<SimVisit> {};

// A learner studies neon's dots, plays a self-test round (a wrong check, the red verdict gone by
// itself, a skip), looks at the group patterns and leaves both ways.
TEST_P(JourneyLewisDots, StudiesPlaysARoundAndSeesThePatterns)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-lewis-dots"), QStringLiteral("lewis-dots")));
    ASSERT_TRUE(app.click("lewis-el-Ne"));
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(en ? QStringLiteral("valence electrons: 8")
                                          : QStringLiteral("валентын электрон: 8"));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("neon"), true));

    ASSERT_TRUE(app.click("lewis-mode-game"));
    ASSERT_TRUE(app.waitFor("lewis-game-stage"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("self-test"), true));
    ASSERT_TRUE(app.click("lewis-check"));
    ASSERT_TRUE(app.waitFor("lewis-verdict"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("wrong verdict")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("lewis-verdict"); }, 3000));
    ASSERT_TRUE(app.click("lewis-game-stage"));
    ASSERT_TRUE(app.click("lewis-skip"));
    app.run(200);
    EXPECT_TRUE(app.visibleTexts().contains(en ? QStringLiteral("Score: 0") : QStringLiteral("Оноо: 0")));

    ASSERT_TRUE(app.click("lewis-mode-groups"));
    ASSERT_TRUE(app.waitFor("lewis-pattern-8"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("group patterns"), true));
    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-lewis-dots", "lewis-dots", "atom"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyLewisDots, kPlaces, simVisitName);

class JourneyLewisDotsActivity : public ::testing::TestWithParam<SimVisit> {};

// Run from its activity, the Lewis screen leaves the strip on the right to DONE, which finishes
// the activity with its star.
TEST_P(JourneyLewisDotsActivity, RunsInsideItsActivityAndDoneFinishes)
{
    const SimVisit& place = GetParam();
    JourneyApp app;
    ASSERT_TRUE(openActivityAt(app, place, QStringLiteral("act-shells-lewis-dots"), "lewis-dots"));
    ASSERT_TRUE(app.click("lewis-el-Ne"));
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(inEnglish(place) ? QStringLiteral("valence electrons: 8")
                                                            : QStringLiteral("валентын электрон: 8"));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the Lewis screen in its activity"), true));
    ASSERT_TRUE(app.click("simulator-done"));
    EXPECT_TRUE(app.starShown());
}

INSTANTIATE_TEST_SUITE_P(, JourneyLewisDotsActivity, kPlaces, simVisitName);

class JourneyRutherford : public ::testing::TestWithParam<SimVisit> {};

// A learner watches the alphas stream in, turns the nucleus up to 100 protons and the energy down
// to its lowest, switches the trails off and on again, resets and leaves both ways.
TEST_P(JourneyRutherford, TurnsTheSlidersAndTheTrails)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-rutherford-scattering"),
                                QStringLiteral("rutherford")));
    auto* screen = qobject_cast<ras::RutherfordScatteringSimulator*>(app.find("rutherford"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(app.runUntil([&] { return screen->sim().alphas().size() >= 3; }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the stream")));

    const auto dragToEnd = [&](const char* key, bool right) {
        const auto* slider = qobject_cast<QGraphicsWidget*>(app.find(QString::fromLatin1(key)));
        ASSERT_TRUE(slider) << key;
        const QRectF track = slider->rect();
        app.dragInItem(slider, track.center(),
                       QPointF(right ? track.right() - 1 : track.left() + 1, track.center().y()));
    };
    dragToEnd("ras-protons-slider", true);
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ras-protons-value") == QStringLiteral("100"); }));
    dragToEnd("ras-energy-slider", false);
    ASSERT_TRUE(app.runUntil([&] {
        return shownText(app, "ras-energy-value") == (en ? QStringLiteral("low") : QStringLiteral("бага"));
    }));
    EXPECT_EQ(screen->protons(), 100);
    EXPECT_EQ(screen->energy(), 0);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("100 protons, low energy")));

    const auto anyTrail = [&] {
        for (const RasAlpha& a : screen->sim().alphas())
            if (!a.trail.empty())
                return true;
        return false;
    };
    ASSERT_TRUE(app.click("ras-traces"));
    ASSERT_TRUE(app.runUntil([&] { return !screen->traces(); }));
    app.run(300);
    EXPECT_FALSE(anyTrail()) << "trails stay empty while off";
    ASSERT_TRUE(app.click("ras-traces"));
    ASSERT_TRUE(app.runUntil(anyTrail));

    ASSERT_TRUE(app.click("sim-reset"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ras-protons-value") == QStringLiteral("79"); }));
    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-rutherford-scattering", "rutherford", "atom"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyRutherford, kPlaces, simVisitName);

}  // namespace
}  // namespace zirvel::journey
