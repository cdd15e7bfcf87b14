#include "app/features/simulators/sims/selection/view/sl_goat_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::selection {

using namespace zirvel::bio;

QRectF slGoatBox(QSizeF size, bool alignLeft)
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return {};
    const double k = std::min(w / kSlGoatWidth, h / kSlGoatHeight);
    const double left = alignLeft ? 0 : (w - kSlGoatWidth * k) / 2;
    return {left, (h - kSlGoatHeight * k) / 2, kSlGoatWidth * k, kSlGoatHeight * k};
}

SlGoatPainter::SlGoatPainter(bool isBuck, bool alignLeft) : m_isBuck(isBuck), m_alignLeft(alignLeft) {}

void SlGoatPainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF box = slGoatBox(size, m_alignLeft);
    if (box.isEmpty())
        return;
    const double k = box.width() / kSlGoatWidth;
    const QPointF origin(box.left() - kSlGoatLeft * k, box.top() - kSlGoatTop * k);
    const bool buck = m_isBuck;
    bioKitPlace(p, BioKitLook::standard(), origin,
                [buck](QPainter& q, const BioKitLook& look) {
                    if (buck)
                        bkCached(q, look, QStringLiteral("sl-goat|buck"), paintBaGoatBuck);
                    else
                        bkCached(q, look, QStringLiteral("sl-goat|doe"),
                                 [](QPainter& r, const BioKitLook& l) { paintBaGoat(r, l, {0xFFF4F0E6}); });
                },
                k);
}

bool SlGoatPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& was = static_cast<const SlGoatPainter&>(old);
    return was.m_isBuck != m_isBuck || was.m_alignLeft != m_alignLeft;
}

}  // namespace zirvel::selection
