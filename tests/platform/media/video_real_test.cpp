#include "platform/media/video_item.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace platform::media;

// The real player on the GStreamer backend: a missing file fails without taking the process down.
TEST(RealVideo, MissingFileFailsQuietly)
{
    VideoItem item;
    item.setSource("/nonexistent/intro.mp4");
    QElapsedTimer t;
    t.start();
    while (!item.hasFailed() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(item.hasFailed());
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "gstreamer");
}
