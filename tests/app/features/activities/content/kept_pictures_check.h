#pragma once
// Games that keep still parts as pictures (a card, a panel, the glass of a beaker) must never show
// an old picture: one that has been drawn, then changed (a tap, time, a new size, a zoom), has to
// look like a new game brought to the same state and drawn with nothing kept.
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <memory>

namespace zirvel::kept_pictures {

// Holds a game in a scene of its own, drawn as the view draws it.
struct Shown {
    explicit Shown(QGraphicsWidget* game, QSizeF size)
    {
        scene.addItem(game);
        game->resize(size);
        root = game;
    }
    QImage draw(double zoom) const
    {
        const QSizeF size = root->size();
        QImage image((size * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xFFF6EFE6));
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(), size * zoom), QRectF(QPointF(), size));
        return image;
    }
    // Drawn with the glass layers drawn directly, as a game shown for the first time.
    QImage drawUncached(double zoom) const
    {
        setLabGlassLayerCacheEnabled(false);
        QImage image = draw(zoom);
        setLabGlassLayerCacheEnabled(true);
        return image;
    }
    mutable QGraphicsScene scene;
    QGraphicsWidget* root = nullptr;
};

}  // namespace zirvel::kept_pictures
