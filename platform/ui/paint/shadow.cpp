#include "platform/ui/paint/shadow.h"

#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/resize_settle.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace platform::ui {

namespace {

constexpr size_t kMaxSprites = 256;

// The shape moved so that its bounds start at the origin, with everything a sprite depends on.
struct SpriteKey {
    ShadowShape::Kind kind;
    double width;
    double height;
    double radius;
    QPainterPath path;
    double blur;
    double spread;
    QRgb color;
    double scale;

    bool operator==(const SpriteKey& o) const
    {
        return kind == o.kind && width == o.width && height == o.height && radius == o.radius
               && blur == o.blur && spread == o.spread && color == o.color && scale == o.scale
               && (kind != ShadowShape::Kind::Path || path == o.path);
    }
};

struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const
    {
        size_t seed = qHashMulti(0, int(k.kind), k.width, k.height, k.radius, k.blur, k.spread,
                                 k.color, k.scale);
        if (k.kind == ShadowShape::Kind::Path) {
            for (int i = 0; i < k.path.elementCount(); ++i) {
                const auto e = k.path.elementAt(i);
                seed = qHashMulti(seed, e.x, e.y, int(e.type));
            }
            seed = qHashMulti(seed, int(k.path.fillRule()));
        }
        return seed;
    }
};

struct Entry {
    ShadowCache::Sprite sprite;
    quint64 lastUse = 0;
};

struct Cache {
    std::unordered_map<SpriteKey, Entry, SpriteKeyHash> sprites;
    quint64 clock = 0;
    int rendered = 0;

    Cache()
    {
        CacheRegistry::add([] { ShadowCache::clear(); });
    }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

ShadowShape atOrigin(const ShadowShape& shape)
{
    ShadowShape moved = shape;
    if (shape.kind == ShadowShape::Kind::Path) {
        moved.path = shape.path.translated(-shape.path.boundingRect().topLeft());
    } else {
        moved.rect = QRectF(QPointF(0, 0), shape.rect.size());
    }
    return moved;
}

QPointF topLeftOf(const ShadowShape& shape)
{
    return shape.kind == ShadowShape::Kind::Path ? shape.path.boundingRect().topLeft()
                                                 : shape.rect.topLeft();
}

// Device pixels per unit, in steps of 1/4 so that animated scales reuse a few sprites.
double deviceScaleOf(const QPainter* painter)
{
    const QTransform t = painter->deviceTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    return std::clamp(std::ceil(scale * 4.0 - 1e-9) / 4.0, 0.25, 8.0);
}

struct NearSprite {
    ShadowCache::Sprite sprite;
    QSizeF size;  // of the box it was made for
};

// The newest sprite kept for the same shadow of a box (not a path) that a resize may stretch to
// `shape`'s size, unless the exact one is kept.
std::optional<NearSprite> nearSprite(const ShadowShape& shape, const BoxShadow& shadow, double scale)
{
    Cache& c = cache();
    const QSizeF size = shape.rect.size();
    const Entry* best = nullptr;
    QSizeF bestSize;
    for (const auto& [key, entry] : c.sprites) {
        if (key.kind != shape.kind || key.radius != shape.radius || key.blur != shadow.blurRadius
            || key.spread != shadow.spreadRadius || key.color != shadow.color.rgba() || key.scale != scale)
            continue;
        const QSizeF made(key.width, key.height);
        if (made == size)
            return std::nullopt;
        if (ResizeSettle::mayStretch(made, size) && (!best || entry.lastUse > best->lastUse)) {
            best = &entry;
            bestSize = made;
        }
    }
    if (!best)
        return std::nullopt;
    return NearSprite{best->sprite, bestSize};
}

ShadowCache::Sprite renderSprite(const ShadowShape& shape, const BoxShadow& shadow, double scale)
{
    const QPainterPath path = shape.spreadPath(shadow.spreadRadius);
    const double sigma = blurRadiusToSigma(shadow.blurRadius);
    const double margin = std::ceil(3.0 * sigma) + 1.0;
    const QRectF bounds = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QPointF origin(std::floor(bounds.left()), std::floor(bounds.top()));
    const QSize pixels(std::max(1, int(std::ceil((bounds.right() - origin.x()) * scale))),
                       std::max(1, int(std::ceil((bounds.bottom() - origin.y()) * scale))));

    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-origin);
        p.fillPath(path, Qt::black);
    }
    gaussianBlur(mask, sigma * scale);

    QImage image = colourMask(mask, shadow.color);
    // Faint shadows fade to nothing well inside the blur's margin: blend only what shows.
    int top = pixels.height(), bottom = -1, left = pixels.width(), right = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return {QImage(), origin};
    image = image.copy(left, top, right - left + 1, bottom - top + 1);
    image.setDevicePixelRatio(scale);
    return {image, origin + QPointF(left, top) / scale};
}

}  // namespace

