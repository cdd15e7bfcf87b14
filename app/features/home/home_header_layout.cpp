#include "app/features/home/home_header_layout.h"

#include <algorithm>

namespace zirvel {

HomeHeaderLayout homeHeaderLayout(double width, double scale, bool multiSubject,
                                  double subjectNatural)
{
    HomeHeaderLayout out;
    if (multiSubject) {
        const double n = subjectNatural;
        out.subjectButton = true;
        out.subjectIconOnly = width < n + 110 * scale;
        out.languageButton = width >= n + 178 * scale;
        out.languageCompact = true;
        const double taken = out.subjectIconOnly ? 62 * scale + 6 : n;
        out.searchPill = width >= taken + 54 * scale + 6;
        return out;
    }
    out.languageButton = width >= 120 * scale;
    out.languageCompact = width < 300 * scale;
    out.searchPill = true;
    return out;
}

double headerButtonMaxWidth(double windowWidth)
{
    return std::max(120.0, 0.3 * windowWidth);
}

double headerLetterSpacing(const QString& source)
{
    return source.size() <= 12 ? 1.4 : 0.6;
}

}  // namespace zirvel
