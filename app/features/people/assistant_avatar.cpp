#include "app/features/people/assistant_avatar.h"

#include "app/core/theme/app_theme.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

void paintAssistantAvatar(QPainter& p, const QRectF& box)
{
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    const QRectF disc(c.x() - s / 2, c.y() - s / 2, s, s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(AppColors::orange));
    p.setPen(QPen(QColor(AppColors::ink), 2.5));
    p.drawEllipse(disc.adjusted(1.25, 1.25, -1.25, -1.25));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max(0.045 * s, 1.4)));
    const QRectF orbit(-0.36 * s, -0.144 * s, 0.72 * s, 0.288 * s);
    for (const double angle : {0.0, 60.0, 120.0}) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.drawEllipse(orbit);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 0.07 * s, 0.07 * s);
    p.restore();
}

AssistantAvatar::AssistantAvatar(double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setMinimumSize(size, size);
    setPreferredSize(size, size);
    setMaximumSize(size, size);
    setObjectName(QStringLiteral("assistant-avatar"));
}

void AssistantAvatar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintAssistantAvatar(*painter, rect());
}

}  // namespace zirvel
