#pragma once
// What the app's start-up sets up before its first frame that changes how fast a frame paints;
// every painting benchmark calls it right after making its application object, so it measures
// the frames the app paints.
#include "platform/ui/paint/raster_threads.h"

namespace bench {

inline void paintAsTheApp()
{
    platform::ui::keepRasterFillsOnOneThread();
}

}  // namespace bench
