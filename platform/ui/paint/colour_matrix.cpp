#include "platform/ui/paint/colour_matrix.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPicture>
#include <cmath>

namespace platform::ui {

QRgb ColourMatrix::apply(QRgb argb) const
{
    const double in[4] = {double(qRed(argb)), double(qGreen(argb)), double(qBlue(argb)),
                          double(qAlpha(argb))};
    int out[4];
    for (int row = 0; row < 4; ++row) {
        const double* r = &m[row * 5];
        out[row] = roundChannel(r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4]);
    }
    return qRgba(out[0], out[1], out[2], out[3]);
}

QImage applyColourMatrix(const QImage& image, const ColourMatrix& matrix)
{
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(plain.scanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            line[x] = matrix.apply(line[x]);
    }
    QImage result = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

namespace {

struct Entry {
    std::weak_ptr<const QPicture> picture;
    ColourMatrix matrix;
    double scale = 1;
    QImage image;
    QPointF origin;
};

struct Cache {
    std::vector<Entry> entries;
    int rendered = 0;
    Cache()
    {
        CacheRegistry::add([] { FilteredPictureCache::clear(); });
    }
    void dropExpired()
    {
        std::erase_if(entries, [](const Entry& e) { return e.picture.expired(); });
    }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

}  // namespace

void paintFilteredPicture(QPainter* painter, const std::shared_ptr<const QPicture>& picture,
                          const ColourMatrix& matrix, QPointF at)
{
    if (!picture)
        return;
    const QTransform t = painter->deviceTransform();
    const double scale = std::max(1e-3, std::sqrt(std::abs(t.determinant())));
    Cache& c = cache();
    c.dropExpired();
    auto it = std::find_if(c.entries.begin(), c.entries.end(), [&](const Entry& e) {
        return e.picture.lock() == picture && e.matrix == matrix && e.scale == scale;
    });
    if (it == c.entries.end()) {
        const QRectF bounds = QRectF(picture->boundingRect());
        QImage image(
            QSize(int(std::ceil(bounds.width() * scale)), int(std::ceil(bounds.height() * scale))),
            QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return;
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.scale(scale, scale);
            p.translate(-bounds.topLeft());
            QPicture shared = *picture;  // play() is not const; the copy shares the data
            shared.play(&p);
        }
        QImage filtered = applyColourMatrix(image, matrix);
        filtered.setDevicePixelRatio(scale);
        ++c.rendered;
        c.entries.push_back(Entry{picture, matrix, scale, filtered, bounds.topLeft()});
        it = std::prev(c.entries.end());
    }
    drawSprite(painter, at + it->origin, it->image);
}

int FilteredPictureCache::size()
{
    cache().dropExpired();
    return int(cache().entries.size());
}

void FilteredPictureCache::clear()
{
    cache().entries.clear();
    cache().rendered = 0;
}

int FilteredPictureCache::renderCount()
{
    return cache().rendered;
}

}  // namespace platform::ui
