#pragma once
// The eye stage of the senses lab: the tree figure and the small panel that shows the tree's
// image as it lands on the retina, upside down and blurred as much as the eye is out of focus.
#include "platform/ui/paint/painter_view.h"

#include <QPointF>

class QPainter;

namespace zirvel::senses {

// The tree with its base at `base`, `height` px tall, its outlines `outline` px wide whatever its
// size; `flip` hangs it upside down from the base. Nothing for a height that is not positive.
void snPaintTree(QPainter& p, QPointF base, double height, double outline, bool flip = false);

// The retina picture. `blurMm` is 0 while the eye is sharp, else the eye's blur spot. The blurred
// tree is kept as an image for each half-pixel step of the blur, so a frame only blits it.
class SnRetinaImagePainter : public platform::ui::Painter {
public:
    explicit SnRetinaImagePainter(double blurMm) : m_blur(blurMm) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_blur;
};

}  // namespace zirvel::senses
