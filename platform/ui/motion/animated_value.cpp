#include "platform/ui/motion/animated_value.h"

namespace platform::ui {

FractionalAlignment FractionalAlignment::from(Qt::Alignment alignment)
{
    FractionalAlignment a;
    if (alignment & Qt::AlignLeft)
        a.x = -1;
    else if (alignment & Qt::AlignRight)
        a.x = 1;
    if (alignment & Qt::AlignTop)
        a.y = -1;
    else if (alignment & Qt::AlignBottom)
        a.y = 1;
    return a;
}

QPointF FractionalAlignment::place(const QSizeF& child, const QRectF& box) const
{
    return {box.left() + (box.width() - child.width()) * (x + 1) / 2,
            box.top() + (box.height() - child.height()) * (y + 1) / 2};
}

} // namespace platform::ui
