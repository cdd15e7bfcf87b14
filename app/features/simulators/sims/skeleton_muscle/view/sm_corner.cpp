#include "app/features/simulators/sims/skeleton_muscle/view/sm_corner.h"

#include "platform/ui/layout/layout_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace zirvel::sm {

namespace ui = platform::ui;

namespace {

// A corner of the stage for a chip renewed in place (the hinge's angle, the picked dot): when
// its text grows or shrinks only the chip is placed again, and only its old and new places are
// repainted; the stage and the page around it are not laid out again.
class SmCorner final : public ui::LayoutBox {
public:
    SmCorner(QGraphicsWidget* part, Qt::Alignment corner)
        : m_part(part)
        , m_corner(corner)
    {
        // The box spans the stage but is only a place: presses pass to the chip or the stage.
        setFlag(QGraphicsItem::ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
        adopt(part);
    }
    void updateGeometry() override
    {
        // The box measures the same whatever the chip shows: nothing above needs to hear of it.
        QGraphicsLayoutItem::updateGeometry();
        if (!m_posted) {
            m_posted = true;
            // Ahead of the scene's repaint: a new text painted before the chip is placed again
            // would be squeezed into the width the old one left, a smaller size searched for it.
            QCoreApplication::postEvent(this, new QEvent(kPlaceAgain), Qt::HighEventPriority);
        }
    }

protected:
    QSizeF measureContent(QSizeF) const override { return {0, 0}; }
    void arrange(const QRectF& content) override
    {
        if (m_part)
            place(m_part, cornerRect(m_part, m_corner, content.size()));
    }
    bool event(QEvent* event) override
    {
        if (event->type() == kPlaceAgain) {
            m_posted = false;
            relayout();
            return true;
        }
        return ui::LayoutBox::event(event);
    }

private:
    static inline const QEvent::Type kPlaceAgain = QEvent::Type(QEvent::registerEventType());
    QPointer<QGraphicsWidget> m_part;
    Qt::Alignment m_corner;
    bool m_posted = false;
};

}  // namespace

// Where a part sits in a corner of the stage, 6 px in from both edges and no wider than the stage
// allows.
QRectF cornerRect(QGraphicsWidget* part, Qt::Alignment corner, QSizeF area)
{
    const double w = std::min(std::max(0.0, area.width() - 12), ui::LayoutBox::measure(part, {-1, -1}).width());
    const double h = ui::LayoutBox::measure(part, {w, -1}).height();
    const double x = corner & Qt::AlignRight ? area.width() - 6 - w : 6;
    const double y = corner & Qt::AlignBottom ? area.height() - 6 - h : 6;
    return QRectF(x, y, w, h);
}

void placeCorner(ui::PositionedStack* stack, QGraphicsWidget* part, Qt::Alignment corner)
{
    stack->addPlaced(part, [part, corner](QSizeF area) { return cornerRect(part, corner, area); });
}

void placeRenewedCorner(ui::PositionedStack* stack, QGraphicsWidget* part, Qt::Alignment corner)
{
    stack->add(new SmCorner(part, corner));
}

}  // namespace zirvel::sm
