#include "app/core/l10n/l10n_string.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inView(const JourneyApp& app, const QString& key)
{
    const QRectF r = app.rectInView(key);
    return !r.isEmpty() && QRectF(app.view()->viewport()->rect()).contains(r);
}

// A hand's drag along a slider from `from` to `to` of its width.
bool slide(JourneyApp& app, const QString& key, double from, double to)
{
    const QGraphicsObject* slider = app.find(key);
    if (!slider)
        return false;
    const QRectF r = slider->boundingRect();
    app.dragInItem(slider, QPointF(r.left() + from * r.width(), r.center().y()),
                   QPointF(r.left() + to * r.width(), r.center().y()));
    app.run(100);
    return true;
}

bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    return app.waitFor("home", 3000);
}

// Leaves the screen by its back button (or by Escape) and goes home.
void leave(JourneyApp& app, const QString& screen, bool byButton)
{
    if (byButton)
        ASSERT_TRUE(app.click("sim-back"));
    else
        app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screen); }, 3000)) << screen.toStdString();
    ASSERT_TRUE(toHome(app));
}

template <typename Body>
void inEachSize(JourneyApp& app, const QString& language, Body body)
{
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);
        body(size.width() == 1280);
    }
}

// A learner heats and cools the chamber by the presets and the slider, picks water, resets,
// then sets temperature and pressure on the phase diagram; every text readable, back by the
// button in the large window and by Escape in the small one.
void statesOfMatterJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    inEachSize(app, language, [&](bool large) {
        ASSERT_TRUE(app.openSimulator("sim-states-of-matter", "states-of-matter", "matter"));
        ASSERT_TRUE(app.waitFor("som-box"));
        for (const char* key : {"sim-back", "sim-reset", "som-heat-slider", "som-kelvin",
                                "som-thermometer", "som-phase", "som-sub-0"})
            EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
        EXPECT_EQ(shownText(app, "som-kelvin"), QStringLiteral("23 K"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the solid neon chamber"), true));
        ASSERT_TRUE(app.click("som-preset-liquid"));
        EXPECT_EQ(shownText(app, "som-kelvin"), QStringLiteral("26 K"));
        ASSERT_TRUE(slide(app, "som-heat-slider", 0.5, 0.98));
        EXPECT_EQ(shownText(app, "som-phase-text"), zirvel::tr(QStringLiteral("Хий")));
        ASSERT_TRUE(app.click("som-sub-3"));
        app.run(200);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("hot water vapour")));
        ASSERT_TRUE(app.click("sim-reset"));
        EXPECT_EQ(shownText(app, "som-kelvin"), QStringLiteral("23 K"));
        leave(app, "states-of-matter", large);

        ASSERT_TRUE(app.openSimulator("sim-states-of-matter-full", "states-of-matter-full", "matter"));
        ASSERT_TRUE(app.waitFor("somf-diagram"));
        for (const char* key : {"sim-back", "sim-reset", "somf-t-slider", "somf-p-slider",
                                "somf-kelvin", "somf-kpa", "somf-diagram"})
            EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
        EXPECT_EQ(shownText(app, "somf-kelvin"), QStringLiteral("24 K"));
        EXPECT_TRUE(shownText(app, "somf-kpa").startsWith(QStringLiteral("101")));
        ASSERT_TRUE(slide(app, "somf-t-slider", 0.16, 0.45));
        EXPECT_EQ(shownText(app, "som-phase-text"), zirvel::tr(QStringLiteral("Шингэн")));
        ASSERT_TRUE(slide(app, "somf-p-slider", 0.37, 0.0));
        EXPECT_EQ(shownText(app, "som-phase-text"), zirvel::tr(QStringLiteral("Хий")))
            << "no liquid below the triple pressure";
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the phase diagram"), true));
        leave(app, "states-of-matter-full", !large);
    });
}