ShadowShape ShadowShape::roundedRect(const QRectF& rect, double radius)
{
    ShadowShape shape;
    shape.kind = Kind::RoundedRect;
    shape.rect = rect;
    shape.radius = radius;
    return shape;
}

ShadowShape ShadowShape::ellipse(const QRectF& rect)
{
    ShadowShape shape;
    shape.kind = Kind::Ellipse;
    shape.rect = rect;
    return shape;
}

ShadowShape ShadowShape::fromPath(const QPainterPath& path)
{
    ShadowShape shape;
    shape.kind = Kind::Path;
    shape.path = path;
    return shape;
}

QPainterPath ShadowShape::spreadPath(double spread) const
{
    QPainterPath result;
    switch (kind) {
    case Kind::RoundedRect: {
        const QRectF r = rect.adjusted(-spread, -spread, spread, spread);
        if (r.width() <= 0 || r.height() <= 0)
            return result;
        // Square corners stay square; round ones grow or shrink with the spread.
        const double corner = radius > 0 ? std::max(0.0, radius + spread) : 0.0;
        if (corner > 0)
            result.addRoundedRect(r, corner, corner);
        else
            result.addRect(r);
        return result;
    }
    case Kind::Ellipse: {
        const QRectF r = rect.adjusted(-spread, -spread, spread, spread);
        if (r.width() > 0 && r.height() > 0)
            result.addEllipse(r);
        return result;
    }
    case Kind::Path:
        break;
    }
    if (spread == 0)
        return path;
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * std::abs(spread));
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath band = stroker.createStroke(path);
    return spread > 0 ? path.united(band) : path.subtracted(band);
}

QRect drawSpriteAround(QPainter* painter, const QRectF& target, const QImage& image,
                       const QRectF& covered)
{
    const QTransform device = painter->deviceTransform();
    if (covered.isEmpty() || device.type() > QTransform::TxScale || device.m11() <= 0
        || device.m22() <= 0) {
        drawImageInRowBands(*painter, target, image);
        return {};
    }
    const QRectF outer = device.mapRect(target);
    const QRectF inner = device.mapRect(covered);
    const int left = int(std::floor(outer.left())) - 1, top = int(std::floor(outer.top())) - 1;
    const int right = int(std::ceil(outer.right())) + 1, bottom = int(std::ceil(outer.bottom())) + 1;
    const int holeLeft = std::max(left, int(std::ceil(inner.left())));
    const int holeTop = std::max(top, int(std::ceil(inner.top())));
    const int holeRight = std::min(right, int(std::floor(inner.right())));
    const int holeBottom = std::min(bottom, int(std::floor(inner.bottom())));
    // A small hole saves less than the pieces cost.
    if (holeRight - holeLeft < 24 || holeBottom - holeTop < 24) {
        drawImageInRowBands(*painter, target, image);
        return {};
    }
    const QRect pieces[] = {QRect(left, top, right - left, holeTop - top),
                            QRect(left, holeBottom, right - left, bottom - holeBottom),
                            QRect(left, holeTop, holeLeft - left, holeBottom - holeTop),
                            QRect(holeRight, holeTop, right - holeRight, holeBottom - holeTop)};
    const double ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QTransform world = painter->worldTransform();
    for (const QRect& piece : pieces) {
        if (piece.isEmpty())
            continue;
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->setClipRect(QRectF(QPointF(piece.topLeft()) / ratio, QSizeF(piece.size()) / ratio),
                             Qt::IntersectClip);
        painter->setWorldTransform(world);
        drawImageInRowBands(*painter, target, image);
        painter->restore();
    }
    return QRect(holeLeft, holeTop, holeRight - holeLeft, holeBottom - holeTop);
}

