#pragma once
// Whether an activity can be played to its end, and so counts toward its topic's and chapter's
// totals. An activity without content, or whose content the app cannot play yet, offers only a
// way back and can never be finished: counting it would keep its topic from ever being done.
// The activity kit, which knows the games it builds, sets the rule at start-up in the service
// container the app runs in; in a container where it has not (a test), every activity counts.
#include "app/data/catalogue/catalogue_records.h"

#include <QString>
#include <functional>
#include <optional>

namespace zirvel {

using ActivityPlayableRule =
    std::function<bool(const QString& activityId, const std::optional<ActivityContent>& content)>;

// An empty rule puts the default back.
void setActivityPlayableRule(ActivityPlayableRule rule);
bool activityPlayable(const QString& activityId, const std::optional<ActivityContent>& content);

}  // namespace zirvel
