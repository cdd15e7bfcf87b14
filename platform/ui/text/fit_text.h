#pragma once
// The font size at which a text fits a box: the largest size up to the style's size, and not
// below a minimum, at which the text keeps within a number of lines and the box's height.
// Results are cached, since labels are measured again on every layout.
#include "platform/ui/text/text_box.h"

namespace platform::ui {

struct FitRequest {
    QString text;
    TextStyle style; // style.size is the largest size tried (14 when not positive)
    double maxWidth = kUnbounded;
    double maxHeight = kUnbounded;
    int maxLines = 1;
    double minFontSize = 8;
    // Every word must fit the width on one line (words split at white space, and after each
    // hyphen with breakAfterHyphen), so no word is ever broken inside.
    bool wholeWords = false;
    bool breakAfterHyphen = false;
    double textScale = 1.0; // the ambient text scaling, applied to every size tried
};

// Does the text fit at `size` (before textScale)?
bool textFits(const FitRequest& request, double size);

// With wholeWords: whether every word keeps to the width on one line at `size` (before
// textScale). At the least size a word may not, and the text then breaks inside it; a caller
// that can give the text more room (another row) asks this. True without wholeWords.
bool wordsStandWhole(const FitRequest& request, double size);

// The chosen size: style.size when it fits (or when the width is unbounded); otherwise eight
// bisection steps between minFontSize and style.size, keeping the largest midpoint that fits,
// minFontSize when none does. At most nine measurements per request, none on a cache hit.
double fitFontSize(const FitRequest& request);

int fitCacheSize();
void clearFitCache();
// How many times a text has been laid out to test a size, since the process started.
int fitMeasurementCount();

} // namespace platform::ui
