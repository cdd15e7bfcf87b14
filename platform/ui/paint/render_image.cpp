#include "platform/ui/paint/render_image.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace platform::ui {

namespace {

void paintSubtree(QPainter* painter, QGraphicsItem* item, double opacity)
{
    if (!item->isVisible() || opacity <= 0)
        return;
    const auto flags = item->flags();
    const QList<QGraphicsItem*> children = item->childItems(); // bottom to top
    auto childOpacity = [&](QGraphicsItem* child) {
        if (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity)
            return child->opacity();
        if (flags & QGraphicsItem::ItemDoesntPropagateOpacityToChildren)
            return child->opacity();
        return opacity * child->opacity();
    };
    auto paintChild = [&](QGraphicsItem* child) {
        painter->save();
        painter->setTransform(child->itemTransform(item), true);
        paintSubtree(painter, child, childOpacity(child));
        painter->restore();
    };

    painter->save();
    if (flags & QGraphicsItem::ItemClipsChildrenToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    qsizetype i = 0;
    for (; i < children.size(); ++i) {
        if (!(children[i]->flags() & QGraphicsItem::ItemStacksBehindParent))
            break;
        paintChild(children[i]);
    }
    if (!(flags & QGraphicsItem::ItemHasNoContents)) {
        painter->save();
        if (flags & QGraphicsItem::ItemClipsToShape)
            painter->setClipPath(item->shape(), Qt::IntersectClip);
        painter->setOpacity(opacity);
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_None;
        if (item->isEnabled())
            option.state |= QStyle::State_Enabled;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item->paint(painter, &option, nullptr);
        painter->restore();
    }
    for (; i < children.size(); ++i)
        paintChild(children[i]);
    painter->restore();
}

QImage blankImage(const QRectF& area, double scale, const QColor& background)
{
    const QSize size(std::max(1, int(std::ceil(area.width() * scale - 1e-6))),
                     std::max(1, int(std::ceil(area.height() * scale - 1e-6))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
}

} // namespace

void paintItemTree(QPainter* painter, QGraphicsItem* item)
{
    if (item)
        paintSubtree(painter, item, item->opacity());
}

QImage renderItemToImage(QGraphicsItem* item, double scale, std::optional<QRectF> area,
                         const QColor& background)
{
    if (!item || scale <= 0)
        return {};
    const QRectF source = area ? *area : item->boundingRect() | item->childrenBoundingRect();
    QImage image = blankImage(source, scale, background);
    QPainter painter(&image);
    prepare(painter);
    painter.scale(scale, scale);
    painter.translate(-source.topLeft());
    paintItemTree(&painter, item);
    return image;
}

bool saveItemPng(QGraphicsItem* item, const QString& fileName, double scale,
                 std::optional<QRectF> area, const QColor& background)
{
    const QImage image = renderItemToImage(item, scale, area, background);
    return !image.isNull() && image.save(fileName, "PNG");
}

QImage renderSceneArea(QGraphicsScene* scene, const QRectF& area, double scale)
{
    if (!scene || scale <= 0 || area.isEmpty())
        return {};
    QImage image = blankImage(area, scale, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size() * scale), area,
                  Qt::IgnoreAspectRatio);
    return image;
}

bool saveScenePng(QGraphicsScene* scene, const QRectF& area, const QString& fileName, double scale)
{
    const QImage image = renderSceneArea(scene, area, scale);
    return !image.isNull() && image.save(fileName, "PNG");
}

} // namespace platform::ui
