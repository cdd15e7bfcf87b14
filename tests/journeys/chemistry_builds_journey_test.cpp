#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/chem_build/carbonate_builder.h"
#include "app/features/activities/content/chem_build/molecule_builder.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openActivity(JourneyApp& app, const QString& location)
{
    ASSERT_TRUE(app.openRoute(location)) << "no app";
}

void dragBetween(JourneyApp& app, const QString& fromKey, const QString& toKey)
{
    const QPoint from = app.rectInView(fromKey).center().toPoint();
    const QPoint to = app.rectInView(toKey).center().toPoint();
    QWidget* viewport = app.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(50);
}

void finishToStar(JourneyApp& app, const QString& doneKey)
{
    app.click(doneKey);
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// A new user builds each molecule from the tray: the first atom into the zone, the others
// dropped onto the centre atom.
TEST(JourneyChemistryBuilds, MoleculesAreBuiltFromTheTrayToTheStar)
{
    struct Row {
        const char* id;
        const char* centre;
        QStringList others;
    };
    const Row rows[] = {
        {"986a6309-953b-4353-8662-ff87668abb96", "O", {"H", "H"}},
        {"aaec3e55-4a9d-4083-82a6-ab2ae04f87b2", "Na", {"Cl"}},
        {"3af5b427-ba51-4489-a914-7ffe83e6a02e", "C", {"O", "O"}},
        {"65c87957-36a7-4a3d-b6ff-0832a5a8e0c7", "Si", {"O", "O"}},
        {"act-particles-ammonia", "N", {"H", "H", "H"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome());
        openActivity(app, QStringLiteral("/activity/") + row.id);
        ASSERT_TRUE(app.waitFor("molecule-builder"));
        dragBetween(app, QStringLiteral("element-chip/") + row.centre, "molecule-zone");
        for (const QString& symbol : row.others)
            dragBetween(app, "element-chip/" + symbol, "placed-atom/a0");
        auto* game = qobject_cast<MoleculeBuilder*>(app.find("molecule-builder"));
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->board().solved());
        finishToStar(app, "molecule-done");
    }
}

TEST(JourneyChemistryBuilds, TheChalkAndTheMaterialsScenePlayToTheStar)
{
    {
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome());
        openActivity(app, "/activity/ea2d3137-2442-4590-8bea-98331b132c43");
        ASSERT_TRUE(app.waitFor("carbonate-builder"));
        const char* chips[] = {"Ca", "O", "O", "C", "O"};
        for (int i = 0; i < 5; ++i)
            dragBetween(app, QStringLiteral("element-chip/") + chips[i],
                         QStringLiteral("carbonate-slot/%1").arg(i));
        auto* game = qobject_cast<CarbonateBuilder*>(app.find("carbonate-builder"));
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->board().allCorrect());
        finishToStar(app, "carbonate-done");
    }
    {
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome());
        openActivity(app, "/activity/9d31615e-075f-46d0-9608-fa1201733d33");
        ASSERT_TRUE(app.waitFor("materials-scene"));
        app.click(QStringLiteral("material-dot/Алт"));
        app.run(600);
        EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Алтан ширхэг")))
            << app.visibleTexts().join(" | ").toStdString();
        // A tap beside the drawer closes it; the scene needs nothing more to be done.
        app.clickAt(app.rectInView("materials-scene").topLeft().toPoint() + QPoint(150, 200));
        app.run(400);
        ASSERT_TRUE(app.reachable("materials-done"));
        finishToStar(app, "materials-done");
    }
}

// In English, water built with the second H dropped exactly on the first: the board shows the
// chain O–H–H and the check refuses it, marking its atoms; the stray H taken off and put on the O
// earns the star.
TEST(JourneyChemistryBuilds, InEnglishAStackedHIsRefusedAndTheMendedWaterEarnsTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    openActivity(app, QStringLiteral("/activity/986a6309-953b-4353-8662-ff87668abb96"));
    ASSERT_TRUE(app.waitFor("molecule-builder"));
    expectReadable(app, QStringLiteral("the water builder"));
    auto* game = qobject_cast<MoleculeBuilder*>(app.find("molecule-builder"));
    ASSERT_TRUE(game);
    dragBetween(app, "element-chip/O", "molecule-zone");
    dragBetween(app, "element-chip/H", "placed-atom/a0");
    dragBetween(app, "element-chip/H", "placed-atom/a1");
    ASSERT_EQ(game->board().atoms().size(), 3u);
    EXPECT_TRUE(game->marked().isEmpty());
    app.click("molecule-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Not quite. Try again."))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    EXPECT_EQ(game->marked(), (QSet<QString>{"a0", "a1", "a2"}));
    app.click("placed-atom/a2");
    app.run(200);
    dragBetween(app, "element-chip/H", "placed-atom/a0");
    EXPECT_TRUE(game->board().solved());
    finishToStar(app, "molecule-done");
}

}  // namespace
}  // namespace zirvel::journey
