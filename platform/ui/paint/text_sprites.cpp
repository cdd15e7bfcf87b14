#include "platform/ui/paint/text_sprites.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/sprite_store.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <mutex>

namespace platform::ui {

namespace {

// Places a label may take within a device pixel across: the raster engine's 64ths.
constexpr int kSteps = 64;
// Beyond this many pixels in all, the sprites are dropped and made again as they come.
constexpr qint64 kMaxPixels = 4 << 20;  // 16 MB
// A label this tall is cheaper drawn than kept in its many places.
constexpr double kMaxHeightPixels = 64;

struct Metrics {
    double advance = 0, ascent = 0, descent = 0, height = 0, em = 0;
};

struct Sprite {
    QImage image;
    QPoint origin;  // the pixel of the sprite the label's baseline starts in
};

// A label in a font: the key of its shaping.
struct TextKey {
    QString text;
    QFont font;
    bool operator==(const TextKey& o) const { return text == o.text && font == o.font; }
};

size_t qHash(const TextKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font);
}

// A label as drawn: its shaping, colour, device scale and place within a pixel.
struct SpriteKey {
    TextKey text;
    QRgb colour;
    double m11, m22;
    int qx;
    bool smooth;
    bool operator==(const SpriteKey& o) const
    {
        return colour == o.colour && m11 == o.m11 && m22 == o.m22 && qx == o.qx
               && smooth == o.smooth && text == o.text;
    }
};

size_t qHash(const SpriteKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.colour, k.m11, k.m22, k.qx, k.smooth);
}

class MetricsCache {
public:
    static MetricsCache& instance()
    {
        static MetricsCache* cache = new MetricsCache;
        return *cache;
    }

    Metrics metrics(const TextKey& key)
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_metrics.constFind(key); it != m_metrics.constEnd())
            return *it;
        const QFontMetricsF fm(key.font);
        const Metrics m{fm.horizontalAdvance(key.text), fm.ascent(), fm.descent(), fm.height(),
                        fm.height()};
        if (m_metrics.size() > 4096)
            m_metrics.clear();
        m_metrics.insert(key, m);
        return m;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_metrics.clear();
    }

private:
    MetricsCache()
    {
        CacheRegistry::add([this] { clear(); });
    }

    QHash<TextKey, Metrics> m_metrics;
    std::mutex m_mutex;
};

Sprite render(const SpriteKey& key, const Metrics& m)
{
    const double m11 = key.m11, m22 = key.m22;
    // Room for glyphs that overhang their advance or their line (italics, accents).
    const int padX = int(std::ceil(m.em * m11)) + 2;
    const int padY = int(std::ceil(m.em * m22 / 2)) + 2;
    Sprite s;
    s.origin = QPoint(padX, padY + int(std::ceil(m.ascent * m22)));
    const int width = 2 * padX + int(std::ceil(m.advance * m11));
    const int height = s.origin.y() + int(std::ceil(m.descent * m22)) + padY;
    s.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::transparent);
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing, key.smooth);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setTransform(
        QTransform(m11, 0, 0, m22, s.origin.x() + double(key.qx) / kSteps, s.origin.y()));
    p.setFont(key.text.font);
    p.setPen(QColor::fromRgba(key.colour));
    p.drawText(QPointF(), key.text.text);
    return s;
}

struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const { return qHash(k); }
};

SpriteStore<SpriteKey, Sprite, SpriteKeyHash>& store()
{
    static auto* store = new SpriteStore<SpriteKey, Sprite, SpriteKeyHash>(kMaxPixels);
    return *store;
}

}  // namespace

void paintCentredText(QPainter& painter, QPointF centre, const QString& text, const QFont& font,
                      QColor colour)
{
    if (text.isEmpty())
        return;
    TextKey textKey{text, font};
    const Metrics m = MetricsCache::instance().metrics(textKey);
    const QPointF baseline(centre.x() - m.advance / 2, centre.y() - m.height / 2 + m.ascent);
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(baseline);
    // Right-to-left and joined scripts shape by their neighbours; they are drawn as text.
    const bool simple = !text.isRightToLeft();
    if (!simple || !blitsLikeShapes(painter, device)
        || m.height * std::max(device.m11(), device.m22()) > kMaxHeightPixels
        || !std::isfinite(at.x()) || !std::isfinite(at.y())) {
        const QFont oldFont = painter.font();
        const QPen oldPen = painter.pen();
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(baseline, text);
        painter.setFont(oldFont);
        painter.setPen(oldPen);
        return;
    }
    // Where the raster engine puts the text: its start in 64ths of a device pixel, cut short;
    // each glyph on the quarter of a pixel across it falls in (moving on a 64th early) and on the
    // pixel down its baseline rounds to. A single glyph's sprite is the same for a whole quarter;
    // later glyphs fall as their advances add up, so a longer label keeps one for each 64th.
    const double x64 = std::floor(at.x() * 64);
    double wx = std::floor(x64 / 64);
    int qx = int(x64 - 64 * wx);
    if (text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate())) {
        qx = (qx + 1) / 16 * 16;
        if (qx == 64) {
            qx = 0;
            wx += 1;
        }
    }
    const double wy = std::floor(at.y() + 0.5);
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    const SpriteKey key{std::move(textKey), colour.rgba(), device.m11(), device.m22(), qx, smooth};
    const Sprite sprite = store().get(key, [&] { return render(key, m); });
    const bool smoothBlit = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(int(wx) - sprite.origin.x(), int(wy) - sprite.origin.y()),
                      sprite.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothBlit);
    painter.setWorldTransform(device);
}

int TextSprites::size()
{
    return store().size();
}

void TextSprites::clear()
{
    store().clear();
    MetricsCache::instance().clear();
}

int TextSprites::renderCount()
{
    return store().rendered();
}

}  // namespace platform::ui
