#include "platform/ui/paint/subtree_cache.h"

#include "platform/ui/paint/resize_settle.h"

#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/view/paint_layer.h"

#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QStyleOptionGraphicsItem>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {

namespace {

// The raster engine hands blits of more than 96 rows to its thread pool, which costs more than
// the blending for pictures of this size: they go in bands.
constexpr int kBandRows = 64;
// Frames in a row with a new picture after which the subtree is drawn directly for a while.
constexpr int kLiveAfter = 2;
constexpr int kFirstBackoff = 4;
constexpr int kMaxBackoff = 64;
// Frames a picture must last before a subtree counts as still again.
constexpr int kSettled = 8;

quint64 g_generation = 0;

// Whether an item below `item` has an effect of its own (which only Qt's drawing applies).
bool holdsEffect(const QGraphicsItem* item)
{
    for (const QGraphicsItem* child : item->childItems())
        if (child->graphicsEffect() || holdsEffect(child))
            return true;
    return false;
}

// Paints `item` and the items below it as the scene does, through `painter`'s transform for
// `item`: children behind their parent first, then the parent, then the others, each in
// stacking order, at the opacity it inherits, clipped where an item clips its children.
void paintSubtree(QPainter& painter, QGraphicsItem* item, double opacity)
{
    if (!item->isVisible())
        return;
    const QList<QGraphicsItem*> children = item->childItems();  // in stacking order
    const auto paintChild = [&](QGraphicsItem* child) {
        const double inherited =
            (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity) ? 1.0 : opacity;
        painter.save();
        painter.setTransform(child->itemTransform(item), true);
        paintSubtree(painter, child, inherited * child->opacity());
        painter.restore();
    };
    const bool clips = item->flags() & QGraphicsItem::ItemClipsChildrenToShape;
    const auto behind = [](const QGraphicsItem* child) {
        return (child->flags() & QGraphicsItem::ItemStacksBehindParent) || child->zValue() < 0;
    };
    painter.save();
    if (clips)
        painter.setClipPath(item->shape(), Qt::IntersectClip);
    for (QGraphicsItem* child : children)
        if (behind(child))
            paintChild(child);
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents) && opacity > 0) {
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        option.state = item->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        painter.save();
        painter.setOpacity(opacity);
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (QGraphicsItem* child : children)
        if (!behind(child))
            paintChild(child);
    painter.restore();
}

bool holdsProxyWidget(const QGraphicsItem* item)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (child->isWidget()
            && qobject_cast<const QGraphicsProxyWidget*>(
                static_cast<const QGraphicsWidget*>(child)))
            return true;
        if (holdsProxyWidget(child))
            return true;
    }
    return false;
}

bool whole(double v)
{
    return std::abs(v - std::round(v)) < 1e-6;
}

// Whether `now` is `then` moved by whole device pixels (the picture can be blitted elsewhere).
bool wholeMove(const QTransform& then, const QTransform& now, double ratio)
{
    return then.m11() == now.m11() && then.m12() == now.m12() && then.m21() == now.m21()
           && then.m22() == now.m22() && then.type() != QTransform::TxProject
           && now.type() != QTransform::TxProject && whole((now.dx() - then.dx()) * ratio)
           && whole((now.dy() - then.dy()) * ratio);
}

}  // namespace

