#pragma once
// Badges and stickers: their definitions (catalogue data, one copy for the base data and one per
// further subject), the tally of a user's progress per subject, and how a badge measures progress.
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>
#include <algorithm>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

class StaticData;
class UserProgress;
class RewardTally;

enum class BadgeCriteria {
    firstStar,
    starsMilestone,
    topicsMilestone,
    streakMilestone,
    activityMilestone,
    allTopics,
    unknown
};
// The member of that exact name; anything else is unknown.
BadgeCriteria badgeCriteriaFromWire(const QString& name);

// assets/images[/bio]/icons/<kind>/<slug>.png; an unknown subject code gives the base root.
QString rewardIconAsset(const QString& kind, const QString& slug,
                        const std::optional<QString>& subject);

struct BadgeDef {
    // Strict: a missing or non-text _id, or a value of the wrong type, throws DataTypeError.
    static BadgeDef fromJson(const boost::json::object& map);

    QString id;
    QString slug;
    QString title;
    QString emoji;
    QString description;
    QString tint;
    BadgeCriteria criteria = BadgeCriteria::unknown;
    std::optional<int> criteriaValue;
    int order = 0;
    std::optional<QString> subject;

    QString iconAsset() const { return rewardIconAsset(QStringLiteral("badges"), slug, subject); }
    // (current, target) in the counts of the badge's subject, or of every subject for none.
    std::pair<int, int> progressFor(const RewardTally& tally) const;
    // Not yet unlocked, a known criteria, a real target for allTopics (a topic to complete), and
    // the target reached.
    bool earnedWith(const RewardTally& tally, const QSet<QString>& unlockedSlugs) const;
};

struct StickerDef {
    static StickerDef fromJson(const boost::json::object& map);

    QString id;
    QString slug;
    QString title;
    QString emoji;
    QString tint;
    int unlockAtStars = 0;
    int order = 0;
    std::optional<QString> subject;

    QString iconAsset() const { return rewardIconAsset(QStringLiteral("stickers"), slug, subject); }
    bool earnedWith(const RewardTally& tally, const QSet<QString>& unlockedSlugs) const;
    // The stars a learner needs for it: a sticker of no stars comes with the first one, since
    // stickers are handed out as an activity is finished.
    int starsToUnlock() const { return std::max(1, unlockAtStars); }
};

struct RewardCounts {
    int stars = 0;
    int activities = 0;
    int streakDays = 0;
    int topicsCompleted = 0;
    int topicsTotal = 0;
};

class RewardTally {
public:
    // `extra` is the activity being finished now, counted once with one star. A topic holds the
    // listed activities that can be played to their end (`activityPlayable`).
    static RewardTally of(const UserProgress& progress, const std::vector<Activity>& activities,
                          const std::optional<QString>& extra = {},
                          std::optional<int> starsTotal = {},
                          std::optional<int> activitiesCompleted = {},
                          std::optional<int> streakDays = {});

    // The counts of a subject code, or of every subject when none; computed once per key.
    const RewardCounts& forSubject(const std::optional<QString>& subject) const;

    int starsTotal = 0;
    int activitiesCompleted = 0;
    int streakDays = 0;
    // The subjects whose topics the counts of every subject take in: those the learner can open
    // (a subject that is not offered has no topic to complete). Empty: all. Set before the first
    // forSubject.
    QStringList openSubjects;
    std::vector<std::pair<QString, int>> completed;
    // Topic id -> its playable activity ids, both in catalogue order.
    std::vector<std::pair<QString, QStringList>> topicActivities;

private:
    QSet<QString> m_doneIds;
    mutable QHash<QString, RewardCounts> m_counts;
};

// The topic ids whose every activity id is done; only topics that have activities appear.
QSet<QString> completedTopicIds(const std::vector<std::pair<QString, QString>>& activities,
                                const QSet<QString>& doneIds);
int countCompletedTopics(const std::vector<std::pair<QString, QString>>& activities,
                         const QSet<QString>& doneIds);

class RewardsRepository {
public:
    explicit RewardsRepository(StaticData* data)
        : m_data(data)
    {
    }
    QCoro::Task<std::vector<BadgeDef>> listBadges(std::vector<Subject> subjects) const;
    QCoro::Task<std::vector<StickerDef>> listStickers(std::vector<Subject> subjects) const;

private:
    StaticData* m_data;
};

// Items grouped by subject in registry order, each keeping its order; no code means chemistry,
// an unknown code the base subject.
template <typename T>
std::vector<std::pair<std::vector<T>, Subject>>
rewardsBySubject(const std::vector<T>& items,
                 const std::function<std::optional<QString>(const T&)>& subjectOf)
{
    std::vector<std::pair<std::vector<T>, Subject>> groups;
    for (const Subject& subject : kSubjects)
        groups.push_back({{}, subject});
    for (const T& item : items) {
        const std::optional<QString> code = subjectOf(item);
        const Subject subject = subjectById(code.value_or(QStringLiteral("chem")));
        for (auto& group : groups) {
            if (group.second.id == subject.id) {
                group.first.push_back(item);
                break;
            }
        }
    }
    std::erase_if(groups, [](const auto& g) { return g.first.empty(); });
    return groups;
}

}  // namespace zirvel
