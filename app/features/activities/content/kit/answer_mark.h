#pragma once
// The mark inside a chosen answer's disc: a tick, or a cross where the last check found the answer
// wrong. The quiz and the measuring cylinder's options draw it alike.
#include <QPainterPath>
#include <QRectF>

namespace zirvel {

inline QPainterPath answerMarkPath(const QRectF& box, bool wrong)
{
    const double x = box.left();
    const double y = box.top();
    const double w = box.width();
    const double h = box.height();
    QPainterPath mark;
    if (wrong) {
        mark.moveTo(x + w * 0.32, y + h * 0.32);
        mark.lineTo(x + w * 0.68, y + h * 0.68);
        mark.moveTo(x + w * 0.68, y + h * 0.32);
        mark.lineTo(x + w * 0.32, y + h * 0.68);
    } else {
        mark.moveTo(x + w * 0.27, y + h * 0.52);
        mark.lineTo(x + w * 0.44, y + h * 0.68);
        mark.lineTo(x + w * 0.74, y + h * 0.34);
    }
    return mark;
}

}  // namespace zirvel
