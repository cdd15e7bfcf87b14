#include "app/core/l10n/l10n_string.h"
#include "app/data/catalogue/fun_labs.h"
#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_geo.h"
#include "app/features/labs/bio_mimosa/model/mimosa_geo.h"
#include "app/features/labs/dry_ice/view/dry_ice_painters.h"
#include "app/shell/routes.h"
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QMouseEvent>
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

// Every lab's journey walks in Mongolian and English, at the window's full and smallest sizes.
const LabWalk kLabWalks[] = {{"mn", {1280, 720}}, {"mn", {854, 480}}, {"en", {1280, 720}}, {"en", {854, 480}}};

std::string labWalkName(const ::testing::TestParamInfo<LabWalk>& info)
{
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
}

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

INSTANTIATE_TEST_SUITE_P(, JourneyCabbageVolcano, ::testing::ValuesIn(kLabWalks), labWalkName);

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

INSTANTIATE_TEST_SUITE_P(, JourneySoap, ::testing::ValuesIn(kLabWalks), labWalkName);
class JourneyMimosa : public ::testing::TestWithParam<LabWalk> {};

// A point on the mimosa's stage, in the view: the plant's geometry scales with its stage, so the
// stage's rectangle in the view places it.
QPoint onMimosa(JourneyApp& app, const std::function<QPointF(const labs::bio_mimosa::MimosaGeo&)>& where)
{
    const QRectF stage = app.rectInView(QStringLiteral("bio-mimosa-stage"));
    const labs::bio_mimosa::MimosaGeo geo(stage.size());
    return (stage.topLeft() + where(geo)).toPoint();
}

