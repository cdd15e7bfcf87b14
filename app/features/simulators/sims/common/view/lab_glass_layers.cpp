#include "app/features/simulators/sims/common/view/lab_glass_layers.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QByteArray>
#include <QImage>
#include <QPaintDevice>
#include <cmath>
#include <list>

namespace zirvel {

namespace {

constexpr int kLimit = 16;

template <typename Key>
struct Entry {
    Key key;
    QTransform device;  // the transform it was drawn for (exactly)
    QImage image;
    QPoint at;  // device pixel of its top-left corner
};

std::list<Entry<LabGlassLayerKey>>& layers()
{
    static std::list<Entry<LabGlassLayerKey>>* cache = [] {
        platform::ui::CacheRegistry::add([] { clearLabGlassLayerCache(); });
        return new std::list<Entry<LabGlassLayerKey>>;
    }();
    return *cache;
}

std::list<Entry<QByteArray>>& drawings()
{
    static std::list<Entry<QByteArray>>* cache = [] {
        platform::ui::CacheRegistry::add([] { drawings().clear(); });
        return new std::list<Entry<QByteArray>>;
    }();
    return *cache;
}

bool enabled = true;

// Transforms that move an image rendered for one place to another only by whole pixels.
bool sameRaster(const QTransform& a, const QTransform& b)
{
    const double fx = a.dx() - std::floor(a.dx()), fy = a.dy() - std::floor(a.dy());
    const double gx = b.dx() - std::floor(b.dx()), gy = b.dy() - std::floor(b.dy());
    return a.m11() == b.m11() && a.m22() == b.m22() && fx == gx && fy == gy;
}

template <typename Key>
bool paintCached(std::list<Entry<Key>>& cache, QPainter* painter, const Key& key,
                 const QRectF& bounds, const std::function<void(QPainter*)>& draw)
{
    if (!enabled || platform::ui::isRecording(painter) || !painter->device())
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0))
        return false;
    const QRect area = t.mapRect(bounds).toAlignedRect();
    if (area.isEmpty() || area.width() > 4096 || area.height() > 4096)
        return false;

    auto it = cache.begin();
    for (; it != cache.end(); ++it)
        if (it->key == key && sameRaster(it->device, t))
            break;
    if (it != cache.end()) {
        cache.splice(cache.end(), cache, it);
    } else {
        if (int(cache.size()) >= kLimit)
            cache.pop_front();
        // Rendered for the whole-pixel-shifted copy of the transform, so that a move by whole
        // pixels reuses it.
        const QPointF shift(std::floor(t.dx()), std::floor(t.dy()));
        const QTransform local(t.m11(), 0, 0, t.m22(), t.dx() - shift.x(), t.dy() - shift.y());
        const QRect localArea = local.mapRect(bounds).toAlignedRect();
        QImage image(localArea.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // On Qt's fill thread its smooth shapes fill inline: one hand-off for the whole image.
        platform::ui::runOnFillThread([&] {
            QPainter q(&image);
            q.setRenderHints(painter->renderHints());
            q.setTransform(local * QTransform::fromTranslate(-localArea.left(), -localArea.top()));
            draw(&q);
        });
        cache.push_back({key, t, std::move(image), localArea.topLeft()});
    }
    const Entry<Key>& e = cache.back();
    const QPoint at = e.at + QPoint(int(std::floor(t.dx())), int(std::floor(t.dy())));
    const qreal dpr = painter->device()->devicePixelRatioF();
    painter->save();
    painter->resetTransform();
    // Device pixels to the painter's logical ones: the device's ratio is all that is left.
    painter->scale(1 / dpr, 1 / dpr);
    platform::ui::drawImageInBands(*painter, at, e.image);
    painter->restore();
    return true;
}

}  // namespace

QRectF glassLayerBounds(const LabGlass& glass)
{
    const LabGlass::Paths& p = glass.paths();
    QRectF b = glass.rect() | p.tint.boundingRect() | p.outline.boundingRect() | glass.rim();
    for (const QPainterPath& e : p.extras)
        b |= e.boundingRect();
    for (const QPainterPath& e : p.extraLines)
        b |= e.boundingRect();
    const LabGlassForm& s = glass.def();
    if (s.shadowW > 0) {
        const double rx = 0.54 * s.shadowW * glass.sx(), ry = 0.06 * s.shadowW * glass.sx();
        const QPointF c(glass.centerX(), glass.rect().bottom() + 2 * glass.sy());
        b |= QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    }
    const double margin = 6 * glass.k() + 2;
    return b.adjusted(-margin, -margin, margin, margin);
}

bool paintCachedGlassLayer(QPainter* painter, const LabGlassLayerKey& key, const QRectF& bounds,
                           const std::function<void(QPainter*)>& draw)
{
    return paintCached(layers(), painter, key, bounds, draw);
}

bool paintKeptDrawing(QPainter* painter, const QByteArray& key, const QRectF& bounds,
                      const std::function<void(QPainter*)>& draw)
{
    return paintCached(drawings(), painter, key, bounds, draw);
}

void setLabGlassLayerCacheEnabled(bool on)
{
    enabled = on;
}

int labGlassLayerCacheSize()
{
    return int(layers().size());
}

void clearLabGlassLayerCache()
{
    layers().clear();
}

}  // namespace zirvel
