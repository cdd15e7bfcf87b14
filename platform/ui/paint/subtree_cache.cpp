#include "platform/ui/paint/subtree_cache.h"

#include "platform/ui/paint/recording_device.h"
#include "platform/ui/view/paint_layer.h"

#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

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
    for (const QGraphicsItem* child : item->childItems()) {
        if (child->isWidget()
            && qobject_cast<const QGraphicsProxyWidget*>(
                static_cast<const QGraphicsWidget*>(child)))
            return true;
        if (holdsWidget(child))
            return true;
    }
    return false;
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

}  // namespace platform::ui
