#pragma once
// Picking one picture for upload: the user chooses a file, which is scaled to fit 600 x 600 and
// encoded as JPEG at quality 80.
#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace platform::app {

struct PickedImage {
    QByteArray jpeg;
    QString fileName;
};

// Scales down (never up) to fit maxSide x maxSide, keeping the aspect ratio, and encodes as JPEG.
QByteArray encodeForUpload(const QImage& image, int maxSide = 600, int quality = 80);

// Nothing when the user cancelled or the file is not a readable picture.
QCoro::Task<std::optional<PickedImage>> pickImage();

// Test seam: replaces the file dialog with a function that returns a path (or nothing).
void setImageFileChooser(std::function<std::optional<QString>()> chooser);

}  // namespace platform::app
