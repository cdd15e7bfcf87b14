#include "platform/ui/paint/raster_target.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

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

bool repaintHolds(const QPainter& painter, const QRectF& reach)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion repaint = engine ? engine->systemClip() : QRegion();
    if (repaint.isEmpty())
        return true;
    if (!reach.isValid())
        return false;
    // Anti-aliased edges reach a pixel past the shapes' bounds.
    const QRect pixels =
        painter.deviceTransform().mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (repaint.rectCount() == 1)
        return repaint.boundingRect().contains(pixels);
    return QRegion(pixels).subtracted(repaint).isEmpty();
}

}  // namespace platform::ui
