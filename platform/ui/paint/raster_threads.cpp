#include "platform/ui/paint/raster_threads.h"

#include <QThreadPool>

namespace platform::ui {

void keepRasterFillsOnOneThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace platform::ui
