#pragma once
// How simulator texts are fitted into small boxes: which texts read as sentences, and the size
// and cut of a text at a box, for the readable texts (which keep room for an enlarge icon) and
// the bar texts (which cut at words and may show nothing rather than too few words).
#include "platform/ui/text/text_box.h"

#include <QString>
#include <optional>

namespace zirvel {

// Four or more words of two letters or more, or three ending in ".", "!" or "?", and not all
// capitals.
bool simIsSentence(const QString& text);
// Without a trailing run of separators (white space , : ; — – - · → = +).
QString simTrimTail(const QString& text);
// Compact simulator layouts below 700 logical pixels of window width.
bool simCompactWidth(double windowWidth);

struct SimTextFit {
    QString shown;     // the string shown (the whole text, or a cut of it)
    double size = 14;  // font size, before the text scale
    bool cut = false;  // shown differs from the whole text
};

struct SimFitBox {
    double maxWidth = platform::ui::kUnbounded;
    double maxHeight = platform::ui::kUnbounded;
    double textScale = 1.0;
};

// A readable text: the style's size (14 when not positive) when it fits with the enlarge icon's
// room after it; else the largest size down to minFontSize (eight halvings); else the longest
// run of whole words that fits at minFontSize. maxLines 0 is no limit.
SimTextFit fitReadableText(const QString& text, const platform::ui::TextStyle& style, int maxLines,
                           std::optional<double> minFontSize, const SimFitBox& box);
// Width and height of the room the enlarge icon keeps after a text at font size `shownSize`
// (text scale included).
QSizeF simIconRoom(double shownSize);

// A bar text: as above without icon room; a cut keeps the first words split at single spaces,
// followed by an ellipsis, and shows "" when fewer than minWords fit.
SimTextFit fitBarText(const QString& text, const platform::ui::TextStyle& style, int maxLines,
                      double minFontSize, int minWords, const SimFitBox& box);

}  // namespace zirvel
