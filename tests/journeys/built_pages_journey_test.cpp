#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The shown items whose key starts with the prefix, sorted.
QStringList keysStartingWith(const JourneyApp& app, const QString& prefix)
{
    QStringList keys;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        QGraphicsObject* o = item->toGraphicsObject();
        if (o && o->isVisible() && o->objectName().startsWith(prefix))
            keys << o->objectName();
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

// The "not built yet" page, when one is shown.
QString notBuiltPage(const JourneyApp& app)
{
    for (const QString& key : keysStartingWith(app, QStringLiteral("not-built-")))
        if (key != QLatin1String("not-built-back"))
            return key;
    return {};
}

// Presses every control with the key prefix on the page that `home` names, one after the other,
// and comes back by Escape; the controls whose page was the "not built yet" one.
QStringList controlsLeadingNowhere(JourneyApp& app, const QString& home, const QString& prefix,
                                   int* walked)
{
    QStringList nowhere;
    const QStringList controls = keysStartingWith(app, prefix);
    for (const QString& control : controls) {
        SCOPED_TRACE(control.toStdString());
        EXPECT_TRUE(app.waitFor(control));
        app.click(control);
        app.runUntil([&] { return !app.reachable(home); }, 3000);
        app.run(600);
        if (const QString page = notBuiltPage(app); !page.isEmpty())
            nowhere << control + QStringLiteral(" → ") + page;
        for (int i = 0; i < 3 && !app.reachable(home); ++i) {
            app.pressKey(Qt::Key_Escape);
            app.runUntil([&] { return app.reachable(home); }, 1500);
        }
        EXPECT_TRUE(app.waitFor(home, 3000)) << app.visibleTexts().join(" | ").toStdString();
        ++*walked;
    }
    return nowhere;
}

// Every tile of home, and every page the search offers, opens a page that is built: none leads
// to the "not built yet" page. Tiles and pages added later are walked the same way. Tiles and
// pages are walked in tests of their own, so each stays short.
void walkHomeTiles(JourneyApp& app, int minTiles)
{
    int walked = 0;
    const QStringList tiles =
        controlsLeadingNowhere(app, QStringLiteral("home"), QStringLiteral("home-tile/"), &walked);
    EXPECT_EQ(tiles, QStringList());
    EXPECT_GE(walked, minTiles);
}

void walkSearchPages(JourneyApp& app)
{
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-pill")));
    app.click(QStringLiteral("search-pill"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-field")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-shortcut-periodic")));
    int walked = 0;
    const QStringList pages = controlsLeadingNowhere(app, QStringLiteral("search-field"),
                                                     QStringLiteral("search-shortcut-"), &walked);
    EXPECT_EQ(pages, QStringList());
    EXPECT_GE(walked, 10);
}

// A fresh start into chemistry, or into biology with its pack installed.
bool startIn(JourneyApp& app, bool biology)
{
    return biology ? firstRunIntoBiology(app) : app.firstRunToHome();
}

JourneyOptions optionsFor(bool biology)
{
    JourneyOptions options;
    if (biology)
        options.seed = seedInstalledBiology;
    return options;
}

TEST(JourneyBuiltPages, EveryChemistryTileOpensABuiltPage)
{
    JourneyApp app(optionsFor(false));
    ASSERT_TRUE(startIn(app, false));
    walkHomeTiles(app, 8);
}

TEST(JourneyBuiltPages, EveryChemistrySearchPageOpensABuiltPage)
{
    JourneyApp app(optionsFor(false));
    ASSERT_TRUE(startIn(app, false));
    walkSearchPages(app);
}

TEST(JourneyBuiltPages, EveryTileWithBiologyOpensABuiltPage)
{
    JourneyApp app(optionsFor(true));
    ASSERT_TRUE(startIn(app, true)) << app.visibleTexts().join(" | ").toStdString();
    walkHomeTiles(app, 8);
}

TEST(JourneyBuiltPages, EverySearchPageWithBiologyOpensABuiltPage)
{
    JourneyApp app(optionsFor(true));
    ASSERT_TRUE(startIn(app, true)) << app.visibleTexts().join(" | ").toStdString();
    walkSearchPages(app);
}

}  // namespace
}  // namespace zirvel::journey
