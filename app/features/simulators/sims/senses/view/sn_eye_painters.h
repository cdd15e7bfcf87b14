#pragma once
// The eye stage of the senses lab: the side view of an eye looking at a tree through its glasses,
// with three rays, the image point and the gap between image and retina; the tree figure; and the
// small panel that shows the tree's image as it lands on the retina, upside down and blurred as
// much as the eye is out of focus.
#include "app/features/simulators/sims/senses/model/sn_eye.h"
#include "platform/ui/paint/painter_view.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <array>
#include <optional>

class QPainter;

namespace zirvel::senses {

// The tree with its base at `base`, `height` px tall, its outlines `outline` px wide whatever its
// size; `flip` hangs it upside down from the base. Nothing for a height that is not positive.
void snPaintTree(QPainter& p, QPointF base, double height, double outline, bool flip = false);

// Where the parts of the eye view lie on a canvas of a given size, in canvas pixels: the rays (each
// from the window's left edge, bent at the glasses when worn, through the lens to the drawn
// retina), their dashed continuation behind the retina, the gap between image and retina and the
// image point. Worked out from the eye alone, so tests and the stage read what is drawn.
struct SnEyeLayout {
    double scale = 1;     // pixels per millimetre
    QPointF axis;         // the lens on the optical axis
    double retina = 0;    // drawn retina, mm behind the lens
    QPointF image;        // drawn image point, mm (x behind the lens, y up)
    // The tree's base on the axis, its top, and the point in its crown the three rays leave.
    QPointF treeBase;
    QPointF treeTop;
    QPointF rayStart;
    std::array<QPolygonF, 3> rays;
    // From the retina to the image (or to the window's end), only while the image lies behind it.
    std::array<std::optional<QLineF>, 3> continuations;
    // The gap on the image's height between image and retina, only while the eye is not sharp.
    std::optional<QLineF> gap;
    // The image point's centre, only while the image lies inside the window.
    std::optional<QPointF> imagePoint;
    double imageRadius = 0;

    static SnEyeLayout of(const SnEye& eye, QSizeF size);
};

// The eye view: the axis, the eye with its lens, ciliary muscle and fibres as the muscle is
// contracted, the glasses, the rays with a pale halo, their dashed continuation, the focusing gap
// with its label ("in front of" or "behind the retina") and the tree. `labelSize` is the gap
// label's font size in pixels.
class SnEyePainter : public platform::ui::Painter {
public:
    SnEyePainter(const SnEye& eye, double labelSize) : m_eye(eye), m_labelSize(labelSize) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    const SnEye& eye() const { return m_eye; }

    // The gap label's box (its rounded white backing), on a canvas of this size; none while the
    // eye is sharp.
    std::optional<QRectF> labelBox(QSizeF size) const;

    // A dashed line of equal pieces about `dash` px long, every other one drawn, the first from
    // `from`; nothing for points under 1 px apart.
    static void dashed(QPainter& p, QPointF from, QPointF to, const QPen& pen, double dash);

private:
    SnEye m_eye;
    double m_labelSize;
};

// Whether the eye figure is blitted from kept images (the default) or drawn each time (tests
// compare the two). Kept are the still eyeball (its coats and outlines, less the window the
// muscle's parts move in) for each eyeball kind, that window in full for the last few dozen muscle
// states, the dashed axis and the tree for each canvas size.
void snKeepEyeParts(bool keep);
// How many images of the muscle's moving window have been drawn so far (for tests).
int snEyeFiguresDrawn();

// The eye figure alone, in its own units (lens at the origin, retina at x = 118 for a normal
// eye, y down), for the eyeball kind and a muscle contraction of 0..1.
void snPaintEyeFigure(QPainter& p, SnEyeball eyeball, double contraction);
// The window, in the figure's units, that holds every part the muscle moves; and the figure
// kept with another window (for tests: one too small shows).
QRectF snEyeMovingWindow();
void snPaintEyeFigureMovingIn(QPainter& p, SnEyeball eyeball, double contraction, const QRectF& window);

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
