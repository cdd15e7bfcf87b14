#include "app/data/catalogue/daily_challenge.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/models/user_progress.h"
#include "catalogue_fixture.h"
#include "platform/time/fake_time.h"

#include <boost/json/parse.hpp>

using namespace zirvel;
using catalogue_test::Catalogue;

namespace {

boost::json::object obj(const char* text)
{
    return boost::json::parse(text).as_object();
}

Activity activity(const char* id, const char* topic)
{
    Activity a;
    a.id = QString::fromUtf8(id);
    a.topicId = QString::fromUtf8(topic);
    return a;
}

UserProgress progressWith(std::initializer_list<std::pair<const char*, int>> done)
{
    UserProgress p;
    for (const auto& [id, stars] : done) {
        CompletedActivity c;
        c.activityId = QString::fromUtf8(id);
        c.stars = stars;
        p.completedActivities.push_back(c);
        p.starsTotal += stars;
        p.activitiesCompleted += 1;
    }
    return p;
}

void setDay(platform::time::FakeTime& time, const QDate& date)
{
    time->setWallClock(QDateTime(date, QTime(12, 0), Qt::LocalTime));
}

}  // namespace

TEST(Rewards, DefinitionsAndIcons)
{
    const BadgeDef b = BadgeDef::fromJson(
        obj(R"({"_id":"b","slug":{"current":"s"},"unlockCriteria":"FirstStar"})"));
    EXPECT_EQ(b.slug, QStringLiteral("s"));
    EXPECT_EQ(b.criteria, BadgeCriteria::unknown);
    EXPECT_EQ(b.emoji, QStringLiteral("⭐"));
    EXPECT_EQ(b.tint, QStringLiteral("#FFD166"));
    EXPECT_ANY_THROW(BadgeDef::fromJson(obj(R"({"slug":"x"})")));
    EXPECT_ANY_THROW(StickerDef::fromJson(obj(R"({"_id":"s","unlockAtStars":"3"})")));
    EXPECT_EQ(StickerDef::fromJson(obj(R"({"_id":"s","slug":"flask"})")).iconAsset(),
              QStringLiteral("assets/images/icons/stickers/flask.png"));
    EXPECT_EQ(StickerDef::fromJson(obj(R"({"_id":"s","slug":"cell","subject":"bio"})")).iconAsset(),
              QStringLiteral("assets/images/bio/icons/stickers/cell.png"));
    EXPECT_EQ(rewardIconAsset("badges", "x", QStringLiteral("nope")),
              QStringLiteral("assets/images/icons/badges/x.png"));
}

TEST(Rewards, TallyCountsPerSubjectAndBadgesMeasureProgress)
{
    const std::vector<Activity> catalogue{activity("a1", "t1"), activity("a2", "t1"),
                                          activity("a3", "t2"), activity("bio-a1", "bio-t1")};
    const UserProgress progress = progressWith({{"a1", 3}, {"a3", 2}});
    // The finished activity counts once, even when the progress already lists it.
    const RewardTally tally = RewardTally::of(progress, catalogue, QStringLiteral("a2"), 6, 3, 4);
    const RewardTally again = RewardTally::of(progress, catalogue, QStringLiteral("a1"));
    EXPECT_EQ(again.completed.size(), 2u);

    const RewardCounts& chem = tally.forSubject(QStringLiteral("chem"));
    EXPECT_EQ(chem.stars, 6);
    EXPECT_EQ(chem.activities, 3);
    EXPECT_EQ(chem.topicsCompleted, 2);
    EXPECT_EQ(chem.topicsTotal, 2);
    EXPECT_EQ(chem.streakDays, 4);
    const RewardCounts& all = tally.forSubject(std::nullopt);
    EXPECT_EQ(all.topicsTotal, 3);
    EXPECT_EQ(tally.forSubject(QStringLiteral("bio")).stars, 0);

    auto badge = [](const char* json) { return BadgeDef::fromJson(obj(json)); };
    const QSet<QString> none;
    const BadgeDef allChem =
        badge(R"({"_id":"1","slug":"all","unlockCriteria":"allTopics","subject":"chem"})");
    EXPECT_EQ(allChem.progressFor(tally), std::make_pair(2, 2));
    EXPECT_TRUE(allChem.earnedWith(tally, none));
    EXPECT_FALSE(allChem.earnedWith(tally, {QStringLiteral("all")}));
    // Of no subject: every subject's topics, earned once the biology topic is done too.
    const BadgeDef allAny = badge(R"({"_id":"2","slug":"every","unlockCriteria":"allTopics"})");
    EXPECT_EQ(allAny.progressFor(tally), std::make_pair(2, 3));
    EXPECT_FALSE(allAny.earnedWith(tally, none));
    const RewardTally everything = RewardTally::of(progressWith({{"a1", 3}, {"a2", 1}, {"a3", 2}}),
                                                   catalogue, QStringLiteral("bio-a1"));
    EXPECT_EQ(allAny.progressFor(everything), std::make_pair(3, 3));
    EXPECT_TRUE(allAny.earnedWith(everything, none));
    // Biology not offered: its topics are none to complete, so the chemistry topics earn it.
    RewardTally chemistryOnly = RewardTally::of(progress, catalogue, QStringLiteral("a2"));
    chemistryOnly.openSubjects = {QStringLiteral("chem")};
    EXPECT_EQ(allAny.progressFor(chemistryOnly), std::make_pair(2, 2));
    EXPECT_TRUE(allAny.earnedWith(chemistryOnly, none));
    EXPECT_EQ(allChem.progressFor(chemistryOnly), std::make_pair(2, 2));
    // With no topic to complete there is nothing to earn.
    const RewardTally empty = RewardTally::of(progress, {}, QStringLiteral("a2"));
    EXPECT_EQ(allAny.progressFor(empty), std::make_pair(0, 0));
    EXPECT_FALSE(allAny.earnedWith(empty, none));
    EXPECT_FALSE(badge(R"({"_id":"3","unlockCriteria":"firstStar","subject":"bio"})")
                     .earnedWith(tally, none));
    EXPECT_TRUE(badge(R"({"_id":"4","unlockCriteria":"streakMilestone","criteriaValue":4})")
                    .earnedWith(tally, none));
    EXPECT_FALSE(badge(R"({"_id":"5","unlockCriteria":"firststar"})").earnedWith(tally, none));

    const StickerDef first =
        StickerDef::fromJson(obj(R"({"_id":"s","slug":"s","unlockAtStars":0,"subject":"bio"})"));
    EXPECT_TRUE(first.earnedWith(tally, none));
    EXPECT_EQ(countCompletedTopics({{"a1", "t1"}, {"a2", "t1"}, {"a3", "t2"}}, {"a1", "a3"}), 1);
}

