#include "../catalogue_screen_fixture.h"

#include "app/features/activities/activity_list_screen.h"
#include "app/features/progress/progress_screen.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/progress/progress_topic_cards.h"
#include "app/core/json/json_text.h"
#include "app/data/offline_store.h"
#include "app/state/repository_providers.h"
#include "platform/time/async.h"
#include "support/ui/layout_spy.h"
#include "support/ui/text_layout.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

const char* kTopics = R"([
  {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1},
  {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2}])";
const char* kBadges = R"([
  {"_id":"b1","slug":"first-star","title":"A","unlockCriteria":"firstStar","order":1},
  {"_id":"b2","slug":"streak-3","title":"B","unlockCriteria":"streakMilestone","order":2}])";

class ProgressScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("groups.json", R"([{"_id":"g1","title":"G","slug":"g","order":1}])");
        catalogue.put("topics.json", kTopics);
        catalogue.put("activities.json", "[]");
        catalogue.put("badges.json", kBadges);
        catalogue.put("stickers.json", "[]");
        screensUnderTest = {{"/progress", [this](const platform::router::RouteMatch&) {
                                 return makeProgressScreen(c(), router.get(), ProgressSection::top);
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
    QString valueOf(const char* stat) const
    {
        const QStringList texts = textsIn(QString::fromLatin1(stat));
        return texts.isEmpty() ? QString() : texts.front();
    }

    // A badge held without a definition, and a completed activity of a topic outside the
    // catalogue: neither counts.
    std::string progressJson = R"({"starsTotal":5,"streakDays":3,"activitiesCompleted":3,
        "completedActivities":[
          {"activityId":"a1","topicId":"t1","completedAt":"2026-03-01T10:00:00Z"},
          {"activityId":"a2","topicId":"t1","completedAt":"2026-03-02T10:00:00Z"},
          {"activityId":"a9","topicId":"gone","completedAt":"2026-03-03T10:00:00Z"}],
        "unlockedBadges":["first-star","no-such-badge"],"unlockedStickers":[],
        "topicTests":[
          {"topicId":"t1","pre":{"score":2,"total":8},"post":{"score":5,"total":8}},
          {"topicId":"t2","pre":{"score":4,"total":8}},
          {"topicId":"hidden","pre":{"score":5,"total":10},"post":{"score":2,"total":10}}]})";
};

// A progress the server refuses: the page says it could not load in the learner's words, with
// no request line or status on it, and its button loads it again.
TEST_F(ProgressScreenTest, AFailedLoadSaysSoPlainlyAndLoadsAgainOnRetry)
{
    refusals = 1;
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-error"));
    const QStringList texts = drawnTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу.")))
        << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        for (const char* developer : {"GET", "http", "status", "400", "api/"})
            EXPECT_FALSE(text.contains(QLatin1String(developer))) << text.toStdString();
    tap(QStringLiteral("progress-error-retry"));
    ASSERT_TRUE(waitUntil([&] { return valueOf("progress-stat-stars") == "5"; }, 4000));
    EXPECT_FALSE(find(QStringLiteral("progress-error")));
}

