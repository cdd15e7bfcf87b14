#pragma once
// The pieces the organic nomenclature views share: the card frame, the labelled value cell, the
// framed structure drawing, the pill chip and the row of position chips, and the faded ends of a
// sideways scrolling row.
#include "app/features/simulators/sims/organic/model/org_drawing.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <memory>

class QGraphicsWidget;

namespace platform::ui {
class Scrollable;
class ScrollEdgeFade;
}  // namespace platform::ui

namespace zirvel::on {

inline constexpr quint32 kOnInk = 0xFF2A1F1D;
inline constexpr quint32 kOnMuted = 0xFF7A6B63;
inline constexpr quint32 kOnBody = 0xFF4F3E38;

// White at `fillAlpha`, corners of 24 and a 1.8 ink border around the child.
QGraphicsWidget* onCard(QGraphicsWidget* child, const QMarginsF& padding, double fillAlpha);

// A small framed cell: the label (a source text, shown in upper case) over the value (a source
// text or an already filled-in one).
QGraphicsWidget* onInfoCell(const QString& label, const QString& value);

// Draws a molecule over its whole box in one style, with nothing highlighted.
class OnMolPainter : public platform::ui::Painter {
public:
    OnMolPainter(std::shared_ptr<const org::OrgMol> mol, org::OrgDrawMode mode)
        : m_mol(std::move(mol))
        , m_mode(mode)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::shared_ptr<const org::OrgMol> m_mol;
    org::OrgDrawMode m_mode;
};

// The molecule framed in a rounded white box, or the text that it cannot be drawn when there is
// none; a caption (a source text) below when given. The drawing is keyed "on-structure".
QGraphicsWidget* onStructureBox(std::shared_ptr<const org::OrgMol> mol, org::OrgDrawMode mode,
                                const QString& caption = {});

// A pill 26 high, tapped anywhere; the selected one is filled with the colour over white.
QGraphicsWidget* onChip(const QColor& colour, const QString& key, const QString& label,
                        std::function<void()> onTap, bool selected, double hPad = 9);

// Chips 1 … count keyed "<prefix>-<p>", wrapping 5 apart; a count below 1 gives an empty row.
QGraphicsWidget* onPosRow(const QColor& colour, int count, int selected, const QString& prefix,
                          std::function<void(int)> onPick);

// The row fades out at an end where it can still scroll, over up to `fade` pixels.
platform::ui::ScrollEdgeFade* onEdgeFade(platform::ui::Scrollable* row, double fade);

}  // namespace zirvel::on
