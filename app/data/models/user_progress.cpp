#include "app/data/models/user_progress.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"

#include <QLocale>
#include <algorithm>
#include <boost/json/array.hpp>
#include <climits>
#include <cmath>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf;

namespace {
// Scores come from the server; a share of absurd counts must still be a number, not an overflow.
int roundHalfAway(double v)
{
    return int(std::clamp(std::round(v), double(INT_MIN), double(INT_MAX)));
}

const json::array* optArray(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_array())
        throw DataTypeError(std::string("'") + std::string(key) + "' is not a list");
    return &v->as_array();
}

OrderedIdSet idSet(const json::object& o, std::string_view key)
{
    OrderedIdSet set;
    if (const json::array* list = optArray(o, key))
        for (const json::value& item : *list)
            set.insert(idText(item));
    return set;
}

std::optional<TopicTestAttempt> attemptOf(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v || !v->is_object())
        return std::nullopt;
    return TopicTestAttempt::fromJson(v->as_object());
}
}  // namespace

QString idText(const json::value& v)
{
    if (v.is_string())
        return text(v.as_string());
    if (v.is_double())
        return QString::number(v.as_double(), 'g', QLocale::FloatingPointShortest);
    return serialize(v);
}

CompletedActivity CompletedActivity::fromJson(const json::object& map)
{
    CompletedActivity a;
    a.activityId = strict::requiredString(map, "activityId");
    a.topicId = strict::optString(map, "topicId");
    strict::optString(map, "worldId");  // accepted but not kept; only its type is checked
    a.stars = strict::intOr(map, "stars", 1);
    const QString at = strict::requiredString(map, "completedAt");
    const auto parsed = parseIsoDate(at);
    if (!parsed)
        throw DataFormatError("'completedAt' is no date: " + at.toStdString());
    a.completedAt = *parsed;
    return a;
}

TopicTestAttempt TopicTestAttempt::fromJson(const json::object& map)
{
    return {strict::intOr(map, "score", 0), strict::intOr(map, "total", 0)};
}

int TopicTestAttempt::percent() const
{
    if (total == 0)
        return 0;
    return roundHalfAway(double(score) * 100.0 / double(total));
}

TopicTestResult TopicTestResult::fromJson(const json::object& map)
{
    TopicTestResult r;
    r.total = strict::intOr(map, "total", 0);
    r.pre = attemptOf(map, "pre");
    r.post = attemptOf(map, "post");
    r.postAttempts = strict::intOr(map, "postAttempts", 0);
    r.bestPost = strict::optInt(map, "bestPost");
    return r;
}

std::optional<int> TopicTestResult::deltaPercent() const
{
    if (!pre || !post)
        return std::nullopt;
    return topicTestDeltaPercent(post->score, post->total, pre->score, pre->total);
}

const TopicTestResult* TopicTestMap::find(const QString& topicId) const
{
    for (const auto& [id, result] : m_entries)
        if (id == topicId)
            return &result;
    return nullptr;
}

void TopicTestMap::put(const QString& topicId, TopicTestResult result)
{
    for (auto& [id, existing] : m_entries) {
        if (id == topicId) {
            existing = std::move(result);
            return;
        }
    }
    m_entries.emplace_back(topicId, std::move(result));
}

int nextStreakDays(const QDate& today, const std::optional<QDateTime>& lastActivity, int streakDays)
{
    if (!lastActivity || !lastActivity->isValid())
        return 1;
    const qint64 days = lastActivity->toLocalTime().date().daysTo(today);
    if (days == 0)
        return streakDays;
    if (days == 1)
        return streakDays + 1;
    return 1;
}

void UserProgress::countFinishAt(const QDateTime& at)
{
    if (!at.isValid())
        return;
    const bool dated = lastActivityDate && lastActivityDate->isValid();
    if (dated && *lastActivityDate > at)
        return;
    streakDays = dated ? nextStreakDays(at.toLocalTime().date(), lastActivityDate, streakDays)
                       : std::max(streakDays, 1);
    lastActivityDate = at;
}

void OrderedIdSet::insert(const QString& id)
{
    if (!m_ids.contains(id))
        m_ids.push_back(id);
}

UserProgress UserProgress::fromJson(const json::object& map)
{
    UserProgress p;
    p.starsTotal = strict::intOr(map, "starsTotal", 0);
    p.activitiesCompleted = strict::intOr(map, "activitiesCompleted", 0);
    p.streakDays = strict::intOr(map, "streakDays", 0);
    if (const auto last = strict::optString(map, "lastActivityDate"))
        p.lastActivityDate = parseIsoDate(*last);
    if (const json::array* list = optArray(map, "completedActivities")) {
        for (const json::value& item : *list) {
            if (!item.is_object())
                throw DataTypeError("a completed activity is not an object");
            p.completedActivities.push_back(CompletedActivity::fromJson(item.as_object()));
        }
    }
    p.unlockedBadges = idSet(map, "unlockedBadges");
    p.unlockedStickers = idSet(map, "unlockedStickers");
    if (const json::value* tests = present(map, "topicTests"); tests && tests->is_array()) {
        for (const json::value& item : tests->as_array()) {
            if (!item.is_object())
                continue;
            const json::value* id = present(item.as_object(), "topicId");
            if (!id)
                continue;
            const QString key = idText(*id);
            if (key.isEmpty())
                continue;
            p.topicTests.put(key, TopicTestResult::fromJson(item.as_object()));
        }
    }
    return p;
}

bool UserProgress::isActivityDone(const QString& activityId) const
{
    return std::any_of(completedActivities.begin(), completedActivities.end(),
                       [&](const CompletedActivity& a) { return a.activityId == activityId; });
}

const TopicTestResult* UserProgress::topicTestFor(const QString& topicId) const
{
    return topicTests.find(topicId);
}

int topicTestDeltaPercent(int postScore, int postTotal, int preScore, int preTotal)
{
    if (postTotal < 1 || preTotal < 1)
        return 0;
    if (postTotal == preTotal)
        return roundHalfAway((double(postScore) - double(preScore)) * 100.0 / double(postTotal));
    return roundHalfAway(std::round(double(postScore) * 100.0 / double(postTotal))
                         - std::round(double(preScore) * 100.0 / double(preTotal)));
}

std::optional<int> averageTopicTestDelta(const std::vector<TopicTestResult>& results)
{
    int count = 0;
    double sum = 0;
    for (const TopicTestResult& r : results) {
        if (const auto d = r.deltaPercent()) {
            sum += *d;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return roundHalfAway(sum / count);
}

}  // namespace zirvel
