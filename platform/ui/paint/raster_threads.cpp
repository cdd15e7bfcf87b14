#include "platform/ui/paint/raster_threads.h"

#include "platform/ui/paint/paint_steps.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// Qt splits a batch of (count + 32) / 64 > 1 segments, from 96 spans on.
constexpr int kBandRows = 88;

}  // namespace

void keepRasterFillsOnOneThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void runOnFillThread(const std::function<void()>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        work();
        return;
    }
    QSemaphore done;
    pool->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

void paintOnFillThread(QPainter& painter, const std::function<void()>& work)
{
    if (rasterImage(painter))
        runOnFillThread(work);
    else
        work();
}

namespace {

// The device's pixels to a pixel of the painter's device: 1, or where the painter records
// steps, the pixel ratio of the device they are drawn onto.
qreal layerScale(const QPainter& painter)
{
    const qreal own = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return PaintSteps::targetPixelRatio(painter) / own;
}

// The device pixels a layer for `bounds` covers, or an empty rect where a layer would not match.
QRect layerArea(const QPainter& painter, const QRectF& bounds)
{
    const qreal scale = layerScale(painter);
    const QTransform t = painter.deviceTransform() * QTransform::fromScale(scale, scale);
    const QRect area = t.mapRect(bounds).toAlignedRect();
    if (isRecording(&painter) || !painter.device() || t.type() > QTransform::TxScale
        || area.isEmpty() || area.width() > 4096 || area.height() > 4096)
        return {};
    return area;
}

// Paints `draw` on a new layer over `area` with a painter set up as `painter` is, then blits it.
template <class Run>
void paintLayer(QPainter& painter, QRect area, Run&& run,
                const std::function<void(QPainter&, const QRectF&, QImage&)>& draw)
{
    const qreal dpr = PaintSteps::targetPixelRatio(painter);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    run([&] {
        QPainter q(&layer);
        q.setRenderHints(painter.renderHints());
        q.setTransform(painter.worldTransform()
                       * QTransform::fromTranslate(-area.left() / dpr, -area.top() / dpr));
        q.setPen(painter.pen());
        q.setBrush(painter.brush());
        q.setFont(painter.font());
        q.setOpacity(painter.opacity());
        const QRectF reach =
            q.transform().inverted().mapRect(QRectF(0, 0, area.width() / dpr, area.height() / dpr));
        draw(q, reach.adjusted(-1, -1, 1, 1), layer);
    });
    painter.save();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.scale(1 / dpr, 1 / dpr);
    drawImageInBands(painter, QRectF(area), layer);
    painter.restore();
}

}  // namespace

bool paintOnLayer(QPainter& painter, const QRectF& bounds,
                  const std::function<void(QPainter&, const QRectF&)>& draw)
{
    const QRect area = layerArea(painter, bounds);
    if (area.isEmpty() || QThreadPool::globalInstance()->contains(QThread::currentThread()))
        return false;
    paintLayer(painter, area, runOnFillThread,
               [&](QPainter& q, const QRectF& reach, QImage&) { draw(q, reach); });
    return true;
}

bool paintOnLayerHere(QPainter& painter, const QRectF& bounds,
                      const std::function<void(QPainter&, const QRectF&, QImage&)>& draw)
{
    const QRect area = layerArea(painter, bounds);
    if (area.isEmpty())
        return false;
    paintLayer(
        painter, area, [](const std::function<void()>& work) { work(); }, draw);
    return true;
}

bool writePixels(QPainter& painter, const QRectF& bounds, PixelWrite write)
{
    if (auto* steps = dynamic_cast<PaintSteps*>(painter.device())) {
        // Kept only where a layer would fit when the steps are drawn.
        const QTransform t = painter.deviceTransform();
        if (t.type() > QTransform::TxScale || bounds.isEmpty())
            return false;
        steps->recordPixels(painter, bounds, std::move(write));
        return true;
    }
    // Under a clip that holds all it writes (a stage clipped to its box), straight in as well.
    if (QImage* image = paintedImageWithin(painter, bounds)) {
        write(painter, bounds, *image);
        return true;
    }
    return paintOnLayerHere(painter, bounds, write);
}

