#pragma once
// Small layout parts the biology simulator screens share: a fitted text of a given look; the
// header row of mode pills and the task pill; a column of a part over a strip at its foot whose
// height is a share of the column (a stage over its bottom bar, a picture over its table); rows
// of segment buttons that never break a label inside its button; a scroll area that keeps its
// place across a new layout; and the padded picture of a simulator's preview.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zirvel {

class FitText;

// A vertical scroll area that a screen builds anew with each layout and that keeps where the
// learner had scrolled it: `startLayout` at the start of a build (keeping the place or starting
// at the top), `wrap` makes the area, `restore` (from the screen's `built`) scrolls the new area
// to where the last one stood.
class BioKeptScroll {
public:
    void startLayout(bool keep);
    platform::ui::ScrollView* wrap(QGraphicsWidget* content, const QString& key);
    void restore();

private:
    QPointer<platform::ui::ScrollView> m_view;
    qreal m_offset = 0;  // where the area on show stands
    qreal m_kept = 0;    // where the new area is to stand
};

// The text as shown (already translated), at most `lines` lines, shrinking to `minSize`; several
// lines break at words.
FitText* bioFitText(const QString& shown, double size, int weight, quint32 colour, int lines = 1,
                    double minSize = 7, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The header of a screen with modes and tasks: the mode pills (keys "<prefix>-mode-<i>"), `gap`,
// and the task pill (key "<prefix>-task"), ink while the tasks are shown.
QGraphicsWidget* bioModeHeader(const QStringList& modes, int current,
                               std::function<void(int)> onMode, const QString& taskLabel,
                               bool tasksOn, std::function<void()> onTasks, const QString& prefix,
                               double gap = 6);

// A preview picture that fills its card, 6 inside its edges.
QGraphicsWidget* bioPreviewView(platform::ui::PainterPtr painter, const QString& key);

class BioFootColumn : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // The foot is `share` of the column's height clamped to least .. most, `gap` below the top.
    // Asked without a height, the column is `natural` high.
    BioFootColumn(QGraphicsWidget* top, QGraphicsWidget* foot, double share, double least,
                  double most, double gap = 6, double natural = 10000);
    // The foot grows past `most` to the height its content asks for at the column's width (a
    // task box whose texts take more lines in a longer language), up to `share` of the column.
    void setFootGrowsTo(double share) { m_growTo = share; }
    // The foot's height in a column of that height and width.
    double footHeight(QSizeF column) const;

protected:
    // As tall as it is given: the frame caps a body to the room it has.
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_top;
    QGraphicsWidget* m_foot;
    double m_share;
    double m_least;
    double m_most;
    double m_gap;
    double m_natural;
    double m_growTo = 0;
};

// A column of a controls panel whose parts keep the heights they ask for while the panel has
// the room. When the panel is short, the lowering parts (button rows, gaps) give up height
// together, each in proportion to what it may give, down to its least; a rest takes what is
// left, so a last button stands at the panel's foot. Asked without a height, the column is the
// sum of the asked heights.
class BioLoweringColumn : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // A part as high as it asks for at the column's width.
    void add(QGraphicsWidget* part);
    // A part `height` high that lowers to `least` in a short column.
    void addLowering(QGraphicsWidget* part, double height, double least);
    // An empty gap `height` high that lowers to `least`.
    void addGap(double height, double least);
    // The room left over, never less than nothing.
    void addRest();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    struct Part {
        QGraphicsWidget* widget = nullptr;
        double height = -1;  // below 0: as high as the widget asks for
        double least = -1;
        bool rest = false;
    };
    std::vector<double> heights(double width, double room) const;
    std::vector<Part> m_parts;
};

// Rows of segment buttons of one height. A row's segments share its width, each at least as wide
// as its label on one line, the rest of the row split evenly. When the one-line labels do not fit
// side by side, a segment whose label fits an even share keeps its width and the others share
// the rest, on the lines their labels allow; when a label still does not stand whole, each
// segment of that row takes a row of its own.
class BioSegmentRows : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioSegmentRows(std::vector<std::vector<QGraphicsWidget*>> rows, double rowHeight, double gap = 3);
    // How many rows the segments take at that width.
    int rowCountAt(double width) const;
    // Segments whose labels would break inside a word at their share take rows of their own
    // instead (the row is split in halves until each word fits), where the room below allows.
    void setKeepsWordsWhole(bool on) { m_keepsWordsWhole = on; }
    // A row whose labels all stand whole on one line at `height` is that high instead (0: every
    // row has the row height): two-line labels keep their room, one-line rows take less.
    void setOneLineHeight(double height) { m_oneLineHeight = height; }
    // A row is as tall as its tallest segment measures at its share, when that is more than the
    // row height: a name of two lines in a larger text (zoomed in) shows both.
    void setGrowsToLabels(bool on) { m_growsToLabels = on; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    // The rows as laid out at the width: each segment with its width.
    std::vector<std::vector<std::pair<QGraphicsWidget*, double>>> lines(double width) const;
    void layRow(const std::vector<QGraphicsWidget*>& row, double width,
                std::vector<std::vector<std::pair<QGraphicsWidget*, double>>>& out) const;
    double lineHeight(const std::vector<std::pair<QGraphicsWidget*, double>>& line) const;

    std::vector<std::vector<QGraphicsWidget*>> m_rows;
    double m_rowHeight;
    double m_gap;
    bool m_keepsWordsWhole = false;
    double m_oneLineHeight = 0;
    bool m_growsToLabels = false;
};

// A bottom bar: the message panel takes what the action area leaves, 6 apart; the action area's
// width follows from the bar's. Without an action area the message takes the whole bar.
class BioBarRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioBarRow(QGraphicsWidget* message, QGraphicsWidget* actions,
              std::function<double(double barWidth)> actionWidth);
    // Asked for its height at a width, the bar answers what its message needs there (at least
    // its usual 50) instead of 50: a foot that grows then gives a long hint its lines.
    void setFollowsMessage(bool on) { m_followsMessage = on; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_message;
    QGraphicsWidget* m_actions;
    std::function<double(double)> m_actionWidth;
    bool m_followsMessage = false;
};

}  // namespace zirvel
