#include "../catalogue_screen_fixture.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/subjects/subject.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/winter/winter_theme.h"
#include "app/features/groups/group_list_screen.h"
#include "app/features/groups/topic_list_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/topic_providers.h"
#include "platform/time/async.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/motion/find_item.h"
#include "platform/time/curves.h"

#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

// Four chapters: three without a number (shown by their place, the catalogue putting them
// first), one numbered 12; the last two without topics.
const char* kGroups = R"([
  {"_id":"g1","title":"Бодис","slug":"bodis","order":0,"accent":"#3D84C6"},
  {"_id":"g2","title":"Атом","slug":"atom","order":0,"accent":"not a colour"},
  {"_id":"g3","title":"Урвал","slug":"urval","order":12},
  {"_id":"g4","title":"Уусмал","slug":"uusmal","order":0}])";
const char* kTopics = R"([
  {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1,"grades":[9,7]},
  {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2,"grades":[8,9],
   "description":"Ялгах аргууд"},
  {"_id":"t3","title":"Бөөм","slug":"buum","group":{"_ref":"g2"},"order":1,"grades":[8]}])";
const char* kActivities = R"([
  {"_id":"a1","title":"A","topic":{"_ref":"t1"},"type":"quiz","order":1},
  {"_id":"a2","title":"B","topic":{"_ref":"t1"},"type":"quiz","order":2},
  {"_id":"a3","title":"C","topic":{"_ref":"t3"},"type":"quiz","order":1}])";

// The path of the first picture under `root`, empty when none shows.
QString pictureIn(QGraphicsItem* root)
{
    if (auto* image = dynamic_cast<ContentImage*>(root))
        return image->path();
    for (QGraphicsItem* child : root->childItems())
        if (QString path = pictureIn(child); !path.isEmpty())
            return path;
    return {};
}

// The sign shown in place of a picture under `root`, empty when none.
QString emojiIn(QGraphicsItem* root)
{
    if (auto* icon = dynamic_cast<EmojiIcon*>(root); icon && !icon->shownText().isEmpty())
        return icon->shownText();
    for (QGraphicsItem* child : root->childItems())
        if (QString text = emojiIn(child); !text.isEmpty())
            return text;
    return {};
}

// The emoji a row's icon shows in place of its picture, empty when none.
QString signIn(QGraphicsItem* root)
{
    if (!root)
        return {};
    if (auto* text = dynamic_cast<IconText*>(root))
        return text->text();
    for (QGraphicsItem* child : root->childItems())
        if (QString sign = signIn(child); !sign.isEmpty())
            return sign;
    return {};
}

class CatalogueListsTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("groups.json", kGroups);
        catalogue.put("topics.json", kTopics);
        catalogue.put("activities.json", kActivities);
        screensUnderTest = {
            {"/groups",
             [this](const platform::router::RouteMatch&) {
                 return makeGroupListScreen(c(), router.get());
             }},
            {"/group/:groupSlug",
             [this](const platform::router::RouteMatch& m) {
                 return makeTopicListScreen(c(), router.get(), *m.param("groupSlug"));
             }},
        };
    }
};

TEST_F(CatalogueListsTest, GroupRowsNumberTheChaptersCountTheTopicsAndOpenTheGroup)
{
    open(QStringLiteral("/groups"), QStringLiteral("group-row:urval"));
    struct Row {
        const char* key;
        QStringList texts;
    };
    // Grades 7 and 9 read as a span; a group without topics has no grade chip and no count.
    const Row rows[] = {
        {"group-row:bodis", {"БҮЛЭГ 01", "7–9-р анги", "Бодис", "2 сэдэв"}},
        {"group-row:atom", {"БҮЛЭГ 02", "8-р анги", "Атом", "1 сэдэв"}},
        {"group-row:uusmal", {"БҮЛЭГ 03", "Уусмал", "..."}},
        {"group-row:urval", {"БҮЛЭГ 12", "Урвал", "..."}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(textsIn(QString::fromLatin1(r.key)), r.texts) << r.key;

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=group"));
    router->pop();
    settle();
    tap(QStringLiteral("group-row:atom"));
    EXPECT_EQ(location(), QStringLiteral("/group/atom"));
}

TEST_F(CatalogueListsTest, TopicRowsCarryTheirNumberGradesAndActivityCount)
{
    open(QStringLiteral("/group/bodis"), QStringLiteral("topic-row:holits"));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:tuluv")),
              (QStringList{"СЭДЭВ 01", "7, 9-р анги", "Төлөв", "2 даалгавар"}));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:holits")),
              (QStringList{"СЭДЭВ 02", "8–9-р анги", "Хольц", "Ялгах аргууд", "0 даалгавар"}));
    EXPECT_TRUE(textsIn(QStringLiteral("catalogue-title")).contains("Бодис"));

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=topic"));
    router->pop();
    settle();
    tap(QStringLiteral("topic-row:tuluv"));
    EXPECT_EQ(location(), QStringLiteral("/topic/tuluv"));
}

