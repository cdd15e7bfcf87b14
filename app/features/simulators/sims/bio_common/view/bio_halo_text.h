#pragma once
// Labels that stand on a busy picture (a node name over the steppe, a count beside an arrow):
// the text over a light outline with round joins, so every letter keeps a soft clear edge.
// Lines break only at plain spaces: a no-break space (U+00A0) or a word joiner (U+2060) holds
// its neighbours together, so "1 000" or a unit stays on one line with its number.
#include "platform/ui/text/text_box.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace zirvel {

struct BioHaloLayout {
    QStringList lines;
    double size = 0;     // the font size the lines fit at
    bool whole = true;   // false when even at the smallest size a word is cut or a line is left out
};

// The text's lines at the largest size from `style.size` down to `minSize` (in steps of 0.25)
// that fits `width` in at most `maxLines` lines; explicit "\n" break too.
BioHaloLayout bioHaloLayout(const QString& text, const platform::ui::TextStyle& style,
                            double width, int maxLines, double minSize);

// Draws the laid-out lines in `box` (aligned by `align`), each over a halo `haloWidth` wide.
void bioPaintHaloText(QPainter& p, const QRectF& box, const BioHaloLayout& layout,
                      const platform::ui::TextStyle& style, const QColor& fill,
                      const QColor& halo = QColor(0xFF, 0xFD, 0xF8), double haloWidth = 2.4,
                      Qt::Alignment align = Qt::AlignCenter);

}  // namespace zirvel
