#pragma once
// The parts of the hormones screen that follow a run as it goes: the adrenaline effects list of
// the nerve-versus-hormone controls, the comparison card under its timeline, and the hormone
// table of the target-organs stage. Each row is a reading tap; each part registers how it renews
// itself in place (through `keep`), so a running frame changes colours and texts without laying
// the screen out again.
#include "app/features/simulators/sims/hormones/model/hm_controller.h"

#include "platform/ui/layout/layout_box.h"

#include <QColor>
#include <QGraphicsWidget>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsObject;

namespace zirvel {

class FitText;

// A row box that places its parts itself: a filled, bordered rounded box with an optional round
// mark or hormone shape before its text and an optional enlarge icon after it. Its texts never
// ask the screen for a new layout: the box is as large as its row.
class HmRowBox : public QGraphicsWidget {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor border;
        double borderWidth = 1.2;
        std::optional<bool> dot;  // a leading round mark, filled or hollow
        QString text;
        quint32 textColour = 0xFF2A1F1D;
        int weight = 800;
        bool operator==(const Look&) const = default;
    };
    HmRowBox(FitText* text, std::optional<hormones::HmHormone> shape, double shapeSize, bool enlarge,
             QGraphicsItem* parent = nullptr);
    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    FitText* text() const { return m_text; }

    void setGeometry(const QRectF& rect) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    void place();
    QRectF markBox() const;

    FitText* m_text;
    QGraphicsWidget* m_icon = nullptr;
    std::optional<hormones::HmHormone> m_shape;
    double m_shapeSize;
    Look m_look;
};

// The column widths the lines of one comparison share: each column starts at its share of the
// width and grows to the least width at which its widest word stands whole (at its least type
// size), taking the room from columns that have more than they need. `texts[c]` are the texts
// column c will ever show, measured in the lines' own text scale.
class HmCompareColumns {
public:
    HmCompareColumns(std::vector<double> shares, double padding);
    void addText(int column, const FitText* text);
    // The widths of the columns for a line `total` wide; they add up to `total`.
    std::vector<double> widths(double total) const;

private:
    std::vector<double> m_shares;
    double m_padding;
    std::vector<std::vector<const FitText*>> m_texts;
    mutable std::vector<double> m_needs;
    mutable double m_total = -1;
    mutable std::vector<double> m_widths;
};

// One line of the comparison: three cells side by side in the columns' widths, with a faint rule
// over it unless it is the header. Stacked (a label height above 0), the label takes a line of
// that height across the top and the two values share the rest in their columns.
class HmCompareLine : public QGraphicsWidget {
    Q_OBJECT
public:
    HmCompareLine(std::vector<FitText*> cells, std::shared_ptr<const HmCompareColumns> columns, bool rule,
                  double labelHeight = 0, QGraphicsItem* parent = nullptr);
    FitText* cell(int i) const { return m_cells[size_t(i)]; }

    void setGeometry(const QRectF& rect) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    std::vector<FitText*> m_cells;
    std::shared_ptr<const HmCompareColumns> m_columns;
    bool m_rule;
    double m_labelHeight;
};

// Two parts side by side with `spacing` between: the right one takes its share of the width, or
// more where `rightLeast` asks for it, as long as the left keeps `leftShareLeast` of the width.
class HmSplitRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HmSplitRow(QGraphicsWidget* left, QGraphicsWidget* right, double rightShare, double leftShareLeast, double spacing,
               std::function<double()> rightLeast);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_left;
    QGraphicsWidget* m_right;
    double m_rightShare;
    double m_leftShareLeast;
    double m_spacing;
    std::function<double()> m_rightLeast;
    mutable std::optional<double> m_least;
};

// How a part asks to be renewed on every frame or change.
using HmKeep = std::function<void(QObject* part, std::function<void()> renew)>;

// A card with a section title over its content (no title: the content alone); `trailing` stands
// at the title's right, or alone at the card's top right without a title.
QGraphicsWidget* hmTitledCard(QGraphicsWidget* child, const QString& title, const QString& key = {},
                              QGraphicsWidget* trailing = nullptr);

// The seven effects of adrenaline in their list order, keyed "hm-eff-<i>"; each lights up as the
// run's body time passes its arrival. `owner` keeps an open reading page across layouts.
QGraphicsWidget* hmEffectList(const hormones::HmController& c, bool compact, const HmKeep& keep,
                              QGraphicsObject* owner);
// The nerve against the hormone, keyed "hm-compare"; rows "hm-cmp-<i>" open their reading page.
// A compact card keeps the three rows that tell the signals apart most (speed, reach and how
// long each acts), each with its label over the two values.
QGraphicsWidget* hmCompareCard(const hormones::HmController& c, bool compact, const HmKeep& keep,
                               QGraphicsObject* owner);
// The eight hormones with their glands, keyed "hm-row-<i>": a released hormone shows its
// targets, the others "→ ?"; a tap opens the row's reading page.
// The least width of the table's card at which no row, with its targets
// known, breaks a word.
double hmTableCardWholeWidth(const QGraphicsWidget* table);
QGraphicsWidget* hmHormoneTable(const hormones::HmController& c, bool compact, const HmKeep& keep,
                                QGraphicsObject* owner);

}  // namespace zirvel
