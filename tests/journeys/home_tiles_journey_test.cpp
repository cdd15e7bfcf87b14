#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "app/features/simulators/sims/shipped_language.h"

#include "platform/storage/secure_store.h"
#include "support/run_task.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Home's tiles, for one subject and for the biology learner's sections, read whole in every
// shipped language at the large and the smallest window and at 1280×800, where the sections'
// top row is narrower than the three columns below it: no title ends in "…", none is cut or
// drawn past its tile.
TEST(JourneyHomeTiles, EveryTitleIsWholeInEveryLanguageAtBothSizes)
{
    for (const bool biology : {false, true}) {
        SCOPED_TRACE(biology ? "biology sections" : "one subject");
        JourneyOptions options;
        if (biology)
            options.seed = seedInstalledBiology;
        JourneyApp app(options);
        ASSERT_TRUE(biology ? firstRunIntoBiology(app) : app.firstRunToHome());
        for (const char* code : kShippedLanguageCodes) {
            ASSERT_TRUE(app.useLanguage(QString::fromLatin1(code))) << code;
            for (const QSize size : {QSize(1280, 720), QSize(1280, 800), QSize(854, 480)}) {
                app.resizeView(size);
                ASSERT_TRUE(app.waitFor(QStringLiteral("home")));
                app.run(200);
                expectReadable(app, QStringLiteral("home"));
            }
        }
    }
}

// A learner signed in on an earlier start who has not said where they heard of the app: home asks
// it on its first visit.
JourneyOptions notYetAskedOptions()
{
    JourneyOptions options;
    options.seed = [] {
        const QJsonObject account{{"_id", "u1"}, {"email", "bat@example.mn"}, {"name", "Бат"}, {"birthYear", 2010}};
        auto& store = platform::storage::secureStore();
        zirvel::test::runTask(store.write(QStringLiteral("auth_token"), QStringLiteral("t0")), 2000);
        zirvel::test::runTask(store.write(QStringLiteral("auth_user_cache"),
                                          QString::fromUtf8(QJsonDocument(account).toJson(QJsonDocument::Compact))),
                              2000);
    };
    return options;
}

// A learner who opens a tile before home has asked its first question meets the question only
// once home is in view again; one who closes the app away from home takes the waiting question
// with it: nothing is left suspended (the leak check at exit finds it otherwise).
TEST(JourneyHomeTiles, AQuestionWaitsForHomeAndGoesWithTheAppClosedElsewhere)
{
    for (const bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack ? "back home" : "closed away from home");
        JourneyApp app(notYetAskedOptions());
        ASSERT_TRUE(app.firstRunToHome());
        ASSERT_TRUE(app.click("home-tile/periodic"));
        ASSERT_TRUE(app.runUntil([&] { return !app.shown("home"); }));
        app.run(3000);
        EXPECT_FALSE(app.shown("heard-from-skip")) << "nothing opens over the page";
        if (comesBack) {
            app.pressKey(Qt::Key_Escape);
            EXPECT_TRUE(app.runUntil([&] { return app.reachable("heard-from-skip"); }, 3000))
                << app.visibleTexts().join(" | ").toStdString();
        }
    }
}

// The question where the learner heard of the app is asked once: put off, or answered while the
// answer cannot reach the server, it does not come back when the learner changes the language.
TEST(JourneyHomeTiles, WhereTheLearnerHeardOfTheAppIsAskedOnceWhateverTheLanguage)
{
    for (const char* way : {"heard-from-skip", "heard-from-friend"}) {
        SCOPED_TRACE(way);
        JourneyApp app(notYetAskedOptions());
        ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
        ASSERT_TRUE(app.runUntil([&] { return app.reachable(way); }, 4000))
            << app.visibleTexts().join(" | ").toStdString();
        ASSERT_TRUE(app.waitFor(way));
        ASSERT_TRUE(app.click(way));
        ASSERT_TRUE(app.runUntil([&] { return app.reachable("home"); }, 6000))
            << app.visibleTexts().join(" | ").toStdString();
        for (const char* language : {"mn", "ru"}) {
            ASSERT_TRUE(app.useLanguage(QString::fromLatin1(language)));
            ASSERT_TRUE(app.waitFor("home"));
            // Home asks its questions 1.2 s after it shows; well past that, nothing was asked.
            EXPECT_FALSE(app.runUntil([&] { return app.shown("heard-from-skip"); }, 4000))
                << "asked again in " << language;
        }
    }
}

}  // namespace
}  // namespace zirvel::journey
