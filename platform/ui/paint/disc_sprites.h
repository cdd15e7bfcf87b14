#pragma once
// Small round marks drawn frame after frame at places that move: dots running along a pipe,
// rising bubbles, falling drops, tumbling balls. Qt fills and strokes each smooth-edged circle
// anew, flattening its curves every time, which for a few dozen of them costs more than the rest
// of a frame. Here each look (radius, fill, outline, device scale) is drawn once over transparent
// for each eighth of a device pixel its centre may fall on, and blitted on whole pixels. A centre
// moves by at most a sixteenth of a pixel, so only edge pixels differ from the shapes', by a few
// levels. A recording device, a turned or sheared view, or a clip of another shape than one
// rectangle gets the shapes themselves.
#include <QColor>
#include <QPointF>

class QPainter;

namespace platform::ui {

struct DiscLook {
    double radius = 0;
    QColor fill = Qt::transparent;     // transparent: not filled
    QColor outline = Qt::transparent;  // transparent: no outline
    double outlineWidth = 0;           // of the outline pen (flat pen, as QPen(colour, width))
};

// Draws the disc at `centre` (painter coordinates) as
// `setPen(QPen(outline, width)); setBrush(fill); drawEllipse(centre, radius, radius)` would.
// The painter's pen and brush are left as they were.
void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look);

// The same disc fading: drawn as it would be with the alpha of its fill and of its outline each
// scaled by `opacity` (0 … 1). A bubble that fades as it rises keeps the sprites of its look
// and blits them at its opacity (the fill, then the outline over it, as the shape is drawn)
// instead of needing a sprite for every step of its fade.
void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look, double opacity);

class DiscSprites {
public:
    static int size();
    static void clear();
    // Sprites rendered since the last clear: a frame that renders none reused them all.
    static int renderCount();
};

}  // namespace platform::ui
