#pragma once
// The sticker look of the drag games' cards, chips, bins and trays: a rounded box with an ink
// border over the sticker shadow, and the bounds an item that paints one must report, so a move,
// a scale or a hide repaints the shadow too and leaves no sliver of it behind.
#include <QColor>
#include <QRectF>

class QPainter;

namespace zirvel {

void stickerBox(QPainter* painter, const QRectF& rect, double radius, const QColor& fill,
                const QColor& border, double borderWidth, bool shadow = true);

// Everything stickerBox paints for the rect with any border, its shadow included.
QRectF stickerBounds(const QRectF& rect, double radius);

// An item that paints a sticker of the given corner radius over its whole rect: it reports the
// sticker's bounds, and leaves a scene's item index under them while it is still itself (the
// index would look for it under its base's smaller bounds once this part of it is gone, and keep
// a dangling entry).
template <class Base, int Radius> class StickerBounded : public Base {
public:
    using Base::Base;
    ~StickerBounded() override { this->prepareGeometryChange(); }
    QRectF boundingRect() const override { return stickerBounds(this->rect(), Radius); }
};

}  // namespace zirvel
