#pragma once
// Two cards of the progress page: how each topic's final test moved from its first one, and the
// started topics with their stars and activities done.
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/user_progress.h"

#include <QGraphicsWidget>
#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

// "2 → 5 / 8", "3/10 → 5/12", "— → 5 / 8".
QString testGainScoreLine(const TopicTestResult& result);

QGraphicsWidget* makeTestGainCard(const std::vector<Topic>& visibleTopics,
                                  const UserProgress& progress);

struct TopicsCardInput {
    std::vector<Topic> visibleTopics;
    QHash<QString, std::vector<CompletedActivity>> completedByTopic;
    std::optional<QHash<QString, int>> activityCount;
    int startedTopics = 0;
    int completedTopics = 0;
    // Subject code → translated title, in order; only with more than one visible subject.
    std::optional<std::vector<std::pair<QString, QString>>> subjectTitles;
    std::function<void(const QString& slug)> open;
};
QGraphicsWidget* makeTopicsCard(const TopicsCardInput& input, bool compact);

}  // namespace zirvel
