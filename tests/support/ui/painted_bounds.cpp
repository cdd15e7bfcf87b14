#include "support/ui/painted_bounds.h"

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace test_support::ui {

QRectF paintedArea(QGraphicsItem* item, double reach)
{
    const QRectF canvas = item->boundingRect().adjusted(-reach, -reach, reach, reach);
    const QPoint origin(int(std::floor(canvas.left())), int(std::floor(canvas.top())));
    const QSize size(int(std::ceil(canvas.right())) - origin.x(),
                     int(std::ceil(canvas.bottom())) - origin.y());
    if (size.isEmpty() || size.width() > 8000 || size.height() > 8000)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        QStyleOptionGraphicsItem option;
        option.exposedRect = canvas;
        option.rect = canvas.toAlignedRect();
        item->paint(&painter, &option, nullptr);
    }
    int left = size.width(), top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRectF(QPointF(left, top) + origin, QPointF(right + 1, bottom + 1) + origin);
}

QStringList itemsPaintingOutsideBounds(QGraphicsScene& scene)
{
    QStringList faults;
    for (QGraphicsItem* item : scene.items()) {
        if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        const QRectF bounds = item->boundingRect();
        const QRectF painted = paintedArea(item);
        if (painted.isEmpty() || bounds.adjusted(-1, -1, 1, 1).contains(painted))
            continue;
        const QGraphicsObject* object = item->toGraphicsObject();
        QString name = object ? object->objectName() : QString();
        if (name.isEmpty())
            name = object ? QString::fromUtf8(object->metaObject()->className())
                          : QStringLiteral("item");
        auto text = [](const QRectF& r) {
            return QStringLiteral("(%1, %2 %3×%4)")
                .arg(r.left())
                .arg(r.top())
                .arg(r.width())
                .arg(r.height());
        };
        faults << name + QStringLiteral(": painted ") + text(painted) + QStringLiteral(" bounds ")
                      + text(bounds);
    }
    return faults;
}

}  // namespace test_support::ui
