#include "app/data/catalogue/activity_playable.h"

namespace zirvel {

namespace {
ActivityPlayableRule& rule()
{
    static ActivityPlayableRule r;
    return r;
}
}  // namespace

void setActivityPlayableRule(ActivityPlayableRule r)
{
    rule() = std::move(r);
}

bool activityPlayable(const QString& activityId, const std::optional<ActivityContent>& content)
{
    if (rule())
        return rule()(activityId, content);
    return true;
}

}  // namespace zirvel
