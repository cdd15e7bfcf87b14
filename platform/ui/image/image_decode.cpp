#include "platform/ui/image/image_decode.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace platform::ui {

DecodedImage decodeImage(const QByteArray& bytes, int targetWidth)
{
    DecodedImage result;
    if (bytes.isEmpty())
        return result;
    result.state = DecodedImage::State::Undecodable;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return result;
    const QSize stored = reader.size();
    result.originalSize = stored;
    if (targetWidth > 0 && stored.isValid() && stored.width() > targetWidth) {
        const int height =
            std::max(1, int(std::lround(double(stored.height()) * targetWidth / stored.width())));
        reader.setScaledSize(QSize(targetWidth, height));
    }
    QImage image = reader.read();
    if (image.isNull())
        return result;
    if (targetWidth > 0 && image.width() > targetWidth)  // formats that ignore the scaled size
        image = image.scaledToWidth(targetWidth, Qt::SmoothTransformation);
    result.state = DecodedImage::State::Decoded;
    result.image = std::move(image);
    if (!result.originalSize.isValid())
        result.originalSize = result.image.size();
    return result;
}

QRectF coverSourceRect(QSizeF imageSize, QSizeF box, QPointF alignment, double oversize)
{
    if (imageSize.isEmpty() || box.isEmpty())
        return {};
    const double scale =
        std::max(box.width() / imageSize.width(), box.height() / imageSize.height())
        * std::max(1.0, oversize);
    const QSizeF window(box.width() / scale, box.height() / scale);
    const double ax = std::clamp(alignment.x(), -1.0, 1.0);
    const double ay = std::clamp(alignment.y(), -1.0, 1.0);
    const double x = (imageSize.width() - window.width()) * (ax + 1) / 2;
    const double y = (imageSize.height() - window.height()) * (ay + 1) / 2;
    return QRectF(QPointF(x, y), window);
}

void paintCover(QPainter* painter, const QImage& image, const QRectF& box, QPointF alignment,
                double oversize)
{
    const QRectF source =
        coverSourceRect(image.deviceIndependentSize(), box.size(), alignment, oversize);
    if (source.isEmpty())
        return;
    const double ratio = image.devicePixelRatio();
    const QRectF pixels(source.topLeft() * ratio, source.size() * ratio);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(box, image, pixels);
    painter->restore();
}

}  // namespace platform::ui
