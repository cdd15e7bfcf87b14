#pragma once
// The layout check (support/ui/text_layout.h) read on the whole app's window: a fault names the
// place (route, language, window size and zoom) and the text.
#include "support/ui/text_layout.h"

#include <QString>
#include <QStringList>

class QGraphicsItem;

namespace zirvel::journey {

class JourneyApp;

using ::test_support::drawnText;
// The text the item named `key` draws, or "" when none is shown.
QString shownText(const JourneyApp& app, const QString& key);

// "/route · de · 854×480 ×1.07": where the app is now.
QString layoutPlace(const JourneyApp& app);

// What the check asks of a page beyond the texts' own faults. The journeys and the sweeps hold
// every rule; a fault still open in a simulator or fun lab is on the shared open list
// (support/ui/open_layout_faults.h), printed instead of failing.
struct LayoutRules {
    // A fitted text whose box hides one of its lines is a fault.
    bool linesCut = true;
    // A scroll area that hides part of its content with no sign that it scrolls is a fault.
    bool scrollCue = true;
    // Texts under this size (device pixels), words broken across lines («Homogeneou/s»), texts
    // partly under a part drawn after them.
    double minTextPx = 9.0;
    bool brokenWords = true;
    bool partlyCovered = true;
};

// The faults of the texts drawn now, one line each. `checked` (optional) counts the texts a
// learner sees: drawn, in the window, not scrolled away and not under a sheet or page.
QStringList textLayoutFaults(const JourneyApp& app, int* checked = nullptr, const LayoutRules& rules = {});

// Scrolls every scroll area shown now to its end and back to where it was, running the app
// between steps, and checks the texts at each end: the faults found there and of areas whose
// content runs past what scrolling reaches. `scrolled` (optional) counts the areas moved.
QStringList scrollLayoutFaults(JourneyApp& app, int* scrolled = nullptr, const LayoutRules& rules = {});

// For a journey step: fails the test for every fault of the texts shown now (with `scroll`,
// also of every list scrolled to its end and back), naming the step; whether there was none.
bool expectReadable(JourneyApp& app, const QString& step = {}, bool scroll = false);

}  // namespace zirvel::journey
