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
};

} // namespace platform::ui
