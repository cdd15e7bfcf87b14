#include "app/data/catalogue/activity_playable.h"

#include "platform/state/services.h"

namespace zirvel {

namespace {

struct InstalledRule {
    ActivityPlayableRule rule;
};

// One rule for each service container: the activity kit's, once the app has started in it.
const platform::state::ServiceProvider<InstalledRule>
    playableRuleProvider("activityPlayableRule",
                         [](platform::state::Ref&) { return std::make_shared<InstalledRule>(); });

}  // namespace

void setActivityPlayableRule(ActivityPlayableRule r)
{
    platform::state::service(playableRuleProvider).rule = std::move(r);
}

bool activityPlayable(const QString& activityId, const std::optional<ActivityContent>& content)
{
    const ActivityPlayableRule& rule = platform::state::service(playableRuleProvider).rule;
    return !rule || rule(activityId, content);
}

}  // namespace zirvel
