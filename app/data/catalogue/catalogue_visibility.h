#pragma once
// Who may see which part of the catalogue: groups with a minimum age are hidden (with their
// topics and activities) from younger viewers, and of a non-base subject only topics that some
// activity refers to, with their groups, are live.
#include "app/core/subjects/subject.h"
#include "app/data/models/app_user.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <optional>

namespace zirvel {

class StaticData;

struct MinAgeViewer {
    AgeBand band = AgeBand::adult;
    std::optional<int> birthYear;

    // None for no user, or for a user whose band is neither stored nor derivable.
    static std::optional<MinAgeViewer> of(const std::optional<AppUser>& user);
    bool operator==(const MinAgeViewer&) const = default;
    QString toString() const;
};

struct LiveIds {
    QSet<QString> groups;
    QSet<QString> topics;
};

struct MinAgeHidden {
    QSet<QString> groupIds;
    QSet<QString> groupSlugs;
    QSet<QString> topicIds;
    QSet<QString> topicSlugs;
    QSet<QString> activityIds;

    bool isEmpty() const { return groupIds.isEmpty(); }
    bool operator==(const MinAgeHidden&) const = default;
};

// The current local calendar year is read at each call.
bool hiddenByMinAge(std::optional<int> minAge, const std::optional<MinAgeViewer>& viewer);

// None means nothing of the subject is limited.
QCoro::Task<std::optional<LiveIds>> liveSubjectIds(StaticData& data, Subject subject,
                                                   std::optional<MinAgeViewer> viewer = {});
QCoro::Task<QSet<QString>> ageHiddenGroups(StaticData& data, Subject subject,
                                           std::optional<MinAgeViewer> viewer);
QCoro::Task<MinAgeHidden> minAgeHiddenIds(StaticData& data, std::vector<Subject> subjects,
                                          std::optional<MinAgeViewer> viewer);

}  // namespace zirvel
