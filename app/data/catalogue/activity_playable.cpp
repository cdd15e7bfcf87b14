#include "app/data/catalogue/activity_playable.h"

#include <algorithm>

namespace zirvel {

std::vector<Activity> playableActivities(std::vector<Activity> activities)
{
    std::erase_if(activities, [](const Activity& a) { return !activityPlayable(a); });
    return activities;
}

}  // namespace zirvel