TEST_F(ProgressScreenTest, TheStatsAndBadgeCountCountOnlyWhatTheCatalogueKnows)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    ASSERT_TRUE(waitUntil([&] { return valueOf("progress-stat-stars") == "5"; }, 4000));
    settle();
    EXPECT_EQ(valueOf("progress-stat-streak"), "3");
    EXPECT_EQ(valueOf("progress-stat-activities"), "3");
    EXPECT_EQ(valueOf("progress-stat-topics"), "1");
    EXPECT_EQ(textsIn(QStringLiteral("progress-badge-count")), QStringList{"1 / 2 тэмдэг"});
    // Signed in, in Mongolian, with no age given: the exam link, with its line for no data.
    EXPECT_EQ(textsIn(QStringLiteral("progress-eesh-link")),
              (QStringList{"ЭЕШ-ийн ахиц", "Шалгалт, бэлтгэл, алдааны дэвтэр"}));
    // One row for the topic with a final test; the hidden topic still counts in the average:
    // (+38 − 30) ÷ 2 = 4.
    EXPECT_EQ(textsIn(QStringLiteral("test-gain-row:tuluv")),
              (QStringList{"Төлөв", "2 → 5 / 8", "+38%"}));
    EXPECT_FALSE(find(QStringLiteral("test-gain-row:holits")));
    {
        // The first result's pale 25 % lies over the final result's dark 63 %.
        QGraphicsWidget* bars = nullptr;
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == "test-gain-bars")
                bars = static_cast<QGraphicsWidget*>(o);
        ASSERT_TRUE(bars);
        const QSize size = bars->size().toSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        bars->paint(&painter, nullptr, nullptr);
        painter.end();
        int pale = 0, dark = 0;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb px = image.pixel(x, size.height() / 2);
            pale += px == qRgb(0x9C, 0xCF, 0xBF);
            dark += px == qRgb(0x12, 0x75, 0x5A);
        }
        const double track = size.width() - 2.5;
        EXPECT_NEAR(pale, 0.25 * track, 3);
        EXPECT_NEAR(dark, (0.63 - 0.25) * track, 3);
    }
    EXPECT_EQ(textsIn(QStringLiteral("test-gain-avg")), QStringList{"+4%"});
    // The started topic with its stars and activities done.
    EXPECT_EQ(textsIn(QStringLiteral("progress-topic-tuluv")),
              (QStringList{"Төлөв", "★", "2", "2"}));
    {
        // The row ends in a pale rule 2 high.
        QGraphicsWidget* rule = find(QStringLiteral("progress-topic-rule"));
        ASSERT_TRUE(rule);
        const QSize size = rule->size().toSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        rule->paint(&painter, nullptr, nullptr);
        painter.end();
        const int x = size.width() / 2;
        EXPECT_EQ(image.pixel(x, size.height() - 1), qRgb(0xFF, 0xF1, 0xDD));
        EXPECT_EQ(image.pixel(x, size.height() - 2), qRgb(0xFF, 0xF1, 0xDD));
        EXPECT_EQ(qAlpha(image.pixel(x, size.height() - 3)), 0);
    }
    tap(QStringLiteral("progress-eesh-link"));
    EXPECT_EQ(location(), QStringLiteral("/eesh/progress"));
    router->pop();
    settle();
    tap(QStringLiteral("progress-topic-tuluv"));
    EXPECT_EQ(location(), QStringLiteral("/topic/tuluv"));
}

