#pragma once
// The accessibility setting that asks for no animations. The desktop platform does not report
// one, so it is false until the app or a test sets it.
#include "platform/state/notifier.h"

namespace platform::media {

// Observable: listeners hear of every change.
state::Notifier<bool>& reduceMotionSetting();
inline bool reduceMotion()
{
    return reduceMotionSetting().value();
}
inline void setReduceMotion(bool reduce)
{
    reduceMotionSetting().setValue(reduce);
}

} // namespace platform::media
