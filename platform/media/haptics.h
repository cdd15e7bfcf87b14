#pragma once
// Haptic feedback. The desktop has no actuator: every request is only recorded, so tests can
// check that a score rise gave one light tap.
#include "platform/time/clock.h"

#include <vector>

namespace platform::media {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, SelectionClick };

struct HapticRequest {
    Haptic kind;
    time::Micros at; // monotonic time of the request
};

namespace haptics {
void lightImpact();
void mediumImpact();
void heavyImpact();
void selectionClick();
void perform(Haptic kind);

const std::vector<HapticRequest>& log();
int count(Haptic kind);
void clearLog();
} // namespace haptics

} // namespace platform::media