TEST(Rewards, RepositoryMarksSubjectRowsAndGroupsBySubject)
{
    Catalogue c;
    c.put("badges.json", R"([{"_id":"b1","slug":"one"}])");
    c.put("bio/badges.json",
          R"([{"_id":"bio-b1","slug":"two"},{"_id":"bio-b2","subject":"chem"}])");
    RewardsRepository repo(&c.data);
    const auto badges = c.run(repo.listBadges(kSubjects));
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_FALSE(badges[0].subject);
    EXPECT_EQ(badges[1].subject, QStringLiteral("bio"));
    EXPECT_EQ(badges[2].subject, QStringLiteral("chem"));
    EXPECT_EQ(c.run(repo.listBadges({kSubjects[0]})).size(), 1u);
    EXPECT_TRUE(c.run(repo.listStickers(kSubjects)).empty());

    const auto groups = rewardsBySubject<BadgeDef>({badges[1], badges[0], badges[2]},
                                                   [](const BadgeDef& b) { return b.subject; });
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].second.id, QStringLiteral("chem"));
    EXPECT_EQ(groups[0].first.size(), 2u);
    EXPECT_EQ(groups[1].first[0].id, QStringLiteral("bio-b1"));

    c.put("stickers.json", R"([{"_id":5}])");
    EXPECT_ANY_THROW(c.run(repo.listStickers(kSubjects)));
}

