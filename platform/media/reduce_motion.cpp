#include "platform/media/reduce_motion.h"

namespace platform::media {

state::Notifier<bool>& reduceMotionSetting()
{
    static auto* setting = new state::Notifier<bool>(false); // read until the process ends
    return *setting;
}

} // namespace platform::media
