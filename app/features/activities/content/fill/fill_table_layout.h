#pragma once
// The sizes of a fill-the-slots table: the row label column (widened until the labels fit in two
// lines), the data columns, the header line and one common row height, from the area and from
// texts measured at the smallest size the grid's texts shrink to.
#include "app/features/activities/content/fill/fill_slots_def.h"
#include "platform/ui/layout/layout_box.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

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

// The table's cells, built once for the game's state, laid out at any width by the sizes of
// fillTableMetrics: measuring it at another width is arithmetic on cached text measures, so the
// viewport's layouts at up to three widths build nothing. At least `areaHeight` tall when narrow,
// its rows centred in it.
class FillTableBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    FillTableBox(FillSlotsDef def, bool wide, std::shared_ptr<FillTextMeasure> measure,
                 double areaHeight, QGraphicsItem* parent = nullptr);
    // Cells by column; a null cell stays empty. The header row is shown when any heading is given.
    void setCells(std::vector<QGraphicsWidget*> header,
                  std::vector<std::vector<QGraphicsWidget*>> rows);
    void setAreaHeight(double height);
    // Called with the sizes of each layout before the cells are placed.
    void setOnArrange(std::function<void(const FillTableMetrics&)> onArrange);
    double areaHeight() const { return m_areaHeight; }
    FillTableMetrics metricsAt(double width) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double rowsHeight(const FillTableMetrics& m) const;

    struct Sized {
        double width;
        double height;
        double textScale;
        FillTableMetrics metrics;
    };
    FillSlotsDef m_def;
    bool m_wide;
    std::shared_ptr<FillTextMeasure> m_measure;
    double m_areaHeight;
    std::vector<QGraphicsWidget*> m_header;
    std::vector<std::vector<QGraphicsWidget*>> m_rows;
    std::function<void(const FillTableMetrics&)> m_onArrange;
    // The last few widths asked: the viewport measures at up to three and arranges at one.
    mutable std::vector<Sized> m_sized;
};

}  // namespace zirvel::biokit