// A topic holds what can be played to its end: a row the catalogue marks unplayable is neither
// on the topic's page nor in the progress page's row, counts and badges, even when a finish of it
// was kept from before. The topic page and the progress page read alike in every case.
TEST_F(ProgressScreenTest, TheTopicPageAndTheProgressPageCountATopicAlike)
{
    catalogue.put("topics.json", R"([
      {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1},
      {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2},
      {"_id":"t3","title":"Бөөм","slug":"buum","group":{"_ref":"g1"},"order":3}])");
    catalogue.put("activities.json", R"([
      {"_id":"a1","title":"A","topic":{"_ref":"t1"},"type":"game","order":1},
      {"_id":"a2","title":"B","topic":{"_ref":"t1"},"type":"game","order":2},
      {"_id":"a3","title":"C","topic":{"_ref":"t1"},"type":"game","order":3,"playable":false},
      {"_id":"b1","title":"D","topic":{"_ref":"t2"},"type":"onol","order":1,"playable":false},
      {"_id":"b2","title":"E","topic":{"_ref":"t2"},"type":"game","order":2},
      {"_id":"c1","title":"F","topic":{"_ref":"t3"},"type":"game","order":1}])");
    catalogue.put("badges.json", R"([
      {"_id":"b1","slug":"all-chem-topics","title":"All","unlockCriteria":"allTopics","subject":"chem","order":1},
      {"_id":"b2","slug":"topics-2","title":"Two","unlockCriteria":"topicsMilestone","criteriaValue":2,"order":2}])");
    storeToken();
    storeCachedUser();
    restored();
    struct Case {
        const char* done;
        // Per topic tuluv, holits, buum: "done / listed" on its page.
        std::array<const char*, 3> topicPages;
        int finished;
        const char* allTopics;
        const char* twoTopics;
    };
    const Case cases[] = {
        {"", {"0 / 2", "0 / 1", "0 / 1"}, 0, "0 / 3 сэдэв", "0 / 2 сэдэв"},
        {"a1,a2", {"2 / 2", "0 / 1", "0 / 1"}, 1, "1 / 3 сэдэв", "1 / 2 сэдэв"},
        // A finish of a row no longer playable, kept from before, adds nothing.
        {"a1,a3", {"1 / 2", "0 / 1", "0 / 1"}, 0, "0 / 3 сэдэв", "0 / 2 сэдэв"},
        {"b1,b2", {"0 / 2", "1 / 1", "0 / 1"}, 1, "1 / 3 сэдэв", "1 / 2 сэдэв"},
        {"a1,a2,a3,b1,b2,c1", {"2 / 2", "1 / 1", "1 / 1"}, 3, "3 / 3 сэдэв", "2 / 2 сэдэв"},
    };
    const char* slugs[] = {"tuluv", "holits", "buum"};
    const char* topicIds[] = {"t1", "t2", "t3"};
    screensUnderTest.push_back({"/topic/:slug", [this](const platform::router::RouteMatch& m) {
                                    return makeActivityListScreen(
                                        c(), router.get(), m.param(QStringLiteral("slug")).value_or(QString()));
                                }});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.done);
        QString list;
        for (const QString& id : QString::fromLatin1(k.done).split(u',', Qt::SkipEmptyParts))
            list += QStringLiteral(R"({"activityId":"%1","topicId":"t%2","stars":1,"completedAt":"2026-03-01T10:00:00Z"},)")
                        .arg(id)
                        .arg(id.front() == u'a' ? 1 : id.front() == u'b' ? 2 : 3);
        list.chop(1);
        progressJson = QStringLiteral(R"({"completedActivities":[%1],"unlockedBadges":[],"unlockedStickers":[]})")
                           .arg(list)
                           .toStdString();
        c().invalidate(userProgressProvider);

        for (int i = 0; i < 3; ++i) {
            open(QStringLiteral("/topic/") + QLatin1String(slugs[i]), QStringLiteral("topic-progress-count"));
            ASSERT_TRUE(waitUntil([&] {
                return textsIn(QStringLiteral("topic-progress-count"))
                       == QStringList{QString::fromUtf8(k.topicPages[i])};
            }, 4000)) << slugs[i] << ": " << textsIn(QStringLiteral("topic-progress-count")).join(u'|').toStdString();
        }

        open(QStringLiteral("/progress"), QStringLiteral("progress-badges"));
        ASSERT_TRUE(waitUntil([&] {
            return textsIn(QStringLiteral("progress-badge-all-chem-topics"))
                .contains(QString::fromUtf8(k.allTopics));
        }, 4000)) << textsIn(QStringLiteral("progress-badge-all-chem-topics")).join(u'|').toStdString();
        settle();
        EXPECT_TRUE(textsIn(QStringLiteral("progress-badge-topics-2")).contains(QString::fromUtf8(k.twoTopics)))
            << textsIn(QStringLiteral("progress-badge-topics-2")).join(u'|').toStdString();
        const QString finished = QString::fromUtf8("дуусгасан %1").arg(k.finished);
        EXPECT_TRUE(drawnTexts().join(u'|').contains(finished)) << drawnTexts().join(u'|').toStdString();
        // A started topic's row on the progress page reads as its page does.
        for (int i = 0; i < 3; ++i) {
            const QString page = QString::fromUtf8(k.topicPages[i]);
            if (page.startsWith(u'0'))
                continue;
            EXPECT_TRUE(textsIn(QStringLiteral("progress-topic-") + QLatin1String(slugs[i])).contains(page))
                << topicIds[i] << ": "
                << textsIn(QStringLiteral("progress-topic-") + QLatin1String(slugs[i])).join(u'|').toStdString();
        }
    }
}

TEST(ProgressTestGains, TheScoreLineNamesBothTotalsOnlyWhenTheyDiffer)
{
    struct Row {
        std::optional<TopicTestAttempt> first;
        TopicTestAttempt final;
        const char* line;
    };
    const Row rows[] = {
        {TopicTestAttempt{2, 8}, {5, 8}, "2 → 5 / 8"},
        {TopicTestAttempt{3, 10}, {5, 12}, "3/10 → 5/12"},
        {std::nullopt, {5, 8}, "— → 5 / 8"},
    };
    for (const Row& r : rows) {
        TopicTestResult result;
        result.pre = r.first;
        result.post = r.final;
        EXPECT_EQ(testGainScoreLine(result), QString::fromUtf8(r.line));
    }
}

