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

// A share of the controls a walk presses: the ones at positions `shard`, `shard + shards`, ... of
// the sorted list, so the shares of one walk together press every control once.
struct Share {
    int shard = 0;
    int shards = 1;
};

// Presses every control of the share with the key prefix on the page that `home` names, one
// after the other, and comes back by Escape; the controls whose page was the "not built yet" one.
QStringList controlsLeadingNowhere(JourneyApp& app, const QString& home, const QString& prefix,
                                   Share share, int* walked)
{
    QStringList nowhere;
    const QStringList all = keysStartingWith(app, prefix);
    QStringList controls;
    for (int i = share.shard; i < all.size(); i += share.shards)
        controls << all[i];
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
// to the "not built yet" page. Tiles and pages added later are walked the same way. Each walk is
// shared out over a few tests, so each stays short on a busy machine.
void walkHomeTiles(JourneyApp& app, Share share, int minTiles)
{
    int walked = 0;
    const QStringList tiles = controlsLeadingNowhere(app, QStringLiteral("home"),
                                                     QStringLiteral("home-tile/"), share, &walked);
    EXPECT_EQ(tiles, QStringList());
    EXPECT_GE(walked, minTiles / share.shards);
}

void walkSearchPages(JourneyApp& app, Share share)
{
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-pill")));
    app.click(QStringLiteral("search-pill"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-field")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-shortcut-periodic")));
    int walked = 0;
    const QStringList pages =
        controlsLeadingNowhere(app, QStringLiteral("search-field"),
                               QStringLiteral("search-shortcut-"), share, &walked);
    EXPECT_EQ(pages, QStringList());
    EXPECT_GE(walked, 10 / share.shards);
}

struct Walk {
    const char* name;
    bool biology;  // a fresh start into biology with its pack installed, else into chemistry
    bool search;   // the search's pages, else home's tiles
    Share share;
};

class JourneyBuiltPages : public ::testing::TestWithParam<Walk> {};

TEST_P(JourneyBuiltPages, EveryControlOpensABuiltPage)
{
    const Walk& walk = GetParam();
    JourneyOptions options;
    if (walk.biology)
        options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(walk.biology ? firstRunIntoBiology(app) : app.firstRunToHome())
        << app.visibleTexts().join(" | ").toStdString();
    if (walk.search)
        walkSearchPages(app, walk.share);
    else
        walkHomeTiles(app, walk.share, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, JourneyBuiltPages,
    ::testing::Values(Walk{"ChemistryTiles1", false, false, {0, 2}},
                      Walk{"ChemistryTiles2", false, false, {1, 2}},
                      Walk{"ChemistrySearch1", false, true, {0, 3}},
                      Walk{"ChemistrySearch2", false, true, {1, 3}},
                      Walk{"ChemistrySearch3", false, true, {2, 3}},
                      Walk{"BiologyTiles1", true, false, {0, 2}},
                      Walk{"BiologyTiles2", true, false, {1, 2}},
                      Walk{"BiologySearch1", true, true, {0, 3}},
                      Walk{"BiologySearch2", true, true, {1, 3}},
                      Walk{"BiologySearch3", true, true, {2, 3}}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::journey
