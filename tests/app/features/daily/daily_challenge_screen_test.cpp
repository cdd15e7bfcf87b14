#include "../catalogue_screen_fixture.h"

#include "app/features/daily/daily_challenge_screen.h"

#include "support/test_env.h"
#include "support/ui/layout_spy.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

class DailyScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("activities.json", R"([
          {"_id":"a1","title":"Нэг","topic":{"_ref":"t1"},"type":"quiz","order":1},
          {"_id":"a2","title":"Хоёр","topic":{"_ref":"t1"},"type":"quiz","order":2},
          {"_id":"a3","title":"Гурав","topic":{"_ref":"t1"},"type":"quiz","order":3}])");
        catalogue.put("topics.json", "[]");
        overrides.push_back(dailyWithStatusProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<DailyWithStatus> { co_return status; }));
        screensUnderTest = {{"/daily", [this](const platform::router::RouteMatch&) {
                                 return makeDailyChallengeScreen(c(), router.get());
                             }}};
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/progress") {
            if (refusals > 0) {
                --refusals;
                return {400, ""};
            }
            return {200, progressJson};
        }
        return {404, "{}"};
    }
    int refusals = 0;  // replies refused before the progress is given

    DailyWithStatus status;
    // Five completions out of date order; a2 has no stars, a3 more than three.
    std::string progressJson = R"({"starsTotal":9,"streakDays":12,"activitiesCompleted":5,
        "completedActivities":[
          {"activityId":"a1","topicId":"t1","stars":1,"completedAt":"2026-03-01T10:00:00Z"},
          {"activityId":"a2","topicId":"t1","stars":0,"completedAt":"2026-03-05T10:00:00Z"},
          {"activityId":"old","topicId":"t1","completedAt":"2026-02-01T10:00:00Z"},
          {"activityId":"a3","topicId":"t1","stars":5,"completedAt":"2026-03-04T10:00:00Z"},
          {"activityId":"gone","topicId":"t1","completedAt":"2026-03-03T10:00:00Z"}],
        "unlockedBadges":[],"unlockedStickers":[]})";
};

TEST_F(DailyScreenTest, ADoneChallengeShowsItsStreakRewardAndTheThreeNewestActivities)
{
    DailyChallenge challenge;
    challenge.activity = Activity::fromJson(
        boost::json::parse(R"({"_id":"a1","title":"Нэг","topic":"t1","type":"quiz"})").as_object());
    challenge.difficulty = QStringLiteral("Medium");
    challenge.durationMinutes = 4;
    status = {challenge, true};
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/daily"), QStringLiteral("daily-hero"));
    ASSERT_TRUE(
        waitUntil([&] { return find(QStringLiteral("daily-streak-days")) != nullptr; }, 4000));
    settle();

    EXPECT_EQ(textsIn(QStringLiteral("daily-streak-days")), QStringList{"12"});
    int on = 0;
    for (QGraphicsItem* item : engine->scene()->items())
        if (auto* o = item->toGraphicsObject(); o && o->objectName() == "daily-streak-dot-on")
            ++on;
    EXPECT_EQ(on, 7);
    const QStringList hero = textsIn(QStringLiteral("daily-hero"));
    EXPECT_TRUE(hero.contains("ДУНД • 4 МИН")) << hero.join(" | ").toStdString();
    EXPECT_TRUE(hero.contains("ДУУСГАСАН"));
    EXPECT_EQ(textsIn(QStringLiteral("daily-reward-state")), QStringList{"НЭЭГДСЭН"});

    // Newest first: a2 (no stars), a3, then the one no catalogue knows; each says the stars it
    // earned, never a row of empty ones.
    struct Tile {
        const char* id;
        QStringList texts;
    };
    const Tile tiles[] = {{"a2", {"✅", "Хоёр"}},
                          {"a3", {"✅", "Гурав", "+5 од"}},
                          {"gone", {"✅", "Даалгавар", "+1 од"}}};
    double x = -1;
    for (const Tile& t : tiles) {
        const QString key = QStringLiteral("daily-recent:") + t.id;
        EXPECT_EQ(textsIn(key), t.texts) << t.id;
        ASSERT_TRUE(find(key));
        EXPECT_GT(find(key)->scenePos().x(), x) << t.id;
        x = find(key)->scenePos().x();
    }
    EXPECT_FALSE(find(QStringLiteral("daily-recent:a1")));

    tap(QStringLiteral("daily-hero"));
    EXPECT_EQ(location(), QStringLiteral("/activity/a1"));
}