TEST(Daily, PoolCyclesByDayAndADatedEntryWins)
{
    platform::time::FakeTime time;
    Catalogue c;
    c.put("activities.json", R"([{"_id":"a0","durationSeconds":30},{"_id":"a1"},
        {"_id":"a2","durationSeconds":4000},{"_id":"a3"},{"_id":"a4"},{"_id":"a5"},{"_id":"a6"}])");
    c.put("topics.json", "[]");
    c.put("groups.json", "[]");
    c.put("daily_challenges.json", R"([{"_id":"d1","date":"2026-03-10","activity":{"_id":"x"}},
                                       {"_id":"d2","date":"2026-03-10","activity":{"_id":"y"}},
                                       {"_id":"d3","date":"2026-03-11","activity":{"_id":"a0"},"durationMinutes":5},
                                       {"_id":"d4","date":"2026-03-12","activity":{"_id":"a5","durationSeconds":180}},
                                       {"_id":"d5","date":"2026-03-13","activity":{"_id":"a6"},"durationMinutes":7}])");
    DailyRepository repo(&c.data);

    const QDate start(2026, 3, 1);
    QStringList picks;
    for (int day = 0; day < 8; ++day) {
        setDay(time, start.addDays(day));
        const auto challenge = c.run(repo.today());
        ASSERT_TRUE(challenge && challenge->activity);
        EXPECT_EQ(challenge->rewardStars, 1);
        picks << challenge->activity->id;
        if (challenge->activity->id == "a0") {
            EXPECT_EQ(challenge->durationMinutes, 1);
        }
        if (challenge->activity->id == "a1") {
            EXPECT_EQ(challenge->durationMinutes, 5);
        }
        if (challenge->activity->id == "a2") {
            EXPECT_EQ(challenge->durationMinutes, 60);
        }
    }
    const int first = int(dailyDayNumber(start) % 7);
    for (int day = 0; day < 8; ++day)
        EXPECT_EQ(picks[day], QStringLiteral("a%1").arg((first + day) % 7));

    setDay(time, QDate(2026, 3, 10));
    const auto dated = c.run(repo.today());
    ASSERT_TRUE(dated && dated->activity);
    EXPECT_EQ(dated->activity->id, QStringLiteral("x"));
    EXPECT_EQ(dated->rewardStars, 10);
    // A dated card's minutes follow the activity's timer, listed or given with the entry; the
    // entry's own minutes stand only for an activity without one.
    const std::pair<QDate, int> minutes[] = {
        {QDate(2026, 3, 10), 5}, {QDate(2026, 3, 11), 1}, {QDate(2026, 3, 12), 3}, {QDate(2026, 3, 13), 7}};
    for (const auto& [day, expected] : minutes) {
        setDay(time, day);
        const auto onDay = c.run(repo.today());
        ASSERT_TRUE(onDay);
        EXPECT_EQ(onDay->durationMinutes, expected) << day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(dailyDateKey(QDate(987, 3, 7)), QStringLiteral("0987-03-07"));
}

TEST(Daily, AgeAndContentKindsFilterCandidates)
{
    platform::time::FakeTime time;
    setDay(time, QDate(2026, 3, 10));
    Catalogue c;
    c.put("groups.json", R"([{"_id":"g18","minAge":18},{"_id":"g"}])");
    c.put("topics.json", R"([{"_id":"t18","group":"g18"},{"_id":"t","group":"g"}])");
    c.put(
        "activities.json",
        R"([{"_id":"adult","topic":"t18"},{"_id":"duel","topic":"t"},{"_id":"plain","topic":"t"}])");
    c.put("activity_content.json", R"({"duel":{"kind":"duel"}})");
    c.put("daily_challenges.json",
          R"([{"_id":"d","date":"2026-03-10","activity":{"_id":"adult","topic":"t18"}}])");
    c.put("bio/groups.json", R"([{"_id":"bio-g13","minAge":13},{"_id":"bio-g"}])");
    c.put(
        "bio/topics.json",
        R"([{"_id":"bio-t13","group":"bio-g13"},{"_id":"bio-t","group":{"_ref":"bio-g"}},{"_id":"bio-free"}])");
    c.put("bio/activities.json",
          R"([{"_id":"bio-a13","topic":"bio-t13"},{"_id":"bio-sim","topic":"bio-t"},
        {"_id":"bio-none","topic":"bio-t"},{"_id":"bio-quiz","topic":{"_ref":"bio-t"}},{"_id":"bio-free-quiz","topic":"bio-free"}])");
    c.put("bio/activity_content.json", R"({"bio-a13":{"kind":"quiz"},"bio-sim":{"kind":"simulator"},
        "bio-quiz":{"kind":"quiz"},"bio-free-quiz":{"kind":"quiz"}})");

    auto ids = [](const JsonRows& rows) {
        QStringList out;
        for (const auto* r : rows)
            out << QString::fromUtf8(r->at("_id").as_string().c_str());
        return out;
    };
    // Signed out: chemistry keeps activities without content and drops duels.
    EXPECT_EQ(ids(c.run(DailyRepository(&c.data).pool(kSubjects[0]))),
              (QStringList{"adult", "plain"}));
    EXPECT_EQ(ids(c.run(DailyRepository(&c.data).pool(kSubjects[1]))), QStringList{"bio-quiz"});

    const DailyRepository teen(&c.data, MinAgeViewer{AgeBand::teen, std::nullopt});
    EXPECT_EQ(ids(c.run(teen.pool(kSubjects[0]))), QStringList{"plain"});
    // The dated entry reaches into a group the viewer may not see: the pool decides.
    const auto challenge = c.run(teen.today());
    ASSERT_TRUE(challenge && challenge->activity);
    EXPECT_EQ(challenge->activity->id, QStringLiteral("plain"));
    EXPECT_EQ(c.run(DailyRepository(&c.data).today())->activity->id, QStringLiteral("adult"));

    c.put("daily_challenges.json", R"([{"_id":"d","date":"2026-03-10","topicTitle":7}])");
    c.data.invalidate();
    EXPECT_ANY_THROW(c.run(DailyRepository(&c.data).today()));
}