// An activity with nothing to play yet is not one more to do: the row counts what the topic's
// progress counts.
TEST_F(CatalogueListsTest, TopicRowsCountOnlyActivitiesThatCanBePlayed)
{
    QString activities = QString::fromUtf8(kActivities);
    activities.replace(QStringLiteral(R"("type":"quiz","order":2})"),
                       QStringLiteral(R"("type":"quiz","order":2,"playable":false})"));
    catalogue.put("activities.json", activities);
    open(QStringLiteral("/group/bodis"), QStringLiteral("topic-row:holits"));
    EXPECT_TRUE(waitUntil([&] {
        return textsIn(QStringLiteral("topic-row:tuluv")).contains(QStringLiteral("1 даалгавар"));
    }, 3000)) << textsIn(QStringLiteral("topic-row:tuluv")).join(u'|').toStdString();
}

// One finished activity shows on both lists at once: the topic says how far it is and both
// rows get a bar; a topic with all its activities finished is done and its chapter with it.
TEST_F(CatalogueListsTest, ProgressShowsOnTheChapterAndTopicRowsAsSoonAsAnActivityEnds)
{
    const auto progressOf = [](const char* ids) {
        QString list;
        for (const QString& id : QString::fromLatin1(ids).split(u',', Qt::SkipEmptyParts))
            list += QStringLiteral(R"({"activityId":"%1","completedAt":"2026-03-01T10:00:00Z"},)")
                        .arg(id);
        list.chop(1);
        return UserProgress::fromJson(
            boost::json::parse(
                QStringLiteral(R"({"completedActivities":[%1]})").arg(list).toStdString())
                .as_object());
    };
    const auto bar = [this](const QString& row) -> platform::ui::ProgressBar* {
        return platform::ui::findByKey<platform::ui::ProgressBar>(find(row),
                                                    QStringLiteral("catalogue-row-progress"));
    };
    struct Case {
        const char* done;
        const char* topicCount;
        double topicBar;  // 0: none
        double groupBar;
        bool groupDone;
    };
    const Case cases[] = {
        {"", "2 даалгавар", 0, 0, false},
        {"a1", "1 / 2 даалгавар", 0.5, 0.5, false},
        {"a3", "2 даалгавар", 0, 0, false},  // another chapter's
        {"a1,a2", "2 даалгавар", 0, 0, true},
    };
    auto current = std::make_shared<UserProgress>();
    overrides.push_back(userProgressProvider.overrideWith(
        [current](platform::state::Ref&) -> QCoro::Task<UserProgress> { co_return *current; }));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.done);
        *current = progressOf(k.done);
        c().invalidate(userProgressProvider);
        open(QStringLiteral("/group/bodis"), QStringLiteral("topic-row:tuluv"));
        ASSERT_TRUE(waitUntil(
            [&] { return textsIn(QStringLiteral("topic-row:tuluv")).contains(k.topicCount); },
            4000))
            << textsIn(QStringLiteral("topic-row:tuluv")).join(" | ").toStdString();
        platform::ui::ProgressBar* topic = bar(QStringLiteral("topic-row:tuluv"));
        EXPECT_EQ(topic != nullptr, k.topicBar > 0);
        if (topic)
            EXPECT_DOUBLE_EQ(topic->value(), k.topicBar);

        open(QStringLiteral("/groups"), QStringLiteral("group-row:bodis"));
        ASSERT_TRUE(waitUntil(
            [&] {
                return textsIn(QStringLiteral("group-row:bodis")).contains("ДУУССАН") == k.groupDone
                       && (bar(QStringLiteral("group-row:bodis")) != nullptr) == (k.groupBar > 0);
            },
            4000));
        if (platform::ui::ProgressBar* group = bar(QStringLiteral("group-row:bodis")))
            EXPECT_DOUBLE_EQ(group->value(), k.groupBar);
    }
}

TEST_F(CatalogueListsTest, AnUnknownGroupSaysItHasNoTopicsAndBackGoesToTheGroups)
{
    open(QStringLiteral("/group/none"), QStringLiteral("topic-list-empty"));
    EXPECT_EQ(textsIn(QStringLiteral("catalogue-title")), QStringList{"Сэдвүүд"});
    auto* emblem = qobject_cast<DecoratedBox*>(find(QStringLiteral("catalogue-emblem")));
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->boxStyle().fill, QColor::fromRgba(0xFF8E5CD4));
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));  // popped to what lay below
}