// Calls `draw` once for each band of at most `band` device rows that `rows` (device pixels)
// covers, clipped to it: bands of whole rows in the painter's coordinates before its world
// transform, which the device's pixel ratio alone turns into device rows; each row is in exactly
// one band.
static void drawInRowBands(QPainter& painter, const QRectF& rows, int band,
                           const std::function<void()>& draw)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int step = std::max(1, int(band / ratio));
    const QRectF reach(rows.topLeft() / ratio, rows.bottomRight() / ratio);
    const int left = int(std::floor(reach.left())) - 1;
    const int width = int(std::ceil(reach.right())) + 1 - left;
    const int bottom = int(std::ceil(reach.bottom()));
    // Bands wholly outside what this paint can change (the repaint region and the painter's
    // clip) are skipped: under a small repaint of a tall image, cutting the clip and setting up
    // the blit for every band costs far more than the few rows that show.
    double shownTop = reach.top();
    double shownBottom = reach.bottom();
    if (const std::optional<QRectF> shown = shownArea(painter)) {
        const QRectF pixels = painter.deviceTransform().mapRect(*shown);
        shownTop = std::max(shownTop, pixels.top() / ratio);
        shownBottom = std::min(shownBottom, pixels.bottom() / ratio);
        if (shownBottom <= shownTop)
            return;
    }
    const QTransform world = painter.worldTransform();
    for (int y = int(std::floor(reach.top())); y < bottom; y += step) {
        if (y + step <= shownTop || y >= shownBottom)
            continue;
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(QRect(left, y, width, std::min(step, bottom - y)), Qt::IntersectClip);
        painter.setWorldTransform(world);
        draw();
        painter.restore();
    }
}

void paintInBands(QPainter& painter, const QRectF& target, const std::function<void()>& draw)
{
    const QTransform device = painter.deviceTransform();
    const QRectF rows = device.mapRect(target);
    // Under a clip of the caller's each band would cut that clip afresh, which for a clip
    // path costs more than the hand-offs it saves.
    if (device.type() > QTransform::TxScale || rows.height() <= kBandRows
        || painter.hasClipping()) {
        draw();
        return;
    }
    drawInRowBands(painter, rows, kBandRows, draw);
}

void drawImageInBands(QPainter& painter, const QRectF& target, const QImage& image)
{
    paintInBands(painter, target, [&] { painter.drawImage(target, image); });
}

void drawImageInBands(QPainter& painter, QPointF at, const QImage& image)
{
    // Blitted one to one, the image's own rows make the bands: no clip to cut, so it works
    // under the caller's clip too.
    if (painter.deviceTransform().type() <= QTransform::TxTranslate && image.devicePixelRatio() == 1
        && (!painter.device() || painter.device()->devicePixelRatio() == 1)) {
        if (image.height() <= kBandRows) {
            painter.drawImage(at, image);
            return;
        }
        for (int y = 0; y < image.height(); y += kBandRows)
            painter.drawImage(at + QPointF(0, y), image,
                              QRectF(0, y, image.width(), std::min(kBandRows, image.height() - y)));
        return;
    }
    drawImageInBands(painter, QRectF(at, image.deviceIndependentSize()), image);
}

void drawImageInRowBands(QPainter& painter, const QRectF& target, const QImage& image,
                         const QRectF& source)
{
    const QTransform device = painter.deviceTransform();
    const QRectF rows = device.mapRect(target);
    // Blitted one to one onto whole pixels, a row is one span.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    const bool plain = whole(rows.left()) && whole(rows.top())
                       && std::abs(rows.width() - source.width()) < 1e-6
                       && std::abs(rows.height() - source.height()) < 1e-6;
    const int band = plain ? kBandRows : 30;
    if (device.type() > QTransform::TxScale || device.m22() <= 0 || rows.height() <= band) {
        painter.drawImage(target, image, source);
        return;
    }
    // Each band is the whole draw clipped to its rows: the same samples as one call.
    drawInRowBands(painter, rows, band, [&] { painter.drawImage(target, image, source); });
}

void drawImageInRowBands(QPainter& painter, const QRectF& target, const QImage& image)
{
    drawImageInRowBands(painter, target, image, QRectF(QPointF(0, 0), QSizeF(image.size())));
}

}  // namespace platform::ui
