#include "platform/ui/paint/raster_threads.h"

#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/still_face.h"

#include <QImage>
#include <algorithm>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <optional>

using namespace platform::ui;

namespace {

// A translucent gradient, so a row drawn twice or missed shows in the sum.
QImage sprite()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient g(0, 0, 40, 30);
    g.setColorAt(0, QColor(200, 40, 20, 150));
    g.setColorAt(1, QColor(20, 90, 220, 60));
    p.fillRect(QRectF(1, 1, 38, 28), g);
    return image;
}

struct BandCase {
    const char* name;
    double ratio;
    QRectF target;
    QTransform world;
    std::optional<QRectF> clip;
    double opacity = 1;
};

QImage drawn(const BandCase& c, bool banded)
{
    QImage out(QSize(320, 400) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(c.ratio);
    out.fill(QColor(250, 246, 236));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(c.opacity);
    if (c.clip)
        p.setClipRect(*c.clip);
    p.setWorldTransform(c.world);
    const QImage image = sprite();
    if (banded)
        drawImageInBands(p, c.target, image);
    else
        p.drawImage(c.target, image);
    return out;
}

TEST(DrawImageInBands, SamePixelsAsOneDrawImage)
{
    const BandCase cases[] = {
        {"tall at whole pixels", 1, QRectF(10, 0, 280, 400), {}, {}},
        {"fractional edges", 1, QRectF(10.3, 5.6, 250.4, 377.7), {}, {}},
        {"high-density device", 2, QRectF(3.25, 7.75, 200, 300.3), {}, {}},
        {"fractional device ratio", 1.5, QRectF(12.4, 3.3, 270, 390), {}, {}},
        {"scaled and moved", 1, QRectF(0, 0, 100, 120), QTransform(2.5, 0, 0, 3.1, 7.5, 11.2), {}},
        {"under a clip", 1, QRectF(0, 0, 300, 400), {}, QRectF(20.5, 33.3, 200, 290), 0.6},
        {"short: one call", 1, QRectF(0, 0, 300, 60), {}, {}},
        {"turned: one call", 1, QRectF(0, 0, 200, 200), QTransform().translate(160, 0).rotate(30),
         {}},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(drawn(c, true), drawn(c, false)) << c.name;
}

// A kept image blitted at whole device pixels, as the caches of still layers are.
TEST(DrawImageInBands, BlitSamePixelsAsOneDrawImage)
{
    const struct {
        double ratio;
        QPointF at;
        std::optional<QRectF> clip = {};
    } cases[] = {{1, QPointF(7, -20)}, {2, QPointF(3.5, 11)}, {1.5, QPointF(4, 6)},
                 {1, QPointF(7.4, 3.6), QRectF(10.5, 20.25, 120, 230)}, {2, QPointF(3, 5), QRectF(0, 10, 90, 200)}};
    for (const auto& c : cases) {
        QImage tall = sprite().scaled(QSize(150, 260) * c.ratio);
        tall.setDevicePixelRatio(c.ratio);
        const auto blit = [&](bool banded) {
            QImage out(QSize(200, 300) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            out.setDevicePixelRatio(c.ratio);
            out.fill(QColor(250, 246, 236));
            QPainter p(&out);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.clip)
                p.setClipRect(*c.clip);
            if (banded)
                drawImageInBands(p, c.at, tall);
            else
                p.drawImage(c.at, tall);
            return out;
        };
        EXPECT_EQ(blit(true), blit(false)) << c.ratio << " clipped " << bool(c.clip);
    }
}

// Bands of whole device rows, each the draw clipped to its rows: every row is drawn once, as one
// call draws it, smoothed or not, under a clip or not.
TEST(DrawImageInRowBands, LooksAsOneDrawImage)
{
    const BandCase cases[] = {
        {"smoothed and stretched", 1, QRectF(10.3, 5.6, 250.4, 377.7), {}, {}},
        {"short, one to one: one call", 1, QRectF(10, 20, 40, 30), {}, {}},
        {"a sprite of another scale", 1.6, QRectF(3.25, 7.75, 200, 243.1), {}, {}},
        {"scaled and moved", 1, QRectF(0, 0, 100, 120), QTransform(2.5, 0, 0, 3.1, 7.5, 11.2), {}},
        {"under a clip, faded", 1, QRectF(0, 0, 300, 400), {}, QRectF(20.5, 33.3, 200, 290), 0.6},
        {"turned: one call", 1, QRectF(0, 0, 200, 200), QTransform().translate(160, 0).rotate(30),
         {}},
    };
    for (const BandCase& c : cases) {
        const auto draw = [&](bool banded) {
            QImage out(QSize(320, 400) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            out.setDevicePixelRatio(c.ratio);
            out.fill(QColor(250, 246, 236));
            QPainter p(&out);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(c.opacity);
            if (c.clip)
                p.setClipRect(*c.clip);
            p.setWorldTransform(c.world);
            const QImage image = sprite();
            if (banded)
                drawImageInRowBands(p, c.target, image);
            else
                p.drawImage(c.target, image);
            return out;
        };
        EXPECT_EQ(draw(true), draw(false)) << c.name;
    }
}

}  // namespace

// Nested calls run where they are: with Qt's pool kept to one thread, waiting for a second task
// from inside the first would never end.
TEST(RunOnFillThread, RunsOnThePoolAndWaitsNestedCallsInline)
{
    keepRasterFillsOnOneThread();
    QThread* outer = nullptr;
    QThread* inner = nullptr;
    int steps = 0;
    runOnFillThread([&] {
        outer = QThread::currentThread();
        runOnFillThread([&] {
            inner = QThread::currentThread();
            ++steps;
        });
        ++steps;
    });
    EXPECT_EQ(steps, 2);  // both done before the call returns
    EXPECT_NE(outer, QThread::currentThread());
    EXPECT_TRUE(QThreadPool::globalInstance()->contains(outer));
    EXPECT_EQ(inner, outer);
}

// Only an image's painter moves to the fill thread; a recording stays where it was opened.
TEST(PaintOnFillThread, MovesImagePaintingOnlyAndDrawsTheSame)
{
    keepRasterFillsOnOneThread();
    const auto draw = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkBlue, 3));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QRectF(10, 10, 140, 180));
    };
    QImage direct(160, 200, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        draw(p);
    }
    QImage moved(direct.size(), direct.format());
    moved.fill(Qt::white);
    QThread* imageThread = nullptr;
    {
        QPainter p(&moved);
        paintOnFillThread(p, [&] {
            imageThread = QThread::currentThread();
            draw(p);
        });
    }
    EXPECT_TRUE(QThreadPool::globalInstance()->contains(imageThread));
    EXPECT_EQ(moved, direct);

    RecordingDevice device;
    QPainter recorder(&device);
    QThread* recordingThread = nullptr;
    paintOnFillThread(recorder, [&] { recordingThread = QThread::currentThread(); });
    EXPECT_EQ(recordingThread, QThread::currentThread());
}

