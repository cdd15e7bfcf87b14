#pragma once
// The inside of a lab's stage card: the stage drawing over all of it, and what stands on it:
//  - the information chip at the top left (14, 12 by default);
//  - a column of widgets at the top right, 12 in, 6 apart (gear toggles, a badge, a note);
//  - the status pill on the floor strip (`labFloorPillRect`);
//  - any other widgets the page places itself for each size the stage is laid out at.
// The page builds a new box on every rebuild, so the box keeps no state beyond its last size.
#include "platform/ui/layout/layout_box.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

namespace platform::ui {
class PainterView;
}

namespace zirvel {

class LabStageBox;

// How the widgets of the top-right column take their width from the column's widest.
enum class LabSideFit {
    natural,  // their natural width; wrapped to the widest when they are wider
    within,   // laid out at the widest, then as narrow as they ask for
    exact,    // exactly the widest
};

struct LabStageBoxDef {
    platform::ui::PainterView* view = nullptr;
    QString key;  // the box's object name, when given
    // Runs when the box is laid out at a new size, before anything is placed on it (the page
    // keeps the size and repaints its drawing for it).
    std::function<void(QSizeF)> onSize;

    QGraphicsWidget* chip = nullptr;
    QPointF chipAt{14, 12};
    // The widest the chip may be for the stage's size; by default half the width, at least 110.
    std::function<double(QSizeF)> chipMaxW;

    std::vector<QGraphicsWidget*> side;
    // The widest the column may be; by default min(0.4 W, 150).
    std::function<double(QSizeF)> sideMaxW;
    LabSideFit sideFit = LabSideFit::natural;
    // When above 0, the column stands beside the chip only where that leaves it at least this
    // wide (and is never wider than the room there), else 8 under the chip.
    double sideBesideChip = 0;

    QGraphicsWidget* pill = nullptr;
    // The floor strip's height for the stage's size; by default `labFloorHeight(H)`.
    std::function<double(QSizeF)> floorH;
    // The widest the pill may be; by default max(W − 24, 120).
    std::function<double(QSizeF)> pillMaxW;

    // Places the page's own widgets for a new size (after `onSize`), through `LabStageBox::add`.
    std::function<void(QSizeF, LabStageBox&)> overlays;
};

class LabStageBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit LabStageBox(LabStageBoxDef def, QGraphicsItem* parent = nullptr);

    // From `overlays`: `widget` in `box` (stage coordinates). A box width of −1 is the stage's
    // width and a height of −1 the widget's natural height; the widget takes its natural width,
    // wrapped to the box's when wider. AlignHCenter centres it in the box, AlignRight puts its
    // right edge at the box's left and AlignBottom its bottom at the box's top.
    void add(QGraphicsWidget* widget, QRectF box, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

    QSizeF stageSize() const { return m_size; }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& rect) override;

private:
    struct Placed {
        QGraphicsWidget* widget;
        QRectF box;
        Qt::Alignment align;
    };
    void take(QGraphicsWidget* widget);
    // `widget`'s size within `maxW`: natural, wrapped to `maxW` when wider.
    QSizeF naturalWithin(QGraphicsWidget* widget, double maxW) const;

    LabStageBoxDef m_def;
    std::vector<Placed> m_placed;
    QSizeF m_size;
};

}  // namespace zirvel
