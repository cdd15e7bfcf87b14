#include "app/core/l10n/l10n_string.h"
#include "app/data/catalogue/fun_labs.h"
#include "app/shell/routes.h"
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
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
