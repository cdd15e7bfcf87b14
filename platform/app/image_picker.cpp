#include "platform/app/image_picker.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace platform::app {

namespace {
std::function<std::optional<QString>()>& chooser()
{
    static std::function<std::optional<QString>()> f;
    return f;
}
}  // namespace

QByteArray encodeForUpload(const QImage& image, int maxSide, int quality)
{
    if (image.isNull())
        return {};
    QImage scaled = image;
    if (image.width() > maxSide || image.height() > maxSide)
        scaled = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // JPEG has no alpha: flatten onto white so transparent parts do not turn black.
    QImage flat(scaled.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, scaled);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "JPG", quality);
    return bytes;
}

QCoro::Task<std::optional<PickedImage>> pickImage()
{
    std::optional<QString> path;
    if (auto& f = chooser()) {
        path = f();
    } else {
        const QString chosen = QFileDialog::getOpenFileName(
            nullptr, QString(), QString(),
            QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.gif *.bmp)"));
        if (!chosen.isEmpty())
            path = chosen;
    }
    if (!path)
        co_return std::nullopt;
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        co_return std::nullopt;
    co_return PickedImage{encodeForUpload(image), QFileInfo(*path).fileName()};
}

void setImageFileChooser(std::function<std::optional<QString>()> f)
{
    chooser() = std::move(f);
}

}  // namespace platform::app
