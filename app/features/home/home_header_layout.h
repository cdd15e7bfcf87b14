#pragma once
// What the home header shows for the width its left area gets, and the sizing rules of its pill
// buttons. Pure, so the thresholds can be checked without painting.
#include <QString>

namespace zirvel {

struct HomeHeaderLayout {
    bool subjectButton = false;
    bool subjectIconOnly = false;
    bool languageButton = false;
    bool languageCompact = true;
    bool searchPill = false;
    bool operator==(const HomeHeaderLayout&) const = default;
};

// `width` is the left area's width; `subjectNatural` the subject button's natural width (used
// only with several subjects).
HomeHeaderLayout homeHeaderLayout(double width, double scale, bool multiSubject,
                                  double subjectNatural);

// At most 30 % of the window, but that cap never goes below 120.
double headerButtonMaxWidth(double windowWidth);
// Short labels are spaced out; longer ones are kept tight so they need less shrinking.
double headerLetterSpacing(const QString& source);

}  // namespace zirvel
