#pragma once
// The catalogue tile of the virtual lab: a still picture of a thermometer, a beaker with a
// settled precipitate and a dropper, 210 × 120, centred in its space.
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::vl {

class VirtualLabPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

class VirtualLabPreview : public platform::ui::Align {
    Q_OBJECT
public:
    explicit VirtualLabPreview(QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel::vl
