#pragma once
// Threads for work that takes milliseconds or more (inflating and hashing a content blob). Qt's
// global pool is kept for the raster engine's fills (platform/ui/paint/raster_threads.h): a
// long job there would hold up every frame until it ends.
#include "platform/state/services.h"

#include <QThreadPool>

namespace platform::app {

extern const platform::state::ServiceProvider<QThreadPool> workPoolProvider;

}  // namespace platform::app
