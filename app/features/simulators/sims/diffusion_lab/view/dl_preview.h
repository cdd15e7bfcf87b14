#pragma once
// The diffusion lab's still picture in the simulator list: a beaker of water on a hot plate,
// a dropper above it, a falling ink drop and a soft ink cloud in the water.
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::dl {

class DlPreviewPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }

    // The beaker: min(0.56 W, 0.95 H) wide, centred, from 0.3 H to 0.9 H.
    static QRectF beaker(QSizeF size);
    // The falling drop's radius, never below 2.5.
    static double dropRadius(QSizeF size);
};

QGraphicsWidget* diffusionLabPreview();

}  // namespace zirvel::dl
