#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"

#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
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

// Taps the picture at a point given in fractions of the picture.
void tapPicture(JourneyApp& app, QPointF at)
{
    auto* canvas = qobject_cast<biokit::DiagramCanvas*>(app.find("tap-canvas"));
    ASSERT_TRUE(canvas);
    const QRectF image = canvas->imageRect();
    const QPointF local(image.left() + at.x() * image.width(),
                        image.top() + at.y() * image.height());
    const QPoint inView = app.view()->mapFromScene(canvas->mapToScene(local));
    QTest::mouseClick(app.view()->viewport(), Qt::LeftButton, {}, inView);
    app.run(150);
}

// A guest finds the leaf's parts, misses once, reads the review and earns the star.
TEST(JourneyDiagramTap, AGuestFindsTheLeafPartsToItsStar)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app));
    openActivity(app, QStringLiteral("/activity/bio-act-leaf-tap"));
    ASSERT_TRUE(app.waitFor("diagram-tap-game"));
    auto* game = qobject_cast<biokit::DiagramTapGame*>(app.find("diagram-tap-game"));
    ASSERT_TRUE(game);

    tapPicture(app, {0.3, 0.5});  // the blade
    EXPECT_EQ(game->selected(), u"blade");
    app.click("bio-done");
    app.run(1300);
    ASSERT_EQ(game->question(), 1);

    tapPicture(app, {0.3, 0.5});  // the blade again: not the vein
    app.click("bio-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));
    tapPicture(app, {0.5, 0.3});
    app.click("bio-done");
    app.run(1300);
    tapPicture(app, {0.63, 0.42});
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue"));
    EXPECT_EQ(game->found(), (QStringList{"blade", "vein", "stoma"}));
    app.click("bio-review-continue");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
