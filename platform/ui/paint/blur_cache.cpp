#include "platform/ui/paint/blur_cache.h"

#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/shadow.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace platform::ui {

namespace {

// Past this many images the oldest half goes.
constexpr int kMaxEntries = 96;

struct Entry {
    BlurCache::Sprite sprite;
    quint64 lastUse = 0;
};

struct Cache {
    QHash<QString, Entry> entries;
    quint64 clock = 0;
    int rendered = 0;

    Cache()
    {
        CacheRegistry::add([] { BlurCache::clear(); });
    }

    void trim()
    {
        if (entries.size() <= kMaxEntries)
            return;
        std::vector<quint64> uses;
        for (const Entry& e : std::as_const(entries))
            uses.push_back(e.lastUse);
        std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
        const quint64 median = uses[uses.size() / 2];
        entries.removeIf([median](const auto& it) { return it.value().lastUse < median; });
    }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

double deviceScale(const QPainter* painter)
{
    const QTransform t = painter->deviceTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    return scale > 0 ? scale : 1.0;
}

QString pathKey(const QPainterPath& path, const QColor& colour)
{
    QString key = QStringLiteral("path:%1:%2:").arg(colour.rgba(), 0, 16).arg(int(path.fillRule()));
    key.reserve(key.size() + path.elementCount() * 12);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        key += QString::number(int(e.type)) + u',' + QString::number(e.x, 'g', 6) + u','
               + QString::number(e.y, 'g', 6) + u';';
    }
    return key;
}

BlurCache::Sprite render(const QRectF& bounds, double q, double deviceScale, const BlurCache::Draw& draw)
{
    BlurCache::Sprite sprite;
    const double margin = std::ceil(3 * q);
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    const QSize pixels(int(std::ceil(area.width() * deviceScale)),
                       int(std::ceil(area.height() * deviceScale)));
    if (!pixels.isEmpty()) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.scale(deviceScale, deviceScale);
            p.translate(-area.topLeft());
            draw(p);
        }
        if (q > 0)
            gaussianBlur(image, q * deviceScale);
        image.setDevicePixelRatio(deviceScale);
        sprite = BlurCache::Sprite{image, area.topLeft()};
    }
    return sprite;
}

}  // namespace

double quantiseSigma(double sigma)
{
    if (!(sigma > 0))
        return 0;
    return std::floor(sigma * 2 + 0.5) / 2;
}

BlurCache::Sprite BlurCache::blurred(const QString& key, const QRectF& bounds, double sigma,
                                     double deviceScale, const Draw& draw)
{
    Cache& c = cache();
    const double q = quantiseSigma(sigma);
    const QString full = key
                         + QStringLiteral("|%1,%2,%3,%4|%5|%6")
                               .arg(bounds.x())
                               .arg(bounds.y())
                               .arg(bounds.width())
                               .arg(bounds.height())
                               .arg(q)
                               .arg(deviceScale);
    ++c.clock;
    if (auto it = c.entries.find(full); it != c.entries.end()) {
        it->lastUse = c.clock;
        return it->sprite;
    }
    const Sprite sprite = render(bounds, q, deviceScale, draw);
    ++c.rendered;
    c.entries.insert(full, Entry{sprite, c.clock});
    c.trim();
    return sprite;
}

BlurCache::Sprite BlurCache::blurredOnce(const QRectF& bounds, double sigma, double deviceScale, const Draw& draw)
{
    const double q = quantiseSigma(sigma);
    // A wide blur loses nothing when drawn small first: keep σ within a few image pixels.
    constexpr double kMostPixels = 4;
    const double scale = q * deviceScale > kMostPixels ? kMostPixels / q : deviceScale;
    return render(bounds, q, scale, draw);
}

int BlurCache::size()
{
    return int(cache().entries.size());
}

void BlurCache::clear()
{
    cache().entries.clear();
    cache().rendered = 0;
}

int BlurCache::renderCount()
{
    return cache().rendered;
}

void paintBlurred(QPainter* painter, const QString& key, const QRectF& bounds, double sigma,
                  const BlurCache::Draw& draw)
{
    if (quantiseSigma(sigma) <= 0) {
        painter->save();
        draw(*painter);
        painter->restore();
        return;
    }
    const BlurCache::Sprite sprite =
        BlurCache::blurred(key, bounds, sigma, deviceScale(painter), draw);
    if (!sprite.image.isNull())
        drawSprite(painter, sprite.origin, sprite.image);
}

void paintBlurredOnce(QPainter* painter, const QRectF& bounds, double sigma, const BlurCache::Draw& draw)
{
    if (quantiseSigma(sigma) <= 0) {
        painter->save();
        draw(*painter);
        painter->restore();
        return;
    }
    const BlurCache::Sprite sprite = BlurCache::blurredOnce(bounds, sigma, deviceScale(painter), draw);
    if (sprite.image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(sprite.origin, QSizeF(sprite.image.size()) / sprite.image.devicePixelRatio()), sprite.image);
    painter->restore();
}

void paintBlurredPath(QPainter* painter, const QPainterPath& path, const QColor& colour,
                      double sigma)
{
    paintBlurred(painter, pathKey(path, colour), path.boundingRect(), sigma,
                 [&path, &colour](QPainter& p) { p.fillPath(path, colour); });
}

}  // namespace platform::ui
