#include "app/features/labs/kit/lab_stage_box.h"

#include "app/core/widgets/decorated_box.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel {

LabStageBox::LabStageBox(LabStageBoxDef def, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_def(std::move(def))
{
    adopt(m_def.view);
    if (!m_def.key.isEmpty())
        setObjectName(m_def.key);
    take(m_def.chip);
    for (QGraphicsWidget* w : m_def.side)
        take(w);
    take(m_def.pill);
}

namespace {

// The chip, the side column and the pill stand over the stage, which repaints its whole box on
// every frame of an animation, and each frame drew their boxes (fill, ink border and shadow)
// anew over it. Kept as images, each box is a blit until its own look changes. Texts are drawn
// as they are: a glyph may reach past its text's box (a descender in a tight pill), which an
// image of the box would cut.
void keepOverStage(QGraphicsItem* item)
{
    if (dynamic_cast<DecoratedBox*>(item))
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    for (QGraphicsItem* child : item->childItems())
        keepOverStage(child);
}

}  // namespace

void LabStageBox::take(QGraphicsWidget* widget)
{
    if (!widget)
        return;
    adopt(widget);
    widget->setZValue(1);
    keepOverStage(widget);
}

void LabStageBox::add(QGraphicsWidget* widget, QRectF box, Qt::Alignment align)
{
    take(widget);
    m_placed.push_back({widget, box, align});
}

QSizeF LabStageBox::naturalWithin(QGraphicsWidget* widget, double maxW) const
{
    QSizeF s = measure(widget, QSizeF(-1, -1));
    if (s.width() > maxW)
        s = measure(widget, QSizeF(maxW, -1));
    s.setWidth(std::min(s.width(), maxW));
    return s;
}

void LabStageBox::arrange(const QRectF& r)
{
    place(m_def.view, r);
    const QSizeF size = r.size();
    if (size != m_size) {
        m_size = size;
        // The page's widgets belong to the last size: a new size places new ones.
        for (const Placed& p : m_placed) {
            p.widget->hide();
            p.widget->deleteLater();
        }
        m_placed.clear();
        if (m_def.onSize)
            m_def.onSize(size);
        if (m_def.overlays)
            m_def.overlays(size, *this);
    }

    QRectF chipRect;
    if (m_def.chip) {
        const double maxW =
            m_def.chipMaxW ? m_def.chipMaxW(size) : std::max(0.5 * size.width(), 110.0);
        const QSizeF s = measure(m_def.chip, QSizeF(maxW, -1));
        chipRect = QRectF(r.topLeft() + m_def.chipAt, QSizeF(std::min(s.width(), maxW), s.height()));
        place(m_def.chip, chipRect);
    }

    if (!m_def.side.empty()) {
        double maxW = m_def.sideMaxW ? m_def.sideMaxW(size) : std::min(0.4 * size.width(), 150.0);
        double top = r.top() + 12;
        if (m_def.sideBesideChip > 0 && !chipRect.isNull()) {
            const double beside = r.right() - 12 - (chipRect.right() + 8);
            if (beside >= m_def.sideBesideChip)
                maxW = std::min(maxW, beside);
            else
                top = chipRect.bottom() + 8;
        }
        for (QGraphicsWidget* w : m_def.side) {
            QSizeF s;
            switch (m_def.sideFit) {
            case LabSideFit::natural:
                s = naturalWithin(w, maxW);
                break;
            case LabSideFit::within:
                s = measure(w, QSizeF(maxW, -1));
                s.setWidth(std::min(s.width(), maxW));
                break;
            case LabSideFit::exact:
                s = QSizeF(maxW, measure(w, QSizeF(maxW, -1)).height());
                break;
            }
            place(w, QRectF(r.right() - 12 - s.width(), top, s.width(), s.height()));
            top += s.height() + 6;
        }
    }

    if (m_def.pill) {
        const double floorH = m_def.floorH ? m_def.floorH(size) : labFloorHeight(size.height());
        const double maxW = m_def.pillMaxW ? m_def.pillMaxW(size) : std::max(size.width() - 24, 120.0);
        const double w = std::min(measure(m_def.pill, QSizeF(-1, labFloorPillHeight(floorH))).width(), maxW);
        place(m_def.pill, labFloorPillRect(r, floorH, w));
    }

    for (const Placed& p : m_placed) {
        const double maxW = p.box.width() < 0 ? r.width() : p.box.width();
        QSizeF s = naturalWithin(p.widget, maxW);
        if (p.box.height() >= 0)
            s.setHeight(p.box.height());
        double x = p.box.left();
        if (p.align & Qt::AlignHCenter)
            x += (maxW - s.width()) / 2;
        else if (p.align & Qt::AlignRight)
            x = p.box.left() - s.width();
        double y = p.box.top();
        if (p.align & Qt::AlignBottom)
            y = p.box.top() - s.height();
        place(p.widget, QRectF(r.left() + x, r.top() + y, s.width(), s.height()));
    }
}

}  // namespace zirvel
