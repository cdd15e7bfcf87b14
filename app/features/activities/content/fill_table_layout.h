#pragma once
// The sizes of a fill-the-slots table: the row label column (widened until the labels fit in two
// lines), the data columns, the header line and one common row height, from the area and from
// texts measured at the smallest size the grid's texts shrink to.
#include "app/features/activities/content/fill_slots_def.h"

#include <QHash>

namespace zirvel::biokit {

enum class FillTableText { Heading, RowLabel, Cell, Chip };

// Measures translated texts at size 13 (times the app's text scale); keeps every answer for the
// next rebuild, keyed by text, style, width, line limit and text scale.
class FillTextMeasure {
public:
    // Height of the text at `width` (at least 10) with at most `maxLines` lines (0: no limit).
    double need(const QString& text, FillTableText style, double width, int maxLines = 0);
    // Lines the text takes at `width`; 99 when one of its words alone is wider.
    int lines(const QString& text, FillTableText style, double width);
    int layouts() const { return m_layouts; }

private:
    struct Measured {
        double height;
        int lines;
    };
    Measured measure(const QString& text, FillTableText style, double width, int maxLines);
    double wordWidth(const QString& word, FillTableText style);

    QHash<QString, Measured> m_cache;
    QHash<QString, double> m_words;
    int m_layouts = 0;
};

struct FillTableMetrics {
    int cols = 1;
    double gap = 6;
    double labelWidth = 0;
    double labelCap = 0;
    int labelLines = 2;
    double dataWidth = 0;
    double chipNeed = 0;
    double contentNeed = 0;
    double headerHeight = 0;
    double rowHeight = 0;
};

FillTableMetrics fillTableMetrics(const FillSlotsDef& def, double width, double height, bool wide,
                                  FillTextMeasure& measure);

// The heading colour of column `column`: the content's colour when it gives one, else the
// palette, whose first colour serves both the label and the first data column.
QColor fillHeaderColor(const FillSlotsDef& def, int column);

}  // namespace zirvel::biokit
