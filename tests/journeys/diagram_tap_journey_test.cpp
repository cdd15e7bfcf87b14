#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <algorithm>
#include <cmath>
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

// Taps the region with this key where its pin is drawn.
void tapRegion(JourneyApp& app, const biokit::DiagramTapGame& game, const QString& key)
{
    auto* canvas = qobject_cast<biokit::DiagramCanvas*>(app.find("tap-canvas"));
    ASSERT_TRUE(canvas);
    const DiagramRegion* region = game.def().diagram.region(key);
    ASSERT_TRUE(region) << key.toStdString();
    const QPoint inView = app.view()->mapFromScene(canvas->mapToScene(canvas->overlay().pin(*region)));
    QTest::mouseClick(app.view()->viewport(), Qt::LeftButton, {}, inView);
    app.run(150);
}

class JourneyMitosisOrder : public ::testing::TestWithParam<const char*> {};

// The stages of mitosis at 854 × 480: the pictures start out of order, a swap of the first two
// marks only those two, and the review recaps all six steps.
TEST_P(JourneyMitosisOrder, MarksOnlyTheSwappedStagesAndRecapsEverySix)
{
    const QString language = QString::fromLatin1(GetParam());
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    ASSERT_TRUE(app.useLanguage(language));
    app.host().window().setMinimumSize(QSize(854, 480));
    app.resizeView(QSize(854, 480));
    app.run(200);
    openActivity(app, QStringLiteral("/activity/bio-act-mitosis-order"));
    ASSERT_TRUE(app.waitFor("tap-canvas"));
    auto* game = qobject_cast<biokit::DiagramTapGame*>(app.find("diagram-tap-game"));
    ASSERT_TRUE(game);
    const QStringList steps = game->def().sequence;
    ASSERT_EQ(steps.size(), 6);

    // Read as a page is read, row by row from the top left, no stage stands at its step.
    QStringList reading = steps;
    auto placeOf = [&](const QString& key) {
        const QPointF pin = game->def().diagram.region(key)->pin;
        return std::pair(std::round(pin.y() * 4), pin.x());
    };
    std::sort(reading.begin(), reading.end(),
              [&](const QString& a, const QString& b) { return placeOf(a) < placeOf(b); });
    for (int i = 0; i < steps.size(); ++i)
        EXPECT_NE(reading[i], steps[i]) << "step " << i + 1 << " drawn in its own place";

    QStringList swapped = steps;
    swapped.swapItemsAt(0, 1);
    for (const QString& key : swapped)
        tapRegion(app, *game, key);
    ASSERT_EQ(game->taps(), swapped);
    app.click("bio-done");
    app.run(300);
    EXPECT_EQ(game->wrongSteps(), (std::vector<int>{0, 1}));
    app.saveShot(QStringLiteral("mitosis_one_swap_") + language);

    app.click("tap-clear");
    app.run(150);
    for (const QString& key : steps)
        tapRegion(app, *game, key);
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue"));
    app.saveShot(QStringLiteral("mitosis_review_") + language);
    // Every step's heading stands in the card's list, none scrolled away below what it shows.
    QStringList inside;
    for (const QGraphicsItem* item : app.view()->scene()->items()) {
        const QString text = drawnText(item);
        if (!item->isVisible() || text.size() < 4 || !text[0].isDigit()
            || text.mid(1, 2) != QStringLiteral(". "))
            continue;
        const QGraphicsItem* list = item->parentItem();
        while (list && !qobject_cast<const platform::ui::ScrollView*>(list->toGraphicsObject()))
            list = list->parentItem();
        if (list && app.rectInView(list).contains(app.rectInView(item)))
            inside << text;
    }
    inside.sort();
    ASSERT_EQ(inside.size(), steps.size()) << inside.join(" | ").toStdString();
    EXPECT_TRUE(inside.last().startsWith(QStringLiteral("6. ")
                                         + zirvel::tr(game->def().diagram.region(steps.last())->label)))
        << inside.last().toStdString();
    app.click("bio-review-continue");
    ASSERT_TRUE(app.starShown()) << app.visibleTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(, JourneyMitosisOrder, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace zirvel::journey