TEST_F(CatalogueListsTest, TheChaptersHeaderShowsThePictureOfTheSubjectInView)
{
    service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
    IconAssets::setAvailableForTest({subjectById(QStringLiteral("chem")).iconAsset,
                                     subjectById(QStringLiteral("bio")).iconAsset});
    open(QStringLiteral("/groups"), QStringLiteral("catalogue-emblem"));
    for (const char* id : {"bio", "chem"}) {
        SCOPED_TRACE(id);
        const Subject subject = subjectById(QString::fromLatin1(id));
        test::runTask(c().notifier(currentSubjectProvider)->set(subject));
        ASSERT_TRUE(waitUntil([&] {
            QGraphicsWidget* emblem = find(QStringLiteral("catalogue-emblem"));
            return emblem && pictureIn(emblem) == subject.iconAsset;
        }, 3000)) << pictureIn(find(QStringLiteral("catalogue-emblem"))).toStdString();
    }
    // Where biology's picture is not shipped, its own sign stands in, not chemistry's flask.
    IconAssets::setAvailableForTest({});
    test::runTask(c().notifier(currentSubjectProvider)->set(subjectById(QStringLiteral("bio"))));
    EXPECT_TRUE(waitUntil([&] {
        QGraphicsWidget* emblem = find(QStringLiteral("catalogue-emblem"));
        return emblem && emojiIn(emblem) == QStringLiteral("🧬");
    }, 3000)) << emojiIn(find(QStringLiteral("catalogue-emblem"))).toStdString();
}

// Where a picture is missing, a row stands for its own subject: biology's topics take their
// chapter's sign and a biology chapter without an emoji the double helix, never chemistry's test
// tube or flask.
TEST_F(CatalogueListsTest, RowsWithoutAPictureShowASignOfTheirOwnSubject)
{
    service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
    IconAssets::setAvailableForTest({});
    catalogue.put("bio/groups.json", R"([
      {"_id":"bio-g1","title":"Ургамал","slug":"bio-urgamal","order":1,"emoji":"🌱"},
      {"_id":"bio-g2","title":"Эс","slug":"bio-es","order":2}])");
    catalogue.put("bio/topics.json", R"([
      {"_id":"bio-t1","title":"Өсөлт","slug":"bio-usult","group":{"_ref":"bio-g1"},"order":1},
      {"_id":"bio-t2","title":"Хуваагдал","slug":"bio-khuvaagdal","group":{"_ref":"bio-g2"},"order":1}])");
    catalogue.put("bio/activities.json", R"([
      {"_id":"bio-a1","title":"A","topic":{"_ref":"bio-t1"},"type":"quiz","order":1},
      {"_id":"bio-a2","title":"B","topic":{"_ref":"bio-t2"},"type":"quiz","order":1}])");
    struct Case {
        const char* page;
        const char* row;
        const char* sign;
    };
    for (const Case& k : {Case{"/group/bio-urgamal", "topic-row:bio-usult", "🌱"},
                          Case{"/group/bio-es", "topic-row:bio-khuvaagdal", "🧬"},
                          Case{"/group/bio-es", "catalogue-emblem", "🧬"}}) {
        SCOPED_TRACE(k.row);
        open(QString::fromUtf8(k.page), QString::fromUtf8(k.row));
        QGraphicsWidget* row = find(QString::fromUtf8(k.row));
        ASSERT_TRUE(row) << textsIn(QStringLiteral("topic-list")).join(" | ").toStdString();
        EXPECT_EQ(signIn(row), QString::fromUtf8(k.sign));
    }
    test::runTask(c().notifier(currentSubjectProvider)->set(subjectById(QStringLiteral("bio"))));
    open(QStringLiteral("/groups"), QStringLiteral("group-row:bio-es"));
    EXPECT_EQ(signIn(find(QStringLiteral("group-row:bio-es"))), QStringLiteral("🧬"));
    EXPECT_EQ(signIn(find(QStringLiteral("group-row:bio-urgamal"))), QStringLiteral("🌱"));
}