namespace {

void paintShadowOver(QPainter* painter, const ShadowShape& shape, const BoxShadow& shadow,
                     const QRectF& covered)
{
    if (shadow.color.alpha() == 0)
        return;
    if (shadow.blurRadius <= 0) {
        painter->fillPath(shape.spreadPath(shadow.spreadRadius).translated(shadow.offset),
                          shadow.color);
        return;
    }
    const double scale = deviceScaleOf(painter);
    // While the window is being resized every card changes size at each step, and the blur a
    // new size needs costs more than the rest of its shadow. The last sprite of the same shadow
    // on a box a few pixels off stands in, stretched by those pixels (a blur has nothing sharp
    // to give it away), until the size holds and the window repaints exactly.
    if (ResizeSettle::resizing() && shape.kind != ShadowShape::Kind::Path
        && painter->deviceTransform().type() <= QTransform::TxScale) {
        if (const auto near = nearSprite(shape, shadow, scale)) {
            const QImage& image = near->sprite.image;
            const QSizeF grow = shape.rect.size() - near->size;
            const QRectF target(topLeftOf(shape) + shadow.offset + near->sprite.origin,
                                QSizeF(image.size()) / image.devicePixelRatio() + grow);
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
            drawSpriteAround(painter, target, image, covered);
            painter->restore();
            ResizeSettle::repaintWindowWhenSettled();
            return;
        }
    }
    const auto sprite = ShadowCache::sprite(shape, shadow, scale);
    if (sprite.image.isNull())
        return;
    const QPointF at = topLeftOf(shape) + shadow.offset + sprite.origin;
    const bool turned = painter->deviceTransform().type() > QTransform::TxScale;
    // A blurred sprite has no sharp detail and transparent borders: sampling it without
    // filtering or edge antialiasing looks the same (its alpha moves by under a level a pixel)
    // and costs a fraction. Upright, it is made at the device's scale rounded up to a quarter, so
    // it is mostly drawn a little smaller than made.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (turned)
        painter->setRenderHint(QPainter::Antialiasing, false);
    // Upright, the sprite is made at the device's scale: put on whole device pixels it is blitted
    // one to one instead of resampled (half a pixel nearer or further means nothing in a blur).
    const QPointF placed = turned ? at : nearestPixel(*painter, at);
    drawSpriteAround(painter, QRectF(placed, sprite.image.deviceIndependentSize()), sprite.image,
                     turned ? QRectF() : covered);
    painter->restore();
}

}  // namespace

void paintShadow(QPainter* painter, const ShadowShape& shape, const BoxShadow& shadow)
{
    paintShadowOver(painter, shape, shadow, QRectF());
}

void paintShadowUnder(QPainter* painter, const ShadowShape& shape, const BoxShadow& shadow,
                      const QRectF& covered)
{
    paintShadowOver(painter, shape, shadow, covered);
}

void drawSprite(QPainter* painter, QPointF at, const QImage& image)
{
    // The raster engine hands every blit of more than 96 spans to its thread pool; for sprites
    // of this size waking the pool costs more than the blending, so they go in bands.
    drawImageInRowBands(*painter, QRectF(at, image.deviceIndependentSize()), image);
}

QRectF shadowBounds(const ShadowShape& shape, const BoxShadow& shadow)
{
    if (shadow.color.alpha() == 0)
        return {};
    if (shadow.blurRadius <= 0)
        return shape.spreadPath(shadow.spreadRadius).boundingRect().translated(shadow.offset);
    const auto sprite = ShadowCache::sprite(shape, shadow, 1.0);
    if (sprite.image.isNull())
        return {};
    // A pixel more round it: sprites for other device scales round their edges differently.
    return QRectF(topLeftOf(shape) + shadow.offset + sprite.origin, QSizeF(sprite.image.size()))
        .adjusted(-1, -1, 1, 1);
}

void paintShadows(QPainter* painter, const ShadowShape& shape, const QList<BoxShadow>& shadows)
{
    for (const auto& shadow : shadows)
        paintShadow(painter, shape, shadow);
}

void paintGlow(QPainter* painter, const ShadowShape& shape, const QColor& color, double blurRadius,
               double spreadRadius)
{
    paintShadow(painter, shape, BoxShadow{color, QPointF(), blurRadius, spreadRadius});
}

ShadowCache::Sprite ShadowCache::sprite(const ShadowShape& shape, const BoxShadow& shadow,
                                        double deviceScale)
{
    Cache& c = cache();
    const ShadowShape moved = atOrigin(shape);
    SpriteKey key{moved.kind,          moved.rect.width(),  moved.rect.height(),
                  moved.radius,        moved.path,          shadow.blurRadius,
                  shadow.spreadRadius, shadow.color.rgba(), deviceScale};
    if (key.kind == ShadowShape::Kind::Path) {
        key.width = 0;
        key.height = 0;
    }
    auto it = c.sprites.find(key);
    if (it == c.sprites.end()) {
        if (c.sprites.size() >= kMaxSprites) {
            auto oldest = std::min_element(
                c.sprites.begin(), c.sprites.end(),
                [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
            c.sprites.erase(oldest);
        }
        ++c.rendered;
        it = c.sprites.emplace(key, Entry{renderSprite(moved, shadow, deviceScale), 0}).first;
    }
    it->second.lastUse = ++c.clock;
    return it->second.sprite;
}

int ShadowCache::size()
{
    return int(cache().sprites.size());
}

void ShadowCache::clear()
{
    cache().sprites.clear();
    cache().rendered = 0;
}

int ShadowCache::renderCount()
{
    return cache().rendered;
}

}  // namespace platform::ui
