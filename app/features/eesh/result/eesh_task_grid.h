#pragma once
// The per-task grid of a graded paper (one coloured cell per task, choice tasks ten to a line,
// open tasks four, the counts line above and the legend below) and the per-chapter list of
// percent bars.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/result/eesh_breakdown.h"
#include "platform/ui/layout/layout_box.h"

#include <QRgb>
#include <functional>
#include <span>
#include <vector>

namespace zirvel {

class EeshKeyView;
class FitText;

struct EeshStatusLook {
    QRgb fill = 0;
    QRgb border = 0;  // 0: none
    QRgb text = 0;
};
EeshStatusLook eeshStatusLook(EeshTaskStatus status);

// The text of a cell: the number, and for an open task " · earned/max".
QString eeshGridCellText(const EeshTask& task, const EeshTaskResult* result);

// The legend: a swatch and label for each status, then the tap hint when asked.
QGraphicsWidget* makeEeshGridLegend(bool hint);

class EeshTaskGrid : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `heading`: shown above the counts (owned), else "Даалгавар бүрээр".
    EeshTaskGrid(const EeshAttempt& attempt, std::function<void(const EeshTask&)> onTap, bool allowHint,
                 QGraphicsWidget* heading = nullptr, QGraphicsItem* parent = nullptr);
    // The cells in paper order of choice tasks, then open tasks.
    const std::vector<EeshKeyView*>& cells() const { return m_cells; }
    bool hintShown() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Area;
    QGraphicsWidget* m_heading;
    FitText* m_counts;
    Area* m_area;
    QGraphicsWidget* m_scroll;
    std::vector<EeshKeyView*> m_cells;
};

// The chapters with their percent bars, weakest first; a tap opens the chapter's group.
// `width`: the width it gets (the name column is 0.38 of it within 110..200).
QGraphicsWidget* makeEeshChapters(const std::vector<EeshChapterScore>& chapters, std::span<const Group> groups,
                                  double width, std::function<void(const QString&)> onChapter,
                                  QGraphicsWidget* heading = nullptr);

// "/group/<slug>" of the chapter's group, else "/groups".
QString eeshChapterLocation(const QString& chapter, std::span<const Group> groups);

}  // namespace zirvel