// The challenge's disc shows its activity's subject by that subject's own icon: a biology
// challenge's is biology's, never chemistry's.
TEST_F(DailyScreenTest, TheChallengeDiscShowsItsSubjectsOwnIcon)
{
    DailyChallenge challenge;
    challenge.activity = Activity::fromJson(
        boost::json::parse(R"({"_id":"a1","title":"Нэг","topic":"t1","type":"quiz"})").as_object(),
        QStringLiteral("bio"));
    status = {challenge, false};
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/daily"), QStringLiteral("daily-subject-icon"));
    QGraphicsWidget* disc = find(QStringLiteral("daily-subject-icon"));
    ASSERT_TRUE(disc);
    std::function<bool(QGraphicsItem*, const QString&)> holds = [&](QGraphicsItem* item,
                                                                     const QString& key) {
        for (QGraphicsItem* child : item->childItems())
            if (auto* o = child->toGraphicsObject(); (o && o->objectName() == key) || holds(child, key))
                return true;
        return false;
    };
    EXPECT_TRUE(holds(disc, QStringLiteral("subject-icon-bio")));
    EXPECT_FALSE(holds(disc, QStringLiteral("subject-icon-chem")));
}

// The progress under the challenge refused by the server: the page says it could not load in
// the learner's words, with no request line or status, and its button loads it again.
TEST_F(DailyScreenTest, AFailedLoadSaysSoPlainlyAndLoadsAgainOnRetry)
{
    DailyChallenge challenge;
    challenge.activity = Activity::fromJson(
        boost::json::parse(R"({"_id":"a1","title":"Нэг","topic":"t1","type":"quiz"})").as_object());
    status = {challenge, false};
    refusals = 1;
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/daily"), QStringLiteral("daily-error"));
    const QStringList texts = drawnTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу.")))
        << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        for (const char* developer : {"GET", "http", "status", "400", "api/"})
            EXPECT_FALSE(text.contains(QLatin1String(developer))) << text.toStdString();
    tap(QStringLiteral("daily-error-retry"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("daily-hero")) != nullptr; }, 4000));
    EXPECT_FALSE(find(QStringLiteral("daily-error")));
}

TEST_F(DailyScreenTest, WithoutAChallengeOnlyTheNotSetTextShows)
{
    restored();
    open(QStringLiteral("/daily"), QStringLiteral("daily-none"));
    EXPECT_FALSE(find(QStringLiteral("daily-hero")));
    EXPECT_FALSE(find(QStringLiteral("daily-streak-days")));
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));
}

TEST_F(DailyScreenTest, ADescriptionThatDoesNotFitBecomesAReadingTap)
{
    const QString longText =
        QStringLiteral("Бодис хатуу, шингэн, хий гэсэн гурван төлөвт оршдог. ").repeated(8).trimmed();
    struct Row {
        const char* name;
        QString description;
        bool opens;
    };
    const Row rows[] = {{"fits its lines", QStringLiteral("Бодисын төлөв."), false},
                        {"longer than its lines", longText, true}};
    for (const Row& r : rows) {
        DailyChallenge challenge;
        challenge.activity = Activity::fromJson(
            boost::json::parse(R"({"_id":"a1","title":"Нэг","topic":"t1","type":"quiz"})")
                .as_object());
        challenge.activity->description = r.description;
        status = {challenge, false};
        restored();
        c().invalidate(dailyWithStatusProvider);
        open(QStringLiteral("/daily"), QStringLiteral("daily-desc"));
        settle();
        EXPECT_EQ(find(QStringLiteral("daily-desc-open")) != nullptr, r.opens) << r.name;
        if (!r.opens) {
            EXPECT_EQ(textsIn(QStringLiteral("daily-desc")), QStringList{r.description}) << r.name;
            continue;
        }
        // The reading dialog itself is the shared readable text's; here the tap must reach the
        // text rather than start the challenge underneath.
        tap(QStringLiteral("daily-desc-open"));
        EXPECT_EQ(location(), QStringLiteral("/daily"));
    }
}

// A page left open is laid out once for its width: a hero that picked its view or its text
// again for every width a parent measures at would ask for a layout at every pass, a loop that
// keeps a core busy for as long as the page lives.
TEST_F(DailyScreenTest, APageLeftOpenLaysItselfOutNoMoreAtAnyWidth)
{
    const QString longText =
        QStringLiteral("Бодис хатуу, шингэн, хий гэсэн гурван төлөвт оршдог. ").repeated(8).trimmed();
    for (const QString& description : {QStringLiteral("Бодисын төлөв."), longText}) {
        DailyChallenge challenge;
        challenge.activity = Activity::fromJson(
            boost::json::parse(R"({"_id":"a1","title":"Нэг","topic":"t1","type":"quiz"})")
                .as_object());
        challenge.activity->description = description;
        status = {challenge, false};
        restored();
        c().invalidate(dailyWithStatusProvider);
        for (const int width : {1000, 717, 716, 715, 480}) {
            open(QStringLiteral("/daily"), QStringLiteral("daily-desc"), {width, 400});
            settle();
            test_support::LayoutSpy spy;
            test_support::watchPageOf(find(QStringLiteral("daily-desc")), spy);
            settle();
            settle();
            EXPECT_EQ(spy.requests, 0) << "at " << width << ", " << description.size() << " letters";
        }
    }
}

