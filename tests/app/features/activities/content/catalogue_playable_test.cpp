// The shipped catalogue's word on what can be played to its end (`"playable": false` on a row,
// which the topic page, the progress page, the reward tallies and the server all read) agrees with
// what the activity page builds for every row of both subjects, in every language's files: the
// game (a built-in one first, as the page does), or the "being prepared" view for content no game
// here plays and a placeholder for a row with no content at all.
#include "../../../state/state_fixture.h"

#include "app/core/services/analytics.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/content_dispatch.h"

#include "zirvel_source_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace zirvel {
namespace {

namespace json = boost::json;

json::value readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return json::parse(file.readAll().toStdString());
}

class CataloguePlayableTest : public zirvel::test::StateTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        registerActivityKits();
        zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    }

    // Whether the page would show a game for the row: a built-in one, or one the dispatcher
    // builds from the row's content.
    bool builds(const QString& id, const json::object* content)
    {
        std::unique_ptr<ActivityGame> game;
        const ActivityGameInputs inputs{false, false, [] {}, [] {}};
        const auto back = [] { return new QGraphicsWidget; };
        if (const auto builtIn = builtInContentFor(id))
            game.reset((*builtIn)(inputs, back));
        else if (content)
            game.reset(buildActivityContent(
                {id, inputs, ActivityContent::fromJson(*content), back, &c(), nullptr}));
        const bool playable = game && !qobject_cast<BrokenActivity*>(game.get());
        game.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return playable;
    }
};

TEST_P(CataloguePlayableTest, EveryRowIsMarkedAsTheActivityPageBuildsIt)
{
    const QString language = QString::fromLatin1(GetParam());
    const QString root = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/")
                         + (language.isEmpty() ? QString() : language + QLatin1Char('/'));
    int rows = 0;
    for (const QString subject : {QString(), QStringLiteral("bio/")}) {
        const QString folder = root + subject;
        const json::value activities = readJson(folder + QStringLiteral("activities.json"));
        const json::value contents = readJson(folder + QStringLiteral("activity_content.json"));
        ASSERT_TRUE(activities.is_array()) << folder.toStdString();
        ASSERT_TRUE(contents.is_object()) << folder.toStdString();
        for (const json::value& value : activities.get_array()) {
            const json::object& row = value.as_object();
            const QString id = QString::fromStdString(std::string(row.at("_id").as_string()));
            SCOPED_TRACE(folder.toStdString() + " " + id.toStdString());
            const json::value* flag = row.if_contains("playable");
            ASSERT_TRUE(!flag || flag->is_bool()) << "a yes or no";
            const Activity activity = Activity::fromJson(row);
            const json::value* content = contents.get_object().if_contains(row.at("_id").as_string());
            const bool built = builds(id, content && content->is_object() ? &content->get_object()
                                                                          : nullptr);
            EXPECT_EQ(activity.playable, built)
                << (built ? "the page plays it: drop \"playable\": false"
                          : "the page cannot play it: mark it \"playable\": false");
            ++rows;
        }
    }
    EXPECT_GT(rows, 90) << "both subjects' rows were read";
}

INSTANTIATE_TEST_SUITE_P(Languages, CataloguePlayableTest,
                         ::testing::Values("", "en", "ru", "kk", "ky", "de", "es", "fr", "pl",
                                           "sv", "uz"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? info.param : "mn");
                         });

}  // namespace
}  // namespace zirvel
