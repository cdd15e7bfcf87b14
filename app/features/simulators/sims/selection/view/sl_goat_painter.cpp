#include "app/features/simulators/sims/selection/view/sl_goat_painter.h"

namespace zirvel::selection {

QRectF slGoatBox(QSizeF, bool) { return {}; }

SlGoatPainter::SlGoatPainter(bool isBuck, bool alignLeft) : m_isBuck(isBuck), m_alignLeft(alignLeft) {}

void SlGoatPainter::paint(QPainter&, QSizeF) const {}

bool SlGoatPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& was = static_cast<const SlGoatPainter&>(old);
    return was.m_isBuck != m_isBuck || was.m_alignLeft != m_alignLeft;
}

}  // namespace zirvel::selection
