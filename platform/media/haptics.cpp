#include "platform/media/haptics.h"

#include <algorithm>

namespace platform::media::haptics {

namespace {
std::vector<HapticRequest>& requests()
{
    static std::vector<HapticRequest> r;
    return r;
}
} // namespace

void perform(Haptic kind)
{
    requests().push_back({kind, time::monotonicUs()});
}

void lightImpact()
{
    perform(Haptic::LightImpact);
}

void mediumImpact()
{
    perform(Haptic::MediumImpact);
}

void heavyImpact()
{
    perform(Haptic::HeavyImpact);
}

void selectionClick()
{
    perform(Haptic::SelectionClick);
}

const std::vector<HapticRequest>& log()
{
    return requests();
}

int count(Haptic kind)
{
    return int(std::count_if(requests().begin(), requests().end(),
                             [kind](const HapticRequest& r) { return r.kind == kind; }));
}

void clearLog()
{
    requests().clear();
}

} // namespace platform::media::haptics
