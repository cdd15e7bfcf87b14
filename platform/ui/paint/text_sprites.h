#pragma once
// Short labels drawn frame after frame at places that move: the signs on a lattice's ions, the
// symbols on wobbling atoms. Qt shapes a string anew on every drawText and every width asked of
// it, which for a few dozen labels costs more than their glyphs. Here each label (text, font,
// colour, device scale) is shaped once and drawn once over transparent for each place within a
// device pixel the raster engine tells apart (a quarter across for one glyph, a 64th for more;
// whole pixels down), then blitted on whole pixels, as the disc sprites are: the same pixels as
// the text drawn there. A recording device, a turned or sheared view, a translucent painter or a
// clip of another shape than one rectangle gets the text itself.
#include <QColor>
#include <QPointF>

class QFont;
class QPainter;
class QString;

namespace platform::ui {

// Draws `text` in `font` and `colour` with the middle of its line box at `centre` (painter
// coordinates): as drawText at (centre.x - advance / 2, centre.y - height / 2 + ascent) would.
// The painter's pen and font are left as they were.
void paintCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                      QColor colour);

class TextSprites {
public:
    static int size();
    static void clear();
    // Sprites rendered since the last clear: a frame that renders none reused them all.
    static int renderCount();
};

}  // namespace platform::ui
