#pragma once
// Small layout parts the biology simulator screens share: a fitted text of a given look, and a
// column of a part over a strip at its foot whose height is a share of the column (a stage over
// its bottom bar, a picture over its table).
#include "platform/ui/layout/layout_box.h"

#include <QString>
#include <functional>

namespace zirvel {

class FitText;

// The text as shown (already translated), at most `lines` lines, shrinking to `minSize`; several
// lines break at words.
FitText* bioFitText(const QString& shown, double size, int weight, quint32 colour, int lines = 1,
                    double minSize = 7, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

class BioFootColumn : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // The foot is `share` of the column's height clamped to least .. most, `gap` below the top.
    BioFootColumn(QGraphicsWidget* top, QGraphicsWidget* foot, double share, double least,
                  double most, double gap = 6);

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
};

// A bottom bar: the message panel takes what the action area leaves, 6 apart; the action area's
// width follows from the bar's.
class BioBarRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    BioBarRow(QGraphicsWidget* message, QGraphicsWidget* actions,
              std::function<double(double barWidth)> actionWidth);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_message;
    QGraphicsWidget* m_actions;
    std::function<double(double)> m_actionWidth;
};

}  // namespace zirvel
