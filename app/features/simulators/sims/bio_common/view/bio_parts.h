#pragma once
// Small layout parts the biology simulator screens share: a fitted text of a given look; the
// header row of mode pills and the task pill; a column of a part over a strip at its foot whose
// height is a share of the column (a stage over its bottom bar, a picture over its table); and
// the padded picture of a simulator's preview.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zirvel {

class FitText;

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
};

}  // namespace zirvel
