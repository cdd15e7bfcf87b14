#pragma once
// The sizes a layout asked a box about since what it shows last changed, with the box's answers:
// a box whose content is renewed in place (a counter's text, a sentence renewed every year) lays
// the page out as before when every answer still holds. A side the layout gave is the answer for
// that side whatever the content (LayoutBox::sizeHint), so only the sides the box chose itself
// are compared.
#include <QSizeF>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform::ui {

using AskedSizeList = std::vector<std::pair<QSizeF, QSizeF>>;
inline constexpr std::size_t kAskedSizesKept = 8;

// Keeps the newest answer for a size asked again; beyond kAskedSizesKept sizes `more` is set and
// no answer is taken to hold any more.
inline void recordAskedSize(AskedSizeList& asked, bool& more, QSizeF constraint, QSizeF answer)
{
    const auto at = std::find_if(asked.begin(), asked.end(), [&](const std::pair<QSizeF, QSizeF>& a) {
        return a.first.width() == constraint.width() && a.first.height() == constraint.height();
    });
    if (at != asked.end())
        at->second = answer;
    else if (asked.size() < kAskedSizesKept)
        asked.emplace_back(constraint, answer);
    else
        more = true;
}

// Whether `measure` (the box's answer now) gives every recorded answer again.
template <class Measure>
bool askedSizesHold(const AskedSizeList& asked, bool more, const Measure& measure)
{
    if (asked.empty() || more)
        return false;
    return std::all_of(asked.begin(), asked.end(), [&](const std::pair<QSizeF, QSizeF>& a) {
        const QSizeF now = measure(a.first);
        return (a.first.width() >= 0 || now.width() == a.second.width()) &&
               (a.first.height() >= 0 || now.height() == a.second.height());
    });
}

}  // namespace platform::ui
