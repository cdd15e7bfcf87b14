#pragma once
// While the window is being resized, pictures whose shape follows their exact size (a lumpy snow
// cap along a card, the drift along the page) are drawn from their last picture stretched by the
// few pixels the size moved, instead of being built again at every step of the drag; once the
// size has held still for a moment, the items that did so repaint exactly.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <functional>

class QGraphicsObject;
class QPainter;

namespace platform::ui {

class ResizeSettle {
public:
    // The window changed size: stretching may stand in for a rebuild until it settles.
    static void resized();
    // Whether a picture made for `made` may stand for `now`: a resize is under way and each side
    // moved by at most a few pixels (3 % of the side, at least 4).
    static bool mayStretch(QSizeF made, QSizeF now);
    // Repaints `item` once the resize has settled (at once if none is under way).
    static void repaintWhenSettled(QGraphicsObject* item);
    // Whether a resize is under way.
    static bool resizing();
    // Ends the resize now, repainting what waits for it.
    static void settle();
    // Repaints the whole window once the resize has settled (at once if none is under way): for
    // a stand-in drawn where no item is at hand (a card's shadow).
    static void repaintWindowWhenSettled();
    // How the window is repainted whole; the engine sets it.
    static void setWindowRepaint(std::function<void()> repaint);
};

// A drawing made for one size, kept as a picture at the device scale it is shown at (exactly
// that scale when upright, else in steps of 1/8), and made again for a new size or scale; while
// the window is being resized, a size a few pixels off is drawn from the picture stretched along
// its width (its height is kept: a band of snow keeps its depth), as is the picture of a scale
// a few hundredths off (the view's zoom follows the window's size).
class SizedPicture {
public:
    // Draws the picture for `size` with its origin at `offset`. `reach` gives the area (from the
    // origin) the drawing covers for a size, `draw` draws it (origin at 0, 0); both are called
    // only when the picture is made. True when a stretched stand-in was drawn: the owner should
    // repaint once the resize settles (`ResizeSettle::repaintWhenSettled`).
    bool paint(QPainter& painter, QPointF offset, QSizeF size,
               const std::function<QRectF(QSizeF)>& reach,
               const std::function<void(QPainter&, QSizeF)>& draw);
    void clear() { m_image = QImage(); }
    // Keeps the picture on the device's pixels as drawn, for a drawing that stays put: made again
    // when its place within a pixel moves, and blitted one to one. Otherwise a picture drawn at
    // a place within a pixel other than where it was made is resampled there.
    void setPixelExact(bool exact) { m_pixelExact = exact; }
    // What the picture shows changed in a way its size does not say (a deeper band): it is made
    // again at the next paint, or after the resize if one is under way (standing in till then).
    void invalidate() { m_stale = true; }
    // Pictures made so far, for tests.
    int builds() const { return m_builds; }

private:
    QImage m_image;
    QSizeF m_size;
    QRectF m_rect;
    double m_scale = 0;
    int m_builds = 0;
    QPointF m_phase;  // where within a device pixel the picture's corner was made to fall
    bool m_stale = false;
    bool m_pixelExact = false;
};

}  // namespace platform::ui
