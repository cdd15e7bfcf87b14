#pragma once
// The senses lab's picture in the simulator list: the eye focused on a tree 25 cm away (the
// muscle adding 4 D), its image sharp on the retina. Still, without input; the picture is kept
// as an image per size until the caches are cleared.
#include "app/features/simulators/sims/senses/model/sn_eye.h"
#include "platform/ui/paint/painter_view.h"

class QGraphicsWidget;

namespace zirvel::senses {

// A normal eye without glasses at 0.25 m with 4 D of accommodation.
SnEye snPreviewEye();

// The eye view of the preview's eye, 4 px inside every edge.
class SnPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

QGraphicsWidget* bioSensesPreview();

}  // namespace zirvel::senses