TEST_F(ProgressScreenTest, AGuestGetsNoExamLinkAndNoDefinitionsGiveNoughtOfNought)
{
    catalogue.put("badges.json", "[]");
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    EXPECT_EQ(textsIn(QStringLiteral("progress-badge-count")), QStringList{"0 / 0 тэмдэг"});
    EXPECT_FALSE(find(QStringLiteral("progress-eesh-link")));
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));
}

// Biology's badges and stickers are listed only once the subject is offered: a fresh profile with
// no server (chemistry alone) shows no biology row, and counts only the badges it lists.
TEST_F(ProgressScreenTest, BiologysRewardsShowOnlyWhileBiologyIsOffered)
{
    catalogue.put("badges.json", R"([
      {"_id":"b1","slug":"first-star","title":"A","unlockCriteria":"firstStar","order":1},
      {"_id":"b2","slug":"chem-topic","title":"B","unlockCriteria":"topicsCompleted",
       "subject":"chem","order":2},
      {"_id":"b3","slug":"bio-topic","title":"C","unlockCriteria":"topicsCompleted",
       "subject":"bio","order":3}])");
    catalogue.put("stickers.json", R"([
      {"_id":"s1","slug":"flask","title":"D","emoji":"⚗","unlockAtStars":1,"order":1},
      {"_id":"s2","slug":"leaf","title":"E","emoji":"🌿","unlockAtStars":1,"subject":"bio","order":2}])");
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    struct Case {
        const char* name;
        QStringList offered;  // by the server's configuration
        const char* badgeCount;
    };
    for (const Case& c : {Case{"chemistry alone", {"chem"}, "1 / 2 тэмдэг"},
                          Case{"biology offered later", {"chem", "bio"}, "1 / 3 тэмдэг"}}) {
        SCOPED_TRACE(c.name);
        const bool biology = c.offered.contains(QStringLiteral("bio"));
        service(remoteConfigProvider).subjects.setValue(c.offered);
        settle();
        EXPECT_EQ(bool(find(QStringLiteral("progress-badge-bio-topic"))), biology);
        EXPECT_EQ(bool(find(QStringLiteral("progress-badges-bio"))), biology);
        EXPECT_EQ(bool(find(QStringLiteral("progress-sticker-leaf"))), biology);
        EXPECT_EQ(bool(find(QStringLiteral("progress-stickers-bio"))), biology);
        // Each subject's heading wears that subject's own icon.
        EXPECT_EQ(bool(find(QStringLiteral("subject-icon-bio"))), biology);
        EXPECT_TRUE(find(QStringLiteral("progress-badge-chem-topic")));
        EXPECT_TRUE(find(QStringLiteral("progress-sticker-flask")));
        EXPECT_EQ(textsIn(QStringLiteral("progress-badge-count")), QStringList{c.badgeCount});
    }
}

// A badge's title never breaks inside a word, whichever titles share the grid, in the window
// sizes and zooms a computer shows the page at: the columns and the title size follow the
// widest word as the tile draws it (the Swedish titles, whose widest word is chemistry's once
// biology's rows are gone), with room to spare for the drawing at the zoom, and a title shrinks
// rather than break one.
TEST_F(ProgressScreenTest, BadgeTitlesKeepTheirWordsWholeWhicheverTitlesShareTheGrid)
{
    catalogue.put("badges.json", R"([
      {"_id":"b1","slug":"first-star","title":"Första stjärnan","unlockCriteria":"firstStar","order":1},
      {"_id":"b2","slug":"ten-stars","title":"Tio stjärnor","unlockCriteria":"starsTotal","order":2},
      {"_id":"b3","slug":"streak","title":"Tre dagar i rad","unlockCriteria":"streakMilestone","order":3},
      {"_id":"b4","slug":"chem-topics","title":"Alla kemiområden","unlockCriteria":"topicsCompleted",
       "subject":"chem","order":4},
      {"_id":"b5","slug":"bio-topics","title":"Alla biologiområden","unlockCriteria":"topicsCompleted",
       "subject":"bio","order":5},
      {"_id":"b6","slug":"bio-stars","title":"Fem biologistjärnor","unlockCriteria":"starsTotal",
       "subject":"bio","order":6},
      {"_id":"b7","slug":"all-topics","title":"Alla områden","unlockCriteria":"topicsCompleted","order":7}])");
    storeToken();
    storeCachedUser();
    restored();
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window w : {Window{{1280, 720}, 1.6}, Window{{854, 480}, 480 / 450.0},
                           Window{{1334, 750}, 2.0}, Window{{1000, 700}, 1.0}}) {
        open(QStringLiteral("/progress"), QStringLiteral("progress-badges"), w.size);
        engine->setZoom(w.zoom);
        for (const QStringList& offered : {QStringList{"chem"}, QStringList{"chem", "bio"}}) {
            const QString place = QStringLiteral("%1×%2 ×%3, %4")
                                      .arg(w.size.width()).arg(w.size.height()).arg(w.zoom)
                                      .arg(offered.join(u','));
            service(remoteConfigProvider).subjects.setValue(offered);
            settle();
            ASSERT_TRUE(find(QStringLiteral("progress-badge-chem-topics"))) << place.toStdString();
            test_support::LayoutView host;
            host.view = engine->view();
            host.place = [place] { return place; };
            host.run = [this](int) { settle(); };
            for (const QString& fault : test_support::textLayoutFaults(host))
                EXPECT_FALSE(fault.contains(QStringLiteral("breaks a word"))) << fault.toStdString();
        }
    }
}

