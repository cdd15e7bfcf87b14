#pragma once
// The picture of an exam question beside its options, and the full-screen viewer it opens. The
// bytes come from the exam image loader; a failed load or bytes that are no picture show a
// retry panel, and the quiz stays usable without the picture.
#include "app/features/eesh/task/eesh_picture_box.h"
#include "platform/state/container.h"

#include <QPointer>

namespace zirvel {

// The app's exam image loader, read from the container at each load (none once it is gone).
EeshImageSource eeshImageLoaderFrom(platform::state::ContainerHandle container);

// The width to decode at, in device pixels: the box's width × device pixel ratio (1200 for an
// unbounded box), no more than the image's own width when known; 0 means its stored size.
int quizImageDecodeWidth(double boxWidth, double devicePixelRatio, int imageWidth);

class QuizImagePane : public EeshPictureBox {
    Q_OBJECT
public:
    QuizImagePane(EeshImage image, EeshImageSource loader, QGraphicsItem* parent = nullptr);
    // A record with another url starts a new load; the same url keeps the picture.
    void setImage(const EeshImage& image);
    // The width of the last decode (0: the stored size), -1 before any.
    int decodedWidth() const { return decodedOnce() ? lastDecodeWidth().value_or(0) : -1; }
    void retry();
    void zoom();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    QGraphicsWidget* phaseView(Phase phase) override;
    std::optional<int> decodeWidthFor(double boxWidth, double devicePixelRatio) const override;

private:
    QGraphicsWidget* m_zoom;
};

// Opens the viewer over the context's overlay host; completes when it is closed. The barrier
// does not close it.
QCoro::Task<void> showQuizImageViewer(QGraphicsItem* context, EeshImage image,
                                      EeshImageSource loader);

}  // namespace zirvel
