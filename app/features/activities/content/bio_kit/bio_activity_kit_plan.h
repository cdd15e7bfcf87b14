#pragma once
// How the answer chips of a tray are packed: rows, font size, row height, insets and the width
// of each distinct label, chosen so the tray fits its box. The search prefers fewer rows, then a
// larger font, then the wider width cap, and stops at the first fit; when nothing fits, the
// chips are spread over the rows and the tray scrolls sideways.
#include "app/core/theme/app_theme.h"

#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <vector>

namespace zirvel::biokit {

// The chrome of the tray panel: 10 inset + 2.5 border on each side, 8 + 2.5 above and below.
constexpr double kTrayChromeX = 25;
constexpr double kTrayChromeY = 21;
constexpr double kRowGap = 6;
constexpr double kChipGap = 8;

// A label laid out on at most two lines at a font size and width: the widest line, the height
// of the kept lines and whether it needed more than two lines.
struct ChipTextSize {
    double width = 0;
    double height = 0;
    bool exceeded = false;
};
using ChipMeasure =
    std::function<ChipTextSize(const QString& label, double fontSize, double layoutWidth)>;

// Measures the translated label in the chip style at the text scaling; results are kept per
// (text, size, width, scaling), so a layout that plans again measures nothing new.
ChipMeasure chipTextMeasure(double textScale);
// Layouts done by chipTextMeasure since the process started.
int chipMeasureCount();

using ChipRows = std::vector<std::vector<int>>;

struct BioChipPlan {
    double fontSize = 15;
    double rowHeight = 52;
    double chipInset = 16;
    bool overflow = false;
    bool wide = true;
    double maxWidth = 0;
    double maxHeight = 0;
    ChipRows rows;
    QHash<QString, double> widths;

    static BioChipPlan compute(const QStringList& labels, bool wide, const ChipMeasure& measure,
                               double maxHeight, double maxWidth);
    static double reserveHeight(bool wide, double maxHeight);
    // The tray height for an arrangement (at least one row).
    static double heightOf(const BioChipPlan& plan, const ChipRows& rows);
    // The chip text style at a size.
    static TextStyle style(double size);

    double trayHeight() const { return heightOf(*this, rows); }
    double widthOf(const QString& label) const { return widths.value(label, 80); }

    // The arrangement of the chips still visible: this plan's rows filtered, or a new plan for
    // the rest when that needs fewer rows (or when this plan overflowed).
    struct PlacedChips place(const QStringList& labels, const std::function<bool(int)>& visible,
                             const ChipMeasure& measure) const;
};

struct PlacedChips {
    BioChipPlan plan;
    ChipRows rows;
};

// Rows of a plan made for a subset mapped back to indices of the full list.
ChipRows mapRows(const ChipRows& rows, const std::vector<int>& indices);

}  // namespace zirvel::biokit
