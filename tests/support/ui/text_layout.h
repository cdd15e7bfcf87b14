#pragma once
// Whether a learner can read what a view shows: every drawn text whole (no ellipsis it did not
// ask for, its painted lines inside what clips it and inside its parent, no word broken across
// two lines), apart from the other texts, not partly covered by a part drawn after it, inside the
// window and large enough to read; every scroll area able to bring its first and last child into
// view, and showing that it scrolls. Works on any view of a scene: the whole app's window or a
// single screen's.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QGraphicsItem;
class QGraphicsView;

namespace test_support {

// The view read, where it is (a fault names it: route, language, window size and zoom) and how
// to let it run for some milliseconds while a scroll area moves and builds what comes into view.
struct LayoutView {
    QGraphicsView* view = nullptr;
    std::function<QString()> place;
    std::function<void(int ms)> run;
    // Also a fitted text whose lines, at the size it chose, are taller than its box: it shows
    // only the lines the box holds and says nothing of it.
    bool linesCut = false;
    // Also a text that shows only its leading words and an ellipsis because the rest did not
    // fit (a bar's or a card's text whose whole words are on the page it opens).
    bool wordsCut = false;
    // Also a scroll area that hides part of its content at rest with nothing that says so: no
    // scroll bar shown and no faded edge.
    bool scrollCue = false;
    // The smallest font a learner is asked to read, in device pixels: below it a word on a
    // school laptop's panel needs a squint (its small letters stand under 5 px high).
    double minTextPx = 9.0;
    // Also a word a line break cuts in two where the text has no place to break it.
    bool brokenWords = true;
    // Also a text a part drawn after it covers in part where it lies (a bubble over a line's end).
    bool partlyCovered = true;
};

// The text the item draws (a label, wrapped text, a field or its hint, a notice), or "".
QString drawnText(const QGraphicsItem* item);

// The lines a text item paints in the view, top to bottom (its text runs grouped by baseline, a
// shadow under the same words left out); empty for a text drawn turned.
QStringList paintedTextLines(const QGraphicsView* view, QGraphicsItem* item);

// The item's box in view pixels: a widget's own rectangle (without what it paints around it),
// else its bounding rectangle.
QRectF rectInView(const QGraphicsView* view, const QGraphicsItem* item);

// The faults of the texts drawn now, one line each. `checked` (optional) counts the texts a
// learner sees: drawn, in the window, not scrolled away and not under a sheet or page.
QStringList textLayoutFaults(const LayoutView& host, int* checked = nullptr);

// Scrolls every scroll area shown now to its end and back to where it was, running the view
// between steps, and checks the texts at each end: the faults found there and of areas whose
// content runs past what scrolling reaches. `scrolled` (optional) counts the areas moved.
QStringList scrollLayoutFaults(const LayoutView& host, int* scrolled = nullptr);

}  // namespace test_support