SubtreeCache::SubtreeCache(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void SubtreeCache::invalidateAll()
{
    ++g_generation;
}

SubtreeCache* SubtreeCache::install(QGraphicsItem* item)
{
    auto* cache = new SubtreeCache;
    cache->m_item = item;
    item->setGraphicsEffect(cache);
    return cache;
}

SubtreeCache* SubtreeCache::of(const QGraphicsItem* item)
{
    return item ? qobject_cast<SubtreeCache*>(item->graphicsEffect()) : nullptr;
}

void SubtreeCache::setFade(double fade)
{
    fade = std::clamp(fade, 0.0, 1.0);
    if (fade == m_fade)
        return;
    m_fade = fade;
    update();
}

void SubtreeCache::fade(QGraphicsItem* item, double fade)
{
    SubtreeCache* cache = of(item);
    if (!cache) {
        if (item->graphicsEffect() || holdsWidget(item)) {
            item->setOpacity(fade);
            return;
        }
        if (fade >= 1)
            return;
        cache = install(item);
        cache->m_forFade = true;
    }
    cache->setFade(fade);
    if (cache->m_fade >= 1 && cache->m_forFade)
        item->setGraphicsEffect(nullptr);
}

void SubtreeCache::drawDirectly(QPainter* painter)
{
    // The source draws each item at the opacity it inherits, or, while its last picture is still
    // good, blits that picture (which holds the same opacity): either way the painter's own
    // opacity must not apply on top.
    painter->save();
    painter->setOpacity(1.0);
    if (m_fade >= 1) {
        drawSource(painter);
    } else {
        PaintLayer layer(painter, sourceBoundingRect(Qt::LogicalCoordinates), m_fade);
        if (QPainter* onLayer = layer.painter())
            drawSource(onLayer);
    }
    painter->restore();
}

bool SubtreeCache::holdsWidget(const QGraphicsItem* item)
{
    return holdsProxyWidget(item);
}

void SubtreeCache::draw(QPainter* painter)
{
    m_lastCached = false;
    if (m_fade <= 0)
        return;
    if (isRecording(painter) || painter->paintEngine()->type() != QPaintEngine::Raster) {
        drawSource(painter);
        return;
    }
    // Text inputs paint themselves through their widget, which does not draw the same into a
    // picture; a subtree that holds one is always drawn directly.
    if (m_item && holdsWidget(m_item)) {
        drawDirectly(painter);
        return;
    }
    if (m_liveFrames > 0) {
        --m_liveFrames;
        m_key = 0;
        drawDirectly(painter);
        return;
    }
    const QTransform transform = painter->worldTransform();
    const double ratio = painter->device()->devicePixelRatio();
    // While the window is being resized the view's zoom follows its size, so a picture made now
    // would last one frame: making it costs twice drawing the subtree. Until the size holds, a
    // subtree whose picture no longer fits is drawn directly (exactly as the picture would show).
    if (ResizeSettle::resizing()
        && (m_key == 0 || ratio != m_ratio || m_generation != g_generation
            || !wholeMove(m_transform, transform, ratio))) {
        m_key = 0;
        drawDirectly(painter);
        return;
    }
    // The source keeps its picture across any move and snaps it to whole pixels; a move by part
    // of a pixel (or a new device ratio) must draw afresh to look the same. Asking for the other
    // pad mode makes the source draw its subtree again.
    if (m_key != 0
        && (ratio != m_ratio || m_generation != g_generation
            || !wholeMove(m_transform, transform, ratio)))
        m_pad = m_pad == NoPad ? PadToTransparentBorder : NoPad;
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &offset, m_pad);
    if (picture.isNull()) {
        drawDirectly(painter);
        return;
    }
    if (picture.cacheKey() != m_key) {
        ++m_renders;
        m_key = picture.cacheKey();
        m_transform = transform;
        m_ratio = ratio;
        m_generation = g_generation;
        m_keptFrames = 0;
        if (++m_freshRun >= kLiveAfter) {
            // Changing frame after frame: drawing it directly is cheaper for a while, and the
            // while grows as long as the subtree keeps changing.
            m_freshRun = 0;
            m_liveFrames = m_backoff;
            m_backoff = std::min(m_backoff * 2, kMaxBackoff);
        }
    } else {
        m_freshRun = 0;
        if (++m_keptFrames >= kSettled)
            m_backoff = kFirstBackoff;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    // The source draws the subtree into the picture at the opacity it inherits, and a change of
    // any ancestor's opacity makes a new one; the painter carries that opacity too, and applying it
    // again would fade the subtree twice. Only the cache's own fade is left to apply.
    painter->setOpacity(m_fade);
    const int rows = picture.height();
    if (rows <= kBandRows) {
        painter->drawPixmap(offset, picture);
    } else {
        const double width = picture.width() / ratio;
        for (int top = 0; top < rows; top += kBandRows) {
            const int band = std::min(kBandRows, rows - top);
            painter->drawPixmap(
                QRectF(QPointF(offset) + QPointF(0, top / ratio), QSizeF(width, band / ratio)),
                picture, QRectF(0, top, picture.width(), band));
        }
    }
    painter->restore();
    m_lastCached = true;
}

TurningSubtreeCache::TurningSubtreeCache(QObject* parent)
    : QGraphicsEffect(parent)
{
}

TurningSubtreeCache* TurningSubtreeCache::install(QGraphicsItem* item)
{
    auto* cache = new TurningSubtreeCache;
    cache->m_item = item;
    item->setGraphicsEffect(cache);
    return cache;
}

TurningSubtreeCache* TurningSubtreeCache::of(const QGraphicsItem* item)
{
    return item ? qobject_cast<TurningSubtreeCache*>(item->graphicsEffect()) : nullptr;
}

void TurningSubtreeCache::draw(QPainter* painter)
{
    m_lastCached = false;
    // An item below with an effect of its own needs Qt's drawing: such a subtree is never cached.
    if (!m_item || holdsEffect(m_item)) {
        drawSource(painter);
        return;
    }
    // Once the source has been asked for its picture (below), Qt's own drawing of the subtree
    // blits that picture at whole logical pixels: the subtree is painted here item by item.
    QGraphicsItem* item = const_cast<QGraphicsItem*>(m_item);
    const double opacity = painter->opacity();  // what the subtree inherits
    const auto direct = [&] {
        painter->save();
        paintSubtree(*painter, item, opacity);
        painter->restore();
    };
    QPaintEngine* engine = painter->paintEngine();
    if (isRecording(painter) || !engine || engine->type() != QPaintEngine::Raster
        || holdsProxyWidget(m_item)) {
        direct();
        return;
    }
    // Only a turn and an even scale keep the picture's pixels square on the device; upright, the
    // items fall on the device's pixels as drawn and need no picture.
    const QTransform device = painter->deviceTransform();
    const double scale = std::hypot(device.m11(), device.m12());
    const double slack = 1e-6 * scale;
    if (device.type() == QTransform::TxProject || !(scale > 0)
        || std::abs(device.m11() - device.m22()) > slack
        || std::abs(device.m12() + device.m21()) > slack
        || (std::abs(device.m12()) <= slack && device.m11() > 0)) {
        direct();
        return;
    }
    if (m_liveFrames > 0) {
        --m_liveFrames;
        m_sourceKey = 0;
        direct();
        return;
    }
    // The source keeps a picture at the logical size until an item below repaints: its key
    // tells when the kept picture is out of date.
    const QPixmap logical = sourcePixmap(Qt::LogicalCoordinates, nullptr, NoPad);
    if (logical.isNull()) {
        direct();
        return;
    }
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    // A turn changes the scale read back from the transform in its last digits.
    if (std::abs(scale - m_scale) > 1e-6 * scale)
        m_scale = 0;
    if (logical.cacheKey() != m_sourceKey || m_scale == 0 || opacity != m_opacity
        || m_generation != g_generation) {
        const bool rescaled = m_sourceKey != 0 && logical.cacheKey() == m_sourceKey
                              && opacity == m_opacity && m_generation == g_generation;
        ++m_renders;
        m_sourceKey = logical.cacheKey();
        m_scale = scale;
        m_opacity = opacity;
        m_generation = g_generation;
        // Two clear pixels around the items: the smoothed edges of the turned picture then fall
        // on clear pixels wherever it is blitted.
        m_pixels = QRectF(bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect().adjusted(-2, -2, 2, 2);
        QImage image(m_pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter onImage(&image);
            onImage.setRenderHints(painter->renderHints());
            onImage.setWorldTransform(QTransform::fromScale(scale, scale)
                                      * QTransform::fromTranslate(-m_pixels.x(), -m_pixels.y()));
            paintSubtree(onImage, item, opacity);
        }
        m_picture = std::move(image);
        // A scale that changes frame after frame (a swell on press) would make a picture every
        // frame: draw directly until it settles.
        if (rescaled && ++m_freshRun >= kLiveAfter) {
            m_freshRun = 0;
            m_liveFrames = kFirstBackoff;
        }
    } else {
        m_freshRun = 0;
    }
    m_lastCached = true;
    const QTransform pictureToDevice = QTransform::fromScale(1 / m_scale, 1 / m_scale)
                                       * QTransform::fromTranslate(m_pixels.x() / m_scale, m_pixels.y() / m_scale)
                                       * device;
    if (m_keepsTurned) {
        drawTurned(painter, pictureToDevice);
        return;
    }
    painter->save();
    // The picture holds the opacity the subtree inherits.
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(QPointF(m_pixels.topLeft()) / m_scale, QSizeF(m_pixels.size()) / m_scale),
                       m_picture, QRectF(m_picture.rect()));
    painter->restore();
}

namespace {

// A tenth of a degree: the corner of a card 70 px from its centre moves an eighth of a pixel in
// a step, and is drawn at most half that from its place.
constexpr double kTurnStep = std::numbers::pi / 1800;
// Eighths of a device pixel.
constexpr int kPlaces = 8;

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

QTransform TurningSubtreeCache::steppedTurn(const QTransform& pictureToDevice, QPointF centre)
{
    const double turn = std::round(std::atan2(pictureToDevice.m12(), pictureToDevice.m11()) / kTurnStep) * kTurnStep;
    const QPointF at = pictureToDevice.map(centre);
    const QPointF placed(std::round(at.x() * kPlaces) / kPlaces, std::round(at.y() * kPlaces) / kPlaces);
    const double c = std::cos(turn), s = std::sin(turn);
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform(c, s, -s, c, 0, 0)
           * QTransform::fromTranslate(placed.x(), placed.y());
}

void TurningSubtreeCache::drawTurned(QPainter* painter, const QTransform& pictureToDevice)
{
    const QPointF centre(m_picture.width() / 2.0, m_picture.height() / 2.0);
    const int step = int(std::lround(std::atan2(pictureToDevice.m12(), pictureToDevice.m11()) / kTurnStep));
    const QPointF at = pictureToDevice.map(centre);
    const int qx = int(std::lround(at.x() * kPlaces));
    const int qy = int(std::lround(at.y() * kPlaces));
    const QPoint whole(floorDiv(qx, kPlaces), floorDiv(qy, kPlaces));
    const int key[3] = {step, qx - kPlaces * whole.x(), qy - kPlaces * whole.y()};
    if (m_turned.isNull() || m_turnedPicture != m_picture.cacheKey() || !std::equal(key, key + 3, m_turnedKey)) {
        const double turn = step * kTurnStep;
        const double c = std::cos(turn), s = std::sin(turn);
        // The turned picture's box, with two clear pixels beyond its smoothed edges.
        const QPoint half(int(std::ceil(std::abs(c) * centre.x() + std::abs(s) * centre.y())) + 2,
                          int(std::ceil(std::abs(s) * centre.x() + std::abs(c) * centre.y())) + 2);
        QImage turned(2 * half.x() + 2, 2 * half.y() + 2, QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        const QTransform toTurned = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform(c, s, -s, c, 0, 0)
                                    * QTransform::fromTranslate(half.x() + double(key[1]) / kPlaces,
                                                                half.y() + double(key[2]) / kPlaces);
        // Smoothed but with hard edges: the picture's clear margin smooths its edges as the
        // painter's anti-aliasing would. So each row is one span, and in bands of fewer rows than
        // Qt hands to its thread pool the picture is turned here, without waking a thread.
        QPainter onTurned(&turned);
        onTurned.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int top = 0; top < turned.height(); top += kBandRows) {
            onTurned.resetTransform();
            onTurned.setClipRect(QRect(0, top, turned.width(), kBandRows));
            onTurned.setTransform(toTurned);
            onTurned.drawImage(QPointF(0, 0), m_picture);
        }
        onTurned.end();
        m_turned = std::move(turned);
        m_turnedPicture = m_picture.cacheKey();
        std::copy(key, key + 3, m_turnedKey);
        m_turnedCentre = half;
        ++m_turns;
    }
    painter->save();
    // In the device's own pixels, one to one.
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A clip the turned picture lies inside (a card's rounded inside around trash well clear of
    // its corners) changes none of its pixels; without it the blit blends whole rows instead of
    // the clip's spans one by one.
    const QPointF corner(whole - m_turnedCentre);
    if (painter->hasClipping() && painter->clipPath().contains(QRectF(corner, QSizeF(m_turned.size()))))
        painter->setClipping(false);
    drawImageInBands(*painter, corner, m_turned);
    painter->restore();
}

}  // namespace platform::ui
