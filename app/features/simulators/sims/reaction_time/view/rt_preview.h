#pragma once
// The reaction-time lab's picture in the simulator list: the stage with the ruler caught at 17 cm,
// its catch line drawn and the partner's hand moved away. Still, without input; the picture is
// kept once per size and drawn again only after the caches are cleared.
#include "platform/ui/paint/painter_view.h"

class QGraphicsWidget;

namespace zirvel::reaction_time {

class RtPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

// The key the preview's picture of that size is kept under.
QString rtPreviewKey(QSizeF size);

QGraphicsWidget* bioReactionTimePreview();

}  // namespace zirvel::reaction_time
