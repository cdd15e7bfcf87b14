#pragma once
// What the glossary list shows: the rows of a filter result, with a letter header before each
// new letter while no query is typed, and the reveal of a term's row in that list.
#include "app/data/glossary/glossary_search.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// "1 234 567": a plain space before every group of three digits counted from the right.
QString formatGlossaryCount(qint64 n);
// The chip text of a biology group: its number and its short name, translated.
QString glossaryGroupChipText(const glossary::GlossaryGroup& group);

struct GlossaryItem {
    QString letter;                   // a letter header when set
    glossary::GlossaryHit hit;        // else a row
    bool isHeader() const { return !letter.isEmpty(); }
};
std::vector<GlossaryItem> glossaryItems(const glossary::GlossaryResult& result, bool hasQuery);
// Position of the term's row, or none.
std::optional<int> glossaryItemIndex(const std::vector<GlossaryItem>& items, const QString& id);

// One step of bringing a row of a lazily built list into view. The list builds only the rows
// near the viewport; the target's offset is estimated from the built ones and narrowed between
// steps, at most `maxSteps` jumps.
struct GlossaryReveal {
    int target = 0;
    int itemCount = 0;
    int steps = 0;
    double lo = 0;
    double hi = 1e300;
    static constexpr int maxSteps = 24;

    struct View {
        double offset = 0;
        double viewport = 0;
        double maxOffset = 0;
        int firstBuilt = -1;  // -1: nothing built
        int lastBuilt = -1;
    };
    // The offset to jump to next, or none when the reveal stops (the row is built, too many
    // jumps, or the target lies between built rows, which should not happen).
    std::optional<double> next(const View& view);
};

}  // namespace zirvel