namespace {

// A still backdrop, then a translucent block written pixel by pixel where the frame puts it.
// Records which image each write landed in.
struct BlockFrames {
    std::vector<const QImage*> writtenInto;

    void draw(QPainter& p, int frame)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 200));
        p.drawRect(QRectF(0, 0, 60, 40));
        const QRectF block(5 + frame, 8, 12, 9);
        const bool written = writePixels(p, block, [this, block](QPainter& q, const QRectF&, QImage& image) {
            writtenInto.push_back(&image);
            const QRect pixels = q.deviceTransform().mapRect(block).toRect().intersected(image.rect());
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                const QRgb ink = qPremultiply(qRgba(250, 200, 40, 128));
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    line[x] = ink + premultipliedByteMul(line[x], 255 - qAlpha(ink));
            }
        });
        EXPECT_TRUE(written);
    }
};

QImage blank()
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

}  // namespace

TEST(WritePixels, AStillFaceMakesTheWriteInTheImageItIsDrawnOnAsADirectWriteWould)
{
    // Frames through a still face: the backdrop comes from the face and the block, a step of
    // its own, is written when the steps are drawn, straight into the target's pixels. The last
    // frame must equal the same frame drawn directly, and under a clip of the painter's own the
    // write goes to a layer and is cut by the clip.
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "unclipped");
        StillFace face;
        BlockFrames frames;
        QImage kept = blank();
        constexpr int kFrames = 12;
        for (int i = 0; i <= kFrames; ++i) {
            kept.fill(Qt::white);
            QPainter p(&kept);
            if (clipped)
                p.setClipRect(QRect(0, 0, 60, 12));
            frames.writtenInto.clear();
            face.paint(p, [&](QPainter& q) { frames.draw(q, i); });
        }
        EXPECT_TRUE(face.lastFromFace());
        ASSERT_EQ(frames.writtenInto.size(), 1u);
        EXPECT_EQ(frames.writtenInto[0] == &kept, !clipped);

        QImage direct = blank();
        {
            QPainter p(&direct);
            if (clipped)
                p.setClipRect(QRect(0, 0, 60, 12));
            frames.draw(p, kFrames);
        }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(kept.pixel(x, y), direct.pixel(x, y)) << x << "," << y;
        // The block reaches row 16; a clip to row 12 leaves rows 12 to 16 as they were.
        EXPECT_EQ(kept.pixel(20, 14), clipped ? QColor(Qt::white).rgb() : kept.pixel(20, 9));
        EXPECT_NE(kept.pixel(20, 9), QColor(30, 120, 200).rgb()) << "the block is written";
    }
}

TEST(WritePixels, ARecordingForTestsGetsNoWrite)
{
    RecordingDevice device(QSize(60, 40));
    QPainter p(&device);
    EXPECT_FALSE(writePixels(p, QRectF(0, 0, 10, 10), [](QPainter&, const QRectF&, QImage&) { FAIL(); }));
}