// A started topic's title and a topic test's gain row keep their words whole at every window: the
// longest words of the shipped titles («Reaktionsgleichungen», «Aggregationsformer») shrink their
// title rather than break («Reaktionsgleichunge/n» at 1280 × 720).
TEST_F(ProgressScreenTest, TopicTitlesKeepTheirWordsWhole)
{
    catalogue.put("topics.json", R"([
      {"_id":"t1","title":"Reaktionsgleichungen","slug":"tuluv","group":{"_ref":"g1"},"order":1},
      {"_id":"t2","title":"Aggregationsformer","slug":"holits","group":{"_ref":"g1"},"order":2}])");
    catalogue.put("activities.json", R"([
      {"_id":"a1","title":"A","topic":{"_ref":"t1"},"type":"game","order":1},
      {"_id":"a2","title":"B","topic":{"_ref":"t1"},"type":"game","order":2},
      {"_id":"a3","title":"C","topic":{"_ref":"t2"},"type":"game","order":1}])");
    progressJson = R"({"completedActivities":[
          {"activityId":"a1","topicId":"t1","stars":1,"completedAt":"2026-03-01T10:00:00Z"},
          {"activityId":"a3","topicId":"t2","stars":1,"completedAt":"2026-03-02T10:00:00Z"}],
        "unlockedBadges":[],"unlockedStickers":[],
        "topicTests":[{"topicId":"t1","pre":{"score":2,"total":8},"post":{"score":5,"total":8}},
                      {"topicId":"t2","pre":{"score":4,"total":8},"post":{"score":6,"total":8}}]})";
    storeToken();
    storeCachedUser();
    restored();
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window w : {Window{{1280, 720}, 1.6}, Window{{854, 480}, 480 / 450.0},
                           Window{{1334, 750}, 2.0}, Window{{1000, 700}, 1.0}, Window{{1040, 720}, 1.6},
                           Window{{1140, 720}, 1.6}, Window{{1220, 720}, 1.6}}) {
        open(QStringLiteral("/progress"), QStringLiteral("progress-topic-tuluv"), w.size);
        engine->setZoom(w.zoom);
        settle();
        const QString place = QStringLiteral("%1×%2 ×%3").arg(w.size.width()).arg(w.size.height()).arg(w.zoom);
        test_support::LayoutView host;
        host.view = engine->view();
        host.place = [place] { return place; };
        host.run = [this](int) { settle(); };
        int broken = 0;
        for (const QString& fault : test_support::scrollLayoutFaults(host) + test_support::textLayoutFaults(host))
            if (fault.contains(QStringLiteral("breaks a word"))) {
                ADD_FAILURE() << fault.toStdString();
                ++broken;
            }
        EXPECT_EQ(broken, 0) << place.toStdString();
    }
}

// After a restart where no keyring kept the session the learner is a guest with zeros: a profile
// that kept an account's progress says where it is and offers the sign-in; a guest who never
// signed in here, and a signed-in learner, see no such note.
struct AccountNoteCase {
    const char* name;
    const char* owner;  // of the progress the profile keeps: "" a guest's, null nothing kept
    bool signedIn;
    bool note;
};

class ProgressAccountNoteTest : public ProgressScreenTest,
                                public ::testing::WithParamInterface<AccountNoteCase> {};

