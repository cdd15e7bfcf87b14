#include "app/core/l10n/l10n_string.h"
#include "app/data/catalogue/fun_labs.h"
#include "app/shell/routes.h"
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Back to home by Escape, one page at a time.
bool escapeToHome(JourneyApp& app)
{
    for (int i = 0; i < 6 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    return app.waitFor("home", 3000);
}

// Clicks `key` and lets the page settle.
bool tapThen(JourneyApp& app, const char* key, int ms = 300)
{
    if (!app.waitFor(QString::fromUtf8(key), 3000) || !app.click(QString::fromUtf8(key)))
        return false;
    app.run(ms);
    return true;
}

// A learner opens the fun labs from home, makes a soda from water to the result, goes to the
// other labs, back to the grid and home; then opens the lab again and leaves it by Escape; in
// both window sizes, every step readable.
void funLabsJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);
        ASSERT_TRUE(tapThen(app, "home-tile/labs", 500));
        ASSERT_TRUE(app.waitFor("lab-card-soda"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the labs grid"), true));
        ASSERT_TRUE(tapThen(app, "lab-card-soda", 500));
        ASSERT_TRUE(app.waitFor("soda-next"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the water step")));

        ASSERT_TRUE(tapThen(app, "soda-temp-cold"));
        ASSERT_TRUE(tapThen(app, "soda-next"));
        ASSERT_TRUE(app.waitFor("soda-pump"));
        for (int i = 0; i < 7; ++i)
            ASSERT_TRUE(tapThen(app, "soda-pump", 100));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the gas step")));
        ASSERT_TRUE(tapThen(app, "soda-next"));
        for (const char* key : {"soda-ing-caramel", "soda-ing-lemon", "soda-ing-sugar"})
            ASSERT_TRUE(tapThen(app, key, 150));
        EXPECT_TRUE(app.shown("soda-cola"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the flavour step")));
        ASSERT_TRUE(tapThen(app, "soda-next"));
        ASSERT_TRUE(tapThen(app, "soda-shake", 200));
        ASSERT_TRUE(tapThen(app, "soda-shake", 200));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the open step")));
        ASSERT_TRUE(tapThen(app, "soda-open", 1500));
        ASSERT_TRUE(app.waitFor("soda-foam-chip"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the opened bottle")));
        ASSERT_TRUE(tapThen(app, "soda-next", 500));
        ASSERT_TRUE(app.waitFor("soda-stars-title"));
        EXPECT_TRUE(app.shown("soda-star-2-true"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the result"), true));

        ASSERT_TRUE(tapThen(app, "soda-other-labs", 500));
        ASSERT_TRUE(app.waitFor("lab-card-soda"));
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("home", 3000));

        // Again, and out by Escape on the water step.
        ASSERT_TRUE(tapThen(app, "home-tile/labs", 500));
        ASSERT_TRUE(tapThen(app, "lab-try-soda", 500));
        ASSERT_TRUE(app.waitFor("soda-next"));
        ASSERT_TRUE(tapThen(app, "soda-next"));
        app.pressKey(Qt::Key_Escape);
        app.run(300);
        EXPECT_TRUE(app.shown("soda-next")) << "Escape on the gas step goes back a step";
        ASSERT_TRUE(escapeToHome(app));
    }
}

TEST(JourneyFunLabs, MongolianLearnerMakesASoda)
{
    funLabsJourney(QStringLiteral("mn"));
}

TEST(JourneyFunLabs, EnglishLearnerMakesASoda)
{
    funLabsJourney(QStringLiteral("en"));
}

// A hand held down on the item with this key for `ms`, then let go.
bool holdOn(JourneyApp& app, const char* key, int ms)
{
    const QString k = QString::fromUtf8(key);
    if (!app.waitFor(k, 3000) || !app.reachable(k))
        return false;
    const QPoint at = app.rectInView(k).center().toPoint();
    QTest::mousePress(app.view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    app.run(ms);
    QTest::mouseRelease(app.view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    app.run(20);
    return true;
}

// Home's labs tile, then the lab's card on the grid; whether the lab's first step came up.
bool openLabFromHome(JourneyApp& app, const char* card, const char* firstKey)
{
    return tapThen(app, "home-tile/labs", 500) && tapThen(app, card, 500)
           && app.waitFor(QString::fromUtf8(firstKey));
}

struct LabWalk {
    const char* language;
    QSize size;
};

class JourneyCabbageVolcano : public ::testing::TestWithParam<LabWalk> {};

// A learner makes cabbage juice, tests the six liquids and turns the blue mix pink, to the result
// and on to the other labs; then builds a foamy volcano with soap and a held pour, to its result;
// each lab is also left by Escape from a later step. Every step readable at the window's size.
TEST_P(JourneyCabbageVolcano, BothLabsToTheirResults)
{
    const LabWalk& walk = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-cabbage", "cabbage-stir"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the juice step")));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(tapThen(app, "cabbage-stir", 100));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the juice ready")));
    ASSERT_TRUE(tapThen(app, "cabbage-next"));
    for (const char* cup : {"cabbage-cup-lemon", "cabbage-cup-vinegar", "cabbage-cup-water", "cabbage-cup-soda",
                            "cabbage-cup-soap", "cabbage-cup-powder"})
        ASSERT_TRUE(tapThen(app, cup, 200)) << cup;
    EXPECT_TRUE(app.shown("cabbage-ph-12-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the six cups tested")));
    ASSERT_TRUE(tapThen(app, "cabbage-next"));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(tapThen(app, "cabbage-drip", 200));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the mix turned pink")));
    ASSERT_TRUE(tapThen(app, "cabbage-next", 500));
    ASSERT_TRUE(app.waitFor("cabbage-stars-title"));
    EXPECT_TRUE(app.shown("cabbage-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the cabbage result"), true));
    ASSERT_TRUE(tapThen(app, "cabbage-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-volcano"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the labs grid after the cabbage")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-volcano", "volcano-spoon-plus"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the soda step")));
    ASSERT_TRUE(tapThen(app, "volcano-next"));
    ASSERT_TRUE(tapThen(app, "volcano-soap"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the extras step")));
    ASSERT_TRUE(tapThen(app, "volcano-next"));
    ASSERT_TRUE(holdOn(app, "volcano-pour", 1500));
    // The page rebuilds once the hold ends; the cold badge tells the volcano has erupted.
    ASSERT_TRUE(app.waitFor("volcano-cold", 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the eruption")));
    ASSERT_TRUE(tapThen(app, "volcano-next", 500));
    ASSERT_TRUE(app.waitFor("volcano-stars-title"));
    EXPECT_TRUE(app.shown("volcano-star-0-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the volcano result"), true));
    ASSERT_TRUE(tapThen(app, "volcano-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-volcano"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    // Into each lab again: Escape on a later step goes back a step, then out to home.
    ASSERT_TRUE(openLabFromHome(app, "lab-card-cabbage", "cabbage-stir"));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(tapThen(app, "cabbage-stir", 100));
    ASSERT_TRUE(tapThen(app, "cabbage-next"));
    ASSERT_TRUE(app.waitFor("cabbage-cup-lemon"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("cabbage-stir", 3000)) << "Escape on the cups goes back to the juice";
    ASSERT_TRUE(escapeToHome(app));
    ASSERT_TRUE(openLabFromHome(app, "lab-card-volcano", "volcano-spoon-plus"));
    ASSERT_TRUE(tapThen(app, "volcano-next"));
    ASSERT_TRUE(app.waitFor("volcano-soap"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("volcano-spoon-plus", 3000)) << "Escape on the extras goes back to the soda";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyCabbageVolcano,
                         ::testing::Values(LabWalk{"mn", {1280, 720}}, LabWalk{"mn", {854, 480}},
                                           LabWalk{"en", {1280, 720}}, LabWalk{"en", {854, 480}}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + std::to_string(info.param.size.width());
                         });

class JourneySoap : public ::testing::TestWithParam<LabWalk> {};

// A learner makes soap: coconut oil, the lye weighed into the ideal band with gloves and goggles
// on, five strokes to trace and a scent, cast to three stars; on to the other labs; then into the
// lab again, where Escape on the lye step goes back to the oil and on to home. Every step readable.
TEST_P(JourneySoap, FromOilToThreeStars)
{
    const LabWalk& walk = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-soap", "soap-oil-coconut"));
    ASSERT_TRUE(tapThen(app, "soap-oil-coconut"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the oil step")));
    ASSERT_TRUE(tapThen(app, "soap-next"));
    for (int i = 0; i < 5; ++i)  // 29 → 34 g for 200 g of coconut oil
        ASSERT_TRUE(tapThen(app, "soap-naoh-plus", 150));
    ASSERT_TRUE(tapThen(app, "soap-gloves"));
    ASSERT_TRUE(tapThen(app, "soap-goggles"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the lye step")));
    ASSERT_TRUE(tapThen(app, "soap-next"));
    ASSERT_TRUE(app.waitFor("soap-stir"));
    ASSERT_TRUE(tapThen(app, "soap-next"));
    EXPECT_TRUE(app.shown("soap-stir")) << "casting before trace stays on the stir step";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the cast warning")));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(tapThen(app, "soap-stir", 200));
    ASSERT_TRUE(tapThen(app, "soap-scent-orange", 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the batter at trace")));
    ASSERT_TRUE(tapThen(app, "soap-next", 500));
    ASSERT_TRUE(app.waitFor("soap-stars-title"));
    EXPECT_TRUE(app.shown("soap-star-0-true") && app.shown("soap-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the soap result"), true));
    ASSERT_TRUE(tapThen(app, "soap-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-soap"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-soap", "soap-oil-coconut"));
    ASSERT_TRUE(tapThen(app, "soap-next"));
    ASSERT_TRUE(app.waitFor("soap-gloves"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("soap-oil-coconut", 3000)) << "Escape on the lye goes back to the oil";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneySoap,
                         ::testing::Values(LabWalk{"mn", {1280, 720}}, LabWalk{"mn", {854, 480}},
                                           LabWalk{"en", {1280, 720}}, LabWalk{"en", {854, 480}}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + std::to_string(info.param.size.width());
                         });

class JourneyYeast : public ::testing::TestWithParam<LabWalk> {};

// A biology learner blows a balloon up with yeast: warm water, a spoon of sugar and the yeast,
// three shakes and the balloon, the 12-minute wait played to its end, three stars; on to the
// other labs; then into the lab again, where Escape on the feed step goes back to the water and
// on to home. Every step readable.
TEST_P(JourneyYeast, WarmWaterAndSugarToThreeStars)
{
    const LabWalk& walk = GetParam();
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    if (QLatin1String(walk.language) != QLatin1String("mn"))
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-yeast", "bio-yeast-temp-warm"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-temp-warm"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the water step")));
    ASSERT_TRUE(tapThen(app, "bio-yeast-next"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-sugar"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-yeast"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the feed step")));
    ASSERT_TRUE(tapThen(app, "bio-yeast-next"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-balloon"));
    EXPECT_TRUE(app.shown("bio-yeast-warning")) << "the balloon waits for the shaking";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the mix warning")));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tapThen(app, "bio-yeast-shake", 200));
    ASSERT_TRUE(tapThen(app, "bio-yeast-balloon"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the balloon on")));
    ASSERT_TRUE(tapThen(app, "bio-yeast-next"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-wait", 1500));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the wait running")));
    ASSERT_TRUE(app.waitFor("bio-yeast-status", 20000));
    ASSERT_TRUE(app.waitFor("bio-yeast-why"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the wait done")));
    ASSERT_TRUE(tapThen(app, "bio-yeast-next", 500));
    ASSERT_TRUE(app.waitFor("bio-yeast-stars-title"));
    EXPECT_TRUE(app.shown("bio-yeast-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the yeast result"), true));
    ASSERT_TRUE(tapThen(app, "bio-yeast-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-yeast"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-yeast", "bio-yeast-temp-warm"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-temp-cool"));
    ASSERT_TRUE(tapThen(app, "bio-yeast-next"));
    ASSERT_TRUE(app.waitFor("bio-yeast-sugar"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("bio-yeast-temp-cool", 3000)) << "Escape on the feed step goes back to the water";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyYeast,
                         ::testing::Values(LabWalk{"mn", {1280, 720}}, LabWalk{"mn", {854, 480}},
                                           LabWalk{"en", {1280, 720}}, LabWalk{"en", {854, 480}}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + std::to_string(info.param.size.width());
                         });

class JourneyYogurt : public ::testing::TestWithParam<LabWalk> {};

// A biology learner makes yogurt: warm milk, the starter and the blanket, the eight hours played
// to their end, the jar tipped by a held mouse button, three stars; then unwrapped milk tipped by
// the keyboard, which spills. Every step readable.
TEST_P(JourneyYogurt, WarmWrappedMilkSetsAndUnwrappedMilkSpills)
{
    const LabWalk& walk = GetParam();
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    if (QLatin1String(walk.language) != QLatin1String("mn"))
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    const auto toTilt = [&](bool wrapped) {
        if (!tapThen(app, "bio-yogurt-temp-warm") || !tapThen(app, "bio-yogurt-next")
            || !tapThen(app, "bio-yogurt-starter"))
            return false;
        if (wrapped && !tapThen(app, "bio-yogurt-wrap"))
            return false;
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the starter step")));
        if (!tapThen(app, "bio-yogurt-next") || !tapThen(app, "bio-yogurt-wait", 1500))
            return false;
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the wait running")));
        return app.waitFor("bio-yogurt-wait-done", 20000) && tapThen(app, "bio-yogurt-next")
               && app.waitFor("bio-yogurt-tilt");
    };
    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-yogurt", "bio-yogurt-temp-warm"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the milk step")));
    ASSERT_TRUE(toTilt(true));
    ASSERT_TRUE(holdOn(app, "bio-yogurt-tilt", 1200));
    ASSERT_TRUE(app.waitFor("bio-yogurt-status", 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the set yogurt tipped")));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-next", 500));
    ASSERT_TRUE(app.waitFor("bio-yogurt-stars-title"));
    EXPECT_TRUE(app.shown("bio-yogurt-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the yogurt result"), true));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-restart", 500));

    ASSERT_TRUE(toTilt(false));
    // A short click tips the jar for at least 1.1 s.
    ASSERT_TRUE(tapThen(app, "bio-yogurt-tilt", 300));
    ASSERT_TRUE(app.waitFor("bio-yogurt-status", 3000));
    app.run(1500);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the spilled milk")));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-next", 500));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-yogurt"));
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyYogurt,
                         ::testing::Values(LabWalk{"mn", {1280, 720}}, LabWalk{"mn", {854, 480}},
                                           LabWalk{"en", {1280, 720}}, LabWalk{"en", {854, 480}}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + std::to_string(info.param.size.width());
                         });

// A biology learner is offered a lab only where it opens: home's labs tile shows when one of
// biology's labs is built, and the search finds each lab by its title just when it is built.
TEST(JourneyFunLabs, BiologyLearnerIsOfferedOnlyLabsThatOpen)
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app)) << app.visibleTexts().join(" | ").toStdString();
    const std::vector<FunLab> labs = funLabsFor(QStringLiteral("bio"));
    ASSERT_FALSE(labs.empty());
    const bool anyBuilt = std::any_of(labs.begin(), labs.end(),
                                      [](const FunLab& l) { return hasScreen(l.route); });
    EXPECT_EQ(app.shown("home-tile/labs"), anyBuilt);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("biology home")));

    // In English, so the titles can be typed on the test's keyboard.
    ASSERT_TRUE(app.useLanguage(QStringLiteral("en")));
    ASSERT_TRUE(app.waitFor("search-pill"));
    ASSERT_TRUE(app.click("search-pill"));
    ASSERT_TRUE(app.waitFor("search-field"));
    for (const FunLab& lab : labs) {
        SCOPED_TRACE(lab.id.toStdString());
        const QString hit = QStringLiteral("search-hit-page-") + lab.id;
        const QString title = zirvel::tr(lab.title);
        ASSERT_FALSE(hasCyrillic(title)) << title.toStdString();
        app.typeText(title);
        // The search has answered once it shows its hits or says it found nothing.
        ASSERT_TRUE(app.runUntil([&] {
            return app.shown("search-empty") || app.shown(hit)
                   || !app.visibleTexts().filter(title).isEmpty();
        }));
        app.run(200);
        ASSERT_FALSE(app.visibleTexts().filter(title).isEmpty()) << "the field shows what was typed";
        EXPECT_EQ(app.shown(hit), hasScreen(lab.route));
        ASSERT_TRUE(app.click("search-clear"));
        ASSERT_TRUE(app.runUntil([&] { return !app.shown("search-empty") && !app.shown(hit); }));
    }
}

}  // namespace
}  // namespace zirvel::journey