TEST(DailyChallenge, DifficultyLabelsAndTheAccentColour)
{
    struct Row {
        const char* difficulty;
        const char* label;
    };
    const Row rows[] = {
        {"easy", "ХЯЛБАР"}, {"Medium", "ДУНД"}, {"HARD", "ХЭЦҮҮ"}, {"expert", "EXPERT"}};
    for (const Row& r : rows)
        EXPECT_EQ(dailyDifficultyLabel(QString::fromLatin1(r.difficulty)),
                  QString::fromUtf8(r.label));
    DailyChallenge challenge;
    EXPECT_EQ(dailyAccent(challenge), 0xFFE95A8Fu);
    challenge.worldColor = QStringLiteral("not a colour");
    EXPECT_EQ(dailyAccent(challenge), 0xFF5B9FEDu);
    challenge.worldColor = QStringLiteral("#112233");
    EXPECT_EQ(dailyAccent(challenge), 0xFF112233u);
}

TEST(DailyChallenge, TheHeroIsCompactBelow660AndWideWhenUnbounded)
{
    const std::pair<double, bool> rows[] = {{659, true}, {660, false}, {0, true}, {-1, false}};
    for (const auto& [width, compact] : rows)
        EXPECT_EQ(dailyHeroCompact(width), compact) << width;
}

TEST(DailyChallenge, TheHeroTitleKeepsToTwoLinesOrShowsWholeAtItsSmallestSize)
{
    test_support::TestEnv env;
    const TextStyle style = AppText::display(34, {.weight = 900});
    struct Row {
        const char* name;
        const char* title;
        double width;
        bool full, smallest, cut;
    };
    const Row rows[] = {
        {"fits at once", "Ус", 400, true, false, false},
        {"shrinks between", "Химийн урвалын хурд ба тэнцвэрийн тогтмол", 330, false, false, false},
        {"too long even at the smallest size: whole, never cut",
         "Химийн урвалын хурд ба тэнцвэрийн тогтмол, катализатор ба идэвхжүүлэх энерги", 160, false,
         true, false},
    };
    for (const Row& r : rows) {
        DailyHeroTitle title(QString::fromUtf8(r.title), style, 22);
        title.setGeometry(QRectF(0, 0, r.width, title.preferredSizeFor({r.width, -1}).height()));
        const double size = title.text()->fittedSize();
        EXPECT_EQ(size == 34, r.full) << r.name << " " << size;
        EXPECT_EQ(size == 22, r.smallest) << r.name << " " << size;
        EXPECT_EQ(title.text()->paragraphExceeded(), r.cut) << r.name;
    }
}

// The hero's title sits right under its kicker line: marks over a capital («Ä» of a Swedish
// title, «Ё») stay inside the title's own box instead of running into the kicker over it.
TEST(DailyChallenge, MarksOverTheTitlesCapitalsStayInsideItsBox)
{
    test_support::TestEnv env;
    const TextStyle style = AppText::display(34, {.color = 0xFF000000, .height = 1.0,
                                                  .letterSpacing = -1.5, .weight = 900});
    for (const char* name : {"Ämnets tre tillstånd", "Överraskande Åtta", "Ёмкость", "Amnets tre"}) {
        SCOPED_TRACE(name);
        QGraphicsScene scene(0, 0, 700, 200);
        auto* title = new DailyHeroTitle(QString::fromUtf8(name), style, 22);
        scene.addItem(title);
        const double height = title->preferredSizeFor({600, -1}).height();
        title->setGeometry(QRectF(20, 60, 600, height));
        QImage image(700, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            scene.render(&p, image.rect(), scene.sceneRect());
        }
        int above = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 700; ++x)
                above += qGray(image.pixel(x, y)) < 200;
        EXPECT_EQ(above, 0) << "ink above the title's box";
        int inside = 0;
        for (int y = 60; y < 60 + int(height); ++y)
            for (int x = 0; x < 700; ++x)
                inside += qGray(image.pixel(x, y)) < 200;
        EXPECT_GT(inside, 0);
    }
}

}  // namespace
