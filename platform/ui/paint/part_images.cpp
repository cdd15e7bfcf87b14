#include "platform/ui/paint/part_images.h"

#include "platform/ui/paint/raster_target.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/paint_steps.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::ui {

namespace {

// The move by whole device pixels a widget painter's device transform adds to its world transform
// (the widget's place in its window's backing image); none on an image.
QPoint redirection(const QPainter& painter)
{
    const QTransform world = painter.worldTransform(), device = painter.deviceTransform();
    return QPoint(int(std::lround(device.dx() - world.dx())),
                  int(std::lround(device.dy() - world.dy())));
}

class PartImages {
public:
    static PartImages& instance()
    {
        static PartImages* images = new PartImages;
        return *images;
    }

    bool draw(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
              const std::function<void(QPainter&)>& paint, bool atOnce = false, double fade = 1)
    {
        const QTransform device = painter.deviceTransform();
        const QPointF at = device.map(origin);
        const double fx = std::floor(at.x()), fy = std::floor(at.y());
        if (!std::isfinite(fx) || !std::isfinite(fy))
            return false;
        // The part's look: its own numbers, then the scale, where the origin falls within a
        // pixel, the opacity it is blended with and whether it is clipped.
        std::vector<double> full = fullKey(painter, key, at);
        const std::size_t hash = hashOf(full);

        // Parts are painted on the fill thread as well as on the GUI thread. The lock is not
        // held while a part is drawn: its drawing may hold parts of its own, and Qt may hand
        // its fills to the pool thread another painter waits on.
        std::unique_lock lock(m_mutex);
        auto found = m_images.find(hash);
        if (found == m_images.end() || found->second.key != full) {
            if (!atOnce && m_seen.insert(hash).second) {
                if (m_seen.size() > kMaxSeen)
                    m_seen.clear();
                return false;
            }
            lock.unlock();
            Entry entry = render(painter, device, QPointF(fx, fy), reach, paint);
            if (entry.image.isNull())
                return false;
            entry.key = std::move(full);
            lock.lock();
            found = keep(hash, std::move(entry));
        } else {
            m_recent.splice(m_recent.begin(), m_recent, found->second.recent);
        }
        // Images are shared, so the blit needs no lock.
        const QImage image = found->second.image;
        const QPoint to(int(fx) + found->second.at.x(), int(fy) + found->second.at.y());
        ++m_blits;
        lock.unlock();
        blit(painter, image, to, fade);
        return true;
    }

    // Draws up to `count` more of the part's `pieces` into the image the part will be kept as;
    // the last one keeps it. True when the part is kept (before or now).
    bool buildAhead(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                    int pieces, int count, const std::function<void(QPainter&, int, int)>& paint)
    {
        const QTransform device = painter.deviceTransform();
        const QPointF at = device.map(origin);
        const double fx = std::floor(at.x()), fy = std::floor(at.y());
        if (!std::isfinite(fx) || !std::isfinite(fy) || pieces < 0)
            return false;
        std::vector<double> full = fullKey(painter, key, at);
        const std::size_t hash = hashOf(full);
        std::unique_lock lock(m_mutex);
        if (const auto found = m_images.find(hash); found != m_images.end() && found->second.key == full)
            return true;
        // One part is built at a time; another one asked for starts afresh. The lock is not held
        // while drawing (see draw()).
        Building b = std::move(m_building);
        m_building = Building{};
        lock.unlock();
        if (b.hash != hash || b.entry.key != full) {
            b = Building{};
            b.entry = render(painter, device, QPointF(fx, fy), reach, {});
            if (b.entry.image.isNull())
                return false;
            b.entry.key = std::move(full);
            b.hash = hash;
            b.transform = device * QTransform::fromTranslate(-(fx + b.entry.at.x()), -(fy + b.entry.at.y()));
        }
        const int end = std::min(pieces, b.done + std::max(count, 0));
        if (end > b.done) {
            QPainter p(&b.entry.image);
            if (painter.hasClipping())
                p.setClipRect(b.entry.image.rect());
            p.setRenderHints(painter.renderHints());
            p.setOpacity(painter.opacity());
            p.setPen(painter.pen());
            p.setBrush(painter.brush());
            p.setFont(painter.font());
            p.setTransform(b.transform);
            paint(p, b.done, end);
            b.done = end;
        }
        lock.lock();
        if (b.done < pieces) {
            m_building = std::move(b);
            return false;
        }
        keep(hash, std::move(b.entry));
        return true;
    }

