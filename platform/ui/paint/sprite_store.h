#pragma once
// A process-wide store of small rendered images (sprites) by what fixes their look, shared by the
// painting threads. It holds at most a given number of pixels in all: past that it drops every
// sprite and makes them again as they come, which a steady scene does within a frame. Emptied
// with the other paint caches (`CacheRegistry`).
#include "platform/ui/paint/cache_registry.h"

#include <QtGlobal>
#include <mutex>
#include <unordered_map>

class QPainter;
class QTransform;

namespace platform::ui {

// Whether a sprite blitted on whole device pixels lands as the shapes it was drawn from would:
// a painter writing pixels (not recording), a device transform of scale and offset only that the
// painter's own transform is, plain source-over at full opacity, and at most one clip rectangle.
bool blitsLikeShapes(const QPainter& painter, const QTransform& device);

// `Sprite` has an `image` (a QImage); `Hash` hashes a `Key`.
template <class Key, class Sprite, class Hash>
class SpriteStore {
public:
    explicit SpriteStore(qint64 maxPixels)
        : m_maxPixels(maxPixels)
    {
        CacheRegistry::add([this] { clear(); });
    }

    // The sprite kept for `key`, or the one `render()` makes, kept from then on.
    template <class Render>
    Sprite get(const Key& key, Render&& render)
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_sprites.find(key); it != m_sprites.end())
            return it->second;
        Sprite s = render();
        const qint64 pixels = qint64(s.image.width()) * s.image.height();
        if (m_pixels + pixels > m_maxPixels) {
            m_sprites.clear();
            m_pixels = 0;
        }
        m_pixels += pixels;
        ++m_rendered;
        m_sprites.emplace(key, s);
        return s;
    }

    int size()
    {
        std::lock_guard lock(m_mutex);
        return int(m_sprites.size());
    }
    // Sprites rendered since the last clear.
    int rendered()
    {
        std::lock_guard lock(m_mutex);
        return m_rendered;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_sprites.clear();
        m_pixels = 0;
        m_rendered = 0;
    }

private:
    const qint64 m_maxPixels;
    std::unordered_map<Key, Sprite, Hash> m_sprites;
    std::mutex m_mutex;
    qint64 m_pixels = 0;
    int m_rendered = 0;
};

}  // namespace platform::ui
