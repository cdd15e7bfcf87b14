#include "app/data/catalogue/daily_challenge.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
namespace strict = jsonf::strict;
using jsonf::present;

namespace {

std::optional<QString> idOf(const json::object& o)
{
    const json::value* v = o.if_contains("_id");
    if (v && v->is_string())
        return jsonf::text(v->get_string());
    return std::nullopt;
}

QString contentKind(const JsonMap& contents, const QString& activityId)
{
    const json::value* entry = contents.find(activityId);
    if (!entry || !entry->is_object())
        return {};
    const json::value* kind = entry->get_object().if_contains("kind");
    return kind && kind->is_string() ? jsonf::text(kind->get_string()) : QString();
}

DailyChallenge readDated(const json::object& entry, const QString& subjectId)
{
    DailyChallenge c;
    strict::requiredString(entry, "_id");
    if (const json::value* activity = present(entry, "activity")) {
        if (!activity->is_object())
            throw DataTypeError("'activity' is not an object");
        c.activity = Activity::fromJson(activity->get_object(), subjectId);
    }
    c.topicTitle = strict::optString(entry, "topicTitle");
    c.worldColor = strict::optString(entry, "worldColor");
    c.rewardStars = strict::intOr(entry, "rewardStars", 10);
    c.rewardBadgeTitle = strict::optString(entry, "rewardBadgeTitle");
    c.rewardBadgeEmoji = strict::optString(entry, "rewardBadgeEmoji");
    c.difficulty = strict::optString(entry, "difficulty").value_or(QStringLiteral("easy"));
    c.durationMinutes = strict::intOr(entry, "durationMinutes", 5);
    for (const char* key :
         {"date", "activityEmoji", "worldTitle", "worldSlug", "topicSlug", "rewardBadgeSlug"})
        strict::optString(entry, key);
    return c;
}

// Group ids hidden from this viewer, and for a non-base subject every group with a minimum
// age (its daily challenge never reaches into them).
QCoro::Task<QSet<QString>> restrictedGroups(StaticData* data, Subject subject,
                                            std::optional<MinAgeViewer> viewer)
{
    const JsonRows groups = co_await data->subjectList(subject, QStringLiteral("groups.json"));
    QSet<QString> out;
    for (const json::object* g : groups) {
        const auto id = idOf(*g);
        if (!id)
            continue;
        const json::value* minAge = present(*g, "minAge");
        if (!minAge || !jsonf::isNumber(*minAge))
            continue;
        const int age = jsonf::truncated(*minAge);
        if ((subject.idPrefix && age > 0) || hiddenByMinAge(age, viewer))
            out.insert(*id);
    }
    co_return out;
}

}  // namespace

QString dailyDateKey(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

qint64 dailyDayNumber(const QDate& date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() / 86'400'000;
}

int dailyDurationMinutes(std::optional<int> durationSeconds)
{
    const qint64 seconds = durationSeconds.value_or(300);
    const qint64 minutes = seconds > 0 ? (seconds + 59) / 60 : 0;
    return int(std::clamp<qint64>(minutes, 1, 60));
}

QCoro::Task<JsonRows> DailyRepository::pool(Subject subject) const
{
    JsonRows activities = co_await m_data->subjectList(subject, QStringLiteral("activities.json"));
    const bool base = !subject.idPrefix;
    std::optional<JsonMap> contents;
    try {
        const JsonMap map =
            co_await m_data->subjectMap(subject, QStringLiteral("activity_content.json"));
        contents = map;
    } catch (...) {
        // The base subject without a content file offers every activity.
    }
    const QSet<QString> restricted = co_await restrictedGroups(m_data, subject, m_viewer);
    const JsonRows topics = co_await m_data->subjectList(subject, QStringLiteral("topics.json"));
    // Topic id -> whether its group lets it in.
    QHash<QString, bool> topicAllowed;
    for (const json::object* t : topics) {
        const auto id = idOf(*t);
        if (!id)
            continue;
        const QString group = readRef(present(*t, "group"));
        topicAllowed.insert(*id, base ? !restricted.contains(group)
                                      : !group.isEmpty() && !restricted.contains(group));
    }

    std::erase_if(activities.items, [&](const json::object* a) {
        const QString id = idOf(*a).value_or(QString());
        const QString topic = readRef(present(*a, "topic"));
        if (base) {
            if (!restricted.isEmpty() && !topicAllowed.value(topic, true))
                return true;
            return contents && contentKind(*contents, id) == QLatin1String("duel");
        }
        if (!topicAllowed.value(topic, false))
            return true;
        const QString kind = contents ? contentKind(*contents, id) : QString();
        return kind.isEmpty() || kind == QLatin1String("concept_intro")
               || kind == QLatin1String("simulator") || kind == QLatin1String("duel");
    });
    co_return activities;
}

QCoro::Task<std::optional<DailyChallenge>> DailyRepository::today(Subject subject) const
{
    const QDate date = platform::time::now().toLocalTime().date();
    const QString key = dailyDateKey(date);
    const JsonRows dated =
        co_await m_data->subjectList(subject, QStringLiteral("daily_challenges.json"));
    std::optional<QSet<QString>> restricted;
    const JsonRows topics = co_await m_data->subjectList(subject, QStringLiteral("topics.json"));
    for (const json::object* entry : dated) {
        const json::value* d = present(*entry, "date");
        if (!d || !d->is_string() || jsonf::text(d->get_string()) != key)
            continue;
        DailyChallenge challenge = readDated(*entry, subject.id);
        // The card's minutes are the activity's own timer when it has one (the quiz counts down
        // from it), whatever the entry says.
        if (challenge.activity) {
            std::optional<int> seconds = challenge.activity->durationSeconds;
            if (!seconds) {
                const JsonRows listed =
                    co_await m_data->subjectList(subject, QStringLiteral("activities.json"));
                for (const json::object* a : listed)
                    if (idOf(*a) == challenge.activity->id) {
                        seconds = Activity::fromJson(*a, subject.id).durationSeconds;
                        break;
                    }
            }
            if (seconds && *seconds > 0)
                challenge.durationMinutes = dailyDurationMinutes(seconds);
        }
        if (challenge.activity && m_viewer) {
            if (!restricted)
                restricted = co_await restrictedGroups(m_data, subject, m_viewer);
            bool hidden = false;
            for (const json::object* t : topics) {
                if (idOf(*t) == challenge.activity->topicId) {
                    hidden = restricted->contains(readRef(present(*t, "group")));
                    break;
                }
            }
            if (hidden)
                continue;
        }
        co_return challenge;
    }

    const JsonRows candidates = co_await pool(subject);
    if (candidates.empty())
        co_return std::nullopt;
    const qint64 n = qint64(candidates.size());
    const qint64 index = ((dailyDayNumber(date) % n) + n) % n;
    DailyChallenge c;
    c.activity = Activity::fromJson(candidates[std::size_t(index)], subject.id);
    for (const json::object* t : topics) {
        if (idOf(*t) == c.activity->topicId) {
            if (const json::value* title = present(*t, "title"); title && title->is_string())
                c.topicTitle = jsonf::text(title->get_string());
            break;
        }
    }
    c.difficulty = c.activity->difficulty.value_or(QStringLiteral("easy"));
    c.durationMinutes = dailyDurationMinutes(c.activity->durationSeconds);
    c.rewardStars = 1;
    co_return c;
}

}  // namespace zirvel
