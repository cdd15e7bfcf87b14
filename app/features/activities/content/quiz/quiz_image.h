#pragma once
// The picture of an exam question beside its options, and the full-screen viewer it opens. The
// bytes come from the exam image loader; a failed load or bytes that are no picture show a
// retry panel, and the quiz stays usable without the picture.
#include "app/data/models/eesh_image.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

namespace zirvel {

class EeshImageLoader;
using EeshImageLoaderSource = std::function<std::shared_ptr<EeshImageLoader>()>;
// The app's exam image loader, read from the container at each load (none once it is gone).
EeshImageLoaderSource eeshImageLoaderFrom(platform::state::ContainerHandle container);

// The width to decode at, in device pixels: the box's width × device pixel ratio (1200 for an
// unbounded box), no more than the image's own width when known; 0 means its stored size.
int quizImageDecodeWidth(double boxWidth, double devicePixelRatio, int imageWidth);

class QuizImagePane : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Phase { loading, shown, failed };

    QuizImagePane(EeshImage image, EeshImageLoaderSource loader, QGraphicsItem* parent = nullptr);
    // A record with another url starts a new load; the same url keeps the picture.
    void setImage(const EeshImage& image);
    Phase phase() const { return m_phase; }
    const QImage& picture() const { return m_picture; }
    int loads() const { return m_loads; }
    int decodedWidth() const { return m_decodeWidth; }
    void retry();
    void zoom();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QCoro::Task<void> load();
    void decode();
    void show(Phase phase);

    EeshImage m_image;
    EeshImageLoaderSource m_loader;
    Phase m_phase = Phase::loading;
    QByteArray m_bytes;
    QImage m_picture;
    int m_decodeWidth = -1;
    int m_loads = 0;
    int m_generation = 0;
    QGraphicsWidget* m_overlay = nullptr;  // spinner or retry panel
    QGraphicsWidget* m_zoom;
    platform::ui::AliveToken m_alive;
};

// Opens the viewer over the context's overlay host; completes when it is closed. The barrier
// does not close it.
QCoro::Task<void> showQuizImageViewer(QGraphicsItem* context, EeshImage image,
                                      EeshImageLoaderSource loader);

}  // namespace zirvel
