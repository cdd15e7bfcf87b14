#include "journeys/journey_app.h"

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
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* root = qobject_cast<ZirvelApp*>(item->toGraphicsObject())) {
            (void)root->router().push(location);
            return;
        }
    FAIL() << "no app";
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
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-states-leaf-label"));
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

}  // namespace
}  // namespace zirvel::journey