    // `paint` rendered into an image for this paint alone and blitted, kept by nothing.
    bool drawOnce(QPainter& painter, const QRectF& reach,
                  const std::function<void(QPainter&)>& paint, double fade = 1)
    {
        const QTransform device = painter.deviceTransform();
        const QPointF at = device.map(reach.topLeft());
        const double fx = std::floor(at.x()), fy = std::floor(at.y());
        if (!std::isfinite(fx) || !std::isfinite(fy))
            return false;
        const Entry entry = render(painter, device, QPointF(fx, fy), reach, paint);
        if (entry.image.isNull())
            return false;
        blit(painter, entry.image, QPoint(int(fx) + entry.at.x(), int(fy) + entry.at.y()), fade);
        return true;
    }

    unsigned blits()
    {
        const std::lock_guard lock(m_mutex);
        return m_blits;
    }

private:
    static constexpr std::size_t kMaxSeen = 1 << 12;
    static constexpr qint64 kMaxPixels = 6 << 20;  // 24 MB

    struct Entry {
        std::vector<double> key;
        QImage image;
        QPoint at;  // the image's top left from the origin's whole pixel
        std::list<std::size_t>::iterator recent;  // its place in m_recent
    };

    // The part's look: its own numbers, then the scale, where the origin (at `at` in device
    // pixels) falls within a pixel, the opacity it is blended with and whether it is clipped.
    static std::vector<double> fullKey(const QPainter& painter, std::span<const double> key, QPointF at)
    {
        const QTransform device = painter.deviceTransform();
        std::vector<double> full(key.begin(), key.end());
        full.insert(full.end(), {device.m11(), device.m22(), at.x() - std::floor(at.x()),
                                 at.y() - std::floor(at.y()), painter.opacity(), double(painter.hasClipping())});
        return full;
    }

    // Keeps `entry` under `hash` (the lock held). Over the budget, the images used longest ago
    // go first: those on screen, drawn every frame, stay.
    std::unordered_map<std::size_t, Entry>::iterator keep(std::size_t hash, Entry entry)
    {
        // Another thread may have kept an image under the same hash meanwhile.
        drop(hash);
        m_recent.push_front(hash);
        entry.recent = m_recent.begin();
        m_pixels += qint64(entry.image.width()) * entry.image.height();
        const auto kept = m_images.emplace(hash, std::move(entry)).first;
        while (m_pixels > kMaxPixels && m_recent.size() > 1)
            drop(m_recent.back());
        return kept;
    }

    // Forgets the image kept under `hash`, if any (the lock held).
    void drop(std::size_t hash)
    {
        const auto it = m_images.find(hash);
        if (it == m_images.end())
            return;
        m_pixels -= qint64(it->second.image.width()) * it->second.image.height();
        m_recent.erase(it->second.recent);
        m_images.erase(it);
    }

    PartImages()
    {
        CacheRegistry::add([this] {
            const std::lock_guard lock(m_mutex);
            m_images.clear();
            m_recent.clear();
            m_seen.clear();
            m_building = Building{};
            m_pixels = 0;
        });
    }

    // The image at whole device pixels `to`, already blended with the painter's opacity, faded
    // further by `fade`.
    static void blit(QPainter& painter, const QImage& image, QPoint to, double fade = 1)
    {
        const double opacity = painter.opacity();
        const QTransform world = painter.worldTransform();
        const QPoint redirected = redirection(painter);
        painter.setWorldTransform(QTransform::fromTranslate(-redirected.x(), -redirected.y()));
        painter.setOpacity(fade);
        painter.drawImage(to, image);
        painter.setOpacity(opacity);
        painter.setWorldTransform(world);
    }

    static std::size_t hashOf(const std::vector<double>& values)
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (const double v : values) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 0x100000001b3ULL;
        }
        return std::size_t(h);
    }

    // The part drawn over transparent as `like` would draw it, shifted by whole pixels so that
    // the origin's pixel `whole` is the image's (−at).
    static Entry render(const QPainter& like, const QTransform& device, QPointF whole,
                        const QRectF& reach, const std::function<void(QPainter&)>& paint)
    {
        Entry e;
        const QRect pixels = device.mapRect(reach).toAlignedRect().adjusted(-2, -2, 2, 2);
        if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kMaxPixels / 8)
            return e;
        e.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        e.image.fill(Qt::transparent);
        e.at = pixels.topLeft() - QPoint(int(whole.x()), int(whole.y()));
        QPainter p(&e.image);
        // Under a clip, drawing that writes pixels itself instead of through the painter turns
        // to the painter's shapes; the image is clipped too (to all of it), so it holds what
        // those shapes give.
        if (like.hasClipping())
            p.setClipRect(e.image.rect());
        p.setRenderHints(like.renderHints());
        p.setOpacity(like.opacity());
        p.setPen(like.pen());
        p.setBrush(like.brush());
        p.setFont(like.font());
        p.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        if (paint)
            paint(p);
        return e;
    }

    // The part being built a few pieces at a time.
    struct Building {
        std::size_t hash = 0;
        Entry entry;
        QTransform transform;  // the device transform within its image
        int done = 0;          // pieces drawn so far
    };

    std::unordered_map<std::size_t, Entry> m_images;
    Building m_building;
    std::list<std::size_t> m_recent;  // the kept images' hashes, the one used last first
    std::unordered_set<std::size_t> m_seen;
    std::mutex m_mutex;
    qint64 m_pixels = 0;
    unsigned m_blits = 0;
};

