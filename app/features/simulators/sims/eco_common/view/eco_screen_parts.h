#pragma once
// What the ecology puzzle screens share beyond the kit: the steps pill, the note bar, and the
// frame that puts the content beside the round back button (76 px in at the left).
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"

#include <QColor>
#include <QString>

namespace zirvel::eco {

// A fully rounded pill with one line of text; `key` names it for tests.
QGraphicsWidget* ecoPill(const QString& text, const QColor& fill, const QColor& textColour,
                         const QString& key, double size = 11);
// "{0}/8 алхам" on green once done, else on `restFill` with dark text.
QGraphicsWidget* ecoStepsPill(int steps, bool done, const QColor& restFill, const QString& key);

struct EcoNoteBarLook {
    double fillAlpha = 0.72;
    double textSize = 11;
    QString key;
};
// The note bar: the icon, then the note as a readable text of at most two lines; framed green
// once the puzzle is done. `trailing` (may be null) goes at the right end.
QGraphicsWidget* ecoNoteBar(const QString& emoji, const QString& shownNote, bool done,
                            const EcoNoteBarLook& look, QGraphicsWidget* trailing = nullptr);

// A bare simulator screen whose body sits 76 px in at the left, 12 px down and 10 px up from the
// bottom, with the back button at (14, 14) over the left margin; the right margin is 76 px, or 20
// on a compact window.
class EcoScreen : public SimBareScreen {
    Q_OBJECT
protected:
    explicit EcoScreen(QGraphicsItem* parent) : SimBareScreen(parent, 10) {}
    void arrange(const QRectF& content) override;
    // Whether the right margin is the compact one.
    virtual bool compactRight() const;
};

}  // namespace zirvel::eco