// Presses the mimosa's stage at `at` for `ms`, then lets go.
void pressMimosa(JourneyApp& app, QPoint at, int ms)
{
    QTest::mousePress(app.view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    app.run(ms);
    QTest::mouseRelease(app.view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    app.run(300);
}

// A biology learner opens the mimosa lab from home: touches the hinted leaf tip, holds another
// leaf's stalk until it droops, shakes the plant and fast-forwards the clock until it is open
// again, to three stars; on to the other labs and home; then into the lab again, where Escape on
// the hold step goes back to the touch and on to home. Every step readable.
TEST_P(JourneyMimosa, TouchHoldShakeAndWaitToThreeStars)
{
    const LabWalk& walk = GetParam();
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    if (QString::fromLatin1(walk.language) != QLatin1String("mn"))
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-mimosa", "bio-mimosa-stage"));
    ASSERT_TRUE(app.waitFor("bio-mimosa-hint"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the touch step")));
    pressMimosa(app, onMimosa(app, [](const auto& g) { return g.pinnaPoint(1, 2, 0, 0, 72); }), 60);
    ASSERT_TRUE(app.waitFor("bio-mimosa-status"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the leaf folded")));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-next"));
    ASSERT_TRUE(app.waitFor("bio-mimosa-hint"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the hold step")));
    pressMimosa(app, onMimosa(app, [](const auto& g) { return g.stalkPoint(2, 0, 0.6); }), 900);
    ASSERT_TRUE(app.waitFor("bio-mimosa-status"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the leaf drooped")));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-next"));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-shake", 1500));
    ASSERT_TRUE(app.waitFor("bio-mimosa-status"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the plant shaken")));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-next"));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-ff", 500));
    ASSERT_TRUE(app.waitFor("bio-mimosa-clock"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the clock running")));
    // The plant is open again 8 s after the fast-forward; the page says so.
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("bio-mimosa-clock") && app.shown("bio-mimosa-status"); },
                             15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the plant open again")));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-next", 500));
    ASSERT_TRUE(app.waitFor("bio-mimosa-stars-title"));
    EXPECT_TRUE(app.shown("bio-mimosa-star-0-true") && app.shown("bio-mimosa-star-1-true")
                && app.shown("bio-mimosa-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the mimosa result"), true));
    ASSERT_TRUE(tapThen(app, "bio-mimosa-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-mimosa"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-mimosa", "bio-mimosa-stage"));
    pressMimosa(app, onMimosa(app, [](const auto& g) { return g.stalkPoint(3, 0, 0.6); }), 60);
    ASSERT_TRUE(tapThen(app, "bio-mimosa-next"));
    ASSERT_TRUE(app.waitFor("bio-mimosa-hint"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("bio-mimosa-status") && !app.shown("bio-mimosa-hint"); }, 3000))
        << "Escape on the hold step goes back to the touch";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyMimosa, ::testing::ValuesIn(kLabWalks), labWalkName);


class JourneyRoots : public ::testing::TestWithParam<LabWalk> {};

// A biology learner plants a bean, runs the clock until the root is out, turns the jar right and
// then left, each time waiting for root and shoot to bend back, to the result and on to the other
// labs; then into the lab again, where Escape on the turn step goes back to the planted bean and
// on to home. Every step readable.
TEST_P(JourneyRoots, FromTheBeanToTheResult)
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
    const auto statusIs = [&app](const char* source) {
        return app.runUntil([&] { return app.visibleTexts().contains(zirvel::tr(QString::fromUtf8(source))); },
                            15000);
    };

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-roots", "bio-roots-seed"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the empty jar")));
    ASSERT_TRUE(tapThen(app, "bio-roots-next"));
    ASSERT_TRUE(app.waitFor("bio-roots-warn", 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the planting warning")));
    ASSERT_TRUE(tapThen(app, "bio-roots-seed"));
    ASSERT_TRUE(tapThen(app, "bio-roots-clock"));
    ASSERT_TRUE(statusIs("Үндэс гарлаа!"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the root is out")));
    ASSERT_TRUE(statusIs("ҮНДЭС ГАРЛАА"));
    ASSERT_TRUE(tapThen(app, "bio-roots-next"));
    ASSERT_TRUE(app.waitFor("bio-roots-right"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the turn step")));
    ASSERT_TRUE(tapThen(app, "bio-roots-right", 600));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the jar turned")));
    ASSERT_TRUE(statusIs("Үндэс доош махийлаа!"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the root bent down")));
    ASSERT_TRUE(tapThen(app, "bio-roots-next"));
    ASSERT_TRUE(tapThen(app, "bio-roots-left", 600));
    ASSERT_TRUE(app.waitFor("bio-roots-why", 15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the explanation")));
    ASSERT_TRUE(tapThen(app, "bio-roots-next", 500));
    ASSERT_TRUE(app.waitFor("bio-roots-stars-title"));
    EXPECT_TRUE(app.shown("bio-roots-star-0-true") && app.shown("bio-roots-star-1-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the roots result"), true));
    ASSERT_TRUE(tapThen(app, "bio-roots-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-roots"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-roots", "bio-roots-seed"));
    ASSERT_TRUE(tapThen(app, "bio-roots-seed"));
    ASSERT_TRUE(tapThen(app, "bio-roots-clock"));
    ASSERT_TRUE(statusIs("ҮНДЭС ГАРЛАА"));
    ASSERT_TRUE(tapThen(app, "bio-roots-next"));
    ASSERT_TRUE(app.waitFor("bio-roots-right"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("bio-roots-clock", 3000)) << "Escape on the turn step goes back to the bean";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyRoots, ::testing::ValuesIn(kLabWalks), labWalkName);


// The fog the dry-ice stage draws now, 0 … 1; -1 when no stage is shown.
double dryIceFog(const JourneyApp& app)
{
    const auto* view = qobject_cast<platform::ui::PainterView*>(app.find(QStringLiteral("dryice-stage-drawing")));
    const auto* painter =
        view ? dynamic_cast<const labs::dry_ice::DryIceStagePainter*>(view->painter().get()) : nullptr;
    return painter ? painter->look().fog : -1;
}

class JourneyDryIce : public ::testing::TestWithParam<LabWalk> {};

// A learner puts on gloves and goggles before taking the dry ice, drops four pieces into hot water
// for the thickest fog, fills a balloon from 20 g, to three stars; on to the other labs; then into
// the lab again, where Escape on the fog step goes back to the safety step and on to home. Every
// step readable.
TEST_P(JourneyDryIce, FromTheGogglesToABalloonOfGas)
{
    const LabWalk& walk = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-dry-ice", "dryice-grab"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the safety step")));
    ASSERT_TRUE(tapThen(app, "dryice-gloves"));
    ASSERT_TRUE(tapThen(app, "dryice-goggles"));
    ASSERT_TRUE(tapThen(app, "dryice-grab", 800));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the safe grab")));
    ASSERT_TRUE(tapThen(app, "dryice-next"));
    ASSERT_TRUE(app.waitFor("dryice-drop"));
    ASSERT_TRUE(tapThen(app, "dryice-temp-hot"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(tapThen(app, "dryice-drop", 150));
    // Until the stage draws the fog at its full height.
    ASSERT_TRUE(app.runUntil([&] { return dryIceFog(app) > 0.999; }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the fog from four pieces in hot water")));
    ASSERT_TRUE(tapThen(app, "dryice-next"));
    ASSERT_TRUE(tapThen(app, "dryice-grams-20"));
    ASSERT_TRUE(tapThen(app, "dryice-balloon", 1600));
    ASSERT_TRUE(app.waitFor("dryice-ratio"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the balloon filled")));
    ASSERT_TRUE(tapThen(app, "dryice-next", 500));
    ASSERT_TRUE(app.waitFor("dryice-stars-title"));
    EXPECT_TRUE(app.shown("dryice-star-0-true") && app.shown("dryice-star-1-true")
                && app.shown("dryice-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the dry-ice result"), true));
    ASSERT_TRUE(tapThen(app, "dryice-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-dry-ice"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-dry-ice", "dryice-grab"));
    ASSERT_TRUE(tapThen(app, "dryice-gloves"));
    ASSERT_TRUE(tapThen(app, "dryice-goggles"));
    ASSERT_TRUE(tapThen(app, "dryice-grab", 800));
    ASSERT_TRUE(tapThen(app, "dryice-next"));
    ASSERT_TRUE(app.waitFor("dryice-drop"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("dryice-grab", 3000)) << "Escape on the fog goes back to the safety step";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyDryIce, ::testing::ValuesIn(kLabWalks), labWalkName);

class JourneyBlindSpot : public ::testing::TestWithParam<LabWalk> {};

// One step of the vanishing-dot lab: a report at once is refused with the warning; once the
// warning has gone the look is over, and the report shows the confirmation and the next button.
bool reportBlindSpotStep(JourneyApp& app, const char* what)
{
    if (!tapThen(app, "bio-blind-spot-gone") || !app.waitFor(QStringLiteral("bio-blind-spot-warning")))
        return false;
    EXPECT_TRUE(expectReadable(app, QStringLiteral("%1, the early report").arg(QString::fromUtf8(what))));
    if (!app.runUntil([&] { return !app.shown(QStringLiteral("bio-blind-spot-warning")); }, 5000))
        return false;
    if (!tapThen(app, "bio-blind-spot-gone") || !app.waitFor(QStringLiteral("bio-blind-spot-next")))
        return false;
    EXPECT_TRUE(app.shown("bio-blind-spot-seen"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("%1, reported").arg(QString::fromUtf8(what))));
    return true;
}

// A biology learner finds the blind spot of the right eye, then the left, sees the line filled
// in and reads the result with three stars; on to the other labs; then into the lab again, where
// Escape on the left eye goes back to the right eye and on to home. Every step readable.
TEST_P(JourneyBlindSpot, BothEyesAndTheLineToThreeStars)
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

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-blind-spot", "bio-blind-spot-gone"));
    EXPECT_TRUE(app.shown("bio-blind-spot-cross") && app.shown("bio-blind-spot-dot"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the right eye")));
    ASSERT_TRUE(reportBlindSpotStep(app, "the right eye"));
    ASSERT_TRUE(tapThen(app, "bio-blind-spot-next", 600));
    ASSERT_TRUE(app.waitFor("bio-blind-spot-eye-left-open"));
    ASSERT_TRUE(reportBlindSpotStep(app, "the left eye"));
    ASSERT_TRUE(tapThen(app, "bio-blind-spot-next", 600));
    ASSERT_TRUE(app.waitFor("bio-blind-spot-line"));
    ASSERT_TRUE(reportBlindSpotStep(app, "the line"));
    ASSERT_TRUE(tapThen(app, "bio-blind-spot-next", 500));
    ASSERT_TRUE(app.waitFor("bio-blind-spot-stars-title"));
    EXPECT_TRUE(app.shown("bio-blind-spot-star-0-true") && app.shown("bio-blind-spot-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the blind-spot result"), true));
    ASSERT_TRUE(tapThen(app, "bio-blind-spot-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-blind-spot"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-blind-spot", "bio-blind-spot-skip"));
    ASSERT_TRUE(tapThen(app, "bio-blind-spot-skip", 600));
    ASSERT_TRUE(app.waitFor("bio-blind-spot-eye-left-open"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("bio-blind-spot-eye-right-open", 3000)) << "Escape on the left eye goes back";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyBlindSpot, ::testing::ValuesIn(kLabWalks), labWalkName);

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

INSTANTIATE_TEST_SUITE_P(, JourneyYeast, ::testing::ValuesIn(kLabWalks), labWalkName);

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
    // With the keyboard: Tab brings the ring to the tilt button and Space tips the jar for 1.5 s.
    const auto ringOnTilt = [&] {
        const QGraphicsObject* ring = app.find(QStringLiteral("focus-ring"));
        const QGraphicsObject* tilt = app.find(QStringLiteral("bio-yogurt-tilt"));
        return ring && tilt && ring->isVisible()
               && app.rectInView(ring).adjusted(-1, -1, 1, 1).contains(app.rectInView(tilt));
    };
    for (int tabs = 0; tabs < 40 && !ringOnTilt(); ++tabs) {
        app.pressKey(Qt::Key_Tab);
        app.run(60);
    }
    ASSERT_TRUE(ringOnTilt()) << "the tilt button is a Tab stop";
    app.pressKey(Qt::Key_Space);
    ASSERT_TRUE(app.waitFor("bio-yogurt-status", 3000));
    app.run(1500);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the spilled milk")));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-next", 500));
    ASSERT_TRUE(tapThen(app, "bio-yogurt-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-yogurt"));
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyYogurt, ::testing::ValuesIn(kLabWalks), labWalkName);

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


class JourneySecretInk : public ::testing::TestWithParam<LabWalk> {};

// A learner writes with lemon and water, dries both away, heats the papers until the lemon
// writing shows, to three stars and on to the other labs; then into the lab again, where Escape at
// the lamp goes back to the writing and on to home. Every step readable.
TEST_P(JourneySecretInk, FromInvisibleWritingToThreeStars)
{
    const LabWalk& walk = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(200);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-secret-ink", "ink-write"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the writing step")));
    for (const char* ink : {"ink-ink-lemon", "ink-ink-water"}) {
        ASSERT_TRUE(tapThen(app, ink)) << ink;
        ASSERT_TRUE(tapThen(app, "ink-write", 1000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the wet writing")));
        ASSERT_TRUE(tapThen(app, "ink-dry"));
        ASSERT_TRUE(app.waitFor(QStringLiteral("ink-dried-") + QString::fromLatin1(ink).mid(8), 3000)) << ink;
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two papers dried")));
    ASSERT_TRUE(tapThen(app, "ink-next"));
    ASSERT_TRUE(app.waitFor("ink-heat"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tapThen(app, "ink-heat", 200));
    ASSERT_TRUE(app.waitFor("ink-heat-cell-3-true", 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the writing revealed")));
    ASSERT_TRUE(tapThen(app, "ink-next", 500));
    ASSERT_TRUE(app.waitFor("ink-headline"));
    EXPECT_TRUE(app.shown("ink-star-0-true") && app.shown("ink-star-2-true"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the secret-ink result"), true));
    ASSERT_TRUE(tapThen(app, "ink-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-secret-ink"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-secret-ink", "ink-write"));
    ASSERT_TRUE(tapThen(app, "ink-write", 1000));
    ASSERT_TRUE(tapThen(app, "ink-dry"));
    ASSERT_TRUE(app.waitFor("ink-dried-lemon", 3000));
    ASSERT_TRUE(tapThen(app, "ink-next"));
    ASSERT_TRUE(app.waitFor("ink-heat"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("ink-write", 3000)) << "Escape at the lamp goes back to the writing";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneySecretInk, ::testing::ValuesIn(kLabWalks), labWalkName);

}  // namespace
}  // namespace zirvel::journey

namespace zirvel::journey {
namespace {

// The mouse on the window at `at`, the left button held for moves and presses.
void leafMouse(JourneyApp& app, QEvent::Type type, QPointF at)
{
    auto* viewport = app.view()->viewport();
    const QPoint p = at.toPoint();
    QMouseEvent e(type, p, viewport->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &e);
    app.run(16);
}

// The stage's geometry in window pixels (the page is scaled evenly, so the plane scales with it).
struct LeafStageOnWindow {
    QPointF origin;
    labs::leaf::LeafGeo geo;
    QPointF at(QPointF stagePoint) const { return origin + stagePoint; }
};
LeafStageOnWindow leafStage(JourneyApp& app)
{
    const QRectF r = app.rectInView(QStringLiteral("bio-leaf-colors-stage"));
    return {r.topLeft(), labs::leaf::LeafGeo(r.size())};
}

class JourneyLeafColors : public ::testing::TestWithParam<LabWalk> {};

// A biology learner rubs the leaf with the mouse until the spot is very bright, drags the strip
// down into the solvent, waits for the four bands, runs the autumn strip beside it and opens the
// result with three stars; on to the other labs and home by Escape; then into the lab again,
// where Escape on the dip step goes back to rubbing and on to home. Every step readable.
TEST_P(JourneyLeafColors, RubDipAndCompareToThreeStars)
{
    const LabWalk& walk = GetParam();
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    if (QString::fromLatin1(walk.language) != QLatin1String("mn"))
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(walk.language)));
    app.resizeView(walk.size);
    app.run(300);

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-leaf-colors", "bio-leaf-colors-stage"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the rub step")));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-next"));
    EXPECT_TRUE(app.shown("bio-leaf-colors-warn")) << "nothing rubbed yet";

    // Strokes back and forth over the leaf, 0.8 of its length each, until ten rubs.
    {
        const LeafStageOnWindow s = leafStage(app);
        const QPointF c = s.geo.rubLeafCenter();
        const double half = 0.4 * s.geo.rubLeafLength();
        leafMouse(app, QEvent::MouseButtonPress, s.at(c - QPointF(half, 0)));
        for (int stroke = 0; stroke < 7; ++stroke)
            for (int k = 1; k <= 16; ++k) {
                const double f = stroke % 2 == 0 ? k / 16.0 : 1 - k / 16.0;
                leafMouse(app, QEvent::MouseMove, s.at(c + QPointF((2 * f - 1) * half, (k % 2) * 4.0)));
            }
        leafMouse(app, QEvent::MouseButtonRelease, s.at(c - QPointF(half, 0)));
    }
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-status", 3000)) << "the spot is bright";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the bright spot")));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-next"));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-dip"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the dip step")));

    // A drag down from the hanging strip dips it.
    {
        const LeafStageOnWindow s = leafStage(app);
        const QPointF start = s.geo.strip(0, 0).center();
        leafMouse(app, QEvent::MouseButtonPress, s.at(start));
        for (int k = 1; k <= 6; ++k)
            leafMouse(app, QEvent::MouseMove, s.at(start + QPointF(0, k * 0.4 * s.geo.dipDrag())));
        leafMouse(app, QEvent::MouseButtonRelease, s.at(start + QPointF(0, 2.4 * s.geo.dipDrag())));
    }
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-running", 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the climbing solvent")));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-status", 12000)) << "the run has finished";
    EXPECT_TRUE(app.shown("bio-leaf-colors-label-chlorophyllB"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("four bands")));

    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-next"));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-season"));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-running", 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the autumn strip climbing")));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-status", 12000)) << "the second run has finished";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("both strips")));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-next", 500));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-stars-title"));
    for (const char* star : {"bio-leaf-colors-star-0-true", "bio-leaf-colors-star-1-true", "bio-leaf-colors-star-2-true"})
        EXPECT_TRUE(app.shown(star)) << star;
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the leaf result"), true));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-other-labs", 500));
    ASSERT_TRUE(app.waitFor("lab-card-bio-leaf-colors"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));

    ASSERT_TRUE(openLabFromHome(app, "lab-card-bio-leaf-colors", "bio-leaf-colors-rub"));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-rub", 150));
    ASSERT_TRUE(tapThen(app, "bio-leaf-colors-next"));
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-dip"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("bio-leaf-colors-rub", 3000)) << "Escape on the dip step goes back to rubbing";
    ASSERT_TRUE(escapeToHome(app));
}

INSTANTIATE_TEST_SUITE_P(, JourneyLeafColors, ::testing::ValuesIn(kLabWalks), labWalkName);

}  // namespace
}  // namespace zirvel::journey
