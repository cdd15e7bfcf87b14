#pragma once
// The catalogue's still picture of the homeostasis simulator: a person in winter clothes in a
// light wind at −20 °C, and forty minutes of their core temperature held near 37 °C.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"
#include "platform/ui/paint/painter_view.h"

class QGraphicsWidget;

namespace zirvel::homeostasis {

class HsPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
    // The preview's model, made on first use and kept: 40 model minutes at −20 °C.
    static const HsThermo& model();
};

}  // namespace zirvel::homeostasis

namespace zirvel {
QGraphicsWidget* bioHomeostasisPreview();
}
