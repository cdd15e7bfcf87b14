#pragma once
// The learner's progress as GET /api/me/progress reports it, and the topic-test results in it.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct CompletedActivity {
    // Strict: activityId and completedAt are required; a completedAt that is no date throws
    // DataFormatError.
    static CompletedActivity fromJson(const boost::json::object& map);

    QString activityId;
    std::optional<QString> topicId;
    int stars = 1;
    QDateTime completedAt;
};

struct TopicTestAttempt {
    static TopicTestAttempt fromJson(const boost::json::object& map);
    // The score as a whole per cent of the total, 0 for no questions.
    int percent() const;

    int score = 0;
    int total = 0;
};

struct TopicTestResult {
    static TopicTestResult fromJson(const boost::json::object& map);
    // Change in percentage points from the first test to the final one; none unless both exist.
    std::optional<int> deltaPercent() const;

    int total = 0;
    std::optional<TopicTestAttempt> pre;
    std::optional<TopicTestAttempt> post;
    int postAttempts = 0;
    std::optional<int> bestPost;
};

// Topic id → result, in the order the topics first appeared.
class TopicTestMap {
public:
    const TopicTestResult* find(const QString& topicId) const;
    // Replaces the topic's result in place, or appends it.
    void put(const QString& topicId, TopicTestResult result);
    const std::vector<std::pair<QString, TopicTestResult>>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::vector<std::pair<QString, TopicTestResult>> m_entries;
};

// A set of ids that keeps the order of first insertion.
class OrderedIdSet {
public:
    void insert(const QString& id);
    bool contains(const QString& id) const { return m_ids.contains(id); }
    const QStringList& items() const { return m_ids; }

private:
    QStringList m_ids;
};

// Days in a row after finishing something today: the same local day keeps the count, the day
// before adds one, anything else starts again at 1. Days are calendar days of the local clock
// (the last activity's time taken to local time first), so a clock change or a morning in UTC+8
// counts as a day like any other.
int nextStreakDays(const QDate& today, const std::optional<QDateTime>& lastActivity,
                   int streakDays);

class UserProgress {
public:
    // Strict: a present value of the wrong type throws DataTypeError.
    static UserProgress fromJson(const boost::json::object& map);
    static UserProgress empty() { return {}; }

    bool isActivityDone(const QString& activityId) const;
    const TopicTestResult* topicTestFor(const QString& topicId) const;
    // Counts a finish at `at` into the streak and the last activity's date, as the server does
    // for one it records. A finish older than the last one counted changes nothing; a streak
    // known without its date is kept, never lowered.
    void countFinishAt(const QDateTime& at);

    int starsTotal = 0;
    int activitiesCompleted = 0;
    int streakDays = 0;
    std::optional<QDateTime> lastActivityDate;
    std::vector<CompletedActivity> completedActivities;
    OrderedIdSet unlockedBadges;
    OrderedIdSet unlockedStickers;
    TopicTestMap topicTests;
};

// Gain in percentage points from the first test to the final one (see TopicTestResult).
int topicTestDeltaPercent(int postScore, int postTotal, int preScore, int preTotal);
// The rounded mean gain over the results that have both tests; none when there are none.
std::optional<int> averageTopicTestDelta(const std::vector<TopicTestResult>& results);

// The text form of a JSON value as ids are kept (a string as it is, anything else as JSON).
QString idText(const boost::json::value& v);

}  // namespace zirvel