// A clip of one rectangle is cut to whole device pixels by the raster engine, so a blit under it
// keeps exactly the pixels the part's shapes would keep; any other clip has edges of its own.
bool clipIsRect(const QPainter& painter)
{
    return !painter.hasClipping() || painter.clipRegion().rectCount() <= 1;
}

bool imageAllowsParts(const QPainter& painter)
{
    // A painter recording steps at a pixel ratio of 1 takes the part's image as a step; at another
    // ratio the steps are in logical pixels, and the part is drawn directly.
    const bool steps = PaintSteps::recordsDevicePixels(painter);
    const QImage* image = steps ? nullptr : rasterImage(painter);
    if ((!steps && !image) || !clipIsRect(painter)
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    // Parts blit through the painter, so they suit a window's opaque backing image as well.
    const QTransform t = painter.deviceTransform();
    return (steps || image->format() == QImage::Format_ARGB32_Premultiplied
            || (image != painter.device() && image->format() == QImage::Format_RGB32))
           && t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0
           && painter.worldTransform()
                      * QTransform::fromTranslate(redirection(painter).x(),
                                                  redirection(painter).y())
                  == t;
}

}  // namespace

bool paintPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
               const std::function<void(QPainter&)>& draw)
{
    if (imageAllowsParts(painter) && reach.isValid()
        && PartImages::instance().draw(painter, key, origin, reach, draw))
        return true;
    draw(painter);
    return false;
}

bool paintKeptPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                   const std::function<void(QPainter&)>& draw)
{
    if (imageAllowsParts(painter) && reach.isValid()
        && PartImages::instance().draw(painter, key, origin, reach, draw, true))
        return true;
    draw(painter);
    return false;
}

bool paintFadedPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                    double fade, bool keep, const std::function<void(QPainter&, double)>& draw)
{
    fade = std::clamp(fade, 0.0, 1.0);
    if (imageAllowsParts(painter) && reach.isValid()) {
        const auto full = [&draw](QPainter& q) { draw(q, 1); };
        if (keep ? PartImages::instance().draw(painter, key, origin, reach, full, true, fade)
                 : PartImages::instance().drawOnce(painter, reach, full, fade))
            return true;
    }
    draw(painter, fade);
    return false;
}

bool buildPartAhead(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                    int pieces, int count, const std::function<void(QPainter&, int, int)>& draw)
{
    return imageAllowsParts(painter) && !PaintSteps::recordsDevicePixels(painter) && reach.isValid()
           && PartImages::instance().buildAhead(painter, key, origin, reach, pieces, count, draw);
}

bool paintThroughImage(QPainter& painter, const QRectF& reach,
                       const std::function<void(QPainter&)>& draw)
{
    return PaintSteps::recordsDevicePixels(painter) && imageAllowsParts(painter) && reach.isValid()
           && PartImages::instance().drawOnce(painter, reach, draw);
}

namespace {

QPointF nearestStep(const QPainter& painter, QPointF point, double steps)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return point;
    const QPointF at = t.map(point);
    const QPointF snapped(std::round(at.x() * steps) / steps, std::round(at.y() * steps) / steps);
    if (!std::isfinite(snapped.x()) || !std::isfinite(snapped.y()))
        return point;
    return t.inverted().map(snapped);
}

}  // namespace

QPointF nearestEighth(const QPainter& painter, QPointF point)
{
    return nearestStep(painter, point, 8);
}

QPointF nearestPixel(const QPainter& painter, QPointF point)
{
    return nearestStep(painter, point, 1);
}

unsigned partsFromImages()
{
    return PartImages::instance().blits();
}

}  // namespace platform::ui
