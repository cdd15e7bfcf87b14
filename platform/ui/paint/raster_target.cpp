#include "platform/ui/paint/raster_target.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace platform::ui {

QImage* rasterImage(const QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return nullptr;
    if (device->devType() == QInternal::Image)
        return static_cast<QImage*>(device);
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || isRecording(&painter))
        return nullptr;
    QPaintDevice* target = engine->paintDevice();
    if (!target || target == device || target->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(target);
}

namespace {

// The region the engine repaints (empty: none, the whole device) and the device pixels `reach`
// can touch; anti-aliased edges reach a pixel past the shapes' bounds.
QRegion repaintRegion(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine ? engine->systemClip() : QRegion();
}

QRect touchedPixels(const QPainter& painter, const QRectF& reach)
{
    return painter.deviceTransform().mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

bool repaintHolds(const QPainter& painter, const QRectF& reach)
{
    const QRegion repaint = repaintRegion(painter);
    if (repaint.isEmpty())
        return true;
    if (!reach.isValid())
        return false;
    const QRect pixels = touchedPixels(painter, reach);
    if (repaint.rectCount() == 1)
        return repaint.boundingRect().contains(pixels);
    return QRegion(pixels).subtracted(repaint).isEmpty();
}

bool repaintMeets(const QPainter& painter, const QRectF& reach)
{
    const QRegion repaint = repaintRegion(painter);
    if (repaint.isEmpty())
        return true;
    return reach.isValid() && repaint.intersects(touchedPixels(painter, reach));
}

bool clipHolds(const QPainter& painter, const QRectF& reach)
{
    if (!painter.hasClipping())
        return true;
    if (!reach.isValid())
        return false;
    const QTransform device = painter.deviceTransform();
    // As above, a pixel past the bounds for anti-aliased edges; the clip in device pixels.
    const QRect pixels = device.mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1);
    return device.map(painter.clipPath()).contains(QRectF(pixels));
}

std::optional<QRectF> shownArea(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    std::optional<QRectF> pixels;
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && !isRecording(&painter)) {
        const QRegion repaint = engine->systemClip();
        if (!repaint.isEmpty())
            pixels = QRectF(repaint.boundingRect());
    }
    if (painter.hasClipping()) {
        const QRectF clip = device.mapRect(painter.clipBoundingRect());
        pixels = pixels ? (*pixels & clip) : clip;
    }
    if (!pixels)
        return std::nullopt;
    bool invertible = false;
    const QTransform back = device.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // A pixel to spare on each side for anti-aliased edges.
    return back.mapRect(pixels->adjusted(-1, -1, 1, 1));
}

std::optional<std::vector<QRectF>> shownParts(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion repaint = engine && !isRecording(&painter) ? engine->systemClip() : QRegion();
    std::optional<QRectF> clip;
    if (painter.hasClipping())
        clip = device.mapRect(painter.clipBoundingRect());
    if (repaint.isEmpty() && !clip)
        return std::nullopt;
    bool invertible = false;
    const QTransform back = device.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    std::vector<QRectF> parts;
    const auto addPart = [&](QRectF pixels) {
        if (clip)
            pixels &= *clip;
        if (!pixels.isEmpty())
            parts.push_back(back.mapRect(pixels.adjusted(-1, -1, 1, 1)));
    };
    if (repaint.isEmpty())
        addPart(*clip);
    for (const QRect& r : repaint)
        addPart(QRectF(r));
    return parts;
}

QRect writableRect(const QPainter& painter)
{
    const QImage* image = rasterImage(painter);
    const QTransform device = painter.deviceTransform();
    if (!image || device.type() > QTransform::TxScale)
        return {};
    QRect writable = image->rect();
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion repaint = engine ? engine->systemClip() : QRegion();
    if (!repaint.isEmpty()) {
        if (repaint.rectCount() != 1)
            return {};
        writable &= repaint.boundingRect();
    }
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() != 1)
            return {};
        // The clip's edges may fall within a pixel, which Qt then covers in part: whole pixels
        // only.
        const QRectF bounds = device.mapRect(QRectF(clip.boundingRect()));
        writable &= QRect(QPoint(int(std::ceil(bounds.left())), int(std::ceil(bounds.top()))),
                          QPoint(int(std::floor(bounds.right())) - 1, int(std::floor(bounds.bottom())) - 1));
    }
    return writable;
}

bool paintOnPixelCopy(QPainter& painter, const QRectF& bounds,
                      const std::function<void(QPainter&, QImage&)>& draw)
{
    QImage* image = rasterImage(painter);
    const QTransform device = painter.deviceTransform();
    if (!image || !bounds.isValid()
        || (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32)
        || device.type() > QTransform::TxScale || !(device.m11() > 0) || !(device.m22() > 0)
        || painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRect area = device.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1) & image->rect();
    if (area.isEmpty())
        return true;
    QImage copy = image->copy(area);
    {
        QPainter q(&copy);
        q.setRenderHints(painter.renderHints());
        q.setTransform(device * QTransform::fromTranslate(-area.left(), -area.top()));
        draw(q, copy);
    }
    // Back in the image's own pixels: the world transform that makes the device transform none.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), copy);
    painter.restore();
    return true;
}

}  // namespace platform::ui
