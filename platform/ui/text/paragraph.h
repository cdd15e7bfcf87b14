#pragma once
// What a laid-out text item tells about itself to code that walks the item tree looking for
// text (the tap that opens a small text enlarged): its shown text, its font size in its own
// units and whether its line limit cut it.
#include <QString>

namespace platform::ui {

class Paragraph {
public:
    virtual ~Paragraph() = default;
    // The plain text as shown (without ellipsis).
    virtual QString paragraphText() const = 0;
    // The smallest font size of the text in the item's own units, text scale included.
    virtual double paragraphFontPx() const = 0;
    // The text needed more lines than its limit at its current size and width.
    virtual bool paragraphExceeded() const = 0;
    // The text shows only its leading words, ending in an ellipsis, because the rest did not fit
    // (the whole text is to be read elsewhere, e.g. on a page it opens).
    virtual bool paragraphShortened() const { return false; }
};

}  // namespace platform::ui
