#pragma once
// Exam images: one image read through the exam image loader with its loading and retry views,
// the stack of a task's images, and the full-screen viewer that pages through images and lets
// each be zoomed (up to 5 times) and panned.
#include "app/data/models/eesh_image.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

class EeshImageLoader;
using EeshImageSource = std::function<std::shared_ptr<EeshImageLoader>()>;

class EeshTaskImage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Phase { loading, shown, failed };
    // Without a source the app's loader is read from the container of the scene.
    EeshTaskImage(EeshImage image, std::function<void()> onTap = {}, EeshImageSource source = {},
                  QGraphicsItem* parent = nullptr);
    // Another url starts a new load; the picture shown stays until the new bytes arrive.
    void setImage(const EeshImage& image);
    const EeshImage& image() const { return m_image; }
    Phase phase() const { return m_phase; }
    std::optional<int> decodedWidth() const { return m_decodeWidth; }
    int loads() const { return m_loads; }
    void retry();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

Q_SIGNALS:
    // The picture (or a failure) arrived: the height may stay, but what surrounds may care.
    void phaseChanged();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QCoro::Task<void> load();
    void decode();
    void show(Phase phase);

    EeshImage m_image;
    std::function<void()> m_onTap;
    EeshImageSource m_source;
    Phase m_phase = Phase::loading;
    QByteArray m_bytes;
    QImage m_picture;
    std::optional<int> m_decodeWidth;
    bool m_decoded = false;
    int m_loads = 0;
    int m_generation = 0;
    QGraphicsWidget* m_overlay = nullptr;
    platform::ui::AliveToken m_alive;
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
