#include "journeys/journey_app.h"

#include "app/core/winter/snowfall.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

SnowLayer* snow(const JourneyApp& app)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* layer = dynamic_cast<SnowLayer*>(item); layer && !layer->fadingOut())
            return layer;
    return nullptr;
}

// The server's last answer, kept from the run before, decides the season: here no winter but
// new year, on new year's eve.
TEST(JourneySeason, TheServersSwitchesDecide)
{
    JourneyOptions options;
    options.now = QDateTime(QDate(2025, 12, 31), QTime(18, 0));
    options.seed = [] {
        auto& prefs = platform::storage::preferences();
        zirvel::test::runTask(prefs.setBool(QStringLiteral("remote_winter_theme"), false));
        zirvel::test::runTask(prefs.setBool(QStringLiteral("remote_new_year_theme"), true));
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    app.run(600);
    SnowLayer* layer = snow(app);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->winter());
    EXPECT_TRUE(layer->newYear());
}

// Snow falls behind what is written: every text drawn over the layer lies above it.
TEST(JourneySeason, SnowFallsBehindTheTexts)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (const char* page : {"home", "auth-field-email"}) {
        SCOPED_TRACE(page);
        if (QString(page) != "home") {
            app.click("home-login");
            ASSERT_TRUE(app.waitFor(page));
        }
        app.run(600);
        SnowLayer* layer = snow(app);
        ASSERT_TRUE(layer);
        EXPECT_TRUE(layer->winter());
        int checked = 0;
        for (QGraphicsItem* item : app.view()->scene()->items()) {
            const QGraphicsObject* o = item->toGraphicsObject();
            if (!o || !o->isVisible() || !o->inherits("zirvel::FitText"))
                continue;
            const QList<QGraphicsItem*> stack =
                app.view()->scene()->items(o->sceneBoundingRect().center(),
                                           Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
            const qsizetype text = stack.indexOf(item);
            const qsizetype flakes = stack.indexOf(layer);
            if (flakes < 0)
                continue;
            ++checked;
            EXPECT_LT(text, flakes) << o->property("text").toString().toStdString();
        }
        EXPECT_GT(checked, 3);
    }
}

}  // namespace
}  // namespace zirvel::journey
