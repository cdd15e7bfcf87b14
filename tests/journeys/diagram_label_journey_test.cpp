#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/diagram/diagram_label_game.h"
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
    app.run(100);
}

// A guest labels the sample leaf by dragging and by taps and earns the star.
TEST(JourneyDiagramLabel, AGuestLabelsTheSampleLeafToItsStar)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app));
    openActivity(app, QStringLiteral("/activity/bio-act-leaf-label"));
    ASSERT_TRUE(app.waitFor("diagram-label-game"));
    auto* game = qobject_cast<biokit::DiagramLabelGame*>(app.find("diagram-label-game"));
    ASSERT_TRUE(game);

    // The chips are the target labels in target order, then the distractor.
    dragBetween(app, "label-chip-0", "label-slot-0");
    EXPECT_EQ(game->slotChip(0), 0);
    for (int i = 1; i < 4; ++i) {
        app.click(QStringLiteral("label-chip-%1").arg(i));
        app.run(100);
        app.click(QStringLiteral("label-slot-%1").arg(i));
        app.run(100);
        EXPECT_EQ(game->slotChip(i), i);
    }
    app.click("bio-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().join(' ').contains("Баяр"))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// In English, two labels swapped are refused with no star and both marked; taken off and put
// right, the leaf earns the star.
TEST(JourneyDiagramLabel, InEnglishSwappedLabelsAreMarkedAndTheMendedLeafEarnsTheStar)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app, QStringLiteral("en")));
    openActivity(app, QStringLiteral("/activity/bio-act-leaf-label"));
    ASSERT_TRUE(app.waitFor("diagram-label-game"));
    expectReadable(app, QStringLiteral("the leaf to label"));
    auto* game = qobject_cast<biokit::DiagramLabelGame*>(app.find("diagram-label-game"));
    ASSERT_TRUE(game);
    auto put = [&](int chip, int slot) {
        ASSERT_TRUE(app.click(QStringLiteral("label-chip-%1").arg(chip)));
        ASSERT_TRUE(app.runUntil([&] { return game->picked() == chip; }));
        ASSERT_TRUE(app.click(QStringLiteral("label-slot-%1").arg(slot)));
        ASSERT_TRUE(app.runUntil([&] { return game->slotChip(slot) == chip; }));
    };
    const std::pair<int, int> swapped[] = {{1, 0}, {0, 1}, {2, 2}, {3, 3}};  // chip, slot
    for (const auto& [chip, slot] : swapped)
        put(chip, slot);
    app.click("bio-done");
    ASSERT_TRUE(app.runUntil([&] { return !game->wrong().isEmpty(); }));
    EXPECT_EQ(game->wrong(), (QSet<int>{0, 1}));
    EXPECT_TRUE(app.runUntil([&] { return app.visibleTexts().contains("Not quite. Try again."); }))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    expectReadable(app, QStringLiteral("the refused labels"));
    // A tap on a filled slot takes its label off.
    for (int slot : {0, 1}) {
        ASSERT_TRUE(app.click(QStringLiteral("label-slot-%1").arg(slot)));
        ASSERT_TRUE(app.runUntil([&] { return !game->slotChip(slot); }));
    }
    put(0, 0);
    put(1, 1);
    app.click("bio-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
