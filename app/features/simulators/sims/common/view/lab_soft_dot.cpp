#include "app/features/simulators/sims/common/view/lab_soft_dot.h"

#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

void paintSoftDot(QPainter* painter, QPointF center, const QColor& color, double rx, double ry,
                  double opacity)
{
    if (!(rx > 0) || !(ry > 0) || !(opacity > 0))
        return;
    painter->save();
    painter->translate(center);
    painter->scale(rx, ry);
    painter->setOpacity(painter->opacity() * std::min(opacity, 1.0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(labDotShader(color));
    painter->drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter->restore();
}

void paintLabShadow(QPainter* painter, QPointF center, double width)
{
    paintSoftDot(painter, center, QColor::fromRgba(0xFF2A1F1D), 0.54 * width, 0.06 * width, 0.28);
}

}  // namespace zirvel
