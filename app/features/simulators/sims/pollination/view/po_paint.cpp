#include "app/features/simulators/sims/pollination/view/po_paint.h"

#include <QPainter>
#include <QPen>

namespace zirvel::pollination::paint {

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}

void fill(QPainter& p, const QPainterPath& path, QRgb colour, double alpha)
{
    p.fillPath(path, withAlpha(colour, alpha));
}

void stroke(QPainter& p, const QPainterPath& path, QRgb colour, double width, double alpha, Qt::PenCapStyle cap)
{
    QPen pen(withAlpha(colour, alpha), width, Qt::SolidLine, cap, Qt::RoundJoin);
    p.strokePath(path, pen);
}

void ink(QPainter& p, const QPainterPath& path, double width, double alpha)
{
    stroke(p, path, kInk, width, alpha);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath oval(QPointF centre, double w, double h)
{
    QPainterPath path;
    path.addEllipse(centre, w / 2, h / 2);
    return path;
}

QPainterPath circle(QPointF centre, double r)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

}  // namespace zirvel::pollination::paint
