#pragma once
// The text scale: an app-wide factor (the user's reading size) times the factors that subtrees
// set for themselves (a tablet-sized page enlarges its text). Layout code reads the factor in
// effect for its item and measures with it; a few places measure "without the text scale".
#include "platform/ui/text/text_box.h"

#include <QFont>
#include <QObject>

class QGraphicsItem;

namespace platform::ui {

class TextScale : public QObject {
    Q_OBJECT
public:
    static TextScale& instance();

    // The app-wide factor (1 by default; not positive is taken as 1).
    static double app();
    static void setApp(double factor);
    // A subtree's own factor, multiplied into everything below `item`; 1 removes it.
    static void setSubtree(QGraphicsItem* item, double factor);
    static double subtree(const QGraphicsItem* item);
    // The factor in effect for `item`: the app factor times every subtree factor from the item
    // up to its top ancestor. With no item, the app factor.
    static double at(const QGraphicsItem* item);

Q_SIGNALS:
    // The app factor or a subtree factor changed; views lay their text out again.
    void changed();
};

// The font with its size multiplied by the factor.
QFont scaledFont(const QFont& font, double factor);

// A factor limited to `max` (labels in tight badges grow only so far).
double clampTextScale(double factor, double max);
constexpr double kWithoutTextScale = 1.0;

// Measuring with a factor: the style's size is multiplied by it, nothing else.
TextStyle scaledStyle(const TextStyle& style, double textScale);
// Width of the text on one line, never wrapped.
double singleLineWidth(const QString& text, const TextStyle& style, double textScale);
// Lines the text takes at `width`.
int lineCount(const QString& text, const TextStyle& style, double width, double textScale);
// Whether the text keeps within `maxLines` lines at `width` with the style at font size `size`.
bool fitsInLines(const QString& text, const TextStyle& style, double size, double width,
                 int maxLines, double textScale);

}  // namespace platform::ui
