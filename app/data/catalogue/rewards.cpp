#include "app/data/catalogue/rewards.h"

#include "app/core/json/json_fields.h"
#include "app/data/catalogue/activity_playable.h"
#include "app/data/catalogue/static_data.h"
#include "app/data/models/user_progress.h"

namespace zirvel {

namespace json = boost::json;
namespace strict = jsonf::strict;

namespace {

QString textOr(const json::object& o, std::string_view key, const QString& fallback)
{
    return strict::optString(o, key).value_or(fallback);
}

}  // namespace

BadgeCriteria badgeCriteriaFromWire(const QString& name)
{
    static const std::pair<const char*, BadgeCriteria> names[] = {
        {"firstStar", BadgeCriteria::firstStar},
        {"starsMilestone", BadgeCriteria::starsMilestone},
        {"topicsMilestone", BadgeCriteria::topicsMilestone},
        {"streakMilestone", BadgeCriteria::streakMilestone},
        {"activityMilestone", BadgeCriteria::activityMilestone},
        {"allTopics", BadgeCriteria::allTopics},
        {"unknown", BadgeCriteria::unknown},
    };
    for (const auto& [wire, criteria] : names) {
        if (name == QLatin1String(wire))
            return criteria;
    }
    return BadgeCriteria::unknown;
}

QString rewardIconAsset(const QString& kind, const QString& slug,
                        const std::optional<QString>& subject)
{
    const QString root =
        subject ? subjectById(*subject).imageRoot : QStringLiteral("assets/images");
    return root + QStringLiteral("/icons/") + kind + QLatin1Char('/') + slug
           + QStringLiteral(".png");
}

BadgeDef BadgeDef::fromJson(const json::object& map)
{
    BadgeDef b;
    b.id = strict::requiredString(map, "_id");
    b.slug = readSlug(jsonf::present(map, "slug"));
    b.title = textOr(map, "title", {});
    b.emoji = textOr(map, "emoji", QStringLiteral("⭐"));
    b.description = textOr(map, "description", {});
    b.tint = textOr(map, "tint", QStringLiteral("#FFD166"));
    b.criteria = badgeCriteriaFromWire(textOr(map, "unlockCriteria", {}));
    b.criteriaValue = strict::optInt(map, "criteriaValue");
    b.order = strict::intOr(map, "order", 0);
    b.subject = strict::optString(map, "subject");
    return b;
}

std::pair<int, int> BadgeDef::progressFor(const RewardTally& tally) const
{
    const RewardCounts& c = tally.forSubject(subject);
    const int target = criteriaValue.value_or(0);
    switch (criteria) {
    case BadgeCriteria::firstStar:
        return {c.stars, 1};
    case BadgeCriteria::starsMilestone:
        return {c.stars, target};
    case BadgeCriteria::topicsMilestone:
        return {c.topicsCompleted, target};
    case BadgeCriteria::streakMilestone:
        return {c.streakDays, target};
    case BadgeCriteria::activityMilestone:
        return {c.activities, target};
    case BadgeCriteria::allTopics:
        // A badge of no subject counts the topics of every subject.
        return {c.topicsCompleted, c.topicsTotal};
    case BadgeCriteria::unknown:
        break;
    }
    return {0, 0};
}

bool BadgeDef::earnedWith(const RewardTally& tally, const QSet<QString>& unlockedSlugs) const
{
    if (unlockedSlugs.contains(slug) || criteria == BadgeCriteria::unknown)
        return false;
    const auto [current, target] = progressFor(tally);
    if (criteria == BadgeCriteria::allTopics && target < 1)
        return false;
    return current >= target;
}

StickerDef StickerDef::fromJson(const json::object& map)
{
    StickerDef s;
    s.id = strict::requiredString(map, "_id");
    s.slug = readSlug(jsonf::present(map, "slug"));
    s.title = textOr(map, "title", {});
    s.emoji = textOr(map, "emoji", QStringLiteral("⭐"));
    s.tint = textOr(map, "tint", QStringLiteral("#FFD166"));
    s.unlockAtStars = strict::intOr(map, "unlockAtStars", 0);
    s.order = strict::intOr(map, "order", 0);
    s.subject = strict::optString(map, "subject");
    return s;
}

bool StickerDef::earnedWith(const RewardTally& tally, const QSet<QString>& unlockedSlugs) const
{
    return !unlockedSlugs.contains(slug) && tally.forSubject(subject).stars >= unlockAtStars;
}

RewardTally RewardTally::of(const UserProgress& progress, const std::vector<Activity>& activities,
                            const std::optional<QString>& extra, std::optional<int> starsTotal,
                            std::optional<int> activitiesCompleted, std::optional<int> streakDays)
{
    RewardTally t;
    for (const CompletedActivity& done : progress.completedActivities)
        t.completed.emplace_back(done.activityId, done.stars);
    if (extra && std::none_of(t.completed.begin(), t.completed.end(), [&](const auto& pair) {
            return pair.first == *extra;
        }))
        t.completed.emplace_back(*extra, 1);
    t.starsTotal = starsTotal.value_or(progress.starsTotal);
    t.activitiesCompleted = activitiesCompleted.value_or(progress.activitiesCompleted);
    t.streakDays = streakDays.value_or(progress.streakDays);

    QHash<QString, std::size_t> topicIndex;
    for (const Activity& a : activities) {
        // What cannot be finished is no part of its topic.
        if (!activityPlayable(a))
            continue;
        auto it = topicIndex.find(a.topicId);
        if (it == topicIndex.end()) {
            it = topicIndex.insert(a.topicId, t.topicActivities.size());
            t.topicActivities.push_back({a.topicId, {}});
        }
        t.topicActivities[*it].second.push_back(a.id);
    }
    for (const auto& pair : t.completed)
        t.m_doneIds.insert(pair.first);
    return t;
}

const RewardCounts& RewardTally::forSubject(const std::optional<QString>& subject) const
{
    const QString key = subject.value_or(QString());
    if (auto it = m_counts.constFind(key); it != m_counts.constEnd())
        return *it;
    RewardCounts c;
    c.streakDays = streakDays;
    if (!subject) {
        c.stars = starsTotal;
        c.activities = activitiesCompleted;
    } else {
        for (const auto& [id, stars] : completed) {
            if (subjectOfId(id).id == *subject) {
                c.stars += stars;
                c.activities += 1;
            }
        }
    }
    for (const auto& [topicId, ids] : topicActivities) {
        const QString topicSubject = subjectOfId(topicId).id;
        if (subject ? topicSubject != *subject
                    : !openSubjects.isEmpty() && !openSubjects.contains(topicSubject))
            continue;
        c.topicsTotal += 1;
        if (std::all_of(ids.begin(), ids.end(),
                        [&](const QString& id) { return m_doneIds.contains(id); }))
            c.topicsCompleted += 1;
    }
    return *m_counts.insert(key, c);
}

QSet<QString> completedTopicIds(const std::vector<std::pair<QString, QString>>& activities,
                                const QSet<QString>& doneIds)
{
    QHash<QString, bool> complete;
    for (const auto& [id, topicId] : activities) {
        auto it = complete.find(topicId);
        if (it == complete.end())
            it = complete.insert(topicId, true);
        *it = *it && doneIds.contains(id);
    }
    QSet<QString> out;
    for (auto it = complete.cbegin(); it != complete.cend(); ++it) {
        if (it.value())
            out.insert(it.key());
    }
    return out;
}

int countCompletedTopics(const std::vector<std::pair<QString, QString>>& activities,
                         const QSet<QString>& doneIds)
{
    return int(completedTopicIds(activities, doneIds).size());
}

namespace {

// The base rows as they stand, then each further subject's rows marked with their subject.
QCoro::Task<std::vector<json::object>> rewardRows(StaticData* data, QString file,
                                                  std::vector<Subject> subjects)
{
    std::vector<json::object> rows;
    try {
        const JsonRows base = co_await data->list(file);
        for (const json::object* row : base)
            rows.push_back(*row);
    } catch (...) {
        // A missing base file gives no rows.
    }
    for (const Subject& subject : subjects) {
        if (!subject.idPrefix)
            continue;
        const JsonRows own = co_await data->subjectList(subject, file);
        for (const json::object* row : own) {
            json::object copy = *row;
            if (!jsonf::present(copy, "subject"))
                copy["subject"] = jsonf::jstr(subject.id);
            rows.push_back(std::move(copy));
        }
    }
    co_return rows;
}

}  // namespace

QCoro::Task<std::vector<BadgeDef>>
RewardsRepository::listBadges(std::vector<Subject> subjects) const
{
    const std::vector<json::object> rows =
        co_await rewardRows(m_data, QStringLiteral("badges.json"), std::move(subjects));
    std::vector<BadgeDef> out;
    for (const json::object& row : rows)
        out.push_back(BadgeDef::fromJson(row));
    co_return out;
}

QCoro::Task<std::vector<StickerDef>>
RewardsRepository::listStickers(std::vector<Subject> subjects) const
{
    const std::vector<json::object> rows =
        co_await rewardRows(m_data, QStringLiteral("stickers.json"), std::move(subjects));
    std::vector<StickerDef> out;
    for (const json::object& row : rows)
        out.push_back(StickerDef::fromJson(row));
    co_return out;
}

}  // namespace zirvel
