#include "platform/ui/paint/sprite_store.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>

namespace platform::ui {

bool blitsLikeShapes(const QPainter& painter, const QTransform& device)
{
    if (isRecording(&painter) || device.type() > QTransform::TxScale || !(device.m11() > 0)
        || !(device.m22() > 0) || painter.worldTransform() != device)
        return false;
    // A translucent painter blends each shape at its opacity, not the sprite's sum of them.
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1)
        return false;
    // One rectangle clips a blit exactly as it clips the shapes; other clips have edges of their own.
    return !painter.hasClipping() || painter.clipRegion().rectCount() <= 1;
}

}  // namespace platform::ui