TEST_P(ProgressAccountNoteTest, AGuestWhoseSessionDidNotLastIsToldTheProgressIsOnTheAccount)
{
    const AccountNoteCase& c = GetParam();
    if (c.owner) {
        const auto kept = zirvel::jsonf::parseObject(QString::fromStdString(progressJson));
        ASSERT_TRUE(kept);
        const QString owner = QString::fromLatin1(c.owner);
        zirvel::test::runTask(service(offlineStoreProvider)
                                  .saveProgress(*kept, owner.isEmpty() ? std::nullopt
                                                                       : std::optional(owner)));
    }
    if (c.signedIn)
        storeToken();
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    settle();
    EXPECT_EQ(bool(find(QStringLiteral("progress-account-note"))), c.note);
    if (!c.note)
        return;
    EXPECT_EQ(valueOf("progress-stat-stars-value"), u"0");
    EXPECT_TRUE(textsIn(QStringLiteral("progress-account-note"))
                    .contains(QStringLiteral("Таны ахиц бүртгэлд тань хадгалагдсан")));
    tap(QStringLiteral("progress-sign-in"));
    EXPECT_EQ(location(), QStringLiteral("/login"));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ProgressAccountNoteTest,
    ::testing::Values(AccountNoteCase{"AccountKeptSessionLost", "u1", false, true},
                      AccountNoteCase{"GuestsOwnProgress", "", false, false},
                      AccountNoteCase{"NothingKept", nullptr, false, false},
                      AccountNoteCase{"SignedIn", "u1", true, false}),
    [](const ::testing::TestParamInfo<AccountNoteCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(ProgressScreenTest, OpenedAtTheBadgesTheBadgeCardStarts72BelowTheTop)
{
    QString many = "[";
    for (int i = 0; i < 15; ++i)
        many +=
            QStringLiteral(
                R"(%1{"_id":"b%2","slug":"s%2","title":"Тэмдэг %2","unlockCriteria":"starsMilestone","criteriaValue":%2,"order":%2})")
                .arg(i ? "," : "")
                .arg(i);
    catalogue.put("badges.json", many + "]");
    restored();
    for (const ProgressSection section : {ProgressSection::top, ProgressSection::badges}) {
        screensUnderTest = {{"/progress", [this, section](const platform::router::RouteMatch&) {
                                 return makeProgressScreen(c(), router.get(), section);
                             }}};
        open(QStringLiteral("/progress"), QStringLiteral("progress-badges"), {700, 380});
        settle();
        const double top = find(QStringLiteral("progress-badges"))->sceneBoundingRect().top();
        if (section == ProgressSection::badges)
            EXPECT_NEAR(top, 72, 6);  // the card's shadow reaches a little above it
        else
            EXPECT_GT(top, 150);
    }
}

TEST(ProgressStatsRow, FourInARowFrom716TwoRowsOfTwoBelow)
{
    for (const double width : {716.0, 715.0}) {
        ProgressStatsRow row(1, 2, 3, 4);
        row.setGeometry(QRectF(0, 0, width, 400));
        QCoreApplication::processEvents();
        QList<double> tops;
        for (QGraphicsItem* child : row.childItems())
            tops << child->pos().y();
        std::sort(tops.begin(), tops.end());
        EXPECT_EQ(tops.front() == tops.back(), width == 716.0) << width;
    }
}

// Each card's label takes the form of its number: «2 звезды собраны», not «2 звёзд собрано».
TEST(ProgressStatsRow, EachLabelTakesItsNumbersForm)
{
    L10n::current().setTable(
        QStringLiteral("ru"),
        {{QStringLiteral("од цуглуулсан"), QStringLiteral("звезда собрана|звезды собраны|звёзд собрано")},
         {QStringLiteral("өдөр дараалан"), QStringLiteral("день подряд|дня подряд|дней подряд")},
         {QStringLiteral("даалгавар дуусгасан"),
          QStringLiteral("задание выполнено|задания выполнены|заданий выполнено")},
         {QStringLiteral("сэдэв эхэлсэн"), QStringLiteral("тема начата|темы начаты|тем начато")}});
    struct Case {
        int stars, streak, activities, topics;
        QStringList labels;
    };
    const Case cases[] = {
        {2, 2, 2, 2, {"звезды собраны", "дня подряд", "задания выполнены", "темы начаты"}},
        {1, 21, 5, 0, {"звезда собрана", "день подряд", "заданий выполнено", "тем начато"}},
    };
    for (const Case& c : cases) {
        ProgressStatsRow row(c.stars, c.streak, c.activities, c.topics);
        QStringList shown;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = dynamic_cast<FitText*>(item); t && !t->shownText().isEmpty() && t->shownText().front().isLetter())
                shown << t->shownText();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(&row);
        EXPECT_EQ(shown, c.labels) << shown.join(QStringLiteral(", ")).toStdString();
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(ProgressTestGains, ChangesAndTheirAverageRoundHalvesAwayFromZero)
{
    const auto result = [](int firstScore, int firstTotal, int finalScore, int finalTotal) {
        TopicTestResult r;
        r.pre = TopicTestAttempt{firstScore, firstTotal};
        r.post = TopicTestAttempt{finalScore, finalTotal};
        return r;
    };
    struct Row {
        const char* name;
        std::vector<TopicTestResult> results;
        int average;
    };
    const Row rows[] = {
        {"same totals: 3 of 8 is 37.5", {result(2, 8, 5, 8)}, 38},
        {"other totals: 42 % less 30 %", {result(3, 10, 5, 12)}, 12},
        {"-10 and -15", {result(5, 10, 4, 10), result(10, 20, 7, 20)}, -13},
        {"+10 and +15", {result(4, 10, 5, 10), result(7, 20, 10, 20)}, 13},
        {"a first test alone does not count",
         {result(5, 10, 4, 10),
          TopicTestResult{10, TopicTestAttempt{1, 10}, std::nullopt, 0, std::nullopt}},
         -10},
    };
    for (const Row& r : rows)
        EXPECT_EQ(averageTopicTestDelta(r.results), r.average) << r.name;
}

TEST_F(ProgressScreenTest, TheCardsStackWhenTheBodyIsNarrowerThan640)
{
    restored();
    // The body is the window less 28 at each side.
    for (const int body : {640, 639}) {
        open(QStringLiteral("/progress"), QStringLiteral("progress-stickers"), {body + 56, 900});
        const QRectF gains = find(QStringLiteral("test-gain-card"))->sceneBoundingRect();
        const QRectF stickers = find(QStringLiteral("progress-stickers"))->sceneBoundingRect();
        // Side by side, or the stickers below the test gains.
        EXPECT_EQ(stickers.left() > gains.center().x(), body == 640) << body;
    }
}

// A page left open builds its cards once for its width: measuring it without a width (as a
// parent's minimum size asks) must not swap the cards for the narrow ones and back on every pass,
// a loop that keeps a core busy for as long as the page lives.
TEST_F(ProgressScreenTest, APageLeftOpenBuildsNothingMoreAtAnyWidth)
{
    restored();
    for (const int width : {1000, 697, 696, 695, 480}) {
        open(QStringLiteral("/progress"), QStringLiteral("progress-stickers"), {width, 700});
        settle();
        test_support::LayoutSpy spy;
        test_support::watchPageOf(find(QStringLiteral("progress-stickers")), spy);
        settle();
        settle();
        EXPECT_EQ(spy.requests, 0) << "at " << width;
    }
}

TEST_F(ProgressScreenTest, DefinitionsThatArriveLateStillScrollTheBadgesIntoPlaceOnce)
{
    overrides.push_back(
        badgeDefsProvider.overrideWith([](platform::state::Ref&) -> QCoro::Task<BadgeDefList> {
            co_await platform::time::sleepFor(std::chrono::milliseconds(3000));
            BadgeDefList list;
            for (int i = 0; i < 15; ++i) {
                BadgeDef d;
                d.id = d.slug = QStringLiteral("s%1").arg(i);
                d.title = QStringLiteral("Тэмдэг %1").arg(i);
                d.criteria = BadgeCriteria::starsMilestone;
                d.criteriaValue = i;
                d.order = i;
                list.items.push_back(d);
            }
            co_return list;
        }));
    restored();
    screensUnderTest = {{"/progress", [this](const platform::router::RouteMatch&) {
                             return makeProgressScreen(c(), router.get(), ProgressSection::badges);
                         }}};
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"), {700, 380});
    EXPECT_FALSE(find(QStringLiteral("progress-badges")));
    for (int i = 0; i < 3 && !find(QStringLiteral("progress-badges")); ++i)
        settle();
    ASSERT_TRUE(find(QStringLiteral("progress-badges")));
    settle();
    EXPECT_NEAR(find(QStringLiteral("progress-badges"))->sceneBoundingRect().top(), 72, 6);
}

}  // namespace
