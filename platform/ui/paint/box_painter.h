#pragma once
// A decorated box as cards, stickers and chips are drawn: shadows, a fill and a border inside
// the box's edge, all with one corner radius. The border is filled as a ring rather than
// stroked (a translucent stroke makes Qt build and fill a stroke outline every frame). Boxes
// drawn without rotation are cached as sprites, since antialiased path filling costs far more
// than a blit: a screen of cards and chips repaints from its sprites.
#include "platform/ui/paint/shadow.h"

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;
class QPainterPath;

namespace platform::ui {

struct BoxStyle {
    QColor fill = Qt::transparent;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
    double radius = 0;
    QList<BoxShadow> shadows; // painted first, in order
    // A dashed border (dash and gap lengths above zero): round-ended dashes stroked along the
    // outline inset by half the border width, with the same corner radius.
    double borderDash = 0;
    double borderGap = 0;
    bool operator==(const BoxStyle&) const = default;
};

void paintBox(QPainter* painter, const QRectF& rect, const BoxStyle& style);

// The border ring of a box: the rounded rectangle less the one inset by `width` (odd-even).
QPainterPath borderRing(const QRectF& rect, double radius, double width);

class BoxCache {
public:
    static int size();
    static void clear();
    // Sprites rendered since the last clear.
    static int renderCount();
    // The zoom the view draws the scene at. Upright boxes drawn at it (times the device's pixel
    // ratio) get sprites of exactly that scale, as boxes at zoom steps of 1/8 do; other free
    // scales (a swelling press) are resampled from sprites in quarter steps.
    static void setViewZoom(double zoom);
    // Large upright boxes are drawn in pieces (corners and edges from a smaller box's sprite, the
    // inside filled); off, they come from one sprite of their own, as small boxes do. For tests.
    static void setPiecesForTests(bool on);
};

} // namespace platform::ui
