#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"

#include "app/core/content/subject_pack.h"
#include "app/features/activities/content/lab/calc_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Home, the groups, the biology group and its topic, then the activity's tile.
void openFromHome(JourneyApp& app, const QString& activityId)
{
    const QString tile = QStringLiteral("activity-tile:") + activityId;
    for (const QString& key :
         {QStringLiteral("home-tile/groups"), QStringLiteral("group-row:bio-urgamal"),
          QStringLiteral("topic-row:bio-urgamlyn-usult"), tile}) {
        ASSERT_TRUE(app.waitFor(key))
            << key.toStdString() << ": " << app.visibleTexts().join(" | ").toStdString();
        app.run(200);
        ASSERT_TRUE(app.click(key)) << key.toStdString();
    }
}

void typeAnswer(JourneyApp& app)
{
    for (const char* key : {"calc-key-3", "calc-key-.", "calc-key-5"}) {
        ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
        app.run(150);
    }
}

// The answer box paints its text itself, so the game tells what it shows.
QString shownAnswer(JourneyApp& app)
{
    auto* game = qobject_cast<CalcGame*>(app.find(QStringLiteral("calc-game")));
    return game ? game->shownAnswer(0) : QString();
}

TEST(JourneyBiologyDecimals, TheCalculationWritesACommaInMongolianAndAPointInEnglish)
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app)) << app.visibleTexts().join(" | ").toStdString();

    openFromHome(app, QStringLiteral("bio-act-growth-calc"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("calc-game")));
    typeAnswer(app);
    EXPECT_EQ(shownAnswer(app), QStringLiteral("3,5"));

    // Back home (the typed answer is dropped once the leaving is confirmed), English from the
    // language button, and the same problem again.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("activity-leave-confirm-yes")));
    app.click(QStringLiteral("activity-leave-confirm-yes"));
    app.run(400);
    for (int i = 0; i < 6 && !app.reachable(QStringLiteral("home-lang")); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(400);
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-lang")));
    app.click(QStringLiteral("home-lang"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("lang-en")));
    app.click(QStringLiteral("lang-en"));
    ASSERT_TRUE(app.waitForLanguage(QStringLiteral("en")));
    openFromHome(app, QStringLiteral("bio-act-growth-calc"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("calc-game")));
    typeAnswer(app);
    EXPECT_EQ(shownAnswer(app), QStringLiteral("3.5"));
}

TEST(JourneyBiologyDecimals, TheLinePlotTableWritesCommasInMongolian)
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app)) << app.visibleTexts().join(" | ").toStdString();

    openFromHome(app, QStringLiteral("bio-act-growth-plot"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("data-plot-game")));
    auto* game = qobject_cast<biokit::DataPlotGame*>(app.find(QStringLiteral("data-plot-game")));
    ASSERT_TRUE(game);
    // A chart without an axes question starts at plotting, with the table beside it.
    ASSERT_EQ(game->step(), biokit::DataPlotStep::plot);
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-table")));
    const QStringList texts = app.visibleTexts();
    for (const QString& value :
         {QStringLiteral("0,5"), QStringLiteral("2,5"), QStringLiteral("5,5")})
        EXPECT_TRUE(texts.contains(value))
            << value.toStdString() << ": " << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("0.5")));
}

}  // namespace
}  // namespace zirvel::journey