TEST_F(CatalogueListsTest, TopicCountsShowDotsWhileTheyLoadAgain)
{
    // Counts that take half a second of the test's time to arrive, once per load.
    auto loads = std::make_shared<int>(0);
    overrides.push_back(topicCountByGroupProvider.overrideWith(
        [loads](platform::state::Ref&) -> QCoro::Task<QHash<QString, int>> {
            co_await platform::time::sleepFor(std::chrono::milliseconds(500));
            ++*loads;
            co_return QHash<QString, int>{{QStringLiteral("g1"), *loads}};
        }));
    const auto count = [this] {
        const QStringList texts = textsIn(QStringLiteral("group-row:bodis"));
        return texts.isEmpty() ? QString() : texts.back();
    };
    open(QStringLiteral("/groups"), QStringLiteral("group-row:bodis"));
    EXPECT_EQ(count(), QStringLiteral("1 сэдэв"));
    c().invalidate(topicCountByGroupProvider);
    StateTest::settle(50);
    EXPECT_EQ(count(), QStringLiteral("..."));
    settle();
    EXPECT_EQ(count(), QStringLiteral("2 сэдэв"));
}

TEST_F(CatalogueListsTest, EachRowRisesOverItsOwnTimeEvenWhenTheListIsBuiltAgain)
{
    QString topics = "[";
    for (int i = 0; i < 20; ++i)
        topics +=
            QStringLiteral(
                R"(%1{"_id":"t%2","title":"Сэдэв %2","slug":"s%2","group":{"_ref":"g1"},"order":%2})")
                .arg(i ? "," : "")
                .arg(i);
    catalogue.put("topics.json", topics + "]");
    // Each topic's activities arrive 300 ms after its row first shows, building the rows again.
    overrides.push_back(activitiesByTopicProvider.overrideWith(
        [](platform::state::Ref&, const QString&) -> QCoro::Task<std::vector<Activity>> {
            co_await platform::time::sleepFor(std::chrono::milliseconds(300));
            co_return std::vector<Activity>{};
        }));
    open(QStringLiteral("/"), QStringLiteral("page:/"));
    (void)router->push(QStringLiteral("/group/bodis"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("topic-row:s19")) != nullptr; }, 4000));
    screens->finishTransition();
    // Numbered by place with two digits.
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:s2")).front(), QStringLiteral("СЭДЭВ 03"));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:s9")).front(), QStringLiteral("СЭДЭВ 10"));
    const auto opacity = [this](const char* key) {
        return find(QString::fromLatin1(key))->opacity();
    };
    // The first row rises in 400 ms, the sixth in 600 and the twentieth in 1160 (each may end a
    // frame later).
    struct Check {
        qint64 atMs;
        const char* key;
        bool risen;
    };
    const Check checks[] = {{380, "topic-row:s0", false},   {420, "topic-row:s0", true},
                            {580, "topic-row:s5", false},   {620, "topic-row:s5", true},
                            {1140, "topic-row:s19", false}, {1200, "topic-row:s19", true}};
    qint64 now = 0;
    for (const Check& check : checks) {
        time->advanceMs(check.atMs - now);
        now = check.atMs;
        StateTest::settle(30);
        if (check.atMs == 380) {
            // Rebuilt with the counts, the last row goes on along its curve.
            EXPECT_EQ(textsIn(QStringLiteral("topic-row:s19")).back(),
                      QStringLiteral("0 даалгавар"));
            EXPECT_NEAR(opacity("topic-row:s19"), platform::time::curves::easeOut(380.0 / 1160),
                        0.05);
        }
        EXPECT_EQ(opacity(check.key) == 1.0, check.risen) << check.key << " at " << check.atMs;
    }
}

TEST_F(CatalogueListsTest, BothHeaderEmblemsWearSnowInWinter)
{
    for (const char* page : {"/groups", "/group/bodis"}) {
        SCOPED_TRACE(page);
        open(QString::fromLatin1(page), QStringLiteral("catalogue-emblem"));
        auto* scope = new WinterScope;
        engine->scene()->addItem(scope);
        screens->setParentItem(scope);
        QGraphicsWidget* emblem = find(QStringLiteral("catalogue-emblem"));
        ASSERT_TRUE(emblem);
        ASSERT_EQ(emblem->size(), QSizeF(64, 64));
        const auto paint = [&](bool winter) {
            WinterTheme::enabled().setValue(winter);
            QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.translate(8, 12);
            emblem->paint(&painter, nullptr, nullptr);
            return image;
        };
        const QImage plain = paint(false), winter = paint(true);
        // The cap covers the top of the circle and nothing below its upper third.
        int top = 0, below = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                (y < 12 + 22 ? top : below) += plain.pixel(x, y) != winter.pixel(x, y);
        EXPECT_GT(top, 100);
        EXPECT_EQ(below, 0);
        WinterTheme::enabled().setValue(false);
        screens->setParentItem(nullptr);
        delete scope;
    }
}

}  // namespace