// The first-lesson state screens: states chosen, the temperature slid, pure and mixed; every
// text readable and back each way.
void stateBoxesJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    inEachSize(app, language, [&](bool large) {
        ASSERT_TRUE(app.openSimulator("sim-matter-states-mini", "matter-states", "matter"));
        ASSERT_TRUE(app.waitFor("ms-stage"));
        for (const char* key : {"ms-gas", "ms-liquid", "ms-solid"}) {
            ASSERT_TRUE(app.click(key));
            app.run(300);
            EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
        }
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the solid")));
        leave(app, "matter-states", large);

        ASSERT_TRUE(app.openSimulator("sim-phase-change-mini", "phase-change", "matter"));
        ASSERT_TRUE(app.waitFor("phase-stage"));
        ASSERT_TRUE(slide(app, "phase-temp-slider", 0.0, 0.5));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("liquid water")));
        ASSERT_TRUE(slide(app, "phase-temp-slider", 0.5, 1.0));
        app.run(500);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("steam")));
        leave(app, "phase-change", !large);

        ASSERT_TRUE(app.openSimulator("sim-pure-vs-mixture", "pure-vs-mixture", "matter"));
        ASSERT_TRUE(app.waitFor("pm-stage"));
        ASSERT_TRUE(app.click("pm-mixture"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the mixture")));
        leave(app, "pure-vs-mixture", large);
    });
}

// The change and rate screens: a change merged, the rate's conditions set; every text readable
// and back each way.
void changeAndRateJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    inEachSize(app, language, [&](bool large) {
        ASSERT_TRUE(app.openSimulator("sim-physical-chemical", "physical-chemical", "matter"));
        ASSERT_TRUE(app.waitFor("pch-stage"));
        ASSERT_TRUE(app.click("pch-chemical"));
        app.run(1000);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the chemical change")));
        leave(app, "physical-chemical", !large);

        ASSERT_TRUE(app.openSimulator("sim-reaction-rate", "reaction-rate", "reaction"));
        ASSERT_TRUE(app.waitFor("rr-stage"));
        for (const char* key : {"sim-back", "rr-temperature-slider", "rr-concentration-slider",
                                "rr-surface-slider", "rr-extra-none", "rr-extra-catalyst",
                                "rr-extra-inhibitor", "rr-explain"})
            EXPECT_TRUE(inView(app, QString::fromUtf8(key))) << key;
        ASSERT_TRUE(slide(app, "rr-temperature-slider", 0.3, 1.0));
        ASSERT_TRUE(slide(app, "rr-concentration-slider", 0.3, 1.0));
        ASSERT_TRUE(app.click("rr-extra-catalyst"));
        app.run(200);
        EXPECT_TRUE(shownText(app, "rr-rate").contains(QStringLiteral("🔥")))
            << shownText(app, "rr-rate").toStdString();
        EXPECT_TRUE(expectReadable(app, QStringLiteral("a fast catalysed reaction")));
        ASSERT_TRUE(app.click("rr-extra-inhibitor"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("an inhibitor")));
        leave(app, "reaction-rate", large);
    });
}

TEST(JourneyMatterSimulators, MongolianLearnerHeatsTheChambersAndReadsThePhaseDiagram)
{
    statesOfMatterJourney(QStringLiteral("mn"));
}

TEST(JourneyMatterSimulators, EnglishLearnerHeatsTheChambersAndReadsThePhaseDiagram)
{
    statesOfMatterJourney(QStringLiteral("en"));
}

TEST(JourneyMatterSimulators, MongolianLearnerChoosesStatesOfParticles)
{
    stateBoxesJourney(QStringLiteral("mn"));
}

TEST(JourneyMatterSimulators, EnglishLearnerChoosesStatesOfParticles)
{
    stateBoxesJourney(QStringLiteral("en"));
}

TEST(JourneyMatterSimulators, MongolianLearnerMergesAChangeAndSpeedsAReaction)
{
    changeAndRateJourney(QStringLiteral("mn"));
}

TEST(JourneyMatterSimulators, EnglishLearnerMergesAChangeAndSpeedsAReaction)
{
    changeAndRateJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
