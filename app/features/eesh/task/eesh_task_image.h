#pragma once
// Exam images: one image read through the exam image loader with its loading and retry views,
// the stack of a task's images, and the full-screen viewer that pages through images and lets
// each be zoomed (up to 5 times) and panned.
#include "app/features/eesh/task/eesh_picture_box.h"

#include <vector>

namespace zirvel {

class EeshTaskImage : public EeshPictureBox {
    Q_OBJECT
public:
    // Without a source the app's loader is read from the container of the scene.
    EeshTaskImage(EeshImage image, std::function<void()> onTap = {}, EeshImageSource source = {},
                  QGraphicsItem* parent = nullptr);
    // Another url starts a new load; the picture shown stays until the new bytes arrive.
    void setImage(const EeshImage& image);
    std::optional<int> decodedWidth() const { return lastDecodeWidth(); }
    void retry();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    QGraphicsWidget* phaseView(Phase phase) override;
    std::optional<int> decodeWidthFor(double boxWidth, double devicePixelRatio) const override;
};

// The images of a task without rich text, 6 px apart, or a note that it has none.
QGraphicsWidget* eeshTaskImages(const std::vector<EeshImage>& images,
                                std::function<void()> onTap = {}, EeshImageSource source = {});

// Opens the viewer at `initial` (clamped to the images); completes when it is closed. The
// barrier does not close it. Callers pass at least one image.
QCoro::Task<void> showEeshImageViewer(QGraphicsItem* context, std::vector<EeshImage> images,
                                      QString title, int initial = 0, EeshImageSource source = {});
// The viewer's panel itself (tests and the gallery).
QGraphicsWidget* eeshImageViewerPanel(std::vector<EeshImage> images, QString title, int initial,
                                      EeshImageSource source, std::function<void()> onClose);

}  // namespace zirvel
